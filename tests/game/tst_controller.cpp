/*
 * Tests the game controller as a player meets it, through the real peg and result views that
 * BoardFixture lays out and the alerts it records. Most tests start a game with newGameUnique,
 * overwrite combo with a known secret, and place rows through the pegs. They then call commit,
 * move, placeColor or emptyLastPeg and read the outcome back from the views, the recorded alerts
 * and the controller's fields. Rows count downward: play starts on the top row (7 on the default
 * board), and currentRow ends at -1 once the bottom row has ended the game. A size chosen with
 * setNextBoardSize waits for the next game, which makes the fixture lay its views out again.
 */
#include "BoardFixture.h"
#include "rules/CandidateSearch.h"
#include "rules/SecretDraw.h"
#include "support/FailOnWarnings.h"
#include "support/RulesTestSupport.h"
#include "views/ColorCodes.h"

#include <QtTest>
#include <cstdlib>
#include <set>

using rules::Combination;

// Lets a QFETCH column carry a whole list of guesses, as knownMoveSequences needs.
Q_DECLARE_METATYPE(std::vector<rules::Combination>)

namespace
{

// The refusal alert's title and its two messages, compared word for word with what the controller
// records.
const QString kAlert = QStringLiteral("Alert");
const QString kIncomplete = QStringLiteral("All four colors must be set.");
const QString kDouble = QStringLiteral("No double colors, please.");

// One game as the views showed it: each row's codes and score, read back after Move scored it.
struct PlayedGame {
    std::vector<rules::ScoredRow> rows;
    bool won = false;
};

// Presses "Move" until the game is over, reading every row back from the views.
PlayedGame playByMoves(BoardFixture &fixture, const Combination &secret, bool unique)
{
    // The drawn secret is overwritten straight away, so every game played here is set by the
    // caller's secret alone.
    fixture.controller.newGameUnique(unique);
    fixture.controller.combo = secret;
    // Cleared so that the win check below sees only this game's alerts, even when the fixture is
    // reused from game to game.
    fixture.controller.alerts.clear();
    PlayedGame game;
    // kRows bounds the loop even if the controller never sets done; otherwise it stops at the end
    // of the game.
    for (int turn = 0; turn < rules::kRows && !fixture.controller.done; ++turn) {
        // Taken before move(), because move() commits the current row and steps currentRow down to
        // the next one.
        const int row = fixture.controller.currentRow;
        fixture.controller.move();
        game.rows.push_back({fixture.rowCodes(row), fixture.rowScore(row)});
    }
    // A game counts as won only when its last alert is the win message; a loss alert, or no alert
    // at all, counts as not won.
    game.won = !fixture.controller.alerts.empty() &&
               fixture.controller.alerts.back().message == QStringLiteral("You win.");
    return game;
}

// The board window's title of a game on six pegs, eight colours and ten rows.
bool fixtureTitleNamesSize(const QString &title)
{
    // Only the end of the title is checked, after the en dash that sets the size apart from the
    // rest of the title.
    return title.endsWith(QStringLiteral(" \u2013 6 pegs, 8 colors, 10 rows"));
}

} // namespace

class TestController : public FailOnWarnings
{
    Q_OBJECT
private slots:
    void newGameResetsBoardAndDrawsSecret_data();
    void newGameResetsBoardAndDrawsSecret();
    void newGameMidGameClearsEverything();
    void newGameWithoutViews();
    void commitRefusesAndChangesNothing_data();
    void commitRefusesAndChangesNothing();
    void commitScoresAndMovesDown_data();
    void commitScoresAndMovesDown();
    void winOnTheFirstRow();
    void winOnTheLastRowIsAWin();
    void lossAfterTheEighthRow();
    void whitePlaceComesBeforeBlackPlace();
    void validateMenuItem_data();
    void validateMenuItem();
    void activateRow_data();
    void activateRow();
    void placeAndEmptyOnTheActiveRow_data();
    void placeAndEmptyOnTheActiveRow();
    void commitAndMoveDoNothingOnceOver();
    void moveReplacesPlacedColoursAndHeedsHandPlayedRows();
    void knownMoveSequences_data();
    void knownMoveSequences();
    void moveSweepEverySecret_data();
    void moveSweepEverySecret();
    void everySizePlaysToItsEndByMove_data();
    void everySizePlaysToItsEndByMove();
    void aChosenSizeWaitsForTheNextGame();
    void withoutReplacementNeedsAColorForEachPeg();
    void colorsPastTheBoardsAreRefused_data();
    void colorsPastTheBoardsAreRefused();
    void aGameOfAnotherSizeIsPutBack();
};

// Each row pairs the drawing rule with the window title that names it.
void TestController::newGameResetsBoardAndDrawsSecret_data()
{
    QTest::addColumn<bool>("unique");
    QTest::addColumn<QString>("title");
    QTest::newRow("with replacement") << false << "Hueriddle (with replacement)";
    QTest::newRow("without replacement") << true << "Hueriddle (without replacement)";
}

void TestController::newGameResetsBoardAndDrawsSecret()
{
    QFETCH(bool, unique);
    QFETCH(QString, title);

    BoardFixture fixture;
    QSignalSpy stateChanges(&fixture.controller, &Controller::gameStateChanged);
    // Both draws start from the same drand48 seed. The controller's secret therefore equals
    // drawSecret's only if the controller draws it with the same calls, in the same order.
    srand48(424242);
    const Combination expected = rules::drawSecret(unique);
    srand48(424242);
    fixture.controller.newGameUnique(unique);

    QCOMPARE(fixture.controller.combo, expected);
    QCOMPARE(fixture.controller.currentRow, 7);
    QCOMPARE(fixture.controller.done, false);
    QCOMPARE(fixture.controller.unique, unique);
    QCOMPARE(fixture.board->windowTitle(), title);
    // A new game emits gameStateChanged exactly once.
    QCOMPARE(stateChanges.count(), 1);
    for (int row = 0; row < rules::kRows; ++row) {
        QCOMPARE(fixture.rowScore(row), (rules::Score{0, 0}));
        QCOMPARE(fixture.rowCodes(row), (Combination{0, 0, 0, 0}));
        // Every peg starts empty, and only the top row's pegs take drops.
        for (const auto &peg : fixture.controller.rowPegs(row)) {
            QVERIFY(!peg->color().isValid());
            QCOMPARE(peg->isActive(), row == 7);
        }
    }
    QVERIFY(fixture.answerHidden());
    QVERIFY(fixture.controller.alerts.empty());
}

void TestController::newGameMidGameClearsEverything()
{
    BoardFixture fixture;
    fixture.controller.newGameUnique(false);
    // Two rows are committed against a known secret and a third is left half placed. The new game
    // must then clear scores, codes and partial rows alike.
    fixture.controller.combo = {1, 2, 3, 4};
    fixture.placeRow(7, {5, 5, 6, 6});
    fixture.controller.commit();
    fixture.placeRow(6, {1, 2, 3, 5});
    fixture.controller.commit();
    fixture.placeRow(5, {1, 1, 0, 0});
    QCOMPARE(fixture.controller.currentRow, 5);

    fixture.controller.newGameUnique(true);
    QCOMPARE(fixture.controller.currentRow, 7);
    QVERIFY(!rules::hasRepeatedCode(fixture.controller.combo));
    QCOMPARE(fixture.board->windowTitle(), QStringLiteral("Hueriddle (without replacement)"));
    for (int row = 0; row < rules::kRows; ++row) {
        QCOMPARE(fixture.rowScore(row), (rules::Score{0, 0}));
        QCOMPARE(fixture.rowCodes(row), (Combination{0, 0, 0, 0}));
        QCOMPARE(fixture.rowActive(row), row == 7);
    }
}

void TestController::newGameWithoutViews()
{
    // A controller with no views laid out at all; drawing a game must still work.
    RecordingController controller;
    for (long seed = 1; seed <= 50; ++seed) {
        srand48(seed);
        // Even seeds draw without replacement and odd ones with it, so both rules are tried 25
        // times.
        controller.newGameUnique(seed % 2 == 0);
        QCOMPARE(controller.currentRow, 7);
        QCOMPARE(controller.done, false);
        // On the default board every secret code lies between 1 and 6.
        for (std::int32_t code : controller.combo)
            QVERIFY(code >= 1 && code <= 6);
        if (controller.unique)
            QVERIFY(!rules::hasRepeatedCode(controller.combo));
    }
    // A commit with no board reads no colours, so it is refused like an empty row.
    controller.commit();
    QCOMPARE(controller.alerts.size(), std::size_t{1});
    QCOMPARE(controller.alerts[0].message, kIncomplete);
    QCOMPARE(controller.currentRow, 7);
}

void TestController::commitRefusesAndChangesNothing_data()
{
    QTest::addColumn<bool>("unique");
    QTest::addColumn<Combination>("row");
    QTest::addColumn<QString>("message");
    // The empty-peg check comes before the repeat check. A row with both faults gets only the
    // incomplete message, as the sixth row shows.
    QTest::newRow("empty at position 0") << false << Combination{0, 2, 3, 4} << kIncomplete;
    QTest::newRow("empty at position 1") << false << Combination{1, 0, 3, 4} << kIncomplete;
    QTest::newRow("empty at position 2") << true << Combination{1, 2, 0, 4} << kIncomplete;
    QTest::newRow("empty at position 3") << true << Combination{1, 2, 3, 0} << kIncomplete;
    QTest::newRow("all empty") << false << Combination{0, 0, 0, 0} << kIncomplete;
    QTest::newRow("empty and repeat, without replacement: only the empty peg")
        << true << Combination{1, 0, 1, 3} << kIncomplete;
    QTest::newRow("repeat without replacement") << true << Combination{1, 2, 1, 3} << kDouble;
    QTest::newRow("repeat at the ends without replacement")
        << true << Combination{6, 2, 3, 6} << kDouble;
}

void TestController::commitRefusesAndChangesNothing()
{
    QFETCH(bool, unique);
    QFETCH(Combination, row);
    QFETCH(QString, message);

    BoardFixture fixture;
    fixture.controller.newGameUnique(unique);
    fixture.placeRow(7, row);
    // The spy is made after the game starts, so it counts only what commit emits; a refused commit
    // emits nothing.
    QSignalSpy stateChanges(&fixture.controller, &Controller::gameStateChanged);

    fixture.controller.commit();

    QCOMPARE(fixture.controller.alerts.size(), std::size_t{1});
    QCOMPARE(fixture.controller.alerts[0].title, kAlert);
    QCOMPARE(fixture.controller.alerts[0].message, message);
    QCOMPARE(fixture.controller.alerts[0].button, QStringLiteral("OK"));
    QCOMPARE(fixture.controller.currentRow, 7);
    QCOMPARE(fixture.rowCodes(7), row);
    QVERIFY(fixture.rowActive(7));
    QCOMPARE(fixture.rowScore(7), (rules::Score{0, 0}));
    // A refused commit leaves the row below locked.
    QVERIFY(fixture.rowInactive(6));
    QCOMPARE(fixture.controller.done, false);
    QVERIFY(fixture.answerHidden());
    QCOMPARE(stateChanges.count(), 0);
}

void TestController::commitScoresAndMovesDown_data()
{
    QTest::addColumn<bool>("unique");
    QTest::addColumn<Combination>("secret");
    QTest::addColumn<Combination>("row");
    QTest::addColumn<int>("black");
    QTest::addColumn<int>("white");
    // Secret (1,3,2,4) against (1,2,1,3): the 1 in place gives one black; of the rest, (3,2,4) and
    // (2,1,3) share 2 and 3, giving two whites. A repeat is scored, not refused, when the game
    // allows replacement.
    QTest::newRow("repeat with replacement is scored")
        << false << Combination{1, 3, 2, 4} << Combination{1, 2, 1, 3} << 1 << 2;
    // No code is in its place, and 1 and 2 appear in both rows, so the score is 0 black, 2 white.
    QTest::newRow("two colours elsewhere")
        << true << Combination{1, 2, 3, 4} << Combination{5, 6, 1, 2} << 0 << 2;
    // Three 6s in place; the fourth 6 finds no 6 left in the secret, so it earns no white.
    QTest::newRow("three black") << false << Combination{6, 6, 6, 5} << Combination{6, 6, 6, 6} << 3
                                 << 0;
}

void TestController::commitScoresAndMovesDown()
{
    QFETCH(bool, unique);
    QFETCH(Combination, secret);
    QFETCH(Combination, row);
    QFETCH(int, black);
    QFETCH(int, white);

    BoardFixture fixture;
    fixture.controller.newGameUnique(unique);
    fixture.controller.combo = secret;
    fixture.placeRow(7, row);

    fixture.controller.commit();

    // A scored row that is not a win raises no alert. The committed row locks, and the one below
    // it becomes the only active row.
    QVERIFY(fixture.controller.alerts.empty());
    QCOMPARE(fixture.rowScore(7), (rules::Score{black, white}));
    QCOMPARE(fixture.rowCodes(7), row);
    QVERIFY(fixture.rowInactive(7));
    QCOMPARE(fixture.controller.currentRow, 6);
    QVERIFY(fixture.rowActive(6));
    QVERIFY(fixture.rowInactive(5));
    QVERIFY(fixture.answerHidden());
    QCOMPARE(fixture.controller.done, false);
}

void TestController::winOnTheFirstRow()
{
    BoardFixture fixture;
    fixture.controller.newGameUnique(false);
    fixture.controller.combo = {2, 4, 6, 1};
    fixture.placeRow(7, {2, 4, 6, 1});

    bool checkedDuringAlert = false;
    // Runs while the win alert is up. By then the score is shown, the game is over and Commit and
    // Move are disabled, but the answer is still hidden. It is revealed only after the alert is
    // answered.
    fixture.controller.whileAlertIsUp = [&](const RecordedAlert &) {
        QCOMPARE(fixture.rowScore(7), (rules::Score{4, 0}));
        QVERIFY(fixture.controller.done);
        QVERIFY(!fixture.controller.validateMenuItem(Controller::CommitTag));
        QVERIFY(!fixture.controller.validateMenuItem(Controller::MoveTag));
        QVERIFY(fixture.answerHidden());
        checkedDuringAlert = true;
    };
    fixture.controller.commit();

    QVERIFY(checkedDuringAlert);
    QCOMPARE(fixture.controller.alerts.size(), std::size_t{1});
    QCOMPARE(fixture.controller.alerts[0].title, QStringLiteral("Congratulations!"));
    QCOMPARE(fixture.controller.alerts[0].message, QStringLiteral("You win."));
    QCOMPARE(fixture.controller.alerts[0].button, QStringLiteral("OK"));
    // The row index still steps down on a win, but that row stays locked and empty.
    QCOMPARE(fixture.controller.currentRow, 6);
    QVERIFY(fixture.rowInactive(6));
    QCOMPARE(fixture.rowCodes(6), (Combination{0, 0, 0, 0}));

    // The secret (2, 4, 6, 1) in device RGB, alpha 1.
    const float expected[4][3] = {{0, 1, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 1}};
    for (int position = 0; position < 4; ++position) {
        const QColor color = fixture.controller.sol[position]->color();
        QVERIFY(color.isValid());
        float red = -1, green = -1, blue = -1, alpha = -1;
        color.getRgbF(&red, &green, &blue, &alpha);
        QCOMPARE(red, expected[position][0]);
        QCOMPARE(green, expected[position][1]);
        QCOMPARE(blue, expected[position][2]);
        QCOMPARE(alpha, 1.0f);
    }
}

void TestController::winOnTheLastRowIsAWin()
{
    BoardFixture fixture;
    fixture.controller.newGameUnique(false);
    fixture.controller.combo = {3, 3, 5, 1};
    // Seven rows of 6s share no colour with (3,3,5,1). Each commit therefore scores without an
    // alert and moves down, from row 7 to row 0.
    for (int row = 7; row >= 1; --row) {
        fixture.placeRow(row, {6, 6, 6, 6});
        fixture.controller.commit();
    }
    QVERIFY(fixture.controller.alerts.empty());
    QCOMPARE(fixture.controller.currentRow, 0);
    QVERIFY(fixture.rowActive(0));

    fixture.placeRow(0, {3, 3, 5, 1});
    fixture.controller.commit();
    QCOMPARE(fixture.controller.alerts.size(), std::size_t{1});
    QCOMPARE(fixture.controller.alerts[0].message, QStringLiteral("You win."));
    // A win on the bottom row steps currentRow past it, to -1.
    QCOMPARE(fixture.controller.currentRow, -1);
    QCOMPARE(fixture.rowScore(0), (rules::Score{4, 0}));
    QVERIFY(fixture.controller.done);
    QCOMPARE(fixture.controller.sol[2]->cvalue(), 5);
}

void TestController::lossAfterTheEighthRow()
{
    BoardFixture fixture;
    fixture.controller.newGameUnique(false);
    // Each guess (2,4,6,2) matches the first three pegs. The last 2 finds no 2 left in the secret,
    // so every row scores 3 black, 0 white and the game runs to a loss.
    fixture.controller.combo = {2, 4, 6, 1};
    bool checkedDuringAlert = false;
    fixture.controller.whileAlertIsUp = [&](const RecordedAlert &) {
        QCOMPARE(fixture.rowScore(0), (rules::Score{3, 0}));
        QVERIFY(fixture.controller.done);
        QVERIFY(fixture.answerHidden());
        checkedDuringAlert = true;
    };
    for (int row = 7; row >= 0; --row) {
        fixture.placeRow(row, {2, 4, 6, 2});
        fixture.controller.commit();
    }
    QVERIFY(checkedDuringAlert);
    QCOMPARE(fixture.controller.alerts.size(), std::size_t{1});
    QCOMPARE(fixture.controller.alerts[0].title, QStringLiteral("Game over."));
    QCOMPARE(fixture.controller.alerts[0].message, QStringLiteral("You lose."));
    QCOMPARE(fixture.controller.currentRow, -1);
    for (int row = 0; row < rules::kRows; ++row) {
        QVERIFY(fixture.rowInactive(row));
        QCOMPARE(fixture.rowScore(row), (rules::Score{3, 0}));
    }
    // After the loss alert, the answer pegs hold the secret's codes in order.
    for (int position = 0; position < 4; ++position)
        QCOMPARE(fixture.controller.sol[position]->cvalue(), fixture.controller.combo[position]);
}

void TestController::validateMenuItem_data()
{
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("enabledWhilePlaying");
    QTest::addColumn<bool>("enabledWhenOver");
    // The two new-game items stay enabled once a game is over; Commit and Move are enabled only
    // while one is being played. An item with no tag is always enabled.
    QTest::newRow("With replacement") << 500 << true << true;
    QTest::newRow("Without replacement") << 501 << true << true;
    QTest::newRow("Commit") << 502 << true << false;
    QTest::newRow("Move") << 503 << true << false;
    QTest::newRow("untagged item") << 0 << true << true;
}

void TestController::validateMenuItem()
{
    QFETCH(int, tag);
    QFETCH(bool, enabledWhilePlaying);
    QFETCH(bool, enabledWhenOver);

    BoardFixture fixture;
    fixture.controller.newGameUnique(false);
    QCOMPARE(fixture.controller.validateMenuItem(tag), enabledWhilePlaying);

    // A win on the first row ends the game with one state change, so the items can be checked in
    // both states.
    fixture.controller.combo = {1, 1, 2, 2};
    fixture.placeRow(7, {1, 1, 2, 2});
    QSignalSpy stateChanges(&fixture.controller, &Controller::gameStateChanged);
    fixture.controller.commit();
    QVERIFY(fixture.controller.done);
    QCOMPARE(stateChanges.count(), 1);
    QCOMPARE(fixture.controller.validateMenuItem(tag), enabledWhenOver);

    // A new game enables Commit and Move again.
    fixture.controller.newGameUnique(true);
    QCOMPARE(fixture.controller.validateMenuItem(tag), enabledWhilePlaying);
}

void TestController::whitePlaceComesBeforeBlackPlace()
{
    const RecordingController controller;
    std::int32_t white = -1;
    std::int32_t black = -1;
    // evalCombos gives white before black. With (1,2,3,4) and (1,3,5,5), the 1 is in place and the
    // 3 is elsewhere, so black is 1 and white is 1.
    controller.evalCombos({1, 2, 3, 4}, {1, 3, 5, 5}, white, black);
    QCOMPARE(black, 1);
    QCOMPARE(white, 1);

    // Only the last 4 is in place, and no 4 is left for the other three, so black is 1 and white
    // is 0.
    controller.evalCombos({1, 2, 3, 4}, {4, 4, 4, 4}, white, black);
    QCOMPARE(black, 1);
    QCOMPARE(white, 0);
}

void TestController::activateRow_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("gameOver");
    QTest::addColumn<int>("activeRow"); // -1: none

    QTest::newRow("the top row") << 7 << false << 7;
    QTest::newRow("a middle row") << 3 << false << 3;
    QTest::newRow("the bottom row") << 0 << false << 0;
    // Row -1, below the board, leaves no row active. After a game is over, even a real row is not
    // activated, though currentRow is still set to it.
    QTest::newRow("below the board") << -1 << false << -1;
    QTest::newRow("a row once the game is over") << 4 << true << -1;
}

void TestController::activateRow()
{
    QFETCH(int, row);
    QFETCH(bool, gameOver);
    QFETCH(int, activeRow);

    BoardFixture fixture;
    fixture.controller.newGameUnique(false);
    fixture.controller.done = gameOver;
    fixture.controller.activateRow(row);

    QCOMPARE(fixture.controller.currentRow, row);
    for (int each = 0; each < rules::kRows; ++each) {
        if (each == activeRow)
            QVERIFY2(fixture.rowActive(each), qPrintable(QString::number(each)));
        else
            QVERIFY2(fixture.rowInactive(each), qPrintable(QString::number(each)));
    }
    QVERIFY(fixture.controller.alerts.empty());
}

void TestController::placeAndEmptyOnTheActiveRow_data()
{
    QTest::addColumn<Combination>("before");
    QTest::addColumn<QString>("intents"); // a digit places its code, '-' empties
    QTest::addColumn<Combination>("after");
    QTest::addColumn<bool>("lastChanged");

    // placeColor fills the first empty peg, so a gap is filled before any later position. On a
    // full row it changes nothing and returns false.
    QTest::newRow("fill an empty row")
        << Combination{0, 0, 0, 0} << "6514" << Combination{6, 5, 1, 4} << true;
    QTest::newRow("fill a gap first")
        << Combination{2, 0, 3, 0} << "5" << Combination{2, 5, 3, 0} << true;
    QTest::newRow("a full row takes no more")
        << Combination{1, 2, 3, 4} << "6" << Combination{1, 2, 3, 4} << false;
    // emptyLastPeg empties the last filled peg, not the last position. Once the row is empty it
    // returns false.
    QTest::newRow("empty the last filled peg")
        << Combination{1, 0, 3, 0} << "-" << Combination{1, 0, 0, 0} << true;
    QTest::newRow("empty the whole row, then nothing to empty")
        << Combination{1, 2, 0, 4} << "----" << Combination{0, 0, 0, 0} << false;
    // Emptying the last peg frees it, so the next colour lands there.
    QTest::newRow("place after emptying")
        << Combination{1, 2, 3, 4} << "-6" << Combination{1, 2, 3, 6} << true;
}

void TestController::placeAndEmptyOnTheActiveRow()
{
    QFETCH(Combination, before);
    QFETCH(QString, intents);
    QFETCH(Combination, after);
    QFETCH(bool, lastChanged);

    BoardFixture fixture;
    fixture.controller.newGameUnique(false);
    // Row 5 is made the active row, so placing and emptying must act on it rather than on the top
    // row.
    fixture.controller.activateRow(5);
    fixture.placeRow(5, before);

    bool changed = false;
    // Only the result of the last step is kept and compared with lastChanged.
    for (const QChar intent : intents)
        changed = intent == u'-' ? fixture.controller.emptyLastPeg()
                                 : fixture.controller.placeColor(intent.digitValue());
    QCOMPARE(fixture.rowCodes(5), after);
    QCOMPARE(changed, lastChanged);
    for (int row = 0; row < rules::kRows; ++row)
        if (row != 5)
            QCOMPARE(fixture.rowCodes(row), (Combination{0, 0, 0, 0}));

    // Once the game is over, neither changes anything.
    fixture.controller.done = true;
    QVERIFY(!fixture.controller.placeColor(1));
    QVERIFY(!fixture.controller.emptyLastPeg());
    QCOMPARE(fixture.rowCodes(5), after);
}

void TestController::commitAndMoveDoNothingOnceOver()
{
    BoardFixture fixture;
    fixture.controller.newGameUnique(false);
    // A win on the first row ends the game. The alert it raised is cleared, so any later alert
    // would show.
    fixture.controller.combo = {4, 4, 4, 4};
    fixture.placeRow(7, {4, 4, 4, 4});
    fixture.controller.commit();
    QVERIFY(fixture.controller.done);
    fixture.controller.alerts.clear();

    // After the game is over, neither call scores, fills or unlocks the next row.
    fixture.controller.commit();
    fixture.controller.move();

    QVERIFY(fixture.controller.alerts.empty());
    QCOMPARE(fixture.controller.currentRow, 6);
    QCOMPARE(fixture.rowCodes(6), (Combination{0, 0, 0, 0}));
    QCOMPARE(fixture.rowScore(6), (rules::Score{0, 0}));
    QVERIFY(fixture.rowInactive(6));
}

void TestController::moveReplacesPlacedColoursAndHeedsHandPlayedRows()
{
    BoardFixture fixture;
    fixture.controller.newGameUnique(false);
    fixture.controller.combo = {5, 1, 6, 3};
    fixture.placeRow(7, {1, 2, 3, 4});
    fixture.controller.commit();
    // Secret (5,1,6,3) against (1,2,3,4): nothing is in place, and 1 and 3 are shared, so the
    // score is 0 black, 2 white.
    QCOMPARE(fixture.rowScore(7), (rules::Score{0, 2}));

    // Colours placed by hand on the active row, with a gap, are not a played row. Move writes its
    // own guess over them.
    fixture.placeRow(6, {6, 6, 0, 2});
    fixture.controller.move();

    // The first candidate that scores 0 black and 2 white against (1,2,3,4):
    // (1,1,1,1) scores a black for its leading 1; the next, (2,1,1,1), holds
    // the guess's 1 and 2, neither in its place. Against the secret
    // (5,1,6,3) it scores the black of its second 1 and nothing more.
    const Combination expected{2, 1, 1, 1};
    QCOMPARE(fixture.rowCodes(6), expected);
    // The chosen guess agrees with the one row already scored.
    QCOMPARE(rules::score(expected, Combination{1, 2, 3, 4}), (rules::Score{0, 2}));
    QVERIFY(fixture.rowInactive(6));
    QCOMPARE(fixture.rowScore(6), (rules::Score{1, 0}));
    QCOMPARE(fixture.controller.currentRow, 5);
    // The colours written by the move read back as the same codes.
    for (const auto &peg : fixture.controller.rowPegs(6))
        QCOMPARE(ColorCodes::codeOfColor(peg->color()), peg->cvalue());
}

void TestController::knownMoveSequences_data()
{
    QTest::addColumn<Combination>("secret");
    QTest::addColumn<bool>("unique");
    QTest::addColumn<std::vector<Combination>>("guesses");
    QTest::addColumn<bool>("won");
    // With replacement, Move guesses single colours first and then narrows down. This secret is
    // still unsolved after all eight rows, so the game is lost.
    QTest::newRow("(4,5,6,5) with replacement")
        << Combination{4, 5, 6, 5} << false
        << std::vector<Combination>{{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {4, 4, 4, 4},
                                    {5, 5, 5, 4}, {6, 5, 4, 5}, {5, 6, 4, 5}, {6, 4, 5, 5}}
        << false;
    // Without replacement, the fourth guess is the secret itself.
    QTest::newRow("(1,2,3,4) without replacement")
        << Combination{1, 2, 3, 4} << true
        << std::vector<Combination>{{4, 3, 2, 1}, {3, 4, 1, 2}, {2, 1, 4, 3}, {1, 2, 3, 4}} << true;
}

void TestController::knownMoveSequences()
{
    QFETCH(Combination, secret);
    QFETCH(bool, unique);
    QFETCH(std::vector<Combination>, guesses);
    QFETCH(bool, won);

    BoardFixture fixture;
    const PlayedGame game = playByMoves(fixture, secret, unique);
    QCOMPARE(game.won, won);
    QCOMPARE(game.rows.size(), guesses.size());
    for (std::size_t i = 0; i < guesses.size(); ++i) {
        QCOMPARE(game.rows[i].guess, guesses[i]);
        QCOMPARE(game.rows[i].score, rules::score(secret, guesses[i]));
    }
    // A game played out by Move raises one alert, its win or its loss, and nothing else.
    QCOMPARE(fixture.controller.alerts.size(), std::size_t{1});
}

void TestController::moveSweepEverySecret_data()
{
    QTest::addColumn<bool>("unique");
    QTest::newRow("with replacement") << false;
    QTest::newRow("without replacement") << true;
}

void TestController::moveSweepEverySecret()
{
    QFETCH(bool, unique);
    // With replacement, exactly these six secrets outlast the rows. Without replacement, Move
    // never loses.
    const std::set<Combination> expectedLosses =
        unique ? std::set<Combination>{}
               : std::set<Combination>{{4, 5, 6, 5}, {5, 3, 4, 6}, {5, 5, 5, 6},
                                       {6, 5, 5, 6}, {4, 5, 6, 6}, {5, 6, 6, 6}};
    // One fixture serves every secret, since playByMoves starts a new game and resets its alerts
    // each time.
    BoardFixture fixture;
    std::set<Combination> losses;
    std::size_t longestWin = 0;
    for (int index = 0; index < rules::kCandidateCount; ++index) {
        const Combination secret = rules::candidateAt(index);
        // A secret with a repeated code cannot be drawn without replacement, so it is skipped.
        if (unique && rules::hasRepeatedCode(secret))
            continue;
        const PlayedGame game = playByMoves(fixture, secret, unique);
        QVERIFY(fixture.controller.done);
        if (!game.won)
            losses.insert(secret);
        else
            longestWin = std::max(longestWin, game.rows.size());
        // Every score shown on the board is the true score of its row.
        for (const rules::ScoredRow &row : game.rows)
            QCOMPARE(row.score, rules::score(secret, row.guess));
    }
    QCOMPARE(losses, expectedLosses);
    // Without replacement, even the longest win uses at most six rows.
    if (unique)
        QVERIFY2(longestWin <= 6, qPrintable(QString::number(longestWin)));
}

void TestController::everySizePlaysToItsEndByMove_data()
{
    QTest::addColumn<int>("pegs");
    QTest::addColumn<int>("colors");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("unique");
    for (int pegs = rules::kMinPegs; pegs <= rules::kMaxPegs; ++pegs)
        for (int colors = rules::kMinColors; colors <= rules::kMaxColors; ++colors)
            for (int rows = rules::kMinRows; rows <= rules::kMaxRows; ++rows)
                for (const bool unique : {false, true})
                    if (!unique || colors >= pegs)
                        QTest::addRow("%dx%dx%d %s", pegs, colors, rows,
                                      unique ? "without replacement" : "with replacement")
                            << pegs << colors << rows << unique;
}

// Every size is laid out, drawn, played by Move and ended by its own rules;
// the default board is one of them.
void TestController::everySizePlaysToItsEndByMove()
{
    QFETCH(int, pegs);
    QFETCH(int, colors);
    QFETCH(int, rows);
    QFETCH(bool, unique);
    const rules::BoardSize size{pegs, colors, rows};

    BoardFixture fixture;
    RecordingController &controller = fixture.controller;
    // The size chosen beforehand takes effect at this new game. The fixture, already laid out for
    // the default board, lays out again only for another size.
    controller.setNextBoardSize(size);
    controller.newGameUnique(unique);
    QCOMPARE(controller.boardSize, size);
    QCOMPARE(fixture.layOuts, size == rules::kDefaultBoardSize ? 0 : 1);
    QCOMPARE(controller.currentRow, rows - 1);
    QVERIFY(fixture.rowActive(rows - 1));
    QCOMPARE(int(controller.combo.size()), pegs);
    for (const std::int32_t code : controller.combo)
        QVERIFY(code >= rules::kFirstCode && code <= rules::lastCode(size));
    QVERIFY(!unique || !rules::hasRepeatedCode(controller.combo));
    const QString title = fixture.board->windowTitle();
    // The title names the size only when it differs from the default board.
    QCOMPARE(title.contains(
                 QStringLiteral("%1 pegs, %2 colors, %3 rows").arg(pegs).arg(colors).arg(rows)),
             size != rules::kDefaultBoardSize);

    const Combination secret = controller.combo;
    while (!controller.done) {
        const int row = controller.currentRow;
        controller.move();
        // Each row Move plays is scored just as the rules score it on this size, and then locks.
        QCOMPARE(fixture.rowScore(row), rules::score(secret, fixture.rowCodes(row), size));
        QVERIFY(fixture.rowInactive(row));
    }
    const records::PlayedGame game = controller.snapshot();
    QCOMPARE(game.size, size);
    // The finished game's record must pass the consistency check; the fault text is shown if it
    // does not.
    QVERIFY2(records::consistencyFault(game).empty(), records::consistencyFault(game).c_str());
    QVERIFY(int(game.rows.size()) <= rows);
    QCOMPARE(controller.alerts.back().message,
             game.won() ? QStringLiteral("You win.") : QStringLiteral("You lose."));
    // A lost game has used every row of its size.
    QVERIFY(game.won() || int(game.rows.size()) == rows);
    for (int position = 0; position < pegs; ++position)
        QCOMPARE(controller.sol[position]->cvalue(), secret[position]);
}

void TestController::aChosenSizeWaitsForTheNextGame()
{
    BoardFixture fixture;
    RecordingController &controller = fixture.controller;
    controller.newGameUnique(false);
    fixture.placeRow(7, {1, 2, 3, 4});
    controller.commit();

    const rules::BoardSize larger{5, 8, 10};
    QSignalSpy stateChanges(&controller, &Controller::gameStateChanged);
    // Choosing a size mid-game emits a state change, but the game on the board keeps its size and
    // layout. On that board, placeColor(8) is refused.
    controller.setNextBoardSize(larger);
    QCOMPARE(stateChanges.count(), 1);
    // The game in progress keeps its board and goes on.
    QCOMPARE(controller.boardSize, rules::kDefaultBoardSize);
    QCOMPARE(fixture.layOuts, 0);
    QCOMPARE(controller.currentRow, 6);
    QVERIFY(!controller.placeColor(8));
    controller.move();
    QCOMPARE(controller.currentRow, 5);

    std::vector<records::PlayedGame> ended;
    QObject::connect(&controller, &Controller::gameEnded,
                     [&ended](const records::PlayedGame &game) { ended.push_back(game); });
    // Starting a new game ends the abandoned one through gameEnded. It carries the old board's
    // size and its two rows, one committed by hand and one by Move.
    controller.newGameUnique(false);
    // The abandoned game is the old board's.
    QCOMPARE(ended.size(), std::size_t(1));
    QCOMPARE(ended.front().size, rules::kDefaultBoardSize);
    QCOMPARE(ended.front().rows.size(), std::size_t(2));
    QCOMPARE(controller.boardSize, larger);
    QCOMPARE(fixture.layOuts, 1);
    // The larger board has 10 rows, so play starts on row 9. Colour 8 is now placed on the first
    // of its five pegs.
    QCOMPARE(controller.currentRow, 9);
    QVERIFY(controller.placeColor(8));
    QCOMPARE(controller.snapshot().placed, (Combination{8, 0, 0, 0, 0}));

    // Sizes out of range are not taken.
    controller.setNextBoardSize({7, 8, 10});
    controller.setNextBoardSize({4, 9, 8});
    controller.setNextBoardSize({4, 6, 11});
    QCOMPARE(controller.nextBoardSize(), larger);
}

void TestController::withoutReplacementNeedsAColorForEachPeg()
{
    BoardFixture fixture;
    RecordingController &controller = fixture.controller;
    controller.newGameUnique(true);
    const Combination secret = controller.combo;
    QVERIFY(controller.validateMenuItem(Controller::WithoutReplacementTag));

    // Six pegs with five colours cannot be drawn without replacement, so only the with-replacement
    // item stays enabled.
    controller.setNextBoardSize({6, 5, 8});
    QVERIFY(!controller.validateMenuItem(Controller::WithoutReplacementTag));
    QVERIFY(controller.validateMenuItem(Controller::WithReplacementTag));
    // A stale shortcut starts nothing: the game on the board stays.
    QSignalSpy changes(&controller, &Controller::boardChanged);
    // Called anyway, as a shortcut could do, newGameNoRep does nothing: the board is not changed
    // and the secret and size stay.
    controller.newGameNoRep();
    QCOMPARE(changes.count(), 0);
    QCOMPARE(controller.combo, secret);
    QCOMPARE(controller.boardSize, rules::kDefaultBoardSize);

    // The pending size is taken by a game with replacement.
    controller.newGameWithRep();
    QCOMPARE(controller.boardSize, (rules::BoardSize{6, 5, 8}));
    QVERIFY(!controller.unique);

    // Five pegs and five colours is enough for a distinct colour on each peg.
    controller.setNextBoardSize({5, 5, 8});
    QVERIFY(controller.validateMenuItem(Controller::WithoutReplacementTag));
}

void TestController::colorsPastTheBoardsAreRefused_data()
{
    QTest::addColumn<int>("colors");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("placed");
    // A code is placed only up to the board's number of colours. A refused code leaves the first
    // peg empty, which the snapshot records as 0.
    QTest::newRow("four colors, the fourth") << 4 << 4 << true;
    QTest::newRow("four colors, the fifth") << 4 << 5 << false;
    QTest::newRow("six colors, white") << 6 << 7 << false;
    QTest::newRow("seven colors, white") << 7 << 7 << true;
    QTest::newRow("seven colors, brown") << 7 << 8 << false;
    QTest::newRow("eight colors, brown") << 8 << 8 << true;
    QTest::newRow("eight colors, past brown") << 8 << 9 << false;
}

void TestController::colorsPastTheBoardsAreRefused()
{
    QFETCH(int, colors);
    QFETCH(int, code);
    QFETCH(bool, placed);
    BoardFixture fixture;
    fixture.controller.setNextBoardSize({4, colors, 8});
    fixture.controller.newGameUnique(false);
    QCOMPARE(fixture.controller.placeColor(code), placed);
    QCOMPARE(fixture.controller.snapshot().placed[0], placed ? code : 0);
}

// A game of another size comes back on a board laid out for it, and Move goes
// on exactly as it would have.
void TestController::aGameOfAnotherSizeIsPutBack()
{
    // On ten rows play starts at row 9. Two moves bring it to row 7, where one colour is placed by
    // hand before the snapshot.
    const rules::BoardSize size{6, 8, 10};
    BoardFixture played;
    played.controller.setNextBoardSize(size);
    played.controller.newGameUnique(true);
    played.controller.move();
    played.controller.move();
    played.controller.placeColor(7);
    const records::PlayedGame saved = played.controller.snapshot();

    BoardFixture resumed;
    // The second fixture is on the default board, so restoring the saved game must lay it out
    // again, once, for six pegs.
    resumed.controller.newGameUnique(false);
    QVERIFY(resumed.controller.restore(saved));
    QCOMPARE(resumed.controller.boardSize, size);
    QCOMPARE(resumed.layOuts, 1);
    // The restored board gives back the same snapshot, hand-placed colour included, with row 7
    // active and the size in the title.
    QCOMPARE(resumed.controller.snapshot(), saved);
    QCOMPARE(resumed.controller.currentRow, 7);
    QVERIFY(resumed.rowActive(7));
    QVERIFY(fixtureTitleNamesSize(resumed.board->windowTitle()));

    // One more Move on each board must produce identical games. Move depends only on the state
    // that was restored.
    played.controller.move();
    resumed.controller.move();
    QCOMPARE(resumed.controller.snapshot(), played.controller.snapshot());
}

QTEST_MAIN(TestController)
#include "tst_controller.moc"
