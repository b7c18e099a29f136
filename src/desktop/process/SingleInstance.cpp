/*
 * Decides whether this process is the user's one running game. claim() asks Qt for the runtime
 * directory (keeping Qt's warnings aside), opens it and checks it by descriptor, opens the lock
 * file relative to that descriptor and tries a non-blocking flock. Whoever gets the lock binds the
 * socket and answers each same-user connection with "ok" (bringing its windows forward) or
 * "elsewhere <display>". A process that finds the lock held asks the holder with "activate
 * <display>", retrying every 50 ms until kAnswerMs has passed. m_directory, m_lock and m_listening
 * are shared by claim, listen and the destructor.
 */
#include "desktop/process/SingleInstance.h"

#include "desktop/files/ProgramFolders.h"
#include "desktop/process/Diagnostics.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

// Fixed names inside the runtime directory: opened and removed relative to m_directory, but
// addressed by full path for connect and bind.
const QString kLockName = ProgramFolders::kName + QStringLiteral(".lock");
const QString kSocketName = ProgramFolders::kName + QStringLiteral(".socket");
// The request and the "elsewhere" answer end in a space that the display name follows; "sizeof x -
// 1" strips such a prefix without its NUL, e.g. sizeof "activate " is 10, so mid(9).
constexpr char kRequest[] = "activate ";
constexpr char kSameDisplay[] = "ok";
constexpr char kOtherDisplay[] = "elsewhere ";
// The whole claim loop's limit, and also each single ask's read timeout, so one ask begun near the
// end can add up to this much again.
constexpr int kAnswerMs = 5000;
// A request or answer is one line of at most this many bytes.
constexpr std::size_t kLineBytes = 256;

// strerror's text is in the locale's encoding, hence fromLocal8Bit.
QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// What Qt said while it looked for the runtime directory, kept out of the
// program's standard error: the line that says why none is used says it.
QtMessageHandler previousHandler = nullptr;
// Non-null only while qtRuntimeDirectory runs; the handler holds messages only then.
QStringList *heldComplaints = nullptr;

// Holds only lines starting "QStandardPaths:"; everything else reaches the handler that was
// installed before.
void holdRuntimeComplaints(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (heldComplaints && text.startsWith(QLatin1String("QStandardPaths:"))) {
        heldComplaints->append(text);
        return;
    }
    if (previousHandler)
        previousHandler(type, context, text);
}

// The handler is installed just around writableLocation and the previous one restored at once;
// claim reports the last held line as the reason when no directory is found.
QString qtRuntimeDirectory(QStringList *complaints)
{
    QStringList held;
    heldComplaints = &held;
    previousHandler = qInstallMessageHandler(holdRuntimeComplaints);
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    qInstallMessageHandler(previousHandler);
    heldComplaints = nullptr;
    if (complaints)
        *complaints = held;
    return directory;
}

// The socket's address; false when the path does not fit in one.
bool socketAddress(const QString &path, sockaddr_un &address)
{
    // sun_path needs room for a terminating NUL, so a path of sizeof sun_path bytes or more is
    // refused; the memset supplies the NUL.
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, encoded.constData(), std::size_t(encoded.size()));
    return true;
}

// The user id of the process at the other end of `fd`, -1 when unknown.
long peerUser(int fd)
{
    // With SO_PEERCRED, Linux gives the credentials the peer had when it connected or listened.
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return -1;
    return long(credentials.uid);
}

// Reads one line from `fd`, without its line feed; nothing when the peer
// closed, the line was too long or the time ran out.
std::optional<QByteArray> readLine(int fd, int timeoutMs)
{
    // Bytes are checked for a line feed before each read, so data that arrives with the line ends
    // the wait; more than kLineBytes without one gives up, so at most about two buffers are read.
    QByteArray got;
    QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const qsizetype end = got.indexOf('\n');
        if (end >= 0)
            return got.left(end);
        if (std::size_t(got.size()) > kLineBytes)
            return std::nullopt;
        pollfd entry{fd, POLLIN, 0};
        // Each poll waits only for what is left of the deadline; at zero it returns at once and
        // the read fails.
        const int ready = ::poll(&entry, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return std::nullopt;
        char buffer[kLineBytes];
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return std::nullopt;
        got.append(buffer, qsizetype(count));
    }
}

bool sendLine(int fd, const QByteArray &line)
{
    // MSG_NOSIGNAL turns a vanished peer into a failed send instead of a SIGPIPE; a short send
    // counts as failure.
    const QByteArray bytes = line + '\n';
    return ::send(fd, bytes.constData(), std::size_t(bytes.size()), MSG_NOSIGNAL) ==
           ssize_t(bytes.size());
}

// A display's name as it goes over the socket: one line, of bounded length.
QByteArray lineSafe(const QString &display)
{
    // Both sides pass names through this, so answer() compares identical byte forms; 128 bytes
    // leaves room for the prefix, and replacing line breaks and NUL keeps the name from ending the
    // line early.
    QByteArray bytes = display.toUtf8().left(qsizetype(kLineBytes) / 2);
    for (char &c : bytes)
        if (c == '\n' || c == '\r' || c == '\0')
            c = '_';
    return bytes;
}

} // namespace

SingleInstance::SingleInstance(QObject *parent) : QObject(parent) {}

SingleInstance::~SingleInstance()
{
    // The socket file is removed while the lock is still held; closing m_lock then releases the
    // flock.
    if (m_listening != -1) {
        ::close(m_listening);
        ::unlinkat(m_directory, QFile::encodeName(kSocketName).constData(), 0);
    }
    if (m_lock != -1)
        ::close(m_lock);
    if (m_directory != -1)
        ::close(m_directory);
}

// Example: "unix:71.0" splits into host "unix" and number "71.0", the screen is cut to "71" and
// the host cleared, giving ":71"; "Foo:10" gives "foo:10"; a name with no colon comes back
// unchanged.
QString SingleInstance::displayName(const QString &platform, const QString &x11Display,
                                    const QString &waylandDisplay)
{
    if (platform == QLatin1String("xcb")) {
        const qsizetype colon = x11Display.lastIndexOf(u':');
        if (colon < 0)
            return x11Display;
        QString host = x11Display.left(colon);
        QString number = x11Display.mid(colon + 1);
        const qsizetype dot = number.indexOf(u'.');
        if (dot >= 0)
            number.truncate(dot);
        // Xlib's "unix/" protocol prefix and the "unix" host both name the
        // local socket.
        if (host.startsWith(QLatin1String("unix/")))
            host = host.mid(5);
        if (host == QLatin1String("unix"))
            host.clear();
        return host.toLower() + u':' + number;
    }
    if (platform.startsWith(QLatin1String("wayland")))
        return waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : waylandDisplay;
    return platform;
}

// No complaint list is passed, so Qt's QStandardPaths warnings are dropped here.
QString SingleInstance::runtimeDirectory()
{
    return qtRuntimeDirectory(nullptr);
}

QString SingleInstance::lockPath()
{
    const QString directory = runtimeDirectory();
    return directory.isEmpty() ? QString() : QDir(directory).filePath(kLockName);
}

// Closing the lock leaves this process holding nothing; m_directory stays open until the
// destructor.
SingleInstance::Claim SingleInstance::refuse(const QString &reason)
{
    Diagnostics::printLine(reason + QStringLiteral("; another Hueriddle may run beside this one"));
    if (m_lock != -1)
        ::close(m_lock);
    m_lock = -1;
    return Claim::Unguarded;
}

SingleInstance::Claim SingleInstance::claim()
{
    // Set first: askRunningProgram sends it and answer() compares against it.
    m_display = displayName(QGuiApplication::platformName(), qEnvironmentVariable("DISPLAY"),
                            qEnvironmentVariable("WAYLAND_DISPLAY"));
    QStringList complaints;
    m_directoryPath = qtRuntimeDirectory(&complaints);
    if (m_directoryPath.isEmpty())
        return refuse(
            QStringLiteral("no runtime directory of this user's own (%1)")
                .arg(complaints.isEmpty() ? QStringLiteral("Qt names none") : complaints.last()));

    // Qt looked at the name; what counts is the directory opened, which a
    // rename or a link put there since cannot change.
    const QString shownDirectory = QDir::toNativeSeparators(m_directoryPath);
    // O_NOFOLLOW refuses a link as the last component; the fstat below then checks the opened
    // directory itself, and the 07777 mask means any set-id or sticky bit fails the check too.
    m_directory = ::open(QFile::encodeName(m_directoryPath).constData(),
                         O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat status {
    };
    if (m_directory == -1)
        return refuse(QStringLiteral("cannot open the runtime directory %1 (%2)")
                          .arg(shownDirectory, errorText(errno)));
    if (::fstat(m_directory, &status) != 0 || status.st_uid != ::geteuid() ||
        (status.st_mode & 07777) != 0700)
        return refuse(QStringLiteral("the runtime directory %1 is not this user's own with "
                                     "mode 0700")
                          .arg(shownDirectory));

    const QString shownLock = QDir::toNativeSeparators(QDir(m_directoryPath).filePath(kLockName));
    // O_NONBLOCK keeps the open from hanging on a FIFO placed at the name, which the S_ISREG check
    // then refuses.
    m_lock = ::openat(m_directory, QFile::encodeName(kLockName).constData(),
                      O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (m_lock == -1)
        return refuse(errno == ELOOP
                          ? QStringLiteral("the lock file %1 is a symbolic link").arg(shownLock)
                          : QStringLiteral("cannot make the lock file %1 (%2)")
                                .arg(shownLock, errorText(errno)));
    if (::fstat(m_lock, &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
        return refuse(
            QStringLiteral("the lock file %1 is not a file of this user's own").arg(shownLock));

    QDeadlineTimer deadline(kAnswerMs);
    for (;;) {
        // First is returned even when listen() fails; it only prints a line.
        if (::flock(m_lock, LOCK_EX | LOCK_NB) == 0) {
            listen();
            return Claim::First;
        }
        // EWOULDBLOCK means another process holds the lock; EINTR just tries again.
        if (errno != EWOULDBLOCK && errno != EINTR)
            return refuse(QStringLiteral("cannot lock %1 (%2)").arg(shownLock, errorText(errno)));
        // The holder may still be starting, or may end right now and leave
        // the lock to this process.
        switch (askRunningProgram(m_display)) {
        case Answer::SameDisplay:
            return Claim::AnotherRuns;
        case Answer::OtherDisplay:
            Diagnostics::printLine(
                QStringLiteral("the game is already running on the display %1; one game runs "
                               "for each user")
                    .arg(m_runningDisplay));
            return Claim::RunsElsewhere;
        case Answer::AnotherUser:
            return refuse(QStringLiteral("a process of another user answers on %1")
                              .arg(QDir(m_directoryPath).filePath(kSocketName)));
        case Answer::None:
            break;
        }
        // Checked after the ask, so at least one ask happens.
        if (deadline.hasExpired())
            break;
        QThread::msleep(50);
    }
    return refuse(QStringLiteral("another Hueriddle holds %1 but does not answer").arg(shownLock));
}

SingleInstance::Answer SingleInstance::askRunningProgram(const QString &display)
{
    sockaddr_un address;
    // A path too long for an address counts as no answer, so the loop retries until the deadline.
    if (!socketAddress(QDir(m_directoryPath).filePath(kSocketName), address))
        return Answer::None;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd == -1)
        return Answer::None;
    Answer answer = Answer::None;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
        // The peer's user is checked before anything is sent, so another user's listener never
        // receives the display name.
        if (peerUser(fd) != long(::geteuid())) {
            answer = Answer::AnotherUser;
        } else if (sendLine(fd, kRequest + lineSafe(display))) {
            const std::optional<QByteArray> line = readLine(fd, kAnswerMs);
            if (line && *line == kSameDisplay) {
                answer = Answer::SameDisplay;
            } else if (line && line->startsWith(kOtherDisplay)) {
                // Takes the text after "elsewhere " as the running program's display.
                m_runningDisplay =
                    QString::fromUtf8(line->mid(qsizetype(sizeof kOtherDisplay) - 1));
                answer = Answer::OtherDisplay;
            }
        }
    }
    ::close(fd);
    return answer;
}

void SingleInstance::listen()
{
    // bind fails on an existing file, hence the unlink by name relative to the checked directory
    // just before it.
    const QString socketPath = QDir(m_directoryPath).filePath(kSocketName);
    sockaddr_un address;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // The lock is held: a socket file there was left by a killed holder.
    ::unlinkat(m_directory, QFile::encodeName(kSocketName).constData(), 0);
    if (fd == -1 || !socketAddress(socketPath, address) ||
        ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(fd, 4) != 0) {
        Diagnostics::printLine(
            QStringLiteral("cannot listen on %1 (%2); a second start will not find this one")
                .arg(QDir::toNativeSeparators(socketPath), errorText(errno)));
        if (fd != -1)
            ::close(fd);
        return;
    }
    m_listening = fd;
    // Parented to this; it fires on the event loop whenever connections are pending.
    auto *notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &SingleInstance::acceptRequests);
}

void SingleInstance::acceptRequests()
{
    // The listening socket is non-blocking, so this drains every pending connection and returns
    // when accept4 fails; connections from other users are closed unanswered.
    for (;;) {
        const int connection =
            ::accept4(m_listening, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (connection == -1)
            return;
        if (peerUser(connection) != long(::geteuid())) {
            ::close(connection);
            continue;
        }
        // Each connection gets its own notifier; answer() disables and deletes it and closes the
        // connection.
        auto *notifier = new QSocketNotifier(connection, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this,
                [this, connection, notifier] { answer(connection, notifier); });
    }
}

// One request per connection: the whole line is there at once, as the
// client writes it in one call.
void SingleInstance::answer(int connection, QSocketNotifier *notifier)
{
    char buffer[kLineBytes];
    const ssize_t count = ::read(connection, buffer, sizeof buffer);
    // A wake with nothing to read returns with the notifier still enabled, to be tried at the next
    // readiness.
    if (count < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    notifier->setEnabled(false);
    notifier->deleteLater();
    // A closed peer or a read error gives an empty request: nothing is sent and the connection is
    // closed.
    const QByteArray request(buffer, count > 0 ? qsizetype(count) : 0);
    const qsizetype end = request.indexOf('\n');
    // end > 0 needs the line feed within this single read of at most kLineBytes.
    if (end > 0 && request.startsWith(kRequest)) {
        const QByteArray display = request.left(end).mid(qsizetype(sizeof kRequest) - 1);
        if (display == lineSafe(m_display)) {
            // The signal is emitted before the reply is sent.
            emit activationRequested();
            sendLine(connection, kSameDisplay);
        } else {
            sendLine(connection, kOtherDisplay + lineSafe(m_display));
        }
    }
    ::close(connection);
}
