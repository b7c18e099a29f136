// The window-free rules: one scoring, one computer move on the hardest boards,
// whole games against every secret, and Move and the count of possible
// secrets on the largest board.

#include "rules/CandidateSearch.h"
#include "rules/Scoring.h"
#include "rules/SecretCount.h"
#include "rules/SecretDraw.h"
#include "support/AutoPlay.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <vector>

namespace
{

void BM_Score(benchmark::State &state)
{
    rules::Combination first{1, 1, 2, 3};
    rules::Combination second{1, 2, 1, 1};
    for (auto _ : state) {
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(second);
        benchmark::DoNotOptimize(rules::score(first, second));
    }
}
BENCHMARK(BM_Score);

// Seven rows scored, as the last move of a game that goes the full eight rows:
// every candidate is scored against up to seven rows before the search ends.
std::vector<rules::ScoredRow> sevenScoredRows(const rules::Combination &secret, bool unique)
{
    const rules::AutoPlayedGame game = rules::autoPlay(secret, unique);
    return {game.rows.begin(), game.rows.begin() + 7};
}

void BM_SearchSevenRows(benchmark::State &state)
{
    const bool unique = state.range(0) != 0;
    // (4,5,6,5) is lost after eight rows with replacement; without replacement
    // no game reaches seven rows, so the same seven rows serve as the board.
    const std::vector<rules::ScoredRow> rows = sevenScoredRows({4, 5, 6, 5}, false);
    for (auto _ : state)
        benchmark::DoNotOptimize(rules::firstAgreeingIndex(rows, unique));
}
BENCHMARK(BM_SearchSevenRows)->ArgName("unique")->Arg(0)->Arg(1);

void BM_SweepEverySecret(benchmark::State &state)
{
    const bool unique = state.range(0) != 0;
    for (auto _ : state) {
        int wins = 0;
        for (std::int32_t index = 0; index < rules::kCandidateCount; ++index) {
            const rules::Combination secret = rules::candidateAt(index);
            if (unique && rules::hasRepeatedCode(secret))
                continue;
            wins += rules::autoPlay(secret, unique).won ? 1 : 0;
        }
        benchmark::DoNotOptimize(wins);
    }
}
BENCHMARK(BM_SweepEverySecret)->ArgName("unique")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The rows of a whole game by Move on the largest board, less the winning
// one: Move then has to find the secret, far along the index order (its
// last position is 7 or 8, the most significant digit).
std::vector<rules::ScoredRow> rowsBeforeTheWin(bool unique)
{
    const rules::Combination secret =
        unique ? rules::Combination{3, 5, 4, 6, 8, 7} : rules::Combination{6, 8, 5, 8, 7, 8};
    const rules::AutoPlayedGame game = rules::autoPlay(secret, unique, rules::kLargestBoardSize);
    return {game.rows.begin(), game.rows.begin() + game.rowCount - 1};
}

void BM_MoveLargestBoard(benchmark::State &state)
{
    const bool unique = state.range(0) != 0;
    const std::vector<rules::ScoredRow> rows = rowsBeforeTheWin(unique);
    std::int32_t index = 0;
    for (auto _ : state) {
        index = rules::firstAgreeingIndex(rows, unique, rules::kLargestBoardSize);
        benchmark::DoNotOptimize(index);
    }
    state.counters["rows"] = double(rows.size());
    state.counters["found index"] = double(index);
}
BENCHMARK(BM_MoveLargestBoard)->ArgName("unique")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The floor Move is held to: a plain loop over every candidate of the largest
// board, each built from its index and scored against the rows until one
// disagrees, counting those that agree with all. No stop at the first agreeing
// candidate and no skipping of repeats, so it visits every candidate.
void BM_BareSearchLargestBoard(benchmark::State &state)
{
    const bool unique = state.range(0) != 0;
    const std::vector<rules::ScoredRow> rows = rowsBeforeTheWin(unique);
    const rules::BoardSize size = rules::kLargestBoardSize;
    const std::int32_t candidates = size.combinationCount();
    for (auto _ : state) {
        std::int32_t agreeing = 0;
        for (std::int32_t index = 0; index < candidates; ++index) {
            const rules::Combination candidate = rules::candidateAt(index, size);
            bool agrees = true;
            for (std::size_t row = 0; agrees && row < rows.size(); ++row)
                agrees = rules::score(candidate, rows[row].guess, size) == rows[row].score;
            agreeing += agrees ? 1 : 0;
        }
        benchmark::DoNotOptimize(agreeing);
    }
    state.counters["rows"] = double(rows.size());
}
BENCHMARK(BM_BareSearchLargestBoard)
    ->ArgName("unique")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The count shown after the first row of a game on the largest board: every
// candidate scored against that row.
void BM_CountAfterOneRowLargestBoard(benchmark::State &state)
{
    const bool unique = state.range(0) != 0;
    const std::vector<rules::ScoredRow> rows{
        {{1, 2, 3, 4, 5, 6},
         rules::score({6, 8, 5, 8, 7, 8}, {1, 2, 3, 4, 5, 6}, rules::kLargestBoardSize)}};
    for (auto _ : state)
        benchmark::DoNotOptimize(
            rules::countPossibleSecrets(rows, unique, rules::kLargestBoardSize));
}
BENCHMARK(BM_CountAfterOneRowLargestBoard)
    ->ArgName("unique")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// A secret without repeats of 6 pegs from 6 colours: the board where whole
// draws are rejected most often (64.8 draws on average).
void BM_DrawUniqueSecretSixFromSix(benchmark::State &state)
{
    srand48(20261212);
    const rules::BoardSize size{6, 6, rules::kDefaultRows};
    for (auto _ : state)
        benchmark::DoNotOptimize(rules::drawSecret(true, size));
}
BENCHMARK(BM_DrawUniqueSecretSixFromSix)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
