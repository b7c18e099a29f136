#pragma once

#include "records/PlayedGame.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace records
{

// What the reader made of some bytes: a game, or the reason they are not one,
// in a few words for a line on standard error.
struct SavedGameReading {
    std::optional<PlayedGame> game;
    std::string reason;
    // The file is of a later format version: not damaged, but that
    // version's, to be left as it is.
    bool laterVersion = false;
};

// The saved game's file format, version 4: lines of ASCII text, each ended by
// a line feed, in this order and nothing else:
//   Hueriddle saved game
//   version 4
//   size K N R
//   game G
//   variant with-replacement | variant without-replacement
//   secret C C C C
//   row C C C C B W player | row C C C C B W move
//                          (once for each committed row, from the top down)
//   placed P P P P
//   state playing | state over
//   end
// K, N and R are the board's pegs, colours and rows (rules::BoardSize); the
// secret, each row and the placed line hold one code for each peg. G is the
// game's id (PlayedGame::id), sixteen lower-case hex digits. Each later
// version adds its lines after the version line, so that a reader of it finds
// what every earlier version wrote in the same place.
// C is a code 1..N, P a code 0..N, B and W the black and white counts; the
// last word of a row says who played it, so that a resumed game's statistics
// still know the rows Move played. Files before version 4 have no size line
// and are of the default board; version 1 files, whose rows end with the
// score, are read as rows the player played; version 1 and 2 files have no
// game line and give a game of id 0. The first two lines never
// change, so that every version can tell a later version's file from a
// damaged one.
inline constexpr int kSavedGameVersion = 4;
// The largest file a version of the program writes, with room to spare: the
// largest board's lost game takes under 600 bytes. The reader refuses
// anything longer unread.
inline constexpr std::size_t kSavedGameMaxBytes = 4096;

std::string writeSavedGame(const PlayedGame &game);

// Reads the bytes of a saved game, trusting nothing: a file that is empty, cut
// short, of a later version, of another program or otherwise damaged gives a
// reason and no game. A game given is consistent (consistencyFault() is empty).
SavedGameReading readSavedGame(std::string_view bytes);

} // namespace records
