/*
 * Tests the candidate search that picks each guess: candidateAt() numbers every combination as
 * digits in base the colour count, one digit per peg, each code minus one, with peg 0 as the
 * lowest digit. firstAgreeingIndex() and firstAgreeingCandidate() return the lowest index whose
 * candidate would have drawn every recorded score, skipping candidates with a repeated code when
 * unique is set. The default 4-peg, 6-colour board is checked index by index and through whole
 * games of autoPlay(), then every board size through index round trips, first moves and games
 * played to a win. The expected games follow from the search order, so any change to the numbering
 * changes them.
 */
#include "rules/CandidateSearch.h"
#include "rules/SecretDraw.h"
#include "support/AutoPlay.h"
#include "support/BoardSizeTestSupport.h"
#include "support/FailOnWarnings.h"
#include "support/RulesTestSupport.h"

#include <QtTest>
#include <cstdlib>
#include <set>
#include <vector>

using rules::Combination;
using rules::ScoredRow;

// Registers the vector type with Qt's meta-type system so that it can serve as a QTest data column
// in knownGames.
Q_DECLARE_METATYPE(std::vector<ScoredRow>)

class TestCandidateSearch : public FailOnWarnings
{
    Q_OBJECT
private slots:
    void candidateOfIndex_data();
    void candidateOfIndex();
    void everyCombinationHasExactlyOneIndex();
    void firstMoveOfAGame_data();
    void firstMoveOfAGame();
    void skipsCandidatesThatDisagree();
    void onlyTheSecondToLastIndexAgrees_data();
    void onlyTheSecondToLastIndexAgrees();
    void takesTheLastIndexWhenNothingAgrees_data();
    void takesTheLastIndexWhenNothingAgrees();
    void knownGames_data();
    void knownGames();
    void secretWithoutCodeOneOpensWithOnesThenTwos();
    void winsEverySecretWithReplacementButSix();
    void winsEverySecretWithoutReplacementWithinSixRows();
    void candidateOfIndexOnEveryBoard_data();
    void candidateOfIndexOnEveryBoard();
    void indicesRoundTripOnEveryBoard_data();
    void indicesRoundTripOnEveryBoard();
    void firstMoveOnEveryBoard_data();
    void firstMoveOnEveryBoard();
    void playsEveryBoardToAWin_data();
    void playsEveryBoardToAWin();
};

void TestCandidateSearch::candidateOfIndex_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Combination>("candidate");
    // Index 6 is the first carry: 6 = 0 + 1*6, so peg 0 goes back to code 1 and peg 1 becomes code
    // 2.
    QTest::newRow("0") << 0 << Combination{1, 1, 1, 1};
    QTest::newRow("1") << 1 << Combination{2, 1, 1, 1};
    QTest::newRow("5") << 5 << Combination{6, 1, 1, 1};
    QTest::newRow("6") << 6 << Combination{1, 2, 1, 1};
    // No index below 51 is free of repeats: the smallest value with four different digits puts 0
    // on top and 3, 2, 1 below it, giving 3 + 2*6 + 1*36 = 51.
    QTest::newRow("51, first without repeats") << 51 << Combination{4, 3, 2, 1};
    // 215 = 5 + 5*6 + 5*36, so the top peg is still code 1; 216 = 6^3 then carries into peg 3.
    QTest::newRow("215") << 215 << Combination{6, 6, 6, 1};
    QTest::newRow("216") << 216 << Combination{1, 1, 1, 2};
    QTest::newRow("1295") << 1295 << Combination{6, 6, 6, 6};
}

void TestCandidateSearch::candidateOfIndex()
{
    QFETCH(int, index);
    QFETCH(Combination, candidate);
    QCOMPARE(rules::candidateAt(index), candidate);
}

void TestCandidateSearch::everyCombinationHasExactlyOneIndex()
{
    std::set<Combination> seen;
    int withoutRepeats = 0;
    int firstWithoutRepeats = -1;
    for (int index = 0; index < rules::kCandidateCount; ++index) {
        const Combination candidate = rules::candidateAt(index);
        for (std::int32_t code : candidate)
            QVERIFY(code >= 1 && code <= 6);
        seen.insert(candidate);
        if (!rules::hasRepeatedCode(candidate)) {
            ++withoutRepeats;
            if (firstWithoutRepeats < 0)
                firstWithoutRepeats = index;
        }
    }
    // 1296 = 6^4 different combinations from 1296 indices means no two indices share one; 360 =
    // 6*5*4*3 of them use four different codes.
    QCOMPARE(seen.size(), std::size_t{1296});
    QCOMPARE(withoutRepeats, 360);
    QCOMPARE(firstWithoutRepeats, 51);
}

void TestCandidateSearch::firstMoveOfAGame_data()
{
    QTest::addColumn<bool>("unique");
    QTest::addColumn<Combination>("move");
    QTest::newRow("with replacement") << false << Combination{1, 1, 1, 1};
    QTest::newRow("without replacement") << true << Combination{4, 3, 2, 1};
}

void TestCandidateSearch::firstMoveOfAGame()
{
    QFETCH(bool, unique);
    QFETCH(Combination, move);
    // With no rows every candidate agrees, so the first move is index 0, or index 51 once
    // candidates with repeats are skipped.
    QCOMPARE(rules::firstAgreeingCandidate({}, unique), move);
}

void TestCandidateSearch::skipsCandidatesThatDisagree()
{
    // (1,1,1,1) scored nothing, so no candidate holding a 1 can agree.
    const std::vector<ScoredRow> rows{{{1, 1, 1, 1}, {0, 0}}};
    // (2,2,2,2) is index 1 + 6 + 36 + 216 = 259, and every lower index still holds a 1 on some
    // peg, so all of those are skipped.
    QCOMPARE(rules::firstAgreeingCandidate(rows, false), (Combination{2, 2, 2, 2}));

    // One black for (1,2,3,4): (1,1,1,1) scores 1 black 0 white and agrees.
    const std::vector<ScoredRow> oneBlack{{{1, 2, 3, 4}, {1, 0}}};
    QCOMPARE(rules::firstAgreeingCandidate(oneBlack, false), (Combination{1, 1, 1, 1}));
}

void TestCandidateSearch::onlyTheSecondToLastIndexAgrees_data()
{
    QTest::addColumn<bool>("unique");
    QTest::addColumn<int>("index");
    // 3 black for (6,6,6,6): exactly three 6s. 1 black for (5,5,5,5): exactly
    // one 5. So the candidate is one of (5,6,6,6), (6,5,6,6), (6,6,5,6) and
    // (6,6,6,5). Against (6,1,1,1) the last three score a black for their
    // leading 6; only (5,6,6,6) scores its one common 6 as a white. Its index
    // is 4 + 5*6 + 5*36 + 5*216 = 1294, and (6,6,6,6), index 1295, scores 4
    // black against the first row, so it does not agree.
    QTest::newRow("with replacement, (5,6,6,6) found") << false << 1294;
    // (5,6,6,6) repeats a code, so nothing agrees and the last index is taken.
    QTest::newRow("without replacement, nothing agrees") << true << 1295;
}

void TestCandidateSearch::onlyTheSecondToLastIndexAgrees()
{
    QFETCH(bool, unique);
    QFETCH(int, index);
    const std::vector<ScoredRow> rows{
        {{6, 6, 6, 6}, {3, 0}}, {{5, 5, 5, 5}, {1, 0}}, {{6, 1, 1, 1}, {0, 1}}};
    QCOMPARE(rules::firstAgreeingIndex(rows, unique), index);
    // Pins the index worked out in the data comment, so a change to candidateAt()'s numbering
    // fails here as well as in the search.
    QCOMPARE(rules::candidateAt(1294), (Combination{5, 6, 6, 6}));
}

void TestCandidateSearch::takesTheLastIndexWhenNothingAgrees_data()
{
    QTest::addColumn<bool>("unique");
    QTest::newRow("with replacement") << false;
    QTest::newRow("without replacement") << true;
}

void TestCandidateSearch::takesTheLastIndexWhenNothingAgrees()
{
    QFETCH(bool, unique);
    // No combination scores 3 black and 1 white against anything.
    const std::vector<ScoredRow> impossible{{{1, 2, 3, 4}, {3, 1}}};
    // When nothing agrees, the result is kCandidateCount - 1 even without replacement, where
    // (6,6,6,6) repeats a code; the fallback does not apply the unique filter.
    QCOMPARE(rules::firstAgreeingIndex(impossible, unique), 1295);
    QCOMPARE(rules::firstAgreeingCandidate(impossible, unique), (Combination{6, 6, 6, 6}));
}

void TestCandidateSearch::knownGames_data()
{
    QTest::addColumn<Combination>("secret");
    QTest::addColumn<bool>("unique");
    QTest::addColumn<std::vector<ScoredRow>>("expected");
    QTest::addColumn<bool>("won");

    // Shows the search order at work: after three empty scores and one black for (4,4,4,4), the
    // secret holds a single 4 among 5s and 6s, and the lowest such index puts the 4 on peg 3, the
    // top digit, with 5s elsewhere, giving (5,5,5,4). The game ends lost after these eight rows.
    QTest::newRow("(4,5,6,5) with replacement is lost")
        << Combination{4, 5, 6, 5} << false
        << std::vector<ScoredRow>{{{1, 1, 1, 1}, {0, 0}}, {{2, 2, 2, 2}, {0, 0}},
                                  {{3, 3, 3, 3}, {0, 0}}, {{4, 4, 4, 4}, {1, 0}},
                                  {{5, 5, 5, 4}, {1, 2}}, {{6, 5, 4, 5}, {2, 2}},
                                  {{5, 6, 4, 5}, {1, 3}}, {{6, 4, 5, 5}, {1, 3}}}
        << false;
    // Four whites on the first row leave only rearrangements of 1 to 4; to agree with zero blacks,
    // each later guess keeps no code in a place an earlier guess used, until the fourth finds the
    // secret.
    QTest::newRow("(1,2,3,4) without replacement wins on the fourth row")
        << Combination{1, 2, 3, 4} << true
        << std::vector<ScoredRow>{{{4, 3, 2, 1}, {0, 4}},
                                  {{3, 4, 1, 2}, {0, 4}},
                                  {{2, 1, 4, 3}, {0, 4}},
                                  {{1, 2, 3, 4}, {4, 0}}}
        << true;
}

void TestCandidateSearch::knownGames()
{
    QFETCH(Combination, secret);
    QFETCH(bool, unique);
    QFETCH(std::vector<ScoredRow>, expected);
    QFETCH(bool, won);

    // autoPlay() plays the search against the secret; only the rows up to rowCount are compared.
    const rules::AutoPlayedGame game = rules::autoPlay(secret, unique);
    QCOMPARE(game.won, won);
    QCOMPARE(game.rowCount, static_cast<int>(expected.size()));
    for (int row = 0; row < game.rowCount; ++row) {
        const ScoredRow &played = game.rows[static_cast<std::size_t>(row)];
        const ScoredRow &wanted = expected[static_cast<std::size_t>(row)];
        QCOMPARE(played.guess, wanted.guess);
        QCOMPARE(played.score.black, wanted.score.black);
        QCOMPARE(played.score.white, wanted.score.white);
    }
}

void TestCandidateSearch::secretWithoutCodeOneOpensWithOnesThenTwos()
{
    // With no 1 in the secret, (1,1,1,1) scores nothing, and the next agreeing index is 259,
    // (2,2,2,2), as traced in skipsCandidatesThatDisagree.
    const rules::AutoPlayedGame game = rules::autoPlay({2, 3, 3, 3}, false);
    QVERIFY(game.rowCount >= 2);
    QCOMPARE(game.rows[0].guess, (Combination{1, 1, 1, 1}));
    QCOMPARE(game.rows[0].score, (rules::Score{0, 0}));
    QCOMPARE(game.rows[1].guess, (Combination{2, 2, 2, 2}));
}

void TestCandidateSearch::winsEverySecretWithReplacementButSix()
{
    // These are the only six of the 1296 secrets the search fails to win with replacement; each
    // won game must end with the secret as its last guess.
    const std::set<Combination> expectedLosses{{4, 5, 6, 5}, {5, 3, 4, 6}, {5, 5, 5, 6},
                                               {6, 5, 5, 6}, {4, 5, 6, 6}, {5, 6, 6, 6}};
    std::set<Combination> losses;
    for (int index = 0; index < rules::kCandidateCount; ++index) {
        const Combination secret = rules::candidateAt(index);
        const rules::AutoPlayedGame game = rules::autoPlay(secret, false);
        if (!game.won)
            losses.insert(secret);
        else
            QCOMPARE(game.rows[static_cast<std::size_t>(game.rowCount - 1)].guess, secret);
    }
    QCOMPARE(losses, expectedLosses);
}

void TestCandidateSearch::winsEverySecretWithoutReplacementWithinSixRows()
{
    int secrets = 0;
    int longest = 0;
    for (int index = 0; index < rules::kCandidateCount; ++index) {
        const Combination secret = rules::candidateAt(index);
        // Combinations with repeats are skipped, so only the 360 repeat-free ones serve as
        // secrets, and the search must also keep every guess free of repeats.
        if (rules::hasRepeatedCode(secret))
            continue;
        ++secrets;
        const rules::AutoPlayedGame game = rules::autoPlay(secret, true);
        QVERIFY2(game.won, qPrintable(describe(secret)));
        longest = std::max(longest, game.rowCount);
        for (int row = 0; row < game.rowCount; ++row)
            QVERIFY(!rules::hasRepeatedCode(game.rows[static_cast<std::size_t>(row)].guess));
    }
    QCOMPARE(secrets, 360);
    QVERIFY2(longest <= 6, qPrintable(QString::number(longest)));
}

void TestCandidateSearch::candidateOfIndexOnEveryBoard_data()
{
    using rules::BoardSize;
    QTest::addColumn<BoardSize>("size");
    QTest::addColumn<int>("index");
    QTest::addColumn<Combination>("candidate");
    QTest::newRow("3 pegs, 4 colours: 0") << BoardSize{3, 4, 8} << 0 << Combination{1, 1, 1};
    QTest::newRow("3 pegs, 4 colours: 3") << BoardSize{3, 4, 8} << 3 << Combination{4, 1, 1};
    // Four colours make base 4: index 4 = 0 + 1*4 carries into peg 1, and 16 = 4^2 carries into
    // peg 2.
    QTest::newRow("3 pegs, 4 colours: 4 carries")
        << BoardSize{3, 4, 8} << 4 << Combination{1, 2, 1};
    QTest::newRow("3 pegs, 4 colours: 16") << BoardSize{3, 4, 8} << 16 << Combination{1, 1, 2};
    QTest::newRow("3 pegs, 4 colours: 63, the last")
        << BoardSize{3, 4, 8} << 63 << Combination{4, 4, 4};
    // 1 + 2*7 + 3*49 + 4*343 + 5*2401
    QTest::newRow("5 pegs, 7 colours: 13539")
        << BoardSize{5, 7, 8} << 13539 << Combination{2, 3, 4, 5, 6};
    QTest::newRow("6 pegs, 8 colours: 7")
        << BoardSize{6, 8, 10} << 7 << Combination{8, 1, 1, 1, 1, 1};
    // With eight colours, 32768 = 8^5 is the first index whose top peg, peg 5, has moved past code
    // 1.
    QTest::newRow("6 pegs, 8 colours: 8^5, the last digit")
        << BoardSize{6, 8, 10} << 32768 << Combination{1, 1, 1, 1, 1, 2};
    QTest::newRow("6 pegs, 8 colours: 8^6 - 1, the last")
        << BoardSize{6, 8, 10} << 262143 << Combination{8, 8, 8, 8, 8, 8};
    // A default-constructed size numbers like the 4-peg, 6-colour board, so index 51 gives the
    // same candidate as candidateAt(51) without a size.
    QTest::newRow("the default board, named: 51") << BoardSize{} << 51 << Combination{4, 3, 2, 1};
}

void TestCandidateSearch::candidateOfIndexOnEveryBoard()
{
    QFETCH(rules::BoardSize, size);
    QFETCH(int, index);
    QFETCH(Combination, candidate);
    QCOMPARE(rules::candidateAt(index, size), candidate);
}

void TestCandidateSearch::indicesRoundTripOnEveryBoard_data()
{
    using rules::BoardSize;
    QTest::addColumn<BoardSize>("size");
    QTest::addColumn<int>("candidates");
    QTest::addColumn<int>("withoutRepeats");
    // candidates is the colour count raised to the number of pegs; withoutRepeats multiplies the
    // colours by one less for each further peg, e.g. 8*7*6*5 = 1680, and is 0 when the pegs
    // outnumber the colours.
    QTest::newRow("3 pegs, 4 colours") << BoardSize{3, 4, 8} << 64 << 24;
    QTest::newRow("4 pegs, 6 colours") << BoardSize{4, 6, 8} << 1296 << 360;
    QTest::newRow("4 pegs, 8 colours") << BoardSize{4, 8, 8} << 4096 << 1680;
    QTest::newRow("5 pegs, 4 colours") << BoardSize{5, 4, 8} << 1024 << 0;
    QTest::newRow("5 pegs, 7 colours") << BoardSize{5, 7, 8} << 16807 << 2520;
    QTest::newRow("6 pegs, 6 colours") << BoardSize{6, 6, 8} << 46656 << 720;
    QTest::newRow("6 pegs, 8 colours") << BoardSize{6, 8, 10} << 262144 << 20160;
}

// Every index of the board gives a candidate of its size and codes whose
// digits read back as the index, so no two indices share a candidate; the
// next index's candidate is the one advanceCandidate() counts to.
void TestCandidateSearch::indicesRoundTripOnEveryBoard()
{
    QFETCH(rules::BoardSize, size);
    QFETCH(int, candidates);
    QFETCH(int, withoutRepeats);
    QCOMPARE(size.combinationCount(), candidates);
    int repeatFree = 0;
    Combination counted = rules::candidateAt(0, size);
    for (int index = 0; index < candidates; ++index) {
        const Combination candidate = rules::candidateAt(index, size);
        QCOMPARE(candidate.size(), std::size_t(size.pegs));
        int readBack = 0;
        // Reads the codes from the last peg down, multiplying by the colour count at each step, so
        // peg 0 ends as the lowest digit; (2,3,4,5,6) on 7 colours gives 5*2401 + 4*343 + 3*49 +
        // 2*7 + 1 = 13539.
        for (std::size_t position = candidate.size(); position-- > 0;) {
            const int code = candidate[position];
            if (code < 1 || code > size.colors)
                QFAIL(qPrintable(describe(candidate)));
            readBack = readBack * size.colors + (code - 1);
        }
        // counted was advanced from index 0 by one step per index, so it must match candidateAt()
        // here without ever being computed from the index.
        if (readBack != index || counted != candidate)
            QFAIL(qPrintable(QStringLiteral("index %1: %2 reads back as %3, counted %4")
                                 .arg(index)
                                 .arg(describe(candidate))
                                 .arg(readBack)
                                 .arg(describe(counted))));
        repeatFree += rules::hasRepeatedCode(candidate) ? 0 : 1;
        rules::advanceCandidate(counted, size);
    }
    // Advancing past the last index wraps back to the first candidate.
    QCOMPARE(counted, rules::candidateAt(0, size));
    QCOMPARE(repeatFree, withoutRepeats);
}

void TestCandidateSearch::firstMoveOnEveryBoard_data()
{
    using rules::BoardSize;
    QTest::addColumn<BoardSize>("size");
    QTest::addColumn<bool>("unique");
    QTest::addColumn<Combination>("move");
    // Without replacement the first move is the lowest repeat-free index, with codes running from
    // the peg count down to 1, e.g. (3,2,1) = 2 + 1*4 = 6 on 3 pegs and 4 colours.
    QTest::newRow("3 pegs, 4 colours") << BoardSize{3, 4, 8} << false << Combination{1, 1, 1};
    QTest::newRow("3 pegs, 4 colours, without replacement")
        << BoardSize{3, 4, 8} << true << Combination{3, 2, 1};
    QTest::newRow("5 pegs, 7 colours, without replacement")
        << BoardSize{5, 7, 8} << true << Combination{5, 4, 3, 2, 1};
    QTest::newRow("6 pegs, 8 colours")
        << BoardSize{6, 8, 10} << false << Combination{1, 1, 1, 1, 1, 1};
    QTest::newRow("6 pegs, 6 colours, without replacement")
        << BoardSize{6, 6, 8} << true << Combination{6, 5, 4, 3, 2, 1};
}

void TestCandidateSearch::firstMoveOnEveryBoard()
{
    QFETCH(rules::BoardSize, size);
    QFETCH(bool, unique);
    QFETCH(Combination, move);
    QCOMPARE(rules::firstAgreeingCandidate({}, unique, size), move);
}

void TestCandidateSearch::playsEveryBoardToAWin_data()
{
    QTest::addColumn<rules::BoardSize>("size");
    QTest::addColumn<bool>("unique");
    // Adds one row for each peg count and colour count within the limits, each at the most rows,
    // and includes the unique variant only where allowsUnique() holds.
    for (int pegs = rules::kMinPegs; pegs <= rules::kMaxPegs; ++pegs)
        for (int colors = rules::kMinColors; colors <= rules::kMaxColors; ++colors)
            for (bool unique : {false, true}) {
                const rules::BoardSize size{pegs, colors, rules::kMaxRows};
                if (unique && !size.allowsUnique())
                    continue;
                QTest::newRow(
                    qPrintable(describe(size) + (unique ? QStringLiteral(", unique") : QString())))
                    << size << unique;
            }
}

// Move alone against drawn secrets, for as many rows as it takes: each guess
// agrees with every earlier row and is a secret of the variant, so no guess
// comes twice and the game ends with the secret found. The longest game of
// each board is reported beside the board's rows.
void TestCandidateSearch::playsEveryBoardToAWin()
{
    QFETCH(rules::BoardSize, size);
    QFETCH(bool, unique);
    int longest = 0;
    for (long seed = 1; seed <= 4; ++seed) {
        // Each board and seed gets its own srand48 seed, e.g. seed 1 on 4 pegs and 6 colours gives
        // 7919 + 40 + 6 = 7965.
        srand48(seed * 7919 + size.pegs * 10 + size.colors);
        const Combination secret = rules::drawSecret(unique, size);
        std::vector<ScoredRow> rows;
        while (rows.empty() || rows.back().score.black != size.pegs) {
            // A guess that never repeats and is always a secret cannot outlast the secrets of the
            // variant, so reaching that count fails the board instead of letting the loop run on.
            if (int(rows.size()) >= size.secretCount(unique))
                QFAIL(qPrintable(QStringLiteral("no win against %1").arg(describe(secret))));
            const Combination guess = rules::firstAgreeingCandidate(rows, unique, size);
            QCOMPARE(guess.size(), std::size_t(size.pegs));
            QVERIFY2(!unique || allCodesDiffer(guess), qPrintable(describe(guess)));
            // Checks agreement with the hand scorer: the new guess, taken as the secret, must give
            // each earlier guess the score that guess got.
            for (const ScoredRow &earlier : rows)
                QCOMPARE(scoreByHandOnAnyBoard(guess, earlier.guess), earlier.score);
            rows.push_back({guess, scoreByHandOnAnyBoard(secret, guess)});
        }
        // The loop ends only on a row with a black for every peg, which means the last guess is
        // the secret.
        QCOMPARE(rows.back().guess, secret);
        longest = std::max(longest, int(rows.size()));
    }
    qInfo("%s%s: longest game %d rows", qPrintable(describe(size)), unique ? ", unique" : "",
          longest);
}

QTEST_GUILESS_MAIN(TestCandidateSearch)
#include "tst_candidatesearch.moc"
