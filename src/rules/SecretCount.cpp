/*
 * Counts the board's secrets that are consistent with scored rows by enumerating every combination
 * and scoring it against the rows in order. Because agreeingPrefix stops at the first contradicted
 * row, lookBack buckets each candidate by its fitting prefix in one pass and turns the buckets
 * into per-row counts.
 */
#include "SecretCount.h"

#include "CandidateSearch.h"

namespace rules
{

namespace
{

// How many of `rows`, from the first, `candidate` agrees with before the
// first it contradicts.
std::size_t agreeingPrefix(const Combination &candidate, std::span<const ScoredRow> rows,
                           const BoardSize &size)
{
    std::size_t count = 0;
    // An empty span yields 0; a candidate fitting every row yields rows.size().
    while (count < rows.size() && score(candidate, rows[count].guess, size) == rows[count].score)
        ++count;
    return count;
}

bool isPossibleSecret(const Combination &candidate, bool unique, const BoardSize &size)
{
    // Also applied to committed guesses in lookBack, which may be any combination, so length and
    // code range are checked, not assumed.
    if (candidate.size() != static_cast<std::size_t>(size.pegs))
        return false;
    for (std::int32_t code : candidate)
        if (code < kFirstCode || code > lastCode(size))
            return false;
    return !(unique && hasRepeatedCode(candidate));
}

} // namespace

std::int32_t countPossibleSecrets(std::span<const ScoredRow> rows, bool unique,
                                  const BoardSize &size)
{
    std::int32_t count = 0;
    const std::int32_t candidates = size.combinationCount();
    Combination candidate = candidateAt(0, size);
    for (std::int32_t index = 0; index < candidates; ++index, advanceCandidate(candidate, size)) {
        if (isPossibleSecret(candidate, unique, size) &&
            agreeingPrefix(candidate, rows, size) == rows.size())
            ++count;
    }
    return count;
}

std::vector<RowHindsight> lookBack(std::span<const ScoredRow> rows, bool unique,
                                   const BoardSize &size)
{
    // One pass over the candidates: a candidate that agrees with the first k
    // rows was possible before each of rows 0..k and after each of 0..k-1.
    std::vector<std::int32_t> agreeingWith(rows.size() + 1, 0);
    const std::int32_t candidates = size.combinationCount();
    Combination candidate = candidateAt(0, size);
    for (std::int32_t index = 0; index < candidates; ++index, advanceCandidate(candidate, size)) {
        if (isPossibleSecret(candidate, unique, size))
            ++agreeingWith[agreeingPrefix(candidate, rows, size)];
    }
    std::vector<RowHindsight> hindsight(rows.size());
    std::int32_t agreeingWithAllFrom = agreeingWith[rows.size()];
    // A suffix sum from the last row: after row r counts candidates fitting more than r rows, and
    // before adds those fitting exactly r. With two rows and buckets {10, 4, 1}, row 1 gets after
    // 1 and before 5, and row 0 gets after 5 and before 15.
    for (std::size_t row = rows.size(); row-- > 0;) {
        hindsight[row].after = agreeingWithAllFrom;
        agreeingWithAllFrom += agreeingWith[row];
        hindsight[row].before = agreeingWithAllFrom;
        const std::span<const ScoredRow> earlier = rows.first(row);
        hindsight[row].couldBeSecret =
            isPossibleSecret(rows[row].guess, unique, size) &&
            agreeingPrefix(rows[row].guess, earlier, size) == earlier.size();
    }
    return hindsight;
}

} // namespace rules
