/*
 * Opens each of four dialogs for a plain board window that has a tool-window palette, then checks
 * the dialog's frame: inside the screen's available area always, clear of both windows when the
 * layout leaves room, and otherwise centred on the board. The data function pairs every dialog
 * with three layouts. showDialog maps the enum to each dialog's own opener, and describe formats a
 * frame for failure messages. Each test gets isolated settings, dropped again in cleanup.
 */
#include "app/commands/HelpWindow.h"
#include "app/dialogs/InfoPanel.h"
#include "app/dialogs/SingleDialog.h"
#include "app/preferences/PreferencesWindow.h"
#include "app/statistics/StatisticsWindow.h"
#include "desktop/files/UserSettings.h"
#include "support/AppFixture.h"
#include "support/FailOnWarnings.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <memory>

namespace
{

enum class Dialog { InfoPanel, Preferences, Help, Statistics };

QWidget *showDialog(Dialog dialog, QWidget *board)
{
    switch (dialog) {
    case Dialog::InfoPanel:
        return InfoPanel::showFor(board);
    case Dialog::Preferences:
        return PreferencesWindow::showFor(board);
    case Dialog::Help:
        return HelpWindow::showFor(board);
    case Dialog::Statistics:
        return showSingleDialog<StatisticsWindow>(board, UserSettings::kStatisticsFrameKey);
    }
    // Reached only for a value outside the enum; the caller's QVERIFY(shown) then fails.
    return nullptr;
}

// Gives "x,y wxh", for example "10,20 300x400", for the failure messages.
QString describe(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

// Lets Dialog be a QTest data column and be read back by QFETCH.
Q_DECLARE_METATYPE(Dialog)

// Where the game's dialogs open on the offscreen platform's screen of 800 x 800: beside the board
// and its palette where there is room, so that what they change is seen.
class TestDialogPlacement : public FailOnWarnings
{
    Q_OBJECT

protected:
    void initTest() override;

private slots:
    void cleanup();
    void opensBesideTheGame_data();
    void opensBesideTheGame();

private:
    std::unique_ptr<IsolatedSettings> m_settings;
};

void TestDialogPlacement::initTest()
{
    // Fresh settings for every row, so that one row's saved values do not carry into the next.
    m_settings = std::make_unique<IsolatedSettings>();
}

void TestDialogPlacement::cleanup()
{
    m_settings.reset();
}

void TestDialogPlacement::opensBesideTheGame_data()
{
    QTest::addColumn<Dialog>("dialog");
    QTest::addColumn<QRect>("board");
    QTest::addColumn<QRect>("palette");
    QTest::addColumn<bool>("room");

    const struct {
        Dialog dialog;
        const char *name;
    } dialogs[] = {{Dialog::InfoPanel, "info panel"},
                   {Dialog::Preferences, "preferences"},
                   {Dialog::Help, "help"},
                   {Dialog::Statistics, "statistics"}};
    // Lower-left leaves room to the right, since the palette ends at x 300. At the right edge the
    // palette reaches x 800, so room is only on the left. Across the screen, board and palette
    // span 0 to 800, leaving none.
    for (const auto &each : dialogs) {
        QTest::addRow("%s, the game in the lower-left corner", each.name)
            << each.dialog << QRect(0, 250, 200, 350) << QRect(200, 500, 100, 100) << true;
        QTest::addRow("%s, the game at the right edge", each.name)
            << each.dialog << QRect(450, 250, 200, 350) << QRect(650, 500, 150, 100) << true;
        QTest::addRow("%s, the game across the screen", each.name)
            << each.dialog << QRect(0, 0, 700, 800) << QRect(700, 0, 100, 800) << false;
    }
}

void TestDialogPlacement::opensBesideTheGame()
{
    QFETCH(Dialog, dialog);
    QFETCH(QRect, board);
    QFETCH(QRect, palette);
    QFETCH(bool, room);

    // The data's rectangles assume this area, so any other screen fails here.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QCOMPARE(area, QRect(0, 0, 800, 800));
    QWidget boardWindow;
    boardWindow.setGeometry(board);
    // A Tool child of the board, owned by it and deleted with it.
    auto *paletteWindow = new QWidget(&boardWindow, Qt::Tool);
    paletteWindow->setGeometry(palette);
    boardWindow.show();
    paletteWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(paletteWindow));

    // A QPointer turns null if the dialog is destroyed early, so the delete at the end then does
    // nothing.
    QPointer<QWidget> shown = showDialog(dialog, &boardWindow);
    QVERIFY(shown);
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    const QRect frame = shown->frameGeometry();
    QVERIFY2(area.contains(frame), qPrintable(describe(frame)));
    if (room) {
        QVERIFY2(!frame.intersects(boardWindow.frameGeometry()), qPrintable(describe(frame)));
        QVERIFY2(!frame.intersects(paletteWindow->frameGeometry()), qPrintable(describe(frame)));
    } else {
        // Where Qt puts a dialog: centred on the board.
        const QPoint offCentre = frame.center() - boardWindow.frameGeometry().center();
        // Allows a small rounding offset, for example 1,1 (length 2).
        QVERIFY2(offCentre.manhattanLength() <= 2, qPrintable(describe(frame)));
    }
    delete shown;
}

QTEST_MAIN(TestDialogPlacement)
#include "tst_dialogplacement.moc"
