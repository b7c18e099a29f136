#pragma once

#include "desktop/files/ProgramFolders.h"

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// The file that keeps the history of finished games, one line per game, in
// the program's data directory (ProgramFolders::dataDirectory()). It only ever
// grows by appending whole lines: what is there is never rewritten, and never
// deleted, even when it cannot be read; "reset" moves the file aside under a
// new name. What a line says is not this class's business. Nothing is read
// or written until asked for, so keeping a history costs the start-up nothing.
//
// The file is 0600 in a 0700 directory. Anything but a regular file at its
// path (a FIFO, a link) is left alone and never waited for.
class GameHistory
{
public:
    // The history in `directory`; with none, nothing is read or written.
    explicit GameHistory(const QString &directory = ProgramFolders::dataDirectory());
    // Writes the lines still waiting (for the end of the program).
    ~GameHistory();

    GameHistory(const GameHistory &) = delete;
    GameHistory &operator=(const GameHistory &) = delete;

    static inline const QString kFileName = QStringLiteral("history");

    QString filePath() const;

    // Appends `line` and a line feed now, on the calling thread, creating the
    // directory and the file as needed, and flushes it to the device. A last
    // line left without its line feed (a write cut short by a kill) is ended
    // first, so it cannot swallow the new line; a write that fails (a full
    // disk) is undone, so it leaves no torn line. When the history cannot be
    // written, says so in one line on standard error (once, until a line can
    // be written again, which is said too) and returns false.
    bool append(const QByteArray &line);

    // Hands `line` over to the history's own thread and returns at once. Lines
    // are written in the order they were handed over; a line that could not be
    // written waits, and is tried again when the next line is handed over.
    // With `alreadyThere`, the line is left out when that says yes of the
    // history's bytes (read on the writing thread just before).
    void appendLater(const QByteArray &line,
                     std::function<bool(const QByteArray &history)> alreadyThere = {});
    // Waits until the lines handed over were written or failed, for
    // `timeoutMs` at most; false when the time ran out. For the end of the
    // program and tests.
    bool waitWritten(int timeoutMs);

    // The whole file as it is; empty when there is none or it cannot be read.
    QByteArray read() const;
    // The file followed by the lines handed over and not yet written: the
    // history as it is about to be. A line written while this reads may show
    // twice; readers count a game once by its identifier.
    QByteArray readWithWaiting() const;

    // Moves the history aside to "history-<date and time>" in the same
    // directory (with a number added should that name be taken) and returns
    // that file's path; the next game starts a new history. Empty, with one
    // line on standard error, when it cannot be moved; an absent history
    // moves nothing and returns empty too.
    QString keepAside() const;

private:
    struct Waiting {
        QByteArray line;
        std::function<bool(const QByteArray &)> alreadyThere;
    };

    void run();
    void failed(const QString &what);

    QString m_directory;
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<Waiting> m_waiting;
    bool m_retry = false;
    bool m_writing = false;
    bool m_stopping = false;
    std::thread m_thread;
    // Of the thread that appends.
    bool m_failing = false;
    bool m_saidNoDirectory = false;
};
