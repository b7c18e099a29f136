#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

// The program's one settings file and the name of everything kept in it. The
// file is QSettings' native one for organization and application "Hueriddle"
// (on Linux $XDG_CONFIG_HOME/Hueriddle/Hueriddle.conf). The keys are part of
// what players keep from one version to the next: never rename one.
namespace UserSettings
{

inline const QString kOrganization = QStringLiteral("Hueriddle");
inline const QString kApplication = QStringLiteral("Hueriddle");

// Each window's saved frame, as QWidget::saveGeometry() data.
inline const QString kBoardFrameKey = QStringLiteral("HueRiddlesMain");
inline const QString kPaletteFrameKey = QStringLiteral("HueRiddlesPalette");
inline const QString kStatisticsFrameKey = QStringLiteral("HueRiddlesStatistics");

// The player's preferences are kept under "Preferences/…" keys, named in the
// program's preferences table.

// The unfinished game's file, in ProgramFolders::stateDirectory(), in the
// format of records::SavedGameFormat.
inline const QString kSavedGameFileName = QStringLiteral("saved-game");

// The settings file, whatever the application's names are set to, for
// reading. Writing goes through write(), never through this object, whose
// sync() waits for the disk.
QSettings open();

// The value under `key`: the one last handed to write(), whether or not it is
// in the file yet, or else the file's.
QVariant value(const QString &key);

// Hands `value` over to be written under `key`, and returns at once. The
// settings' own thread sets it, syncs the file and checks that the file took
// it (QSettings::status() and the file's size). A write that fails keeps the
// file as QSettings left it, says so in one line on standard error (once,
// until a write works again, which is said too), and the value is written
// again with the next one.
void write(const QString &key, const QVariant &value);

// Waits until every value handed over was written or failed, for `timeoutMs`
// at most; false when the time ran out or the last write failed. For the end
// of the program, once its windows are gone, and tests.
bool waitWritten(int timeoutMs);

// Forgets the values handed over that are not in the file yet, for a run that
// points the settings at another file (tests do).
void discardUnwritten();

} // namespace UserSettings
