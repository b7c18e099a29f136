#include "desktop/files/GameHistory.h"

#include "desktop/files/KeptFile.h"
#include "desktop/process/Diagnostics.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

QString errorText(int error)
{
    QString text = QString::fromLocal8Bit(std::strerror(error));
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

// Writes all of `bytes`; false with errno set when the file takes no more.
// Only a write cut short by the disk takes more than one call.
bool writeAll(int fd, const QByteArray &bytes, qsizetype &written)
{
    written = 0;
    while (written < bytes.size()) {
        const ssize_t now =
            ::write(fd, bytes.constData() + written, static_cast<size_t>(bytes.size() - written));
        if (now < 0 && errno == EINTR)
            continue;
        if (now <= 0) {
            if (now == 0)
                errno = ENOSPC;
            return false;
        }
        written += now;
    }
    return true;
}

} // namespace

GameHistory::GameHistory(const QString &directory) : m_directory(directory) {}

GameHistory::~GameHistory()
{
    {
        std::unique_lock lock(m_mutex);
        m_stopping = true;
        m_retry = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

QString GameHistory::filePath() const
{
    return m_directory.isEmpty() ? QString() : QDir(m_directory).filePath(kFileName);
}

bool GameHistory::append(const QByteArray &line)
{
    if (m_directory.isEmpty()) {
        if (!m_saidNoDirectory)
            Diagnostics::printLine(QStringLiteral("neither XDG_DATA_HOME nor HOME names a "
                                                  "directory; finished games will not be kept"));
        m_saidNoDirectory = true;
        return false;
    }
    if (!KeptFile::makeDirectory(m_directory)) {
        failed(
            QStringLiteral("cannot make the directory %1: %2").arg(m_directory, errorText(errno)));
        return false;
    }
    const QByteArray path = QFile::encodeName(filePath());
    // Read and write: the last byte tells whether the file ends a line. Not a
    // link and never waiting: a FIFO there would hold the writer for ever.
    const int fd = ::open(path.constData(),
                          O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        failed(errno == ELOOP ? QStringLiteral("not a regular file; left alone")
                              : errorText(errno));
        return false;
    }
    struct stat status {
    };
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        failed(QStringLiteral("not a regular file; left alone"));
        return false;
    }
    QByteArray bytes;
    bytes.reserve(line.size() + 2);
    char last = '\n';
    if (status.st_size > 0 && ::pread(fd, &last, 1, status.st_size - 1) == 1 && last != '\n')
        bytes.append('\n');
    bytes.append(line);
    bytes.append('\n');
    // One write with O_APPEND: the line lands whole at the end. A write cut
    // short (the disk full) is taken back to where the file ended, so the
    // history never keeps half a line; the line is written whole later.
    qsizetype written = 0;
    bool done = writeAll(fd, bytes, written);
    int error = errno;
    if (done && ::fdatasync(fd) != 0) {
        error = errno;
        done = false;
    }
    if (!done && written > 0)
        (void)::ftruncate(fd, status.st_size);
    if (::close(fd) != 0 && done) {
        error = errno;
        done = false;
    }
    if (!done) {
        failed(errorText(error));
        return false;
    }
    if (m_failing) {
        m_failing = false;
        Diagnostics::printLine(
            QStringLiteral("the history of games %1 can be written again").arg(filePath()));
    }
    return true;
}

void GameHistory::appendLater(const QByteArray &line,
                              std::function<bool(const QByteArray &)> alreadyThere)
{
    {
        std::unique_lock lock(m_mutex);
        m_waiting.push_back({line, std::move(alreadyThere)});
        m_retry = true;
        if (!m_thread.joinable())
            m_thread = std::thread(&GameHistory::run, this);
    }
    m_wake.notify_one();
}

bool GameHistory::waitWritten(int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    return m_idle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                           [this] { return !m_writing && (!m_retry || m_waiting.empty()); });
}

void GameHistory::run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_retry || m_stopping; });
        m_retry = false;
        while (!m_waiting.empty()) {
            const Waiting next = m_waiting.front();
            m_writing = true;
            lock.unlock();
            const bool there = next.alreadyThere && next.alreadyThere(read());
            const bool done = there || append(next.line);
            lock.lock();
            m_writing = false;
            if (!done)
                break;
            m_waiting.pop_front();
        }
        m_idle.notify_all();
        if (m_stopping)
            return;
    }
}

QByteArray GameHistory::read() const
{
    if (m_directory.isEmpty())
        return {};
    bool notRegular = false;
    const int fd = KeptFile::openRegularForReading(QFile::encodeName(filePath()), notRegular);
    if (fd < 0)
        return {};
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    return file.readAll();
}

QByteArray GameHistory::readWithWaiting() const
{
    // Copied before the file is read: a line written in between then shows
    // twice, rather than not at all.
    QByteArray waiting;
    {
        const std::lock_guard lock(m_mutex);
        for (const Waiting &line : m_waiting)
            waiting += line.line + '\n';
    }
    QByteArray history = read();
    if (!waiting.isEmpty() && !history.isEmpty() && !history.endsWith('\n'))
        history += '\n';
    return history + waiting;
}

QString GameHistory::keepAside() const
{
    const QString current = filePath();
    if (!QFileInfo::exists(current))
        return {};
    const QString stamp =
        QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    QString aside = QDir(m_directory).filePath(kFileName + QLatin1Char('-') + stamp);
    for (int number = 2; QFileInfo::exists(aside); ++number)
        aside = QDir(m_directory)
                    .filePath(QStringLiteral("%1-%2-%3").arg(kFileName, stamp).arg(number));
    // rename() keeps the bytes as they are and replaces nothing: the name was
    // free a moment ago, and only this program writes in the directory.
    if (::rename(QFile::encodeName(current).constData(), QFile::encodeName(aside).constData()) !=
        0) {
        const int error = errno;
        Diagnostics::printLine(QStringLiteral("cannot move the history of games %1 aside: %2")
                                   .arg(current, errorText(error)));
        return {};
    }
    return aside;
}

void GameHistory::failed(const QString &what)
{
    if (m_failing)
        return;
    m_failing = true;
    Diagnostics::printLine(
        QStringLiteral("cannot write the history of games %1 (%2); the games are kept as they "
                       "were, and written when the history can be written again")
            .arg(filePath(), what));
}
