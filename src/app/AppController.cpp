/*
 * Launches and ends the program around the game. On launch it loads the preferences and opens the
 * game keeper. It builds the board window and then the palette as that window's child, restores
 * the unfinished game or starts a new one, and only then starts the keeper. The board's main menu
 * commands are connected to slots here. Ending happens in two steps: terminate() hands the game
 * and frames over and quits the event loop without waiting, and applicationWillTerminate() later
 * waits for the writes.
 */
#include "app/AppController.h"

#include "WindowIconPixels.h"
#include "app/board/AlertPanel.h"
#include "app/board/BoardWindow.h"
#include "app/board/PaletteWindow.h"
#include "app/commands/HelpWindow.h"
#include "app/commands/MainMenu.h"
#include "app/dialogs/InfoPanel.h"
#include "app/preferences/PreferencesWindow.h"
#include "app/statistics/StatisticsWindow.h"
#include "desktop/files/UserSettings.h"
#include "dnd/DestinationPeg.h"
#include "views/GameText.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <cstdlib>
#include <ctime>

AppController::AppController(QObject *parent) : Controller(parent)
{
    // Closing the board ends the program through terminate(), whose guard keeps it to one run.
    connect(&m_windows, &WindowPair::boardClosed, this, &AppController::terminate);
    // The log reads the keeper's game id each time it asks, not once here.
    m_gameLog.identifyGamesBy([this] { return m_keeper.gameId(); });
    connect(&m_keeper, &GameKeeper::endedBetweenRuns, &m_gameLog, &GameLog::recordOnce);
}

AppController::~AppController()
{
    // The palette is the board window's child, so it is deleted first; a QPointer whose object is
    // already gone is null, and deleting null does nothing.
    delete palette.data();
    delete window.data();
    m_keeper.waitWritten();
}

void AppController::applicationDidFinishLaunching()
{
    window = nullptr;
    m_preferences.load();
    QGuiApplication::setWindowIcon(applicationIcon());
    // Seeds lrand48() with the current time in seconds.
    srand48(long(std::time(nullptr)));
    m_keeper.open();
    const std::optional<records::PlayedGame> saved =
        m_keeper.readUnfinished(Preferences::isOn(PreferenceTable::Id::ResumeGame));
    // Taken before boardSize is set, so nextBoardSize() gives the size chosen in the preferences.
    takeChosenBoardSize();
    // The windows are built once, for the game they show first.
    boardSize = saved && saved->size.isValid() ? saved->size : nextBoardSize();
    makeGameWindow();
    makeColorPalette();
    // A missing saved game and a failed restore both lead to a new game.
    if (!saved || !restore(*saved))
        newGameUnique(false);
    // Started only once a game is on the board.
    m_keeper.start();
}

void AppController::orderFrontBothWindows()
{
    m_windows.orderFrontBoth();
}

void AppController::alertRunningElsewhere(const QString &display)
{
    QGuiApplication::setWindowIcon(applicationIcon());
    AlertPanel::run(nullptr, GameText::tr("Alert"),
                    //: Shown when the game is started while it runs on another
                    //: screen of the same user. %1 is that display's name, such
                    //: as ":1".
                    GameText::tr("Hueriddle is already running on the display %1. "
                                 "Only one game can be played at a time.")
                        .arg(display),
                    GameText::tr("OK"));
}

QIcon AppController::applicationIcon()
{
    QIcon icon;
    // Each entry is a square RGBA8888 image of side `side`, and the icon holds every size.
    for (const WindowIconPixels &picture : kWindowIconPixels)
        icon.addPixmap(QPixmap::fromImage(
            QImage(picture.rgba, picture.side, picture.side, QImage::Format_RGBA8888)));
    return icon;
}

void AppController::makeGameWindow()
{
    auto *board = new BoardWindow(*this, boardSize);
    // `window` must be set before takeBoardViews(), which reads it.
    window = board;
    takeBoardViews();

    m_menu = board->mainMenu();
    connect(m_menu, &MainMenu::infoPanelRequested, this,
            &AppController::orderFrontStandardInfoPanel);
    connect(m_menu, &MainMenu::statisticsRequested, this,
            &AppController::orderFrontStatisticsPanel);
    connect(m_menu, &MainMenu::preferencesRequested, this, &AppController::runPreferencesPanel);
    connect(m_menu, &MainMenu::helpRequested, this, &AppController::orderFrontHelpPanel);
    connect(m_menu, &MainMenu::hideRequested, this, &AppController::hide);
    connect(m_menu, &MainMenu::quitRequested, this, &AppController::terminate);

    m_windows.watchBoard(board);
    m_keyboard.attachTo(board);
    m_frames.restoreFrame(board, UserSettings::kBoardFrameKey);
    m_frames.autosaveFrame(board, UserSettings::kBoardFrameKey);
    board->show();
}

void AppController::takeBoardViews()
{
    // When `window` is null or not a BoardWindow, the old views stay.
    auto *board = qobject_cast<BoardWindow *>(window.data());
    if (!board)
        return;
    pegs = board->pegs();
    res = board->scores();
    sol = board->answer();
    // The pegs are connected again after each rebuild, since BoardWindow::setBoardSize() deletes
    // the old ones.
    for (const auto &row : pegs)
        for (const QPointer<DestinationPeg> &peg : row)
            if (peg)
                connect(peg, &DestinationPeg::colorDropped, this,
                        [this] { m_keeper.keep(Change::Pegs); });
}

void AppController::layOutBoard(const rules::BoardSize &size)
{
    if (auto *board = qobject_cast<BoardWindow *>(window.data())) {
        // The board is rebuilt first, and its new views are then taken.
        board->setBoardSize(size);
        takeBoardViews();
    }
    if (auto *paletteWindow = qobject_cast<PaletteWindow *>(palette.data()))
        paletteWindow->setColors(size.colors);
}

void AppController::makeColorPalette()
{
    // Uses boardSize, so boardSize must already hold the shown game's size.
    auto *paletteWindow = new PaletteWindow(window, boardSize.colors);
    palette = paletteWindow;

    m_windows.watchPalette(paletteWindow);
    m_keyboard.attachTo(paletteWindow);
    m_frames.restoreFrame(paletteWindow, UserSettings::kPaletteFrameKey, window);
    m_frames.autosaveFrame(paletteWindow, UserSettings::kPaletteFrameKey);
    paletteWindow->show();
    paletteWindow->raise();
    paletteWindow->activateWindow();
}

MainMenu *AppController::mainMenu() const
{
    return m_menu;
}

void AppController::terminate()
{
    // A second call, such as the board's close signal during quitting, returns at once.
    if (m_terminating)
        return;
    m_terminating = true;
    m_windows.allowClosing();
    // Handed over, not waited for; the windows go at once, and
    // applicationWillTerminate() waits for the disk once the event loop has
    // returned, with nothing left on screen that could seem to hang.
    m_keeper.keep(Change::Pegs);
    m_frames.handOverFrames();
    if (palette)
        palette->hide();
    if (window)
        window->hide();
    emit terminating();
    QCoreApplication::quit();
}

bool AppController::applicationWillTerminate()
{
    // Frames are synchronized before the game write is awaited; only the settings result is
    // returned.
    const bool settingsWritten = m_frames.synchronize();
    m_keeper.waitWritten();
    return settingsWritten;
}

void AppController::hide()
{
    m_windows.hide();
}

void AppController::orderFrontStandardInfoPanel()
{
    InfoPanel::showFor(window);
}

void AppController::orderFrontStatisticsPanel()
{
    StatisticsWindow::showFor(window, m_gameLog);
}

void AppController::runPreferencesPanel()
{
    PreferencesWindow *preferences = PreferencesWindow::showFor(window);
    // UniqueConnection keeps reopening the window from connecting the signal twice.
    connect(preferences, &PreferencesWindow::boardSizeChanged, this,
            &AppController::takeChosenBoardSize, Qt::UniqueConnection);
}

void AppController::takeChosenBoardSize()
{
    // Only the next new game takes this size; the game being played keeps its own.
    setNextBoardSize(Preferences::boardSize());
}

void AppController::orderFrontHelpPanel()
{
    HelpWindow::showFor(window);
}

void AppController::runAlertPanel(const QString &title, const QString &message,
                                  const QString &button)
{
    AlertPanel::run(window, title, message, button);
}
