/*
 * Checks how ProgramFolders finds the game's state and data directories from the XDG
 * base-directory variables and HOME, and how followBaseDirectoryRules rewrites those variables.
 * Each row runs inside an Environment, which clears every variable of kVariables, sets only the
 * row's assignments and puts the test's own values back when it goes out of scope. The directory
 * rows expect a path, or an empty string when none can be found. The rewrite rows expect the
 * variables left set afterwards, as setVariables lists them.
 */
#include "desktop/files/ProgramFolders.h"
#include "support/FailOnWarnings.h"

#include <QStandardPaths>
#include <QTest>

namespace
{

// The order counts twice: setVariables lists in this order, so each expected list in the rows
// follows it, and Environment keeps one saved value per name by index.
const char *const kVariables[] = {
    "XDG_STATE_HOME",  "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
    "XDG_RUNTIME_DIR", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS", "HOME"};

// The variables of kVariables that are set, as "NAME=value".
QStringList setVariables()
{
    QStringList set;
    // Walks kVariables rather than the environment, so a row's expected list must name its
    // variables in the same order, with HOME last.
    for (const char *name : kVariables)
        if (qEnvironmentVariableIsSet(name))
            set.append(QString::fromLatin1(name) + u'=' + qEnvironmentVariable(name));
    return set;
}

// While it lives, the variables the folders depend on are only those of
// `assignments` ("NAME=value"); the test's own come back after it.
class Environment
{
public:
    explicit Environment(const QStringList &assignments)
    {
        for (const char *name : kVariables) {
            // An unset variable is saved as a null QByteArray, which the destructor reads as
            // "unset it again".
            m_saved.append(qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
            // Cleared before the row's assignments go in, so nothing from the test's own
            // environment reaches a row that does not name it.
            qunsetenv(name);
        }
        // The name is what comes before the first '=' and the value is everything after it, so
        // "XDG_DATA_DIRS=/a:/b" stays whole and "XDG_DATA_HOME=" sets the variable to an empty
        // value instead of leaving it unset, as the "empty" rows need.
        for (const QString &assignment : assignments)
            qputenv(assignment.section(u'=', 0, 0).toLocal8Bit().constData(),
                    assignment.section(u'=', 1).toLocal8Bit());
    }
    ~Environment()
    {
        // Index i of m_saved belongs to kVariables[i], because the constructor appended exactly
        // one entry per name in that order.
        for (qsizetype i = 0; i < m_saved.size(); ++i) {
            if (m_saved[i].isNull())
                qunsetenv(kVariables[i]);
            else
                qputenv(kVariables[i], m_saved[i]);
        }
    }
    // Not copyable, so only one object puts the saved values back.
    Environment(const Environment &) = delete;
    Environment &operator=(const Environment &) = delete;

private:
    QList<QByteArray> m_saved;
};

} // namespace

class TestProgramFolders : public FailOnWarnings
{
    Q_OBJECT

private slots:
    void stateDirectory_data();
    void stateDirectory();
    void dataDirectory_data();
    void dataDirectory();
    void followBaseDirectoryRules_data();
    void followBaseDirectoryRules();
};

void TestProgramFolders::stateDirectory_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("expected");
    const QString fromHome = QStringLiteral("/home/player/.local/state/hueriddle");
    QTest::newRow("absolute XDG_STATE_HOME")
        << QStringList{"XDG_STATE_HOME=/xdg/state", "HOME=/home/player"}
        << QStringLiteral("/xdg/state/hueriddle");
    QTest::newRow("XDG_STATE_HOME cleaned of dot segments and extra slashes")
        << QStringList{"XDG_STATE_HOME=/xdg/./state//", "HOME=/home/player"}
        << QStringLiteral("/xdg/state/hueriddle");
    // A relative value would lead below the current directory, so it falls back to HOME just as if
    // it were unset.
    QTest::newRow("relative XDG_STATE_HOME counts as unset")
        << QStringList{"XDG_STATE_HOME=state", "HOME=/home/player"} << fromHome;
    QTest::newRow("empty XDG_STATE_HOME counts as unset")
        << QStringList{"XDG_STATE_HOME=", "HOME=/home/player"} << fromHome;
    QTest::newRow("no XDG_STATE_HOME") << QStringList{"HOME=/home/player"} << fromHome;
    QTest::newRow("HOME cleaned of a trailing slash")
        << QStringList{"HOME=/home/player/"} << fromHome;
    // With no absolute base anywhere there is no directory at all, not a relative one.
    QTest::newRow("relative HOME and no XDG_STATE_HOME: none")
        << QStringList{"HOME=player"} << QString();
    QTest::newRow("relative XDG_STATE_HOME and no HOME: none")
        << QStringList{"XDG_STATE_HOME=state"} << QString();
    QTest::newRow("neither set: none") << QStringList{} << QString();
}

void TestProgramFolders::stateDirectory()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, expected);
    // Holds the row's environment until the slot returns.
    const Environment only(environment);
    QCOMPARE(ProgramFolders::stateDirectory(), expected);
}

void TestProgramFolders::dataDirectory_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("expected");
    const QString fromHome = QStringLiteral("/home/player/.local/share/hueriddle");
    QTest::newRow("absolute XDG_DATA_HOME")
        << QStringList{"XDG_DATA_HOME=/xdg/data", "HOME=/home/player"}
        << QStringLiteral("/xdg/data/hueriddle");
    QTest::newRow("empty XDG_DATA_HOME counts as unset")
        << QStringList{"XDG_DATA_HOME=", "HOME=/home/player"} << fromHome;
    QTest::newRow("no XDG_DATA_HOME") << QStringList{"HOME=/home/player"} << fromHome;
    QTest::newRow("relative XDG_DATA_HOME counts as unset")
        << QStringList{"XDG_DATA_HOME=data", "HOME=/home/player"} << fromHome;
    QTest::newRow("relative XDG_DATA_HOME and no HOME: none")
        << QStringList{"XDG_DATA_HOME=data"} << QString();
    QTest::newRow("neither set: none") << QStringList{} << QString();
}

void TestProgramFolders::dataDirectory()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, expected);
    const Environment only(environment);
    QCOMPARE(ProgramFolders::dataDirectory(), expected);
}

void TestProgramFolders::followBaseDirectoryRules_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("expected");
    const QString home = QStringLiteral("HOME=/home/player");
    const QStringList absolute{
        "XDG_STATE_HOME=/xdg/state",      "XDG_DATA_HOME=/xdg/data",
        "XDG_CONFIG_HOME=/xdg/config",    "XDG_CACHE_HOME=/xdg/cache",
        "XDG_RUNTIME_DIR=/run/user/1000", "XDG_DATA_DIRS=/usr/local/share:/usr/share",
        "XDG_CONFIG_DIRS=/etc/xdg",       home};
    QTest::newRow("absolute paths kept as they are") << absolute << absolute;
    // Each single-directory variable gets two rows: a relative value and an empty one are both
    // removed outright, and HOME stays.
    for (const char *name : {"XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME",
                             "XDG_RUNTIME_DIR"}) {
        QTest::addRow("relative %s removed", name)
            << QStringList{QString::fromLatin1(name) + QStringLiteral("=relative/dir"), home}
            << QStringList{home};
        QTest::addRow("empty %s removed", name)
            << QStringList{QString::fromLatin1(name) + u'=', home} << QStringList{home};
    }
    // Split at ':', the value gives "share", "/usr/share", "", "./local" and "/opt/share"; the
    // relative and empty entries go and "/usr/share:/opt/share" is left.
    QTest::newRow("relative entries of XDG_DATA_DIRS dropped")
        << QStringList{"XDG_DATA_DIRS=share:/usr/share::./local:/opt/share", home}
        << QStringList{"XDG_DATA_DIRS=/usr/share:/opt/share", home};
    // When no entry is absolute, the variable goes rather than being set to an empty list.
    QTest::newRow("XDG_CONFIG_DIRS of relative entries only removed")
        << QStringList{"XDG_CONFIG_DIRS=etc:xdg", home} << QStringList{home};
    // Without HOME nothing is rewritten.
    QTest::newRow("no HOME: the variables kept")
        << QStringList{"XDG_DATA_HOME=/xdg/data"} << QStringList{"XDG_DATA_HOME=/xdg/data"};
}

// Qt reads the variables as they stand, so what it finds afterwards is never
// below the current directory.
void TestProgramFolders::followBaseDirectoryRules()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, expected);
    const Environment only(environment);
    ProgramFolders::followBaseDirectoryRules();
    QCOMPARE(setVariables(), expected);
    // Qt's own lookups are only checked when HOME gives them an absolute base to fall back on.
    if (!qEnvironmentVariableIsSet("HOME"))
        return;
    for (const QStandardPaths::StandardLocation location :
         {QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation,
          QStandardPaths::GenericCacheLocation}) {
        const QString found = QStandardPaths::writableLocation(location);
        QVERIFY2(QDir::isAbsolutePath(found), qPrintable(found));
    }
    for (const QString &directory :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        QVERIFY2(QDir::isAbsolutePath(directory), qPrintable(directory));
}

QTEST_APPLESS_MAIN(TestProgramFolders)
#include "tst_programfolders.moc"
