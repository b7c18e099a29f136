/*
 * Turns a PlayedGame into saved-game text and back. writeSavedGame always writes the newest
 * format, and readSavedGame splits the bytes into lines and walks them with one index, `at`. Each
 * line is read by the keyword helpers below, which accept only single blanks and plain decimal
 * numbers. The reader settles the version before anything else, so a later version's file is told
 * apart from a damaged one. It then reads the size first, because the size fixes how many codes
 * each later line holds. Only a game that passes consistencyFault() is handed back; every other
 * outcome is a reason with no game.
 */
#include "records/SavedGameFormat.h"

#include <array>
#include <charconv>
#include <vector>

namespace records
{

namespace
{

constexpr std::string_view kMagicLine = "Hueriddle saved game";
constexpr std::string_view kWithReplacement = "with-replacement";
constexpr std::string_view kWithoutReplacement = "without-replacement";
constexpr std::string_view kPlayedByPlayer = "player";
constexpr std::string_view kPlayedByMove = "move";

// Counts as the reasons spell them, up to the largest board's rows.
constexpr std::array<std::string_view, rules::kMaxRows + 1> kCountWords{
    "no", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};

// `count` must lie in 0..kMaxRows. The reader calls this only with pegs or rows of a size within
// its limits, so the index always falls inside the table.
std::string countWord(int count)
{
    return std::string(kCountWords[static_cast<std::size_t>(count)]);
}

void appendCodes(std::string &out, const rules::Combination &codes)
{
    for (std::int32_t code : codes) {
        out += ' ';
        out += std::to_string(code);
    }
}

// Splits the text into lines; false when the last one has no line feed.
bool splitLines(std::string_view text, std::vector<std::string_view> &lines)
{
    // Lines are cut at each line feed and do not keep it. An unterminated tail is left out of
    // `lines`, and empty text gives no lines and true.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == std::string_view::npos)
            return false;
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return true;
}

// The words of a line after `keyword`, separated by single blanks; nothing
// when the line does not start with the keyword and a blank.
std::optional<std::vector<std::string_view>> fields(std::string_view line, std::string_view keyword)
{
    if (line.size() <= keyword.size() || line.substr(0, keyword.size()) != keyword ||
        line[keyword.size()] != ' ')
        return std::nullopt;
    line.remove_prefix(keyword.size() + 1);
    std::vector<std::string_view> words;
    for (;;) {
        const std::size_t blank = line.find(' ');
        words.push_back(line.substr(0, blank));
        // An empty word comes from two blanks in a row or a blank at the end of the line, and it
        // refuses the whole line.
        if (words.back().empty())
            return std::nullopt;
        if (blank == std::string_view::npos)
            return words;
        line.remove_prefix(blank + 1);
    }
}

// A small number written in plain decimal digits, without sign or leading
// zero.
std::optional<std::int32_t> number(std::string_view word)
{
    // Six digits at most keep the value below 1000000, well inside int32. "0" alone is accepted;
    // "07", "+7" and "-7" are not.
    if (word.empty() || word.size() > 6 || (word.size() > 1 && word[0] == '0'))
        return std::nullopt;
    for (char c : word)
        if (c < '0' || c > '9')
            return std::nullopt;
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

// Reads `count` numbers after `keyword` into `values`.
bool numbers(std::string_view line, std::string_view keyword, std::size_t count,
             std::int32_t *values)
{
    const auto words = fields(line, keyword);
    if (!words || words->size() != count)
        return false;
    for (std::size_t i = 0; i < count; ++i) {
        const auto value = number((*words)[i]);
        if (!value)
            return false;
        values[i] = *value;
    }
    return true;
}

std::string hexId(std::uint64_t id)
{
    static constexpr char kHexDigits[] = "0123456789abcdef";
    std::string hex;
    // Sixteen nibbles, most significant first and zero-padded: id 255 gives fourteen zeros, then
    // "ff".
    for (int shift = 60; shift >= 0; shift -= 4)
        hex.push_back(kHexDigits[(id >> shift) & 0xfu]);
    return hex;
}

std::optional<std::uint64_t> readHexId(std::string_view word)
{
    // Only the writer's form is accepted: exactly sixteen digits, all lower case. Sixteen nibbles
    // fill 64 bits exactly, so the shifts never push out a digit already read.
    if (word.size() != 16)
        return std::nullopt;
    std::uint64_t id = 0;
    for (const char digit : word) {
        id <<= 4;
        if (digit >= '0' && digit <= '9')
            id |= static_cast<std::uint64_t>(digit - '0');
        else if (digit >= 'a' && digit <= 'f')
            id |= static_cast<std::uint64_t>(digit - 'a' + 10);
        else
            return std::nullopt;
    }
    return id;
}

SavedGameReading refuse(std::string reason)
{
    return {std::nullopt, std::move(reason)};
}

SavedGameReading damaged(std::size_t lineIndex, std::string_view what)
{
    return refuse("damaged at line " + std::to_string(lineIndex + 1) + ": " + std::string(what));
}

} // namespace

// Every line, the last "end" included, is ended by a line feed, which readSavedGame() requires of
// a whole file.
std::string writeSavedGame(const PlayedGame &game)
{
    std::string out;
    out += kMagicLine;
    out += "\nversion " + std::to_string(kSavedGameVersion);
    out += "\nsize " + std::to_string(game.size.pegs) + ' ' + std::to_string(game.size.colors) +
           ' ' + std::to_string(game.size.rows);
    out += "\ngame ";
    out += hexId(game.id);
    out += "\nvariant ";
    out += game.unique ? kWithoutReplacement : kWithReplacement;
    out += "\nsecret";
    appendCodes(out, game.secret);
    for (const PlayedRow &row : game.rows) {
        out += "\nrow";
        appendCodes(out, row.guess);
        // A row guessed 1 2 3 4 that Move played and that scored two black and one white becomes
        // "row 1 2 3 4 2 1 move".
        out += ' ' + std::to_string(row.score.black) + ' ' + std::to_string(row.score.white) + ' ';
        out += row.byMove ? kPlayedByMove : kPlayedByPlayer;
    }
    out += "\nplaced";
    appendCodes(out, game.placed);
    out += game.over ? "\nstate over" : "\nstate playing";
    out += "\nend\n";
    return out;
}

SavedGameReading readSavedGame(std::string_view bytes)
{
    if (bytes.empty())
        return refuse("the file is empty");
    // The size limit is applied before any parsing, so an oversized file is refused without being
    // read.
    if (bytes.size() > kSavedGameMaxBytes)
        return refuse("the file is too large to be a saved game");
    // The first line tells a foreign file; a cut inside it leaves a prefix.
    const std::size_t firstEnd = bytes.find('\n');
    const std::string_view first = bytes.substr(0, firstEnd);
    if (first != kMagicLine) {
        // With no line feed at all, a file that is the start of the magic line is taken as cut
        // short, and anything else as another program's file.
        if (firstEnd == std::string_view::npos && kMagicLine.substr(0, first.size()) == first)
            return refuse("the file is cut short");
        return refuse("not a Hueriddle saved game");
    }

    std::vector<std::string_view> lines;
    const bool whole = splitLines(bytes, lines);
    // Only lines ended by a line feed are kept, so fewer than two means the version line never
    // arrived whole.
    if (lines.size() < 2)
        return refuse("the file is cut short");
    std::int32_t version = 0;
    if (!numbers(lines[1], "version", 1, &version))
        return whole ? damaged(1, "no version") : refuse("the file is cut short");
    // This test comes before the file is required whole and ended by "end", so a later version's
    // file is recognised whatever its remaining lines hold.
    if (version > kSavedGameVersion) {
        SavedGameReading later = refuse("written by a later version of Hueriddle (file version " +
                                        std::to_string(version) + ")");
        later.laterVersion = true;
        return later;
    }
    if (version < 1)
        return damaged(1, "no version");
    if (!whole || lines.back() != "end")
        return refuse("the file is cut short");

    PlayedGame game;
    std::size_t at = 2;
    // Versions 1 to 3 have no size line and keep PlayedGame's default board.
    if (version >= 4) {
        std::int32_t size[3];
        if (!numbers(lines[at], "size", 3, size))
            return damaged(at, "no board size");
        game.size = {size[0], size[1], size[2]};
        // The size says how many codes the lines below hold: it is checked
        // before they are read.
        if (std::string fault = boardSizeFault(game.size); !fault.empty())
            return refuse("not a game that can be played: " + fault);
        ++at;
    }
    const rules::BoardSize &boardSize = game.size;
    const std::size_t pegs = static_cast<std::size_t>(boardSize.pegs);
    if (version >= 3) {
        const auto words = at < lines.size() ? fields(lines[at], "game") : std::nullopt;
        const auto id = words && words->size() == 1 ? readHexId((*words)[0]) : std::nullopt;
        if (!id)
            return damaged(at, "no game id");
        game.id = *id;
        ++at;
    }
    const auto variant = at < lines.size() ? fields(lines[at], "variant") : std::nullopt;
    if (!variant || variant->size() != 1 ||
        ((*variant)[0] != kWithReplacement && (*variant)[0] != kWithoutReplacement))
        return damaged(at, "no variant");
    game.unique = (*variant)[0] == kWithoutReplacement;
    ++at;
    game.secret = rules::Combination::blank(boardSize.pegs);
    if (at >= lines.size() || !numbers(lines[at], "secret", pegs, game.secret.data()))
        return damaged(at, "no secret");
    ++at;
    // For four pegs this reads "a row is not four codes and a score".
    const std::string rowFault = "a row is not " + countWord(boardSize.pegs) + " codes and a score";
    // Rows are read while lines start with the keyword; the first line that does not must be the
    // placed line.
    while (at < lines.size() && lines[at].substr(0, 4) == "row ") {
        // This cap also keeps push_back below kMaxRows, since the size's rows are within their
        // limits.
        if (game.rows.size() == static_cast<std::size_t>(boardSize.rows))
            return damaged(at, "more than " + countWord(boardSize.rows) + " rows");
        // From version 2 on, a row ends with who played it.
        std::string_view line = lines[at];
        bool byMove = false;
        if (version >= 2) {
            // The last word is split off first, so what remains reads as a version 1 row. "row 1 2
            // 3 4 2 1 move" leaves "row 1 2 3 4 2 1" with byMove set; a line with no blank gives
            // an empty word and is damaged.
            const std::size_t blank = line.rfind(' ');
            const std::string_view who =
                blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
            if (who != kPlayedByPlayer && who != kPlayedByMove)
                return damaged(at, rowFault + ", then player or move");
            byMove = who == kPlayedByMove;
            line = line.substr(0, blank);
        }
        // After the size check, pegs is at most kMaxPegs, so pegs + 2 values always fit.
        std::int32_t values[rules::kMaxPegs + 2];
        if (!numbers(line, "row", pegs + 2, values))
            return damaged(at, rowFault);
        PlayedRow row;
        row.guess = rules::Combination::blank(boardSize.pegs);
        for (std::size_t position = 0; position < pegs; ++position)
            row.guess[position] = values[position];
        // Codes and scores are read here only as numbers. Their ranges against the board and the
        // secret are left to consistencyFault() below.
        row.score = {values[pegs], values[pegs + 1]};
        row.byMove = byMove;
        game.rows.push_back(row);
        ++at;
    }
    game.placed = rules::Combination::blank(boardSize.pegs);
    if (at >= lines.size() || !numbers(lines[at], "placed", pegs, game.placed.data()))
        return damaged(at, "no placed pegs");
    ++at;
    if (at < lines.size() && lines[at] == "state playing")
        game.over = false;
    else if (at < lines.size() && lines[at] == "state over")
        game.over = true;
    else
        return damaged(at, "no state");
    ++at;
    // After the state line only one line may remain, and it is the "end" line already checked to
    // be last.
    if (at + 1 != lines.size())
        return damaged(at, "more lines than a saved game has");

    std::string fault = consistencyFault(game);
    if (!fault.empty())
        return refuse("not a game that can be played: " + fault);
    return {std::move(game), {}};
}

} // namespace records
