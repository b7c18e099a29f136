/*
 * Tests rules::countPossibleSecrets and rules::lookBack. These count the secrets still consistent
 * with a sequence of scored rows and, for each row, give the counts before and after it and
 * whether its guess could itself have been the secret. Hand-worked tables check exact counts on
 * the four-peg, six-colour variant. Games played by rules::autoPlay or with random guesses are
 * checked prefix by prefix against a brute force that writes out every secret and scores it by
 * hand. The same comparison is repeated on other board sizes with everySecretOf and
 * scoreByHandOnAnyBoard, and the count with no rows is checked against BoardSize::secretCount.
 */
#include "rules/SecretCount.h"
#include "support/AutoPlay.h"
#include "support/BoardSizeTestSupport.h"
#include "support/FailOnWarnings.h"
#include "support/RulesTestSupport.h"

#include <QtTest>
#include <algorithm>
#include <random>
#include <vector>

using rules::Combination;
using rules::RowHindsight;
using rules::ScoredRow;

// Registered as metatypes so the vectors can serve as table columns read back by QFETCH.
Q_DECLARE_METATYPE(std::vector<ScoredRow>)
Q_DECLARE_METATYPE(std::vector<RowHindsight>)

namespace
{

// Scoring as a player does it by hand: first the pegs in place, then for each
// remaining peg of the guess a matching, not yet used peg of the secret.
rules::Score scoreByHand(const Combination &secret, const Combination &guess)
{
    // The used flags stop one peg from counting twice: a black peg is marked on both sides, and
    // each white marks the secret peg it consumed. Worked: secret 1 2 1 1 against guess 1 1 2 3
    // gives 1 black at position 0. The guess's 1 then takes the secret's position 2 and its 2
    // takes position 1, so the score is 1 black 2 white.
    std::array<bool, 4> secretUsed{};
    std::array<bool, 4> guessUsed{};
    rules::Score result;
    for (int i = 0; i < 4; ++i)
        if (secret[i] == guess[i]) {
            ++result.black;
            secretUsed[i] = guessUsed[i] = true;
        }
    for (int i = 0; i < 4; ++i) {
        if (guessUsed[i])
            continue;
        for (int j = 0; j < 4; ++j)
            if (!secretUsed[j] && secret[j] == guess[i]) {
                ++result.white;
                secretUsed[j] = true;
                break;
            }
    }
    return result;
}

// Every secret of the variant, written out by nested loops.
std::vector<Combination> everySecret(bool unique)
{
    // Codes run from 1 to 6 at each of four positions, giving 1296 secrets, or the 360 with no
    // repeated code when unique is set.
    std::vector<Combination> secrets;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            for (int c = 1; c <= 6; ++c)
                for (int d = 1; d <= 6; ++d) {
                    const Combination secret{a, b, c, d};
                    if (!unique || !rules::hasRepeatedCode(secret))
                        secrets.push_back(secret);
                }
    return secrets;
}

// Counts the secrets consistent with rows[0, upTo), and upTo must not exceed rows.size(). With
// upTo zero the all_of range is empty, so every secret of the variant counts.
int bruteForceCount(const std::vector<ScoredRow> &rows, std::size_t upTo, bool unique)
{
    int count = 0;
    for (const Combination &secret : everySecret(unique))
        if (std::all_of(
                rows.begin(), rows.begin() + std::ptrdiff_t(upTo),
                [&](const ScoredRow &row) { return scoreByHand(secret, row.guess) == row.score; }))
            ++count;
    return count;
}

} // namespace

class TestSecretCount : public FailOnWarnings
{
    Q_OBJECT
private slots:
    void handWorkedCounts_data();
    void handWorkedCounts();
    void handWorkedLookBack_data();
    void handWorkedLookBack();
    void agreesWithBruteForce_data();
    void agreesWithBruteForce();
    void countsEverySecretWithNoRow_data();
    void countsEverySecretWithNoRow();
    void agreesWithBruteForceOnOtherBoards_data();
    void agreesWithBruteForceOnOtherBoards();
};

void TestSecretCount::handWorkedCounts_data()
{
    // Each ScoredRow is written as {guess, {black, white}}, the score that the guess received.
    QTest::addColumn<std::vector<ScoredRow>>("rows");
    QTest::addColumn<bool>("unique");
    QTest::addColumn<int>("count");
    QTest::newRow("no row, with replacement: 6^4") << std::vector<ScoredRow>{} << false << 1296;
    QTest::newRow("no row, without replacement: 6*5*4*3")
        << std::vector<ScoredRow>{} << true << 360;
    // One 1 and one 2 are in the secret, one of them in place: 208.
    QTest::newRow("(1,1,2,2) 1 black 1 white, with replacement")
        << std::vector<ScoredRow>{{{1, 1, 2, 2}, {1, 1}}} << false << 208;
    QTest::newRow("(1,1,1,1) nothing: no 1 anywhere, 5^4")
        << std::vector<ScoredRow>{{{1, 1, 1, 1}, {0, 0}}} << false << 625;
    QTest::newRow("(1,1,1,1) nothing, without replacement: 5*4*3*2")
        << std::vector<ScoredRow>{{{1, 1, 1, 1}, {0, 0}}} << true << 120;
    QTest::newRow("(1,1,1,1) 1 black: one 1, 4 places * 5^3")
        << std::vector<ScoredRow>{{{1, 1, 1, 1}, {1, 0}}} << false << 500;
    QTest::newRow("(1,2,3,4) nothing: only 5 and 6 left, 2^4")
        << std::vector<ScoredRow>{{{1, 2, 3, 4}, {0, 0}}} << false << 16;
    QTest::newRow("(1,2,3,4) nothing, without replacement: four colours from two")
        << std::vector<ScoredRow>{{{1, 2, 3, 4}, {0, 0}}} << true << 0;
    QTest::newRow("(1,2,3,4) 4 white, without replacement: the 9 derangements")
        << std::vector<ScoredRow>{{{1, 2, 3, 4}, {0, 4}}} << true << 9;
    QTest::newRow("(1,2,3,4) 4 black: the guess alone")
        << std::vector<ScoredRow>{{{1, 2, 3, 4}, {4, 0}}} << false << 1;
    QTest::newRow("no 1 and no 2: 4^4")
        << std::vector<ScoredRow>{{{1, 1, 1, 1}, {0, 0}}, {{2, 2, 2, 2}, {0, 0}}} << false << 256;
    // No 1; exactly one 2, not at positions 1 to 3, so at 0; the rest from
    // 3 to 6.
    QTest::newRow("no 1, then (1,2,2,2) 0 black 1 white: 4^3")
        << std::vector<ScoredRow>{{{1, 1, 1, 1}, {0, 0}}, {{1, 2, 2, 2}, {0, 1}}} << false << 64;
}

void TestSecretCount::handWorkedCounts()
{
    QFETCH(std::vector<ScoredRow>, rows);
    QFETCH(bool, unique);
    QFETCH(int, count);
    QCOMPARE(rules::countPossibleSecrets(rows, unique), count);
}

void TestSecretCount::handWorkedLookBack_data()
{
    QTest::addColumn<std::vector<ScoredRow>>("rows");
    QTest::addColumn<bool>("unique");
    QTest::addColumn<std::vector<RowHindsight>>("expected");
    // Each RowHindsight is {before, after, couldBeSecret}: the count before the row, the count
    // including it, and whether its guess agrees with every earlier row.
    QTest::newRow("no row") << std::vector<ScoredRow>{} << false << std::vector<RowHindsight>{};
    QTest::newRow("two rows that could each have won")
        << std::vector<ScoredRow>{{{1, 1, 1, 1}, {0, 0}}, {{2, 2, 2, 2}, {0, 0}}} << false
        << std::vector<RowHindsight>{{1296, 625, true}, {625, 256, true}};
    // 1 2 2 2 contains the 1 that the first row ruled out, so it could not have been the secret.
    // Its score still narrows 625 down to 64.
    QTest::newRow("a second row played with a colour known to be absent")
        << std::vector<ScoredRow>{{{1, 1, 1, 1}, {0, 0}}, {{1, 2, 2, 2}, {0, 1}}} << false
        << std::vector<RowHindsight>{{1296, 625, true}, {625, 64, false}};
    // 2 1 4 3 is one of the 9 derangements and scores 4 black, so it leaves just that one secret.
    QTest::newRow("without replacement, a winning row after the derangements")
        << std::vector<ScoredRow>{{{1, 2, 3, 4}, {0, 4}}, {{2, 1, 4, 3}, {4, 0}}} << true
        << std::vector<RowHindsight>{{360, 9, true}, {9, 1, true}};
    // With no earlier row, this guess is refused as a secret only because it repeats codes, which
    // no unique secret does.
    QTest::newRow("a repeated guess cannot be a secret without replacement")
        << std::vector<ScoredRow>{{{1, 1, 2, 2}, {1, 1}}} << true
        << std::vector<RowHindsight>{{360, 48, false}};
}

void TestSecretCount::handWorkedLookBack()
{
    QFETCH(std::vector<ScoredRow>, rows);
    QFETCH(bool, unique);
    QFETCH(std::vector<RowHindsight>, expected);
    const std::vector<RowHindsight> actual = rules::lookBack(rows, unique);
    // Sizes are compared first, so the loop below stays within actual.
    QCOMPARE(actual.size(), expected.size());
    for (std::size_t row = 0; row < expected.size(); ++row) {
        QCOMPARE(actual[row].before, expected[row].before);
        QCOMPARE(actual[row].after, expected[row].after);
        QCOMPARE(actual[row].couldBeSecret, expected[row].couldBeSecret);
    }
}

void TestSecretCount::agreesWithBruteForce_data()
{
    QTest::addColumn<bool>("unique");
    QTest::addColumn<bool>("byMove");
    QTest::newRow("with replacement, rows by Move") << false << true;
    QTest::newRow("without replacement, rows by Move") << true << true;
    QTest::newRow("with replacement, random rows") << false << false;
    QTest::newRow("without replacement, random rows") << true << false;
}

// Games against random secrets, played by Move or with random guesses, each
// prefix counted by the rules and by brute force over every secret.
void TestSecretCount::agreesWithBruteForce()
{
    QFETCH(bool, unique);
    QFETCH(bool, byMove);
    // Each data row gets its own fixed seed, so any failing game can be reproduced.
    std::mt19937 random(20261211u + unsigned(unique) * 2u + unsigned(byMove));
    const std::vector<Combination> secrets = everySecret(unique);
    for (int game = 0; game < 12; ++game) {
        // The secret is picked from the same list that the brute force scans.
        const Combination secret = secrets[random() % secrets.size()];
        std::vector<ScoredRow> rows;
        if (byMove) {
            // Only the first rowCount rows of the played game are kept for the check.
            const rules::AutoPlayedGame played = rules::autoPlay(secret, unique);
            rows.assign(played.rows.begin(), played.rows.begin() + played.rowCount);
        } else {
            // Random guesses come from the secret list, so in a unique game they never repeat a
            // code, and couldBeSecret then depends only on the earlier rows.
            for (int row = 0; row < 8; ++row) {
                const Combination guess = secrets[random() % secrets.size()];
                // Rows are scored against the real secret, so that secret stays consistent with
                // every prefix.
                rows.push_back({guess, scoreByHand(secret, guess)});
            }
        }
        const std::vector<RowHindsight> hindsight = rules::lookBack(rows, unique);
        QCOMPARE(hindsight.size(), rows.size());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            // before must match the brute force over the rows above this one, and after must match
            // it with this row included.
            QCOMPARE(hindsight[row].before, bruteForceCount(rows, row, unique));
            QCOMPARE(hindsight[row].after, bruteForceCount(rows, row + 1, unique));
            // countPossibleSecrets on the same prefix must equal lookBack's after count, so the
            // two functions are held to each other.
            QCOMPARE(rules::countPossibleSecrets(std::span(rows.data(), row + 1), unique),
                     hindsight[row].after);
            const bool agrees = std::all_of(
                rows.begin(), rows.begin() + std::ptrdiff_t(row), [&](const ScoredRow &earlier) {
                    // The row's guess takes the secret's place in scoreByHand. It could have been
                    // the secret exactly when every earlier row would have scored the same against
                    // it.
                    return scoreByHand(rows[row].guess, earlier.guess) == earlier.score;
                });
            QCOMPARE(hindsight[row].couldBeSecret, agrees);
            // The secret itself is always among the possible ones.
            QVERIFY(hindsight[row].after >= 1);
        }
    }
}

void TestSecretCount::countsEverySecretWithNoRow_data()
{
    using rules::BoardSize;
    QTest::addColumn<BoardSize>("size");
    QTest::addColumn<bool>("unique");
    QTest::addColumn<int>("count");
    // BoardSize is {pegs, colors, rows}, and each expected count here is worked from pegs and
    // colours alone.
    QTest::newRow("3 pegs, 4 colours: 4^3") << BoardSize{3, 4, 6} << false << 64;
    QTest::newRow("3 pegs, 4 colours, unique: 4*3*2") << BoardSize{3, 4, 6} << true << 24;
    QTest::newRow("4 pegs, 4 colours, unique: 4!") << BoardSize{4, 4, 8} << true << 24;
    // Five distinct codes cannot come from four colours, so the unique count is zero.
    QTest::newRow("5 pegs, 4 colours, unique: none") << BoardSize{5, 4, 8} << true << 0;
    QTest::newRow("5 pegs, 7 colours: 7^5") << BoardSize{5, 7, 8} << false << 16807;
    QTest::newRow("5 pegs, 7 colours, unique: 7*6*5*4*3") << BoardSize{5, 7, 8} << true << 2520;
    QTest::newRow("6 pegs, 6 colours, unique: 6!") << BoardSize{6, 6, 8} << true << 720;
    QTest::newRow("6 pegs, 8 colours: 8^6") << BoardSize{6, 8, 10} << false << 262144;
    QTest::newRow("6 pegs, 8 colours, unique: 8*7*6*5*4*3") << BoardSize{6, 8, 10} << true << 20160;
}

void TestSecretCount::countsEverySecretWithNoRow()
{
    QFETCH(rules::BoardSize, size);
    QFETCH(bool, unique);
    QFETCH(int, count);
    // An empty span of rows counts every secret of the board, and that count must equal the
    // board's own secretCount.
    QCOMPARE(rules::countPossibleSecrets({}, unique, size), count);
    QCOMPARE(size.secretCount(unique), count);
}

void TestSecretCount::agreesWithBruteForceOnOtherBoards_data()
{
    using rules::BoardSize;
    QTest::addColumn<BoardSize>("size");
    QTest::addColumn<bool>("unique");
    QTest::addColumn<bool>("byMove");
    for (const BoardSize size :
         {BoardSize{3, 4, 6}, BoardSize{3, 8, 8}, BoardSize{5, 5, 10}, BoardSize{6, 4, 10}})
        for (bool unique : {false, true})
            for (bool byMove : {false, true}) {
                // Unique rows are skipped on boards that do not allow them. On such a board the
                // secret list could be empty, and random() % secrets.size() would take a modulo by
                // zero.
                if (unique && !size.allowsUnique())
                    continue;
                QTest::newRow(qPrintable(
                    describe(size) + (unique ? QStringLiteral(", unique") : QString()) +
                    (byMove ? QStringLiteral(", rows by Move") : QStringLiteral(", random rows"))))
                    << size << unique << byMove;
            }
}

// As agreesWithBruteForce() on other boards, every secret of the board
// written out and scored by hand.
void TestSecretCount::agreesWithBruteForceOnOtherBoards()
{
    QFETCH(rules::BoardSize, size);
    QFETCH(bool, unique);
    QFETCH(bool, byMove);
    const std::vector<Combination> secrets = everySecretOf(size, unique);
    // Counts the board's secrets that are consistent with rows[0, upTo). It is the board-sized
    // form of bruteForceCount, scoring with scoreByHandOnAnyBoard.
    const auto bruteCount = [&](const std::vector<ScoredRow> &rows, std::size_t upTo) {
        return int(std::count_if(secrets.begin(), secrets.end(), [&](const Combination &secret) {
            return std::all_of(rows.begin(), rows.begin() + std::ptrdiff_t(upTo),
                               [&](const ScoredRow &row) {
                                   return scoreByHandOnAnyBoard(secret, row.guess) == row.score;
                               });
        }));
    };
    // The seed mixes in pegs, colours and unique, so each board and mode draws its own games. The
    // byMove rows share a seed with their random-row twins.
    std::mt19937 random(20261212u + unsigned(size.pegs * 100 + size.colors * 2) + unsigned(unique));
    for (int game = 0; game < 6; ++game) {
        const Combination secret = secrets[random() % secrets.size()];
        std::vector<ScoredRow> rows;
        if (byMove) {
            const rules::AutoPlayedGame played = rules::autoPlay(secret, unique, size);
            rows.assign(played.rows.begin(), played.rows.begin() + played.rowCount);
        } else {
            // A random game fills every row of the board, size.rows guesses in all.
            for (int row = 0; row < size.rows; ++row) {
                const Combination guess = secrets[random() % secrets.size()];
                rows.push_back({guess, scoreByHandOnAnyBoard(secret, guess)});
            }
        }
        // The board-sized lookBack is checked prefix by prefix, exactly as the four-peg one is
        // above.
        const std::vector<RowHindsight> hindsight = rules::lookBack(rows, unique, size);
        QCOMPARE(hindsight.size(), rows.size());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            QCOMPARE(hindsight[row].before, bruteCount(rows, row));
            QCOMPARE(hindsight[row].after, bruteCount(rows, row + 1));
            QCOMPARE(rules::countPossibleSecrets(std::span(rows.data(), row + 1), unique, size),
                     hindsight[row].after);
            const bool agrees = std::all_of(
                rows.begin(), rows.begin() + std::ptrdiff_t(row), [&](const ScoredRow &earlier) {
                    return scoreByHandOnAnyBoard(rows[row].guess, earlier.guess) == earlier.score;
                });
            QCOMPARE(hindsight[row].couldBeSecret, agrees);
            QVERIFY(hindsight[row].after >= 1);
        }
    }
}

// QTEST_APPLESS_MAIN runs these counting slots without creating any application object.
QTEST_APPLESS_MAIN(TestSecretCount)
#include "tst_secretcount.moc"
