/*
 * Records each game that ends in the history file without waiting for the disk. record() queues an
 * entry and arms a zero-interval single-shot timer, so games ending within one pass of the event
 * loop are handed over together by writeWaiting(). The destructor flushes what is left.
 * statistics() reads the file and adds the queued entries. recordOnce() handles a game from an
 * earlier run, passing a check on whether its id is already counted.
 */
#include "app/statistics/GameLog.h"

#include "game/Controller.h"
#include "records/HistoryLine.h"

#include <QDateTime>
#include <QFileInfo>

GameLog::GameLog(Controller &controller, const QString &directory, QObject *parent)
    : QObject(parent), m_history(directory)
{
    connect(&controller, &Controller::gameEnded, this, &GameLog::record);
    m_writeTimer.setSingleShot(true);
    m_writeTimer.setInterval(0);
    // The zero interval makes the write run once control returns to the event loop.
    connect(&m_writeTimer, &QTimer::timeout, this, [this] { writeWaiting(true); });
}

GameLog::~GameLog()
{
    // Entries still queued are handed over, but recorded is not emitted for them.
    writeWaiting(false);
}

void GameLog::identifyGamesBy(std::function<std::uint64_t()> currentGameId)
{
    m_currentGameId = std::move(currentGameId);
}

records::HistoryStatistics GameLog::statistics() const
{
    // Games that ended a moment ago count too, though their lines are still
    // on the way to the disk.
    QByteArray bytes = m_history.readWithWaiting();
    for (const records::HistoryEntry &entry : m_waiting)
        bytes += QByteArray::fromStdString(records::formatHistoryLine(entry)) + '\n';
    return records::HistoryStatistics::fromHistory(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool GameLog::reset()
{
    // An absent history has nothing to keep; there is nothing to move then.
    if (m_history.keepAside().isEmpty() && QFileInfo::exists(m_history.filePath()))
        return false;
    emit wasReset();
    return true;
}

records::HistoryEntry GameLog::entryOf(const records::PlayedGame &game)
{
    records::HistoryEntry entry{QDateTime::currentSecsSinceEpoch(), game};
    // The history line leaves out the game's placed pegs.
    entry.game.placed = {};
    return entry;
}

void GameLog::record(const records::PlayedGame &game)
{
    records::HistoryEntry entry = entryOf(game);
    // When an identifier was given, the game on the board's id replaces the game's own, so the
    // entry carries the id the history counts games by.
    if (m_currentGameId)
        entry.game.id = m_currentGameId();
    m_waiting.push_back(entry);
    if (!m_writeTimer.isActive())
        m_writeTimer.start();
}

void GameLog::recordOnce(const records::PlayedGame &game)
{
    const records::HistoryEntry entry = entryOf(game);
    const std::uint64_t id = entry.game.id;
    m_history.appendLater(
        QByteArray::fromStdString(records::formatHistoryLine(entry)),
        [id](const QByteArray &history) {
            return records::HistoryStatistics::fromHistory(
                       std::string_view(history.constData(), std::size_t(history.size())))
                .counted(id);
        });
    // Emitted at once, before the line reaches the disk.
    emit recorded(entry);
}

void GameLog::writeWaiting(bool announce)
{
    const std::vector<records::HistoryEntry> entries = std::move(m_waiting);
    // A moved-from vector is valid but unspecified; clear() makes sure the queue starts empty for
    // the next record().
    m_waiting.clear();
    for (const records::HistoryEntry &entry : entries) {
        m_history.appendLater(QByteArray::fromStdString(records::formatHistoryLine(entry)));
        if (announce)
            emit recorded(entry);
    }
}
