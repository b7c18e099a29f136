#pragma once

// For tests and benchmarks: a whole game played by the computer's move alone.

#include "rules/CandidateSearch.h"
#include "rules/Scoring.h"

#include <array>
#include <span>

namespace rules
{

// A whole game played by the computer move alone against a known secret of a
// board: each row is the first candidate that agrees with the rows before it,
// and play stops when every peg scores black or after the board's last row.
struct AutoPlayedGame {
    std::array<ScoredRow, kMaxRows> rows{};
    int rowCount = 0;
    bool won = false;
};

inline AutoPlayedGame autoPlay(const Combination &secret, bool unique,
                               const BoardSize &size = kDefaultBoardSize)
{
    AutoPlayedGame game;
    while (game.rowCount < size.rows && !game.won) {
        const std::span<const ScoredRow> earlier(game.rows.data(),
                                                 static_cast<std::size_t>(game.rowCount));
        ScoredRow &row = game.rows[static_cast<std::size_t>(game.rowCount)];
        row.guess = firstAgreeingCandidate(earlier, unique, size);
        row.score = score(secret, row.guess, size);
        ++game.rowCount;
        game.won = row.score.black == size.pegs;
    }
    return game;
}

} // namespace rules
