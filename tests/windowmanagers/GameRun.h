#pragma once

// The real program as the window-manager tests run it: started with its
// settings in a directory of the test's and the environment the test gives
// it, its windows found once the window manager has framed them, and ended
// with Ctrl+Q.

#include "FrameProbe.h"
#include "app/commands/CommandTable.h"
#include "desktop/files/ProgramFolders.h"
#include "desktop/files/UserSettings.h"
#include "records/SavedGameFormat.h"
#include "support/BoardReader.h"
#include "support/GameDriver.h"

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <optional>

namespace desktops
{

using EnvironmentChange = std::function<void(QProcessEnvironment &)>;

// `change` (when given), then QT_SCALE_FACTOR set to `scale` (empty: left
// as it is).
inline EnvironmentChange scaled(const EnvironmentChange &change, const QString &scale)
{
    return [change, scale](QProcessEnvironment &environment) {
        if (change)
            change(environment);
        if (!scale.isEmpty())
            environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    };
}

// `change` (when given), then the game kept in `folder`, so that every run
// given this change finds the game the last one left.
inline EnvironmentChange keptIn(const QTemporaryDir &folder, const EnvironmentChange &change = {})
{
    const QString state = folder.filePath(QStringLiteral("state"));
    return [change, state](QProcessEnvironment &environment) {
        if (change)
            change(environment);
        environment.insert(QStringLiteral("XDG_STATE_HOME"), state);
    };
}

// Codes as the notation of the tests writes them: "4261".
inline QString codesText(const rules::Combination &codes)
{
    QString text;
    for (std::int32_t code : codes)
        text += QString::number(code);
    return text;
}

// The first committed row and the pegs placed on the open row of the game
// kept in `folder` (see keptIn()), as the program reads them back ("4261
// 5300"); what is wrong when there is no such game.
inline QString keptPlay(const QTemporaryDir &folder)
{
    QFile file(folder.filePath(QStringLiteral("state/%1/%2")
                                   .arg(ProgramFolders::kName, UserSettings::kSavedGameFileName)));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("no kept game: ") + file.errorString();
    const QByteArray bytes = file.readAll();
    const records::SavedGameReading reading =
        records::readSavedGame(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!reading.game)
        return QStringLiteral("not a kept game: ") + QString::fromStdString(reading.reason);
    if (reading.game->rows.empty())
        return QStringLiteral("no committed row");
    return codesText(reading.game->rows[0].guess) + u' ' + codesText(reading.game->placed);
}

// The colour codes the board window `board` shows on its two top rows, the
// first played first, read from the screen as keptPlay() writes them, and its
// active row ("4261 5300, row 6 active"); what is wrong when the board is not
// found there.
inline QString topRowsShown(const QString &board)
{
    const std::optional<QRect> inside = insideOf(board);
    if (!inside)
        return QStringLiteral("no board window");
    const QImage shot = e2e::screenshot();
    const std::optional<e2e::BoardLayout> layout = e2e::locateBoard(shot, *inside);
    if (!layout)
        return QStringLiteral("no board on the screen");
    return QStringLiteral("%1 %2, row %3 active")
        .arg(codesText(e2e::codesAt(shot, *layout, rules::kRows - 1)),
             codesText(e2e::codesAt(shot, *layout, rules::kRows - 2)))
        .arg(e2e::activeRow(shot, *layout));
}

inline const QString kStatisticsTitle = QStringLiteral("^Hueriddle Statistics$");

// How many presses of Down lead from the Info menu's title, just opened, to
// the item of `action`.
inline int downsToInfoItem(CommandTable::Action action)
{
    int downs = 0;
    for (const CommandTable::Item &item : CommandTable::itemsOf(CommandTable::Menu::Info)) {
        ++downs;
        if (item.command && item.command->action == action)
            return downs;
    }
    return -1;
}

inline int downsToStatistics()
{
    return downsToInfoItem(CommandTable::Action::ShowStatistics);
}

// One run of the program under test (HUERIDDLE_PROGRAM).
class GameRun : public e2e::ProgramRun
{
public:
    explicit GameRun(const QString &configHome, const EnvironmentChange &change = {},
                     const QStringList &arguments = {})
        : ProgramRun(e2e::kProgram, configHome, arguments, change)
    {
    }

    // Both windows once the window manager has framed them; nothing when
    // either does not come or stays without a frame.
    std::optional<e2e::GameWindows> framedWindows() const
    {
        const std::optional<e2e::GameWindows> windows = e2e::waitForGameWindows(*this);
        if (!windows ||
            !e2e::pollUntil([&] { return frameOf(windows->board) && frameOf(windows->palette); }))
            return std::nullopt;
        return windows;
    }

    // Types Ctrl+Q into `window`; the calling test fails unless the program
    // then ends with status 0.
    void quit(const QString &window)
    {
        const QString failure = e2e::quitWithCtrlQ(*this, window);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

} // namespace desktops
