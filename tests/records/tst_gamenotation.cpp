// The game notation the tests build their games with reads every part of a
// game, and writes a game back as the line it reads again.

#include "support/FailOnWarnings.h"
#include "support/RecordsTestSupport.h"

#include <QtTest>
#include <string>

class TestGameNotation : public FailOnWarnings
{
    Q_OBJECT
private slots:
    void readsEveryPart();
    void writesWhatItReads_data();
    void writesWhatItReads();
};

// The one game of the tests built field by field, to check the notation by.
void TestGameNotation::readsEveryPart()
{
    // Built to match the string below. "at 42" sets endedAt, "without" sets unique, an "m" sets a
    // row's third field, and placed 6020 gives {6, 0, 2, 0}. The "!" lets 1564 carry the score 30
    // although against 1234 it would score two black.
    records::HistoryEntry expected;
    expected.endedAt = 42;
    expected.game.unique = true;
    expected.game.secret = {1, 2, 3, 4};
    expected.game.rows.push_back({{4, 3, 2, 1}, {0, 4}, true});
    expected.game.rows.push_back({{1, 2, 4, 3}, {2, 2}, false});
    expected.game.rows.push_back({{1, 5, 6, 4}, {3, 0}, false});
    expected.game.placed = {6, 0, 2, 0};
    expected.game.over = false;
    QCOMPARE(notation::entry("at 42 without abandoned 1234: 4321:04m 1243:22 1564:30! "
                             "placed 6020"),
             expected);

    // Without "at", endedAt takes the notation's default kEndedAt.
    QCOMPARE(notation::entry("with 1234:").endedAt, notation::kEndedAt);
    // With no state word, a four-black row makes the game over. "playing" forces it not over and
    // "over" forces it over, even with no rows.
    QCOMPARE(notation::game("with 1234: 1234:40").over, true);
    QCOMPARE(notation::game("with playing 1234: 1234:40").over, false);
    QCOMPARE(notation::game("with over 1234:").over, true);

    // The size reads as pegs x colours x rows. Eight colours let codes 7 and 8 appear in the
    // secret and in placed.
    const records::PlayedGame sized =
        notation::game("size 5x8x7 with 81273: 12345:03 placed 00080");
    QVERIFY(sized.size == (rules::BoardSize{5, 8, 7}));
    QCOMPARE(sized.secret, (rules::Combination{8, 1, 2, 7, 3}));
    QCOMPARE(sized.rows[0].guess, (rules::Combination{1, 2, 3, 4, 5}));
    QCOMPARE(sized.placed, (rules::Combination{0, 0, 0, 8, 0}));
    // On the 3x4x6 board, six rows fill the board and end the game. Eight rows on a board of ten
    // do not.
    QCOMPARE(notation::game("size 3x4x6 with 123: 444:00 444:00 444:00 444:00 444:00 444:00").over,
             true);
    QCOMPARE(notation::game("size 4x6x10 with 1234: 5555:00 5555:00 5555:00 5555:00 5555:00 "
                            "5555:00 5555:00 5555:00")
                 .over,
             false);
}

void TestGameNotation::writesWhatItReads_data()
{
    QTest::addColumn<QString>("text");
    // Every text here is already in the form the writer produces, so writing it gives back the
    // same characters.
    QTest::newRow("a new game") << "with abandoned 6612:";
    QTest::newRow("pegs placed") << "without abandoned 4162: placed 3005";
    QTest::newRow("won, a row by Move") << "with won 4512: 1122:11m 4512:40";
    QTest::newRow("lost") << "with lost 4565: 1111:00m 2222:00m 3333:00m 4444:10m 5554:12m "
                             "6545:22m 5645:13m 6455:13m";
    QTest::newRow("a score not the secret's, by Move") << "with abandoned 1234: 1111:00m!";
    QTest::newRow("over too early") << "with over 1234: 1111:10";
    QTest::newRow("not over after a win") << "with playing 1234: 1234:40";
    QTest::newRow("codes out of range") << "with abandoned 1237: 7111:01 placed 0090";
    QTest::newRow("the largest board, won on the third row")
        << "size 6x8x10 with won 123456: 777777:00 888888:00 123456:60";
    QTest::newRow("the smallest board, pegs placed")
        << "size 3x4x6 without abandoned 123: 321:12 placed 040";
    QTest::newRow("a size outside the limits") << "size 4x9x8 with abandoned 1239:";
}

void TestGameNotation::writesWhatItReads()
{
    QFETCH(QString, text);
    const records::PlayedGame game = notation::game(text.toStdString());
    QCOMPARE(QString::fromStdString(notation::text(game)), text);
    // The game must also survive a second pass, so nothing is lost that the text does not show.
    QCOMPARE(notation::game(notation::text(game)), game);
}

QTEST_APPLESS_MAIN(TestGameNotation)
#include "tst_gamenotation.moc"
