#pragma once

#include "records/PlayedGame.h"
#include "rules/Combination.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <span>

class DestinationPeg;
class Peg;
class Result;
class QWidget;

// The game: the secret, the row being played, and references to the views
// that hold the board's state (the colours of the pegs are the guesses, the
// Result views the scores). A reference that is still empty, or whose view
// has been destroyed, is skipped, so the rules run with no window at all.
class Controller : public QObject
{
    Q_OBJECT

public:
    // The identities of the game commands, read by validateMenuItem().
    enum MenuTag : int {
        WithReplacementTag = 500,
        WithoutReplacementTag = 501,
        CommitTag = 502,
        MoveTag = 503,
    };

    explicit Controller(QObject *parent = nullptr);
    ~Controller() override;

    // rules::score() of `second` against `first`, with the white place before
    // the black one.
    void evalCombos(const rules::Combination &first, const rules::Combination &second,
                    std::int32_t &white, std::int32_t &black) const;

    // Clears the board, lays it out for nextBoardSize() when the board has
    // another size, activates its top row, draws a secret with lrand48() and
    // names the variant (and a size other than the default) in the board
    // window's title. Without replacement needs at least as many colours as
    // pegs: for a size with fewer, nothing happens (validateMenuItem refuses
    // it).
    void newGameUnique(bool withoutReplacement);
    void newGameWithRep();
    void newGameNoRep();

    // Tests, scores and plays on the active row; refuses an incomplete row and,
    // without replacement, a repeated colour. Does nothing once the game is over.
    void commit();
    // Plays the active row with the first candidate that agrees with every
    // scored row, then commits it. Does nothing once the game is over.
    void move();

    // False for "Commit" and "Move" while the game is over, and for "Without
    // replacement" while the next game's size has fewer colours than pegs.
    bool validateMenuItem(int tag) const;

    // The size the next new game takes; the game on the board keeps its own
    // (boardSize). An invalid size is ignored.
    rules::BoardSize nextBoardSize() const { return m_nextBoardSize; }
    void setNextBoardSize(const rules::BoardSize &size);

    // Whether a row is being played: the game is not over and `currentRow`
    // names a row of the board.
    bool isPlaying() const;

    // Puts the colour of `code` on the first empty peg of the active row.
    // Only an active peg changes, as with a drop. False when no peg changed:
    // `code` is not one of the game's colours (1 to boardSize.colors), no row
    // is being played, the row is full, or that peg is not active.
    bool placeColor(std::int32_t code);
    // Empties the rightmost filled peg of the active row, under the same terms.
    bool emptyLastPeg();
    // Makes `row` the active row: `currentRow` names it, and its pegs alone
    // take drops and show the second frame, unless the game is over. A row
    // outside the board leaves no peg active.
    void activateRow(std::int32_t row);
    // A sentence that the pegs of the active row show as their tooltip and
    // give screen readers after their description, while a row is played
    // (Peg::setHint); none until set.
    void setActiveRowHint(const QString &hint);
    // Shows an alert with one "OK" button and returns once it is dismissed.
    void alert(const QString &title, const QString &message);

    // What changed on the board, for whoever keeps the game: pegs placed or
    // emptied on the active row, or the game moved on (a row scored, the game
    // ended, a new game began), which must be kept before the next input.
    enum class Change { Pegs, Game };

    // The game as the board shows it: the variant, the secret, the committed
    // rows in the order they were played, each with the codes of its pegs,
    // the score its view shows and whether "Move" played it, the codes on the
    // active row while one is played, and `done`. The one place the board is
    // read back as a game.
    records::PlayedGame snapshot() const;
    // Puts a game in progress back on the board exactly as snapshot() took
    // it: the rows, scores, active row, placed pegs, title and menu state, so
    // that Move goes on as it would have. A game that is over, not of the
    // consistent (records::consistencyFault) is refused: false, nothing
    // changed. The board is laid out for the game's size first.
    bool restore(const records::PlayedGame &game);

    // The board's own places among the fields below: the pegs of `row` (0 to
    // boardSize.rows - 1), the scores of its rows, and its answer pegs.
    std::span<const QPointer<DestinationPeg>> rowPegs(std::int32_t row) const
    {
        return std::span(pegs[std::size_t(row)]).first(std::size_t(boardSize.pegs));
    }
    std::span<const QPointer<Result>> scores() const
    {
        return std::span(res).first(std::size_t(boardSize.rows));
    }
    std::span<const QPointer<Peg>> answerPegs() const
    {
        return std::span(sol).first(std::size_t(boardSize.pegs));
    }

    // Fields. The views live in the windows' view trees; these only refer to
    // them. Row 0 is the bottom row; only the first boardSize.rows rows and
    // boardSize.pegs positions are the board's, the rest stay empty.
    QPointer<QWidget> window;
    QPointer<QWidget> palette;
    std::int32_t currentRow = 0;
    std::array<std::array<QPointer<DestinationPeg>, rules::kMaxPegs>, rules::kMaxRows> pegs;
    std::array<QPointer<Result>, rules::kMaxRows> res;
    std::array<QPointer<Peg>, rules::kMaxPegs> sol;
    bool done = false;
    bool unique = false;
    rules::Combination combo{};
    // The shape of the game, and of the board's views: its colours are the
    // codes 1 to boardSize.colors. Whoever builds the views builds them for
    // it; from then on the controller changes it (layOutBoard).
    rules::BoardSize boardSize = rules::kDefaultBoardSize;

signals:
    // Emitted whenever validateMenuItem() may answer differently.
    void gameStateChanged();
    // A row was scored; the game may have ended with it.
    void rowCommitted();
    // A game ended: won or lost, or abandoned for a new game once a row had
    // been committed. `game` is the snapshot() of it, taken before the end
    // alert and before a new game clears the board; its result() tells which.
    void gameEnded(const records::PlayedGame &game);
    // Emitted after every change of the game's state that snapshot() shows,
    // made by the controller; a change of Game comes before any alert.
    void boardChanged(Controller::Change change);

protected:
    // Names the variant, and the size when it is not the default, in the
    // board window's title.
    void showVariant();

    // Makes the board's views those of `size`: called before a game whose
    // size differs from the views' is put on the board; afterwards `pegs`,
    // `res` and `sol` refer to the new views. A controller without windows
    // has nothing to lay out.
    virtual void layOutBoard(const rules::BoardSize &size) { Q_UNUSED(size); }

    // The one way the game speaks to the player: what an alert says, its title,
    // its message and its one button. Returns when the player has dismissed
    // it; how it looks is the program's (AlertPanel).
    virtual void runAlertPanel(const QString &title, const QString &message,
                               const QString &button) = 0;

private:
    // Empties every peg, score and answer peg of the board.
    void clearBoard();
    QString m_activeRowHint;
    // Whether a game has been started, so that there is one to abandon.
    bool m_started = false;
    // The rows that "Move" played in this game.
    std::array<bool, rules::kMaxRows> m_byMove{};
    rules::BoardSize m_nextBoardSize = rules::kDefaultBoardSize;
    // Lays the board out for `size` when it has another, and makes it the
    // game's size.
    void takeSize(const rules::BoardSize &size);
};
