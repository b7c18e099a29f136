#include "app/board/Hindsight.h"

#include "app/board/BoardWindow.h"
#include "game/Controller.h"
#include "views/GameText.h"
#include "views/Result.h"
#include "views/ViewOptions.h"

#include <utility>
#include <vector>

Hindsight::Hindsight(Controller &controller, QObject *parent)
    : QObject(parent), m_controller(controller)
{
    connect(&controller, &Controller::gameEnded, this, &Hindsight::explainEnd);
    connect(&controller, &Controller::rowCommitted, this, &Hindsight::showCount);
    connect(&controller, &Controller::gameStateChanged, this, &Hindsight::showCount);
    connect(&ViewOptions::instance(), &ViewOptions::changed, this, &Hindsight::showCount);
    m_notesTimer.setSingleShot(true);
    m_notesTimer.setInterval(0);
    connect(&m_notesTimer, &QTimer::timeout, this, &Hindsight::writeNotes);
}

QString Hindsight::note(const rules::RowHindsight &row)
{
    if (row.couldBeSecret)
        //: Tooltip of a score once the game is over, for a guess that agreed with
        //: every row scored before it. %n is the number of secrets that agreed with
        //: every row scored before this row, %1 the number that agreed after it.
        return GameText::tr("Before this row %n secrets were still possible, after it %1. "
                            "This guess could have been the secret.",
                            nullptr, row.before)
            .arg(row.after);
    //: Tooltip of a score once the game is over, for a guess that no longer agreed
    //: with the rows scored before it. %n is the number of secrets that agreed with
    //: every row scored before this row, %1 the number that agreed after it.
    return GameText::tr("Before this row %n secrets were still possible, after it %1. "
                        "This guess could no longer be the secret.",
                        nullptr, row.before)
        .arg(row.after);
}

void Hindsight::showCount()
{
    auto *board = qobject_cast<BoardWindow *>(m_controller.window.data());
    if (m_controller.isPlaying())
        m_ended = {};
    if (!board)
        return;
    if (!ViewOptions::instance().isOn(ViewOptions::PossibleSecrets) || !m_controller.isPlaying()) {
        board->setPossibleSecrets(std::nullopt);
        return;
    }
    const std::vector<rules::ScoredRow> rows = m_controller.snapshot().scoredRows();
    board->setPossibleSecrets(
        rules::countPossibleSecrets(rows, m_controller.unique, m_controller.boardSize));
}

void Hindsight::explainEnd(const records::PlayedGame &game)
{
    if (!game.over)
        return;
    m_ended = game;
    if (!m_notesTimer.isActive())
        m_notesTimer.start();
}

void Hindsight::writeNotes()
{
    // A game started since has cleared m_ended (showCount()), so the board
    // still shows the ended game, with its size.
    const records::PlayedGame ended = std::exchange(m_ended, {});
    if (ended.rows.empty())
        return;
    const std::vector<rules::RowHindsight> hindsight =
        rules::lookBack(ended.scoredRows(), ended.unique, ended.size);
    // The game's rows run from the top row down.
    for (std::size_t played = 0; played < hindsight.size(); ++played) {
        const std::size_t row = std::size_t(ended.size.rows) - 1 - played;
        if (m_controller.res[row])
            m_controller.res[row]->setNote(note(hindsight[played]));
    }
}
