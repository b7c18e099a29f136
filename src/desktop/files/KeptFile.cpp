/*
 * Keeps one small file on disk whole. Writes go to a thread of the object's own, which makes the
 * bytes, writes them to a new randomly named file beside the target, flushes it, renames it over
 * the target and flushes the directory. write() stores only the newest pending producer under
 * m_mutex and starts the thread on first use. run() takes that producer, writes outside the lock,
 * and records the count and outcome that waitWritten(), writesDone() and lastWriteFailed() read.
 * Reading opens without following links or waiting on FIFOs, and removeLeftovers() deletes
 * temporary files that a killed write left behind.
 */
#include "desktop/files/KeptFile.h"

#include "desktop/process/Diagnostics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// The length of the random suffix, shared by temporaryNameFor and isTemporaryFileOf so that the
// names one makes are the names the other matches.
constexpr qsizetype kRandomCharacters = 6;

// The temporary files of writes to `fileName`: the name, a dot and six ASCII
// letters or digits. Matched by hand rather than by a regular expression,
// which costs its compilation on the way to the first frame.
bool isTemporaryFileOf(QStringView name, QStringView fileName)
{
    // Example: for fileName "game", a match has exactly 4 + 1 + 6 = 11 characters, such as
    // "game.a1B2c3"; "game.tmp" and "game.a1B2c3x" fail the length test.
    if (name.size() != fileName.size() + 1 + kRandomCharacters || !name.startsWith(fileName) ||
        name[fileName.size()] != u'.')
        return false;
    // isLetterOrNumber alone would accept non-ASCII letters and digits, so code points above 0x7f
    // are rejected first.
    for (const QChar character : name.last(kRandomCharacters))
        if (character.unicode() > 0x7f || !character.isLetterOrNumber())
            return false;
    return true;
}

QByteArray temporaryNameFor(const QByteArray &path)
{
    // sizeof counts the terminating null, hence the - 1 below: bounded(62) picks one of the 62
    // characters.
    static constexpr char kCharacters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = path + '.';
    for (qsizetype i = 0; i < kRandomCharacters; ++i)
        name.append(kCharacters[QRandomGenerator::global()->bounded(int(sizeof kCharacters - 1))]);
    return name;
}

bool writeFully(int fd, const QByteArray &bytes)
{
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, size_t(left));
        // A write interrupted by a signal is retried. A write of zero bytes is turned into ENOSPC,
        // so errno is always set when this returns false.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        at += written;
        left -= written;
    }
    return true;
}

// Flushes the directory, so that a rename in it survives a power cut. File
// systems that cannot flush a directory say EINVAL: there is nothing to wait
// for then.
bool syncDirectory(const QByteArray &directory)
{
    const int fd = ::open(directory.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
    // errno is saved across close(), which may change it, because callers report errno when this
    // returns false.
    const int error = errno;
    ::close(fd);
    errno = error;
    return synced;
}

} // namespace

KeptFile::KeptFile(const QString &path, const QString &what) : m_path(path), m_what(what) {}

KeptFile::~KeptFile()
{
    {
        std::unique_lock lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

QString KeptFile::errorText(int error)
{
    QString text = QString::fromLocal8Bit(std::strerror(error));
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

bool KeptFile::makeDirectory(const QString &directory)
{
    const QString absolute = QDir::cleanPath(QFileInfo(directory).absoluteFilePath());
    // Starting at 1 skips the leading slash. For "/home/u/data", the parts tried are "/home"
    // (slash at 5), "/home/u" (slash at 7), then the whole path with no slash left, which returns.
    qsizetype from = 1;
    for (;;) {
        const qsizetype slash = absolute.indexOf(u'/', from);
        const QString part = slash < 0 ? absolute : absolute.left(slash);
        const QByteArray name = QFile::encodeName(part);
        // An existing part is accepted only if it is a directory; an existing file there reports
        // ENOTDIR rather than EEXIST. An existing directory keeps its mode.
        if (::mkdir(name.constData(), 0700) != 0) {
            const int error = errno;
            struct stat status {
            };
            if (error != EEXIST || ::stat(name.constData(), &status) != 0 ||
                !S_ISDIR(status.st_mode)) {
                errno = error == EEXIST ? ENOTDIR : error;
                return false;
            }
        }
        if (slash < 0)
            return true;
        from = slash + 1;
    }
}

int KeptFile::openRegularForReading(const QByteArray &path, bool &notRegular)
{
    notRegular = false;
    // O_NOFOLLOW makes a symbolic link fail with ELOOP, which is how notRegular is told apart from
    // a missing file. O_NONBLOCK keeps open() on a FIFO from waiting for a writer.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        notRegular = errno == ELOOP;
        return -1;
    }
    struct stat status {
    };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        notRegular = true;
        ::close(fd);
        // Set so that callers always find errno set when -1 is returned.
        errno = EINVAL;
        return -1;
    }
    // Reads of a regular file never wait on O_NONBLOCK; it is dropped so that
    // nothing else is surprised by it.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

std::optional<QByteArray> KeptFile::read(qint64 maxBytes) const
{
    if (m_path.isEmpty())
        return std::nullopt;
    const QString shown = QDir::toNativeSeparators(m_path);
    bool notRegular = false;
    const int fd = openRegularForReading(QFile::encodeName(m_path), notRegular);
    if (fd < 0) {
        const int error = errno;
        m_foundNotRegular = notRegular;
        if (notRegular)
            Diagnostics::printLine(
                QStringLiteral("%1: not a regular file; left alone, and %2 is not kept")
                    .arg(shown, m_what));
        // Nothing there, or no directory to hold it: the first write says
        // what stands in the way.
        else if (error != ENOENT && error != ENOTDIR)
            Diagnostics::printLine(QStringLiteral("%1: cannot be read (%2); a new game starts")
                                       .arg(shown, errorText(error)));
        return std::nullopt;
    }
    // The uninitialised buffer is filled by a loop, because one read() may return fewer bytes than
    // asked for. truncate() below drops the part never filled.
    QByteArray bytes(qsizetype(maxBytes + 1), Qt::Uninitialized);
    qsizetype have = 0;
    while (have < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + have, size_t(bytes.size() - have));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            Diagnostics::printLine(QStringLiteral("%1: cannot be read (%2); a new game starts")
                                       .arg(shown, errorText(error)));
            return std::nullopt;
        }
        if (got == 0)
            break;
        have += got;
    }
    ::close(fd);
    bytes.truncate(have);
    return bytes;
}

QString KeptFile::keepAside(const QString &reason)
{
    // Local time to the second. When that name is taken, a counter from 2 is added, giving
    // "<name>.damaged-<stamp>-2", then -3, and so on.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = m_path + QStringLiteral(".damaged-") + stamp;
    for (int count = 2; QFileInfo::exists(aside); ++count)
        aside = m_path + QStringLiteral(".damaged-") + stamp + u'-' + QString::number(count);
    const QString file = QDir::toNativeSeparators(m_path);
    if (!QFile::rename(m_path, aside)) {
        Diagnostics::printLine(
            QStringLiteral("%1: %2; it could not be kept aside and stays as it is")
                .arg(file, reason));
        return QString();
    }
    Diagnostics::printLine(QStringLiteral("%1: %2; kept as %3, a new game starts")
                               .arg(file, reason, QFileInfo(aside).fileName()));
    return aside;
}

void KeptFile::removeLeftovers() const
{
    if (m_path.isEmpty())
        return;
    const QFileInfo info(m_path);
    const QString fileName = info.fileName();
    const QDir directory = info.dir();
    // Only names that match this file's temporary pattern are removed; other files in the
    // directory are left alone.
    for (const QString &name : directory.entryList(QDir::Files, QDir::Unsorted))
        if (isTemporaryFileOf(name, fileName))
            QFile::remove(directory.filePath(name));
}

void KeptFile::write(const QByteArray &bytes)
{
    // The bytes are captured by value, so the lambda owns them on the writing thread.
    write([bytes] { return bytes; });
}

void KeptFile::write(std::function<QByteArray()> makeBytes)
{
    if (m_path.isEmpty())
        return;
    {
        std::unique_lock lock(m_mutex);
        m_pending = std::move(makeBytes);
        // The thread starts on the first write, so a file that is never written costs no thread.
        if (!m_thread.joinable())
            m_thread = std::thread(&KeptFile::run, this);
    }
    m_wake.notify_one();
}

bool KeptFile::waitWritten(int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    // Both conditions are needed: run() clears m_pending before the write, so m_writing covers the
    // write in progress.
    return m_idle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [this] { return !m_pending && !m_writing; });
}

quint64 KeptFile::writesDone() const
{
    std::unique_lock lock(m_mutex);
    return m_writesDone;
}

bool KeptFile::lastWriteFailed() const
{
    std::unique_lock lock(m_mutex);
    return m_lastFailed;
}

void KeptFile::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_stopping; });
        // Woken with nothing pending means stopping. A write still pending when stopping is done
        // first, because m_pending is checked before the thread returns.
        if (!m_pending)
            return;
        const std::function<QByteArray()> makeBytes = std::move(m_pending);
        m_pending = nullptr;
        m_writing = true;
        // The lock is released while the bytes are made and written, so callers of write() never
        // wait on the disk.
        lock.unlock();
        const bool written = writeNow(makeBytes());
        lock.lock();
        m_writing = false;
        m_lastFailed = !written;
        ++m_writesDone;
        // Only when no newer write arrived meanwhile, since waitWritten() needs both a cleared
        // m_pending and a cleared m_writing.
        if (!m_pending)
            m_idle.notify_all();
    }
}

bool KeptFile::writeNow(const QByteArray &bytes)
{
    const QString shown = QDir::toNativeSeparators(m_path);
    const QString directory = QFileInfo(m_path).absolutePath();
    const QByteArray path = QFile::encodeName(m_path);
    QByteArray temporary;
    int fd = -1;
    // Closes and unlinks any temporary file, so a failed write leaves only the old file. It prints
    // only on the first failure in a run of failures, naming the time of the last good write or,
    // if there is none yet, the existing file's modification time.
    const auto fail = [&](const QString &why) {
        if (fd >= 0)
            ::close(fd);
        if (!temporary.isEmpty())
            ::unlink(temporary.constData());
        if (m_failing)
            return false;
        m_failing = true;
        if (!m_lastWritten.isValid()) {
            const QFileInfo before(m_path);
            if (before.exists())
                m_lastWritten = before.lastModified();
        }
        const QString kept =
            m_lastWritten.isValid()
                ? QStringLiteral("%1 is kept as it was at %2")
                      .arg(m_what, m_lastWritten.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                : QStringLiteral("%1 is not kept").arg(m_what);
        Diagnostics::printLine(
            QStringLiteral("%1: %2; %3; tried again at the next change").arg(shown, why, kept));
        return false;
    };

    // The directory is made once. It is made again after an open that fails with ENOENT, which
    // clears the flag because the directory has gone.
    if (!m_directoryMade) {
        if (!makeDirectory(directory))
            return fail(QStringLiteral("cannot make the directory %1 (%2)")
                            .arg(QDir::toNativeSeparators(directory), errorText(errno)));
        m_directoryMade = true;
    }
    struct stat status {
    };
    // lstat rather than stat, so that a symbolic link at the path counts as not regular. A missing
    // path passes.
    if (::lstat(path.constData(), &status) == 0 && !S_ISREG(status.st_mode))
        return fail(QStringLiteral("not a regular file; left alone"));

    // A name collision (EEXIST) tries a new random name, up to 101 attempts in all. O_EXCL with
    // O_NOFOLLOW makes sure the file opened is a new one.
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = temporaryNameFor(path);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    0600);
        if (fd < 0 && (errno != EEXIST || attempt == 100)) {
            const int error = errno;
            temporary.clear();
            if (error == ENOENT)
                m_directoryMade = false;
            return fail(errorText(error));
        }
    }
    // The data is flushed before the rename, so a power loss after the rename cannot leave the
    // name pointing at unwritten bytes.
    if (!writeFully(fd, bytes) || ::fdatasync(fd) != 0)
        return fail(errorText(errno));
    const int closed = ::close(fd);
    // fd is reset before close() is checked, so fail() does not close it a second time.
    fd = -1;
    if (closed != 0)
        return fail(errorText(errno));
    if (::rename(temporary.constData(), path.constData()) != 0)
        return fail(errorText(errno));
    // After the rename the temporary name is gone, so it is cleared to keep fail() below from
    // unlinking it.
    temporary.clear();
    // Set before the directory flush, because the new file is already in place even if the flush
    // fails, and fail() then reports this time.
    m_lastWritten = QDateTime::currentDateTime();
    if (!syncDirectory(QFile::encodeName(directory)))
        return fail(errorText(errno));

    if (m_failing) {
        m_failing = false;
        Diagnostics::printLine(QStringLiteral("%1: saving works again").arg(shown));
    }
    return true;
}
