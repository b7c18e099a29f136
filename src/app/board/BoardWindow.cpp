#include "app/board/BoardWindow.h"

#include "app/commands/MainMenu.h"
#include "dnd/DestinationPeg.h"
#include "views/Bevel.h"
#include "views/GameText.h"
#include "views/Peg.h"
#include "views/Result.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QRawFont>
#include <QVBoxLayout>
#include <QtEndian>
#include <QtMath>
#include <algorithm>

namespace
{

constexpr int kPegSize = Peg::kSize;
// The layout of the board window, in units with the origin at the lower left
// and y growing upwards.
constexpr int kBoxMargin = 8;  // between a box's border and its content
constexpr int kBoxGap = 8;     // between the answer box and the board box
constexpr int kBoardBoxY = 92; // lower edge of the board box, as a rule
constexpr int kRowX = 8;       // left edge of the first peg of every row
constexpr int kFirstRowY = 8;  // lower edge of row 0 in the board view
constexpr int kScoreGap = 60;  // from a row's last peg to its score

// The left edge of each row's score: 260 with four pegs.
constexpr int resultX(int pegs)
{
    return kRowX + pegs * kPegSize + kScoreGap;
}

// A titled, framed box holding `content` with margins of 8, just large
// enough for it.
QGroupBox *makeBox(const QString &title, QWidget *content, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    box->setAccessibleName(title);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(kBoxMargin, kBoxMargin, kBoxMargin, kBoxMargin);
    layout->setSpacing(0);
    layout->addWidget(content);
    box->setFixedSize(box->sizeHint().expandedTo(box->minimumSizeHint()));
    layout->activate();
    return box;
}

// The height of the font's bounding box, the union of the boxes of all its
// glyphs, as its 'head' table records it (yMin to yMax), at the font's pixel
// size and rounded up. A font without that table counts as ascent + descent.
int fontBoundingHeight(const QFont &font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray head = raw.fontTable("head");
    constexpr int kYMinOffset = 38;
    constexpr int kYMaxOffset = 42;
    if (head.size() < kYMaxOffset + 2 || raw.unitsPerEm() <= 0)
        return QFontMetrics(font).height();
    const auto fontUnits = [&](int offset) {
        return qFromBigEndian<qint16>(head.constData() + offset);
    };
    const int extent = fontUnits(kYMaxOffset) - fontUnits(kYMinOffset);
    return qCeil(extent * raw.pixelSize() / raw.unitsPerEm());
}

// The board box's title while it counts the secrets still possible.
QString possibleSecretsTitle(std::int32_t count)
{
    //: The board box's title while the preference "Show how many secrets are still
    //: possible" is on; %n is the number of secrets that agree with every scored row.
    return GameText::tr("Board: %n secrets still possible", nullptr, count);
}

// The widest title the count can give on a board with `most` secrets: every
// plural form, its number written as wide as the widest number of as many
// digits as `most`.
QString widestPossibleSecretsTitle(const QFontMetrics &metrics, std::int32_t most)
{
    QChar widestDigit = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit)
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widestDigit))
            widestDigit = QChar(digit);
    const QString widestNumber(QString::number(most).size(), widestDigit);
    QString widest;
    for (const std::int32_t count : {0, 1, 2, most}) {
        const QString title =
            possibleSecretsTitle(count).replace(QString::number(count), widestNumber);
        if (metrics.horizontalAdvance(title) > metrics.horizontalAdvance(widest))
            widest = title;
    }
    return widest;
}

} // namespace

// Closed by the window manager, the board ends the program as Quit does.
BoardWindow::BoardWindow(Controller &controller, const rules::BoardSize &size)
    : FixedWindow(nullptr, WindowFunctions::Closing::ByWindowManager), m_size(size)
{
    setupWidgets();
    setupMenus(controller);
    fitToContent();
    //: The board window's title before a game starts: the program's name.
    setWindowTitle(GameText::tr("Hueriddle"));
    //: Read by screen readers: the name of the board window.
    setAccessibleName(GameText::tr("Hueriddle board"));
}

// A screen reader names the window by its accessible name, which stays the
// same; the title says which game is played, so it is the description, and
// each new title is sent to the reader as the description changes.
void BoardWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowTitleChange)
        setAccessibleDescription(windowTitle());
    FixedWindow::changeEvent(event);
}

// A box shows the union of its views' frames from its lower-left corner, so
// every view is placed relative to that union's lower-left corner.
QGroupBox *BoardWindow::makeAnswerBox(QWidget *parent)
{
    auto *answerView = new QWidget;
    const QPoint answerOrigin(kRowX, 0);
    answerView->setFixedSize(m_size.pegs * kPegSize, kPegSize);
    //: Read by screen readers: the row below the board where the secret shows
    //: at the end of a game.
    answerView->setAccessibleName(GameText::tr("Answer row"));
    for (int j = 0; j < m_size.pegs; ++j) {
        auto *peg = new Peg(QPointF(QPoint(kRowX + kPegSize * j, 0) - answerOrigin), answerView);
        //: Read by screen readers before a peg of the answer row; %1 is its
        //: position, 1 to 4 (or up to 6 on a larger board) from the left.
        peg->setAccessibleLabel(GameText::tr("Answer, position %1").arg(j + 1));
        m_answer[j] = peg;
    }
    //: Title of the box around the answer row.
    return makeBox(GameText::tr("Answer"), answerView, parent);
}

QGroupBox *BoardWindow::makeBoardBox(QWidget *parent)
{
    auto *boardView = new QWidget;
    const QPoint boardOrigin(kRowX, kFirstRowY);
    const int scoreX = resultX(m_size.pegs);
    boardView->setFixedSize(scoreX + Result::widthFor(m_size.pegs) - kRowX, m_size.rows * kPegSize);
    //: Read by screen readers: the board's eight rows with the score beside each.
    boardView->setAccessibleName(GameText::tr("Rows and scores"));
    for (int i = 0; i < m_size.rows; ++i) {
        const int y = kFirstRowY + kPegSize * i;
        // The top row, played first, is "Row 1".
        const int rowNumber = m_size.rows - i;
        auto *result = new Result(QPointF(QPoint(scoreX, y) - boardOrigin), boardView, m_size.pegs);
        //: Read by screen readers before the score of a row; %1 is the row's
        //: number, 1 at the top.
        result->setAccessibleLabel(GameText::tr("Row %1").arg(rowNumber));
        m_scores[i] = result;
        for (int j = 0; j < m_size.pegs; ++j) {
            auto *peg = new DestinationPeg(QPointF(QPoint(kRowX + kPegSize * j, y) - boardOrigin),
                                           boardView);
            //: Read by screen readers before a peg of the board; %1 is the row, 1 at
            //: the top, %2 the position, 1 to 4 (or up to 6) from the left.
            peg->setAccessibleLabel(GameText::tr("Row %1, position %2").arg(rowNumber).arg(j + 1));
            peg->setColorCount(m_size.colors);
            m_pegs[i][j] = peg;
        }
    }
    //: Title of the box around the rows of the board.
    const QString title = GameText::tr("Board");
    QGroupBox *box = makeBox(title, boardView, parent);
    // Wide enough for its title with the most secrets this board can have,
    // so that the count never widens it and no view moves when it shows.
    box->setTitle(widestPossibleSecretsTitle(box->fontMetrics(), m_size.combinationCount()));
    box->setFixedSize(box->size().expandedTo(box->minimumSizeHint()));
    box->setTitle(title);
    return box;
}

void BoardWindow::setupWidgets()
{
    m_content = new QWidget(this);
    QGroupBox *answerBox = makeAnswerBox(m_content);
    QGroupBox *boardBox = makeBoardBox(m_content);
    m_boardBox = boardBox;

    // Room for the bounding box of the box title's font above the board box.
    const int titleHeight = fontBoundingHeight(boardBox->font());
    const int width = boardBox->width();
    const int height = titleHeight + answerBox->height() + kBoxGap + boardBox->height();
    m_content->setFixedSize(width, height);
    // A style whose boxes are much taller than the usual 84 units would put
    // the answer box under the board box; the board box then goes above it.
    const int boardBoxY =
        answerBox->height() > kBoardBoxY ? answerBox->height() + kBoxGap : kBoardBoxY;
    placeAtLowerLeft(*boardBox, QPointF(0, boardBoxY));
    placeAtLowerLeft(*answerBox, QPointF(0, 0));
    //: Read by screen readers: the board window's content.
    m_content->setAccessibleName(GameText::tr("Board and answer"));
}

void BoardWindow::setPossibleSecrets(std::optional<std::int32_t> count)
{
    const QString title = count ? possibleSecretsTitle(*count) : GameText::tr("Board");
    // Called after every row; a screen reader hears of a changed name only.
    if (title == m_boardBox->title())
        return;
    m_boardBox->setTitle(title);
    m_boardBox->setAccessibleName(title);
}

void BoardWindow::setupMenus(Controller &controller)
{
    m_menu = new MainMenu(controller, this);
    //: Read by screen readers: the menu bar of the board window.
    m_menu->setAccessibleName(GameText::tr("Main menu"));
}

// The menu bar takes the content's width, or the width its menus' titles
// need side by side where that is more, and the height it needs for it; the
// window is just large enough for both.
void BoardWindow::fitToContent()
{
    const int width = std::max(m_content->width(), m_menu->sizeHint().width());
    int menuHeight = m_menu->heightForWidth(width);
    if (menuHeight <= 0)
        menuHeight = m_menu->sizeHint().height();
    m_menu->setGeometry(0, 0, width, menuHeight);
    m_content->move(0, menuHeight);
    setFixedSizeOnScreen(QSize(width, menuHeight + m_content->height()));
}

void BoardWindow::setBoardSize(const rules::BoardSize &size)
{
    if (size == m_size)
        return;
    m_size = size;
    const QString boardTitle = m_boardBox->title();
    delete m_content;
    m_pegs = {};
    m_scores = {};
    m_answer = {};
    setupWidgets();
    m_boardBox->setTitle(boardTitle);
    m_boardBox->setAccessibleName(boardTitle);
    fitToContent();
    m_content->show();
}
