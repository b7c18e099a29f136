#include "desktop/files/ProgramFolders.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

namespace
{

// The program's folder in the base directory that `variable` names when it is
// an absolute path (a relative one counts as unset, as the rules say), else
// in `underHome` below $HOME; empty when HOME is no absolute path either.
// Qt 6.4 takes a relative XDG_DATA_HOME as it stands and an unset HOME as
// "/", so neither directory is left to QStandardPaths.
QString programFolderIn(const char *variable, const QString &underHome)
{
    const QString base = qEnvironmentVariable(variable);
    if (QDir::isAbsolutePath(base))
        return QDir::cleanPath(base + u'/' + ProgramFolders::kName);
    const QString home = qEnvironmentVariable("HOME");
    if (QDir::isAbsolutePath(home))
        return QDir::cleanPath(home + u'/' + underHome + u'/' + ProgramFolders::kName);
    return QString();
}

// A path no one can make, not even root: /dev/null is no directory.
const QString kNowhere = QStringLiteral("/dev/null");

} // namespace

QString ProgramFolders::stateDirectory()
{
    return programFolderIn("XDG_STATE_HOME", QStringLiteral(".local/state"));
}

QString ProgramFolders::dataDirectory()
{
    return programFolderIn("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

void ProgramFolders::followBaseDirectoryRules()
{
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                                 "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        if (qEnvironmentVariableIsSet(variable) &&
            !QDir::isAbsolutePath(qEnvironmentVariable(variable)))
            qunsetenv(variable);
    }
    for (const char *variable : {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS"}) {
        if (!qEnvironmentVariableIsSet(variable))
            continue;
        QStringList kept;
        for (const QString &entry : qEnvironmentVariable(variable).split(u':', Qt::SkipEmptyParts))
            if (QDir::isAbsolutePath(entry))
                kept.append(entry);
        // None left counts as unset, which brings the rules' defaults back.
        if (kept.isEmpty())
            qunsetenv(variable);
        else
            qputenv(variable, QFile::encodeName(kept.join(u':')));
    }
    if (!qEnvironmentVariableIsSet("XDG_CONFIG_HOME") &&
        !QDir::isAbsolutePath(qEnvironmentVariable("HOME")))
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, kNowhere);
}

bool ProgramFolders::isNowhere(const QString &path)
{
    return path.startsWith(kNowhere + u'/');
}

QStringList ProgramFolders::foundInDataDirectories(const QString &subfolder)
{
    return QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, kName + u'/' + subfolder,
                                     QStandardPaths::LocateDirectory);
}
