#pragma once

#include <cstdint>

namespace rules
{

// The limits of a board, each from its least to its largest, and the board a
// game has unless the player chose another.
inline constexpr int kMinPegs = 3;
inline constexpr int kMaxPegs = 6;
inline constexpr int kDefaultPegs = 4;
inline constexpr int kMinColors = 4;
inline constexpr int kMaxColors = 8;
inline constexpr int kDefaultColors = 6;
inline constexpr int kMinRows = 6;
inline constexpr int kMaxRows = 10;
inline constexpr int kDefaultRows = 8;

// The shape of a board: pegs in a row, colours to choose from (codes 1 to
// `colors`), and rows the player has to find the secret.
struct BoardSize {
    int pegs = kDefaultPegs;
    int colors = kDefaultColors;
    int rows = kDefaultRows;

    // Whether each of the three lies within its limits.
    constexpr bool isValid() const
    {
        return pegs >= kMinPegs && pegs <= kMaxPegs && colors >= kMinColors &&
               colors <= kMaxColors && rows >= kMinRows && rows <= kMaxRows;
    }

    // Whether a secret without a repeated code exists: one colour per peg.
    constexpr bool allowsUnique() const { return colors >= pegs; }

    // The number of combinations of `pegs` codes, repeats allowed: colors^pegs.
    // It is also the number of candidate indices (see candidateAt()).
    constexpr std::int32_t combinationCount() const
    {
        std::int32_t count = 1;
        for (int position = 0; position < pegs; ++position)
            count *= colors;
        return count;
    }

    // The number of secrets of a variant: colors^pegs with repeats, and
    // colors! / (colors - pegs)! without (0 when there are fewer colours than
    // pegs).
    constexpr std::int32_t secretCount(bool unique) const
    {
        if (!unique)
            return combinationCount();
        if (!allowsUnique())
            return 0;
        std::int32_t count = 1;
        for (int position = 0; position < pegs; ++position)
            count *= colors - position;
        return count;
    }

    friend constexpr bool operator==(const BoardSize &, const BoardSize &) = default;
};

inline constexpr BoardSize kDefaultBoardSize{};
inline constexpr BoardSize kLargestBoardSize{kMaxPegs, kMaxColors, kMaxRows};

} // namespace rules
