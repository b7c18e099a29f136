#pragma once

#include "desktop/windows/WindowFrames.h"
#include "records/HistoryStatistics.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <array>
#include <vector>

class GameLog;
class QComboBox;
class QGroupBox;
class QLabel;
class QDialogButtonBox;
class QPushButton;
class QScrollArea;
class QTableWidget;
class WinsChart;

// The statistics window: for each variant the games played, won, lost and
// abandoned, the win rate, the current and best winning streaks, the average
// rows of a win and the wins without "Move", with a chart of wins by rows;
// and a look back at the last game, row by row. It shows the numbers of one
// board size at a time, the default board's when it opens; once the history
// has games of other sizes, a choice of the size shows too. It reads the
// history when it opens and follows every game that ends while it is open.
// Not modal; one window for the program. It opens beside the game or where the player left
// it, and stays within its screen: what does not fit scrolls.
class StatisticsWindow : public QDialog
{
    Q_OBJECT

public:
    // The numbers shown for each variant, in the order of the window's rows.
    enum Field {
        Played,
        Won,
        Lost,
        Abandoned,
        WinRate,
        CurrentStreak,
        BestStreak,
        AverageRows,
        WinsWithoutMove,
        FieldCount
    };

    explicit StatisticsWindow(QWidget *parent = nullptr);
    ~StatisticsWindow() override;

    // Shows the program's one statistics window with the games of `log`,
    // creating it on first use, and brings it to the front. The window is
    // deleted when closed or with its parent.
    static StatisticsWindow *showFor(QWidget *parent, GameLog &log);

    // Reads the history of `log` and follows its games from now on.
    void follow(GameLog &log);

    const records::HistoryStatistics &statistics() const { return m_statistics; }
    QString fieldText(bool unique, Field field) const;
    // The choice of the board size whose numbers are shown, in the order of
    // HistoryStatistics::sizes(); hidden while there is no other than the
    // default board.
    QComboBox *sizeChoice() const { return m_sizeChoice; }
    const rules::BoardSize &shownSize() const { return m_shownSize; }
    WinsChart *chart(bool unique) const { return m_charts[unique ? 1 : 0]; }
    // The box of a variant's numbers; the one without replacement is greyed
    // for a size with fewer colours than pegs, which cannot be played so.
    QGroupBox *variantBox(bool unique) const { return m_variantBoxes[unique ? 1 : 0]; }
    QTableWidget *lastGameTable() const { return m_lastGameRows; }
    QLabel *lastGameSummary() const { return m_lastGame; }
    QLabel *skippedNote() const { return m_skipped; }
    QPushButton *resetButton() const { return m_reset; }
    QPushButton *closeButton() const;
    // The question asked before a reset, while it is open.
    QMessageBox *resetQuestion() const { return m_question; }

    // All of the window's contents with no scrolling, within the screen's
    // size where it can be had.
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QGroupBox *makeVariantBox(bool unique);
    void showStatistics();
    // Lists the sizes of the history to choose from, the one shown kept
    // chosen while the history has it.
    void listSizes();
    // The numbers of the chosen size.
    void showNumbers();
    void showLastGame();
    void askReset();
    // Makes the last game's table exactly as high as its header and `rows`
    // rows.
    void fitRows(int rows);
    // Gives each column of the last game's table the width its header and
    // cells need, and shares what is left among them alike.
    void shareColumns();

    QPointer<GameLog> m_log;
    records::HistoryStatistics m_statistics;
    std::array<std::array<QLabel *, FieldCount>, 2> m_fields{};
    std::array<WinsChart *, 2> m_charts{};
    std::array<QGroupBox *, 2> m_variantBoxes{};
    QWidget *m_sizeRow = nullptr;
    QComboBox *m_sizeChoice = nullptr;
    // The sizes of the choice's entries, in its order.
    std::vector<rules::BoardSize> m_sizes;
    rules::BoardSize m_shownSize = rules::kDefaultBoardSize;
    QLabel *m_lastGame = nullptr;
    QTableWidget *m_lastGameRows = nullptr;
    QLabel *m_skipped = nullptr;
    QPushButton *m_reset = nullptr;
    QPointer<QMessageBox> m_question;
    QScrollArea *m_scroll = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    // The width the buttons take side by side.
    int m_buttonsInARow = 0;
    WindowFrames m_frames;
};
