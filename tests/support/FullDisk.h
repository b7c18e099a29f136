#pragma once

// A directory on a disk that fills up, as a player's full home is: either a
// small tmpfs mounted there (where the test may mount, as root on a machine
// that lets it) and filled to the last byte, or, anywhere, the same refusal at
// the system call through the process's file size limit (RLIMIT_FSIZE), which
// fails a write past the limit with EFBIG as a full disk fails it with ENOSPC.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

class FullDisk
{
public:
    enum class Kind { Tmpfs, FileSizeLimit };

    // Files in `directory` (made if need be) are on the disk.
    FullDisk(Kind kind, const QString &directory) : m_kind(kind), m_directory(directory)
    {
        QDir().mkpath(directory);
        if (kind == Kind::Tmpfs) {
            m_mounted = ::mount("tmpfs", QFile::encodeName(directory).constData(), "tmpfs", 0,
                                "size=256k,mode=0700") == 0;
            if (!m_mounted)
                m_unavailable = QStringLiteral("cannot mount a tmpfs here: ") +
                                QString::fromLocal8Bit(std::strerror(errno));
        }
    }
    ~FullDisk()
    {
        makeRoom();
        if (m_mounted)
            ::umount2(QFile::encodeName(m_directory).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    // Why this kind of full disk cannot be made here; empty when it can.
    QString unavailable() const { return m_unavailable; }

    // From now on no file grows: a write past `allowedBytes` bytes of any
    // file (the file size limit) or into any new block (the tmpfs) fails.
    void fill(qint64 allowedBytes)
    {
        if (m_kind == Kind::FileSizeLimit) {
            std::signal(SIGXFSZ, SIG_IGN);
            ::getrlimit(RLIMIT_FSIZE, &m_savedLimit);
            const rlimit limit{rlim_t(allowedBytes), m_savedLimit.rlim_max};
            m_limited = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
            return;
        }
        const QByteArray filler = QFile::encodeName(QDir(m_directory).filePath("filler"));
        const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        static const QByteArray block(4096, 'x');
        while (fd >= 0 && ::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        // The last bytes of a block a smaller write could still use.
        while (fd >= 0 && ::write(fd, "x", 1) > 0) {
        }
        if (fd >= 0)
            ::close(fd);
    }

    // The disk has room again.
    void makeRoom()
    {
        if (m_limited) {
            ::setrlimit(RLIMIT_FSIZE, &m_savedLimit);
            m_limited = false;
        }
        QFile::remove(QDir(m_directory).filePath("filler"));
    }

    // What the system says of a write that did not fit.
    QByteArray errorText() const
    {
        return m_kind == Kind::Tmpfs ? QByteArray("no space left on device")
                                     : QByteArray("file too large");
    }

private:
    Kind m_kind;
    QString m_directory;
    QString m_unavailable;
    bool m_mounted = false;
    bool m_limited = false;
    rlimit m_savedLimit{};
};
