/*
 * Checks that UserSettings never replaces the settings file with a write that did not fit.
 * FullDisk gives a directory that can be filled and emptied again, and both QSettings formats are
 * pointed at it for the user scope, so the file that UserSettings::open() names lies inside it.
 * UserSettings is used through static calls only, so the test waits for and discards anything
 * still unwritten before it starts, and discards again at the end.
 */
#include "desktop/files/UserSettings.h"
#include "support/CapturedStderr.h"
#include "support/FailOnWarnings.h"
#include "support/FullDisk.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(FullDisk::Kind)

class TestUserSettings : public FailOnWarnings
{
    Q_OBJECT
private slots:
    void aFullDiskKeepsTheSettings_data();
    void aFullDiskKeepsTheSettings();
};

void TestUserSettings::aFullDiskKeepsTheSettings_data()
{
    QTest::addColumn<FullDisk::Kind>("kind");
    QTest::newRow("a small tmpfs filled up") << FullDisk::Kind::Tmpfs;
    QTest::newRow("the file size limit reached") << FullDisk::Kind::FileSizeLimit;
}

// A settings write that does not fit never replaces the file: the frames and
// preferences kept stay byte for byte, nothing is left beside them, one line
// says so, the value waits for the next write, and the first write that works
// again puts it in and says so.
void TestUserSettings::aFullDiskKeepsTheSettings()
{
    QFETCH(FullDisk::Kind, kind);
    QTemporaryDir dir;
    const QString directory = dir.filePath("config");
    FullDisk disk(kind, directory);
    if (!disk.unavailable().isEmpty())
        QSKIP(qPrintable(disk.unavailable()));
    // Lets an earlier write finish and drops any change still waiting, so this test starts with
    // nothing pending.
    QVERIFY(UserSettings::waitWritten(10000));
    UserSettings::discardUnwritten();
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, directory);

    UserSettings::write(QStringLiteral("Preferences/kept"), true);
    QVERIFY(UserSettings::waitWritten(5000));
    const QString path = UserSettings::open().fileName();
    QVERIFY2(path.startsWith(directory), qPrintable(path));
    const QByteArray kept = testFileContents(path);
    QVERIFY2(kept.contains("kept=true"), kept.constData());

    // After the fill, the 4000-byte frame below no longer fits.
    disk.fill(1024);
    const QByteArray frame(4000, 'f');
    {
        CapturedStderr captured;
        UserSettings::write(UserSettings::kBoardFrameKey, frame);
        // Unlike a write that reaches the file, this one makes waitWritten return false.
        QVERIFY(!UserSettings::waitWritten(5000));
        const QByteArray said = captured.text();
        QCOMPARE(said.count('\n'), 1);
        QVERIFY2(said.startsWith("hueriddle: " + QFile::encodeName(path) + ": cannot be written"),
                 said.constData());
    }
    QCOMPARE(testFileContents(path), kept);
    const QString settingsDirectory = QFileInfo(path).absolutePath();
    // Only the settings file itself is in its directory: nothing a failed write left behind.
    QCOMPARE(QDir(settingsDirectory)
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System),
             QStringList{QFileInfo(path).fileName()});
    // The value is still read back although it is not on the disk.
    QCOMPARE(UserSettings::value(UserSettings::kBoardFrameKey).toByteArray(), frame);

    disk.makeRoom();
    {
        CapturedStderr captured;
        // A change to another key is what carries the waiting frame into the file.
        UserSettings::write(QStringLiteral("Preferences/later"), false);
        QVERIFY(UserSettings::waitWritten(5000));
        QCOMPARE(captured.text(),
                 "hueriddle: " + QFile::encodeName(path) + ": the settings can be written again\n");
    }
    // Read straight from the file, so the checks see what reached the disk, not what UserSettings
    // holds.
    const QSettings reread(path, QSettings::IniFormat);
    QCOMPARE(reread.value(UserSettings::kBoardFrameKey).toByteArray(), frame);
    QCOMPARE(reread.value(QStringLiteral("Preferences/kept")).toBool(), true);
    QCOMPARE(reread.value(QStringLiteral("Preferences/later")).toBool(), false);
    // Nothing of this test is left waiting for the next one.
    UserSettings::discardUnwritten();
}

QTEST_GUILESS_MAIN(TestUserSettings)
#include "tst_usersettings.moc"
