/*
 * Tests the palette peg's drag images and its press handling. Drag images sit in the static
 * per-code tables SourcePeg::dragImages and SourcePeg::markedDragImages, which are built only when
 * their entry is empty. That is why the tests clear an entry before they need a fresh build, and
 * why they compare cacheKey values to show that drags share one image object. The tests check the
 * RGBA bytes of the 24 by 24 image, with its shaded gray ring and coloured disc, and which presses
 * start a drag and with what data and hot spot. They also check the copy-only drag offer, cached
 * painting, and the marked variant used while colour marks are on.
 */
#include "DragProbe.h"
#include "rules/ColorCode.h"
#include "support/CachedRendering.h"
#include "support/FailOnWarnings.h"
#include "support/ViewImages.h"
#include "views/ColorCodes.h"
#include "views/ViewOptions.h"

#include <QTest>
#include <array>

namespace
{

// The kinds countPixels sorts pixels into; "ring" means any opaque gray other than the disc
// colour.
struct PixelCounts {
    int colored = 0;
    int ring = 0;
    int transparent = 0;
    int other = 0;
};

// Reads the four bytes of one pixel straight from the scan line; this matches the channel order
// only for a 32-bit RGBA format such as Format_RGBA8888.
std::array<unsigned char, 4> bytesAt(const QImage &image, int column, int row)
{
    const unsigned char *p = image.constScanLine(row) + 4 * column;
    return {p[0], p[1], p[2], p[3]};
}

// Sorts each of the 24 by 24 pixels into one kind. The exact disc colour is tested first, so a
// disc that is itself an opaque gray counts as coloured, not as ring.
PixelCounts countPixels(const QImage &image, std::array<unsigned char, 4> color)
{
    PixelCounts counts;
    for (int row = 0; row < 24; ++row) {
        for (int column = 0; column < 24; ++column) {
            const auto b = bytesAt(image, column, row);
            if (b == color)
                ++counts.colored;
            else if (b == std::array<unsigned char, 4>{0, 0, 0, 0})
                ++counts.transparent;
            else if (b[0] == b[1] && b[1] == b[2] && b[3] == 255)
                ++counts.ring;
            else
                ++counts.other;
        }
    }
    return counts;
}

// The drag image of a code 0 to 8.
QImage imageOfCode(int code)
{
    // Clearing the table entry makes makeDragImageForColor build the image again instead of
    // reusing the one that is there. The image stays in the static table after the peg is
    // destroyed.
    const auto index = static_cast<std::size_t>(code);
    SourcePeg::dragImages[index] = QImage();
    SourcePeg peg(QPointF(0, 0), nullptr);
    const rules::ColorComponents parts = rules::componentsOfCode(code);
    const float components[3] = {parts.red, parts.green, parts.blue};
    peg.makeDragImageForColor(code, components);
    return SourcePeg::dragImages[index];
}

} // namespace

class tst_SourcePeg : public FailOnWarnings
{
    Q_OBJECT

private slots:
    void dragImageOfMagenta();
    void ringIsTheSameForEveryCode_data();
    void ringIsTheSameForEveryCode();
    void press_data();
    void press();
    void oneImageObjectPerCode();
    void copyOnly();
    void paintedAsWithoutCache_data();
    void paintedAsWithoutCache();
    void dragImageCarriesTheColorMark_data();
    void dragImageCarriesTheColorMark();
};

// Byte for byte: RGBA, 96 bytes a row, first row on top.
void tst_SourcePeg::dragImageOfMagenta()
{
    const QImage image = imageOfCode(5);
    QCOMPARE(image.format(), QImage::Format_RGBA8888);
    QCOMPARE(image.size(), QSize(24, 24));
    QCOMPARE(image.bytesPerLine(), 96);

    const std::array<unsigned char, 4> magenta{255, 0, 255, 255};
    const PixelCounts counts = countPixels(image, magenta);
    // 305 + 132 + 139 = 576 = 24 × 24, so with none of the "other" kind every pixel is disc, ring
    // or clear.
    QCOMPARE(counts.colored, 305);
    QCOMPARE(counts.ring, 132);
    QCOMPARE(counts.transparent, 139);
    QCOMPARE(counts.other, 0);

    QCOMPARE(bytesAt(image, 12, 12), magenta);
    // The ring is brighter at the top and left (181 and 175) than at the right and bottom (79 and
    // 73).
    QCOMPARE(bytesAt(image, 12, 1), (std::array<unsigned char, 4>{181, 181, 181, 255}));
    QCOMPARE(bytesAt(image, 1, 12), (std::array<unsigned char, 4>{175, 175, 175, 255}));
    QCOMPARE(bytesAt(image, 23, 12), (std::array<unsigned char, 4>{79, 79, 79, 255}));
    QCOMPARE(bytesAt(image, 12, 23), (std::array<unsigned char, 4>{73, 73, 73, 255}));
    // The whole first row and first column stay fully transparent.
    for (int i = 0; i < 24; ++i) {
        QCOMPARE(bytesAt(image, 0, i), (std::array<unsigned char, 4>{0, 0, 0, 0}));
        QCOMPARE(bytesAt(image, i, 0), (std::array<unsigned char, 4>{0, 0, 0, 0}));
    }

    // Looks only at opaque pixels that are not the disc, which are all gray here, so the first
    // byte alone gives the shade.
    int darkest = 255;
    int brightest = 0;
    for (int row = 0; row < 24; ++row) {
        for (int column = 0; column < 24; ++column) {
            const auto b = bytesAt(image, column, row);
            if (b[3] == 255 && b != magenta) {
                darkest = qMin<int>(darkest, b[0]);
                brightest = qMax<int>(brightest, b[0]);
            }
        }
    }
    QCOMPARE(darkest, 25);
    QCOMPARE(brightest, 229);
    // Lit from the upper left: bright there, dark at the lower right.
    QCOMPARE(bytesAt(image, 4, 4)[0], 229);
    QCOMPARE(bytesAt(image, 20, 20)[0], 25);
}

void tst_SourcePeg::ringIsTheSameForEveryCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QColor>("disc");
    for (int code = 0; code <= 7; ++code) {
        QTest::addRow("code %d", code)
            << code << QColor((code & 4) ? 255 : 0, (code & 2) ? 255 : 0, (code & 1) ? 255 : 0);
    }
    QTest::newRow("code 8, brown") << 8 << QColor(128, 64, 0);
}

void tst_SourcePeg::ringIsTheSameForEveryCode()
{
    QFETCH(int, code);
    QFETCH(QColor, disc);
    // Magenta's image is the reference ring; for code 5 it is compared with a second build of
    // itself.
    const QImage magenta = imageOfCode(5);
    const QImage image = imageOfCode(code);
    QCOMPARE(image.pixelColor(12, 12), disc);
    QCOMPARE(image.pixelColor(3, 12), disc); // d^2 = 81
    for (int row = 0; row < 24; ++row) {
        for (int column = 0; column < 24; ++column) {
            const int dx = column - 12;
            const int dy = row - 12;
            // Every pixel 10 or more from (12, 12) must match magenta byte for byte, so the ring
            // does not depend on the code.
            if (dx * dx + dy * dy >= 100)
                QCOMPARE(bytesAt(image, column, row), bytesAt(magenta, column, row));
        }
    }
}

void tst_SourcePeg::press_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QPointF>("position"); // y down, as Qt delivers it
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("drags");
    const int left = Qt::LeftButton;
    // A drag needs a left press strictly less than 16 from (24, 24): 8.0 above is refused and 8.01
    // is taken. On the diagonal, 35.3 gives 11.3² × 2 = 255.38, which is below 256, so it is
    // taken.
    QTest::newRow("left press on the centre") << 4 << QPointF(24, 24) << left << true;
    QTest::newRow("empty peg") << 0 << QPointF(24, 24) << left << false;
    QTest::newRow("corner of the square") << 4 << QPointF(1, 1) << left << false;
    QTest::newRow("exactly 16 above the centre") << 4 << QPointF(24, 8) << left << false;
    QTest::newRow("just within 16 above") << 4 << QPointF(24, 8.01) << left << true;
    QTest::newRow("exactly 16 right of the centre") << 4 << QPointF(40, 24) << left << false;
    QTest::newRow("just within 16 below") << 4 << QPointF(24, 39.99) << left << true;
    QTest::newRow("just within 16 on the diagonal") << 4 << QPointF(35.3, 35.3) << left << true;
    QTest::newRow("right button on the centre")
        << 4 << QPointF(24, 24) << int(Qt::RightButton) << false;
    QTest::newRow("middle button on the centre")
        << 4 << QPointF(24, 24) << int(Qt::MiddleButton) << false;
    // Codes outside the colour codes use the image of their low three bits: 13 & 7 = 5, -3 & 7 = 5
    // in two's complement, and 16 & 7 = 0.
    QTest::newRow("code 13: image of its low bits") << 13 << QPointF(20, 30) << left << true;
    QTest::newRow("code -3: image of its low bits") << -3 << QPointF(24, 24) << left << true;
    QTest::newRow("code 16: a black disc, image 0") << 16 << QPointF(24, 24) << left << true;
    QTest::newRow("code 7: white") << 7 << QPointF(24, 24) << left << true;
    QTest::newRow("code 8: brown, no bits of its own") << 8 << QPointF(24, 24) << left << true;
}

// A drag starts on the press itself and carries the peg's colour; the image
// covers (12, 12) to (36, 36) of the peg. The press never goes further, and
// the peg keeps its colour and code.
void tst_SourcePeg::press()
{
    QFETCH(int, code);
    QFETCH(QPointF, position);
    QFETCH(int, button);
    QFETCH(bool, drags);
    SourceProbe peg(QPointF(0, 0), nullptr);
    peg.setCValue(code);
    // Captured before the press, to show that the press leaves the colour unchanged.
    const QColor color = peg.color();

    QVERIFY(pressOn(peg, position, static_cast<Qt::MouseButton>(button)));
    // A press starts a single drag or none.
    QCOMPARE(peg.drags.size(), std::size_t(drags ? 1 : 0));
    QCOMPARE(peg.cvalue(), code);
    QCOMPARE(peg.color(), color);
    if (!drags)
        return;

    const RecordedDrag &drag = peg.drags.front();
    // The drag carries the colour format and nothing else.
    QCOMPARE(drag.mimeData->formats(), QStringList{QStringLiteral("application/x-color")});
    QCOMPARE(drag.mimeData->colorData().value<QColor>(), color);
    // Code 8 is a colour code and keeps its own index; any code that is not a colour code falls
    // back to its low bits.
    const int index = rules::isColorCode(code) ? code : code & 7;
    const QImage &shared = SourcePeg::dragImages[static_cast<std::size_t>(index)];
    // Equal cache keys show that the drag uses the table's image object itself.
    QCOMPARE(drag.image.cacheKey(), shared.cacheKey());
    const rules::ColorComponents disc = rules::componentsOfCode(code);
    QCOMPARE(drag.image.pixelColor(12, 12),
             QColor(qRound(disc.red * 255), qRound(disc.green * 255), qRound(disc.blue * 255)));
    // The image is placed at (12, 12), so the hot spot is the press position moved by that much: a
    // press at (24, 24) puts it at (12, 12), the middle of the 24-unit image.
    QCOMPARE(drag.hotSpot, (position - QPointF(12, 12)).toPoint());
}

void tst_SourcePeg::oneImageObjectPerCode()
{
    // Cleared so that the first press builds entry 3. The cyan palette peg and the inactive board
    // peg with code 3 then all draw on that one entry, so every drag must share its cache key.
    SourcePeg::dragImages[3] = QImage();
    SourceProbe palettePeg(QPointF(0, 0), nullptr);
    palettePeg.setColor(QColor::fromRgbF(0, 1, 1, 1));
    DestinationProbe boardPeg(QPointF(0, 0), nullptr);
    boardPeg.setCValue(3);
    boardPeg.setActive(false);

    QVERIFY(pressOn(palettePeg, QPointF(24, 24)));
    QVERIFY(pressOn(boardPeg, QPointF(20, 28)));
    QVERIFY(pressOn(palettePeg, QPointF(30, 24)));
    QCOMPARE(palettePeg.drags.size(), std::size_t{2});
    QCOMPARE(boardPeg.drags.size(), std::size_t{1});
    const qint64 key = palettePeg.drags[0].image.cacheKey();
    QCOMPARE(boardPeg.drags[0].image.cacheKey(), key);
    QCOMPARE(palettePeg.drags[1].image.cacheKey(), key);
    QCOMPARE(SourcePeg::dragImages[3].cacheKey(), key);
}

// What a real drag offers another program, copy alone, is read on the other
// side in tests/robustness/tst_dragtoanotherprogram.
void tst_SourcePeg::copyOnly()
{
    QCOMPARE(SourcePeg::dragSourceOperations(), Qt::DropActions(Qt::CopyAction));
}

void tst_SourcePeg::paintedAsWithoutCache_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<qreal>("devicePixelRatio");
    for (qreal ratio : {1.0, 2.0}) {
        // One row for each palette code at each of the two ratios.
        for (int code = rules::kFirstCode; code <= rules::kMaxCode; ++code)
            QTest::addRow("palette colour %d, device pixel ratio %g", code, ratio) << code << ratio;
    }
}

void tst_SourcePeg::paintedAsWithoutCache()
{
    QFETCH(int, code);
    QFETCH(qreal, devicePixelRatio);
    // As in the board peg's test, the peg is built inside the lambda so each render starts from a
    // new one.
    compareDirectAndCached([&] {
        SourcePeg peg(QPointF(0, 0), nullptr);
        peg.setColor(ColorCodes::colorOfCode(code));
        return renderView(peg, devicePixelRatio);
    });
}

void tst_SourcePeg::dragImageCarriesTheColorMark_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QColor>("ink");
    // The mark is drawn in white on blue and brown and in black on every other colour.
    QTest::newRow("red") << 4 << QColor(Qt::black);
    QTest::newRow("green") << 2 << QColor(Qt::black);
    QTest::newRow("yellow") << 6 << QColor(Qt::black);
    QTest::newRow("blue") << 1 << QColor(Qt::white);
    QTest::newRow("magenta") << 5 << QColor(Qt::black);
    QTest::newRow("cyan") << 3 << QColor(Qt::black);
    QTest::newRow("white") << 7 << QColor(Qt::black);
    QTest::newRow("brown") << 8 << QColor(Qt::white);
}

// While colour marks are on, a drag shows the image of its code with the
// colour's mark on the disc; the image without the mark stays as it was in
// its own table, and is the one shown again once the marks are off.
void tst_SourcePeg::dragImageCarriesTheColorMark()
{
    QFETCH(int, code);
    QFETCH(QColor, ink);
    const auto index = static_cast<std::size_t>(code);
    // Both tables are cleared and the plain image is built. Its entry is then cleared again, so
    // the press made once the marks are off has to fill it anew.
    SourcePeg::dragImages[index] = QImage();
    SourcePeg::markedDragImages[index] = QImage();
    const QImage plain = imageOfCode(code);
    SourcePeg::dragImages[index] = QImage();

    SourceProbe peg(QPointF(0, 0), nullptr);
    peg.setCValue(code);
    // The two presses made with marks on must both use the one entry of the marked table. The
    // press made after the marks are turned off uses the plain table.
    ViewOptions::instance().set(ViewOptions::ColorMarks, true);
    QVERIFY(pressOn(peg, QPointF(24, 24)));
    QVERIFY(pressOn(peg, QPointF(20, 20)));
    ViewOptions::instance().set(ViewOptions::ColorMarks, false);
    QVERIFY(pressOn(peg, QPointF(24, 24)));
    QCOMPARE(peg.drags.size(), std::size_t{3});

    const QImage &marked = peg.drags[0].image;
    QCOMPARE(marked.cacheKey(), SourcePeg::markedDragImages[index].cacheKey());
    QCOMPARE(peg.drags[1].image.cacheKey(), marked.cacheKey());
    // Compared by content: the plain image rebuilt after the marked drags equals the one built
    // beforehand.
    QCOMPARE(SourcePeg::dragImages[index], plain);
    QCOMPARE(peg.drags[2].image.cacheKey(), SourcePeg::dragImages[index].cacheKey());

    QCOMPARE(marked.format(), plain.format());
    QCOMPARE(marked.size(), plain.size());
    int inked = 0;
    for (int row = 0; row < 24; ++row) {
        for (int column = 0; column < 24; ++column) {
            const int dx = column - 12;
            const int dy = row - 12;
            // Outside radius 10 the marked image equals the plain one. Inside it, the pixels in
            // the ink colour are counted, and there must be at least 20 of them.
            if (dx * dx + dy * dy >= 100) {
                QCOMPARE(marked.pixelColor(column, row), plain.pixelColor(column, row));
            } else if (marked.pixelColor(column, row) == ink) {
                ++inked;
            }
        }
    }
    QVERIFY2(inked >= 20, qPrintable(QString::number(inked)));
}

QTEST_MAIN(tst_SourcePeg)
#include "tst_sourcepeg.moc"
