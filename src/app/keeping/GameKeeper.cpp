#include "app/keeping/GameKeeper.h"

#include "desktop/files/KeptFile.h"
#include "desktop/files/ProgramFolders.h"
#include "desktop/files/UserSettings.h"
#include "desktop/process/Diagnostics.h"
#include "records/SavedGameFormat.h"

#include <QDir>
#include <QRandomGenerator>

namespace
{

// How long the end of the program waits for the game to be written at most.
constexpr int kWriteWaitMs = 10000;

} // namespace

GameKeeper::GameKeeper(Controller &controller, QObject *parent)
    : QObject(parent), m_controller(controller)
{
    connect(&controller, &Controller::boardChanged, this, &GameKeeper::keep);
}

GameKeeper::~GameKeeper() = default;

std::uint64_t GameKeeper::newGameId()
{
    std::uint64_t id = 0;
    while (id == 0)
        id = QRandomGenerator::global()->generate64();
    return id;
}

QString GameKeeper::path()
{
    const QString directory = ProgramFolders::stateDirectory();
    return directory.isEmpty() ? QString()
                               : QDir(directory).filePath(UserSettings::kSavedGameFileName);
}

void GameKeeper::open()
{
    m_file = std::make_unique<KeptFile>(path());
    if (m_file->path().isEmpty())
        Diagnostics::printLine(
            QStringLiteral("neither XDG_STATE_HOME nor HOME names a directory; the game "
                           "in progress will not be kept"));
}

std::optional<records::PlayedGame> GameKeeper::readUnfinished(bool resume)
{
    // A write cut short by a kill leaves its temporary file; the file itself
    // is whole.
    m_file->removeLeftovers();
    const std::optional<QByteArray> bytes = m_file->read(qint64(records::kSavedGameMaxBytes));
    // Something else than a file there (a FIFO, a link) is not the program's
    // to replace: this run keeps nothing, as with a later version's file.
    m_keepNothing = m_file->foundNotRegular();
    if (!bytes)
        return std::nullopt;
    records::SavedGameReading reading =
        records::readSavedGame(std::string_view(bytes->constData(), std::size_t(bytes->size())));
    if (reading.laterVersion) {
        // The later version's game stays where that version finds it, byte
        // for byte. This run's game is not kept at all rather than under a
        // second name: a second file would be a second unfinished game that
        // only this older version resumes, and which the later version never
        // sees; the player's kept game stays the later version's one.
        m_keepNothing = true;
        Diagnostics::printLine(QStringLiteral("%1: %2; left as it is, and the game played now "
                                              "is not kept")
                                   .arg(QDir::toNativeSeparators(m_file->path()),
                                        QString::fromStdString(reading.reason)));
        return std::nullopt;
    }
    if (!reading.game) {
        m_file->keepAside(QString::fromStdString(reading.reason));
        return std::nullopt;
    }
    records::PlayedGame &game = *reading.game;
    // A game of an older version has no id; it gets one now.
    if (game.id == 0)
        game.id = newGameId();
    if (game.over || !resume) {
        // Over: the history may lack its line (a kill or a power cut between
        // the two writes). Dropped: it is abandoned now. A game without a
        // committed row was never a game of the history.
        if (!game.rows.empty())
            emit endedBetweenRuns(game);
        return std::nullopt;
    }
    m_gameId = game.id;
    return std::move(reading.game);
}

void GameKeeper::keep(Controller::Change change)
{
    // Only the snapshot is taken here; the writing thread makes the bytes.
    records::PlayedGame game = m_controller.snapshot();
    // A game moved on to no row at all is a new game.
    if (change == Controller::Change::Game && game.rows.empty() && !game.over)
        m_gameId = newGameId();
    if (!m_keeping || !m_file || m_keepNothing)
        return;
    game.id = m_gameId;
    m_file->write([game] {
        const std::string bytes = records::writeSavedGame(game);
        return QByteArray(bytes.data(), qsizetype(bytes.size()));
    });
}

void GameKeeper::waitWritten()
{
    if (m_file && !m_file->waitWritten(kWriteWaitMs))
        Diagnostics::printLine(
            QStringLiteral("%1: the disk did not take the game within %2 seconds; the game is "
                           "kept as it was last written")
                .arg(QDir::toNativeSeparators(m_file->path()))
                .arg(kWriteWaitMs / 1000));
}
