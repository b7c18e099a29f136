// The history's line format, from the bytes alone: a line written once reads
// the same forever, every game the writer gives reads back alike, and a line
// that is damaged, foreign, of a later version or of no game the program can
// play is told apart.

#include "records/HistoryLine.h"
#include "support/FailOnWarnings.h"
#include "support/RecordsTestSupport.h"

#include <QtTest>
#include <cstdio>
#include <string>
#include <vector>

using records::HistoryEntry;
using records::HistoryLineKind;

// Needed so the enum can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(HistoryLineKind)

namespace
{

// Writes a notation game as a history line, with a correct checksum from the writer itself.
std::string line(std::string_view game)
{
    return records::formatHistoryLine(notation::entry(game));
}

// `text` ended by its right checksum, as the writer would end it.
std::string sealed(const std::string &text)
{
    // Each byte is XORed into the 32-bit hash, which is then multiplied with wraparound. The
    // result is written as eight lowercase hex digits after " #". This lets hand-built lines pass
    // the checksum, so only their content decides how they read.
    std::uint32_t hash = 2166136261u;
    for (const char byte : text) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619u;
    }
    char hex[9];
    // hex holds the eight digits and the terminator that snprintf writes.
    std::snprintf(hex, sizeof hex, "%08x", hash);
    return text + " #" + hex;
}

QByteArray bytes(const std::string &text)
{
    return QByteArray::fromStdString(text);
}

} // namespace

class TestHistoryLine : public FailOnWarnings
{
    Q_OBJECT
private slots:
    void knownLines_data();
    void knownLines();
    void aGameWrittenTwiceIsCountedOnce_data();
    void aGameWrittenTwiceIsCountedOnce();
    void roundTrip_data();
    void roundTrip();
    void linesThatAreNotGames_data();
    void linesThatAreNotGames();
    void scanSkipsAndCounts();
};

// The format is what players keep from one version to the next: a line
// written once must read the same forever.
void TestHistoryLine::knownLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<HistoryEntry>("entry");
    QTest::addColumn<bool>("written");
    // The version 1 row expects the entry as the notation builds it, before any id is set.
    HistoryEntry game = notation::entry("with won 4512: 1122:11m 4512:40");
    QTest::newRow("version 1, which has no game id")
        << QByteArray("hueriddle 1 1765418400 with won 4512 1122:11m 4512:40 #07ef1d9d") << game
        << false;
    game.game.id = 0x0123456789abcdefu;
    QTest::newRow("version 2, with the game id")
        << QByteArray("hueriddle 2 1765418400 0123456789abcdef with won 4512 1122:11m 4512:40 "
                      "#d54e1c02")
        << game << true;
    HistoryEntry fivePegs =
        notation::entry("size 5x8x10 without won 81273: 12345:03 81274:40m 81273:50");
    fivePegs.game.id = 0x10e1;
    QTest::newRow("version 3, five pegs of eight colours and ten rows")
        << QByteArray("hueriddle 3 1765418400 00000000000010e1 5x8x10 without won 81273 12345:03 "
                      "81274:40m 81273:50 #7197a915")
        << fivePegs << true;
}

void TestHistoryLine::knownLines()
{
    QFETCH(QByteArray, text);
    QFETCH(HistoryEntry, entry);
    QFETCH(bool, written);
    HistoryEntry read;
    QCOMPARE(records::parseHistoryLine(text.toStdString(), read), HistoryLineKind::Game);
    QCOMPARE(read, entry);
    // Only lines the current writer still produces are compared byte for byte. Version 1 lines are
    // only read.
    if (written)
        QCOMPARE(bytes(records::formatHistoryLine(entry)), text);
}

void TestHistoryLine::aGameWrittenTwiceIsCountedOnce_data()
{
    QTest::addColumn<QList<quint64>>("ids");
    QTest::addColumn<int>("games");
    QTest::newRow("one game written twice") << QList<quint64>{7, 7} << 1;
    QTest::newRow("two games") << QList<quint64>{7, 8} << 2;
    QTest::newRow("a game twice among others") << QList<quint64>{7, 8, 7, 9} << 3;
    // Lines with id 0 are never merged: two such lines count as two games.
    QTest::newRow("lines without an id, as version 1 wrote them") << QList<quint64>{0, 0} << 2;
}

// A kill between the history line and the saved game writes a game's line
// again at the next start or at its end; the game is one.
void TestHistoryLine::aGameWrittenTwiceIsCountedOnce()
{
    QFETCH(QList<quint64>, ids);
    QFETCH(int, games);
    std::string history;
    for (const quint64 id : ids) {
        HistoryEntry entry = notation::entry("with won 4512: 1122:11m 4512:40");
        entry.game.id = id;
        history += records::formatHistoryLine(entry) + "\n";
    }
    std::vector<std::uint64_t> handed;
    // Each distinct id reaches the callback once. Example: ids {7, 8, 7, 9} give 3 games and 1
    // repeated line, which is the line count minus the games.
    const records::HistoryScan scan = records::scanHistory(
        history, [&](const HistoryEntry &entry) { handed.push_back(entry.game.id); });
    QCOMPARE(scan.games, std::int64_t(games));
    QCOMPARE(scan.repeated, std::int64_t(ids.size() - games));
    QCOMPARE(qsizetype(handed.size()), qsizetype(games));
    QCOMPARE(scan.unreadable, 0);
}

void TestHistoryLine::roundTrip_data()
{
    QTest::addColumn<HistoryEntry>("entry");
    QTest::newRow("won on the first row") << notation::entry("with won 1234: 1234:40");
    QTest::newRow("lost, eight rows by Move")
        << notation::entry("with lost 4565: 1111:00m 2222:00m 3333:00m 4444:10m 5554:12m "
                           "6545:22m 5645:13m 6455:13m");
    QTest::newRow("abandoned after two rows, without replacement")
        << notation::entry("without abandoned 6543: 4321:02 1234:02");
    QTest::newRow("at the epoch") << notation::entry("at 0 without won 1234: 1234:40");
    QTest::newRow("smallest board, lost after six rows")
        << notation::entry("size 3x4x6 with lost 123: 444:00 444:00 444:00 444:00 444:00 444:00m");
    QTest::newRow("smallest board without replacement, won")
        << notation::entry("size 3x4x6 without won 412: 123:02m 412:30");
    QTest::newRow("largest board, won on the tenth row")
        << notation::entry("size 6x8x10 with won 876543: 123456:04 123456:04 123456:04 123456:04 "
                           "123456:04 123456:04 123456:04 123456:04 123456:04m 876543:60");
    QTest::newRow("largest board without replacement, lost after ten rows")
        << notation::entry("size 6x8x10 without lost 876543: 123456:04 123456:04 123456:04 "
                           "123456:04 123456:04 123456:04 123456:04 123456:04 123456:04 "
                           "123456:04m");
    QTest::newRow("five pegs of eight colours without replacement, abandoned")
        << notation::entry("size 5x8x7 without abandoned 81273: 12345:03 81274:40m");
    QTest::newRow("the default colours and pegs on ten rows")
        << notation::entry("size 4x6x10 with lost 1234: 5555:00 5555:00 5555:00 5555:00 5555:00 "
                           "5555:00 5555:00 5555:00 5555:00 5555:00");
}

void TestHistoryLine::roundTrip()
{
    QFETCH(HistoryEntry, entry);
    // Checked first, so a failed round trip cannot come from an entry the rules would refuse
    // anyway.
    QCOMPARE(records::consistencyFault(entry.game), std::string());
    const std::string text = records::formatHistoryLine(entry);
    HistoryEntry read;
    QCOMPARE(records::parseHistoryLine(text, read), HistoryLineKind::Game);
    QCOMPARE(read, entry);
}

void TestHistoryLine::linesThatAreNotGames_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<HistoryLineKind>("kind");
    // The same game as the known lines, but with no row marked "m".
    const std::string good = line("with won 4512: 1122:11 4512:40");

    QTest::newRow("the line itself") << bytes(good) << HistoryLineKind::Game;
    QTest::newRow("empty") << QByteArray() << HistoryLineKind::Unreadable;
    QTest::newRow("foreign text") << QByteArray("[General]") << HistoryLineKind::Unreadable;
    QTest::newRow("cut short") << bytes(good.substr(0, good.size() / 2))
                               << HistoryLineKind::Unreadable;
    // Dropping the last character leaves a checksum of seven hex digits.
    QTest::newRow("checksum cut short")
        << bytes(good.substr(0, good.size() - 1)) << HistoryLineKind::Unreadable;
    std::string flipped = good;
    // Only the scored row contains "4512:40", because the secret is written without a colon. The
    // row becomes 3512:40 and no longer matches the checksum.
    flipped[good.find("4512:40")] = '3';
    QTest::newRow("a digit changed") << bytes(flipped) << HistoryLineKind::Unreadable;
    std::string upper = good;
    // Upper-cases the eight checksum digits. The row is added only if that changed something,
    // since a checksum of decimal digits only would stay the same.
    for (std::size_t at = good.size() - 8; at < good.size(); ++at)
        upper[at] = char(std::toupper(static_cast<unsigned char>(upper[at])));
    if (upper != good)
        QTest::newRow("checksum in capitals") << bytes(upper) << HistoryLineKind::Unreadable;
    QTest::newRow("carriage return kept at the end")
        << bytes(good + "\r") << HistoryLineKind::Unreadable;
    // Removes " #" and the eight digits (ten characters), adds a blank and seals again. The
    // checksum is right, but two blanks now come before "#".
    QTest::newRow("two blanks before the checksum, sealed again")
        << bytes(sealed(good.substr(0, good.size() - 10) + " ")) << HistoryLineKind::Unreadable;
    // A version above 3 is recognised before any checksum. Even this line without one counts as a
    // later version and not as damage.
    QTest::newRow("a later version")
        << QByteArray("hueriddle 4 anything at all") << HistoryLineKind::LaterVersion;
    QTest::newRow("a much later version")
        << QByteArray("hueriddle 999999999") << HistoryLineKind::LaterVersion;
    // Version 0 and a version written with a leading zero are unreadable, not later.
    QTest::newRow("version 0") << QByteArray("hueriddle 0 1 with won 1234 1234:40 #00000000")
                               << HistoryLineKind::Unreadable;
    QTest::newRow("version with a leading zero")
        << QByteArray("hueriddle 02 x") << HistoryLineKind::Unreadable;
    // Whole and with a right checksum, but no game the program can play.
    QTest::newRow("a score that does not match the secret")
        << bytes(line("with abandoned 1234: 1111:00!")) << HistoryLineKind::Unreadable;
    QTest::newRow("a repeat without replacement")
        << bytes(line("without abandoned 1234: 1122:11")) << HistoryLineKind::Unreadable;
    QTest::newRow("abandoned before any row")
        << bytes(line("with abandoned 1234:")) << HistoryLineKind::Unreadable;
    const std::string start = "hueriddle 1 1765418400 with ";
    // Seven rows scoring 00 against 1234. With one more row they fill the eight rows of the
    // default board.
    const std::string eightMisses = " 5555:00 5555:00 5555:00 5555:00 5555:00 5555:00 5555:00";
    QTest::newRow("won on the eighth row, as written")
        << bytes(sealed(start + "won 1234" + eightMisses + " 1234:40")) << HistoryLineKind::Game;
    QTest::newRow("named won, eight rows without a win")
        << bytes(sealed(start + "won 1234" + eightMisses + " 5555:00"))
        << HistoryLineKind::Unreadable;
    QTest::newRow("named lost, won on the eighth row")
        << bytes(sealed(start + "lost 1234" + eightMisses + " 1234:40"))
        << HistoryLineKind::Unreadable;
    QTest::newRow("named won, the last row not four black")
        << bytes(sealed(start + "won 1234 1111:10")) << HistoryLineKind::Unreadable;
    // A game named lost must have used all eight rows.
    QTest::newRow("named lost after seven rows")
        << bytes(sealed(start + "lost 1234" + eightMisses)) << HistoryLineKind::Unreadable;
    QTest::newRow("named abandoned after eight rows")
        << bytes(sealed(start + "abandoned 1234" + eightMisses + " 5555:00"))
        << HistoryLineKind::Unreadable;
    QTest::newRow("named abandoned with four black")
        << bytes(sealed(start + "abandoned 1234 1234:40")) << HistoryLineKind::Unreadable;

    // The board size a version 3 line names, and the default one of the others.
    const std::string v3 = "hueriddle 3 1765418400 00000000000010e1 ";
    QTest::newRow("version 3, sealed by hand")
        << bytes(sealed(v3 + "5x8x10 without won 81273 12345:03 81274:40m 81273:50"))
        << HistoryLineKind::Game;
    // A version 3 line may not name the default 4x6x8 board. The default board belongs to the
    // version 2 form.
    QTest::newRow("version 3 naming the default board, written as version 2")
        << bytes(sealed(v3 + "4x6x8 with won 1234 1234:40")) << HistoryLineKind::Unreadable;
    QTest::newRow("version 3 without a size")
        << bytes(sealed(v3 + "with won 1234 1234:40")) << HistoryLineKind::Unreadable;
    QTest::newRow("a size of two numbers")
        << bytes(sealed(v3 + "4x8 with won 1234 1234:40")) << HistoryLineKind::Unreadable;
    QTest::newRow("a size of four numbers")
        << bytes(sealed(v3 + "4x8x8x8 with won 1234 1234:40")) << HistoryLineKind::Unreadable;
    QTest::newRow("a size with a leading zero")
        << bytes(sealed(v3 + "4x8x08 with won 1234 1234:40")) << HistoryLineKind::Unreadable;
    // Seven pegs, nine colours and five rows lie outside the limits. Other rows here accept 3x4x6
    // and 6x8x10.
    QTest::newRow("seven pegs") << bytes(sealed(v3 + "7x8x10 with won 1234567 1234567:70"))
                                << HistoryLineKind::Unreadable;
    QTest::newRow("nine colours") << bytes(sealed(v3 + "4x9x8 with won 1234 1234:40"))
                                  << HistoryLineKind::Unreadable;
    QTest::newRow("five rows") << bytes(sealed(v3 + "4x8x5 with won 1234 1234:40"))
                               << HistoryLineKind::Unreadable;
    // On 3x4x6 only codes 1 to 4 exist, so 5 is refused.
    QTest::newRow("a code above the board's colours")
        << bytes(sealed(v3 + "3x4x6 with won 125 125:30")) << HistoryLineKind::Unreadable;
    QTest::newRow("a code 7 on the default board")
        << bytes(sealed(start + "won 1237 1237:40")) << HistoryLineKind::Unreadable;
    QTest::newRow("a code 9") << bytes(sealed(v3 + "4x8x8 with won 1239 1239:40"))
                              << HistoryLineKind::Unreadable;
    QTest::newRow("a row longer than the pegs")
        << bytes(sealed(v3 + "3x4x6 with abandoned 123 1234:30")) << HistoryLineKind::Unreadable;
    QTest::newRow("a secret longer than the pegs")
        << bytes(sealed(v3 + "3x4x6 with won 1234 123:30")) << HistoryLineKind::Unreadable;
    QTest::newRow("a secret of five codes on the default board")
        << bytes(sealed(start + "won 12345 12345:50")) << HistoryLineKind::Unreadable;
    QTest::newRow("seven rows on a board of six")
        << bytes(sealed(v3 + "3x4x6 with lost 123 444:00 444:00 444:00 444:00 444:00 444:00 "
                             "444:00"))
        << HistoryLineKind::Unreadable;
    QTest::newRow("lost after six rows on a board of six")
        << bytes(sealed(v3 + "3x4x6 with lost 123 444:00 444:00 444:00 444:00 444:00 444:00"))
        << HistoryLineKind::Game;
    // Without replacement, five pegs cannot all differ when there are only four colours.
    QTest::newRow("without replacement, fewer colours than pegs")
        << bytes(sealed(v3 + "5x4x8 without won 12341 12341:50")) << HistoryLineKind::Unreadable;
    QTest::newRow("named won, four black of five pegs")
        << bytes(sealed(v3 + "5x8x10 with won 12345 12346:40")) << HistoryLineKind::Unreadable;
    QTest::newRow("named abandoned, five black of five pegs")
        << bytes(sealed(v3 + "5x8x10 with abandoned 12345 12345:50"))
        << HistoryLineKind::Unreadable;
    QTest::newRow("a count above the pegs")
        << bytes(sealed(v3 + "3x4x6 with abandoned 123 444:40")) << HistoryLineKind::Unreadable;
}

void TestHistoryLine::linesThatAreNotGames()
{
    QFETCH(QByteArray, text);
    QFETCH(HistoryLineKind, kind);
    HistoryEntry read;
    // 42 is a marker: any line that is not a game must leave the entry unchanged.
    read.endedAt = 42;
    const HistoryLineKind actual = records::parseHistoryLine(
        std::string_view(text.constData(), std::size_t(text.size())), read);
    QCOMPARE(int(actual), int(kind));
    if (kind != HistoryLineKind::Game)
        QCOMPARE(read.endedAt, 42); // untouched
}

void TestHistoryLine::scanSkipsAndCounts()
{
    const HistoryEntry first = notation::entry("with won 1234: 1234:40");
    const HistoryEntry second = notation::entry(
        "without lost 6543: 1234:02 1234:02 1234:02 1234:02 1234:02 1234:02 1234:02 1234:02");
    const std::string third = line("with abandoned 1111: 2222:00");
    // A torn line, ended by the next write; a foreign line; an empty line; a
    // later version's line; and at the end a line torn by a kill.
    const std::string history = records::formatHistoryLine(first) + "\n" + third.substr(0, 20) +
                                "\n" + "foreign\n" + "\n" + "hueriddle 4 a later line\n" +
                                records::formatHistoryLine(second) + "\n" +
                                third.substr(0, third.size() - 3);
    std::vector<HistoryEntry> games;
    const records::HistoryScan scan =
        records::scanHistory(history, [&](const HistoryEntry &entry) { games.push_back(entry); });
    QCOMPARE(games.size(), std::size_t{2});
    QCOMPARE(games[0], first);
    QCOMPARE(games[1], second);
    QCOMPARE(scan.games, 2);
    // Two unreadable lines, the torn one and the foreign one. The empty line and the final torn
    // piece are not counted here. The final piece only sets tornEnd.
    QCOMPARE(scan.unreadable, 2);
    QCOMPARE(scan.laterVersion, 1);
    QVERIFY(scan.tornEnd);

    const records::HistoryScan whole =
        records::scanHistory(records::formatHistoryLine(first) + "\n", [](const HistoryEntry &) {});
    // A history ending in a newline has no torn end.
    QVERIFY(!whole.tornEnd);
    QCOMPARE(whole.unreadable, 0);
}

QTEST_APPLESS_MAIN(TestHistoryLine)
#include "tst_historyline.moc"
