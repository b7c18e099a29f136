// What the running program keeps of its games, against real disks: a flush
// that takes seconds never holds a key back, and the game is still kept; a
// game is counted once whatever moment a kill cut its two writes apart; a game
// dropped at the start is recorded as abandoned; and what a later version or
// another program put at the saved game's path is left there as it is.

#include "app/keeping/GameKeeper.h"
#include "app/preferences/PreferenceTable.h"
#include "app/preferences/Preferences.h"
#include "desktop/files/KeptFile.h"
#include "desktop/files/UserSettings.h"
#include "dnd/DestinationPeg.h"
#include "records/HistoryLine.h"
#include "records/SavedGameFormat.h"
#include "rules/Scoring.h"
#include "support/AppFixture.h"
#include "support/CapturedStderr.h"
#include "support/FailOnWarnings.h"
#include "support/GameNotation.h"
#include "support/RecordsTestSupport.h"
#include "support/SlowSync.h"
#include "support/TestFiles.h"
#include "views/Peg.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QWindow>
#include <sys/stat.h>

namespace
{

constexpr int kTopRow = rules::kRows - 1;
constexpr quint64 kGameId = 0x5eed5eed5eed5eedu;

// Secret (4, 2, 6, 1), which the keys "1234" play, one row played.
records::PlayedGame oneRowFromAWin()
{
    records::PlayedGame game = notation::game("with 4261: 1111:10");
    game.id = kGameId;
    return game;
}

records::PlayedGame won()
{
    records::PlayedGame game = notation::game("with 4261: 1111:10 4261:40");
    game.id = kGameId;
    return game;
}

QByteArray savedBytes(const records::PlayedGame &game)
{
    return QByteArray::fromStdString(records::writeSavedGame(game));
}

QByteArray historyLine(const records::PlayedGame &game)
{
    records::HistoryEntry entry{1765418400, game};
    return QByteArray::fromStdString(records::formatHistoryLine(entry)) + '\n';
}

void press(QWidget *target, const char *keys)
{
    for (const char *key = keys; *key; ++key)
        QTest::keyClick(target, *key);
}

void commitFrom(QWidget *target)
{
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
}

QStringList keptAside(const QString &stateDirectory)
{
    return QDir(stateDirectory).entryList({QStringLiteral("*.damaged-*")}, QDir::AllEntries);
}

} // namespace

class TestGameKeeper : public FailOnWarnings
{
    Q_OBJECT

    void initTest() override;

private slots:
    void cleanup();
    void aSlowDiskNeverHoldsAKey_data();
    void aSlowDiskNeverHoldsAKey();
    void aFinishedGameIsCountedOnce_data();
    void aFinishedGameIsCountedOnce();
    void aDroppedGameIsRecordedAbandoned_data();
    void aDroppedGameIsRecordedAbandoned();
    void whatIsNotOursIsLeftAsItIs_data();
    void whatIsNotOursIsLeftAsItIs();
    void aGameOfAnotherSizeComesBackOnItsBoard();

private:
    // Starts the program on the files as they are; false when its windows do
    // not come up.
    bool launch();
    // Ends the program as main() does.
    void end();
    QString savedGamePath() const { return GameKeeper::path(); }
    // Waits for the game, the history and the settings to be on the disk.
    void waitWritten();

    std::unique_ptr<IsolatedSettings> m_settings;
    std::unique_ptr<RecordingAppController> m_controller;
};

void TestGameKeeper::initTest()
{
    m_settings = std::make_unique<IsolatedSettings>();
}

void TestGameKeeper::cleanup()
{
    slowsync::setSyncDelay(0);
    end();
    UserSettings::waitWritten(5000);
    m_settings.reset();
}

bool TestGameKeeper::launch()
{
    m_controller = std::make_unique<RecordingAppController>();
    m_controller->applicationDidFinishLaunching();
    return QTest::qWaitForWindowActive(m_controller->palette);
}

void TestGameKeeper::end()
{
    if (!m_controller)
        return;
    m_controller->applicationWillTerminate();
    m_controller.reset();
}

void TestGameKeeper::waitWritten()
{
    QCoreApplication::processEvents();
    // Each write flushes the file and its directory; two writes may wait.
    QVERIFY(m_controller->savedGameFile()->waitWritten(30000));
    QVERIFY(m_controller->gameLog().history().waitWritten(30000));
}

void TestGameKeeper::aSlowDiskNeverHoldsAKey_data()
{
    QTest::addColumn<int>("syncMs");
    QTest::newRow("every flush takes a second") << 1000;
    QTest::newRow("every flush takes three seconds") << 3000;
}

// The key pressed right after a commit shows its peg while the commit is
// still on its way to the disk; once the disk is done, both are kept.
void TestGameKeeper::aSlowDiskNeverHoldsAKey()
{
    QFETCH(int, syncMs);
    QVERIFY(launch());
    m_controller->combo = {1, 1, 1, 1};
    QWidget *palette = m_controller->palette;

    press(palette, "1234");
    QVERIFY(m_controller->savedGameFile()->waitWritten(5000));
    slowsync::setSyncDelay(syncMs);
    const long flushesBefore = slowsync::syncsDone();
    commitFrom(palette);
    press(palette, "5");
    // The peg is on the board and the commit's flush has not come back yet:
    // the key was not held for it.
    QCOMPARE(m_controller->pegs[kTopRow - 1][0]->cvalue(), 5);
    QCOMPARE(slowsync::syncsDone(), flushesBefore);

    waitWritten();
    const std::optional<QByteArray> bytes =
        m_controller->savedGameFile()->read(qint64(records::kSavedGameMaxBytes));
    QVERIFY(bytes);
    const records::SavedGameReading reading = records::readSavedGame(bytes->toStdString());
    QVERIFY2(reading.game, reading.reason.c_str());
    QCOMPARE(reading.game->rows.size(), std::size_t(1));
    QCOMPARE(reading.game->placed, (rules::Combination{5, 0, 0, 0}));
}

void TestGameKeeper::aFinishedGameIsCountedOnce_data()
{
    QTest::addColumn<QByteArray>("history");
    QTest::addColumn<records::PlayedGame>("saved");
    QTest::newRow("killed after the line, before the saved game's end: won again")
        << historyLine(won()) << oneRowFromAWin();
    QTest::newRow("killed after the saved game's end, before the line") << QByteArray() << won();
    QTest::newRow("both written before the kill") << historyLine(won()) << won();
}

void TestGameKeeper::aFinishedGameIsCountedOnce()
{
    QFETCH(QByteArray, history);
    QFETCH(records::PlayedGame, saved);
    if (!history.isEmpty())
        writeTestFile(m_settings->historyPath(), history);
    writeTestFile(savedGamePath(), savedBytes(saved));

    QVERIFY(launch());
    if (!saved.over) {
        // The game comes back one row from its win, which is played again.
        QCOMPARE(m_controller->currentRow, kTopRow - 1);
        press(m_controller->palette, "1234");
        commitFrom(m_controller->palette);
        QVERIFY(m_controller->done);
    }
    waitWritten();

    const records::HistoryStatistics statistics = m_controller->gameLog().statistics();
    QCOMPARE(statistics.variant(false).won, std::int64_t(1));
    QCOMPARE(statistics.variant(false).played(), std::int64_t(1));
    QVERIFY(statistics.counted(kGameId));
}

// A game of five pegs, eight colours and ten rows comes back on a board and
// palette of its size, whatever size the preferences now choose; the next new
// game takes the chosen size, and the windows follow.
void TestGameKeeper::aGameOfAnotherSizeComesBackOnItsBoard()
{
    const rules::BoardSize size{5, 8, 10};
    records::PlayedGame saved;
    saved.id = kGameId;
    saved.size = size;
    saved.secret = {8, 7, 1, 2, 3};
    saved.rows.push_back({{8, 8, 7, 7, 6}, {1, 1}, false});
    saved.placed = {7, 0, 0, 0, 0};
    writeTestFile(savedGamePath(), savedBytes(saved));
    Preferences::setNumber(PreferenceTable::Id::BoardPegs, 3);
    Preferences::setNumber(PreferenceTable::Id::BoardColors, 4);
    Preferences::setNumber(PreferenceTable::Id::BoardRows, 6);

    QVERIFY(launch());
    // The board shows the game; its id stays with the keeper.
    const auto shown = [this] {
        records::PlayedGame game = m_controller->snapshot();
        game.id = kGameId;
        return game;
    };
    QCOMPARE(m_controller->boardSize, size);
    QCOMPARE(shown(), saved);
    QCOMPARE(m_controller->currentRow, size.rows - 2);
    QVERIFY(
        m_controller->window->windowTitle().endsWith(QStringLiteral("5 pegs, 8 colors, 10 rows")));
    const QSize largeBoard = m_controller->window->size();
    const QSize largePalette = m_controller->palette->size();
    // Eight colours in four columns of two.
    QCOMPARE(largePalette, QSize(4 * Peg::kSize, 2 * Peg::kSize));

    // Brown, the eighth colour, by its key; then the row is played to the end.
    press(m_controller->palette, "8567");
    commitFrom(m_controller->palette);
    QCOMPARE(m_controller->currentRow, size.rows - 3);
    waitWritten();
    end();

    QVERIFY(launch());
    records::PlayedGame expected = saved;
    expected.rows.push_back(
        {{7, 8, 5, 3, 7}, rules::score(saved.secret, {7, 8, 5, 3, 7}, size), false});
    expected.placed = rules::Combination::blank(size.pegs);
    QCOMPARE(shown(), expected);
    QCOMPARE(m_controller->window->size(), largeBoard);

    const QPoint boardCorner = m_controller->window->pos();
    QTest::keyClick(m_controller->palette, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(m_controller->boardSize, (rules::BoardSize{3, 4, 6}));
    QCOMPARE(m_controller->palette->size(), QSize(2 * Peg::kSize, 2 * Peg::kSize));
    QVERIFY(m_controller->window->width() < largeBoard.width());
    QVERIFY(m_controller->window->height() < largeBoard.height());
    QCOMPARE(m_controller->window->pos(), boardCorner);
    QCOMPARE(m_controller->window->windowTitle(),
             QStringLiteral("Hueriddle (with replacement) \u2013 3 pegs, 4 colors, 6 rows"));
    // Keys past the board's four colours place nothing.
    press(m_controller->palette, "5");
    QCOMPARE(m_controller->snapshot().placed, (rules::Combination{0, 0, 0}));
}

void TestGameKeeper::aDroppedGameIsRecordedAbandoned_data()
{
    QTest::addColumn<bool>("resume");
    QTest::addColumn<int>("abandoned");
    QTest::newRow("resuming off: dropped, so abandoned") << false << 1;
    QTest::newRow("resuming on: played on, not abandoned") << true << 0;
}

void TestGameKeeper::aDroppedGameIsRecordedAbandoned()
{
    QFETCH(bool, resume);
    QFETCH(int, abandoned);
    Preferences::set(PreferenceTable::Id::ResumeGame, resume);
    writeTestFile(savedGamePath(), savedBytes(oneRowFromAWin()));

    QVERIFY(launch());
    QCOMPARE(m_controller->currentRow, resume ? kTopRow - 1 : kTopRow);
    waitWritten();
    const records::HistoryStatistics statistics = m_controller->gameLog().statistics();
    QCOMPARE(statistics.variant(false).abandoned, std::int64_t(abandoned));
    QCOMPARE(statistics.variant(false).played(), std::int64_t(abandoned));
    QCOMPARE(statistics.counted(kGameId), abandoned == 1);
}

void TestGameKeeper::whatIsNotOursIsLeftAsItIs_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("said");
    QTest::newRow("a later version's saved game")
        << QByteArray("Hueriddle saved game\nversion 9\nboard 5 8 10\n{\"rows\": []}\nend\n")
        << "written by a later version of Hueriddle (file version 9); left as it is";
    QTest::newRow("a FIFO") << QByteArray() << "not a regular file; left alone";
}

// The file stays where its owner finds it, byte for byte, never named damaged,
// while this run plays without keeping its game there; one line says so.
void TestGameKeeper::whatIsNotOursIsLeftAsItIs()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, said);
    const QString path = savedGamePath();
    if (bytes.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        writeTestFile(path, bytes);
    }

    CapturedStderr captured;
    QVERIFY(launch());
    press(m_controller->palette, "1234");
    commitFrom(m_controller->palette);
    waitWritten();
    end();
    const QByteArray text = captured.text();

    QVERIFY2(text.contains(said.toUtf8()), text.constData());
    QCOMPARE(text.count(QFile::encodeName(path)), 1);
    QVERIFY(keptAside(QFileInfo(path).absolutePath()).isEmpty());
    if (bytes.isEmpty())
        QVERIFY(QFileInfo(path).isSymLink() == false && !QFileInfo(path).isFile());
    else
        QCOMPARE(testFileContents(path), bytes);
}

QTEST_MAIN(TestGameKeeper)
#include "tst_gamekeeper.moc"
