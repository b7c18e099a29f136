#pragma once

#include "records/HistoryEntry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

namespace records
{

// The history of finished games is a text file of one line per game, each
// line whole in itself, so that the file only ever grows by appending:
//
//   hueriddle 3 <ended at> <game> <size> with|without won|lost|abandoned <secret>
//     <row>... #<checksum>            (one line, its fields parted by single blanks)
//
// <ended at> is decimal seconds since the epoch, <game> the game's id
// (PlayedGame::id) as sixteen lower-case hex digits, so that a game written
// twice is known as one (version 1 lines have none and read as id 0).
// <size> is the board's pegs, colours and rows in decimal, parted by "x"
// ("5x8x10"). <secret> is one digit 1 to the board's colours for each peg,
// each <row> its guess's digits, a colon, its black and white counts, and "m"
// when "Move" played it ("1122:11m"). <checksum> is the FNV-1a hash of
// everything before " #", as eight lower-case hex digits.
// A game of the default board is written as a version 2 line, the same
// without <size>, which every earlier version reads; version 1 and 2 lines
// are of the default board, and a version 3 line is of another board only,
// so that a game has one line.
// A line of a later version starts "hueriddle <version>" too; what follows is
// that version's business. A later version adds its fields after <game>.
inline constexpr int kHistoryVersion = 3;
// The version of the lines of default-board games.
inline constexpr int kDefaultBoardHistoryVersion = 2;

// `entry` as one line of the history, without the line feed. The result is
// the game's: won or lost when over, abandoned when not.
std::string formatHistoryLine(const HistoryEntry &entry);

enum class HistoryLineKind : std::uint8_t {
    Game,         // a consistent game of this version
    LaterVersion, // a line of a later version of the program, to be left alone
    Unreadable,   // damaged, or not a line of the history at all
};

// Reads one line (without its line feed) into `entry`, which is set only
// when the line is a Game: a game with at least one row, of which
// consistencyFault() finds nothing, whose result is the one the line names.
HistoryLineKind parseHistoryLine(std::string_view line, HistoryEntry &entry);

// What a reading of the whole history found besides its games.
struct HistoryScan {
    std::int64_t games = 0;
    std::int64_t laterVersion = 0;
    std::int64_t unreadable = 0;
    // Lines of a game already read (the same id), left out: a game is
    // counted once however often it was written.
    std::int64_t repeated = 0;
    // A last line without its line feed: a write cut short. It is left out
    // and not counted as unreadable; the next game is written on a line of
    // its own, so the cut never spreads.
    bool tornEnd = false;
};

// Goes through the history's bytes line by line and hands every game to
// `onGame`, in the order they were written. Empty lines are ignored.
// A game whose id an earlier line had is handed over once, at its first line.
template <typename OnGame> HistoryScan scanHistory(std::string_view bytes, OnGame &&onGame)
{
    HistoryScan scan;
    HistoryEntry entry;
    std::unordered_set<std::uint64_t> ids;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos) {
            scan.tornEnd = true;
            break;
        }
        const std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end + 1);
        if (line.empty())
            continue;
        switch (parseHistoryLine(line, entry)) {
        case HistoryLineKind::Game:
            if (entry.game.id != 0 && !ids.insert(entry.game.id).second) {
                ++scan.repeated;
                break;
            }
            ++scan.games;
            onGame(static_cast<const HistoryEntry &>(entry));
            break;
        case HistoryLineKind::LaterVersion:
            ++scan.laterVersion;
            break;
        case HistoryLineKind::Unreadable:
            ++scan.unreadable;
            break;
        }
    }
    return scan;
}

} // namespace records
