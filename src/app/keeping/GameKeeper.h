#pragma once

#include "game/Controller.h"
#include "records/PlayedGame.h"

#include <QObject>
#include <cstdint>
#include <memory>
#include <optional>

class KeptFile;

// Keeps the game in progress in the state directory, so that a game left
// unfinished comes back at the next start. Once started, it writes the game
// after every change the controller reports, off the main thread, and never
// waits for the disk while the program plays: a kill loses only what had not
// been written yet (with a healthy disk the last few milliseconds; with a slow
// one at most the write on the disk and the one waiting after it).
//
// Every game gets an id (records::PlayedGame::id) when it begins, kept with
// it, so that the history counts it once however often it is recorded.
class GameKeeper : public QObject
{
    Q_OBJECT

public:
    explicit GameKeeper(Controller &controller, QObject *parent = nullptr);
    ~GameKeeper() override;

    // Where the game in progress is kept; empty when there is no state
    // directory.
    static QString path();

    // Opens the kept file; says so on standard error when there is no state
    // directory to keep it in.
    void open();
    // The game to put back, when `resume` and there is one unfinished. A game
    // the file kept that ended without being put back (over, or unfinished and
    // not resumed) is handed to endedBetweenRuns(). A damaged file is kept
    // aside; a later version's file is left as it is and this run's games are
    // not kept. Call after open().
    std::optional<records::PlayedGame> readUnfinished(bool resume);
    // From now on every change is written.
    void start() { m_keeping = true; }

    // Writes the game as it stands, without waiting. Nothing before start().
    void keep(Controller::Change change);
    // Waits for the last write, for the end of the program once its windows
    // are gone.
    void waitWritten();

    // The id of the game on the board.
    std::uint64_t gameId() const { return m_gameId; }

    // The kept game's file, once opened.
    KeptFile *file() const { return m_file.get(); }

signals:
    // The kept file held a game that ended, or that this start drops (resume
    // off): it belongs in the history, once.
    void endedBetweenRuns(const records::PlayedGame &game);

private:
    static std::uint64_t newGameId();

    Controller &m_controller;
    std::unique_ptr<KeptFile> m_file;
    bool m_keeping = false;
    // A later version's game, or something else than a file, is at the path:
    // this run keeps nothing there.
    bool m_keepNothing = false;
    std::uint64_t m_gameId = newGameId();
};
