// One game per user, on whichever display it runs, and a start that writes
// nowhere but where the base directory rules say: the built program on real X
// servers, the test's own and a second one it starts.

#include "desktop/files/ProgramFolders.h"
#include "desktop/files/UserSettings.h"
#include "support/FailOnWarnings.h"
#include "support/GameDriver.h"

#include <QDirIterator>
#include <QTest>

using namespace e2e;

namespace
{

// An X server of its own beside the test's display.
class SecondDisplay
{
public:
    SecondDisplay()
    {
        // The server writes its display's number once it accepts clients.
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"),
                        QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
        QDeadlineTimer deadline(15000);
        QByteArray number;
        while (!number.contains('\n') && !deadline.hasExpired() &&
               m_server.state() != QProcess::NotRunning) {
            m_server.waitForReadyRead(100);
            number += m_server.readAllStandardOutput();
        }
        if (number.contains('\n'))
            m_name = u':' + QString::fromLatin1(number.trimmed());
    }
    ~SecondDisplay()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(5000)) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }
    SecondDisplay(const SecondDisplay &) = delete;
    SecondDisplay &operator=(const SecondDisplay &) = delete;

    // ":<number>", empty when the server did not start.
    QString name() const { return m_name; }

private:
    QProcess m_server;
    QString m_name;
};

// Makes xdotool, and everything else this process starts, talk to `display`
// while it lives.
class OnDisplay
{
public:
    explicit OnDisplay(const QString &display) : m_saved(qgetenv("DISPLAY"))
    {
        qputenv("DISPLAY", display.toLocal8Bit());
    }
    ~OnDisplay() { qputenv("DISPLAY", m_saved); }
    OnDisplay(const OnDisplay &) = delete;
    OnDisplay &operator=(const OnDisplay &) = delete;

private:
    QByteArray m_saved;
};

// Every file and directory below `roots`, with its size, its bytes' digest and
// the time it was last changed.
QStringList filesBelow(const QStringList &roots)
{
    QStringList entries;
    for (const QString &root : roots) {
        QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            QString entry = info.filePath() + u' ' + QString::number(info.size()) + u' ' +
                            QString::number(info.lastModified().toMSecsSinceEpoch());
            QFile file(info.filePath());
            if (info.isFile() && file.open(QIODevice::ReadOnly))
                entry += u' ' + QString::fromLatin1(file.readAll().toHex().left(64));
            entries << entry;
        }
    }
    entries.sort();
    return entries;
}

// The names at the root of the file system, and everything below those that a
// program without HOME could make there.
QStringList filesystemRoot()
{
    QStringList entries =
        QDir(QStringLiteral("/"))
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    QStringList below;
    for (const QString &name :
         {QStringLiteral(".config"), QStringLiteral(".local"), QStringLiteral(".cache"),
          UserSettings::kOrganization, ProgramFolders::kName})
        if (entries.contains(name))
            below << u'/' + name;
    return entries + filesBelow(below);
}

// The directories a run of the program keeps its files in, shared by the runs
// of one test.
struct Homes {
    QTemporaryDir root;
    QString config() const { return root.filePath(QStringLiteral("config")); }
    QString state() const { return root.filePath(QStringLiteral("state")); }
    QString data() const { return root.filePath(QStringLiteral("data")); }
    QString runtime() const { return root.filePath(QStringLiteral("runtime")); }
    QString savedGame() const
    {
        return state() + u'/' + ProgramFolders::kName + u'/' + UserSettings::kSavedGameFileName;
    }

    Homes()
    {
        for (const QString &directory : {config(), state(), data(), runtime()})
            QDir().mkpath(directory);
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    std::function<void(QProcessEnvironment &)> environment(const QString &display = {}) const
    {
        return [this, display](QProcessEnvironment &environment) {
            environment.insert(QStringLiteral("XDG_STATE_HOME"), state());
            environment.insert(QStringLiteral("XDG_DATA_HOME"), data());
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
            if (!display.isEmpty())
                environment.insert(QStringLiteral("DISPLAY"), display);
        };
    }
};

bool playOneRow(const GameWindows &windows)
{
    return xdotool({"windowfocus", "--sync", windows.palette}) &&
           xdotool({"key", "--delay", "40", "1", "2", "3", "4", "ctrl+c"});
}

} // namespace

class TestOneProgram : public FailOnWarnings
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sameDisplayByAnotherName_data();
    void sameDisplayByAnotherName();
    void anotherDisplaySaysWhereTheGameRuns();
    void writesOnlyWhereTheRulesSay_data();
    void writesOnlyWhereTheRulesSay();
};

void TestOneProgram::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
             "xdotool is needed (scripts/install-deps.sh installs it)");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QVERIFY(QFileInfo(kProgram).isExecutable());
    QVERIFY(qEnvironmentVariable("DISPLAY").startsWith(u':'));
}

void TestOneProgram::sameDisplayByAnotherName_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("unix:N") << "unix:%1";
    QTest::newRow("unix:N.0") << "unix:%1.0";
    QTest::newRow(":N.0") << ":%1.0";
}

// The first game runs on ":N"; a start on the same display under another
// name of it ends at once with status 0, having said and shown nothing.
void TestOneProgram::sameDisplayByAnotherName()
{
    QFETCH(QString, form);
    const QString number = qEnvironmentVariable("DISPLAY").mid(1).section(u'.', 0, 0);

    Homes homes;
    ProgramRun first(kProgram, homes.config(), {}, homes.environment());
    const std::optional<GameWindows> windows = waitForGameWindows(first);
    QVERIFY2(windows, qPrintable(first.output()));

    ProgramRun second(kProgram, homes.config(), {}, homes.environment(form.arg(number)));
    QVERIFY(second.process().waitForFinished(kWaitMs));
    QCOMPARE(second.process().exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.process().exitCode(), 0);
    QVERIFY2(second.output().isEmpty(), qPrintable(second.output()));
    QVERIFY(first.alive());
    const QString failure = quitWithCtrlQ(first, windows->board);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// A start on a second display of the same user, with the same files, says in
// one line and in an alert there on which display the game runs, and ends
// with status 0 once the alert is answered; it never touched the kept files,
// and the first game plays on.
void TestOneProgram::anotherDisplaySaysWhereTheGameRuns()
{
    Homes homes;
    ProgramRun first(kProgram, homes.config(), {}, homes.environment());
    const std::optional<GameWindows> windows = waitForGameWindows(first);
    QVERIFY2(windows, qPrintable(first.output()));
    QVERIFY(playOneRow(*windows));
    QVERIFY(pollUntil([&] { return QFileInfo(homes.savedGame()).size() > 0; }));
    QVERIFY(typeInto(windows->palette, QStringLiteral("ctrl+q")));
    QVERIFY(first.process().waitForFinished(kWaitMs));

    // A game with a row played, its settings and frames kept, runs again.
    ProgramRun again(kProgram, homes.config(), {}, homes.environment());
    const std::optional<GameWindows> shown = waitForGameWindows(again);
    QVERIFY2(shown, qPrintable(again.output()));
    const QStringList kept = filesBelow({homes.config(), homes.state(), homes.data()});
    QVERIFY2(kept.size() >= 2, qPrintable(kept.join(u'\n')));

    const SecondDisplay display;
    QVERIFY(!display.name().isEmpty());
    ProgramRun second(kProgram, homes.config(), {}, homes.environment(display.name()));
    {
        const OnDisplay there(display.name());
        const std::optional<QString> alert = second.waitForWindow(kAlert);
        QVERIFY2(alert, qPrintable(second.output()));
        QVERIFY(second.alive());
        QCOMPARE(second.visibleWindows().size(), 1);
        QVERIFY(typeInto(*alert, QStringLiteral("Return")));
    }
    const QString failure = endedCleanly(second);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QStringList lines = second.output().split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.size() == 1, qPrintable(second.output()));
    QVERIFY2(lines.front().startsWith(QStringLiteral("hueriddle: ")) &&
                 lines.front().contains(QStringLiteral("running on the display ") +
                                        qEnvironmentVariable("DISPLAY")),
             qPrintable(lines.front()));
    QCOMPARE(filesBelow({homes.config(), homes.state(), homes.data()}), kept);

    QVERIFY(again.alive());
    QVERIFY(typeInto(shown->palette, QStringLiteral("ctrl+shift+n")));
    QVERIFY(
        pollUntil([&] { return windowName(shown->board) == "Hueriddle (without replacement)"; }));
    const QString quit = quitWithCtrlQ(again, shown->board);
    QVERIFY2(quit.isEmpty(), qPrintable(quit));
}

void TestOneProgram::writesOnlyWhereTheRulesSay_data()
{
    QTest::addColumn<bool>("home");
    QTest::addColumn<int>("lines");
    QTest::newRow("no HOME: nothing kept, one line") << false << 1;
    QTest::newRow("relative XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_STATE_HOME: under HOME")
        << true << 0;
}

// Run from a directory of its own, the game plays a row and quits; it makes
// nothing in that directory nor at the root of the file system. With a HOME,
// it keeps its files there.
void TestOneProgram::writesOnlyWhereTheRulesSay()
{
    QFETCH(bool, home);
    QFETCH(int, lines);

    QTemporaryDir root;
    const QString current = root.filePath(QStringLiteral("current"));
    const QString homeDirectory = root.filePath(QStringLiteral("home"));
    const QString runtime = root.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(current) && QDir().mkpath(homeDirectory) && QDir().mkpath(runtime));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QStringList rootBefore = filesystemRoot();

    // Started through a shell that changes into the directory and becomes the
    // program, keeping the process the test follows.
    ProgramRun run(
        QStringLiteral("/bin/sh"), root.filePath(QStringLiteral("unused")),
        {QStringLiteral("-c"), QStringLiteral("cd \"$1\" && exec \"$2\""), QStringLiteral("sh"),
         current, kProgram},
        [&](QProcessEnvironment &environment) {
            for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                                     "XDG_CACHE_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS", "HOME"})
                environment.remove(QString::fromLatin1(name));
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
            if (home) {
                environment.insert(QStringLiteral("HOME"), homeDirectory);
                for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
                    environment.insert(QString::fromLatin1(name), QStringLiteral("relative"));
            }
        });
    const std::optional<GameWindows> windows = waitForGameWindows(run);
    QVERIFY2(windows, qPrintable(run.output()));
    QVERIFY(playOneRow(*windows));
    QVERIFY(moveWindow(windows->board, QPoint(70, 50)));
    const QString failure = quitWithCtrlQ(run, windows->board);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    const QStringList said = run.output().split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(said.size() == lines, qPrintable(run.output()));
    QCOMPARE(QDir(current).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList());
    QCOMPARE(filesystemRoot(), rootBefore);
    if (home) {
        const QString settings = homeDirectory + QStringLiteral("/.config/") +
                                 UserSettings::kOrganization + u'/' + UserSettings::kApplication +
                                 QStringLiteral(".conf");
        QCOMPARE(savedPosition(settings, UserSettings::kBoardFrameKey),
                 std::optional(QPoint(70, 50)));
        QVERIFY(QFileInfo(homeDirectory + QStringLiteral("/.local/state/") + ProgramFolders::kName +
                          u'/' + UserSettings::kSavedGameFileName)
                    .isFile());
    } else {
        QCOMPARE(
            QDir(homeDirectory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
    }
}

QTEST_MAIN(TestOneProgram)
#include "tst_oneprogram.moc"
