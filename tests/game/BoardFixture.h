#pragma once

// A controller wired to real board views, without any window on screen, whose
// alerts are recorded and answered at once. The views follow the board size
// of every game put on the board, as the program's windows do.

#include "dnd/DestinationPeg.h"
#include "game/Controller.h"
#include "rules/Scoring.h"
#include "support/AlertRecorder.h"
#include "views/ColorCodes.h"
#include "views/Peg.h"
#include "views/Result.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

// Lays its views out again through `layOut` whenever a game of another size
// comes to the board.
class FixtureController : public AlertRecorder<Controller>
{
public:
    std::function<void(const rules::BoardSize &)> layOut;

protected:
    void layOutBoard(const rules::BoardSize &size) override
    {
        if (layOut)
            layOut(size);
    }
};

using RecordingController = FixtureController;

class BoardFixture
{
public:
    using PegFactory = std::function<DestinationPeg *(QPointF lowerLeft, QWidget *parent)>;

    explicit BoardFixture(const PegFactory &makePeg = {},
                          const rules::BoardSize &size = rules::kDefaultBoardSize)
        : board(std::make_unique<QWidget>()), m_makePeg(makePeg)
    {
        controller.boardSize = size;
        controller.window = board.get();
        makeViews(size);
        controller.layOut = [this](const rules::BoardSize &next) { makeViews(next); };
    }

    // Puts the colours of `codes` on a row's pegs, as drops would; 0 empties a peg.
    void placeRow(int row, const rules::Combination &codes)
    {
        for (int position = 0; position < controller.boardSize.pegs; ++position)
            controller.pegs[row][position]->setColor(ColorCodes::colorOfCode(codes[position]));
    }

    rules::Combination rowCodes(int row) const
    {
        rules::Combination codes = rules::Combination::blank(controller.boardSize.pegs);
        for (int position = 0; position < controller.boardSize.pegs; ++position)
            codes[position] = controller.pegs[row][position]->cvalue();
        return codes;
    }

    rules::Score rowScore(int row) const
    {
        rules::Score score;
        controller.res[row]->getBlackAndWhite(score.black, score.white);
        return score;
    }

    bool rowActive(int row) const
    {
        for (int position = 0; position < controller.boardSize.pegs; ++position)
            if (!controller.pegs[row][position]->isActive())
                return false;
        return true;
    }

    bool rowInactive(int row) const
    {
        for (int position = 0; position < controller.boardSize.pegs; ++position)
            if (controller.pegs[row][position]->isActive())
                return false;
        return true;
    }

    bool answerHidden() const
    {
        for (int position = 0; position < controller.boardSize.pegs; ++position)
            if (controller.sol[position]->color().isValid())
                return false;
        return true;
    }

    RecordingController controller;
    std::unique_ptr<QWidget> board;
    QWidget *answers = nullptr;
    // How often the views were laid out for a new size after the first time.
    int layOuts = -1;

private:
    // Replaces every view by those of a board of `size`; the places past the
    // size stay empty.
    void makeViews(const rules::BoardSize &size)
    {
        ++layOuts;
        delete views;
        views = new QWidget(board.get());
        const int width = 8 + 48 * size.pegs + 60 + 48;
        views->resize(width, 8 + 48 * size.rows);
        board->resize(views->size());
        answers = new QWidget(views);
        answers->resize(48 * size.pegs, 48);
        controller.pegs = {};
        controller.res = {};
        controller.sol = {};
        for (int row = 0; row < size.rows; ++row) {
            const qreal y = 8 + 48 * row;
            controller.res[row] = new Result(QPointF(width - 48, y), views);
            for (int position = 0; position < size.pegs; ++position) {
                const QPointF lowerLeft(8 + 48 * position, y);
                DestinationPeg *peg =
                    m_makePeg ? m_makePeg(lowerLeft, views) : new DestinationPeg(lowerLeft, views);
                peg->setColorCount(size.colors);
                controller.pegs[row][position] = peg;
            }
        }
        for (int position = 0; position < size.pegs; ++position)
            controller.sol[position] = new Peg(QPointF(8 + 48 * position, 0), answers);
    }

    PegFactory m_makePeg;
    QWidget *views = nullptr;
};
