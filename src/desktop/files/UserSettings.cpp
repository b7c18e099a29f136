#include "desktop/files/UserSettings.h"

#include "desktop/files/KeptFile.h"
#include "desktop/process/Diagnostics.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <sys/stat.h>
#include <thread>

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
        for (auto each = values.cbegin(); each != values.cend(); ++each)
            settings.setValue(each.key(), each.value());
        settings.sync();
        if (settings.status() != QSettings::NoError) {
            fault = settings.status() == QSettings::AccessError
                        ? QStringLiteral("cannot be written")
                        : QStringLiteral("cannot be read back");
            return false;
        }
        // A full disk can leave QSettings believing it wrote an empty file.
        if (::lstat(path.constData(), &status) != 0 || status.st_size == 0) {
            fault = QStringLiteral("cannot be written (the disk took none of it)");
            return false;
        }
        if ((status.st_mode & 07777) != 0600)
            ::chmod(path.constData(), 0600);
        return true;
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
