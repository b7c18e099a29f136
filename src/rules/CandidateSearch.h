#pragma once

#include "Combination.h"
#include "ScoredRow.h"

#include <span>

namespace rules
{

// The default board's candidates: 6^4 of them.
inline constexpr std::int32_t kCandidateCount = kDefaultBoardSize.combinationCount();
inline constexpr std::int32_t kLastCandidateIndex = kCandidateCount - 1;

// The candidate of index 0..colors^pegs - 1 of a board, read as `pegs` digits
// in base `colors`, position 0 the least significant, each digit plus one
// being the code of its position.
constexpr Combination candidateAt(std::int32_t index, const BoardSize &size = kDefaultBoardSize)
{
    Combination candidate = Combination::blank(size.pegs);
    for (std::int32_t &code : candidate) {
        code = index % size.colors + kFirstCode;
        index /= size.colors;
    }
    return candidate;
}

// Turns the candidate of some index into that of the next index, as counting
// does, without a division. The last candidate turns into the first.
constexpr void advanceCandidate(Combination &candidate, const BoardSize &size)
{
    const std::int32_t last = lastCode(size);
    for (std::int32_t &code : candidate) {
        if (code != last) {
            ++code;
            return;
        }
        code = kFirstCode;
    }
}

// The index of the first candidate of the board, in index order, that agrees
// with the score of every row in `rows` (scored with the candidate first and
// the row's guess second). When `unique` is set, candidates with a repeated
// code are skipped. If no candidate agrees, the last index is taken all the
// same.
std::int32_t firstAgreeingIndex(std::span<const ScoredRow> rows, bool unique,
                                const BoardSize &size = kDefaultBoardSize);

// The candidate of firstAgreeingIndex().
Combination firstAgreeingCandidate(std::span<const ScoredRow> rows, bool unique,
                                   const BoardSize &size = kDefaultBoardSize);

} // namespace rules
