/*
 * Checks the reading of the command line in two ways. CommandLine::read is given argument lists
 * directly, and its Reading is compared with what each table row expects. The built program is
 * also started as a child process with no display, to see that --help, --version and an unknown
 * option each answer on the expected stream with the expected exit code. Both preprocessor names
 * must come from the build, or the file does not compile.
 */
#include "app/commands/CommandLine.h"
#include "support/FailOnWarnings.h"

#include <QProcess>
#include <QTest>

#ifndef HUERIDDLE_PROGRAM
#error "HUERIDDLE_PROGRAM must name the built program"
#endif
#ifndef HUERIDDLE_TEST_VERSION
#error "HUERIDDLE_TEST_VERSION must be the project's version"
#endif

namespace
{

// What a reading says in one line: "plays", or the exit status and what is
// written, for a failure message that shows all of it.
QString describe(const CommandLine::Reading &reading)
{
    // An empty exit status means the reading lets the game play, and then output and refusal are
    // left out, so any two readings that play compare as equal.
    if (!reading.exitStatus)
        return QStringLiteral("plays");
    // Otherwise all three parts go in, e.g. status 2 with refusal "unknown option '-x'" gives:
    // status 2, output "", refusal "unknown option '-x'".
    return QStringLiteral("status %1, output \"%2\", refusal \"%3\"")
        .arg(*reading.exitStatus)
        .arg(reading.standardOutput, reading.refusal);
}

} // namespace

class TestCommandLine : public FailOnWarnings
{
    Q_OBJECT

private slots:
    void argumentsRead_data();
    void argumentsRead();
    void programWithoutDisplay_data();
    void programWithoutDisplay();
};

void TestCommandLine::argumentsRead_data()
{
    QTest::addColumn<QStringList>("arguments");
    // -1: the game plays.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("refusal");

    // The usage is taken from CommandLine itself, so only where it appears is checked, not its
    // wording; the version line comes from the build's version and ends in a newline.
    const QString usage = CommandLine::usage();
    const QString version = QStringLiteral("Hueriddle " HUERIDDLE_TEST_VERSION "\n");
    QTest::newRow("no argument: the game plays") << QStringList() << -1 << QString() << QString();
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QString();
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << QString();
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QString();
    // Qt's options are passed over before --help is met, so help still answers after them.
    QTest::newRow("--help after Qt's options")
        << QStringList{"-platform", "xcb", "-reverse", "--help"} << 0 << usage << QString();
    // -platform takes the next word as its value, so "offscreen" is not read as an unexpected
    // argument.
    QTest::newRow("Qt's option and its value, passed on")
        << QStringList{"-platform", "offscreen"} << -1 << QString() << QString();
    QTest::newRow("Qt's option with two dashes and an equals sign")
        << QStringList{"--style=fusion", "-display", ":1"} << -1 << QString() << QString();
    QTest::newRow("Qt's option without a value")
        << QStringList{"-reverse"} << -1 << QString() << QString();
    // An unknown option gives status 2, no output and a refusal that names the option as written.
    QTest::newRow("an unknown long option") << QStringList{"--frobnicate"} << 2 << QString()
                                            << QStringLiteral("unknown option '--frobnicate'");
    QTest::newRow("an unknown short option")
        << QStringList{"-x"} << 2 << QString() << QStringLiteral("unknown option '-x'");
    // The first unknown option decides, even with a valid --help after it.
    QTest::newRow("an unknown option before --help")
        << QStringList{"--helpme", "--help"} << 2 << QString()
        << QStringLiteral("unknown option '--helpme'");
    QTest::newRow("a value given to an option that takes none")
        << QStringList{"--version=2"} << 2 << QString()
        << QStringLiteral("unknown option '--version=2'");
    QTest::newRow("a value given to Qt's option that takes none")
        << QStringList{"-reverse=yes"} << 2 << QString()
        << QStringLiteral("unknown option '-reverse=yes'");
    // -platform is the last word here, so nothing is left to be its value.
    QTest::newRow("Qt's option whose value is missing")
        << QStringList{"-reverse", "-platform"} << 2 << QString()
        << QStringLiteral("option '-platform' needs a value");
    QTest::newRow("a word that is no option")
        << QStringList{"game"} << 2 << QString() << QStringLiteral("unexpected argument 'game'");
    QTest::newRow("a lone dash") << QStringList{"-"} << 2 << QString()
                                 << QStringLiteral("unexpected argument '-'");
}

void TestCommandLine::argumentsRead()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, refusal);

    const CommandLine::Reading reading = CommandLine::read(arguments);
    // The table's -1 becomes an empty optional, i.e. the game plays; any other status becomes the
    // optional's value.
    const CommandLine::Reading expected{status < 0 ? std::nullopt : std::optional(status), output,
                                        refusal};
    // Comparing the descriptions puts both whole readings into the failure message.
    QCOMPARE(describe(reading), describe(expected));
}

void TestCommandLine::programWithoutDisplay_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");

    // For help and version the program writes to standard output; for an unknown option, standard
    // error gets the refusal prefixed by "hueriddle: ", then the usage.
    QTest::newRow("--help") << "--help" << 0 << CommandLine::usage() << QString();
    QTest::newRow("--version") << "--version" << 0
                               << QStringLiteral("Hueriddle " HUERIDDLE_TEST_VERSION "\n")
                               << QString();
    QTest::newRow("an unknown option")
        << "--frobnicate" << 2 << QString()
        << QStringLiteral("hueriddle: unknown option '--frobnicate'\n") + CommandLine::usage();
}

// The built program asked from a terminal with no display at all, as
// `env -u DISPLAY hueriddle --help` asks it.
void TestCommandLine::programWithoutDisplay()
{
    QFETCH(QString, argument);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, error);

    // With the display variables and the platform choice removed, the program has no display to
    // connect to and must answer without one.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // HOME and the XDG folders all point at one empty temporary folder, so anything the program
    // writes lands where the last check looks.
    QTemporaryDir home;
    for (const char *name : {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_STATE_HOME"})
        environment.insert(QString::fromLatin1(name), home.path());
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(HUERIDDLE_PROGRAM), {argument});
    QVERIFY(program.waitForFinished(10000));
    // A crash would give CrashExit, and then the exit code compared below would mean nothing.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), error);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), output);
    QCOMPARE(program.exitCode(), status);
    // Nothing was made in the player's folders.
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
