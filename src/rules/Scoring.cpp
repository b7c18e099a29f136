/*
 * Scores two combinations in one pass that tallies each in-range code per side and counts equal
 * positions, using fixed arrays only.
 */
#include "Scoring.h"

#include <algorithm>

namespace rules
{

Score score(const Combination &first, const Combination &second, const BoardSize &size)
{
    const std::int32_t last = lastCode(size);
    std::array<std::int32_t, kMaxCode + 1> firstTally{};
    std::array<std::int32_t, kMaxCode + 1> secondTally{};
    std::int32_t sameSpot = 0;
    const std::size_t positions = first.size();
    for (std::size_t position = 0; position < positions; ++position) {
        const std::int32_t a = first[position];
        const std::int32_t b = second[position];
        if (a >= kFirstCode && a <= last)
            ++firstTally[static_cast<std::size_t>(a)];
        if (b >= kFirstCode && b <= last)
            ++secondTally[static_cast<std::size_t>(b)];
        if (a == b)
            ++sameSpot;
    }
    // Shared codes are the per-code minimum of the two tallies, which includes the black matches,
    // so those are subtracted: 1122 against 1213 shares three codes with one black, giving white
    // 2.
    std::int32_t common = 0;
    for (std::size_t code = kFirstCode; code <= static_cast<std::size_t>(last); ++code)
        common += std::min(firstTally[code], secondTally[code]);
    return Score{sameSpot, common - sameSpot};
}

} // namespace rules
