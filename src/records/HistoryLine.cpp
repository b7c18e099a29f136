/*
 * Writes and reads the history's lines in the layout HistoryLine.h gives. formatHistoryLine builds
 * the fields in order and then appends a checksum over all of them. parseHistoryLine checks the
 * prefix, then the version, then the checksum, and only then walks the fields left to right with
 * nextField; each field goes through a small reader that takes only the exact form the writer
 * produces. A well formed line must also pass consistencyFault, so a line describing an impossible
 * game is still Unreadable.
 */
#include "records/HistoryLine.h"

namespace records
{

namespace
{

constexpr std::string_view kMagic = "hueriddle ";
constexpr std::string_view kChecksumMark = " #";
constexpr std::size_t kChecksumDigits = 8;
constexpr std::size_t kGameIdDigits = 16;
// Seconds of twelve digits reach past the year 30000.
constexpr std::size_t kMaxTimeDigits = 12;
constexpr std::size_t kMaxVersionDigits = 9;
constexpr char kSizeSeparator = 'x';
// Each of pegs, colours and rows is at most two digits.
constexpr std::size_t kMaxSizeDigits = 2;

// Each byte is xored in as unsigned, so bytes above 127 hash alike whatever the signedness of
// char, and the hash is then multiplied.
std::uint32_t fnv1a(std::string_view bytes)
{
    std::uint32_t hash = 2166136261u;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619u;
    }
    return hash;
}

constexpr std::string_view resultName(GameResult result)
{
    // Abandoned breaks out to the name after the switch, which also serves any other value.
    switch (result) {
    case GameResult::Won:
        return "won";
    case GameResult::Lost:
        return "lost";
    case GameResult::Abandoned:
        break;
    }
    return "abandoned";
}

void appendCombination(std::string &out, const rules::Combination &combination)
{
    // Each code becomes one character, '0' plus the code, with no separator; readCombination reads
    // them back by position.
    for (std::int32_t code : combination)
        out.push_back(static_cast<char>('0' + code));
}

// Reads the text up to the next blank (or the end) and moves past the blank.
std::string_view nextField(std::string_view &rest)
{
    // With no blank left, the whole rest is the field and the rest is emptied; two blanks in a row
    // give an empty field.
    const std::size_t blank = rest.find(' ');
    const std::string_view field = rest.substr(0, blank);
    rest.remove_prefix(blank == std::string_view::npos ? rest.size() : blank + 1);
    return field;
}

// A decimal number without a sign or a needless leading zero.
bool readNumber(std::string_view text, std::size_t maxDigits, std::int64_t &value)
{
    // Refusing "" and "07" gives each number one spelling; at most twelve digits always fit
    // std::int64_t. Example: "305" builds 3, then 30, then 305.
    if (text.empty() || text.size() > maxDigits || (text.size() > 1 && text[0] == '0'))
        return false;
    value = 0;
    for (const char digit : text) {
        if (digit < '0' || digit > '9')
            return false;
        value = value * 10 + (digit - '0');
    }
    return true;
}

// A digit of a code of the largest board; the game's consistency checks it
// against its own board.
bool readCode(char digit, std::int32_t &code)
{
    if (digit < '0' + rules::kFirstCode || digit > '0' + rules::kMaxCode)
        return false;
    code = digit - '0';
    return true;
}

bool readCombination(std::string_view text, const rules::BoardSize &size,
                     rules::Combination &combination)
{
    // Exactly one digit per peg: "123" on a four-peg board is refused before any digit is read.
    const std::size_t pegs = static_cast<std::size_t>(size.pegs);
    if (text.size() != pegs)
        return false;
    combination = rules::Combination::blank(size.pegs);
    for (std::size_t position = 0; position < pegs; ++position)
        if (!readCode(text[position], combination[position]))
            return false;
    return true;
}

bool readCount(char digit, const rules::BoardSize &size, std::int32_t &count)
{
    // A count runs from 0 to the board's pegs: on four pegs '0' to '4' pass and '5' fails.
    if (digit < '0' || digit > '0' + size.pegs)
        return false;
    count = digit - '0';
    return true;
}

// "1122:11" or "1122:11m" on a board of four pegs.
bool readRow(std::string_view text, const rules::BoardSize &size, PlayedRow &row)
{
    const std::size_t pegs = static_cast<std::size_t>(size.pegs);
    // Four pegs take eight characters, or nine with the mark: "1122:11m" gives guess 1122, black
    // 1, white 1, and byMove, because a ninth character is present and it is 'm'.
    if (text.size() != pegs + 3 && text.size() != pegs + 4)
        return false;
    if (!readCombination(text.substr(0, pegs), size, row.guess) || text[pegs] != ':' ||
        !readCount(text[pegs + 1], size, row.score.black) ||
        !readCount(text[pegs + 2], size, row.score.white))
        return false;
    row.byMove = text.size() == pegs + 4;
    return !row.byMove || text[pegs + 3] == 'm';
}

// "4x6x8": a size within the limits.
bool readSize(std::string_view text, rules::BoardSize &size)
{
    // Every part but the last must end at an 'x', and the last must run to the end: "5x8x10" reads
    // 5, 8 and 10, while "5x8" and "5x8x10x2" fail the separator test.
    std::int64_t parts[3] = {};
    for (std::size_t part = 0; part < 3; ++part) {
        const std::size_t separator = text.find(kSizeSeparator);
        const bool last = part == 2;
        if ((separator == std::string_view::npos) != last)
            return false;
        if (!readNumber(text.substr(0, separator), kMaxSizeDigits, parts[part]))
            return false;
        text.remove_prefix(last ? text.size() : separator + 1);
    }
    size = {static_cast<int>(parts[0]), static_cast<int>(parts[1]), static_cast<int>(parts[2])};
    return size.isValid();
}

void appendHex(std::string &out, std::uint64_t value, std::size_t digits)
{
    static constexpr char kHexDigits[] = "0123456789abcdef";
    // Exactly `digits` lower-case digits, highest nibble first and zero-padded: 0x2a with eight
    // digits gives "0000002a".
    for (std::size_t digit = digits; digit-- > 0;)
        out.push_back(kHexDigits[(value >> (4 * digit)) & 0xfu]);
}

template <typename Unsigned>
bool readHex(std::string_view text, std::size_t digits, Unsigned &value)
{
    // Only the exact width and lower-case digits are taken, as appendHex writes them, so each
    // value has one spelling.
    if (text.size() != digits)
        return false;
    value = 0;
    for (const char digit : text) {
        value <<= 4;
        if (digit >= '0' && digit <= '9')
            value |= static_cast<Unsigned>(digit - '0');
        else if (digit >= 'a' && digit <= 'f')
            value |= static_cast<Unsigned>(digit - 'a' + 10);
        else
            return false;
    }
    return true;
}

} // namespace

std::string formatHistoryLine(const HistoryEntry &entry)
{
    const PlayedGame &game = entry.game;
    std::string line;
    // Default-board games are written as version 2 lines without a size, so readers of version 2
    // still read them; other sizes take the current version and the size field.
    const bool defaultBoard = game.size == rules::kDefaultBoardSize;
    line.reserve(64 + (rules::kMaxPegs + 5) * rules::kMaxRows);
    line += kMagic;
    line += std::to_string(defaultBoard ? kDefaultBoardHistoryVersion : kHistoryVersion);
    line += ' ';
    line += std::to_string(entry.endedAt);
    line += ' ';
    appendHex(line, game.id, kGameIdDigits);
    if (!defaultBoard) {
        line += ' ';
        line += std::to_string(game.size.pegs);
        line += kSizeSeparator;
        line += std::to_string(game.size.colors);
        line += kSizeSeparator;
        line += std::to_string(game.size.rows);
    }
    line += game.unique ? " without " : " with ";
    line += resultName(game.result());
    line += ' ';
    appendCombination(line, game.secret);
    for (const PlayedRow &row : game.rows) {
        line += ' ';
        appendCombination(line, row.guess);
        line += ':';
        line.push_back(static_cast<char>('0' + row.score.black));
        line.push_back(static_cast<char>('0' + row.score.white));
        if (row.byMove)
            line += 'm';
    }
    // The hash covers the magic and the version too, as parseHistoryLine hashes everything before
    // " #".
    const std::uint32_t checksum = fnv1a(line);
    line += kChecksumMark;
    appendHex(line, checksum, kChecksumDigits);
    return line;
}

HistoryLineKind parseHistoryLine(std::string_view line, HistoryEntry &entry)
{
    if (!line.starts_with(kMagic))
        return HistoryLineKind::Unreadable;
    std::string_view rest = line.substr(kMagic.size());
    std::int64_t version = 0;
    // Version 0 and malformed versions make the line Unreadable; a higher version is reported
    // before any of its fields, whose layout may differ, are looked at.
    if (!readNumber(nextField(rest), kMaxVersionDigits, version) || version < 1)
        return HistoryLineKind::Unreadable;
    if (version > kHistoryVersion)
        return HistoryLineKind::LaterVersion;

    // The checksum first: a damaged line is refused whatever it looks like.
    constexpr std::size_t kTail = kChecksumMark.size() + kChecksumDigits;
    // `rest` starts after the version, so this keeps the ten-character tail of " #" and eight hex
    // digits from overlapping the version field.
    if (rest.size() < kTail)
        return HistoryLineKind::Unreadable;
    const std::size_t mark = line.size() - kTail;
    std::uint32_t checksum = 0;
    if (line.substr(mark, kChecksumMark.size()) != kChecksumMark ||
        !readHex(line.substr(mark + kChecksumMark.size()), kChecksumDigits, checksum) ||
        fnv1a(line.substr(0, mark)) != checksum)
        return HistoryLineKind::Unreadable;
    rest.remove_suffix(kTail);
    // Fields are parted by single blanks; one more at the end would be
    // dropped unseen by the reading below.
    if (rest.ends_with(' '))
        return HistoryLineKind::Unreadable;

    // Fields go into a local entry, so `entry` keeps its old value on every refusal below.
    HistoryEntry read;
    if (!readNumber(nextField(rest), kMaxTimeDigits, read.endedAt))
        return HistoryLineKind::Unreadable;
    PlayedGame &game = read.game;
    // Version 1 lines carry no id, and only version 3 lines carry a size; a version 3 line naming
    // the default board is refused, so a game has one form of line.
    if (version >= 2 && !readHex(nextField(rest), kGameIdDigits, game.id))
        return HistoryLineKind::Unreadable;
    if (version >= 3 &&
        (!readSize(nextField(rest), game.size) || game.size == rules::kDefaultBoardSize))
        return HistoryLineKind::Unreadable;
    const std::string_view variant = nextField(rest);
    if (variant != "with" && variant != "without")
        return HistoryLineKind::Unreadable;
    game.unique = variant == "without";
    const std::string_view resultWord = nextField(rest);
    GameResult result = GameResult::Abandoned;
    if (resultWord == resultName(GameResult::Won))
        result = GameResult::Won;
    else if (resultWord == resultName(GameResult::Lost))
        result = GameResult::Lost;
    else if (resultWord != resultName(GameResult::Abandoned))
        return HistoryLineKind::Unreadable;
    // `over` comes from the word; consistencyFault checks it against the rows, and the result()
    // comparison below tells won from lost.
    game.over = result != GameResult::Abandoned;
    if (!readCombination(nextField(rest), game.size, game.secret))
        return HistoryLineKind::Unreadable;
    // A written game has no placed pegs, but consistencyFault wants one placed entry per peg.
    game.placed = rules::Combination::blank(game.size.pegs);
    while (!rest.empty()) {
        PlayedRow row;
        // full() stops rows beyond what the container holds; consistencyFault separately caps them
        // at the board's rows.
        if (game.rows.full() || !readRow(nextField(rest), game.size, row))
            return HistoryLineKind::Unreadable;
        game.rows.push_back(row);
    }
    // A game is written once a row is committed; the result named must be
    // the one the rows make, as "won" and "lost" both mean over.
    if (game.rows.empty() || game.result() != result || !consistencyFault(game).empty())
        return HistoryLineKind::Unreadable;
    entry = read;
    return HistoryLineKind::Game;
}

} // namespace records
