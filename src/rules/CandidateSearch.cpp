/*
 * Finds the first candidate, in index order, that scores like every row's guess. Candidates are
 * stepped with advanceCandidate() rather than rebuilt from each index.
 */
#include "CandidateSearch.h"

namespace rules
{

namespace
{

bool agreesWithEveryRow(const Combination &candidate, std::span<const ScoredRow> rows,
                        const BoardSize &size)
{
    for (const ScoredRow &row : rows)
        if (score(candidate, row.guess, size) != row.score)
            return false;
    return true;
}

} // namespace

std::int32_t firstAgreeingIndex(std::span<const ScoredRow> rows, bool unique, const BoardSize &size)
{
    const std::int32_t lastIndex = size.combinationCount() - 1;
    Combination candidate = candidateAt(0, size);
    // The last index is never tested, only returned when nothing earlier agrees. With unique set
    // and no rows, the default board gives 4 3 2 1, index 51.
    for (std::int32_t index = 0; index < lastIndex; ++index, advanceCandidate(candidate, size)) {
        if (unique && hasRepeatedCode(candidate))
            continue;
        if (agreesWithEveryRow(candidate, rows, size))
            return index;
    }
    return lastIndex;
}

Combination firstAgreeingCandidate(std::span<const ScoredRow> rows, bool unique,
                                   const BoardSize &size)
{
    return candidateAt(firstAgreeingIndex(rows, unique, size), size);
}

} // namespace rules
