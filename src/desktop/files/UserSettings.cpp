#include "desktop/files/UserSettings.h"

#include "desktop/files/KeptFile.h"
#include "desktop/files/ProgramFolders.h"
#include "desktop/process/Diagnostics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace
{

// The values handed over and not yet known to be in the file, and the one
// thread that writes them. Every write puts out all of them, so a write that
// failed loses nothing that a later one can still write.
class SettingsWriter
{
public:
    static SettingsWriter &instance()
    {
        // Never destroyed: its thread may still wait when the program ends,
        // and the end of the program waits for the last write (waitWritten).
        static SettingsWriter *const writer = new SettingsWriter;
        return *writer;
    }

    std::optional<QVariant> unwritten(const QString &key)
    {
        std::unique_lock lock(m_mutex);
        const auto found = m_unwritten.constFind(key);
        if (found == m_unwritten.cend())
            return std::nullopt;
        return *found;
    }

    void write(const QString &key, const QVariant &value)
    {
        {
            std::unique_lock lock(m_mutex);
            m_unwritten.insert(key, value);
            m_dirty = true;
            if (!m_started) {
                m_started = true;
                std::thread(&SettingsWriter::run, this).detach();
            }
        }
        m_wake.notify_one();
    }

    void discardUnwritten()
    {
        std::unique_lock lock(m_mutex);
        m_unwritten.clear();
        m_dirty = false;
        m_failing = false;
    }

    bool waitWritten(int timeoutMs)
    {
        std::unique_lock lock(m_mutex);
        return m_idle.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] {
            return !m_dirty && !m_writing;
        }) && !m_failing;
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_dirty; });
            m_dirty = false;
            m_writing = true;
            const QMap<QString, QVariant> values = m_unwritten;
            lock.unlock();
            QString fault;
            const bool written = writeNow(values, fault);
            lock.lock();
            m_writing = false;
            if (written) {
                for (auto each = values.cbegin(); each != values.cend(); ++each)
                    if (m_unwritten.value(each.key()) == each.value())
                        m_unwritten.remove(each.key());
                if (m_failing)
                    Diagnostics::printLine(
                        QStringLiteral("%1: the settings can be written again").arg(m_fileName));
                m_failing = false;
            } else if (!m_failing) {
                m_failing = true;
                Diagnostics::printLine(
                    QStringLiteral("%1: %2; the settings are kept as they were, and written "
                                   "again at the next change")
                        .arg(m_fileName, fault));
            }
            if (!m_dirty)
                m_idle.notify_all();
        }
    }

    bool writeNow(const QMap<QString, QVariant> &values, QString &fault)
    {
        QSettings settings = UserSettings::open();
        m_fileName = QDir::toNativeSeparators(settings.fileName());
        const QByteArray path = QFile::encodeName(settings.fileName());
        // Without a home the settings hold for this run only, as the start
        // has said; there is no file to fail at.
        if (ProgramFolders::isNowhere(settings.fileName()))
            return true;
        // The directory is the player's alone, and anything but a regular
        // file at the path is left as it is.
        if (!KeptFile::makeDirectory(QFileInfo(settings.fileName()).absolutePath())) {
            fault = QStringLiteral("cannot be written (%1)")
                        .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        struct stat status {
        };
        if (::lstat(path.constData(), &status) == 0 && !S_ISREG(status.st_mode)) {
            fault = QStringLiteral("not a regular file; left alone");
            return false;
        }
        if (settings.status() != QSettings::NoError) {
            fault = QStringLiteral("cannot be read; left alone");
            return false;
        }
        // Everything the file holds, with the new values over it, goes to a
        // new file beside it, which is read back before it replaces the old
        // one: QSettings' own sync() writes through QSaveFile, whose commit
        // reports success after a write that did not fit and leaves an
        // empty or cut file in place of the old one.
        QMap<QString, QVariant> everything;
        for (const QString &key : settings.allKeys())
            everything.insert(key, settings.value(key));
        for (auto each = values.cbegin(); each != values.cend(); ++each)
            everything.insert(each.key(), each.value());
        // Names never used before in this process: QSettings keeps what it
        // wrote to a path in memory and would answer the reading back from
        // there instead of from the disk.
        ++m_serial;
        const QString stem = settings.fileName() + u'.' + QString::number(::getpid()) + u'-' +
                             QString::number(m_serial);
        const QString newPath = stem + QStringLiteral(".new");
        const QString checkedPath = stem + QStringLiteral(".checked");
        const QByteArray newName = QFile::encodeName(newPath);
        const QByteArray checkedName = QFile::encodeName(checkedPath);
        const bool whole = writeSettings(newPath, everything, fault) &&
                           renamed(newName, checkedName, fault) &&
                           readBack(checkedPath, everything, fault);
        if (!whole || ::chmod(checkedName.constData(), 0600) != 0 ||
            !flushToDisk(checkedName, O_RDONLY) || !renamed(checkedName, path, fault)) {
            if (fault.isEmpty())
                fault = QStringLiteral("cannot be written (%1)")
                            .arg(QString::fromLocal8Bit(std::strerror(errno)));
            QFile::remove(newPath);
            QFile::remove(checkedPath);
            return false;
        }
        // So that the rename, too, survives a power cut.
        flushToDisk(QFile::encodeName(QFileInfo(settings.fileName()).absolutePath()),
                    O_RDONLY | O_DIRECTORY);
        return true;
    }

    static bool writeSettings(const QString &path, const QMap<QString, QVariant> &values,
                              QString &fault)
    {
        QSettings written(path, QSettings::IniFormat);
        for (auto each = values.cbegin(); each != values.cend(); ++each)
            written.setValue(each.key(), each.value());
        written.sync();
        if (written.status() == QSettings::NoError)
            return true;
        fault = QStringLiteral("cannot be written (%1)")
                    .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }

    // True when the file at `path` holds `values`, every one as it was given.
    static bool readBack(const QString &path, const QMap<QString, QVariant> &values, QString &fault)
    {
        const QSettings reread(path, QSettings::IniFormat);
        bool whole =
            reread.status() == QSettings::NoError && reread.allKeys().size() == values.size();
        for (auto each = values.cbegin(); whole && each != values.cend(); ++each)
            whole = reread.value(each.key()).toByteArray() == each.value().toByteArray();
        if (!whole)
            fault = QStringLiteral("cannot be written (the disk did not take all of it)");
        return whole;
    }

    static bool renamed(const QByteArray &from, const QByteArray &to, QString &fault)
    {
        if (::rename(from.constData(), to.constData()) == 0)
            return true;
        fault = QStringLiteral("cannot be written (%1)")
                    .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }

    static bool flushToDisk(const QByteArray &path, int flags)
    {
        const int fd = ::open(path.constData(), flags | O_CLOEXEC);
        if (fd < 0)
            return false;
        const bool flushed = ::fsync(fd) == 0;
        ::close(fd);
        return flushed;
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    QMap<QString, QVariant> m_unwritten;
    bool m_dirty = false;
    bool m_writing = false;
    bool m_started = false;
    bool m_failing = false;
    // Of the writing thread.
    QString m_fileName;
    int m_serial = 0;
};

} // namespace

QSettings UserSettings::open()
{
    return QSettings(kOrganization, kApplication);
}

QVariant UserSettings::value(const QString &key)
{
    if (std::optional<QVariant> unwritten = SettingsWriter::instance().unwritten(key))
        return *unwritten;
    return open().value(key);
}

void UserSettings::write(const QString &key, const QVariant &value)
{
    SettingsWriter::instance().write(key, value);
}

bool UserSettings::waitWritten(int timeoutMs)
{
    return SettingsWriter::instance().waitWritten(timeoutMs);
}

void UserSettings::discardUnwritten()
{
    SettingsWriter::instance().discardUnwritten();
}
