#include "app/statistics/StatisticsWindow.h"

#include "app/board/Hindsight.h"
#include "app/dialogs/SingleDialog.h"
#include "app/statistics/GameLog.h"
#include "app/statistics/WinsChart.h"
#include "desktop/files/UserSettings.h"
#include "rules/ColorCode.h"
#include "rules/SecretCount.h"
#include "views/BoardSizeText.h"
#include "views/GameText.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace
{

QString fieldName(StatisticsWindow::Field field)
{
    switch (field) {
    case StatisticsWindow::Played:
        //: Statistics: games played (won, lost or abandoned).
        return GameText::tr("Games played");
    case StatisticsWindow::Won:
        //: Statistics: games won.
        return GameText::tr("Won");
    case StatisticsWindow::Lost:
        //: Statistics: games lost (eight rows without finding the secret).
        return GameText::tr("Lost");
    case StatisticsWindow::Abandoned:
        //: Statistics: games given up by starting a new game.
        return GameText::tr("Abandoned");
    case StatisticsWindow::WinRate:
        //: Statistics: won games out of those played, in percent.
        return GameText::tr("Win rate");
    case StatisticsWindow::CurrentStreak:
        //: Statistics: wins in a row up to the last game.
        return GameText::tr("Current winning streak");
    case StatisticsWindow::BestStreak:
        //: Statistics: the most wins in a row.
        return GameText::tr("Best winning streak");
    case StatisticsWindow::AverageRows:
        //: Statistics: the mean number of rows of a won game.
        return GameText::tr("Average rows of a win");
    case StatisticsWindow::WinsWithoutMove:
        //: Statistics: games won without using the "Move" command.
        return GameText::tr("Wins without Move");
    case StatisticsWindow::FieldCount:
        break;
    }
    return {};
}

QString variantName(bool unique)
{
    if (unique)
        //: The variant whose secret has no colour twice.
        return GameText::tr("Without replacement");
    //: The variant whose secret may have a colour more than once.
    return GameText::tr("With replacement");
}

// The lines of the last game's table that show the rows of a game with
// `rows` rows in full, never fewer than the default board's.
int tableRowsFor(int rows)
{
    return std::max(rows, rules::kRows);
}

QString couldWin(bool could)
{
    if (could)
        //: In the last game's column "Could win": the guess could have been the secret.
        return GameText::tr("yes");
    //: In the last game's column "Could win": the guess could not have been the secret.
    return GameText::tr("no");
}

QString colorNames(const rules::Combination &combination)
{
    QStringList names;
    for (std::int32_t code : combination)
        names.append(GameText::tr(rules::playableColor(code).name));
    return names.join(QStringLiteral(", "));
}

} // namespace

StatisticsWindow::StatisticsWindow(QWidget *parent) : QDialog(parent)
{
    //: The title of the statistics window.
    setWindowTitle(GameText::tr("Hueriddle Statistics"));
    setAccessibleName(windowTitle());
    setModal(false);

    // Everything but the buttons scrolls where the screen is too small for
    // it, so that the window and its buttons always fit.
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    auto *contents = new QWidget(m_scroll);
    auto *layout = new QVBoxLayout(contents);
    layout->setContentsMargins(0, 0, 0, 0);

    m_sizeRow = new QWidget(contents);
    auto *sizeLayout = new QHBoxLayout(m_sizeRow);
    sizeLayout->setContentsMargins(0, 0, 0, 0);
    //: Label of the choice of the board size whose statistics are shown. "&" marks the
    //: mnemonic letter.
    auto *sizeLabel = new QLabel(GameText::tr("Board &size:"), m_sizeRow);
    m_sizeChoice = new QComboBox(m_sizeRow);
    //: The accessible name of the choice of the board size whose statistics are shown.
    m_sizeChoice->setAccessibleName(GameText::tr("Board size"));
    m_sizeChoice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    sizeLabel->setBuddy(m_sizeChoice);
    sizeLayout->addWidget(sizeLabel);
    sizeLayout->addWidget(m_sizeChoice);
    sizeLayout->addStretch();
    connect(m_sizeChoice, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index < 0 || std::size_t(index) >= m_sizes.size())
            return;
        m_shownSize = m_sizes[std::size_t(index)];
        showNumbers();
    });
    layout->addWidget(m_sizeRow);

    auto *variants = new QHBoxLayout;
    variants->addWidget(makeVariantBox(false));
    variants->addWidget(makeVariantBox(true));
    layout->addLayout(variants);

    //: The box that looks back at the last game, row by row.
    auto *lastBox = new QGroupBox(GameText::tr("Last game"), contents);
    lastBox->setAccessibleName(lastBox->title());
    auto *lastLayout = new QVBoxLayout(lastBox);
    m_lastGame = new QLabel(lastBox);
    m_lastGame->setWordWrap(true);
    m_lastGame->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    lastLayout->addWidget(m_lastGame);
    m_lastGameRows = new QTableWidget(0, 5, lastBox);
    m_lastGameRows->setHorizontalHeaderLabels({
        //: Column of the last game's table: the colors of a row's guess.
        GameText::tr("Guess"),
        //: Column of the last game's table: the row's score.
        GameText::tr("Score"),
        //: Column of the last game's table: secrets still possible before the row.
        GameText::tr("Possible before"),
        //: Column of the last game's table: secrets still possible after the row.
        GameText::tr("Possible after"),
        //: Column of the last game's table: whether the guess could have been the secret.
        GameText::tr("Could win"),
    });
    //: The accessible name of the table that looks back at the last game.
    m_lastGameRows->setAccessibleName(GameText::tr("Rows of the last game"));
    m_lastGameRows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lastGameRows->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A cell's text on one line, so that its column is as wide as the text.
    m_lastGameRows->setWordWrap(false);
    // Reached with Tab, not with a click, so that no cell shows the
    // keyboard's focus before the keyboard is used in it.
    m_lastGameRows->setFocusPolicy(Qt::TabFocus);
    m_lastGameRows->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_lastGameRows->horizontalHeader()->setStretchLastSection(false);
    // Every row of a game and every column in view, without scrolling.
    m_lastGameRows->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    m_lastGameRows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lastGameRows->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lastGameRows->installEventFilter(this);
    lastLayout->addWidget(m_lastGameRows);
    layout->addWidget(lastBox);

    m_skipped = new QLabel(contents);
    m_skipped->setWordWrap(true);
    layout->addWidget(m_skipped);
    layout->addStretch();
    m_scroll->setWidget(contents);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    //: Button of the statistics window; it asks before moving the history aside.
    m_reset =
        m_buttons->addButton(GameText::tr("&Reset statistics..."), QDialogButtonBox::ResetRole);
    // Enter closes the window; a reset is asked for only by its own button.
    m_reset->setAutoDefault(false);
    closeButton()->setDefault(true);
    closeButton()->setFocus();
    connect(m_reset, &QPushButton::clicked, this, &StatisticsWindow::askReset);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    // Too narrow for the buttons side by side, the window stacks them, so
    // that it can open beside the game on a small screen.
    m_buttons->setMinimumWidth(
        std::max(m_reset->minimumSizeHint().width(), closeButton()->minimumSizeHint().width()));

    auto *windowLayout = new QVBoxLayout(this);
    windowLayout->addWidget(m_scroll);
    windowLayout->addWidget(m_buttons);

    m_frames.autosaveFrame(this, UserSettings::kStatisticsFrameKey);
    showStatistics();
}

// Closed, the window is deleted: its last frame is handed to the settings'
// own thread, without waiting for the disk.
StatisticsWindow::~StatisticsWindow()
{
    m_frames.handOverFrames();
}

QPushButton *StatisticsWindow::closeButton() const
{
    return m_buttons->button(QDialogButtonBox::Close);
}

QSize StatisticsWindow::sizeHint() const
{
    const QMargins margins = layout()->contentsMargins();
    const QSize contents = m_scroll->widget()->sizeHint();
    const QSize buttons = m_buttons->sizeHint();
    return QSize(std::max(contents.width(), buttons.width()) + margins.left() + margins.right(),
                 contents.height() + layout()->spacing() + buttons.height() + margins.top() +
                     margins.bottom());
}

void StatisticsWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (m_buttons->orientation() == Qt::Horizontal)
        m_buttonsInARow = m_buttons->sizeHint().width();
    const QMargins margins = layout()->contentsMargins();
    const int room = width() - margins.left() - margins.right();
    const Qt::Orientation orientation = room < m_buttonsInARow ? Qt::Vertical : Qt::Horizontal;
    if (orientation != m_buttons->orientation())
        m_buttons->setOrientation(orientation);
}

bool StatisticsWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The widths follow the table's size and the fonts it is drawn with,
    // which the desktop's style can change as late as when it is shown.
    const QEvent::Type type = event->type();
    if (watched == m_lastGameRows &&
        (type == QEvent::Resize || type == QEvent::Show || type == QEvent::Polish ||
         type == QEvent::FontChange || type == QEvent::StyleChange))
        shareColumns();
    return QDialog::eventFilter(watched, event);
}

void StatisticsWindow::shareColumns()
{
    QTableWidget &table = *m_lastGameRows;
    const QHeaderView &header = *table.horizontalHeader();
    const auto &view = static_cast<const QAbstractItemView &>(table);
    std::vector<int> needed(std::size_t(table.columnCount()));
    int total = 0;
    for (int column = 0; column < table.columnCount(); ++column) {
        // A cell's text is drawn within the grid line that closes it.
        int width = header.sectionSizeHint(column);
        for (int row = 0; row < table.rowCount(); ++row)
            width =
                std::max(width, view.sizeHintForIndex(table.model()->index(row, column)).width());
        width += table.showGrid() ? 1 : 0;
        needed[std::size_t(column)] = width;
        total += width;
    }
    // The table is never narrower than its columns need: the window scrolls
    // instead.
    table.setMinimumWidth(2 * table.frameWidth() + table.verticalHeader()->sizeHint().width() +
                          total);
    const int spare = std::max(0, table.viewport()->width() - total);
    int given = 0;
    for (int column = 0; column < table.columnCount(); ++column) {
        const bool last = column + 1 == table.columnCount();
        const int share =
            last ? spare - given
                 : int(qint64(spare) * needed[std::size_t(column)] / std::max(total, 1));
        given += share;
        table.horizontalHeader()->resizeSection(column, needed[std::size_t(column)] + share);
    }
}

QGroupBox *StatisticsWindow::makeVariantBox(bool unique)
{
    auto *box = new QGroupBox(variantName(unique));
    box->setAccessibleName(box->title());
    auto *grid = new QGridLayout(box);
    const int column = unique ? 1 : 0;
    m_variantBoxes[std::size_t(column)] = box;
    for (int field = 0; field < FieldCount; ++field) {
        auto *name = new QLabel(fieldName(Field(field)), box);
        auto *value = new QLabel(box);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        name->setBuddy(value);
        grid->addWidget(name, field, 0);
        grid->addWidget(value, field, 1);
        m_fields[std::size_t(column)][std::size_t(field)] = value;
    }
    m_charts[std::size_t(column)] = new WinsChart(box);
    grid->addWidget(m_charts[std::size_t(column)], FieldCount, 0, 1, 2, Qt::AlignHCenter);
    return box;
}

StatisticsWindow *StatisticsWindow::showFor(QWidget *parent, GameLog &log)
{
    // Filled before it is sized, so that it opens as large as its numbers
    // need.
    StatisticsWindow *window =
        showSingleDialog<StatisticsWindow>(parent, UserSettings::kStatisticsFrameKey,
                                           [&log](StatisticsWindow &made) { made.follow(log); });
    if (window->m_log != &log)
        window->follow(log);
    return window;
}

void StatisticsWindow::follow(GameLog &log)
{
    if (m_log)
        disconnect(m_log, nullptr, this, nullptr);
    m_log = &log;
    m_statistics = log.statistics();
    connect(&log, &GameLog::recorded, this, [this](const records::HistoryEntry &entry) {
        m_statistics.add(entry);
        showStatistics();
    });
    connect(&log, &GameLog::wasReset, this, [this] {
        m_statistics = records::HistoryStatistics();
        showStatistics();
    });
    showStatistics();
}

QString StatisticsWindow::fieldText(bool unique, Field field) const
{
    return m_fields[unique ? 1 : 0][std::size_t(field)]->text();
}

void StatisticsWindow::showStatistics()
{
    listSizes();
    showNumbers();

    QStringList skipped;
    if (m_statistics.unreadableLines() > 0)
        //: %n is a number of lines of the history file that could not be read.
        skipped.append(GameText::tr("%n damaged or unknown lines of the history were skipped; "
                                    "the file keeps them.",
                                    nullptr, int(m_statistics.unreadableLines())));
    if (m_statistics.laterVersionLines() > 0)
        //: %n is a number of games written by a newer version of the program.
        skipped.append(GameText::tr("%n games of a later version of Hueriddle are kept but "
                                    "not counted.",
                                    nullptr, int(m_statistics.laterVersionLines())));
    m_skipped->setText(skipped.join(QLatin1Char(' ')));
    m_skipped->setVisible(!skipped.isEmpty());
    showLastGame();
}

void StatisticsWindow::listSizes()
{
    m_sizes = m_statistics.sizes();
    if (std::find(m_sizes.begin(), m_sizes.end(), m_shownSize) == m_sizes.end())
        m_shownSize = rules::kDefaultBoardSize;
    const QSignalBlocker quiet(m_sizeChoice);
    m_sizeChoice->clear();
    for (const rules::BoardSize &size : m_sizes) {
        QString name = BoardSizeText::name(size);
        if (size == rules::kDefaultBoardSize)
            //: The default board in the choice of the board size; %1 names its size
            //: ("4 pegs, 6 colors, 8 rows").
            name = GameText::tr("%1 (standard)").arg(name);
        m_sizeChoice->addItem(name);
        if (size == m_shownSize)
            m_sizeChoice->setCurrentIndex(m_sizeChoice->count() - 1);
    }
    m_sizeRow->setVisible(m_sizes.size() > 1);
}

void StatisticsWindow::showNumbers()
{
    const QLocale locale;
    for (bool unique : {false, true}) {
        const records::VariantStatistics &numbers = m_statistics.variant(unique, m_shownSize);
        const auto &labels = m_fields[unique ? 1 : 0];
        const auto show = [&](Field field, const QString &text) {
            labels[std::size_t(field)]->setText(text);
            labels[std::size_t(field)]->setAccessibleName(fieldName(field) + QStringLiteral(": ") +
                                                          text);
        };
        show(Played, locale.toString(qlonglong(numbers.played())));
        show(Won, locale.toString(qlonglong(numbers.won)));
        show(Lost, locale.toString(qlonglong(numbers.lost)));
        show(Abandoned, locale.toString(qlonglong(numbers.abandoned)));
        //: A win rate; %1 is the percentage, written with the locale's digits.
        const QString winRate =
            GameText::tr("%1 %").arg(locale.toString(100.0 * numbers.winRate(), 'f', 0));
        show(WinRate, numbers.played() == 0 ? QStringLiteral("–") : winRate);
        show(CurrentStreak, locale.toString(qlonglong(numbers.currentStreak)));
        show(BestStreak, locale.toString(qlonglong(numbers.bestStreak)));
        show(AverageRows, numbers.won == 0 ? QStringLiteral("–")
                                           : locale.toString(numbers.averageWinRows(), 'f', 1));
        show(WinsWithoutMove, locale.toString(qlonglong(numbers.winsWithoutMove)));
        // A bar for each row of the chosen board.
        m_charts[unique ? 1 : 0]->setCounts(
            std::span(numbers.winsByRows).first(std::size_t(m_shownSize.rows)), numbers.lost);
    }
    // Greyed as the menu item is: its zeros are not a record of that size.
    m_variantBoxes[1]->setEnabled(m_shownSize.allowsUnique());
}

void StatisticsWindow::showLastGame()
{
    const std::optional<records::HistoryEntry> &last = m_statistics.lastGame();
    if (!last) {
        //: Shown in the "Last game" box before any game has ended.
        m_lastGame->setText(GameText::tr("No game has ended yet."));
        m_lastGameRows->setRowCount(0);
        fitRows(rules::kRows);
        shareColumns();
        return;
    }
    const records::PlayedGame &game = last->game;
    const int rowCount = int(game.rows.size());
    const QString when =
        QLocale().toString(QDateTime::fromSecsSinceEpoch(last->endedAt), QLocale::ShortFormat);
    QString result;
    switch (game.result()) {
    case records::GameResult::Won:
        //: The last game's result; %1 is the number of rows it took.
        result = GameText::tr("Won on row %1.").arg(rowCount);
        break;
    case records::GameResult::Lost:
        //: The last game's result: the secret was not found on the board's last row.
        result = GameText::tr("Lost.");
        break;
    case records::GameResult::Abandoned:
        //: The last game's result; %n is the number of rows committed before a new game.
        result = GameText::tr("Abandoned after %n rows.", nullptr, rowCount);
        break;
    }
    if (game.size == rules::kDefaultBoardSize)
        //: The last game in a sentence: %1 the variant, %2 the date and time, %3 its result,
        //: %4 the secret's colors.
        m_lastGame->setText(
            GameText::tr("%1, %2. %3 The secret: %4.")
                .arg(variantName(game.unique), when, result, colorNames(game.secret)));
    else
        //: The last game, on a board other than the default one, in a sentence: %1 the
        //: variant, %2 the board's size ("5 pegs, 8 colors, 10 rows"), %3 the date and time,
        //: %4 its result, %5 the secret's colors.
        m_lastGame->setText(GameText::tr("%1 (%2), %3. %4 The secret: %5.")
                                .arg(variantName(game.unique), BoardSizeText::name(game.size), when,
                                     result, colorNames(game.secret)));

    const std::vector<rules::RowHindsight> hindsight =
        rules::lookBack(game.scoredRows(), game.unique, game.size);
    m_lastGameRows->setRowCount(rowCount);
    fitRows(tableRowsFor(rowCount));
    QStringList rowNames;
    for (int row = 0; row < rowCount; ++row) {
        const records::PlayedRow &played = game.rows[std::size_t(row)];
        const rules::RowHindsight &seen = hindsight[std::size_t(row)];
        QString guess = colorNames(played.guess);
        if (played.byMove)
            //: A guess the computer played; %1 lists its colors.
            guess = GameText::tr("%1 (Move)").arg(guess);
        const QStringList cells{
            guess,
            GameText::tr("%1 black, %2 white").arg(played.score.black).arg(played.score.white),
            QString::number(seen.before),
            QString::number(seen.after),
            couldWin(seen.couldBeSecret),
        };
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells[column]);
            if (column >= 2)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setToolTip(Hindsight::note(seen));
            m_lastGameRows->setItem(row, column, item);
        }
        rowNames.append(GameText::tr("Row %1").arg(row + 1));
    }
    m_lastGameRows->setVerticalHeaderLabels(rowNames);
    shareColumns();
}

void StatisticsWindow::fitRows(int rows)
{
    QTableWidget &table = *m_lastGameRows;
    const int height = table.horizontalHeader()->sizeHint().height() +
                       rows * table.verticalHeader()->defaultSectionSize() + 2 * table.frameWidth();
    table.setMinimumHeight(height);
    table.setMaximumHeight(height);
}

void StatisticsWindow::askReset()
{
    if (m_question)
        return;
    m_question = new QMessageBox(
        QMessageBox::Question,
        //: Title of the question asked before the statistics are reset.
        GameText::tr("Reset statistics"),
        //: The question asked before the statistics are reset.
        GameText::tr("Start the statistics afresh? The history of your games is kept in a "
                     "file of its own, not deleted."),
        QMessageBox::NoButton, this);
    //: The button that confirms the reset of the statistics.
    QPushButton *reset = m_question->addButton(GameText::tr("Reset"), QMessageBox::AcceptRole);
    //: The button that leaves the statistics as they are.
    QPushButton *cancel = m_question->addButton(GameText::tr("Cancel"), QMessageBox::RejectRole);
    m_question->setDefaultButton(cancel);
    m_question->setEscapeButton(cancel);
    m_question->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_question, &QMessageBox::finished, this, [this, reset] {
        if (m_question && m_question->clickedButton() == reset && m_log)
            m_log->reset();
    });
    m_question->open();
}
