#pragma once

#include "desktop/files/GameHistory.h"
#include "desktop/files/ProgramFolders.h"
#include "records/HistoryEntry.h"
#include "records/HistoryStatistics.h"

#include <QObject>
#include <QTimer>
#include <functional>

class Controller;

// Writes every game that ends into the history of games (GameHistory): won,
// lost, or abandoned for a new game after at least one committed row. The
// game is the one Controller::gameEnded carries, handed to the history's own
// thread once control is back in the event loop, so that neither the move or
// commit that ended it nor anything after it waits for the disk. The history
// is read only when asked for, by the statistics window.
//
// Each line carries the game's id, so that a game written twice (a kill
// between its line and its saved game) is counted once.
class GameLog : public QObject
{
    Q_OBJECT

public:
    GameLog(Controller &controller, const QString &directory = ProgramFolders::dataDirectory(),
            QObject *parent = nullptr);
    // Writes the games still waiting, and waits for them: for the end of the
    // program.
    ~GameLog() override;

    // Where the id of the game that ends comes from; without it games are
    // written without an id.
    void identifyGamesBy(std::function<std::uint64_t()> currentGameId);

    // The statistics of the whole history, read now.
    records::HistoryStatistics statistics() const;

    // Moves the history aside (never deleting it) and starts a new one.
    // False when it could not be moved.
    bool reset();

    GameHistory &history() { return m_history; }
    const GameHistory &history() const { return m_history; }

    // Records `game`, which ended while the program was not running or is
    // dropped now, unless the history has a line of its id already.
    void recordOnce(const records::PlayedGame &game);

signals:
    // A game ended and was handed over to be written.
    void recorded(const records::HistoryEntry &entry);
    // The history was moved aside: there are no games any more.
    void wasReset();

private:
    // `game`, ended now, as the history keeps it: without placed pegs, the
    // entry that reading its line gives back.
    static records::HistoryEntry entryOf(const records::PlayedGame &game);

    void record(const records::PlayedGame &game);
    // Hands the games waiting over, in the order they ended; with `announce`,
    // tells of each.
    void writeWaiting(bool announce);

    GameHistory m_history;
    std::function<std::uint64_t()> m_currentGameId;
    std::vector<records::HistoryEntry> m_waiting;
    // Fires writeWaiting() once the event loop is back. A zero timer, not a
    // posted call: posting wakes the event loop with a system call, which the
    // move that ended the game would wait for.
    QTimer m_writeTimer;
};
