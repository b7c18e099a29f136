/*
 * Table-driven checks of FramePlacement, whose functions take rectangles and sizes and return
 * positions, so no window or application object is needed. onScreen pulls a frame back onto the
 * screens, and firstRun places a first frame in a work area. beside puts a frame next to an
 * owner's frame. besideGame finds a rectangle next to all of a game's frames, shrinking the window
 * when it must. The shared fixture is two screens, with the primary first in the list.
 */
#include "desktop/windows/FramePlacement.h"
#include "support/FailOnWarnings.h"

#include <QTest>

// Lets QList<QRect> serve as a column type for addColumn and QFETCH.
Q_DECLARE_METATYPE(QList<QRect>)

namespace
{

// Two screens side by side, the primary one on the left with a panel at its
// bottom, the second one larger.
const QRect kPrimary(0, 0, 1280, 1000);
// Starts where the primary ends, at x 1280, and is 80 pixels taller.
const QRect kSecond(1280, 0, 1920, 1080);
// The primary comes first; rows that leave every screen land on it.
const QList<QRect> kTwoScreens{kPrimary, kSecond};
const QSize kFrame(300, 500);

} // namespace

class TestFramePlacement : public FailOnWarnings
{
    Q_OBJECT

private slots:
    void onScreen_data();
    void onScreen();
    void firstRun_data();
    void firstRun();
    void beside_data();
    void beside();
    void besideGame_data();
    void besideGame();
};

void TestFramePlacement::onScreen_data()
{
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("expected");

    QTest::newRow("wholly on the primary screen")
        << kTwoScreens << QPoint(100, 100) << kFrame << QPoint(100, 100);
    QTest::newRow("wholly on the second screen")
        << kTwoScreens << QPoint(1500, 200) << kFrame << QPoint(1500, 200);
    QTest::newRow("touching the far edges of the second screen")
        << kTwoScreens << QPoint(2900, 580) << kFrame << QPoint(2900, 580);
    // A frame across both screens goes to the one holding more of it. At x 1180 it has 100 pixels
    // on the primary and 200 on the second, so it moves to 1280. At 1100 it has 180 and 120, so it
    // ends at 1280 - 300 = 980.
    QTest::newRow("across both screens, more on the second")
        << kTwoScreens << QPoint(1180, 100) << kFrame << QPoint(1280, 100);
    QTest::newRow("across both screens, more on the primary")
        << kTwoScreens << QPoint(1100, 100) << kFrame << QPoint(980, 100);
    // A frame partly off a screen is pushed back in: at y 750 its bottom is at 1250, so it rises
    // to 1000 - 500 = 500.
    QTest::newRow("half below the primary screen")
        << kTwoScreens << QPoint(100, 750) << kFrame << QPoint(100, 500);
    QTest::newRow("half beyond the second screen's right edge")
        << kTwoScreens << QPoint(3050, 100) << kFrame << QPoint(2900, 100);
    QTest::newRow("half above the second screen")
        << kTwoScreens << QPoint(2000, -250) << kFrame << QPoint(2000, 0);
    // Off every screen, it is clamped into the primary: x 5000 becomes 1280 - 300 = 980, and
    // 2000,3000 becomes 980,500.
    QTest::newRow("off every screen to the right, onto the primary")
        << kTwoScreens << QPoint(5000, 100) << kFrame << QPoint(980, 100);
    QTest::newRow("off every screen above and left, onto the primary")
        << kTwoScreens << QPoint(-3000, -2000) << kFrame << QPoint(0, 0);
    QTest::newRow("off every screen below the second, onto the primary")
        << kTwoScreens << QPoint(2000, 3000) << kFrame << QPoint(980, 500);
    // Here the first rectangle, at x 1920, is the primary, so x -3000 is raised to that screen's
    // left edge.
    QTest::newRow("off every screen, the primary on the right")
        << QList<QRect>{QRect(1920, 0, 1280, 1000), QRect(0, 0, 1920, 1080)} << QPoint(-3000, 40)
        << kFrame << QPoint(1920, 40);
    QTest::newRow("far coordinates")
        << kTwoScreens << QPoint(1 << 28, 1 << 28) << kFrame << QPoint(980, 500);
    // Where the frame is larger than the screen, its edge goes to the screen's edge: 1400 x 1200
    // on 1280 x 1000 lands at 0,0, even though it started at y 200.
    QTest::newRow("larger than the primary screen, top-left corner kept on it")
        << kTwoScreens << QPoint(-50, 200) << QSize(1400, 1200) << QPoint(0, 0);
    QTest::newRow("larger than the second screen, top-left corner kept on it")
        << kTwoScreens << QPoint(1400, 50) << QSize(2000, 1200) << QPoint(1280, 0);
    QTest::newRow("no screen at all, kept where it is")
        << QList<QRect>{} << QPoint(-3000, 40) << kFrame << QPoint(-3000, 40);
}

void TestFramePlacement::onScreen()
{
    QFETCH(QList<QRect>, screens);
    QFETCH(QPoint, topLeft);
    QFETCH(QSize, frame);
    QFETCH(QPoint, expected);

    QCOMPARE(FramePlacement::onScreen(topLeft, frame, screens), expected);
}

void TestFramePlacement::firstRun_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("expected");

    // The frame goes to the area's lower-left corner: y 1000 - 500 = 500 here, and 24 + 1056 - 500
    // = 580 on the second screen. When it is taller than the area, its top, where the title bar
    // is, goes to the area's top.
    QTest::newRow("at the origin") << kPrimary << kFrame << QPoint(0, 500);
    QTest::newRow("right of another screen, below a top panel")
        << QRect(1280, 24, 1920, 1056) << kFrame << QPoint(1280, 580);
    QTest::newRow("exactly as tall as the area") << kPrimary << QSize(300, 1000) << QPoint(0, 0);
    QTest::newRow("taller than the area, title bar at its top")
        << kPrimary << QSize(646, 1123) << QPoint(0, 0);
    QTest::newRow("taller than the area below a top panel, title bar at its top")
        << QRect(1280, 24, 1920, 1056) << QSize(300, 1200) << QPoint(1280, 24);
}

void TestFramePlacement::firstRun()
{
    QFETCH(QRect, available);
    QFETCH(QSize, frame);
    QFETCH(QPoint, expected);

    QCOMPARE(FramePlacement::firstRun(available, frame), expected);
}

void TestFramePlacement::beside_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("expected");

    // A board's frame in the lower-left corner, a palette's frame of 146 x 119.
    const QSize palette(146, 119);
    // Right of the owner, bottoms aligned: x 0 + 324, y 425 + 575 - 119 = 881.
    QTest::newRow("right of the owner, bottoms aligned")
        << kPrimary << QRect(0, 425, 324, 575) << palette << QPoint(324, 881);
    QTest::newRow("exactly up to the area's right edge")
        << kPrimary << QRect(988, 425, 146, 575) << palette << QPoint(1134, 881);
    // On the right it would end at 1200 + 146 = 1346, past 1280, so it goes left: 1000 - 146 =
    // 854.
    QTest::newRow("no room on the right: at the owner's left")
        << kPrimary << QRect(1000, 425, 200, 575) << palette << QPoint(854, 881);
    // Neither 300 + 146 nor 100 - 146 fits within 0 to 400, so it sits at the owner's left edge,
    // bottoms still aligned: 449 + 575 - 119 = 905.
    QTest::newRow("no room on either side: over the owner's corner")
        << QRect(0, 0, 400, 1024) << QRect(100, 449, 200, 575) << palette << QPoint(100, 905);
    // At the owner's left edge, x 120, it would end at 266, past 250, so it is pulled back to 250
    // - 146 = 104.
    QTest::newRow("over the corner, kept within the area on the right")
        << QRect(0, 0, 250, 1024) << QRect(120, 449, 300, 575) << palette << QPoint(104, 905);
    // The owner ends at 1150, below the area's 768, so the bottom becomes the area's: 768 - 119 =
    // 649.
    QTest::newRow("owner reaching below the area: bottom at the area's bottom")
        << QRect(0, 0, 1366, 768) << QRect(0, 0, 648, 1150) << palette << QPoint(648, 649);
    QTest::newRow("on a second screen below a top panel")
        << QRect(1280, 24, 1920, 1056) << QRect(1280, 505, 324, 575) << palette
        << QPoint(1604, 961);
    QTest::newRow("owner high up: bottoms still aligned")
        << kPrimary << QRect(0, 0, 324, 575) << palette << QPoint(324, 456);
    // The area is 100 tall, less than 119, so the top goes to the area's top at 24.
    QTest::newRow("taller than the area: top edge at the area's top")
        << QRect(0, 24, 1280, 100) << QRect(0, 24, 324, 575) << palette << QPoint(324, 24);
}

void TestFramePlacement::beside()
{
    QFETCH(QRect, available);
    QFETCH(QRect, owner);
    QFETCH(QSize, frame);
    QFETCH(QPoint, expected);

    QCOMPARE(FramePlacement::beside(available, owner, frame), expected);
}

void TestFramePlacement::besideGame_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QList<QRect>>("game");
    QTest::addColumn<QSize>("natural");
    QTest::addColumn<QSize>("minimum");
    // A null rectangle: no room beside the game.
    QTest::addColumn<QRect>("expected");

    // The board's frame in the lower-left corner, the palette's beside it.
    const QList<QRect> cornerGame{QRect(0, 425, 324, 575), QRect(324, 881, 146, 119)};
    const QSize natural(600, 500);
    const QSize minimum(200, 150);
    // At the game's right edge 470, tops at the game's top 425.
    QTest::newRow("right of the game, tops aligned")
        << kPrimary << cornerGame << natural << minimum << QRect(470, 425, 600, 500);
    // Starting at the game's top, 800 pixels would end at 1225, so it rises to 1000 - 800 = 200.
    QTest::newRow("right of the game, taller than the room below its top")
        << kPrimary << cornerGame << QSize(600, 800) << minimum << QRect(470, 200, 600, 800);
    // Right of 1170 only 110 pixels remain, less than the least width 200, so it goes left: 700 -
    // 600 = 100.
    QTest::newRow("no room on the right: left of the game")
        << kPrimary << QList<QRect>{QRect(700, 425, 324, 575), QRect(1024, 881, 146, 119)}
        << natural << minimum << QRect(100, 425, 600, 500);
    // The frames span x 100 to 1250, leaving 100 on the left and 30 on the right, both under 200.
    // Below y 400 there are 600 pixels, enough for 500, with left edges aligned at 100.
    QTest::newRow("no room on either side: below the game")
        << kPrimary << QList<QRect>{QRect(100, 0, 1000, 400), QRect(1100, 300, 150, 100)} << natural
        << minimum << QRect(100, 400, 600, 500);
    // The frames span y 600 to 1000, so it goes above them: 600 - 500 = 100.
    QTest::newRow("no room on either side nor below: above the game")
        << kPrimary << QList<QRect>{QRect(100, 600, 1000, 400), QRect(1100, 900, 150, 100)}
        << natural << minimum << QRect(100, 100, 600, 500);
    QTest::newRow("on a second screen below a top panel")
        << QRect(1280, 24, 1920, 1056)
        << QList<QRect>{QRect(1280, 505, 324, 575), QRect(1604, 961, 146, 119)} << natural
        << minimum << QRect(1750, 505, 600, 500);
    // Right of 470 the area leaves 490 x 540, less than 700 x 600 but more than the least 250 x
    // 200, so the window fills that strip.
    QTest::newRow("at scale 2 on 1920 x 1080, the board taller than the screen: shrunk")
        << QRect(0, 0, 960, 540) << QList<QRect>{QRect(0, 0, 324, 575), QRect(324, 421, 146, 119)}
        << QSize(700, 600) << QSize(250, 200) << QRect(470, 0, 490, 540);
    // The strips are 450 wide on the left and 350 on the right; the left one shows more of a
    // window 500 wide, so the result is 450 x 300 there.
    QTest::newRow("shrunk into the strip that shows most of it")
        << QRect(0, 0, 1000, 600) << QList<QRect>{QRect(450, 0, 200, 600)} << QSize(500, 300)
        << minimum << QRect(0, 0, 450, 300);
    // The only strip, right of 470, is 213 wide, under the least width 250.
    QTest::newRow("no strip holds the least size: no room")
        << QRect(0, 0, 683, 384) << QList<QRect>{QRect(0, 0, 324, 575), QRect(324, 265, 146, 119)}
        << QSize(700, 600) << QSize(250, 200) << QRect();
    // Right of 500 there are 300 pixels, and the least width equals the natural 320, so nothing
    // fits.
    QTest::newRow("a fixed size that fits no strip: no room")
        << QRect(0, 0, 800, 600) << QList<QRect>{QRect(0, 0, 500, 600)} << QSize(320, 200)
        << QSize(320, 200) << QRect();
    QTest::newRow("no game window: no room")
        << kPrimary << QList<QRect>{} << natural << minimum << QRect();
}

void TestFramePlacement::besideGame()
{
    QFETCH(QRect, available);
    QFETCH(QList<QRect>, game);
    QFETCH(QSize, natural);
    QFETCH(QSize, minimum);
    QFETCH(QRect, expected);

    const std::optional<QRect> frame =
        FramePlacement::besideGame(available, game, natural, minimum);
    QCOMPARE(frame.value_or(QRect()), expected);
    if (!frame)
        return;
    // Any rectangle returned must lie within the area and touch none of the game's frames; a
    // failure names the frame it overlaps as x,y wxh.
    QVERIFY(available.contains(*frame));
    for (const QRect &window : game)
        QVERIFY2(!frame->intersects(window), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                            .arg(window.x())
                                                            .arg(window.y())
                                                            .arg(window.width())
                                                            .arg(window.height())));
}

QTEST_APPLESS_MAIN(TestFramePlacement)
#include "tst_frameplacement.moc"
