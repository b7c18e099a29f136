/*
 * Checks SingleInstance from outside: where it puts its lock, how it turns a display into one key,
 * and that it never takes over files another user made where its lock goes. initTestCase runs
 * first and learns the lock's file name, and the socket name beside it, from
 * SingleInstance::lockPath. refusesWhatIsNotThisUsers then rebuilds those names in directories it
 * lays out itself. In those directories, OtherUsersGame forks a child that becomes another user,
 * holds such a lock and answers on such a socket. Variable points XDG_RUNTIME_DIR and TMPDIR at
 * the test's directories only for as long as it lives.
 */
#include "desktop/process/SingleInstance.h"
#include "support/CapturedStderr.h"
#include "support/FailOnWarnings.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <string>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// The user that plays the other one on the machine.
constexpr uid_t kOtherUser = 65534;

// A process of another user that made a runtime directory of its own, and in
// it a lock file under the name this program gives its lock, which it holds,
// and a socket beside it where it answers every request as a running game of
// the same display would.
class OtherUsersGame
{
public:
    // Returns only once the child holds the lock and listens, or has failed: the child writes one
    // byte on the pipe when it is ready, and the parent reads it. If the pipe or the fork fails,
    // m_child stays -1 and isReady() is false.
    OtherUsersGame(const QString &directory, const QString &lockName, const QString &socketName)
    {
        // Everything the child needs is made before the fork: after it, only
        // system calls.
        const std::string directoryPath = QFile::encodeName(directory).toStdString();
        const std::string lockPath = directoryPath + '/' + lockName.toStdString();
        // Both paths come from the same directory, so the lock and the socket sit side by side
        // under the names initTestCase found.
        const std::string socketPath = directoryPath + '/' + socketName.toStdString();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // strncpy copies at most one byte less than sun_path holds, so the zero left by the
        // value-initialised address always ends the path, even when a long path is cut.
        std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            ::close(ready[0]);
            // setgid must come before setuid, because once the uid is no longer root the process
            // can no longer change its group. mkdir fails if the directory exists already, which
            // ends the child with status 1 before it writes to the pipe.
            if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0 ||
                ::mkdir(directoryPath.c_str(), 0700) != 0)
                ::_exit(1);
            // The directory was just made, so the file is new and LOCK_EX succeeds at once; the
            // lock then stays held for as long as the child lives.
            const int lock = ::open(lockPath.c_str(), O_RDWR | O_CREAT, 0600);
            const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
            if (lock == -1 || ::flock(lock, LOCK_EX) != 0 || listening == -1 ||
                ::bind(listening, reinterpret_cast<const sockaddr *>(&address), sizeof address) !=
                    0 ||
                ::listen(listening, 4) != 0)
                ::_exit(1);
            ::chmod(socketPath.c_str(), 0777);
            // Written only after the lock is held and the socket listens, so a parent that reads
            // it can count on both.
            [[maybe_unused]] const ssize_t said = ::write(ready[1], "r", 1);
            // The child never leaves this loop; only the destructor's SIGKILL ends it. Each
            // connection gets one read of at most 256 bytes, whatever they say, then the answer
            // "ok\n" and a close.
            for (;;) {
                const int connection = ::accept(listening, nullptr, nullptr);
                if (connection == -1)
                    continue;
                char request[256];
                [[maybe_unused]] const ssize_t got = ::read(connection, request, sizeof request);
                [[maybe_unused]] const ssize_t sent = ::write(connection, "ok\n", 3);
                ::close(connection);
            }
        }
        ::close(ready[1]);
        char byte = 0;
        // The parent closed its write end just above, so a child that exits without writing makes
        // read return 0 instead of blocking, and m_ready ends up false.
        m_ready = m_child > 0 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
    }
    // SIGKILL, because the child's loop never returns by itself; waitpid then reaps it, and with
    // it go its lock and its listening socket.
    ~OtherUsersGame()
    {
        if (m_child > 0) {
            ::kill(m_child, SIGKILL);
            ::waitpid(m_child, nullptr, 0);
        }
    }
    // Copying is refused, since two owners would each kill and wait for the same child.
    OtherUsersGame(const OtherUsersGame &) = delete;
    OtherUsersGame &operator=(const OtherUsersGame &) = delete;

    bool isReady() const { return m_ready; }

private:
    // Stays -1 unless a fork succeeds; the value 0 exists only in the child, which never returns
    // from the constructor.
    pid_t m_child = -1;
    bool m_ready = false;
};

// Sets an environment variable while it lives.
class Variable
{
public:
    // Both the old value and whether the variable was set at all are kept, because an unset
    // variable is restored by unsetting it, not by setting it empty.
    Variable(const char *name, const QString &value)
        : m_name(name), m_saved(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, QFile::encodeName(value));
    }
    ~Variable()
    {
        if (m_wasSet)
            qputenv(m_name, m_saved);
        else
            qunsetenv(m_name);
    }
    Variable(const Variable &) = delete;
    Variable &operator=(const Variable &) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; each use here passes a string
    // literal.
    const char *m_name;
    QByteArray m_saved;
    bool m_wasSet;
};

} // namespace

// QTest runs initTestCase before the slots, and then the slots in the order declared, so
// m_lockName and m_socketName are filled before refusesWhatIsNotThisUsers reads them.
class TestSingleInstance : public FailOnWarnings
{
    Q_OBJECT

private slots:
    void initTestCase();
    void displayName_data();
    void displayName();
    void refusesWhatIsNotThisUsers_data();
    void refusesWhatIsNotThisUsers();

private:
    QString m_lockName;
    QString m_socketName;
};

// The names the lock and the socket get in a runtime directory.
void TestSingleInstance::initTestCase()
{
    QTemporaryDir own;
    QVERIFY(
        QFile::setPermissions(own.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // The directory and the variable both end with this function; only the two names survive it.
    const Variable runtime("XDG_RUNTIME_DIR", own.path());
    const QFileInfo lock(SingleInstance::lockPath());
    // The lock must lie directly in XDG_RUNTIME_DIR, since the later test places files by this
    // name in other directories.
    QCOMPARE(lock.path(), own.path());
    m_lockName = lock.fileName();
    QVERIFY(m_lockName.endsWith(QLatin1String(".lock")));
    // chopped(5) removes ".lock", so a lock named a.lock would give a.socket.
    m_socketName = m_lockName.chopped(5) + QStringLiteral(".socket");
}

void TestSingleInstance::displayName_data()
{
    // For X11 the screen after the dot is dropped; the "unix" and "unix/" hosts fold into the
    // plain local form, while any other host keeps its name in lower case. Wayland platforms take
    // WAYLAND_DISPLAY, or wayland-0 when it is empty, and every other platform is keyed by its own
    // name.
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("x11Display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("expected");
    QTest::newRow("local X11 display") << "xcb"
                                       << ":71"
                                       << ""
                                       << ":71";
    QTest::newRow("local X11 display with its screen") << "xcb"
                                                       << ":71.0"
                                                       << ""
                                                       << ":71";
    QTest::newRow("X11 through the unix host") << "xcb"
                                               << "unix:71"
                                               << ""
                                               << ":71";
    QTest::newRow("X11 through the unix host with its screen") << "xcb"
                                                               << "unix:71.1"
                                                               << ""
                                                               << ":71";
    QTest::newRow("X11 through the unix protocol prefix") << "xcb"
                                                          << "unix/:71"
                                                          << ""
                                                          << ":71";
    QTest::newRow("localhost is TCP, not the local socket") << "xcb"
                                                            << "localhost:71.0"
                                                            << ""
                                                            << "localhost:71";
    QTest::newRow("host names compared without case") << "xcb"
                                                      << "LocalHost:10"
                                                      << ""
                                                      << "localhost:10";
    QTest::newRow("another machine's display") << "xcb"
                                               << "desk.example:2.0"
                                               << ""
                                               << "desk.example:2";
    QTest::newRow("another display number") << "xcb"
                                            << ":72"
                                            << ""
                                            << ":72";
    QTest::newRow("X11 ignores WAYLAND_DISPLAY") << "xcb"
                                                 << ":0"
                                                 << "wayland-1"
                                                 << ":0";
    QTest::newRow("Wayland socket") << "wayland"
                                    << ":0"
                                    << "wayland-1"
                                    << "wayland-1";
    QTest::newRow("Wayland's default socket") << "wayland-egl"
                                              << ""
                                              << ""
                                              << "wayland-0";
    QTest::newRow("another platform by its name") << "offscreen"
                                                  << ":0"
                                                  << ""
                                                  << "offscreen";
}

void TestSingleInstance::displayName()
{
    QFETCH(QString, platform);
    QFETCH(QString, x11Display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, expected);
    QCOMPARE(SingleInstance::displayName(platform, x11Display, waylandDisplay), expected);
}

void TestSingleInstance::refusesWhatIsNotThisUsers_data()
{
    // asRoot rows need root, to fork a child as another user or to chown a file to it. guarded
    // says whether the claim must come back First, holding a lock somewhere, or Unguarded with one
    // line on stderr.
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("asRoot");
    QTest::addColumn<bool>("guarded");
    QTest::newRow("runtime directory of another user, its lock held and answered")
        << "other-runtime" << true << true;
    QTest::newRow("runtime directory a link to another user's") << "linked-runtime" << true << true;
    // With the second place also held by another user's game, no directory of its own is left, so
    // the claim runs unguarded.
    QTest::newRow("both runtime directories another user's, locks held and answered")
        << "both-other" << true << false;
    QTest::newRow("lock file of another user in this user's directory")
        << "other-lock" << true << false;
    // Making a link needs no other user, so this row runs without root.
    QTest::newRow("symbolic link at the lock's path") << "linked-lock" << false << false;
}

// Whatever another user made where the lock goes, the game runs: it holds a
// lock of its own in a directory of its own, or runs without one and says so
// in one line; it is never sent away, and it makes nothing where a link
// points.
void TestSingleInstance::refusesWhatIsNotThisUsers()
{
    QFETCH(QString, layout);
    QFETCH(bool, asRoot);
    QFETCH(bool, guarded);
    if (asRoot && ::geteuid() != 0)
        QSKIP("another user's files are made by a child that becomes that user, which needs "
              "root");

    QTemporaryDir shared;
    QVERIFY(shared.isValid());
    // Like /tmp: everyone may make files there.
    QCOMPARE(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
    // Made by OtherUsersGame, as the other user and private to it; it does not exist before that.
    const QString othersRuntime = shared.filePath(QStringLiteral("others-runtime"));
    const passwd *user = ::getpwuid(::geteuid());
    QVERIFY(user);
    // Where both-other starts a second game of another user: "runtime-" and this user's name,
    // under the shared directory, which becomes TMPDIR below.
    const QString fallback =
        shared.filePath(QStringLiteral("runtime-") + QString::fromLocal8Bit(user->pw_name));
    // Nothing may ever appear here; the last check fails if following the lock link created it.
    const QString target = shared.filePath(QStringLiteral("made-through-a-link"));

    // Unless a layout chooses otherwise, XDG_RUNTIME_DIR names the other user's directory.
    QString runtime = othersRuntime;
    std::unique_ptr<OtherUsersGame> other;
    std::unique_ptr<OtherUsersGame> otherAtFallback;
    if (layout == QLatin1String("other-runtime") || layout == QLatin1String("linked-runtime") ||
        layout == QLatin1String("both-other")) {
        other = std::make_unique<OtherUsersGame>(othersRuntime, m_lockName, m_socketName);
        QVERIFY(other->isReady());
    }
    if (layout == QLatin1String("linked-runtime")) {
        // A link owned by this user that leads into the other user's directory.
        runtime = shared.filePath(QStringLiteral("link-to-runtime"));
        QVERIFY(QFile::link(othersRuntime, runtime));
    }
    if (layout == QLatin1String("both-other")) {
        otherAtFallback = std::make_unique<OtherUsersGame>(fallback, m_lockName, m_socketName);
        QVERIFY(otherAtFallback->isReady());
    }
    if (layout == QLatin1String("other-lock") || layout == QLatin1String("linked-lock")) {
        // The runtime directory is this user's own and private, and only the lock inside it is
        // foreign: a file chowned to the other user, or a link to target.
        runtime = shared.filePath(QStringLiteral("own-runtime"));
        QCOMPARE(::mkdir(QFile::encodeName(runtime).constData(), 0700), 0);
        const QString lock = runtime + u'/' + m_lockName;
        if (layout == QLatin1String("other-lock")) {
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(::chown(QFile::encodeName(lock).constData(), kOtherUser, kOtherUser), 0);
        } else {
            QVERIFY(QFile::link(target, lock));
        }
    }

    // Both stay set until the test function returns, so they cover the claim below.
    const Variable runtimeVariable("XDG_RUNTIME_DIR", runtime);
    const Variable temporary("TMPDIR", shared.path());
    SingleInstance::Claim claim;
    QByteArray said;
    {
        // The instance lives only in this block and is gone before the checks; stderr is read
        // while it is still captured.
        CapturedStderr captured;
        SingleInstance instance;
        claim = instance.claim();
        said = captured.text();
    }
    // A guarded claim prints nothing; an unguarded one prints exactly one line, starting with the
    // program's prefix.
    if (guarded) {
        QCOMPARE(claim, SingleInstance::Claim::First);
        QVERIFY2(said.isEmpty(), said.constData());
    } else {
        QCOMPARE(claim, SingleInstance::Claim::Unguarded);
        QCOMPARE(said.count('\n'), 1);
        QVERIFY2(said.startsWith("hueriddle: "), said.constData());
    }
    QVERIFY(!QFileInfo::exists(target));
}

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
