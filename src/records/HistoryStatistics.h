#pragma once

#include "records/HistoryEntry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace records
{

// The numbers of one variant on one board size, from its games in the order
// they were played.
struct VariantStatistics {
    std::int64_t won = 0;
    std::int64_t lost = 0;
    std::int64_t abandoned = 0;
    // Wins in a row up to the last game, and the longest such run. A loss or
    // an abandoned game of this variant and size ends a run; games of the
    // other variant or of another size do not.
    std::int64_t currentStreak = 0;
    std::int64_t bestStreak = 0;
    // winsByRows[n - 1]: the games won on the n-th row played, for n up to
    // the size's rows (room for the largest board's).
    std::array<std::int64_t, rules::kMaxRows> winsByRows{};
    // Wins in which "Move" played no row.
    std::int64_t winsWithoutMove = 0;

    std::int64_t played() const { return won + lost + abandoned; }
    // Won games out of those played, 0 to 1; 0 before any game.
    double winRate() const;
    // The mean number of rows of a won game; 0 before any win.
    double averageWinRows() const;

    void add(const PlayedGame &game);

    friend bool operator==(const VariantStatistics &, const VariantStatistics &) = default;
};

// The numbers of the games played on one board size, each variant's.
struct SizeStatistics {
    rules::BoardSize size{};
    std::array<VariantStatistics, 2> variants{};
};

// Everything the statistics window shows of a history: each board size's and
// variant's numbers, the last game, and what the reading skipped.
class HistoryStatistics
{
public:
    // Reads a whole history file's bytes.
    static HistoryStatistics fromHistory(std::string_view bytes);

    // Counts one more game, played after the others, unless a game of its id
    // (not 0) was counted already.
    void add(const HistoryEntry &entry);

    // The numbers of a variant on a board size; none for a size of which no
    // game was counted.
    const VariantStatistics &variant(bool unique,
                                     const rules::BoardSize &size = rules::kDefaultBoardSize) const;
    // The board sizes to show: the default board's first, games or not, as
    // the window opens on it, then every other size of which a game was
    // counted, by pegs, then colours, then rows.
    std::vector<rules::BoardSize> sizes() const;
    const std::optional<HistoryEntry> &lastGame() const { return m_lastGame; }
    // Lines left out: damaged or foreign ones, and those of a later version
    // of the program (kept in the file for it).
    std::int64_t unreadableLines() const { return m_unreadable; }
    std::int64_t laterVersionLines() const { return m_laterVersion; }
    // Whether a game of this id (not 0) was counted.
    bool counted(std::uint64_t id) const { return id != 0 && m_ids.contains(id); }

private:
    VariantStatistics &numbers(const PlayedGame &game);

    // In the order of sizes().
    std::vector<SizeStatistics> m_sizes{SizeStatistics{}};
    std::optional<HistoryEntry> m_lastGame;
    std::int64_t m_unreadable = 0;
    std::int64_t m_laterVersion = 0;
    std::unordered_set<std::uint64_t> m_ids;
};

} // namespace records
