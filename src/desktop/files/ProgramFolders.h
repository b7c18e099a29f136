#pragma once

#include <QString>
#include <QStringList>

// The program's folders, each named kName, under the user's XDG base
// directories (freedesktop.org's base directory rules).
namespace ProgramFolders
{

inline const QString kName = QStringLiteral("hueriddle");

// Where the program keeps what a player would lose with it (the unfinished
// game): $XDG_STATE_HOME/hueriddle when XDG_STATE_HOME is an absolute path
// (a relative one counts as unset, as the rules say), else
// $HOME/.local/state/hueriddle; empty when HOME is no absolute path either.
// Whether or not it exists.
QString stateDirectory();

// Where the program keeps its data (the history of games), by the same rule:
// $XDG_DATA_HOME/hueriddle, else $HOME/.local/share/hueriddle, else empty.
// Whether or not it exists.
QString dataDirectory();

// Makes the environment say what the base directory rules mean, for Qt (the
// settings file, the runtime directory, the data directories) and for every
// program started from this one: a relative XDG_CONFIG_HOME, XDG_DATA_HOME,
// XDG_STATE_HOME, XDG_CACHE_HOME or XDG_RUNTIME_DIR is removed, as are the
// relative entries of XDG_DATA_DIRS and XDG_CONFIG_DIRS. Qt would take them
// from the current directory. When neither XDG_CONFIG_HOME nor HOME is an
// absolute path, Qt's settings of the user go nowhere (Qt would put them
// under "/"): they hold for this run only. Changes the environment, so runs
// before any thread starts.
void followBaseDirectoryRules();

// Whether `path` is under the place where followBaseDirectoryRules() sends
// the settings when there is no home: nothing is to be written there.
bool isNowhere(const QString &path);

// `subfolder` of the program's folder in each data directory where it
// exists: $XDG_DATA_HOME's first, then those of $XDG_DATA_DIRS in order.
QStringList foundInDataDirectories(const QString &subfolder);

} // namespace ProgramFolders
