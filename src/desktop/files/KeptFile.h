#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// One small file the player keeps (the unfinished game), whole or not at all.
//
// Writes go to a thread of the file's own, so that the disk's time (a flush
// to the device takes milliseconds, on a slow disk seconds) is never spent on
// the main thread: write() hands over the bytes, or what makes them, and
// returns, and only the newest write waiting is done. Each write makes a new
// file beside the old one, writes every byte with its result checked, flushes
// it to the device, and only then renames it over the old one and flushes
// the directory: a kill, a power loss or a full disk at any moment leaves the
// old file or the new one, never a mix and never an empty file.
//
// A write that fails (a full disk) leaves the old file as it was and costs one
// line on standard error; the next write tries again, and the first one that
// works says so in one line too. A file that cannot be read as the program's
// own is never deleted: it is renamed beside itself (keepAside()). Anything
// but a regular file at the path (a FIFO, a device, a link) is never opened
// for reading or writing, and left alone.
//
// Directories the file needs are made 0700, the file is 0600: what the player
// keeps is the player's alone.
class KeptFile
{
public:
    // `path` may be empty: then nothing is read or written. `what` names what
    // the file keeps in lines on standard error ("the game").
    explicit KeptFile(const QString &path, const QString &what = QStringLiteral("the game"));
    // Waits for the last write.
    ~KeptFile();

    KeptFile(const KeptFile &) = delete;
    KeptFile &operator=(const KeptFile &) = delete;

    QString path() const { return m_path; }

    // The file's bytes, at most `maxBytes` + 1 of them (so that a longer file
    // shows as such); nothing when there is no file. A file that exists but
    // cannot be read, or is not a regular file, gives nothing and a line on
    // standard error, without waiting for anyone (a FIFO with no writer).
    std::optional<QByteArray> read(qint64 maxBytes) const;

    // Renames the file beside itself as "<name>.damaged-<date and time>", and
    // says so on standard error in one line with `reason`. Returns the new
    // path; empty when the file could not be renamed (it then stays as it is).
    QString keepAside(const QString &reason);

    // Removes the temporary files a write left when the program was killed
    // in the middle of it. Only the one process that writes the file may call
    // it.
    void removeLeftovers() const;

    // Hands `bytes` over to be written, and returns at once.
    void write(const QByteArray &bytes);
    // Hands over what makes the bytes, and returns at once. `makeBytes` runs
    // on the writing thread, so it must own everything it reads; it is
    // dropped unrun when a newer write comes first.
    void write(std::function<QByteArray()> makeBytes);

    // Waits until every write handed over has been done or has failed, for
    // `timeoutMs` at most; false when the time ran out. Never on the main
    // thread while the windows are up: for the end of the program and tests.
    bool waitWritten(int timeoutMs);

    // The number of writes done, whether they succeeded or not.
    quint64 writesDone() const;
    // Whether the last write done failed (the old file is still there).
    bool lastWriteFailed() const;
    // Whether read() found something else than a regular file at the path,
    // which is then left alone.
    bool foundNotRegular() const { return m_foundNotRegular; }

    // Makes `directory` and the directories above it that are missing, each
    // 0700. False, with errno set, when one cannot be made.
    static bool makeDirectory(const QString &directory);
    // Opens `path` for reading without following a link and without waiting
    // for a FIFO's writer: a file descriptor, or -1 with errno set (ENOENT
    // when there is nothing). `notRegular` tells that something else than a
    // regular file (a link, a FIFO, a directory, a device) is there.
    static int openRegularForReading(const QByteArray &path, bool &notRegular);

private:
    void run();
    bool writeNow(const QByteArray &bytes);
    // `error` as the system says it, starting lower-case.
    static QString errorText(int error);

    QString m_path;
    QString m_what;
    mutable bool m_foundNotRegular = false;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::function<QByteArray()> m_pending;
    bool m_writing = false;
    bool m_stopping = false;
    // Writing-thread state.
    bool m_failing = false;
    bool m_directoryMade = false;
    QDateTime m_lastWritten;
    bool m_lastFailed = false;
    quint64 m_writesDone = 0;
    std::thread m_thread;
};
