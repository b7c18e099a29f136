#pragma once

#include "BoardSize.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace rules
{

// The default board's pegs and rows, for the callers that know no other.
inline constexpr int kPositions = kDefaultBoardSize.pegs;
inline constexpr int kRows = kDefaultBoardSize.rows;

// Codes run from kFirstCode; a board of `colors` colours uses the first
// `colors` of them (lastCode()), the largest board up to kMaxCode. 0 marks an
// empty peg. kLastCode is the last code of the default board.
inline constexpr std::int32_t kFirstCode = 1;
inline constexpr std::int32_t kMaxCode = kFirstCode + kMaxColors - 1;
inline constexpr std::int32_t kLastCode = kFirstCode + kDefaultBoardSize.colors - 1;

// The last code of a board of `colors` colours.
constexpr std::int32_t lastCode(int colors)
{
    return kFirstCode + colors - 1;
}

constexpr std::int32_t lastCode(const BoardSize &size)
{
    return lastCode(size.colors);
}

// One colour code per position of a row; position 0 is the leftmost peg. It
// holds its codes in place, up to kMaxPegs of them, and never allocates: it
// sits in the innermost loop of the computer move. A default one is the
// default board's row of empty pegs.
class Combination
{
public:
    constexpr Combination() = default;

    // `Combination{1, 2, 3, 4}`: as many positions as codes, at most kMaxPegs.
    constexpr Combination(std::initializer_list<std::int32_t> codes)
        : m_size(static_cast<std::int32_t>(codes.size()))
    {
        assert(codes.size() <= m_codes.size());
        std::size_t position = 0;
        for (std::int32_t code : codes)
            m_codes[position++] = code;
    }

    // A row of `pegs` empty pegs (code 0).
    static constexpr Combination blank(int pegs)
    {
        assert(pegs >= 0 && pegs <= kMaxPegs);
        Combination combination;
        combination.m_size = pegs;
        return combination;
    }

    constexpr std::size_t size() const { return static_cast<std::size_t>(m_size); }

    // `position` must be below size().
    constexpr std::int32_t &operator[](std::size_t position) { return m_codes[position]; }
    constexpr const std::int32_t &operator[](std::size_t position) const
    {
        return m_codes[position];
    }

    constexpr std::int32_t *data() { return m_codes.data(); }
    constexpr const std::int32_t *data() const { return m_codes.data(); }
    constexpr std::int32_t *begin() { return m_codes.data(); }
    constexpr std::int32_t *end() { return m_codes.data() + m_size; }
    constexpr const std::int32_t *begin() const { return m_codes.data(); }
    constexpr const std::int32_t *end() const { return m_codes.data() + m_size; }

    // Positions past size() stay 0, so comparing every slot compares the
    // codes, and combinations of different sizes differ.
    friend constexpr bool operator==(const Combination &, const Combination &) = default;
    friend constexpr auto operator<=>(const Combination &, const Combination &) = default;

private:
    std::array<std::int32_t, kMaxPegs> m_codes{};
    std::int32_t m_size = kPositions;
};

// True when two positions hold the same code (every pair is compared).
constexpr bool hasRepeatedCode(const Combination &combination)
{
    const std::size_t size = combination.size();
    for (std::size_t i = 0; i < size; ++i)
        for (std::size_t j = i + 1; j < size; ++j)
            if (combination[i] == combination[j])
                return true;
    return false;
}

} // namespace rules
