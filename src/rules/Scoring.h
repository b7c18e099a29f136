#pragma once

#include "Combination.h"

namespace rules
{

struct Score {
    std::int32_t black = 0;
    std::int32_t white = 0;
    friend constexpr bool operator==(const Score &, const Score &) = default;
};

// Scores `second` against `first`, two combinations of the board's pegs: black
// counts the positions holding the same code, white the further codes the two
// share at other positions. Codes outside the board's 1..colors are not
// tallied (on the default board 7 and 8 are not). No allocation: the scoring
// sits in the innermost loop of the computer move.
Score score(const Combination &first, const Combination &second,
            const BoardSize &size = kDefaultBoardSize);

} // namespace rules
