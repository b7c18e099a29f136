/*
 * Tests the board peg that takes colour drops: its active flag and the repaints that flag causes,
 * which drag payloads and offered actions it takes and the colour code each gives, the effect of
 * the game's colour count, a row made inactive mid-drag, a colour dragged from one board peg to
 * another, and the painted frame. The namespace helpers build a QMimeData from a payload kind and
 * send a synthesized enter, move or drop event at one fixed point, reading back whether the peg
 * took it as a copy. DestinationProbe is used for its repaint counter and its list of recorded
 * drags. Each test makes its own parentless peg, so no state is shared between tests.
 */
#include "DragProbe.h"
#include "support/CachedRendering.h"
#include "support/FailOnWarnings.h"
#include "support/ViewImages.h"
#include "views/ColorCodes.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QTest>
#include <limits>

namespace
{

// The kinds of drag data a row can ask for; data tables carry them as plain ints in their
// "payload" column.
enum Payload : int {
    ColorValue, // the value given to setColorData
    ColorBytes, // raw bytes under "application/x-color", as from another program
    TextOnly,
    NoData,
};

// Builds fresh data for one drag from a payload kind. The caller owns the result and the events
// only borrow it, so it must outlive every event sent with it. setColorData stores the QVariant as
// it is, which lets rows pass a string or a number where a colour belongs.
std::unique_ptr<QMimeData> makeMimeData(int payload, const QVariant &value)
{
    auto mimeData = std::make_unique<QMimeData>();
    switch (payload) {
    case ColorValue:
        mimeData->setColorData(value);
        break;
    case ColorBytes:
        // The bytes go in raw under the colour format, so the peg has to read them as a colour
        // name itself.
        mimeData->setData(QStringLiteral("application/x-color"), value.toByteArray());
        break;
    case TextOnly:
        mimeData->setText(value.toString());
        break;
    // NoData, and any other value, leave the data with no formats at all.
    default:
        break;
    }
    return mimeData;
}

// The point every synthesized event is delivered at; the frame test reads the peg over units 0 to
// 47, so this is its middle.
const QPoint kCentre(24, 24);

// Sends a drag entering, moving over and dropping on `peg`; answers whether
// each was accepted, and checks that an accepted one is a copy.
struct DragAnswers {
    bool enter = false;
    bool move = false;
    bool drop = false;
};

// Clears the accepted flag first, so the answer comes only from what the peg's handler did. An
// event accepted with any action other than copy raises a warning and also returns false, so a peg
// that takes a drop as a move or a link reads as refusing it.
bool deliver(QWidget &peg, QDropEvent &event)
{
    event.setAccepted(false);
    // sendEvent runs the peg's handler before it returns, so the flag and the action can be read
    // at once.
    QCoreApplication::sendEvent(&peg, &event);
    if (event.isAccepted() && event.dropAction() != Qt::CopyAction)
        qWarning("accepted as %d, not as a copy", int(event.dropAction()));
    return event.isAccepted() && event.dropAction() == Qt::CopyAction;
}

// Offers copy alone unless a row asks otherwise; dropRules passes its own action sets.
bool enter(QWidget &peg, const QMimeData &data, Qt::DropActions actions = Qt::CopyAction)
{
    QDragEnterEvent event(kCentre, actions, &data, Qt::LeftButton, Qt::NoModifier);
    return deliver(peg, event);
}

bool moveOver(QWidget &peg, const QMimeData &data, Qt::DropActions actions = Qt::CopyAction)
{
    QDragMoveEvent event(kCentre, actions, &data, Qt::LeftButton, Qt::NoModifier);
    return deliver(peg, event);
}

bool drop(QWidget &peg, const QMimeData &data, Qt::DropActions actions = Qt::CopyAction)
{
    // Unlike the enter and move events above, the drop event is built from a floating-point
    // position.
    QDropEvent event(QPointF(kCentre), actions, &data, Qt::LeftButton, Qt::NoModifier);
    return deliver(peg, event);
}

// The colour every drop test gives the peg first, so a refused drop shows up as this colour still
// being there.
const QColor kHeld(51, 102, 153);

} // namespace

class tst_DestinationPeg : public FailOnWarnings
{
    Q_OBJECT

private slots:
    void newPegIsActive();
    void setActiveRepaintsOnlyOnChange();
    void dropRules_data();
    void dropRules();
    void dropsOfTheGamesColors_data();
    void dropsOfTheGamesColors();
    void rowCommittedWhileDragHovers();
    void boardPegToBoardPeg();
    void frame_data();
    void frame();
    void paintedAsWithoutCache_data();
    void paintedAsWithoutCache();
};

void tst_DestinationPeg::newPegIsActive()
{
    // A parentless peg starts active, takes drops, holds no valid colour and code 0, and building
    // it causes no repaint.
    DestinationProbe peg(QPointF(0, 0), nullptr);
    QVERIFY(peg.isActive());
    QVERIFY(peg.acceptDrops());
    QVERIFY(!peg.color().isValid());
    QCOMPARE(peg.cvalue(), 0);
    QCOMPARE(peg.repaints, 0);
}

void tst_DestinationPeg::setActiveRepaintsOnlyOnChange()
{
    // setActive repaints only when the value changes: true on a new peg adds nothing, false makes
    // 1, false again stays 1, true makes 2.
    DestinationProbe peg(QPointF(0, 0), nullptr);
    peg.setActive(true);
    QCOMPARE(peg.repaints, 0);
    peg.setActive(false);
    QCOMPARE(peg.repaints, 1);
    QVERIFY(!peg.isActive());
    peg.setActive(false);
    QCOMPARE(peg.repaints, 1);
    peg.setActive(true);
    QCOMPARE(peg.repaints, 2);
    QVERIFY(peg.isActive());
}

void tst_DestinationPeg::dropRules_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<int>("actions");
    QTest::addColumn<int>("payload");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("code"); // the code taken; -1 when refused

    const int copy = Qt::CopyAction;
    // Builds a colour from float components and wraps it in a QVariant; an alpha of 1 is the
    // default.
    const auto rgb = [](float r, float g, float b, float a = 1.0f) {
        return QVariant(QColor::fromRgbF(r, g, b, a));
    };
    // Codes follow the bits blue 1, green 2, red 4: cyan is green plus blue, 2 + 1 = 3, and yellow
    // is red plus green, 4 + 2 = 6.
    QTest::newRow("blue") << true << copy << int(ColorValue) << rgb(0, 0, 1) << 1;
    QTest::newRow("green") << true << copy << int(ColorValue) << rgb(0, 1, 0) << 2;
    QTest::newRow("cyan") << true << copy << int(ColorValue) << rgb(0, 1, 1) << 3;
    QTest::newRow("red") << true << copy << int(ColorValue) << rgb(1, 0, 0) << 4;
    QTest::newRow("magenta") << true << copy << int(ColorValue) << rgb(1, 0, 1) << 5;
    QTest::newRow("yellow") << true << copy << int(ColorValue) << rgb(1, 1, 0) << 6;
    // When copy is one of several offered actions, the peg still answers with copy, which is what
    // deliver requires.
    QTest::newRow("red offered as copy or move, taken as copy")
        << true << int(Qt::CopyAction | Qt::MoveAction) << int(ColorValue) << rgb(1, 0, 0) << 4;
    // The same green held in another colour spec is still taken, and dropRules checks that it is
    // stored in plain RGB afterwards.
    QTest::newRow("green in extended RGB, taken in RGB")
        << true << copy << int(ColorValue)
        << QVariant(QColor::fromRgbF(0, 1, 0).convertTo(QColor::ExtendedRgb)) << 2;
    QTest::newRow("red by name, as other programs send it")
        << true << copy << int(ColorBytes) << QVariant(QByteArray("#ff0000")) << 4;

    // Refused from here on: an inactive peg; offers without copy; black, white and gray, which are
    // not among the default six; and a primary at half strength.
    QTest::newRow("inactive peg, red") << false << copy << int(ColorValue) << rgb(1, 0, 0) << -1;
    QTest::newRow("move only, red")
        << true << int(Qt::MoveAction) << int(ColorValue) << rgb(1, 0, 0) << -1;
    QTest::newRow("link only, red")
        << true << int(Qt::LinkAction) << int(ColorValue) << rgb(1, 0, 0) << -1;
    QTest::newRow("black") << true << copy << int(ColorValue) << rgb(0, 0, 0) << -1;
    QTest::newRow("white") << true << copy << int(ColorValue) << rgb(1, 1, 1) << -1;
    QTest::newRow("gray 0.5") << true << copy << int(ColorValue) << rgb(0.5f, 0.5f, 0.5f) << -1;
    QTest::newRow("red at half strength")
        << true << copy << int(ColorValue) << rgb(0.5f, 0, 0) << -1;
    // Any alpha below full is refused, down to one step short in 16 bits (65534 of 65535).
    QTest::newRow("red at alpha 0.5")
        << true << copy << int(ColorValue) << rgb(1, 0, 0, 0.5f) << -1;
    QTest::newRow("red nearly opaque") << true << copy << int(ColorValue)
                                       << QVariant(QColor::fromRgba64(65535, 0, 0, 65534)) << -1;
    QTest::newRow("translucent red by name")
        << true << copy << int(ColorBytes) << QVariant(QByteArray("#80ff0000")) << -1;
    // Components outside 0 to 1 give an extended-RGB colour, and the peg refuses it rather than
    // clamping it to red or blue.
    QTest::newRow("out of range: extended red 1.5")
        << true << copy << int(ColorValue) << QVariant(QColor::fromRgbF(1.5f, 0, 0)) << -1;
    QTest::newRow("out of range: extended blue with red -1")
        << true << copy << int(ColorValue) << QVariant(QColor::fromRgbF(-1.0f, 0, 1)) << -1;
    // A colour in HSV, CMYK or HSL is taken only when its RGB conversion lands exactly on one of
    // the six colours.
    QTest::newRow("other colour model, converted exactly: red in HSV")
        << true << copy << int(ColorValue) << QVariant(QColor::fromHsvF(0, 1, 1)) << 4;
    QTest::newRow("other colour model, converted exactly: magenta in CMYK")
        << true << copy << int(ColorValue) << QVariant(QColor::fromCmykF(0, 1, 0, 0)) << 5;
    QTest::newRow("other colour model, converted exactly: green in HSL")
        << true << copy << int(ColorValue) << QVariant(QColor::fromHslF(1.0f / 3, 1, 0.5f)) << 2;
    QTest::newRow("other colour model, not one of the six: dark red in HSV")
        << true << copy << int(ColorValue) << QVariant(QColor::fromHsvF(0, 1, 0.9f)) << -1;
    // A hue of 0.01 degrees converts to a green of 11 in 65535.
    QTest::newRow("other colour model, not one of the six: red in HSV, hue 0.01 degrees")
        << true << copy << int(ColorValue) << QVariant(QColor::fromHsvF(1.0f / 36000, 1, 1)) << -1;
    QTest::newRow("other colour model, not one of the six: pale yellow in CMYK")
        << true << copy << int(ColorValue) << QVariant(QColor::fromCmykF(0, 0, 0.9f, 0)) << -1;
    QTest::newRow("other colour model, not one of the six: translucent blue in HSL")
        << true << copy << int(ColorValue) << QVariant(QColor::fromHslF(2.0f / 3, 1, 0.5f, 0.5f))
        << -1;
    // Data that is not a colour at all is refused: an invalid QColor, a string or a number given
    // to setColorData, or colour bytes that do not form a name of the right length.
    QTest::newRow("invalid colour") << true << copy << int(ColorValue) << QVariant(QColor()) << -1;
    QTest::newRow("a string in place of a colour")
        << true << copy << int(ColorValue) << QVariant(QStringLiteral("red")) << -1;
    QTest::newRow("a number in place of a colour")
        << true << copy << int(ColorValue) << QVariant(4) << -1;
    QTest::newRow("malformed bytes")
        << true << copy << int(ColorBytes) << QVariant(QByteArray("not a colour")) << -1;
    QTest::newRow("wrong length: five hex digits")
        << true << copy << int(ColorBytes) << QVariant(QByteArray("#ff000")) << -1;
    QTest::newRow("wrong length: seven hex digits")
        << true << copy << int(ColorBytes) << QVariant(QByteArray("#ff00000")) << -1;
    QTest::newRow("eight binary bytes")
        << true << copy << int(ColorBytes)
        << QVariant(QByteArray("\xff\xff\x00\x00\x00\x00\xff\xff", 8)) << -1;
    QTest::newRow("empty colour payload")
        << true << copy << int(ColorBytes) << QVariant(QByteArray()) << -1;
    // Text alone carries no colour format, so even the text "red" is refused.
    QTest::newRow("text only") << true << copy << int(TextOnly) << QVariant(QStringLiteral("red"))
                               << -1;
    QTest::newRow("no data at all") << true << copy << int(NoData) << QVariant() << -1;
}

// Entering, moving and dropping give the same answer; an accepted drop takes
// the colour in RGB and its code, a refused one leaves the peg as it was.
void tst_DestinationPeg::dropRules()
{
    QFETCH(bool, active);
    QFETCH(int, actions);
    QFETCH(int, payload);
    QFETCH(QVariant, value);
    QFETCH(int, code);
    // A code of -1 in the table means the drop must be refused.
    const bool accepted = code >= 0;
    const auto offered = Qt::DropActions(actions);

    DestinationProbe peg(QPointF(0, 0), nullptr);
    // The colour is set before the active flag, and both are set before any event, so the repaints
    // they cause come before the count taken below.
    peg.setColor(kHeld);
    peg.setActive(active);
    const std::unique_ptr<QMimeData> data = makeMimeData(payload, value);

    // Enter and move must give the same answer as the drop; a peg that refuses on enter would
    // never see the drop in a real drag.
    QCOMPARE(enter(peg, *data, offered), accepted);
    QCOMPARE(moveOver(peg, *data, offered), accepted);
    // Counted after enter and move, so only what the drop itself does is measured: one repaint
    // when the drop is taken, none when it is refused.
    const int repaintsBefore = peg.repaints;
    QCOMPARE(drop(peg, *data, offered), accepted);
    if (accepted) {
        QCOMPARE(peg.cvalue(), code);
        // Whatever spec the dropped colour came in, the peg holds plain RGB.
        QCOMPARE(peg.color().spec(), QColor::Rgb);
        // Compared in 16-bit components, so the stored colour must equal the table's colour for
        // the code exactly, not just within 8-bit rounding.
        QCOMPARE(peg.color().rgba64(), ColorCodes::colorOfCode(code).rgba64());
        QCOMPARE(peg.repaints, repaintsBefore + 1);
    } else {
        // A refused drop leaves the colour, the code 0 that kHeld gave, and the repaint count as
        // they were.
        QCOMPARE(peg.color(), kHeld);
        QCOMPARE(peg.cvalue(), 0);
        QCOMPARE(peg.repaints, repaintsBefore);
    }
}

void tst_DestinationPeg::dropsOfTheGamesColors_data()
{
    QTest::addColumn<int>("colors");
    QTest::addColumn<int>("payload");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("code"); // the code taken; -1 when refused

    const auto rgb = [](float r, float g, float b, float a = 1.0f) {
        return QVariant(QColor::fromRgbF(r, g, b, a));
    };
    const auto bytes = [](const char *name) { return QVariant(QByteArray(name)); };
    // Brown is 128 and 64 in 8 bits; 128/255 scales to 32896 of 65535, the same value that the
    // name #804000 gives.
    const float brownRed = 128.0f / 255.0f;
    const float brownGreen = 64.0f / 255.0f;
    // White (code 7) is taken only when the game has at least 7 colours, and brown (code 8) only
    // with 8; magenta (5) is refused with 4 colours while red (4) is taken, so any code above the
    // colour count is refused.
    QTest::newRow("white, 7 colours") << 7 << int(ColorValue) << rgb(1, 1, 1) << 7;
    QTest::newRow("white by name, 8 colours") << 8 << int(ColorBytes) << bytes("#ffffff") << 7;
    QTest::newRow("white, 6 colours: not the game's") << 6 << int(ColorValue) << rgb(1, 1, 1) << -1;
    QTest::newRow("brown, 8 colours") << 8 << int(ColorValue) << rgb(brownRed, brownGreen, 0) << 8;
    QTest::newRow("brown by name, 8 colours") << 8 << int(ColorBytes) << bytes("#804000") << 8;
    QTest::newRow("brown in HSV, 8 colours, converted exactly")
        << 8 << int(ColorValue) << QVariant(QColor::fromRgb(128, 64, 0).toHsv()) << 8;
    QTest::newRow("brown, 7 colours: not the game's")
        << 7 << int(ColorValue) << rgb(brownRed, brownGreen, 0) << -1;
    QTest::newRow("near brown #804001, 8 colours")
        << 8 << int(ColorBytes) << bytes("#804001") << -1;
    // 16449 is 64 × 257 + 1, one 16-bit step above brown's green, and that alone makes the drop
    // refused.
    QTest::newRow("near brown, green 1/65535 above, 8 colours")
        << 8 << int(ColorValue) << QVariant(QColor::fromRgba64(32896, 16449, 0)) << -1;
    // 0.5 and 0.25 scale to about 32768 and 16384, not brown's 32896 and 16448, so this near brown
    // is refused.
    QTest::newRow("near brown, 0.5 and 0.25, 8 colours")
        << 8 << int(ColorValue) << rgb(0.5f, 0.25f, 0) << -1;
    QTest::newRow("translucent brown, 8 colours")
        << 8 << int(ColorValue) << rgb(brownRed, brownGreen, 0, 0.5f) << -1;
    QTest::newRow("near white #fffffe, 8 colours")
        << 8 << int(ColorBytes) << bytes("#fffffe") << -1;
    QTest::newRow("black, 8 colours") << 8 << int(ColorValue) << rgb(0, 0, 0) << -1;
    QTest::newRow("red, 4 colours") << 4 << int(ColorValue) << rgb(1, 0, 0) << 4;
    QTest::newRow("magenta, 4 colours: not the game's")
        << 4 << int(ColorValue) << rgb(1, 0, 1) << -1;
    QTest::newRow("yellow, 8 colours") << 8 << int(ColorValue) << rgb(1, 1, 0) << 6;
}

// A peg takes the colours of its game, codes 1 to its colour count, exactly
// as the table states them; any other colour, a playable one included, is
// refused, and the peg stays as it was.
void tst_DestinationPeg::dropsOfTheGamesColors()
{
    QFETCH(int, colors);
    QFETCH(int, payload);
    QFETCH(QVariant, value);
    QFETCH(int, code);
    const bool accepted = code >= 0;

    DestinationProbe peg(QPointF(0, 0), nullptr);
    // A new peg plays with six colours until setColorCount changes that.
    QCOMPARE(peg.colorCount(), 6);
    peg.setColorCount(colors);
    peg.setColor(kHeld);
    const std::unique_ptr<QMimeData> data = makeMimeData(payload, value);

    QCOMPARE(enter(peg, *data), accepted);
    QCOMPARE(moveOver(peg, *data), accepted);
    QCOMPARE(drop(peg, *data), accepted);
    if (accepted) {
        QCOMPARE(peg.cvalue(), code);
        QCOMPARE(peg.color().spec(), QColor::Rgb);
        QCOMPARE(peg.color().rgba64(), ColorCodes::colorOfCode(code).rgba64());
    } else {
        QCOMPARE(peg.color(), kHeld);
    }
}

// A row committed while a drag hovers over one of its pegs (a shortcut
// pressed mid-drag) no longer takes the drop.
void tst_DestinationPeg::rowCommittedWhileDragHovers()
{
    DestinationProbe peg(QPointF(0, 0), nullptr);
    // Gives the peg code 2 and, as the last check shows, that code's colour.
    peg.setCValue(2);
    QMimeData red;
    red.setColorData(QColor::fromRgbF(1, 0, 0, 1));

    // The drag enters while the row is still active; making it inactive mid-hover makes the later
    // move and drop fail, and the peg keeps code 2.
    QVERIFY(enter(peg, red));
    peg.setActive(false);
    QVERIFY(!moveOver(peg, red));
    QVERIFY(!drop(peg, red));
    QCOMPARE(peg.cvalue(), 2);
    QCOMPARE(peg.color(), ColorCodes::colorOfCode(2));
}

// A colour can be picked up from any board peg, a committed row's included,
// and dropped on a peg of the active row; the source keeps its own.
void tst_DestinationPeg::boardPegToBoardPeg()
{
    DestinationProbe committed(QPointF(0, 0), nullptr);
    // Setting yellow derives code 6 for this peg, as a later check shows; it is then made
    // inactive, like a peg of a committed row.
    committed.setColor(QColor::fromRgbF(1, 1, 0, 1));
    committed.setActive(false);
    DestinationProbe target(QPointF(0, 0), nullptr);
    target.setCValue(1);

    // pressOn records the drag the press starts; an inactive peg still starts one from its disc.
    QVERIFY(pressOn(committed, QPointF(24, 24)));
    QCOMPARE(committed.drags.size(), std::size_t{1});
    // A reference into committed.drags, valid while that vector is left alone.
    const QMimeData &yellow = *committed.drags.front().mimeData;
    QVERIFY(enter(target, yellow));
    QVERIFY(drop(target, yellow));
    // The target takes code 6 from the dropped yellow, and the source keeps its own colour and
    // code.
    QCOMPARE(target.cvalue(), 6);
    QCOMPARE(target.color(), committed.color());
    QCOMPARE(committed.cvalue(), 6);
    QVERIFY(!committed.isActive());

    // Onto itself, on the active row: nothing changes.
    QVERIFY(pressOn(target, QPointF(30, 20)));
    QCOMPARE(target.drags.size(), std::size_t{1});
    const QMimeData &own = *target.drags.front().mimeData;
    QVERIFY(enter(target, own));
    QVERIFY(drop(target, own));
    QCOMPARE(target.cvalue(), 6);
    QCOMPARE(target.color(), QColor::fromRgbF(1, 1, 0, 1));
}

void tst_DestinationPeg::frame_data()
{
    QTest::addColumn<bool>("active");
    QTest::newRow("active: four-unit raised border") << true;
    QTest::newRow("inactive: two-unit border") << false;
}

void tst_DestinationPeg::frame()
{
    QFETCH(bool, active);
    // A plain DestinationPeg is drawn, since this test needs no repaint counting.
    DestinationPeg peg(QPointF(0, 0), nullptr);
    // Code 4 fills the disc with red, checked at the centre below.
    peg.setCValue(4);
    peg.setActive(active);
    const QImage image = renderView(peg);

    const QColor white(Qt::white);
    const QColor black(Qt::black);
    // The outermost two units are painted in both states: along the first coordinate the low edge
    // is white and the high edge black, and along the second it is the other way round.
    for (int i : {0, 1}) {
        QCOMPARE(unitPixel(image, i, 24), white);
        QCOMPARE(unitPixel(image, 47 - i, 24), black);
        QCOMPARE(unitPixel(image, 24, i), black);
        QCOMPARE(unitPixel(image, 24, 47 - i), white);
    }
    // Units 2 and 3 are painted only on an active peg, giving the four-unit border; an inactive
    // one leaves them as kUntouched.
    for (int i : {2, 3}) {
        QCOMPARE(unitPixel(image, i, 24), active ? white : kUntouched);
        QCOMPARE(unitPixel(image, 47 - i, 24), active ? black : kUntouched);
        QCOMPARE(unitPixel(image, 24, i), active ? black : kUntouched);
        QCOMPARE(unitPixel(image, 24, 47 - i), active ? white : kUntouched);
    }
    QCOMPARE(unitPixel(image, 2, 2), active ? white : kUntouched); // left strip cut first
    QCOMPARE(unitPixel(image, 45, 45), active ? black : kUntouched);
    // Unit 4, between the border and the disc, is never painted.
    QCOMPARE(unitPixel(image, 4, 24), kUntouched);
    QCOMPARE(unitPixel(image, 24, 24), QColor(Qt::red));
}

void tst_DestinationPeg::paintedAsWithoutCache_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("active");
    QTest::addColumn<qreal>("devicePixelRatio");
    for (qreal ratio : {1.0, 2.0}) {
        for (bool active : {true, false}) {
            // Two ratios times two states times five codes make 20 rows; code 0 is an empty peg.
            for (int code : {0, 1, 3, 4, 6}) {
                QTest::addRow("code %d, %s, device pixel ratio %g", code,
                              active ? "active" : "inactive", ratio)
                    << code << active << ratio;
            }
        }
    }
}

void tst_DestinationPeg::paintedAsWithoutCache()
{
    QFETCH(int, code);
    QFETCH(bool, active);
    QFETCH(qreal, devicePixelRatio);
    // The peg is built inside the lambda, so every render it returns starts from a new peg.
    compareDirectAndCached([&] {
        DestinationPeg peg(QPointF(0, 0), nullptr);
        peg.setColor(ColorCodes::colorOfCode(code));
        peg.setActive(active);
        return renderView(peg, devicePixelRatio);
    });
}

QTEST_MAIN(tst_DestinationPeg)
#include "tst_destinationpeg.moc"
