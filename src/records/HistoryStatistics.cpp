/*
 * Turns a history into counts per board size and per variant. fromHistory passes each game that
 * scanHistory hands over to the VariantStatistics that numbers() finds or inserts, and it records
 * ids and the last game. add() does the same for one new game after it checks the id. The vector
 * of sizes keeps the default board first and the other sizes sorted, so sizes() only copies them.
 */
#include "records/HistoryStatistics.h"

#include "records/HistoryLine.h"

#include <algorithm>
#include <tuple>

namespace records
{

double VariantStatistics::winRate() const
{
    const std::int64_t games = played();
    return games == 0 ? 0.0 : static_cast<double>(won) / static_cast<double>(games);
}

double VariantStatistics::averageWinRows() const
{
    // Each win count is weighted by its row number: wins {0, 2, 1} on rows one to three give (2*2
    // + 1*3) / 3 = 7/3.
    if (won == 0)
        return 0.0;
    std::int64_t rows = 0;
    for (std::size_t index = 0; index < winsByRows.size(); ++index)
        rows += winsByRows[index] * static_cast<std::int64_t>(index + 1);
    return static_cast<double>(rows) / static_cast<double>(won);
}

void VariantStatistics::add(const PlayedGame &game)
{
    switch (game.result()) {
    case GameResult::Won: {
        ++won;
        // Needs at least one row, as every parsed game has; the return skips the streak reset
        // below.
        ++winsByRows[game.rows.size() - 1];
        if (std::none_of(game.rows.begin(), game.rows.end(),
                         [](const PlayedRow &row) { return row.byMove; }))
            ++winsWithoutMove;
        bestStreak = std::max(bestStreak, ++currentStreak);
        return;
    }
    case GameResult::Lost:
        ++lost;
        break;
    case GameResult::Abandoned:
        ++abandoned;
        break;
    }
    currentStreak = 0;
}

namespace
{

// The order of the sizes after the default board's.
bool shownBefore(const rules::BoardSize &a, const rules::BoardSize &b)
{
    return std::tie(a.pegs, a.colors, a.rows) < std::tie(b.pegs, b.colors, b.rows);
}

} // namespace

const VariantStatistics &HistoryStatistics::variant(bool unique, const rules::BoardSize &size) const
{
    // Sizes with no counted game share this record of zeros.
    static const VariantStatistics kNone;
    for (const SizeStatistics &numbers : m_sizes)
        if (numbers.size == size)
            return numbers.variants[unique ? 1 : 0];
    return kNone;
}

std::vector<rules::BoardSize> HistoryStatistics::sizes() const
{
    std::vector<rules::BoardSize> sizes;
    sizes.reserve(m_sizes.size());
    for (const SizeStatistics &numbers : m_sizes)
        sizes.push_back(numbers.size);
    return sizes;
}

VariantStatistics &HistoryStatistics::numbers(const PlayedGame &game)
{
    const std::size_t variant = game.unique ? 1 : 0;
    if (game.size == rules::kDefaultBoardSize)
        return m_sizes.front().variants[variant];
    // Past the default entry, finds the first size not ordered before the game's: with 4x6x8 and
    // 5x8x10 held, 5x6x10 stops at 5x8x10 and is inserted before it.
    const auto at = std::find_if(m_sizes.begin() + 1, m_sizes.end(), [&](const SizeStatistics &s) {
        return !shownBefore(s.size, game.size);
    });
    if (at != m_sizes.end() && at->size == game.size)
        return at->variants[variant];
    return m_sizes.insert(at, SizeStatistics{game.size, {}})->variants[variant];
}

HistoryStatistics HistoryStatistics::fromHistory(std::string_view bytes)
{
    HistoryStatistics statistics;
    HistoryEntry last;
    const HistoryScan scan = scanHistory(bytes, [&](const HistoryEntry &entry) {
        statistics.numbers(entry.game).add(entry.game);
        // Id 0 is never recorded, so add() never refuses a game that was written without an id.
        if (entry.game.id != 0)
            statistics.m_ids.insert(entry.game.id);
        last = entry;
    });
    if (scan.games > 0)
        statistics.m_lastGame = last;
    statistics.m_unreadable = scan.unreadable;
    statistics.m_laterVersion = scan.laterVersion;
    return statistics;
}

void HistoryStatistics::add(const HistoryEntry &entry)
{
    if (entry.game.id != 0 && !m_ids.insert(entry.game.id).second)
        return;
    numbers(entry.game).add(entry.game);
    m_lastGame = entry;
}

} // namespace records
