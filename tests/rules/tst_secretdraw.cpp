/*
 * Tests rules::drawSecret and rules::codeFromDraw against the POSIX lrand48 generator they read.
 * Because the generator's state is global, each check seeds it with srand48, replays the draw by
 * hand, then reseeds and calls drawSecret. Reading one more lrand48 value after each side checks
 * that drawSecret made exactly the calls the replay made. A code is the draw times the colour
 * count, divided by 2^31, plus one, so it depends on the draw's high bits. Runs over many
 * consecutive seeds check that every code is reached at every position, and every secret on the
 * four-peg variant and on three pegs of four colours.
 */
#include "rules/CandidateSearch.h"
#include "rules/SecretDraw.h"
#include "support/BoardSizeTestSupport.h"
#include "support/FailOnWarnings.h"
#include "support/RulesTestSupport.h"

#include <QtTest>
#include <cstdlib>
#include <set>

using rules::Combination;

class TestSecretDraw : public FailOnWarnings
{
    Q_OBJECT
private slots:
    void codeComesFromTheHighBits_data();
    void codeComesFromTheHighBits();
    void drawsOneCallPerPositionInOrder();
    void withoutReplacementRedrawsWholeSecrets();
    void sameSeedSameSecret();
    void consecutiveSeedsReachEveryCombination_data();
    void consecutiveSeedsReachEveryCombination();
    void drawsOneCallPerPositionOnEveryBoard_data();
    void drawsOneCallPerPositionOnEveryBoard();
    void coversEveryCodeOfTheBoardAndNoOther_data();
    void coversEveryCodeOfTheBoardAndNoOther();
};

void TestSecretDraw::codeComesFromTheHighBits_data()
{
    QTest::addColumn<qint64>("draw");
    QTest::addColumn<int>("code");
    // top is the largest value lrand48 can return, 2^31 - 1, which must still map to 6.
    const qint64 top = (qint64{1} << 31) - 1;
    QTest::newRow("zero") << qint64{0} << 1;
    QTest::newRow("largest") << top << 6;
    // Worked: 2^31 / 6 truncates to 357913941, whose product with 6 stays below 2^31, so code 1.
    // The next value, 357913942, gives a product that reaches 2^31, so code 2.
    QTest::newRow("just below one sixth") << (qint64{1} << 31) / 6 << 1;
    QTest::newRow("one sixth") << (qint64{1} << 31) / 6 + 1 << 2;
    // 2^30 times 6, divided by 2^31, is exactly 3, so the code is 4.
    QTest::newRow("half") << (qint64{1} << 30) << 4;
    QTest::newRow("odd low bits do not matter") << qint64{1} << 1;
    // 6 times 6, divided by 2^31, truncates to 0, so the code is 1.
    QTest::newRow("six does not wrap") << qint64{6} << 1;
}

void TestSecretDraw::codeComesFromTheHighBits()
{
    QFETCH(qint64, draw);
    QFETCH(int, code);
    // The column is qint64, and it is cast to long, the type lrand48 returns.
    QCOMPARE(rules::codeFromDraw(static_cast<long>(draw)), code);
}

void TestSecretDraw::drawsOneCallPerPositionInOrder()
{
    srand48(20261210);
    // Combination{} is the four-peg default, so the replay draws four codes.
    Combination expected{};
    for (std::int32_t &code : expected)
        code =
            static_cast<std::int32_t>((static_cast<qint64>(lrand48()) * 6) / (qint64{1} << 31)) + 1;
    // This value, read right after the replayed draws, must equal the next lrand48 value after
    // drawSecret, which shows drawSecret made exactly four calls.
    const long nextAfterFour = lrand48();

    srand48(20261210);
    QCOMPARE(rules::drawSecret(false), expected);
    QCOMPARE(lrand48(), nextAfterFour);
}

void TestSecretDraw::withoutReplacementRedrawsWholeSecrets()
{
    // Replays the generator by hand: whole four-code draws until one has no
    // repeat, and the secret is that draw.
    for (long seed = 1; seed <= 200; ++seed) {
        srand48(seed);
        Combination expected{};
        // Each retry draws all four codes again, and the secret is the first whole draw with no
        // repeat.
        do {
            for (std::int32_t &code : expected)
                code = rules::codeFromDraw(lrand48());
        } while (rules::hasRepeatedCode(expected));

        srand48(seed);
        const Combination secret = rules::drawSecret(true);
        QCOMPARE(secret, expected);
        QVERIFY(!rules::hasRepeatedCode(secret));
    }
}

void TestSecretDraw::sameSeedSameSecret()
{
    srand48(1765340000);
    const Combination first = rules::drawSecret(false);
    srand48(1765340000);
    QCOMPARE(rules::drawSecret(false), first);
}

void TestSecretDraw::consecutiveSeedsReachEveryCombination_data()
{
    QTest::addColumn<bool>("unique");
    QTest::addColumn<int>("combinations");
    QTest::newRow("with replacement") << false << 1296;
    QTest::newRow("without replacement") << true << 360;
}

void TestSecretDraw::consecutiveSeedsReachEveryCombination()
{
    QFETCH(bool, unique);
    QFETCH(int, combinations);

    // Start seconds of a run of consecutive launches, as srand48(time()) sees them.
    const long firstSecond = 1767225600; // 2026-01-01T00:00:00Z
    std::set<Combination> seen;
    // 40000 consecutive seeds must reach all 1296 secrets, or all 360 unique ones, so every secret
    // can come from some seed.
    for (long second = firstSecond; second < firstSecond + 40000; ++second) {
        srand48(second);
        const Combination secret = rules::drawSecret(unique);
        for (std::int32_t code : secret)
            QVERIFY(code >= 1 && code <= 6);
        seen.insert(secret);
    }
    QCOMPARE(static_cast<int>(seen.size()), combinations);
}

void TestSecretDraw::drawsOneCallPerPositionOnEveryBoard_data()
{
    using rules::BoardSize;
    QTest::addColumn<BoardSize>("size");
    QTest::addColumn<bool>("unique");
    QTest::newRow("3 pegs, 4 colours") << BoardSize{3, 4, 8} << false;
    QTest::newRow("3 pegs, 4 colours, unique") << BoardSize{3, 4, 8} << true;
    QTest::newRow("5 pegs, 7 colours") << BoardSize{5, 7, 8} << false;
    QTest::newRow("5 pegs, 7 colours, unique") << BoardSize{5, 7, 8} << true;
    QTest::newRow("6 pegs, 6 colours, unique") << BoardSize{6, 6, 8} << true;
    QTest::newRow("6 pegs, 8 colours") << BoardSize{6, 8, 10} << false;
    QTest::newRow("6 pegs, 8 colours, unique") << BoardSize{6, 8, 10} << true;
}

// Replays the generator by hand: one call per position, the code from the
// high bits scaled to the board's colours, and whole draws again until no
// code repeats when the secret must be unique.
void TestSecretDraw::drawsOneCallPerPositionOnEveryBoard()
{
    QFETCH(rules::BoardSize, size);
    QFETCH(bool, unique);
    for (long seed = 1; seed <= 50; ++seed) {
        srand48(seed);
        // blank(size.pegs) sizes the replay to the board's peg count.
        Combination expected = Combination::blank(size.pegs);
        do {
            for (std::int32_t &code : expected)
                code = static_cast<std::int32_t>((static_cast<qint64>(lrand48()) * size.colors) /
                                                 (qint64{1} << 31)) +
                       1;
        } while (unique && rules::hasRepeatedCode(expected));
        // This value is read after any redraws, so the check also covers the extra calls a unique
        // draw makes.
        const long next = lrand48();

        srand48(seed);
        QCOMPARE(rules::drawSecret(unique, size), expected);
        QCOMPARE(lrand48(), next);
    }
}

void TestSecretDraw::coversEveryCodeOfTheBoardAndNoOther_data()
{
    QTest::addColumn<rules::BoardSize>("size");
    QTest::addColumn<bool>("unique");
    for (const rules::BoardSize size :
         {rules::BoardSize{3, 4, 8}, rules::BoardSize{4, 8, 8}, rules::BoardSize{5, 5, 8},
          rules::BoardSize{6, 6, 8}, rules::BoardSize{6, 7, 8}, rules::BoardSize{6, 8, 10}})
        for (bool unique : {false, true})
            QTest::newRow(qPrintable(describe(size) + (unique ? QStringLiteral(", unique")
                                                              : QStringLiteral(", repeats"))))
                << size << unique;
}

// Secrets from consecutive seeds: each of the board's pegs, each code 1 to
// colors at every position, nothing else, and no repeat when unique; on the
// smallest board every secret of the variant comes.
void TestSecretDraw::coversEveryCodeOfTheBoardAndNoOther()
{
    QFETCH(rules::BoardSize, size);
    QFETCH(bool, unique);
    // One set of seen codes per position, filled over all the seeds.
    std::vector<std::set<std::int32_t>> codesAt(std::size_t(size.pegs));
    std::set<Combination> secrets;
    for (long seed = 1767225600; seed < 1767225600 + 3000; ++seed) {
        srand48(seed);
        const Combination secret = rules::drawSecret(unique, size);
        QCOMPARE(secret.size(), std::size_t(size.pegs));
        // allCodesDiffer comes from the test support, so it checks uniqueness apart from the
        // rules' own hasRepeatedCode.
        QVERIFY2(!unique || allCodesDiffer(secret), qPrintable(describe(secret)));
        for (std::size_t position = 0; position < secret.size(); ++position)
            codesAt[position].insert(secret[position]);
        secrets.insert(secret);
    }
    std::set<std::int32_t> everyCode;
    for (std::int32_t code = 1; code <= size.colors; ++code)
        everyCode.insert(code);
    // Each position must have produced every code from 1 to colors, and no other code.
    for (const std::set<std::int32_t> &codes : codesAt)
        QCOMPARE(codes, everyCode);
    // On 3 pegs of 4 colours, all 4^3 = 64 secrets, or the 4*3*2 = 24 unique ones, must appear
    // among the 3000 seeds.
    if (size.pegs == 3 && size.colors == 4)
        QCOMPARE(int(secrets.size()), unique ? 24 : 64);
}

// QTEST_GUILESS_MAIN creates a non-GUI QCoreApplication before running the slots.
QTEST_GUILESS_MAIN(TestSecretDraw)
#include "tst_secretdraw.moc"
