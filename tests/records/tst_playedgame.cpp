// The one model of a game: what can come from play and what cannot, and what
// the rows make of a game.

#include "records/PlayedGame.h"
#include "support/FailOnWarnings.h"
#include "support/RecordsTestSupport.h"

#include <QtTest>
#include <string>
#include <vector>

using records::GameResult;
using records::PlayedGame;

// Registers GameResult so it can be a QTest data column, as the result test needs.
Q_DECLARE_METATYPE(GameResult)

class TestPlayedGame : public FailOnWarnings
{
    Q_OBJECT
private slots:
    void consistencyFault_data();
    void consistencyFault();
    void consistencyFaultOfMisshapenCodes_data();
    void consistencyFaultOfMisshapenCodes();
    void result_data();
    void result();
    void scoredRowsKeepTheOrderOfPlay();
};

// An empty fault string means the game is consistent. The row helper turns the notation into a
// PlayedGame before adding the row.
void TestPlayedGame::consistencyFault_data()
{
    QTest::addColumn<PlayedGame>("game");
    QTest::addColumn<QString>("fault");
    const auto row = [](const char *name, const char *game, const char *fault) {
        QTest::newRow(name) << notation::game(game) << QString::fromUtf8(fault);
    };
    // The default board has eight rows. Seven misses leave it unfinished, and eight misses end it
    // lost.
    const std::string sevenMisses = "5555:00 5555:00 5555:00 5555:00 5555:00 5555:00 5555:00";
    const std::string eightMisses = sevenMisses + " 5555:00";

    row("a new game", "with 1234:", "");
    // Placed codes of 0 are empty pegs, so "placed 3005" places two pegs.
    row("a new game, pegs placed", "without 4162: placed 3005", "");
    row("won on the last row played", "with won 1234: 1111:10 1234:40", "");
    row("lost after eight rows", ("with lost 1234: " + eightMisses).c_str(), "");
    row("won on the eighth row", ("with won 1234: " + sevenMisses + " 1234:40").c_str(), "");
    row("a code 7 in the secret", "with 1237: 1111:10", "the secret holds a code outside 1 to 6");
    row("a code 0 in the secret", "with 1230: 1111:10", "the secret holds a code outside 1 to 6");
    row("a repeated secret without replacement", "without 1233: 4321:03",
        "the secret repeats a colour in a game without replacement");
    // The same repeated secret that fails without replacement is allowed with replacement.
    row("a repeated secret with replacement", "with 1233: 4321:03", "");
    row("a code 7 in a row", "with 1234: 1117:10", "a row holds a code outside 1 to 6");
    row("a repeated row without replacement", "without 1234: 1122:11",
        "a row repeats a colour in a game without replacement");
    // 1111 against 1234 scores one black, so a row claiming 00 is refused.
    row("a score that is not the secret's", "with 1234: 1111:00!",
        "a row's score is not the secret's");
    // A row scored 40 ends the game, so any later row is a fault.
    row("a row after four black", "with 1234: 1234:40 1234:40", "a row follows a win");
    row("over, but the last row is not four black", "with over 1234: 1111:10",
        "the game is marked over too early");
    row("over after seven rows", ("with over 1234: " + sevenMisses).c_str(),
        "the game is marked over too early");
    row("playing after four black", "with playing 1234: 1234:40",
        "the game is over but not marked so");
    row("playing after eight rows", ("with playing 1234: " + eightMisses).c_str(),
        "the game is over but not marked so");
    row("a placed code 7", "with 1234: 1111:10 placed 0070",
        "a placed peg holds a code outside 1 to 6");
    // Without replacement a repeated colour among placed pegs is not a fault, unlike in the secret
    // or a row.
    row("a repeat placed without replacement", "without 1234: placed 2200", "");
    row("a peg placed after a win", "with won 1234: 1234:40 placed 1000",
        "a peg is placed after the end of the game");

    // Every check measured by the game's own board size.
    const auto misses = [](const char *guess, int count) {
        std::string rows;
        for (int each = 0; each < count; ++each)
            rows += std::string(" ") + guess;
        return rows;
    };
    // The 6x8x10 board has eight colours, so the code 7 in 777777 is valid. Nine misses come
    // before a win on the tenth row.
    row("the largest board, won on the tenth row",
        ("size 6x8x10 with won 123456:" + misses("777777:00", 9) + " 123456:60").c_str(), "");
    row("the largest board, lost after ten rows",
        ("size 6x8x10 without lost 876543:" + misses("123456:04", 10)).c_str(), "");
    row("the smallest board, lost after six rows",
        ("size 3x4x6 with lost 123:" + misses("444:00", 6)).c_str(), "");
    row("five pegs of eight colours without replacement, pegs placed",
        "size 5x8x7 without 81273: 12345:03 81274:40 placed 80006", "");
    // Codes 7 and 8 are valid only because the board has eight colours.
    row("codes 7 and 8 on a board of eight colours", "size 4x8x8 with 7812: 8877:11", "");
    // The message names the board's own colour count, 1 to 4, and not the default board's 1 to 6.
    row("a code 5 on a board of four colours", "size 3x4x6 with 125: 111:10",
        "the secret holds a code outside 1 to 4");
    row("a code 8 in a row of the default board", "with 1234: 1118:10",
        "a row holds a code outside 1 to 6");
    row("a placed code above the board's colours", "size 5x7x8 with 12345: placed 00080",
        "a placed peg holds a code outside 1 to 7");
    // Seven rows exceed the six of a 3x4x6 board.
    row("more rows than the board has", ("size 3x4x6 with over 123:" + misses("444:00", 7)).c_str(),
        "more rows than the board has");
    // A board of ten rows is not finished after eight misses.
    row("over after eight rows of ten",
        ("size 4x6x10 with over 1234:" + misses("5555:00", 8)).c_str(),
        "the game is marked over too early");
    row("playing after the smallest board's six rows",
        ("size 3x4x6 with playing 123:" + misses("444:00", 6)).c_str(),
        "the game is over but not marked so");
    // Five distinct codes need five colours, so without replacement a board of 4 colours and 5
    // pegs is refused. With replacement the same board is accepted.
    row("without replacement, fewer colours than pegs",
        "size 5x4x8 without 12341:", "a game without replacement has fewer colours than pegs");
    row("with replacement, fewer colours than pegs", "size 5x4x8 with 12341: 11111:20", "");
    // A win needs black equal to the peg count, so 4 black on five pegs is not a win.
    row("over after four black of five pegs", "size 5x8x10 with over 12345: 12346:40",
        "the game is marked over too early");
    row("playing after three black of three pegs", "size 3x4x6 with playing 123: 123:30",
        "the game is over but not marked so");
    // These rows place the limits between the smallest 3x4x6 and the largest 6x8x10 boards: rows,
    // pegs and colours just outside them are refused.
    row("more rows than the limit",
        "size 4x6x11 with 1234:", "the board size is outside the limits");
    row("fewer pegs than the limit", "size 2x6x8 with 12:", "the board size is outside the limits");
    row("more colours than the limit",
        "size 4x9x8 with 1234:", "the board size is outside the limits");
    row("fewer colours than the limit",
        "size 4x3x8 with 1233:", "the board size is outside the limits");
    row("fewer rows than the limit",
        "size 4x6x5 with 1234:", "the board size is outside the limits");
}

void TestPlayedGame::consistencyFault()
{
    QFETCH(PlayedGame, game);
    QFETCH(QString, fault);
    QCOMPARE(QString::fromStdString(records::consistencyFault(game)), fault);
}

// Combinations of another length than the board's pegs, which the notation
// cannot write.
void TestPlayedGame::consistencyFaultOfMisshapenCodes_data()
{
    QTest::addColumn<PlayedGame>("game");
    QTest::addColumn<QString>("fault");

    PlayedGame longRow = notation::game("with 1234:");
    // The row has five codes on the four-peg default board.
    longRow.rows.push_back({{1, 1, 1, 1, 1}, {1, 0}, false});
    QTest::newRow("a row of five codes on four pegs")
        << longRow << "a row is not one code for each peg";
    PlayedGame shortRow = notation::game("size 5x8x10 with 12345:");
    shortRow.rows.push_back({{1, 1, 1, 1}, {1, 0}, false});
    QTest::newRow("a row of four codes on five pegs")
        << shortRow << "a row is not one code for each peg";
    PlayedGame shortSecret = notation::game("size 5x8x10 with 12345:");
    shortSecret.secret = {1, 2, 3, 4};
    QTest::newRow("a secret of four codes on five pegs")
        << shortSecret << "the secret is not one code for each peg";
    PlayedGame longPlaced = notation::game("size 3x4x6 with 123:");
    longPlaced.placed = {0, 0, 0, 0};
    QTest::newRow("four placed pegs on three")
        << longPlaced << "the placed pegs are not one for each peg";
}

void TestPlayedGame::consistencyFaultOfMisshapenCodes()
{
    QFETCH(PlayedGame, game);
    QFETCH(QString, fault);
    QCOMPARE(QString::fromStdString(records::consistencyFault(game)), fault);
}

// The result follows the game's state. A game not over is abandoned, and one over is won only if
// its last row is all black. won() looks at the rows alone.
void TestPlayedGame::result_data()
{
    QTest::addColumn<PlayedGame>("game");
    QTest::addColumn<bool>("won");
    QTest::addColumn<GameResult>("result");
    QTest::newRow("no row yet") << notation::game("with playing 1234:") << false
                                << GameResult::Abandoned;
    QTest::newRow("left after a row")
        << notation::game("with 1234: 1111:10") << false << GameResult::Abandoned;
    QTest::newRow("won") << notation::game("with over 1234: 1111:10 1234:40") << true
                         << GameResult::Won;
    QTest::newRow("lost after eight rows")
        << notation::game("with over 1234: 5555:00 5555:00 5555:00 5555:00 5555:00 5555:00 "
                          "5555:00 5555:00")
        << false << GameResult::Lost;
    // Not over is abandoned, whatever the rows: the result is the state's.
    QTest::newRow("four black, not over")
        << notation::game("with playing 1234: 1234:40") << true << GameResult::Abandoned;
    QTest::newRow("over without four black")
        << notation::game("with over 1234: 1111:10") << false << GameResult::Lost;
    QTest::newRow("five black on five pegs")
        << notation::game("size 5x8x10 with over 12345: 12345:50") << true << GameResult::Won;
    QTest::newRow("four black on five pegs, over")
        << notation::game("size 5x8x10 with over 12345: 12346:40") << false << GameResult::Lost;
    QTest::newRow("three black on three pegs")
        << notation::game("size 3x4x6 with over 123: 123:30") << true << GameResult::Won;
}

void TestPlayedGame::result()
{
    QFETCH(PlayedGame, game);
    QFETCH(bool, won);
    QFETCH(GameResult, result);
    QCOMPARE(game.won(), won);
    // The results are compared as ints, because GameResult has no toString to print on a failure.
    QCOMPARE(int(game.result()), int(result));
}

// scoredRows keeps each guess with its black and white counts in the order played and drops the m
// mark, so 4321:04m becomes {0, 4}.
void TestPlayedGame::scoredRowsKeepTheOrderOfPlay()
{
    const PlayedGame game = notation::game("with 1234: 1111:10 4321:04m 1243:22");
    const std::vector<rules::ScoredRow> expected{
        {{1, 1, 1, 1}, {1, 0}}, {{4, 3, 2, 1}, {0, 4}}, {{1, 2, 4, 3}, {2, 2}}};
    // Compared with == under QVERIFY, so a failure shows no values.
    QVERIFY(game.scoredRows() == expected);
}

QTEST_APPLESS_MAIN(TestPlayedGame)
#include "tst_playedgame.moc"
