/*
 * Tests rules::score, which scores one combination against another with black pegs for codes in
 * place and white pegs for shared codes out of place. Fixed tables cover the two-argument form,
 * including repeated codes and the codes 0 and 7, which are not tallied. A loop over every
 * rules::candidateAt combination checks symmetry and bounds pair by pair. The three-argument form,
 * which takes a rules::BoardSize, is checked against hand-worked tables in both argument orders.
 * It is also checked against scoreByHandOnAnyBoard over seeded random pairs on each peg count with
 * three colour counts.
 */
#include "rules/CandidateSearch.h"
#include "rules/Scoring.h"
#include "support/BoardSizeTestSupport.h"
#include "support/FailOnWarnings.h"
#include "support/RulesTestSupport.h"

#include <QtTest>
#include <random>

using rules::Combination;

class TestScoring : public FailOnWarnings
{
    Q_OBJECT
private slots:
    void scoresGuessAgainstSecret_data();
    void scoresGuessAgainstSecret();
    void codesOutsideTheGameAreNotTallied();
    void isSymmetricOverEveryPair();
    void scoresEveryPegCountAndCode_data();
    void scoresEveryPegCountAndCode();
    void agreesWithHandScoringOnEveryBoard_data();
    void agreesWithHandScoringOnEveryBoard();
};

void TestScoring::scoresGuessAgainstSecret_data()
{
    QTest::addColumn<Combination>("first");
    QTest::addColumn<Combination>("second");
    QTest::addColumn<int>("black");
    QTest::addColumn<int>("white");

    QTest::newRow("equal combinations")
        << Combination{3, 5, 1, 6} << Combination{3, 5, 1, 6} << 4 << 0;
    QTest::newRow("pairs swapped") << Combination{1, 1, 2, 2} << Combination{2, 2, 1, 1} << 0 << 4;
    QTest::newRow("code counts only as often as in both")
        << Combination{1, 1, 1, 1} << Combination{1, 2, 3, 4} << 1 << 0;
    // Worked: position 0 matches for 1 black. The rest, 1 2 3 against 2 1 1, share one 1 and one
    // 2, so 2 white.
    QTest::newRow("repeats on both sides")
        << Combination{1, 1, 2, 3} << Combination{1, 2, 1, 1} << 1 << 2;
    QTest::newRow("nothing in common")
        << Combination{1, 2, 3, 4} << Combination{5, 6, 5, 6} << 0 << 0;
    QTest::newRow("rotated all different")
        << Combination{1, 2, 3, 4} << Combination{4, 1, 2, 3} << 0 << 4;
    QTest::newRow("two black two white")
        << Combination{1, 2, 3, 4} << Combination{1, 2, 4, 3} << 2 << 2;
    QTest::newRow("three black") << Combination{6, 6, 6, 5} << Combination{6, 6, 6, 6} << 3 << 0;
}

void TestScoring::scoresGuessAgainstSecret()
{
    QFETCH(Combination, first);
    QFETCH(Combination, second);
    QFETCH(int, black);
    QFETCH(int, white);

    const rules::Score score = rules::score(first, second);
    QCOMPARE(score.black, black);
    QCOMPARE(score.white, white);
}

void TestScoring::codesOutsideTheGameAreNotTallied()
{
    // An empty (0) or white (7) code in the second combination shares nothing.
    QCOMPARE(rules::score({1, 2, 3, 4}, {0, 7, 0, 7}), (rules::Score{0, 0}));
    // Worked: position 0 gives 1 black, and the second's 2 matches the first's 2 out of place for
    // 1 white. Its 0 and 7 add nothing.
    QCOMPARE(rules::score({1, 2, 3, 4}, {1, 0, 7, 2}), (rules::Score{1, 1}));
}

void TestScoring::isSymmetricOverEveryPair()
{
    // j starts at i, so each unordered pair is scored once in both orders. The i == j case checks
    // that a combination scores 4 black against itself.
    for (std::int32_t i = 0; i < rules::kCandidateCount; ++i) {
        const Combination a = rules::candidateAt(i);
        for (std::int32_t j = i; j < rules::kCandidateCount; ++j) {
            const Combination b = rules::candidateAt(j);
            const rules::Score ab = rules::score(a, b);
            const rules::Score ba = rules::score(b, a);
            // A pair that breaks symmetry, exceeds four pegs in total or has a negative white
            // count gives one failure naming both combinations and both scores, instead of a
            // QCOMPARE per pair.
            if (ab != ba || ab.black + ab.white > 4 || ab.white < 0 || (i == j && ab.black != 4))
                QFAIL(qPrintable(QStringLiteral("%1 vs %2: %3/%4, reversed %5/%6")
                                     .arg(describe(a), describe(b))
                                     .arg(ab.black)
                                     .arg(ab.white)
                                     .arg(ba.black)
                                     .arg(ba.white)));
        }
    }
}

void TestScoring::scoresEveryPegCountAndCode_data()
{
    QTest::addColumn<int>("colors");
    QTest::addColumn<Combination>("first");
    QTest::addColumn<Combination>("second");
    QTest::addColumn<int>("black");
    QTest::addColumn<int>("white");

    QTest::newRow("3 pegs, all in place")
        << 8 << Combination{7, 8, 1} << Combination{7, 8, 1} << 3 << 0;
    QTest::newRow("3 pegs, rotated") << 4 << Combination{1, 2, 3} << Combination{3, 1, 2} << 0 << 3;
    QTest::newRow("4 pegs, sevens and eights swapped")
        << 8 << Combination{7, 8, 1, 2} << Combination{8, 7, 2, 1} << 0 << 4;
    // Worked: on six colours only the 1 and the 2 count, each out of place, so the score is 0/2.
    // The next row allows 7 as a seventh colour, which makes it 0/3.
    QTest::newRow("4 pegs, 7 and 8 not tallied on six colours")
        << 6 << Combination{7, 8, 1, 2} << Combination{8, 7, 2, 1} << 0 << 2;
    QTest::newRow("4 pegs, 8 not tallied on seven colours")
        << 7 << Combination{7, 8, 1, 2} << Combination{8, 7, 2, 1} << 0 << 3;
    // Worked: position 1 holds 7 in both for 1 black. The rest, 7 8 8 1 against 8 7 1 8, share one
    // 7, two 8s and one 1, so 4 white.
    QTest::newRow("5 pegs, sevens and eights repeated")
        << 8 << Combination{7, 7, 8, 8, 1} << Combination{8, 7, 7, 1, 8} << 1 << 4;
    QTest::newRow("5 pegs, 5 not tallied on four colours")
        << 4 << Combination{5, 1, 2, 3, 4} << Combination{1, 5, 2, 3, 4} << 3 << 1;
    QTest::newRow("6 pegs, nothing in common")
        << 8 << Combination{1, 2, 3, 4, 5, 6} << Combination{7, 8, 7, 8, 7, 8} << 0 << 0;
    QTest::newRow("6 pegs, eights counted only as often as in both")
        << 8 << Combination{8, 8, 8, 8, 8, 8} << Combination{8, 1, 1, 1, 1, 8} << 2 << 0;
    QTest::newRow("6 pegs, reversed")
        << 6 << Combination{1, 2, 3, 4, 5, 6} << Combination{6, 5, 4, 3, 2, 1} << 0 << 6;
    QTest::newRow("6 pegs, five black and one absent")
        << 8 << Combination{8, 7, 6, 5, 4, 3} << Combination{8, 7, 6, 5, 4, 1} << 5 << 0;
    // The 9 lies above the board's eight colours and 0 is empty, so only the 1 is shared, and it
    // is out of place.
    QTest::newRow("3 pegs, a 9 on both sides is not tallied")
        << 8 << Combination{9, 1, 2} << Combination{1, 9, 0} << 0 << 1;
}

void TestScoring::scoresEveryPegCountAndCode()
{
    QFETCH(int, colors);
    QFETCH(Combination, first);
    QFETCH(Combination, second);
    QFETCH(int, black);
    QFETCH(int, white);
    // The board's peg count is taken from the combination itself, so each table row only has to
    // give its colour count.
    const rules::BoardSize size{int(first.size()), colors, rules::kDefaultRows};
    QCOMPARE(rules::score(first, second, size), (rules::Score{black, white}));
    // Both argument orders must give the same score, so the tables also check symmetry on every
    // board they use.
    QCOMPARE(rules::score(second, first, size), (rules::Score{black, white}));
}

void TestScoring::agreesWithHandScoringOnEveryBoard_data()
{
    QTest::addColumn<rules::BoardSize>("size");
    for (int pegs = rules::kMinPegs; pegs <= rules::kMaxPegs; ++pegs)
        for (int colors : {rules::kMinColors, 7, rules::kMaxColors}) {
            const rules::BoardSize size{pegs, colors, rules::kDefaultRows};
            // describe(size) names each data row after its board, so a failure names the board.
            QTest::newRow(qPrintable(describe(size))) << size;
        }
}

// Random pairs of secrets of the board, scored by the rules and by hand.
void TestScoring::agreesWithHandScoringOnEveryBoard()
{
    QFETCH(rules::BoardSize, size);
    // false asks for secrets with repeats allowed, so the random pairs include repeated codes.
    const std::vector<Combination> secrets = everySecretOf(size, false);
    // The seed mixes in pegs and colours, so each board draws its own pairs, and the same pairs on
    // every run.
    std::mt19937 random(20261212u + unsigned(size.pegs * 10 + size.colors));
    for (int pair = 0; pair < 20000; ++pair) {
        const Combination &first = secrets[random() % secrets.size()];
        const Combination &second = secrets[random() % secrets.size()];
        const rules::Score expected = scoreByHandOnAnyBoard(first, second);
        // Only a mismatch is reported, naming the pair and the expected score, so the 20000
        // passing pairs produce no QCOMPARE output.
        if (rules::score(first, second, size) != expected)
            QFAIL(qPrintable(QStringLiteral("%1 vs %2: expected %3/%4")
                                 .arg(describe(first), describe(second))
                                 .arg(expected.black)
                                 .arg(expected.white)));
    }
}

// QTEST_GUILESS_MAIN creates a non-GUI QCoreApplication before running the slots.
QTEST_GUILESS_MAIN(TestScoring)
#include "tst_scoring.moc"
