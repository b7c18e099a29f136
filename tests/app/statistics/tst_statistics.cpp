/*
 * Tests the statistics window, its wins chart, the last-game table and the notes on scores. Each
 * test writes a hand-made history file into isolated settings, launches a recording app controller
 * and drives games with Move. Tests call launch first, then usually openStatistics, which finds
 * the Statistics action in the main menu and returns the window it creates; startGame and
 * playToTheEnd then drive games that the open window must pick up. Settings, the controller and
 * the shared possible-secrets option are torn down in cleanup, so no test sees another's files or
 * options. History lines are written on their own thread, so tests that read the file back first
 * wait on waitWritten.
 */
#include "app/board/BoardWindow.h"
#include "app/board/Hindsight.h"
#include "app/commands/MainMenu.h"
#include "app/statistics/GameLog.h"
#include "app/statistics/StatisticsWindow.h"
#include "app/statistics/WinsChart.h"
#include "desktop/files/UserSettings.h"
#include "dnd/DestinationPeg.h"
#include "records/HistoryLine.h"
#include "support/AppFixture.h"
#include "support/BoardSizeTestSupport.h"
#include "support/CapturedStderr.h"
#include "support/FailOnWarnings.h"
#include "support/GameNotation.h"
#include "support/RulesTestSupport.h"
#include "support/TestFiles.h"
#include "views/Result.h"
#include "views/ViewOptions.h"

#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTranslator>
#include <memory>

#ifndef HUERIDDLE_TEST_QM_DIR
#error "HUERIDDLE_TEST_QM_DIR must be the build's directory of the program's .qm files"
#endif

using rules::Combination;

using BarList = QList<qint64>;
using BarCounts = std::array<std::int64_t, 9>;
using BarHeights = std::array<int, 9>;
// Declared so that QTest data columns and QFETCH can carry fixed arrays of nine values: one per
// row of the default board, then the loss bar.
Q_DECLARE_METATYPE(BarCounts)
Q_DECLARE_METATYPE(BarHeights)

namespace
{

// The history line of `game`, in the game notation, with its line feed.
QByteArray line(const std::string &game)
{
    return QByteArray::fromStdString(records::formatHistoryLine(notation::entry(game))) + '\n';
}

// Returns the whole file, or an empty array when the file cannot be opened, so a missing file
// compares like an empty history instead of stopping the test.
QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives the accessible description a screen reader gets for `widget`, or an empty string when Qt
// has no accessible interface for it; the chart checks compare it with the chart's summary.
QString description(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Description) : QString();
}

// `text` `times` times, parted by blanks.
std::string repeated(std::string_view text, int times)
{
    std::string out;
    for (int each = 0; each < times; ++each)
        out += std::string(each > 0 ? " " : "") + std::string(text);
    return out;
}

// Games of the default board and of two others, the last a loss on all ten
// rows of the largest.
QByteArray threeSizesHistory()
{
    // Seven lines over three sizes. The default board has one win of each variant. 3x4x6 has a win
    // without replacement on its second row and an abandoned game with replacement. 5x8x10 has,
    // with replacement, a win on its tenth row, a win on its third and a loss, and no game without
    // replacement. The rows of numbersFollowTheChosenSize expect exactly these tallies.
    return line("with won 1122: 3333:00 1122:40") +
           line("size 5x8x10 with won 12345: " + repeated("66666:00", 9) + " 12345:50") +
           line("without won 1234: 1234:40") + line("size 3x4x6 without won 123: 124:20 123:30") +
           line("size 3x4x6 with abandoned 112: 333:00") +
           line("size 5x8x10 with won 12345: 66666:00 77777:00 12345:50") +
           line("size 5x8x10 with lost 12345: " + repeated("66666:00", 10));
}

// The size choice's entry texts in English; only the default board's entry carries "(standard)".
const QString kDefaultEntry = QStringLiteral("4 pegs, 6 colors, 8 rows (standard)");
const QString kSmallEntry = QStringLiteral("3 pegs, 4 colors, 6 rows");
const QString kLargeEntry = QStringLiteral("5 pegs, 8 colors, 10 rows");

} // namespace

// A FailOnWarnings test whose private slots QTest runs in turn; each _data slot feeds the rows of
// the test of the same name.
class TestStatistics : public FailOnWarnings
{
    Q_OBJECT

protected:
    // Gives each test fresh isolated settings, whose history and data paths the test writes into
    // before it calls launch.
    void initTest() override;

private slots:
    void cleanup();
    void statisticsOfAHandMadeHistory_data();
    void statisticsOfAHandMadeHistory();
    void chartBarsReadFromPixels_data();
    void chartBarsReadFromPixels();
    void chartHasABarForEachRow_data();
    void chartHasABarForEachRow();
    void sizeChoiceListsTheBoards_data();
    void sizeChoiceListsTheBoards();
    void numbersFollowTheChosenSize_data();
    void numbersFollowTheChosenSize();
    void withoutReplacementGreyedWhereTheSizeCannotHaveIt_data();
    void withoutReplacementGreyedWhereTheSizeCannotHaveIt();
    void lastGameShowsEveryRow_data();
    void lastGameShowsEveryRow();
    void gamesOfANewSizeJoinTheChoice();
    void windowFollowsTheGamesThatEnd();
    void scoreViewsExplainTheFinishedGame();
    void notesLandOnTheirRowsOnEveryBoard_data();
    void notesLandOnTheirRowsOnEveryBoard();
    void possibleSecretsPreference();
    void resetAsksAndKeepsTheOldFile();
    void unwritableHistoryLetsTheGameGoOn();
    void noGamesShowADash_data();
    void noGamesShowADash();
    void enterClosesAndNoCellShowsFocus();
    void columnsShareTheWidth_data();
    void columnsShareTheWidth();
    void fitsTheScreenAndNeverGrows();
    void frameKeptAcrossStarts();

private:
    // Builds a new RecordingAppController, finishes its launch and waits until the board window is
    // exposed. A failed wait returns only from this helper, but QTest still marks the test failed.
    void launch();
    // Triggers the Statistics... menu item and returns the window it opened, or nullptr when no
    // such item is found; callers check the result with QVERIFY.
    StatisticsWindow *openStatistics();
    // Starts a game and puts `secret` behind the board.
    void startGame(bool unique, const Combination &secret);
    // Plays Move until the game is over, and lets the event loop write the
    // game down and its notes.
    void playToTheEnd();

    // Settings of this test alone; they give the history path and data home the app reads and
    // writes.
    std::unique_ptr<IsolatedSettings> m_settings;
    // The app under test. launch makes it, cleanup drops it, and frameKeptAcrossStarts resets it
    // to end the program partway through the test.
    std::unique_ptr<RecordingAppController> m_controller;
};

void TestStatistics::initTest()
{
    m_settings = std::make_unique<IsolatedSettings>();
}

// Drops the controller before the settings it was launched with. It also switches the shared
// possible-secrets option off, so a test that failed before switching it back cannot leave it on
// for the next one.
void TestStatistics::cleanup()
{
    m_controller.reset();
    m_settings.reset();
    ViewOptions::instance().set(ViewOptions::PossibleSecrets, false);
}

void TestStatistics::launch()
{
    m_controller = std::make_unique<RecordingAppController>();
    m_controller->applicationDidFinishLaunching();
    QVERIFY(QTest::qWaitForWindowExposed(m_controller->window));
}

StatisticsWindow *TestStatistics::openStatistics()
{
    // Walks each top-level menu and its items. It compares against the translated text, so the
    // lookup still works under the translators that columnsShareTheWidth installs.
    for (QAction *menu : m_controller->mainMenu()->actions()) {
        if (!menu->menu())
            continue;
        for (QAction *item : menu->menu()->actions()) {
            if (item->text() == QCoreApplication::translate("Hueriddle", "Statistics...")) {
                item->trigger();
                // The window is looked up as a child of the board window right after the trigger,
                // so the tests rely on the window existing as soon as trigger returns.
                return m_controller->window->findChild<StatisticsWindow *>();
            }
        }
    }
    return nullptr;
}

void TestStatistics::startGame(bool unique, const Combination &secret)
{
    // The secret is set after the new game starts, so it replaces whatever combination the new
    // game drew.
    m_controller->newGameUnique(unique);
    m_controller->combo = secret;
}

void TestStatistics::playToTheEnd()
{
    // Stops when the game is over or after kRows moves, the default board's row count. Boards of
    // another size need their own loop, as notesLandOnTheirRowsOnEveryBoard has.
    for (int row = 0; row < rules::kRows && m_controller->isPlaying(); ++row)
        m_controller->move();
    QVERIFY(!m_controller->isPlaying());
    // One event-loop pass delivers the queued end of the game, so the window's counts and the
    // scores' notes are current when the caller checks them.
    QCoreApplication::processEvents();
}

void TestStatistics::statisticsOfAHandMadeHistory_data()
{
    QTest::addColumn<bool>("unique");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("shown");
    // Stores the field enum as an int column. Each row's name says which history lines the
    // expected number comes from.
    const auto row = [](bool unique, StatisticsWindow::Field field, const char *shown,
                        const char *name) {
        QTest::newRow(name) << unique << int(field) << QString::fromUtf8(shown);
    };
    using W = StatisticsWindow;
    // With replacement, four games count: wins on rows 3, 1 and 5, and a loss of eight rows. The
    // misspelt line and the "[General]" line are not counted. Three wins of four give 75 %, and (3
    // + 1 + 5) / 3 gives 3.0.
    row(false, W::Played, "4", "with: played");
    row(false, W::Won, "3", "with: won");
    row(false, W::Lost, "1", "with: lost");
    row(false, W::Abandoned, "0", "with: abandoned");
    row(false, W::WinRate, "75 %", "with: win rate");
    // The last game with replacement is the five-row win that follows the loss, so the current
    // streak is 1. The two wins before the loss give the best streak of 2, although games without
    // replacement lie between them.
    row(false, W::CurrentStreak, "1", "with: current streak, after a loss");
    row(false, W::BestStreak, "2", "with: best streak, across games of the other variant");
    row(false, W::AverageRows, "3.0", "with: average rows of a win");
    // The expected 2 matches the two wins with replacement whose rows carry no m.
    row(false, W::WinsWithoutMove, "2", "with: wins without Move");
    // Without replacement: wins on rows 2, 4 and 1, plus an abandoned game that counts as played
    // but not lost. (2 + 4 + 1) / 3 = 2.33 shows as 2.3. The abandoned game after the first win
    // leaves the last two wins as the best streak.
    row(true, W::Played, "4", "without: played, the abandoned game included");
    row(true, W::Won, "3", "without: won");
    row(true, W::Lost, "0", "without: lost");
    row(true, W::Abandoned, "1", "without: abandoned");
    row(true, W::WinRate, "75 %", "without: win rate");
    row(true, W::CurrentStreak, "2", "without: current streak");
    row(true, W::BestStreak, "2", "without: best streak, broken by the abandoned game");
    row(true, W::AverageRows, "2.3", "without: average rows of a win");
    row(true, W::WinsWithoutMove, "2", "without: wins without Move");
}

// Games of both variants in turn, with an abandoned game, a damaged, a
// foreign and a later version's line between them, and a torn last line.
void TestStatistics::statisticsOfAHandMadeHistory()
{
    QFETCH(bool, unique);
    QFETCH(int, field);
    QFETCH(QString, shown);
    // The same game with its variant word misspelt, so the line cannot be read as a game.
    const QByteArray damaged = line("with won 1122: 3333:00 1122:40").replace("with", "wiht");
    // The lines in file order. The last is cut to its first 30 bytes, so the last game the window
    // shows is the one-row win without replacement that comes before it.
    const QByteArray history =
        line("with won 1122: 3333:00 3333:00 1122:40") +
        line("without won 1234: 4321:04m 1234:40m") + line("with won 1122: 1122:40") + damaged +
        line("without abandoned 1234: 4321:04 4321:04") +
        line("with lost 1122: 3333:00 3333:00 3333:00 3333:00 3333:00 3333:00 3333:00 3333:00") +
        "[General]\n" + line("with won 1122: 3333:00m 3333:00m 3333:00m 3333:00m 1122:40m") +
        "hueriddle 4 1765418400 a line of a later version\n" +
        line("without won 1234: 4321:04 4321:04 4321:04 1234:40") +
        line("without won 1234: 1234:40") + line("with won 1122: 3333:00 1122:40").left(30);
    writeTestFile(m_settings->historyPath(), history);
    launch();
    StatisticsWindow *window = openStatistics();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // The window is modeless, so the board stays usable while it is open;
    // windowFollowsTheGamesThatEnd depends on this.
    QVERIFY(!window->isModal());

    QCOMPARE(window->fieldText(unique, StatisticsWindow::Field(field)), shown);

    QVERIFY(window->skippedNote()->isVisibleTo(window));
    // Two skipped lines are reported, plus one line of a later version that stays in the file but
    // is not counted.
    QCOMPARE(window->skippedNote()->text(),
             QStringLiteral("2 damaged or unknown lines of the history were skipped; the file "
                            "keeps them. 1 games of a later version of Hueriddle are kept but "
                            "not counted."));
    // Expected bars per variant, eight rows then losses. With replacement: wins on rows 1, 3 and
    // 5, and one loss. Without: wins on rows 1, 2 and 4, and no loss, since the abandoned game
    // adds no bar.
    const std::array<std::array<std::int64_t, 9>, 2> bars{
        {{1, 0, 1, 0, 1, 0, 0, 0, 1}, {1, 1, 0, 1, 0, 0, 0, 0, 0}}};
    for (int bar = 0; bar < WinsChart::kBars; ++bar)
        QCOMPARE(window->chart(unique)->count(bar), bars[unique ? 1 : 0][std::size_t(bar)]);

    // The last game: won without replacement on the first row.
    QTableWidget *table = window->lastGameTable();
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("blue, green, cyan, red"));
    // The only row was scored against 360 secrets: four pegs from six colours without repeats, 6 ×
    // 5 × 4 × 3.
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("360"));
    QCOMPARE(table->item(0, 3)->text(), QStringLiteral("1"));
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("yes"));
    // Reading changed nothing in the file.
    QCOMPARE(fileContents(m_settings->historyPath()), history);
}

void TestStatistics::chartBarsReadFromPixels_data()
{
    QTest::addColumn<BarCounts>("counts");
    QTest::addColumn<BarHeights>("heights");
    QTest::addColumn<bool>("dark");
    // The greatest count fills the 120 pixels of the plot.
    QTest::newRow("losses the greatest") << BarCounts{4, 2, 1, 0, 0, 0, 0, 3, 8}
                                         << BarHeights{60, 30, 15, 0, 0, 0, 0, 45, 120} << false;
    // A single win is the greatest count, so its bar alone fills the full 120 pixels.
    QTest::newRow("one win in six rows")
        << BarCounts{0, 0, 0, 0, 0, 1, 0, 0, 0} << BarHeights{0, 0, 0, 0, 0, 120, 0, 0, 0} << false;
    // A count of 1 beside 1000 scales to 120 / 1000 = 0.12 pixels, which would round to nothing.
    // The expected height of 1 keeps that non-zero count visible.
    QTest::newRow("a count too small for a pixel still shows one")
        << BarCounts{1000, 1, 0, 0, 0, 0, 0, 0, 0} << BarHeights{120, 1, 0, 0, 0, 0, 0, 0, 0}
        << false;
    // The same counts on a dark palette, to show the bars take their colours from the palette.
    QTest::newRow("dark theme") << BarCounts{4, 2, 1, 0, 0, 0, 0, 3, 8}
                                << BarHeights{60, 30, 15, 0, 0, 0, 0, 45, 120} << true;
}

// Each bar is read back from the chart's pixels, at the scale the test runs
// at (1, and 2 for tst_statistics_scaled): exactly as high as its count says,
// in one colour from edge to edge, with no blended pixel around it.
void TestStatistics::chartBarsReadFromPixels()
{
    QFETCH(BarCounts, counts);
    QFETCH(BarHeights, heights);
    QFETCH(bool, dark);
    WinsChart chart;
    if (dark) {
        // Changes only the three roles the checks below compare against: Window for the
        // background, WindowText for the loss bar, Highlight for the win bars.
        QPalette palette = chart.palette();
        palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
        chart.setPalette(palette);
    }
    // setCounts takes the eight row counts and the losses separately, so the ninth value is split
    // off here.
    std::array<std::int64_t, 8> wins{};
    std::copy(counts.begin(), counts.begin() + 8, wins.begin());
    chart.setCounts(wins, counts[8]);
    chart.resize(chart.sizeHint());
    // The grab is in device pixels. Its ratio is rounded to a whole scale and must match the
    // widget's, so that logical slots can be multiplied into image coordinates.
    const QImage image = chart.grab().toImage();
    const int scale = qRound(image.devicePixelRatio());
    QCOMPARE(scale, qRound(chart.devicePixelRatioF()));
    const QColor background = chart.palette().color(QPalette::Window);

    for (int bar = 0; bar < WinsChart::kBars; ++bar) {
        QCOMPARE(chart.barHeight(bar), heights[std::size_t(bar)]);
        const QColor color = chart.barColor(bar);
        QCOMPARE(color, chart.palette().color(bar == WinsChart::kLossBar ? QPalette::WindowText
                                                                         : QPalette::Highlight));
        QVERIFY(color != background);
        const QRect slot = chart.barSlot(bar);
        // Scales the logical slot to device pixels: at scale 2, a slot at (10, 5) of 8 × 120
        // covers (20, 10) of 16 × 240.
        const QRect device(slot.topLeft() * scale, slot.size() * scale);
        const int filled = heights[std::size_t(bar)] * scale;
        // Scans one column past each side of the slot as well, to catch blended pixels that bleed
        // out of the bar.
        for (int x = device.left() - 1; x <= device.right() + 1; ++x) {
            for (int y = device.top(); y <= device.bottom(); ++y) {
                // A pixel is in the bar when it lies within the slot's columns and within `filled`
                // pixels of the slot's bottom. With bottom 239 and filled 60, that is y from 180
                // to 239.
                const bool inBar =
                    x >= device.left() && x <= device.right() && y > device.bottom() - filled;
                const QColor pixel = image.pixelColor(x, y);
                // Inside the bar, every pixel has the bar's colour. Beside the bar at bar height,
                // only the background may show. Above the fill, the bar's colour must not appear,
                // except on the loss bar.
                if (inBar)
                    QVERIFY2(
                        pixel == color,
                        qPrintable(QStringLiteral("bar %1 at (%2, %3)").arg(bar).arg(x).arg(y)));
                else if (y > device.bottom() - filled)
                    QVERIFY2(
                        pixel == background,
                        qPrintable(
                            QStringLiteral("beside bar %1 at (%2, %3)").arg(bar).arg(x).arg(y)));
                else
                    QVERIFY(pixel != color || bar == WinsChart::kLossBar);
            }
        }
    }
    // The numbers are there for screen readers too.
    const QString said = description(&chart);
    // The accessible description equals the summary, which names each row as "N rows: count" and
    // ends with the losses.
    QCOMPARE(said, chart.summary());
    QVERIFY2(said.contains(QStringLiteral("1 rows: %1").arg(counts[0])), qPrintable(said));
    QVERIFY2(said.endsWith(QStringLiteral("Lost: %1.").arg(counts[8])), qPrintable(said));
}

void TestStatistics::chartHasABarForEachRow_data()
{
    QTest::addColumn<int>("rows");
    // The smallest, the default, one in between and the largest row counts.
    for (int rows : {rules::kMinRows, rules::kDefaultRows, 9, rules::kMaxRows})
        QTest::addRow("%d rows", rows) << rows;
}

// A board of more or fewer rows than the default one has a bar for each of
// them, all in view, in order, and all named for screen readers.
void TestStatistics::chartHasABarForEachRow()
{
    QFETCH(int, rows);
    WinsChart chart;
    // A win on every row, two on the last; one loss.
    std::vector<std::int64_t> wins(std::size_t(rows), 1);
    wins.back() = 2;
    chart.setCounts(wins, 1);
    chart.resize(chart.sizeHint());
    QCOMPARE(chart.rows(), rows);
    // One bar per row plus the loss bar, which takes index `rows`.
    QCOMPARE(chart.barCount(), rows + 1);
    QCOMPARE(chart.lossBar(), rows);
    QCOMPARE(chart.count(rows - 1), 2);
    QCOMPARE(chart.count(chart.lossBar()), 1);
    // With 2 as the greatest count, the last row's bar is the full 120 pixels and the single loss
    // gets half of that, 60.
    QCOMPARE(chart.barHeight(rows - 1), 120);
    QCOMPARE(chart.barHeight(chart.lossBar()), 60);
    QCOMPARE(chart.barColor(chart.lossBar()), chart.palette().color(QPalette::WindowText));
    QCOMPARE(chart.barColor(rows - 1), chart.palette().color(QPalette::Highlight));
    // Each slot must start right of the previous slot's right edge, so bars neither overlap nor
    // leave row order. The last right edge must fall inside the chart's width.
    int right = 0;
    for (int bar = 0; bar < chart.barCount(); ++bar) {
        const QRect slot = chart.barSlot(bar);
        QVERIFY2(slot.left() > right, qPrintable(QStringLiteral("bar %1").arg(bar)));
        right = slot.right();
    }
    QVERIFY2(right < chart.width(),
             qPrintable(QStringLiteral("%1 of %2").arg(right).arg(chart.width())));

    const QString said = description(&chart);
    QCOMPARE(said, chart.summary());
    QVERIFY2(said.contains(QStringLiteral("%1 rows: 2").arg(rows)), qPrintable(said));
    // No bar is named for a row past the board's last.
    QVERIFY2(!said.contains(QStringLiteral("%1 rows:").arg(rows + 1)), qPrintable(said));
    QVERIFY2(said.endsWith(QStringLiteral("Lost: 1.")), qPrintable(said));
}

void TestStatistics::sizeChoiceListsTheBoards_data()
{
    QTest::addColumn<QByteArray>("history");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<bool>("shown");
    // With no file, the choice still lists the default board but stays hidden, just as it does
    // when the history has one size only.
    QTest::newRow("no game yet: the default board alone, no choice")
        << QByteArray() << QStringList{kDefaultEntry} << false;
    QTest::newRow("games of the default board only: no choice")
        << line("with won 1122: 3333:00 1122:40") << QStringList{kDefaultEntry} << false;
    QTest::newRow("three sizes: the default first, then by pegs")
        << threeSizesHistory() << QStringList{kDefaultEntry, kSmallEntry, kLargeEntry} << true;
    // The default board comes first even when it has no games; the other sizes follow by peg
    // count.
    QTest::newRow("no game of the default board: it is first still")
        << line("size 5x8x10 with won 12345: 12345:50") +
               line("size 3x4x6 without won 123: 124:20 123:30")
        << QStringList{kDefaultEntry, kSmallEntry, kLargeEntry} << true;
}

// The choice of the size lists the history's sizes and opens on the default
// board's; it is named, reached with Tab and by its own access key.
void TestStatistics::sizeChoiceListsTheBoards()
{
    QFETCH(QByteArray, history);
    QFETCH(QStringList, entries);
    QFETCH(bool, shown);
    // An empty history means no file is written at all, so the app starts without one.
    if (!history.isEmpty())
        writeTestFile(m_settings->historyPath(), history);
    launch();
    StatisticsWindow *window = openStatistics();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QComboBox *choice = window->sizeChoice();
    QStringList listed;
    for (int index = 0; index < choice->count(); ++index)
        listed.append(choice->itemText(index));
    QCOMPARE(listed, entries);
    QCOMPARE(choice->currentIndex(), 0);
    // Whatever the history holds, the window opens on the default board's entry and numbers.
    QVERIFY(window->shownSize() == rules::kDefaultBoardSize);
    QCOMPARE(choice->isVisibleTo(window), shown);

    QCOMPARE(choice->accessibleName(), QStringLiteral("Board size"));
    QVERIFY(choice->focusPolicy() & Qt::TabFocus);
    // Finds the label whose buddy is the choice; its mnemonic is the choice's access key.
    QLabel *label = nullptr;
    for (QLabel *each : window->findChildren<QLabel *>())
        if (each->buddy() == choice)
            label = each;
    QVERIFY(label);
    // mnemonic() is empty when the label text has no & marker, which the check rejects.
    const QKeySequence key = QKeySequence::mnemonic(label->text());
    QVERIFY2(!key.isEmpty(), qPrintable(label->text()));
    // No button in the window may share that access key.
    for (QPushButton *button : window->findChildren<QPushButton *>())
        QVERIFY2(QKeySequence::mnemonic(button->text()) != key, qPrintable(button->text()));
}

void TestStatistics::numbersFollowTheChosenSize_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("unique");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<BarList>("bars");
    // numbers: played, won, lost, abandoned, win rate. bars: the wins on each
    // row of the board, then the losses.
    QTest::newRow("default board, with replacement")
        << 0 << false << QStringList{"1", "1", "0", "0", "100 %"}
        << BarList{0, 1, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("default board, without replacement")
        << 0 << true << QStringList{"1", "1", "0", "0", "100 %"}
        << BarList{1, 0, 0, 0, 0, 0, 0, 0, 0};
    // An abandoned game only: played 1, none won, so the rate is 0 %. Six rows give six bars plus
    // the loss bar.
    QTest::newRow("3x4x6, with replacement: one abandoned game, six rows")
        << 1 << false << QStringList{"1", "0", "0", "1", "0 %"} << BarList{0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("3x4x6, without replacement: a win on the second row")
        << 1 << true << QStringList{"1", "1", "0", "0", "100 %"} << BarList{0, 1, 0, 0, 0, 0, 0};
    // Wins on the third and tenth rows and one loss: 2 of 3 rounds to 67 %, and the 11 bars cover
    // ten rows plus the losses.
    QTest::newRow("5x8x10, with replacement: a win on the tenth row")
        << 2 << false << QStringList{"3", "2", "1", "0", "67 %"}
        << BarList{0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 1};
    // With no game, the rate is a dash, not 0 %.
    QTest::newRow("5x8x10, without replacement: no game")
        << 2 << true << QStringList{"0", "0", "0", "0", "–"}
        << BarList{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

// Chosen, a size's own numbers show in the fields and the chart, which has
// a bar for each of its rows; another size chosen before makes no
// difference.
void TestStatistics::numbersFollowTheChosenSize()
{
    QFETCH(int, choice);
    QFETCH(bool, unique);
    QFETCH(QStringList, numbers);
    QFETCH(BarList, bars);
    writeTestFile(m_settings->historyPath(), threeSizesHistory());
    launch();
    StatisticsWindow *window = openStatistics();
    QVERIFY(window);
    QComboBox *choiceBox = window->sizeChoice();
    QCOMPARE(choiceBox->count(), 3);
    // First picks the mirror entry, so that the next call is a real change of size: for choice 0
    // that is entry 2, for choice 2 it is entry 0. The middle entry mirrors to itself.
    choiceBox->setCurrentIndex(choiceBox->count() - 1 - choice);
    choiceBox->setCurrentIndex(choice);

    using W = StatisticsWindow;
    const std::array<W::Field, 5> fields{W::Played, W::Won, W::Lost, W::Abandoned, W::WinRate};
    for (std::size_t field = 0; field < fields.size(); ++field)
        QCOMPARE(window->fieldText(unique, fields[field]), numbers[qsizetype(field)]);
    WinsChart *chart = window->chart(unique);
    QCOMPARE(chart->rows(), window->shownSize().rows);
    QCOMPARE(chart->barCount(), int(bars.size()));
    for (int bar = 0; bar < chart->barCount(); ++bar)
        QCOMPARE(chart->count(bar), bars[bar]);
    const QString said = description(chart);
    // bars[size - 2] is the last row's bar, because the final entry is the losses.
    QVERIFY2(
        said.contains(QStringLiteral("%1 rows: %2").arg(chart->rows()).arg(bars[bars.size() - 2])),
        qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("%1 rows:").arg(chart->rows() + 1)), qPrintable(said));
}

void TestStatistics::withoutReplacementGreyedWhereTheSizeCannotHaveIt_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("default board") << kDefaultEntry << true;
    QTest::newRow("6 pegs, 6 colors: a colour for each peg")
        << QStringLiteral("6 pegs, 6 colors, 8 rows") << true;
    QTest::newRow("6 pegs, 4 colors: too few colours")
        << QStringLiteral("6 pegs, 4 colors, 8 rows") << false;
    QTest::newRow("5 pegs, 4 colors: too few colours")
        << QStringLiteral("5 pegs, 4 colors, 8 rows") << false;
}

// The box without replacement is greyed for a size that cannot be played
// without replacement, and only there; the box with replacement never is.
void TestStatistics::withoutReplacementGreyedWhereTheSizeCannotHaveIt()
{
    QFETCH(QString, entry);
    QFETCH(bool, enabled);
    // Four sizes: the default, 6 pegs of 6 colours, 6 of 4 and 5 of 4. Going by the expected rows,
    // play without replacement is allowed where there are at least as many colours as pegs.
    writeTestFile(m_settings->historyPath(), line("with won 1122: 1122:40") +
                                                 line("size 6x6x8 with won 123456: 123456:60") +
                                                 line("size 6x4x8 with won 123412: 123412:60") +
                                                 line("size 5x4x8 with won 12341: 12341:50"));
    launch();
    StatisticsWindow *window = openStatistics();
    QVERIFY(window);
    QComboBox *choiceBox = window->sizeChoice();
    QCOMPARE(choiceBox->count(), 4);
    const int chosen = choiceBox->findText(entry);
    QVERIFY2(chosen >= 0, qPrintable(entry));
    // From a size of the other kind first, so that the box has to change.
    const QString other = enabled ? QStringLiteral("6 pegs, 4 colors, 8 rows") : kDefaultEntry;
    choiceBox->setCurrentIndex(choiceBox->findText(other));
    // Before the chosen size, the box shows the opposite state, so the next check proves the box
    // changed.
    QCOMPARE(window->variantBox(true)->isEnabled(), !enabled);
    choiceBox->setCurrentIndex(chosen);
    QCOMPARE(window->variantBox(true)->isEnabled(), enabled);
    // The box with replacement stays enabled for every size.
    QVERIFY(window->variantBox(false)->isEnabled());
}

void TestStatistics::lastGameShowsEveryRow_data()
{
    QTest::addColumn<QByteArray>("last");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("size");
    // 8^5 = 32768 secrets before the first row on 5 pegs of 8 colours with replacement.
    QTest::newRow("a loss on all ten rows of a 5x8x10 board")
        << line("size 5x8x10 with lost 12345: " + repeated("66666:00", 10)) << 10
        << QStringLiteral("32768") << kLargeEntry;
    // 4 × 3 × 2 = 24 secrets without replacement on 3 pegs of 4 colours.
    QTest::newRow("a win on a 3x4x6 board") << line("size 3x4x6 without won 123: 124:20 123:30")
                                            << 2 << QStringLiteral("24") << kSmallEntry;
    // 6^4 = 1296. The empty size means the summary must not name the board at all.
    QTest::newRow("a loss on the default board, its size not named")
        << line("with lost 1122: " + repeated("3333:00", 8)) << 8 << QStringLiteral("1296")
        << QString();
}

// The last game shows every row it had, without scrolling, looked back on
// with its own board's secrets, and names its board unless it is the
// default one.
void TestStatistics::lastGameShowsEveryRow()
{
    QFETCH(QByteArray, last);
    QFETCH(int, rows);
    QFETCH(QString, before);
    QFETCH(QString, size);
    // A default-board game comes first, so the table has to show the last game, not merely the
    // only one.
    writeTestFile(m_settings->historyPath(), line("with won 1122: 3333:00 1122:40") + last);
    launch();
    StatisticsWindow *window = openStatistics();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTableWidget *table = window->lastGameTable();
    QCOMPARE(table->rowCount(), rows);
    QCOMPARE(table->verticalHeaderItem(rows - 1)->text(), QStringLiteral("Row %1").arg(rows));
    QCOMPARE(table->item(0, 2)->text(), before);
    // Every row's first cell lies wholly inside the viewport, so no row needs scrolling to be
    // seen.
    for (int row = 0; row < rows; ++row)
        QVERIFY2(table->viewport()->rect().contains(table->visualItemRect(table->item(row, 0))),
                 qPrintable(QStringLiteral("row %1").arg(row + 1)));
    const QString summary = window->lastGameSummary()->text();
    if (size.isEmpty())
        QVERIFY2(!summary.contains(QStringLiteral("pegs")), qPrintable(summary));
    else
        QVERIFY2(summary.contains(QStringLiteral("(%1)").arg(size)), qPrintable(summary));
}

// A game of a size the history had none of joins the choice while the window
// is open; the size chosen stays chosen as games end, until a reset leaves
// the default board alone.
void TestStatistics::gamesOfANewSizeJoinTheChoice()
{
    writeTestFile(m_settings->historyPath(), line("with won 1122: 3333:00 1122:40"));
    launch();
    StatisticsWindow *window = openStatistics();
    QVERIFY(window);
    QComboBox *choice = window->sizeChoice();
    // With one size in the history, the choice is hidden.
    QVERIFY(!choice->isVisibleTo(window));

    GameLog &log = m_controller->gameLog();
    // The window picks up the new size as soon as the game is recorded, with no event-loop pass in
    // between.
    log.recordOnce(notation::game("size 3x4x6 without won 123: 124:20 123:30"));
    QVERIFY(choice->isVisibleTo(window));
    QCOMPARE(choice->count(), 2);
    // The new size joins after the default. The current entry stays the default board, which has
    // no games without replacement.
    QCOMPARE(choice->currentIndex(), 0);
    QCOMPARE(window->fieldText(true, StatisticsWindow::Played), QStringLiteral("0"));
    choice->setCurrentIndex(1);
    QVERIFY(window->shownSize() == (rules::BoardSize{3, 4, 6}));
    QCOMPARE(window->fieldText(true, StatisticsWindow::Played), QStringLiteral("1"));

    // Games of both sizes end. The chosen 3x4x6 entry stays chosen and its counts grow: two games
    // without replacement, none with.
    log.recordOnce(notation::game("with won 1122: 1122:40"));
    log.recordOnce(notation::game("size 3x4x6 without won 123: 123:30"));
    QCOMPARE(choice->currentIndex(), 1);
    QCOMPARE(choice->currentText(), kSmallEntry);
    QCOMPARE(window->fieldText(true, StatisticsWindow::Played), QStringLiteral("2"));
    QCOMPARE(window->fieldText(false, StatisticsWindow::Played), QStringLiteral("0"));
    QCOMPARE(window->chart(true)->rows(), 6);
    // The second 3x4x6 win came on the first row, so it lands in bar 0.
    QCOMPARE(window->chart(true)->count(0), 1);

    // The reset happens only after the lines already queued have reached the file.
    QVERIFY(log.history().waitWritten(10000));
    QVERIFY(log.reset());
    // After the reset only the default board remains, so the choice hides and the chart goes back
    // to kRows rows.
    QVERIFY(!choice->isVisibleTo(window));
    QCOMPARE(choice->count(), 1);
    QVERIFY(window->shownSize() == rules::kDefaultBoardSize);
    QCOMPARE(window->chart(true)->rows(), rules::kRows);
}

// The window open while games end: each one is counted at once, and the
// last game is looked back on.
void TestStatistics::windowFollowsTheGamesThatEnd()
{
    launch();
    StatisticsWindow *window = openStatistics();
    QVERIFY(window);
    QCOMPARE(window->fieldText(false, StatisticsWindow::Played), QStringLiteral("0"));
    QCOMPARE(window->lastGameTable()->rowCount(), 0);

    // Move alone loses against this secret, in eight rows.
    startGame(false, {4, 5, 6, 5});
    playToTheEnd();
    QCOMPARE(window->fieldText(false, StatisticsWindow::Lost), QStringLiteral("1"));
    QCOMPARE(window->chart(false)->count(WinsChart::kLossBar), 1);
    // Eight rows. The first was scored against 6^4 = 1296 secrets and left 5^4 = 625.
    QCOMPARE(window->lastGameTable()->rowCount(), 8);
    QCOMPARE(window->lastGameTable()->item(0, 2)->text(), QStringLiteral("1296"));
    QCOMPARE(window->lastGameTable()->item(0, 3)->text(), QStringLiteral("625"));
    // A row guessed by Move ends its guess text with "(Move)".
    QVERIFY(window->lastGameTable()->item(0, 0)->text().endsWith(QStringLiteral("(Move)")));

    // Without replacement, Move wins (1,2,3,4) on the fourth row.
    startGame(true, {1, 2, 3, 4});
    playToTheEnd();
    QCOMPARE(window->fieldText(true, StatisticsWindow::Won), QStringLiteral("1"));
    // Won on the fourth row, so bar index 3. WinsWithoutMove stays 0 because Move made the win.
    QCOMPARE(window->chart(true)->count(3), 1);
    QCOMPARE(window->fieldText(true, StatisticsWindow::WinsWithoutMove), QStringLiteral("0"));

    // A new game after one committed row abandons the game; one with no
    // committed row abandons nothing.
    startGame(false, {4, 5, 6, 5});
    // The game before this start had no row, so nothing is abandoned here. After one move, the
    // next start abandons the game.
    startGame(false, {4, 5, 6, 5});
    m_controller->move();
    startGame(true, {1, 2, 3, 4});
    // The abandoned game is counted only once the event loop runs: 0 before processEvents, 1
    // after.
    QCOMPARE(window->fieldText(false, StatisticsWindow::Abandoned), QStringLiteral("0"));
    QCoreApplication::processEvents();
    QCOMPARE(window->fieldText(false, StatisticsWindow::Abandoned), QStringLiteral("1"));
    // Played 2 counts the loss and the abandoned game; the game without a row is not counted.
    QCOMPARE(window->fieldText(false, StatisticsWindow::Played), QStringLiteral("2"));
    // The last game is now the abandoned one, with its single row.
    QCOMPARE(window->lastGameTable()->rowCount(), 1);

    // The file holds the same games: a window opened afresh shows the same.
    const QString shown = window->fieldText(false, StatisticsWindow::Played);
    window->close();
    // Waits until the closed window is gone, so the next openStatistics builds a new window.
    QTRY_VERIFY(!m_controller->window->findChild<StatisticsWindow *>());
    StatisticsWindow *again = openStatistics();
    QVERIFY(again);
    QCOMPARE(again->fieldText(false, StatisticsWindow::Played), shown);
    QCOMPARE(again->fieldText(true, StatisticsWindow::Won), QStringLiteral("1"));
    // The lines are written on the history's own thread, as late as a busy
    // disk lets them be.
    QVERIFY(m_controller->gameLog().history().waitWritten(10000));
    // Three lines: the loss, the win and the abandoned game. The game without a row wrote nothing.
    QCOMPARE(fileContents(m_settings->historyPath()).count('\n'), 3);
}

void TestStatistics::scoreViewsExplainTheFinishedGame()
{
    launch();
    startGame(false, {4, 5, 6, 5});
    m_controller->move();
    QCoreApplication::processEvents();
    // During a game the scores tell nothing more.
    QCOMPARE(m_controller->res[7]->toolTip(), QString());
    QCOMPARE(description(m_controller->res[7]),
             QStringLiteral("0 in the right place, 0 in another place"));
    playToTheEnd();

    // (1,1,1,1) scored nothing: no 1 is left, 5^4 secrets; the second row
    // (2,2,2,2) scored nothing too: 4^4.
    const QString first = Hindsight::note({1296, 625, true});
    QCOMPARE(first, QStringLiteral("Before this row 1296 secrets were still possible, after it "
                                   "625. This guess could have been the secret."));
    // Once the game is over, the note becomes the score's tool tip and is appended to its
    // accessible description.
    QCOMPARE(m_controller->res[7]->toolTip(), first);
    QCOMPARE(description(m_controller->res[7]),
             QStringLiteral("0 in the right place, 0 in another place. ") + first);
    // The second row, res[6], went from 625 to 4^4 = 256 possible secrets.
    QCOMPARE(m_controller->res[6]->note(), Hindsight::note({625, 256, true}));
    // All eight rows were played, so every one has a note.
    for (int row = 0; row < rules::kRows; ++row)
        QVERIFY(!m_controller->res[row]->note().isEmpty());

    // A new game starts with nothing to explain, even one started before the
    // notes of the last were written.
    startGame(false, {1, 2, 3, 4});
    QCoreApplication::processEvents();
    for (int row = 0; row < rules::kRows; ++row)
        QCOMPARE(m_controller->res[row]->note(), QString());
    // This game ends with no event-loop pass before the next start, so its notes are still pending
    // when the new game begins. They must not land on the new board.
    startGame(false, {4, 5, 6, 5});
    for (int row = 0; row < rules::kRows && m_controller->isPlaying(); ++row)
        m_controller->move();
    startGame(false, {1, 2, 3, 4});
    QCoreApplication::processEvents();
    for (int row = 0; row < rules::kRows; ++row) {
        QCOMPARE(m_controller->res[row]->note(), QString());
        QCOMPARE(m_controller->res[row]->toolTip(), QString());
    }
}

void TestStatistics::notesLandOnTheirRowsOnEveryBoard_data()
{
    QTest::addColumn<rules::BoardSize>("size");
    QTest::addColumn<Combination>("secret");
    QTest::newRow("3 pegs, 4 colors, 6 rows") << rules::BoardSize{3, 4, 6} << Combination{4, 3, 4};
    QTest::newRow("5 pegs, 8 colors, 10 rows")
        << rules::BoardSize{5, 8, 10} << Combination{8, 7, 8, 6, 8};
    QTest::newRow("the largest board, all ten rows played")
        << rules::kLargestBoardSize << Combination{8, 7, 6, 8, 7, 6};
}

// Once a game of any size is over, each scored row's note is on that row's
// score, counted from the board's top row, and the rows not played have none.
void TestStatistics::notesLandOnTheirRowsOnEveryBoard()
{
    QFETCH(rules::BoardSize, size);
    QFETCH(Combination, secret);
    launch();
    // The size applies to the next game, which startGame begins.
    m_controller->setNextBoardSize(size);
    startGame(false, secret);
    QCOMPARE(m_controller->boardSize, size);
    for (int row = 0; row < size.rows && m_controller->isPlaying(); ++row)
        m_controller->move();
    QVERIFY(!m_controller->isPlaying());
    QCoreApplication::processEvents();

    const auto scores = m_controller->scores();
    // The number of rows that received a score.
    const int played = int(m_controller->snapshot().scoredRows().size());
    QVERIFY(played > 1);
    // The top row was scored against every secret of the board.
    const QString before = QStringLiteral("Before this row %1 secrets were still possible")
                               .arg(size.secretCount(false));
    QVERIFY2(scores[std::size_t(size.rows - 1)]->note().startsWith(before),
             qPrintable(scores[std::size_t(size.rows - 1)]->note()));
    for (int row = 0; row < size.rows; ++row) {
        // Rows fill from the highest index down, so the played rows are the last `played` indices:
        // on 6 rows with 3 played, indices 3 to 5.
        const bool wasPlayed = row >= size.rows - played;
        QVERIFY2(scores[std::size_t(row)]->note().isEmpty() != wasPlayed,
                 qPrintable(QStringLiteral("row %1 of %2, %3 played: \"%4\"")
                                .arg(row)
                                .arg(size.rows)
                                .arg(played)
                                .arg(scores[std::size_t(row)]->note())));
    }
}

void TestStatistics::possibleSecretsPreference()
{
    launch();
    // The title belongs to the board window's box, so the controller's window is cast to
    // BoardWindow.
    auto *board = qobject_cast<BoardWindow *>(m_controller->window.data());
    QVERIFY(board);
    // Collects the geometry of the board, every score, every row peg and the answer pegs.
    // Comparing it after the count shows proves the longer title moves no view.
    const auto geometries = [&] {
        QList<QRect> rects{board->geometry()};
        for (int row = 0; row < rules::kRows; ++row) {
            rects.append(m_controller->res[row]->geometry());
            for (const auto &peg : m_controller->rowPegs(row))
                rects.append(peg->geometry());
        }
        for (const auto &peg : m_controller->answerPegs())
            rects.append(peg->geometry());
        return rects;
    };
    const QList<QRect> before = geometries();

    startGame(false, {4, 5, 6, 5});
    m_controller->move();
    // The option is off by default, so the title is the bare word.
    QVERIFY(!ViewOptions::instance().isOn(ViewOptions::PossibleSecrets));
    QCOMPARE(board->boardBox()->title(), QStringLiteral("Board"));

    ViewOptions::instance().set(ViewOptions::PossibleSecrets, true);
    // Turned on partway through the game, the title shows at once the count left after the one
    // committed row.
    QCOMPARE(board->boardBox()->title(), QStringLiteral("Board: 625 secrets still possible"));
    m_controller->move();
    QCOMPARE(board->boardBox()->title(), QStringLiteral("Board: 256 secrets still possible"));
    startGame(false, {4, 5, 6, 5});
    // A new game with replacement starts at 1296; without replacement it starts at 6 × 5 × 4 × 3 =
    // 360.
    QCOMPARE(board->boardBox()->title(), QStringLiteral("Board: 1296 secrets still possible"));
    startGame(true, {1, 2, 3, 4});
    QCOMPARE(board->boardBox()->title(), QStringLiteral("Board: 360 secrets still possible"));
    // The box's accessible name follows its title.
    QCOMPARE(board->boardBox()->accessibleName(), board->boardBox()->title());
    // No view moved for it.
    QCOMPARE(geometries(), before);

    // Once the game is over the count goes; the scores explain the game.
    playToTheEnd();
    // Once the game is over, the count is dropped from the title.
    QCOMPARE(board->boardBox()->title(), QStringLiteral("Board"));
    startGame(true, {1, 2, 3, 4});
    // Switching the option off gives the plain title again, and resets the shared option for later
    // tests.
    ViewOptions::instance().set(ViewOptions::PossibleSecrets, false);
    QCOMPARE(board->boardBox()->title(), QStringLiteral("Board"));
}

void TestStatistics::resetAsksAndKeepsTheOldFile()
{
    // The damaged line is included so the check can show that the set-aside file keeps it as well.
    const QByteArray history = line("with won 1122: 3333:00 3333:00 1122:40") + "damaged line\n";
    writeTestFile(m_settings->historyPath(), history);
    launch();
    StatisticsWindow *window = openStatistics();
    QVERIFY(window);
    QCOMPARE(window->fieldText(false, StatisticsWindow::Won), QStringLiteral("1"));

    // Cancel first: nothing changes.
    window->resetButton()->click();
    // The question is shown after the click returns, so its visibility is waited for.
    QMessageBox *question = window->resetQuestion();
    QVERIFY(question);
    QTRY_VERIFY(question->isVisible());
    // Clicks Cancel when the box has one, and otherwise its escape button.
    question->button(QMessageBox::Cancel) ? question->button(QMessageBox::Cancel)->click()
                                          : question->escapeButton()->click();
    // The question is gone once it has been answered.
    QTRY_VERIFY(!window->resetQuestion());
    QCOMPARE(fileContents(m_settings->historyPath()), history);
    QCOMPARE(window->fieldText(false, StatisticsWindow::Won), QStringLiteral("1"));

    window->resetButton()->click();
    question = window->resetQuestion();
    QVERIFY(question);
    QAbstractButton *confirm = nullptr;
    // The confirm button is found by its accept role, not by its translatable text.
    for (QAbstractButton *button : question->buttons())
        if (question->buttonRole(button) == QMessageBox::AcceptRole)
            confirm = button;
    QVERIFY(confirm);
    confirm->click();
    QTRY_VERIFY(!window->resetQuestion());
    // The history is moved aside, not erased: there is no file at the old path, and exactly one
    // history-* file beside it holds the old bytes.
    QVERIFY(!QFile::exists(m_settings->historyPath()));
    const QStringList aside =
        QDir(QFileInfo(m_settings->historyPath()).path()).entryList({QStringLiteral("history-*")});
    QCOMPARE(aside.size(), 1);
    QCOMPARE(fileContents(QFileInfo(m_settings->historyPath()).dir().filePath(aside.first())),
             history);
    QCOMPARE(window->fieldText(false, StatisticsWindow::Won), QStringLiteral("0"));
    QCOMPARE(window->lastGameTable()->rowCount(), 0);
    // A reset history has no skipped lines left to report.
    QVERIFY(!window->skippedNote()->isVisibleTo(window));

    // The next game starts the new history.
    startGame(true, {1, 2, 3, 4});
    playToTheEnd();
    QCOMPARE(window->fieldText(true, StatisticsWindow::Won), QStringLiteral("1"));
    QVERIFY(m_controller->gameLog().history().waitWritten(10000));
    // The new file holds only the game played after the reset.
    QCOMPARE(fileContents(m_settings->historyPath()).count('\n'), 1);
}

void TestStatistics::unwritableHistoryLetsTheGameGoOn()
{
    // A file where the history's directory should be.
    writeTestFile(m_settings->dataHome() + QStringLiteral("/hueriddle"), "in the way");
    launch();
    StatisticsWindow *window = openStatistics();
    QVERIFY(window);
    // Stderr is captured only from here on. Two games then fail to be written, yet a single line
    // is expected.
    CapturedStderr captured;
    startGame(false, {4, 5, 6, 5});
    playToTheEnd();
    startGame(true, {1, 2, 3, 4});
    playToTheEnd();
    const QByteArray said = captured.text();
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.startsWith("hueriddle: cannot write the history of games"), said.constData());
    // Both games were played to their alerts and counted while the window is open.
    QCOMPARE(m_controller->alerts.size(), std::size_t{2});
    QCOMPARE(window->fieldText(false, StatisticsWindow::Lost), QStringLiteral("1"));
    QCOMPARE(window->fieldText(true, StatisticsWindow::Won), QStringLiteral("1"));
    // The file in the way is left exactly as it was.
    QCOMPARE(fileContents(m_settings->dataHome() + QStringLiteral("/hueriddle")),
             QByteArray("in the way"));
}

void TestStatistics::noGamesShowADash_data()
{
    QTest::addColumn<bool>("unique");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("shown");
    using W = StatisticsWindow;
    // An en dash, not a hyphen.
    const QString dash = QStringLiteral("–");
    // Played shows 0, a count of no games. Rate and average have no value, so they show the dash.
    QTest::newRow("with: played") << false << int(W::Played) << QStringLiteral("0");
    QTest::newRow("with: win rate") << false << int(W::WinRate) << dash;
    QTest::newRow("with: average rows") << false << int(W::AverageRows) << dash;
    QTest::newRow("without: win rate") << true << int(W::WinRate) << dash;
    QTest::newRow("without: average rows") << true << int(W::AverageRows) << dash;
}

// A rate of no games is no number, as the average of no wins is none.
void TestStatistics::noGamesShowADash()
{
    QFETCH(bool, unique);
    QFETCH(int, field);
    QFETCH(QString, shown);
    launch();
    StatisticsWindow *window = openStatistics();
    QVERIFY(window);
    QCOMPARE(window->fieldText(unique, StatisticsWindow::Field(field)), shown);
}

void TestStatistics::enterClosesAndNoCellShowsFocus()
{
    launch();
    startGame(false, {4, 5, 6, 5});
    playToTheEnd();
    // A QPointer, because Return below makes the window go away and isNull then tells so.
    QPointer<StatisticsWindow> window = openStatistics();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The close button is the default, so Return closes the window. The reset button is neither
    // default nor auto-default, so Return cannot reach it.
    QVERIFY(window->closeButton()->isDefault());
    QVERIFY(!window->resetButton()->isDefault());
    QVERIFY(!window->resetButton()->autoDefault());

    // A click on a row selects it; the table takes the keyboard's focus
    // only from the keyboard.
    QTableWidget *table = window->lastGameTable();
    QCOMPARE(window->focusWidget(), window->closeButton());
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The game that has just ended is there, though its line may still be on
    // its way to the disk.
    QVERIFY(table->rowCount() > 2);
    const QRect cell = table->visualItemRect(table->item(2, 1));
    // Clicking the third row's second cell selects that row but leaves the focus on the close
    // button.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(table->currentRow(), 2);
    QCOMPARE(window->focusWidget(), window->closeButton());

    // Enter belongs to the window that has the focus: the board's and the
    // palette's Enter commits a row, the Statistics window's closes it.
    window->windowHandle()->requestActivate();
    // Waits until the statistics window really has the focus before sending Return.
    QTRY_COMPARE(QGuiApplication::focusWindow(), window->windowHandle());
    QTest::keyClick(window, Qt::Key_Return);
    QTRY_VERIFY(window.isNull());
    // No message box is left behind, so Return closed the window and did not ask for a reset.
    QVERIFY(!m_controller->window->findChild<QMessageBox *>());
}

void TestStatistics::columnsShareTheWidth_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("longGame");
    // Each language runs twice: with an empty table, and with the eight rows of Move's guesses.
    for (const char *language : {"en", "de", "fr", "es", "it", "pt_BR"}) {
        QTest::addRow("%s, no game yet", language) << QString::fromLatin1(language) << false;
        QTest::addRow("%s, after a game of eight rows played by Move", language)
            << QString::fromLatin1(language) << true;
    }
}

// No header and no cell is cut, and the columns fill the table's width.
void TestStatistics::columnsShareTheWidth()
{
    QFETCH(QString, language);
    QFETCH(bool, longGame);
    QTranslator translator;
    // English needs no translator. The other languages load hueriddle_<language> from the build's
    // directory of .qm files.
    if (language != QStringLiteral("en"))
        QVERIFY(translator.load(QStringLiteral("hueriddle_") + language,
                                QStringLiteral(HUERIDDLE_TEST_QM_DIR)));
    QCoreApplication::installTranslator(&translator);
    // The guard removes the translator however the test returns, including after a failed check.
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    launch();
    if (longGame) {
        startGame(false, {4, 5, 6, 5});
        playToTheEnd();
    }
    StatisticsWindow *window = openStatistics();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTableWidget *table = window->lastGameTable();
    QCOMPARE(table->rowCount(), longGame ? rules::kRows : 0);
    const QHeaderView *header = table->horizontalHeader();
    int total = 0;
    for (int column = 0; column < table->columnCount(); ++column) {
        const QString name = table->horizontalHeaderItem(column)->text();
        // Each header section is at least as wide as its own size hint, so no header text is cut.
        QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column),
                 qPrintable(QStringLiteral("\"%1\" is cut: %2 of %3")
                                .arg(name)
                                .arg(header->sectionSize(column))
                                .arg(header->sectionSizeHint(column))));
        for (int row = 0; row < table->rowCount(); ++row) {
            const QModelIndex index = table->model()->index(row, column);
            // The text within the grid line that closes its cell.
            const int needed =
                static_cast<QAbstractItemView *>(table)->sizeHintForIndex(index).width() +
                (table->showGrid() ? 1 : 0);
            QVERIFY2(header->sectionSize(column) >= needed,
                     qPrintable(table->item(row, column)->text()));
        }
        total += header->sectionSize(column);
    }
    // The section widths add up to exactly the viewport's width, leaving no gap and no overflow.
    QCOMPARE(total, table->viewport()->width());
}

void TestStatistics::fitsTheScreenAndNeverGrows()
{
    launch();
    StatisticsWindow *window = openStatistics();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect area = window->screen()->availableGeometry();
    // The window opens wholly inside the screen's available area, frame included.
    QVERIFY(area.contains(window->frameGeometry()));
    // As large as it asks to be, it has nothing to scroll.
    auto *scroll = window->findChild<QScrollArea *>();
    window->resize(window->sizeHint());
    // The window system may refuse the exact size, so the scroll checks run only when the size was
    // granted.
    if (window->size() == window->sizeHint()) {
        QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
    }
    // Small enough for the smallest screen players have at scale 2.
    QVERIFY2(window->minimumSizeHint().width() <= 683 / 2 &&
                 window->minimumSizeHint().height() <= 384 / 2,
             qPrintable(QStringLiteral("%1 x %2")
                            .arg(window->minimumSizeHint().width())
                            .arg(window->minimumSizeHint().height())));
    // Where it lacks room, its contents scroll, its buttons stay in view.
    window->resize(window->minimumSizeHint());
    // Waited for, because resizing a shown window can take effect later.
    QTRY_COMPARE(window->size(), window->minimumSizeHint());
    // The close button's geometry is in its parent's coordinates, so it is mapped into the
    // window's before checking that it lies inside.
    QVERIFY(window->rect().contains(window->closeButton()->geometry().translated(
        window->closeButton()->parentWidget()->mapTo(window, QPoint()))));

    // A game of long guesses makes the contents wider, not the window.
    const QSize smaller(area.width() * 3 / 4, area.height() / 2);
    window->resize(smaller);
    QTRY_COMPARE(window->size(), smaller);
    const QSize before = window->size();
    startGame(false, {4, 5, 6, 5});
    playToTheEnd();
    QCOMPARE(window->lastGameTable()->rowCount(), rules::kRows);
    // A short wait lets any deferred resize happen before the size is compared.
    QTest::qWait(50);
    QCOMPARE(window->size(), before);
    // Instead of the window growing, the scroll area's widget grew wider than its viewport.
    QVERIFY(scroll->widget()->width() > scroll->viewport()->width());
}

// The window opens where the player left it, as large as it was left, after
// it was closed and after the program ended.
void TestStatistics::frameKeptAcrossStarts()
{
    launch();
    StatisticsWindow *window = openStatistics();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect area = window->screen()->availableGeometry();
    // A frame offset from the area's corner and sized from the area, so it fits on any screen.
    const QRect left(area.topLeft() + QPoint(31, 17),
                     QSize(area.width() * 3 / 4, area.height() / 2));
    window->setGeometry(left);
    QTRY_COMPARE(window->geometry(), left);
    window->close();
    QTRY_VERIFY(!m_controller->window->findChild<StatisticsWindow *>());
    // Settings are written asynchronously; waiting makes the stored frame readable before its key
    // is checked.
    QVERIFY(UserSettings::waitWritten(10000));
    QVERIFY(UserSettings::open().contains(UserSettings::kStatisticsFrameKey));

    window = openStatistics();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->geometry(), left);

    // The program ends with the window open, and starts again.
    m_controller.reset();
    // The controller was destroyed with the window open, which ended the program; a fresh launch
    // must read the saved frame back.
    launch();
    window = openStatistics();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->geometry(), left);
}

// Generates main, which creates the application object the widgets need and runs every slot of the
// class.
QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
