/*
 * Checks two rules of rules::BoardSize against tables of rows: isValid() against limits on pegs,
 * colours and rows, and allowsUnique() against whether the colours can fill every peg without a
 * repeat, cross-checked with secretCount(true).
 */
#include "rules/BoardSize.h"
#include "support/BoardSizeTestSupport.h"
#include "support/FailOnWarnings.h"

#include <QtTest>

using rules::BoardSize;

class TestBoardSize : public FailOnWarnings
{
    Q_OBJECT
private slots:
    void validWithinTheLimits_data();
    void validWithinTheLimits();
    void uniqueNeedsAColourPerPeg_data();
    void uniqueNeedsAColourPerPeg();
};

void TestBoardSize::validWithinTheLimits_data()
{
    QTest::addColumn<BoardSize>("size");
    QTest::addColumn<bool>("valid");
    QTest::newRow("the default board") << BoardSize{} << true;
    // The limits these rows set are pegs 3 to 6, colours 4 to 8 and rows 6 to 10, given in the
    // brace order pegs, colours, rows.
    QTest::newRow("the smallest board") << BoardSize{3, 4, 6} << true;
    QTest::newRow("the largest board") << BoardSize{6, 8, 10} << true;
    // Each rejected row moves one field a single step past its limit and keeps the other two
    // inside, so a failure points at that one limit.
    QTest::newRow("two pegs") << BoardSize{2, 6, 8} << false;
    QTest::newRow("seven pegs") << BoardSize{7, 8, 8} << false;
    QTest::newRow("three colours") << BoardSize{3, 3, 8} << false;
    QTest::newRow("nine colours") << BoardSize{4, 9, 8} << false;
    QTest::newRow("five rows") << BoardSize{4, 6, 5} << false;
    QTest::newRow("eleven rows") << BoardSize{4, 6, 11} << false;
}

void TestBoardSize::validWithinTheLimits()
{
    QFETCH(BoardSize, size);
    QFETCH(bool, valid);
    QCOMPARE(size.isValid(), valid);
}

void TestBoardSize::uniqueNeedsAColourPerPeg_data()
{
    QTest::addColumn<BoardSize>("size");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("3 pegs, 4 colours") << BoardSize{3, 4, 8} << true;
    // Without replacement every peg needs a colour of its own, so the colours must be at least as
    // many as the pegs; 4 on 4 is the tightest fit, and 5 pegs on 4 colours fails.
    QTest::newRow("4 pegs, 4 colours: exactly one each") << BoardSize{4, 4, 8} << true;
    QTest::newRow("5 pegs, 4 colours") << BoardSize{5, 4, 8} << false;
    QTest::newRow("6 pegs, 5 colours") << BoardSize{6, 5, 8} << false;
    QTest::newRow("6 pegs, 6 colours") << BoardSize{6, 6, 8} << true;
}

void TestBoardSize::uniqueNeedsAColourPerPeg()
{
    QFETCH(BoardSize, size);
    QFETCH(bool, allowed);
    QCOMPARE(size.allowsUnique(), allowed);
    // A board that does not allow it has no secret without a repeat.
    QCOMPARE(size.secretCount(true) > 0, allowed);
}

QTEST_APPLESS_MAIN(TestBoardSize)
#include "tst_boardsize.moc"
