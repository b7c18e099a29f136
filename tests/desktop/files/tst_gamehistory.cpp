#include "desktop/files/GameHistory.h"
#include "support/CapturedStderr.h"
#include "support/FailOnWarnings.h"
#include "support/FullDisk.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

Q_DECLARE_METATYPE(FullDisk::Kind)

class TestGameHistory : public FailOnWarnings
{
    Q_OBJECT
private slots:
    void nothingIsTouchedUntilAsked();
    void appendsWholeLines();
    void aTornLastLineIsEndedFirst();
    void unwritable_data();
    void unwritable();
    void linesOnTheirWayAreRead();
    void keepAsideMovesAndNeverDeletes();
    void withoutADirectoryNothingIsWritten();
    void aFullDiskLeavesNoTornLine_data();
    void aFullDiskLeavesNoTornLine();
    void aFifoIsLeftAlone();
    void theHistoryIsThePlayersAlone();
};

void TestGameHistory::nothingIsTouchedUntilAsked()
{
    QTemporaryDir dir;
    const GameHistory history(dir.filePath("data/hueriddle"));
    QCOMPARE(history.read(), QByteArray());
    QVERIFY(history.keepAside().isEmpty());
    QVERIFY(!QFileInfo::exists(dir.filePath("data")));
}

void TestGameHistory::appendsWholeLines()
{
    QTemporaryDir dir;
    GameHistory history(dir.filePath("data/hueriddle"));
    QVERIFY(history.append("first"));
    QVERIFY(history.append("second"));
    QCOMPARE(history.filePath(), dir.filePath("data/hueriddle/history"));
    QCOMPARE(testFileContents(history.filePath()), QByteArray("first\nsecond\n"));
    QCOMPARE(history.read(), QByteArray("first\nsecond\n"));
}

// A write cut short by a kill leaves a line without its line feed; the next
// game must not be glued to it.
void TestGameHistory::aTornLastLineIsEndedFirst()
{
    QTemporaryDir dir;
    GameHistory history(dir.path());
    writeTestFile(history.filePath(), "whole\ntorn li");
    QVERIFY(history.append("next"));
    QCOMPARE(testFileContents(history.filePath()), QByteArray("whole\ntorn li\nnext\n"));
}

void TestGameHistory::unwritable_data()
{
    QTest::addColumn<QString>("inTheWay");
    // Running as root, permissions would not stop a write; a file where the
    // directory should be, or a directory where the file should be, does.
    QTest::newRow("a file where the directory goes") << QStringLiteral("hueriddle");
    QTest::newRow("a directory where the history goes") << QStringLiteral("hueriddle/history");
}

void TestGameHistory::unwritable()
{
    QFETCH(QString, inTheWay);
    QTemporaryDir dir;
    if (inTheWay.endsWith(QLatin1String("history")))
        QVERIFY(QDir(dir.path()).mkpath(inTheWay));
    else
        writeTestFile(dir.filePath(inTheWay), "not a directory");
    GameHistory history(dir.filePath("hueriddle"));
    CapturedStderr captured;
    QVERIFY(!history.append("a game"));
    QVERIFY(!history.append("another game"));
    const QByteArray said = captured.text();
    // One line, however many games could not be written.
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.startsWith("hueriddle: cannot write the history of games"), said.constData());
    QVERIFY(said.contains(QFile::encodeName(history.filePath())));
}

// A game that has just ended counts before its line reaches the disk: the
// Statistics window opened at once shows it.
void TestGameHistory::linesOnTheirWayAreRead()
{
    QTemporaryDir dir;
    const QString inTheWay = dir.filePath("hueriddle");
    writeTestFile(inTheWay, "not a directory");
    GameHistory history(inTheWay);
    CapturedStderr captured;
    history.appendLater("a game");
    QVERIFY(history.waitWritten(10000));
    QCOMPARE(history.read(), QByteArray());
    QCOMPARE(history.readWithWaiting(), QByteArray("a game\n"));

    QVERIFY(QFile::remove(inTheWay));
    history.appendLater("the next game");
    QVERIFY(history.waitWritten(10000));
    QCOMPARE(history.read(), QByteArray("a game\nthe next game\n"));
    QCOMPARE(history.readWithWaiting(), history.read());
}

void TestGameHistory::keepAsideMovesAndNeverDeletes()
{
    QTemporaryDir dir;
    GameHistory history(dir.path());
    QVERIFY(history.append("kept"));
    const QString aside = history.keepAside();
    QVERIFY(!aside.isEmpty());
    QVERIFY(!QFileInfo::exists(history.filePath()));
    QCOMPARE(testFileContents(aside), QByteArray("kept\n"));
    QVERIFY(QFileInfo(aside).fileName().startsWith(QLatin1String("history-")));

    // A second reset within the same second finds a name of its own.
    QVERIFY(history.append("kept too"));
    const QString second = history.keepAside();
    QVERIFY(!second.isEmpty());
    QVERIFY(second != aside);
    QCOMPARE(testFileContents(aside), QByteArray("kept\n"));
    QCOMPARE(testFileContents(second), QByteArray("kept too\n"));
    QCOMPARE(history.read(), QByteArray());
}

// Without a data directory (no usable XDG_DATA_HOME or HOME) the games go
// unrecorded, with one line said: never a file beside wherever the program
// was started.
void TestGameHistory::withoutADirectoryNothingIsWritten()
{
    QTemporaryDir dir;
    const QString started = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    GameHistory history{QString()};
    CapturedStderr captured;
    QVERIFY(!history.append("a game"));
    QVERIFY(!history.append("another game"));
    QCOMPARE(history.read(), QByteArray());
    QVERIFY(history.keepAside().isEmpty());
    const QByteArray said = captured.text();
    QVERIFY(QDir::setCurrent(started));
    QCOMPARE(said, QByteArray("hueriddle: neither XDG_DATA_HOME nor HOME names a directory; "
                              "finished games will not be kept\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestGameHistory::aFullDiskLeavesNoTornLine_data()
{
    QTest::addColumn<FullDisk::Kind>("kind");
    QTest::newRow("a small tmpfs filled up") << FullDisk::Kind::Tmpfs;
    QTest::newRow("the file size limit reached") << FullDisk::Kind::FileSizeLimit;
}

// A line that does not fit is taken back whole, waits, and is written before
// the next one once the disk has room: the history never holds half a line
// and loses none.
void TestGameHistory::aFullDiskLeavesNoTornLine()
{
    QFETCH(FullDisk::Kind, kind);
    QTemporaryDir dir;
    const QString directory = dir.filePath("data");
    FullDisk disk(kind, directory);
    if (!disk.unavailable().isEmpty())
        QSKIP(qPrintable(disk.unavailable()));
    GameHistory history(directory);
    // One whole page, so that the next byte needs a block of its own.
    const QByteArray first = QByteArray(4095, 'f');
    QVERIFY(history.append(first));

    disk.fill(4096 + 10);
    {
        CapturedStderr captured;
        history.appendLater("the second game, which does not fit");
        QVERIFY(history.waitWritten(5000));
        const QByteArray said = captured.text();
        QCOMPARE(said.count('\n'), 1);
        QVERIFY2(said.contains("cannot write the history of games") &&
                     said.contains(disk.errorText()),
                 said.constData());
    }
    QCOMPARE(testFileContents(history.filePath()), first + '\n');

    disk.makeRoom();
    CapturedStderr captured;
    history.appendLater("the third game");
    QVERIFY(history.waitWritten(5000));
    QCOMPARE(testFileContents(history.filePath()),
             first + "\nthe second game, which does not fit\nthe third game\n");
    QVERIFY(captured.text().contains("can be written again"));
}

void TestGameHistory::aFifoIsLeftAlone()
{
    QTemporaryDir dir;
    GameHistory history(dir.path());
    QCOMPARE(::mkfifo(QFile::encodeName(history.filePath()).constData(), 0600), 0);
    CapturedStderr captured;
    // Neither waits for a writer or a reader of the FIFO.
    QCOMPARE(history.read(), QByteArray());
    QVERIFY(!history.append("a game"));
    QVERIFY(captured.text().contains("not a regular file; left alone"));
    QVERIFY(QFileInfo(history.filePath()).isFile() == false);
}

void TestGameHistory::theHistoryIsThePlayersAlone()
{
    QTemporaryDir dir;
    const mode_t savedMask = ::umask(022);
    GameHistory history(dir.filePath("data/hueriddle"));
    const bool appended = history.append("a game");
    ::umask(savedMask);
    QVERIFY(appended);
    QCOMPARE(QFileInfo(dir.filePath("data/hueriddle")).permissions(),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                 QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    QCOMPARE(QFileInfo(history.filePath()).permissions(),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                 QFileDevice::WriteUser);
}

QTEST_APPLESS_MAIN(TestGameHistory)
#include "tst_gamehistory.moc"
