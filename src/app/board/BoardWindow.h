#pragma once

#include "app/board/FixedWindow.h"
#include "rules/BoardSize.h"

#include <QPointer>
#include <array>
#include <cstdint>
#include <optional>

class Controller;
class DestinationPeg;
class MainMenu;
class Peg;
class QGroupBox;
class Result;

// The board window: its menu bar, the "Board" box with a row of pegs for each
// row of the board size (eight rows of four pegs by default) and a score 60
// units right of each row, and the "Answer" box below it, flush left, all at
// a fixed size that follows the board size. Screen readers hear rows
// numbered as the player meets them (the top row, played first, is "Row 1")
// and positions from 1, left to right. Row 0 is the bottom row, as the
// controller counts; rows and positions past the board size are empty.
class BoardWindow : public FixedWindow
{
    Q_OBJECT

public:
    using PegRows =
        std::array<std::array<QPointer<DestinationPeg>, rules::kMaxPegs>, rules::kMaxRows>;
    using Scores = std::array<QPointer<Result>, rules::kMaxRows>;
    using AnswerRow = std::array<QPointer<Peg>, rules::kMaxPegs>;

    // The menu's game commands go to `controller`; the board has `size`.
    explicit BoardWindow(Controller &controller,
                         const rules::BoardSize &size = rules::kDefaultBoardSize);

    // Replaces the boxes by those of `size` and takes the window's new size,
    // its frame's top-left staying where it is unless the window would leave
    // its screen. Every view of the old boxes is deleted.
    void setBoardSize(const rules::BoardSize &size);
    rules::BoardSize boardSize() const { return m_size; }

    const PegRows &pegs() const { return m_pegs; }
    const Scores &scores() const { return m_scores; }
    const AnswerRow &answer() const { return m_answer; }
    MainMenu *mainMenu() const { return m_menu; }

    // Names in the board box's title how many secrets are still possible, or
    // nothing; the box keeps its size, so no view moves.
    void setPossibleSecrets(std::optional<std::int32_t> count);
    QGroupBox *boardBox() const { return m_boardBox; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void setupWidgets();
    void setupMenus(Controller &controller);
    // Sizes the window to the menu bar and the content below it.
    void fitToContent();
    QGroupBox *makeAnswerBox(QWidget *parent);
    QGroupBox *makeBoardBox(QWidget *parent);

    rules::BoardSize m_size;
    QWidget *m_content = nullptr;
    MainMenu *m_menu = nullptr;
    QGroupBox *m_boardBox = nullptr;
    PegRows m_pegs;
    Scores m_scores;
    AnswerRow m_answer;
};
