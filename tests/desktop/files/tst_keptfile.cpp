#include "desktop/files/KeptFile.h"
#include "support/CapturedStderr.h"
#include "support/FailOnWarnings.h"
#include "support/FullDisk.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <future>
#include <sys/stat.h>
#include <thread>

namespace
{

// The names in `directory` that are none of `kept`: what a write left behind.
QStringList leftBehind(const QString &directory, const QStringList &kept)
{
    QStringList names = QDir(directory).entryList(QDir::NoDotAndDotDot | QDir::AllEntries |
                                                  QDir::Hidden | QDir::System);
    for (const QString &name : kept)
        names.removeAll(name);
    return names;
}

mode_t modeOf(const QString &path)
{
    struct stat status {
    };
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    return status.st_mode & 07777;
}

} // namespace

Q_DECLARE_METATYPE(FullDisk::Kind)

class TestKeptFile : public FailOnWarnings
{
    Q_OBJECT
private slots:
    void writesMakeTheDirectoryAndReplaceTheFile();
    void onlyTheNewestWaitingWriteIsDone();
    void unwritableIsSaidOnce();
    void keepAsideRenamesAndNeverDeletes();
    void removeLeftovers_data();
    void removeLeftovers();
    void aFullDiskKeepsTheOldFile_data();
    void aFullDiskKeepsTheOldFile();
    void anythingButARegularFileIsLeftAlone_data();
    void anythingButARegularFileIsLeftAlone();
    void keptFilesAreThePlayersAlone();
};

void TestKeptFile::writesMakeTheDirectoryAndReplaceTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("state/hueriddle/saved-game");
    KeptFile file(path);
    QCOMPARE(file.read(100), std::nullopt);

    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> madeElsewhere = false;
    file.write([&] {
        madeElsewhere = std::this_thread::get_id() != caller;
        return QByteArray("first, longer than the second");
    });
    QVERIFY(file.waitWritten(5000));
    QVERIFY2(madeElsewhere, "the bytes were made on the calling thread");
    file.write(QByteArray("second"));
    QVERIFY(file.waitWritten(5000));

    QCOMPARE(testFileContents(path), QByteArray("second"));
    QCOMPARE(file.read(100), std::optional<QByteArray>("second"));
    // One byte more than asked for shows that the file is longer.
    QCOMPARE(file.read(3), std::optional<QByteArray>("seco"));
    QCOMPARE(file.writesDone(), quint64(2));
    // No temporary file is left beside it.
    QCOMPARE(QDir(dir.filePath("state/hueriddle")).entryList(QDir::Files),
             QStringList{"saved-game"});
}

// While one write is on the disk, a newer write replaces the one waiting:
// the replaced one never runs, so no stale state reaches the file after a
// newer one.
void TestKeptFile::onlyTheNewestWaitingWriteIsDone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("saved-game");
    KeptFile file(path);

    // Bounded waits: a write made on the calling thread fails the test
    // instead of hanging it.
    constexpr auto kPatience = std::chrono::seconds(5);
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    file.write([&] {
        started.set_value();
        released.wait_for(kPatience);
        return QByteArray("one");
    });
    QCOMPARE(started.get_future().wait_for(kPatience), std::future_status::ready);

    std::atomic<bool> replacedRan = false;
    file.write([&] {
        replacedRan = true;
        return QByteArray("two");
    });
    file.write(QByteArray("three"));
    QVERIFY(!file.waitWritten(50));
    release.set_value();

    QVERIFY(file.waitWritten(5000));
    QVERIFY(!replacedRan);
    QCOMPARE(testFileContents(path), QByteArray("three"));
    QCOMPARE(file.writesDone(), quint64(2));
}

void TestKeptFile::unwritableIsSaidOnce()
{
    QTemporaryDir dir;
    // Running as root, permissions would not stop a write; a file where the
    // directory should be does.
    writeTestFile(dir.filePath("hueriddle"), "not a directory");
    KeptFile file(dir.filePath("hueriddle/saved-game"));
    CapturedStderr captured;
    file.write(QByteArray("a game"));
    QVERIFY(file.waitWritten(5000));
    file.write(QByteArray("the same game, later"));
    QVERIFY(file.waitWritten(5000));
    const QByteArray said = captured.text();
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.contains("cannot make the directory"), said.constData());
    QCOMPARE(file.writesDone(), quint64(2));
    QCOMPARE(testFileContents(dir.filePath("hueriddle")), QByteArray("not a directory"));
}

void TestKeptFile::keepAsideRenamesAndNeverDeletes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("saved-game");
    KeptFile file(path);
    writeTestFile(path, "damaged one");
    QString aside;
    {
        CapturedStderr captured;
        aside = file.keepAside(QStringLiteral("it is not a saved game"));
        const QByteArray said = captured.text();
        QCOMPARE(said.count('\n'), 1);
        QVERIFY2(said.contains("it is not a saved game; kept as saved-game.damaged-"),
                 said.constData());
    }
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(testFileContents(aside), QByteArray("damaged one"));

    // A second one within the same second gets a name of its own.
    writeTestFile(path, "damaged two");
    CapturedStderr captured;
    const QString second = file.keepAside(QStringLiteral("again"));
    QVERIFY(!second.isEmpty());
    QVERIFY(second != aside);
    QCOMPARE(testFileContents(aside), QByteArray("damaged one"));
    QCOMPARE(testFileContents(second), QByteArray("damaged two"));
}

void TestKeptFile::removeLeftovers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    QTest::newRow("a write's temporary file") << QStringLiteral("saved-game.Ab3dE9") << true;
    QTest::newRow("the file itself") << QStringLiteral("saved-game") << false;
    QTest::newRow("a file kept aside")
        << QStringLiteral("saved-game.damaged-20261211-051200") << false;
    QTest::newRow("five characters after the dot") << QStringLiteral("saved-game.Ab3dE") << false;
    QTest::newRow("seven characters after the dot")
        << QStringLiteral("saved-game.Ab3dE9x") << false;
    QTest::newRow("not letters and digits") << QStringLiteral("saved-game.Ab-dE9") << false;
    QTest::newRow("a letter beyond ASCII") << QStringLiteral("saved-game.Ab3dÉ9") << false;
    QTest::newRow("no dot") << QStringLiteral("saved-gameXAb3dE9") << false;
    QTest::newRow("another file's temporary file") << QStringLiteral("history.Ab3dE9") << false;
}

void TestKeptFile::removeLeftovers()
{
    QFETCH(QString, name);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    writeTestFile(dir.filePath(name), "something");
    KeptFile(dir.filePath("saved-game")).removeLeftovers();
    QCOMPARE(QFileInfo::exists(dir.filePath(name)), !removed);
}

void TestKeptFile::aFullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<FullDisk::Kind>("kind");
    QTest::newRow("a small tmpfs filled up") << FullDisk::Kind::Tmpfs;
    QTest::newRow("the file size limit reached") << FullDisk::Kind::FileSizeLimit;
}

// A write that does not fit never replaces what was kept: the old file stays
// byte for byte, nothing is left beside it, one line says so, the next change
// tries again, and the first write that works again says so too.
void TestKeptFile::aFullDiskKeepsTheOldFile()
{
    QFETCH(FullDisk::Kind, kind);
    QTemporaryDir dir;
    const QString directory = dir.filePath("state");
    FullDisk disk(kind, directory);
    if (!disk.unavailable().isEmpty())
        QSKIP(qPrintable(disk.unavailable()));
    const QString path = QDir(directory).filePath("saved-game");
    KeptFile file(path);
    const QByteArray kept = "the game as it was";
    file.write(kept);
    QVERIFY(file.waitWritten(5000));
    QVERIFY(!file.lastWriteFailed());

    disk.fill(1024);
    const QByteArray larger(4000, 'r');
    {
        CapturedStderr captured;
        file.write(larger);
        QVERIFY(file.waitWritten(5000));
        file.write(larger + "more");
        QVERIFY(file.waitWritten(5000));
        const QByteArray said = captured.text();
        QCOMPARE(said.count('\n'), 1);
        QVERIFY2(said.startsWith("hueriddle: " + QFile::encodeName(path) + ": " + disk.errorText() +
                                 "; the game is kept as it was at "),
                 said.constData());
    }
    QVERIFY(file.lastWriteFailed());
    QCOMPARE(testFileContents(path), kept);
    QCOMPARE(leftBehind(directory, {"saved-game", "filler"}), QStringList());

    disk.makeRoom();
    CapturedStderr captured;
    file.write(larger);
    QVERIFY(file.waitWritten(5000));
    QVERIFY(!file.lastWriteFailed());
    QCOMPARE(testFileContents(path), larger);
    QCOMPARE(captured.text(), "hueriddle: " + QFile::encodeName(path) + ": saving works again\n");
}

void TestKeptFile::anythingButARegularFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a FIFO without a writer") << QStringLiteral("fifo");
    QTest::newRow("a link to a file elsewhere") << QStringLiteral("link");
    QTest::newRow("a directory") << QStringLiteral("directory");
}

// Reading never waits on what is at the path (a FIFO would hold the start for
// ever) and writing never replaces or follows it.
void TestKeptFile::anythingButARegularFileIsLeftAlone()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath("saved-game");
    const QString elsewhere = dir.filePath("elsewhere");
    writeTestFile(elsewhere, "someone else's");
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    else if (kind == QLatin1String("link"))
        QCOMPARE(::symlink(QFile::encodeName(elsewhere).constData(), name.constData()), 0);
    else
        QVERIFY(QDir().mkdir(path));
    const mode_t before = modeOf(path);
    KeptFile file(path);

    CapturedStderr captured;
    // On a thread of its own, so that a read that hangs fails the test.
    auto reading = std::make_shared<std::promise<std::optional<QByteArray>>>();
    std::future<std::optional<QByteArray>> read = reading->get_future();
    std::thread([reading, &file] { reading->set_value(file.read(100)); }).detach();
    QCOMPARE(read.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    QCOMPARE(read.get(), std::nullopt);
    file.write(QByteArray("a game"));
    QVERIFY(file.waitWritten(5000));
    QVERIFY(file.lastWriteFailed());
    const QByteArray said = captured.text();
    QCOMPARE(said.count('\n'), 2);
    QCOMPARE(said.count("not a regular file; left alone"), 2);

    QCOMPARE(modeOf(path), before);
    QCOMPARE(testFileContents(elsewhere), QByteArray("someone else's"));
    QCOMPARE(leftBehind(dir.path(), {"saved-game", "elsewhere"}), QStringList());
}

// Directories the file needs are made 0700 and the file is 0600, whatever the
// umask lets others see.
void TestKeptFile::keptFilesAreThePlayersAlone()
{
    QTemporaryDir dir;
    const mode_t savedMask = ::umask(022);
    KeptFile file(dir.filePath("state/hueriddle/saved-game"));
    file.write(QByteArray("a game"));
    QVERIFY(file.waitWritten(5000));
    ::umask(savedMask);
    QCOMPARE(modeOf(dir.filePath("state")), mode_t(0700));
    QCOMPARE(modeOf(dir.filePath("state/hueriddle")), mode_t(0700));
    QCOMPARE(modeOf(dir.filePath("state/hueriddle/saved-game")), mode_t(0600));
}

QTEST_APPLESS_MAIN(TestKeptFile)
#include "tst_keptfile.moc"
