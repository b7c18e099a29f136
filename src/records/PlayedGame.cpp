/*
 * Checks that a PlayedGame is one the rules could produce and returns the first fault as an
 * English sentence, or an empty string when there is none. consistencyFault checks, in order, the
 * size, the secret, each row, the end-of-game flag and the pegs on the active row.
 * combinationFault holds the tests that the secret and every row share.
 */
#include "records/PlayedGame.h"

#include "rules/Scoring.h"

#include <string_view>

namespace records
{

namespace
{

bool codeInRange(std::int32_t code, const rules::BoardSize &size)
{
    return code >= rules::kFirstCode && code <= rules::lastCode(size);
}

std::string outsideCodes(std::string_view what, const rules::BoardSize &size)
{
    return std::string(what) + " holds a code outside 1 to " +
           std::to_string(rules::lastCode(size));
}

std::string combinationFault(const rules::Combination &codes, const rules::BoardSize &size,
                             bool unique, std::string_view what)
{
    // The length is tested first, so the range loop and the repeat test see only full
    // combinations.
    if (codes.size() != static_cast<std::size_t>(size.pegs))
        return std::string(what) + " is not one code for each peg";
    for (std::int32_t code : codes)
        if (!codeInRange(code, size))
            return outsideCodes(what, size);
    if (unique && rules::hasRepeatedCode(codes))
        return std::string(what) + " repeats a colour in a game without replacement";
    return {};
}

} // namespace

// Keeps each row's guess and score in the order played and leaves out byMove.
std::vector<rules::ScoredRow> PlayedGame::scoredRows() const
{
    std::vector<rules::ScoredRow> scored;
    scored.reserve(rows.size());
    for (const PlayedRow &row : rows)
        scored.push_back({row.guess, row.score});
    return scored;
}

std::string boardSizeFault(const rules::BoardSize &size)
{
    return size.isValid() ? std::string() : "the board size is outside the limits";
}

std::string consistencyFault(const PlayedGame &game)
{
    const rules::BoardSize &size = game.size;
    if (std::string fault = boardSizeFault(size); !fault.empty())
        return fault;
    if (game.unique && !size.allowsUnique())
        return "a game without replacement has fewer colours than pegs";
    if (std::string fault = combinationFault(game.secret, size, game.unique, "the secret");
        !fault.empty())
        return fault;
    if (game.rows.size() > static_cast<std::size_t>(size.rows))
        return "more rows than the board has";
    bool won = false;
    for (const PlayedRow &row : game.rows) {
        // Only the last row may score all black; any row after a winning one is refused.
        if (won)
            return "a row follows a win";
        if (std::string fault = combinationFault(row.guess, size, game.unique, "a row");
            !fault.empty())
            return fault;
        if (row.score != rules::score(game.secret, row.guess, size))
            return "a row's score is not the secret's";
        won = row.score.black == size.pegs;
    }
    // A game is over on a win or once every row is used: on ten rows, ten scored rows without a
    // win end it.
    const bool over = won || game.rows.size() == static_cast<std::size_t>(size.rows);
    if (game.over != over)
        return over ? "the game is over but not marked so" : "the game is marked over too early";
    if (game.placed.size() != static_cast<std::size_t>(size.pegs))
        return "the placed pegs are not one for each peg";
    for (std::int32_t code : game.placed) {
        // Zero is an empty peg and is allowed while playing; once the game is over, no peg may
        // hold a code.
        if (code != 0 && !codeInRange(code, size))
            return outsideCodes("a placed peg", size);
        if (code != 0 && game.over)
            return "a peg is placed after the end of the game";
    }
    return {};
}

} // namespace records
