/*
 * Checks the peg view: how colour codes and colours map onto each other, how setColor and
 * setCValue keep the colour and the code in step, when each of them asks for a repaint, what a
 * rendered peg looks like at one and two device pixels per unit, and where a peg lands in its
 * parent. Images come from renderView and are sampled with unitPixel or read pixel by pixel.
 * CountingPeg counts the repaint requests a peg makes.
 */
#include "CountingRepaints.h"
#include "support/FailOnWarnings.h"
#include "support/ViewImages.h"
#include "views/ColorCodes.h"
#include "views/Peg.h"

#include <QTest>
#include <limits>

namespace
{

using CountingPeg = CountingRepaints<Peg>;

// Compares only the 16-bit red, green, blue and alpha values, so two colours held in different
// specs still match when they come to the same values.
bool sameRgba(const QColor &a, const QColor &b)
{
    return a.rgba64() == b.rgba64();
}

} // namespace

class tst_Peg : public FailOnWarnings
{
    Q_OBJECT

private slots:
    void codeTable_data();
    void codeTable();
    void codeOfColor_data();
    void codeOfColor();
    void setCValue_data();
    void setCValue();
    void ownColorKeepsCode();
    void repaintRequests();
    void drawing_data();
    void drawing();
    void drawingAtDevicePixelRatio2();
    void placedInParentsYUpCoordinates();
};

// Each row is one table entry read both ways: code 0 pairs with an invalid colour, codes 1 to 7
// add blue 1, green 2 and red 4 (e.g. 6 = 4 + 2, red plus green, is yellow), and 8 is brown.
void tst_Peg::codeTable_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QColor>("color");
    QTest::newRow("0 none") << 0 << QColor();
    QTest::newRow("1 blue") << 1 << QColor::fromRgbF(0, 0, 1, 1);
    QTest::newRow("2 green") << 2 << QColor::fromRgbF(0, 1, 0, 1);
    QTest::newRow("3 cyan") << 3 << QColor::fromRgbF(0, 1, 1, 1);
    QTest::newRow("4 red") << 4 << QColor::fromRgbF(1, 0, 0, 1);
    QTest::newRow("5 magenta") << 5 << QColor::fromRgbF(1, 0, 1, 1);
    QTest::newRow("6 yellow") << 6 << QColor::fromRgbF(1, 1, 0, 1);
    QTest::newRow("7 white") << 7 << QColor::fromRgbF(1, 1, 1, 1);
    QTest::newRow("8 brown") << 8 << QColor(128, 64, 0);
}

void tst_Peg::codeTable()
{
    QFETCH(int, code);
    QFETCH(QColor, color);
    const QColor made = ColorCodes::colorOfCode(code);
    // An invalid colour stands for code 0, so validity must agree before any values are compared.
    QCOMPARE(made.isValid(), color.isValid());
    if (color.isValid()) {
        QCOMPARE(made.spec(), QColor::Rgb);
        QVERIFY(sameRgba(made, color));
    }
    // Both lookups must give back the row's code, so the table holds from either side.
    QCOMPARE(ColorCodes::codeOfColor(color), code);
    QCOMPARE(ColorCodes::codeOfColor(made), code);
}

void tst_Peg::codeOfColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("code");
    QTest::newRow("magenta") << QColor::fromRgbF(1, 0, 1, 1) << 5;
    // A channel only counts at its full value: orange's half green adds nothing, so it reads as
    // red, 4, while #814000 has no full channel and is not the exact brown, so it reads as 0.
    QTest::newRow("orange counts only its red") << QColor::fromRgbF(1, 0.5f, 0, 1) << 4;
    QTest::newRow("brown of the table") << QColor(128, 64, 0) << 8;
    QTest::newRow("half-transparent brown of the table: alpha ignored")
        << QColor(128, 64, 0, 128) << 8;
    QTest::newRow("nearly brown, #814000: no primary at full") << QColor(129, 64, 0) << 0;
    // A QColor::Rgb colour keeps 16 bits a component: 65534 is its largest value
    // below full; QColor::ExtendedRgb holds half floats.
    QTest::newRow("red just below full, green and blue full")
        << QColor::fromRgba64(65534, 65535, 65535) << 3;
    // 1 - 1/2048 is the largest half float below 1, so red misses full by one step while green and
    // blue still give 2 + 1 = 3.
    QTest::newRow("extended red just below full, green and blue full")
        << QColor::fromRgbF(1.0f - 1.0f / 2048.0f, 1, 1).convertTo(QColor::ExtendedRgb) << 3;
    QTest::newRow("black") << QColor::fromRgbF(0, 0, 0, 1) << 0;
    QTest::newRow("half-transparent blue: alpha ignored") << QColor::fromRgbF(0, 0, 1, 0.5f) << 1;
    // The colour's spec does not matter: a red given in HSV still reads as 4.
    QTest::newRow("red given in HSV") << QColor::fromHsvF(0, 1, 1) << 4;
    QTest::newRow("no colour") << QColor() << 0;
}

// setColor holds the colour as given and derives its code.
void tst_Peg::codeOfColor()
{
    QFETCH(QColor, color);
    QFETCH(int, code);
    QCOMPARE(ColorCodes::codeOfColor(color), code);
    Peg peg(QPointF(0, 0), nullptr);
    peg.setColor(color);
    QCOMPARE(peg.cvalue(), code);
    // Plain QColor equality here rather than sameRgba: the peg must hand back the very colour it
    // was given, even an orange or a translucent colour that its code would not reproduce.
    QCOMPARE(peg.color(), color);
}

void tst_Peg::setCValue_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QColor>("color");
    QTest::newRow("0 leaves no colour") << 0 << QColor();
    QTest::newRow("5 magenta") << 5 << QColor::fromRgbF(1, 0, 1, 1);
    QTest::newRow("7 white") << 7 << QColor::fromRgbF(1, 1, 1, 1);
    QTest::newRow("12 is red by its low bits 100") << 12 << QColor::fromRgbF(1, 0, 0, 1);
    QTest::newRow("8 brown") << 8 << QColor(128, 64, 0);
    QTest::newRow("16 has no low bits but is a code: black") << 16 << QColor::fromRgbF(0, 0, 0, 1);
    // -1 has every bit set in two's complement, so its three low bits are 111.
    QTest::newRow("-1 is white by its low bits") << -1 << QColor::fromRgbF(1, 1, 1, 1);
    QTest::newRow("lowest code, low bits 000: black")
        << std::numeric_limits<int>::min() << QColor::fromRgbF(0, 0, 0, 1);
}

void tst_Peg::setCValue()
{
    QFETCH(int, code);
    QFETCH(QColor, color);
    Peg peg(QPointF(0, 0), nullptr);
    // Starting from green shows that setCValue replaces the colour, and that code 0 leaves no
    // valid colour behind.
    peg.setColor(QColor::fromRgbF(0, 1, 0, 1));
    peg.setCValue(code);
    // cvalue returns the code as it was set, e.g. 12 or -1, not the low bits that chose the
    // colour.
    QCOMPARE(peg.cvalue(), code);
    QCOMPARE(peg.color().isValid(), color.isValid());
    if (color.isValid())
        QVERIFY(sameRgba(peg.color(), color));
}

void tst_Peg::ownColorKeepsCode()
{
    Peg peg(QPointF(0, 0), nullptr);
    // This runs through 0, whose colour is invalid, and 8, brown, which is not built from the low
    // bits: feeding each code's own colour back through setColor must give the same code.
    for (int code = 0; code <= 8; ++code) {
        peg.setCValue(code);
        peg.setColor(peg.color());
        QCOMPARE(peg.cvalue(), code);
    }
}

void tst_Peg::repaintRequests()
{
    CountingPeg peg(QPointF(0, 0), nullptr);
    peg.setCValue(4);
    peg.setCValue(0);
    // setCValue asks for no repaint, even though it changes the colour.
    QCOMPARE(peg.repaints, 0);
    const QColor red = QColor::fromRgbF(1, 0, 0, 1);
    peg.setColor(red);
    QCOMPARE(peg.repaints, 1);
    peg.setColor(red);
    // Each setColor asks for a repaint, also when the colour is the same.
    QCOMPARE(peg.repaints, 2);
    // Setting an invalid colour clears the code to 0.
    peg.setColor(QColor());
    QCOMPARE(peg.repaints, 3);
    QCOMPARE(peg.cvalue(), 0);
    QVERIFY(!peg.color().isValid());
}

void tst_Peg::drawing_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QColor>("centre");
    QTest::addColumn<bool>("raised");
    QTest::newRow("new peg: a hole, the background shows") << QColor() << kUntouched << false;
    QTest::newRow("magenta") << QColor::fromRgbF(1, 0, 1, 1) << QColor(255, 0, 255) << true;
    // The peg draws its colour, not the colour of its code: orange has code 4 yet its centre stays
    // orange.
    QTest::newRow("orange is drawn as orange, code 4")
        << QColor::fromRgbF(1, 0.5f, 0, 1) << QColor(255, 128, 0) << true;
    // Black has code 0 like an empty peg, yet it draws a disc with a raised ring, so the hole
    // follows from the colour being invalid, not from the code.
    QTest::newRow("black disc with a raised ring")
        << QColor(Qt::black) << QColor(Qt::black) << true;
}

// The disc or hole of radius 16 about (24, 24), its ring, and the frame, with
// five units of background between the ring and the frame.
void tst_Peg::drawing()
{
    QFETCH(QColor, color);
    QFETCH(QColor, centre);
    QFETCH(bool, raised);
    Peg peg(QPointF(0, 0), nullptr);
    peg.setColor(color);
    const QImage image = renderView(peg);

    QCOMPARE(unitPixel(image, 24, 24), centre);
    QCOMPARE(unitPixel(image, 14, 24), centre); // inside radius 15
    // (4, 24) lies 20 units from the centre and (24, 43) lies 19, both past the ring and inside
    // the frame.
    QCOMPARE(unitPixel(image, 4, 24), kUntouched);
    QCOMPARE(unitPixel(image, 24, 43), kUntouched);
    // The frame is two units wide: units 0 and 1 are white on one side and 46 and 47 black on the
    // other, and unit 2 is already background.
    QCOMPARE(unitPixel(image, 0, 0), QColor(Qt::white));
    QCOMPARE(unitPixel(image, 47, 47), QColor(Qt::black));
    QCOMPARE(unitPixel(image, 1, 24), QColor(Qt::white));
    QCOMPARE(unitPixel(image, 46, 24), QColor(Qt::black));
    QCOMPARE(unitPixel(image, 2, 24), kUntouched);

    // The red channel alone measures the ring's lightness: a raised ring is bright at (12, 35) and
    // dark at (35, 12), a hole the other way round.
    const int upperLeft = unitPixel(image, 12, 35).red();
    const int lowerRight = unitPixel(image, 35, 12).red();
    QVERIFY2(
        raised ? (upperLeft > 200 && lowerRight < 50) : (upperLeft < 50 && lowerRight > 200),
        qPrintable(QStringLiteral("upper left %1, lower right %2").arg(upperLeft).arg(lowerRight)));
}

// Drawn as vectors: at twice the pixel density every unit strip of the frame
// is two pixels wide, with nothing blurred across its edges.
void tst_Peg::drawingAtDevicePixelRatio2()
{
    Peg peg(QPointF(0, 0), nullptr);
    peg.setColor(QColor::fromRgbF(0, 0, 1, 1));
    const QImage image = renderView(peg, 2.0);
    // 48 units at ratio 2 give 96 pixels a side.
    QCOMPARE(image.size(), QSize(96, 96));
    const int row = 48;
    // Frame units 0 and 1 become pixels 0 to 3, and pixel 4 must already be background, so no edge
    // is smeared.
    for (int x = 0; x < 4; ++x)
        QCOMPARE(image.pixelColor(x, row), QColor(Qt::white));
    QCOMPARE(image.pixelColor(4, row), kUntouched);
    for (int x = 92; x < 96; ++x)
        QCOMPARE(image.pixelColor(x, row), QColor(Qt::black));
    QCOMPARE(image.pixelColor(91, row), kUntouched);
    QCOMPARE(image.pixelColor(48, row), QColor(0, 0, 255));
    QCOMPARE(image.pixelColor(19, row), QColor(0, 0, 255)); // radius 14.75 units

    // The ring's outer edge (radius 17 units, 34 pixels) is antialiased: pixels
    // there blend the ring's gray with the background instead of being one or
    // the other, as a scaled-up bitmap would show.
    int blended = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Pixels whose centres lie 33 to 35 pixels out, 16.5 to 17.5 units, straddle the
            // ring's outer edge.
            const double distance = std::hypot(x + 0.5 - 48.0, y + 0.5 - 48.0);
            if (distance < 33.0 || distance > 35.0)
                continue;
            const QColor pixel = image.pixelColor(x, y);
            // The ring's grey has equal red and green, so a pixel counts as blended when it is
            // neither that grey nor the untouched background.
            if (pixel != kUntouched && pixel.red() != pixel.green())
                ++blended;
        }
    }
    QVERIFY2(blended > 50, qPrintable(QString::number(blended)));
}

void tst_Peg::placedInParentsYUpCoordinates()
{
    QWidget parent;
    parent.resize(200, 100);
    Peg peg(QPointF(10, 20), &parent);
    // The parent is 100 high and the position counts up from its bottom, so y 20 with a 48 high
    // peg gives a top of 100 - 20 - 48 = 32.
    QCOMPARE(peg.geometry(), QRect(10, 32, 48, 48));
    // A new peg has no colour and code 0.
    QVERIFY(!peg.color().isValid());
    QCOMPARE(peg.cvalue(), 0);
}

QTEST_MAIN(tst_Peg)
#include "tst_peg.moc"
