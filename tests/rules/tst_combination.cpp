/*
 * Data-driven Qt tests of rules::Combination. One table checks that size(), range-for iteration
 * and operator[] report the same codes in the same order, including blank(n) rows of n zeros.
 * Another checks that == and < treat two combinations as equal only when their sizes and every
 * code match. A default-constructed combination is compared with a blank row of rules::kPositions
 * codes and with {0, 0, 0, 0}.
 */
#include "rules/Combination.h"
#include "support/FailOnWarnings.h"
#include "support/RulesTestSupport.h"

#include <QtTest>
#include <vector>

using rules::Combination;

class TestCombination : public FailOnWarnings
{
    Q_OBJECT
private slots:
    void holdsItsCodesInOrder_data();
    void holdsItsCodesInOrder();
    void defaultIsTheDefaultBoardsEmptyRow();
    void equalOnlyWithTheSameSizeAndCodes_data();
    void equalOnlyWithTheSameSizeAndCodes();
};

void TestCombination::holdsItsCodesInOrder_data()
{
    QTest::addColumn<Combination>("combination");
    QTest::addColumn<QList<int>>("codes");
    QTest::newRow("three pegs") << Combination{3, 1, 2} << QList<int>{3, 1, 2};
    QTest::newRow("four pegs") << Combination{1, 2, 3, 4} << QList<int>{1, 2, 3, 4};
    QTest::newRow("five pegs with the new colours")
        << Combination{7, 8, 1, 8, 7} << QList<int>{7, 8, 1, 8, 7};
    QTest::newRow("six pegs") << Combination{6, 5, 4, 3, 2, 1} << QList<int>{6, 5, 4, 3, 2, 1};
    QTest::newRow("six empty pegs") << Combination::blank(6) << QList<int>{0, 0, 0, 0, 0, 0};
    QTest::newRow("three empty pegs") << Combination::blank(3) << QList<int>{0, 0, 0};
}

void TestCombination::holdsItsCodesInOrder()
{
    QFETCH(Combination, combination);
    QFETCH(QList<int>, codes);
    // Size is checked first, so a wrong table row stops the test before the per-position loop can
    // index past the end of the combination.
    QCOMPARE(combination.size(), std::size_t(codes.size()));
    QList<int> iterated;
    // The iterated codes are compared as one whole list, so both the order and the number of codes
    // yielded by begin()/end() are checked.
    for (std::int32_t code : combination)
        iterated.append(code);
    QCOMPARE(iterated, codes);
    for (qsizetype position = 0; position < codes.size(); ++position)
        QCOMPARE(combination[std::size_t(position)], codes[position]);
}

void TestCombination::defaultIsTheDefaultBoardsEmptyRow()
{
    const Combination combination{};
    QCOMPARE(combination.size(), std::size_t(rules::kPositions));
    QCOMPARE(combination, (Combination{0, 0, 0, 0}));
    QCOMPARE(combination, Combination::blank(rules::kPositions));
}

void TestCombination::equalOnlyWithTheSameSizeAndCodes_data()
{
    QTest::addColumn<Combination>("first");
    QTest::addColumn<Combination>("second");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same codes") << Combination{1, 2, 3, 4, 5} << Combination{1, 2, 3, 4, 5} << true;
    QTest::newRow("last code differs")
        << Combination{1, 2, 3, 4, 5} << Combination{1, 2, 3, 4, 6} << false;
    // Size takes part in equality: padding with an empty peg (0) gives a different combination,
    // not an equal one.
    QTest::newRow("a trailing empty peg makes another size")
        << Combination{1, 2, 3} << Combination{1, 2, 3, 0} << false;
    QTest::newRow("empty rows of two sizes")
        << Combination::blank(5) << Combination::blank(6) << false;
    // Writing through operator[] and then restoring the code must leave a combination equal to a
    // freshly built one, so equality depends only on the current codes.
    QTest::newRow("a code changed back") << [] {
        Combination changed{1, 2, 3};
        changed[1] = 8;
        changed[1] = 2;
        return changed;
    }() << Combination{1, 2, 3} << true;
}

void TestCombination::equalOnlyWithTheSameSizeAndCodes()
{
    QFETCH(Combination, first);
    QFETCH(Combination, second);
    QFETCH(bool, equal);
    // Both orders are compared, so an operator== that holds in only one direction fails.
    QCOMPARE(first == second, equal);
    QCOMPARE(second == first, equal);
    // Ordered as a set needs: neither is before the other exactly when equal.
    QCOMPARE(!(first < second) && !(second < first), equal);
}

// QTEST_APPLESS_MAIN runs the slots without creating an application object. The .moc include below
// is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_APPLESS_MAIN(TestCombination)
#include "tst_combination.moc"
