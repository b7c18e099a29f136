// Every text of every window has room for itself, in each language the
// program ships and at fonts larger than the desktops' usual ones: no label,
// check box, button or box title is cut.

#include "app/AppController.h"
#include "app/board/AlertPanel.h"
#include "app/board/BoardWindow.h"
#include "desktop/process/Translations.h"
#include "records/HistoryLine.h"
#include "rules/BoardSize.h"
#include "support/AlertRecorder.h"
#include "support/AppFixture.h"
#include "support/EveryWindow.h"
#include "support/FailOnWarnings.h"
#include "support/GameNotation.h"
#include "support/TestFiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QtMath>
#include <algorithm>

#ifndef HUERIDDLE_TEST_QM_DIR
#error "HUERIDDLE_TEST_QM_DIR must be the build's directory of the program's .qm files"
#endif

namespace
{

// A widget's text that needs more room than it has.
QString overflow(const QString &where, const QWidget *widget, const QString &text, int needed,
                 int room, const char *what = "wide")
{
    return QStringLiteral("%1: %2 \"%3\" needs %4 px %5, has %6")
        .arg(where, QString::fromLatin1(widget->metaObject()->className()), text,
             QString::number(needed), QString::fromLatin1(what), QString::number(room));
}

// The width of `text` on one line in `widget`'s font, an '&' marking the
// next letter as its mnemonic.
int lineWidth(const QWidget *widget, const QString &text)
{
    return QFontMetrics(widget->font()).size(Qt::TextShowMnemonic, text).width();
}

// A label's lines within its contents, less its margins and indent; a
// wrapped label's lines within its height.
void checkLabel(const QLabel *label, const QString &where, QStringList &failures)
{
    if (label->text().isEmpty())
        return;
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    QString shown = label->text();
    if (rich) {
        QTextDocument document;
        document.setHtml(label->text());
        shown = document.toPlainText();
    }
    if (label->wordWrap()) {
        // Wrapped, the lines need their height, and the longest word its width.
        const int height = label->heightForWidth(label->width());
        if (height > label->height())
            failures << overflow(where, label, shown, height, label->height(), "high");
        const int longestWord = label->minimumSizeHint().width();
        if (longestWord > label->width())
            failures << overflow(where, label, shown, longestWord, label->width());
        return;
    }
    int needed = 0;
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        needed = qCeil(document.idealWidth());
    } else {
        // A label with a buddy draws its '&' as the underline of a mnemonic.
        for (const QString &line : label->text().split(u'\n'))
            needed = std::max(needed, label->buddy()
                                          ? lineWidth(label, line)
                                          : QFontMetrics(label->font()).horizontalAdvance(line));
    }
    const int room =
        label->contentsRect().width() - 2 * label->margin() - std::max(label->indent(), 0);
    if (needed > room)
        failures << overflow(where, label, shown, needed, room);
}

// A check box's, radio button's or push button's text within the rect its
// style draws the text in.
void checkButton(const QAbstractButton *button, const QString &where, QStringList &failures)
{
    if (button->text().isEmpty())
        return;
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (qobject_cast<const QCheckBox *>(button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(button))
        contents = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton *>(button))
        return;
    const int room = button->style()->subElementRect(contents, &option, button).width();
    const int needed = lineWidth(button, button->text());
    if (needed > room)
        failures << overflow(where, button, button->text(), needed, room);
}

// A box's title is drawn from the left of its label rect on; it must end
// within the box.
void checkBoxTitle(const QGroupBox *box, const QString &where, QStringList &failures)
{
    if (box->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = box->alignment();
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const int room = box->width() - label.left();
    const int needed = lineWidth(box, box->title());
    if (needed > room)
        failures << overflow(where, box, box->title(), needed, room);
}

// Every entry of the menu bar is shown whole on it, none put away behind its
// extension button; every menu fits on the screen.
void checkMenuBar(const QMenuBar *bar, const QString &where, QStringList &failures)
{
    for (QAction *action : bar->actions()) {
        const QRect place = bar->actionGeometry(action);
        if (place.isEmpty() || !bar->rect().contains(place))
            failures << QStringLiteral("%1: menu \"%2\" is not shown whole on the menu bar: "
                                       "it takes x %3 to %4, the bar is %5 px wide")
                            .arg(where, action->text(), QString::number(place.left()),
                                 QString::number(place.right() + 1), QString::number(bar->width()));
        if (QMenu *menu = action->menu()) {
            const int room = bar->screen()->availableGeometry().width();
            if (menu->sizeHint().width() > room)
                failures << overflow(where, menu, action->text(), menu->sizeHint().width(), room);
        }
    }
}

// A window as a failure names it: its class and its title.
QString windowName(const QWidget *window)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle());
}

// Every visible label, button, box title and menu bar in `window`.
void checkWindow(const QWidget *window, QStringList &failures)
{
    const QString where = windowName(window);
    QList<const QWidget *> widgets{window};
    for (const QWidget *child : window->findChildren<QWidget *>())
        if (child->window() == window && child->isVisibleTo(window))
            widgets << child;
    for (const QWidget *widget : widgets) {
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            checkLabel(label, where, failures);
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            checkButton(button, where, failures);
        else if (const auto *box = qobject_cast<const QGroupBox *>(widget))
            checkBoxTitle(box, where, failures);
        else if (const auto *bar = qobject_cast<const QMenuBar *>(widget))
            checkMenuBar(bar, where, failures);
    }
}

// When HUERIDDLE_SCREENSHOT_DIR is set, saves `window` there as
// "<tag> <class>.png", to be looked at.
void saveScreenshot(QWidget *window, const QString &tag)
{
    const QString directory = qEnvironmentVariable("HUERIDDLE_SCREENSHOT_DIR");
    if (!directory.isEmpty())
        window->grab().save(
            QStringLiteral("%1/%2 %3.png")
                .arg(directory, tag, QString::fromLatin1(window->metaObject()->className())));
}

// Lets shown windows take their sizes and lay out what they hold.
void settle()
{
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

} // namespace

class TestTextFits : public FailOnWarnings
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyWindowHasRoomForItsTexts_data();
    void everyWindowHasRoomForItsTexts();

private:
    // The program's alert, as AlertPanel shows it, checked while it is up
    // and then dismissed.
    void checkAlert(QWidget *parent, const RecordedAlert &alert, QStringList &failures);
};

void TestTextFits::cleanup()
{
    Translations::install(QLocale(QStringLiteral("en_US")),
                          {QStringLiteral(HUERIDDLE_TEST_QM_DIR)});
}

void TestTextFits::checkAlert(QWidget *parent, const RecordedAlert &alert, QStringList &failures)
{
    bool seen = false;
    QTimer timer;
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        timer.stop();
        settle();
        checkWindow(box, failures);
        seen = true;
        box->buttons().constFirst()->click();
    });
    timer.start();
    AlertPanel::run(parent, alert.title, alert.message, alert.button);
    QVERIFY2(seen, qPrintable(alert.message));
}

void TestTextFits::everyWindowHasRoomForItsTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("pointSize");
    const QList<std::pair<const char *, const char *>> languages{
        {"English", "en_US"}, {"German", "de_DE"},  {"Spanish", "es_ES"},
        {"French", "fr_FR"},  {"Italian", "it_IT"}, {"Brazilian Portuguese", "pt_BR"}};
    for (const auto &[name, locale] : languages)
        for (int pointSize : {11, 14})
            QTest::addRow("%s, %d pt", name, pointSize) << QString::fromLatin1(locale) << pointSize;
}

// The board with its menus and the board box's title plain and counting the
// most secrets a board has, the palette, the preferences, the statistics of
// a short history, the help, the info panel and every alert.
void TestTextFits::everyWindowHasRoomForItsTexts()
{
    QFETCH(QString, locale);
    QFETCH(int, pointSize);

    QVERIFY(Translations::install(QLocale(locale), {QStringLiteral(HUERIDDLE_TEST_QM_DIR)}));
    const QFont defaultFont = QApplication::font();
    const auto restoreFont = qScopeGuard([&] { QApplication::setFont(defaultFont); });
    QFont font = defaultFont;
    font.setPointSize(pointSize);
    QApplication::setFont(font);

    IsolatedSettings settings;
    writeTestFile(
        settings.historyPath(),
        QByteArray::fromStdString(
            records::formatHistoryLine(notation::entry("with won 1122: 3333:00 1122:40")) + '\n' +
            records::formatHistoryLine(notation::entry("without abandoned 1234: 4321:04 4321:04")) +
            '\n'));
    AlertRecorder<AppController> controller;
    const EveryWindowOpen everyWindow(controller);
    settle();

    QStringList failures;
    int windows = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            checkWindow(window, failures);
            saveScreenshot(window, QTest::currentDataTag());
            ++windows;
        }
    }
    // The board, the palette, the info panel, the help, the preferences and
    // the statistics.
    QCOMPARE(windows, 6);

    auto *board = qobject_cast<BoardWindow *>(controller.window.data());
    QVERIFY(board);
    board->setPossibleSecrets(rules::kDefaultBoardSize.combinationCount());
    settle();
    checkBoxTitle(board->boardBox(), windowName(board), failures);
    saveScreenshot(board, QTest::currentDataTag() + QStringLiteral(" counting"));
    board->setPossibleSecrets(std::nullopt);

    // The narrowest board, three pegs, whose box and menu bar have the least
    // room for their titles.
    const rules::BoardSize narrowest{rules::kMinPegs, rules::kMaxColors, rules::kMinRows};
    controller.setNextBoardSize(narrowest);
    controller.newGameWithRep();
    QCOMPARE(board->boardSize(), narrowest);
    board->setPossibleSecrets(narrowest.combinationCount());
    settle();
    checkWindow(board, failures);
    checkBoxTitle(board->boardBox(), windowName(board), failures);
    saveScreenshot(board, QTest::currentDataTag() + QStringLiteral(" narrowest"));
    board->setPossibleSecrets(std::nullopt);
    controller.setNextBoardSize(rules::kDefaultBoardSize);
    controller.newGameWithRep();

    raiseEveryAlert(controller);
    if (QTest::currentTestFailed())
        return;
    for (const RecordedAlert &alert : controller.alerts)
        checkAlert(board, alert, failures);

    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

QTEST_MAIN(TestTextFits)
#include "tst_textfits.moc"
