#pragma once

#include "Combination.h"

namespace rules
{

// The colour code 1..colors of one lrand48() result (0 <= draw < 2^31), taken
// from the high-order bits. lrand48()'s low bits are weak: with a time seed
// the parity of every draw follows the seed's two lowest bits, so
// `draw % colors` would confine every secret to a fraction of the
// combinations.
constexpr std::int32_t codeFromDraw(long draw, int colors = kDefaultBoardSize.colors)
{
    return static_cast<std::int32_t>((static_cast<std::int64_t>(draw) * colors) >> 31) + kFirstCode;
}

// Draws a secret of the board with the C library's lrand48(), one call per
// position in order 0..pegs-1. When `unique` is set (the board must allow
// it), whole draws are repeated until the codes differ, so each secret
// without a repeat is about equally likely. The caller seeds the generator
// with srand48().
Combination drawSecret(bool unique, const BoardSize &size = kDefaultBoardSize);

} // namespace rules
