#include "app/commands/CommandTable.h"
#include "app/commands/HelpWindow.h"
#include "app/commands/KeyboardPlay.h"
#include "dnd/DestinationPeg.h"
#include "support/AppFixture.h"
#include "support/FailOnWarnings.h"
#include "views/ColorCodes.h"
#include "views/Peg.h"
#include "views/Result.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QWindow>

namespace
{

using Codes = QList<int>;

constexpr int kTopRow = rules::kRows - 1;

// Presses `keys` on `target`: the digits as themselves, '<' as Backspace and
// 'k' before a digit for the numeric keypad's one.
void press(QWidget *target, const QString &keys)
{
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    for (const QChar key : keys) {
        if (key == QLatin1Char('k')) {
            modifiers = Qt::KeypadModifier;
            continue;
        }
        if (key == QLatin1Char('<'))
            QTest::keyClick(target, Qt::Key_Backspace, modifiers);
        else
            QTest::keyClick(target, key.toLatin1(), modifiers);
        modifiers = Qt::NoModifier;
    }
}

void commitFrom(QWidget *target)
{
    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
}

// Presses `key` in `window` as the window system reports it, a repetition of
// a key held down when `autoRepeat`; shortcuts see it as they see a player's
// key.
void pressAsWindowSystem(QWidget *window, Qt::Key key, bool autoRepeat)
{
    QTest::simulateEvent(window->windowHandle(), true, key, Qt::NoModifier, QString(), autoRepeat);
}

// Every board peg's code, the top row first, then the answer row's.
Codes boardCodes(const Controller &controller)
{
    Codes codes;
    for (int row = kTopRow; row >= 0; --row)
        for (const auto &peg : controller.rowPegs(row))
            codes << peg->cvalue();
    for (const auto &peg : controller.answerPegs())
        codes << peg->cvalue();
    return codes;
}

Codes rowCodes(const Controller &controller, int row)
{
    Codes codes;
    for (const auto &peg : controller.rowPegs(row))
        codes << peg->cvalue();
    return codes;
}

bool rowIsEmpty(const Controller &controller, int row)
{
    return rowCodes(controller, row) == Codes(rules::kPositions, 0);
}

} // namespace

class TestKeyboardPlay : public FailOnWarnings
{
    Q_OBJECT

    void initTest() override;

private slots:
    void cleanup();
    void keysPlayTheActiveRow_data();
    void keysPlayTheActiveRow();
    void committedRowIsNeverTouched_data();
    void committedRowIsNeverTouched();
    void nothingOnceTheGameIsOver_data();
    void nothingOnceTheGameIsOver();
    void onlyTheGameWindowsTakeTheKeys_data();
    void onlyTheGameWindowsTakeTheKeys();
    void keysReadThePaletteLikeText_data();
    void keysReadThePaletteLikeText();
    void everyColourHasItsDigit_data();
    void everyColourHasItsDigit();
    void keysOfColoursTheGameHasNot_data();
    void keysOfColoursTheGameHasNot();
    void enterCommitsTheFullRow_data();
    void enterCommitsTheFullRow();
    void enterHeldDownCommitsOnce_data();
    void enterHeldDownCommitsOnce();
    void activeRowTellsHowToCommit_data();
    void activeRowTellsHowToCommit();

private:
    QWidget *activate(bool palette);

    std::unique_ptr<IsolatedSettings> m_settings;
    std::unique_ptr<RecordingAppController> m_controller;
};

void TestKeyboardPlay::initTest()
{
    m_settings = std::make_unique<IsolatedSettings>();
    m_controller = std::make_unique<RecordingAppController>();
    m_controller->applicationDidFinishLaunching();
    QVERIFY(QTest::qWaitForWindowActive(m_controller->palette));
}

void TestKeyboardPlay::cleanup()
{
    m_controller.reset();
    m_settings.reset();
}

QWidget *TestKeyboardPlay::activate(bool palette)
{
    QWidget *target = palette ? m_controller->palette.data() : m_controller->window.data();
    // As a click on the window does: QWidget::activateWindow() does nothing
    // for a window that Qt counts active already, as it counts every window
    // of the board's family while one of them has the focus.
    target->windowHandle()->requestActivate();
    if (!QTest::qWaitForWindowActive(target) ||
        !QTest::qWaitFor([&] { return QApplication::activeWindow() == target; }))
        return nullptr;
    return target;
}

void TestKeyboardPlay::keysPlayTheActiveRow_data()
{
    QTest::addColumn<bool>("fromPalette");
    QTest::addColumn<Codes>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<Codes>("after");

    const struct {
        const char *name;
        Codes before;
        const char *keys;
        Codes after;
    } cases[] = {
        // 1 red (4), 2 green (2), 3 yellow (6), 4 blue (1), 5 magenta (5),
        // 6 cyan (3): the palette's upper row, then its lower row.
        {"each digit its colour", {0, 0, 0, 0}, "1234", {4, 2, 6, 1}},
        {"the other two colours", {0, 0, 0, 0}, "56", {5, 3, 0, 0}},
        {"a colour may repeat", {0, 0, 0, 0}, "4444", {1, 1, 1, 1}},
        {"a fifth key finds no empty peg", {0, 0, 0, 0}, "12345", {4, 2, 6, 1}},
        {"keys outside 1 to 6 do nothing", {0, 0, 0, 0}, "0789", {0, 0, 0, 0}},
        {"the keypad's digits", {0, 0, 0, 0}, "k3k6", {6, 3, 0, 0}},
        {"backspace empties the last filled peg", {0, 0, 0, 0}, "123<", {4, 2, 0, 0}},
        {"backspace then a colour", {0, 0, 0, 0}, "1234<<6", {4, 2, 3, 0}},
        {"backspace on an empty row", {0, 0, 0, 0}, "<<5", {5, 0, 0, 0}},
        {"gaps left by the mouse are filled first", {4, 0, 6, 0}, "12", {4, 4, 6, 2}},
        {"backspace skips a gap", {4, 0, 6, 0}, "<", {4, 0, 0, 0}},
        {"backspace down to nothing", {4, 0, 6, 0}, "<<<", {0, 0, 0, 0}},
    };
    for (bool fromPalette : {true, false})
        for (const auto &each : cases)
            QTest::addRow("%s, in the %s", each.name, fromPalette ? "palette" : "board window")
                << fromPalette << each.before << QString::fromLatin1(each.keys) << each.after;
}

void TestKeyboardPlay::keysPlayTheActiveRow()
{
    QFETCH(bool, fromPalette);
    QFETCH(Codes, before);
    QFETCH(QString, keys);
    QFETCH(Codes, after);

    RecordingAppController &controller = *m_controller;
    QWidget *target = activate(fromPalette);
    QVERIFY(target);
    // As drops would have left them.
    for (int position = 0; position < rules::kPositions; ++position)
        controller.pegs[kTopRow][position]->setColor(ColorCodes::colorOfCode(before[position]));

    press(target, keys);

    QCOMPARE(rowCodes(controller, kTopRow), after);
    // The colours are the palette's own, as a drop gives them.
    for (int position = 0; position < rules::kPositions; ++position)
        QCOMPARE(controller.pegs[kTopRow][position]->color(),
                 ColorCodes::colorOfCode(after[position]));
    for (int row = 0; row < kTopRow; ++row)
        QVERIFY(rowIsEmpty(controller, row));
    QCOMPARE(controller.currentRow, kTopRow);
    QVERIFY(controller.alerts.empty());
}

void TestKeyboardPlay::committedRowIsNeverTouched_data()
{
    QTest::addColumn<bool>("fromPalette");
    QTest::newRow("in the palette") << true;
    QTest::newRow("in the board window") << false;
}

void TestKeyboardPlay::committedRowIsNeverTouched()
{
    QFETCH(bool, fromPalette);

    RecordingAppController &controller = *m_controller;
    QWidget *target = activate(fromPalette);
    QVERIFY(target);
    controller.combo = {1, 1, 1, 1};

    press(target, QStringLiteral("1234"));
    commitFrom(target);
    QVERIFY(controller.alerts.empty());
    QCOMPARE(controller.currentRow, kTopRow - 1);
    QCOMPARE(controller.res[kTopRow]->black(), 1);
    QCOMPARE(controller.res[kTopRow]->white(), 0);

    // More Backspaces than the new row has pegs, then colours: only the new
    // row changes.
    press(target, QStringLiteral("<<<<<"));
    QCOMPARE(rowCodes(controller, kTopRow), Codes({4, 2, 6, 1}));
    press(target, QStringLiteral("65"));
    QCOMPARE(rowCodes(controller, kTopRow), Codes({4, 2, 6, 1}));
    QCOMPARE(rowCodes(controller, kTopRow - 1), Codes({3, 5, 0, 0}));

    // An incomplete row is still refused by Ctrl+C.
    commitFrom(target);
    QCOMPARE(controller.alerts.size(), std::size_t(1));
    QCOMPARE(controller.alerts.front().message, QStringLiteral("All four colors must be set."));
    QCOMPARE(controller.currentRow, kTopRow - 1);
}

void TestKeyboardPlay::nothingOnceTheGameIsOver_data()
{
    QTest::addColumn<bool>("fromPalette");
    QTest::addColumn<bool>("win");
    for (bool fromPalette : {true, false}) {
        const char *where = fromPalette ? "palette" : "board window";
        QTest::addRow("won in the %s", where) << fromPalette << true;
        QTest::addRow("lost in the %s", where) << fromPalette << false;
    }
}

// A whole game played with the keys alone, then the keys once it is over.
void TestKeyboardPlay::nothingOnceTheGameIsOver()
{
    QFETCH(bool, fromPalette);
    QFETCH(bool, win);

    RecordingAppController &controller = *m_controller;
    QWidget *target = activate(fromPalette);
    QVERIFY(target);
    controller.combo = {3, 1, 4, 1};

    // Won on the third row, with rows left below it; lost on the last.
    const int lastRow = win ? kTopRow - 2 : 0;
    for (int row = kTopRow; row > lastRow; --row) {
        press(target, QStringLiteral("2256"));
        commitFrom(target);
        QCOMPARE(controller.currentRow, row - 1);
    }
    // Cyan, blue, red, blue.
    press(target, win ? QStringLiteral("6414") : QStringLiteral("1314"));
    commitFrom(target);
    QVERIFY(controller.done);
    QCOMPARE(controller.alerts.size(), std::size_t(1));
    QCOMPARE(controller.alerts.front().title,
             win ? QStringLiteral("Congratulations!") : QStringLiteral("Game over."));

    const Codes over = boardCodes(controller);
    QCOMPARE(over.mid(rules::kRows * rules::kPositions), Codes({3, 1, 4, 1}));
    press(target, QStringLiteral("<1<6k2<<"));
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(boardCodes(controller), over);
    QCOMPARE(controller.alerts.size(), std::size_t(1));
    QVERIFY(!controller.placeColor(1));
    QVERIFY(!controller.emptyLastPeg());
    QCOMPARE(boardCodes(controller), over);

    // A new game takes the keys again, on its top row.
    QTest::keyClick(target, Qt::Key_N, Qt::ControlModifier);
    QVERIFY(!controller.done);
    press(target, QStringLiteral("5"));
    QCOMPARE(rowCodes(controller, kTopRow), Codes({5, 0, 0, 0}));
}

void TestKeyboardPlay::onlyTheGameWindowsTakeTheKeys_data()
{
    QTest::addColumn<bool>("helpWindow");
    QTest::newRow("the help window") << true;
    QTest::newRow("a window of another part of the program") << false;
}

void TestKeyboardPlay::onlyTheGameWindowsTakeTheKeys()
{
    QFETCH(bool, helpWindow);

    RecordingAppController &controller = *m_controller;
    std::unique_ptr<QWidget> other;
    QWidget *target = nullptr;
    if (helpWindow) {
        controller.orderFrontHelpPanel();
        target = controller.window->findChild<HelpWindow *>();
        QVERIFY(target);
    } else {
        other = std::make_unique<QWidget>();
        other->show();
        other->activateWindow();
        target = other.get();
    }
    QVERIFY(QTest::qWaitForWindowActive(target));
    // Qt counts every window of the board's family active while the palette,
    // the board's own window, has the focus: the help window's activation is
    // awaited itself.
    QTRY_COMPARE(QApplication::activeWindow(), target);
    QWidget *focused = target->focusWidget() ? target->focusWidget() : target;

    press(focused, QStringLiteral("12"));
    QVERIFY(rowIsEmpty(controller, kTopRow));
    // Enter is the other window's own (it closes the help): it commits
    // nothing, so no alert says the row is incomplete.
    const QPointer<QWidget> stays = target;
    QTest::keyClick(focused, Qt::Key_Return);
    QVERIFY(controller.alerts.empty());

    // Back in the palette, the same keys play.
    QVERIFY(activate(true));
    press(controller.palette.data(), QStringLiteral("12"));
    QCOMPARE(rowCodes(controller, kTopRow), Codes({4, 2, 0, 0}));
    if (helpWindow && stays)
        stays->close();
}

void TestKeyboardPlay::keysReadThePaletteLikeText_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("digit");
    QTest::newRow("upper left, red: 1") << 0 << 0 << "red" << 1;
    QTest::newRow("upper middle, green: 2") << 1 << 0 << "green" << 2;
    QTest::newRow("upper right, yellow: 3") << 2 << 0 << "yellow" << 3;
    QTest::newRow("lower left, blue: 4") << 0 << 1 << "blue" << 4;
    QTest::newRow("lower middle, magenta: 5") << 1 << 1 << "magenta" << 5;
    QTest::newRow("lower right, cyan: 6") << 2 << 1 << "cyan" << 6;
}

// The peg the player sees at each place of the palette (rows counted from
// the top) tells its colour and key on hovering and to a screen reader, and
// that key, on the digit row or the keypad, places that very colour.
void TestKeyboardPlay::keysReadThePaletteLikeText()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(int, digit);

    RecordingAppController &controller = *m_controller;
    const QPoint centre(Peg::kSize * column + Peg::kSize / 2, Peg::kSize * row + Peg::kSize / 2);
    auto *peg = qobject_cast<SourcePeg *>(controller.palette->childAt(centre));
    QVERIFY(peg);
    QCOMPARE(Peg::describeColor(peg->color()), name);
    QCOMPARE(peg->toolTip(), QStringLiteral("Key %1: %2").arg(digit).arg(name));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(peg);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Description),
             QStringLiteral("A %1 peg, key %2").arg(name).arg(digit));

    QWidget *target = activate(true);
    QVERIFY(target);
    press(target, QString::number(digit) + QStringLiteral("k") + QString::number(digit));
    QCOMPARE(rowCodes(controller, kTopRow), Codes({peg->cvalue(), peg->cvalue(), 0, 0}));
}

void TestKeyboardPlay::everyColourHasItsDigit_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("digit");
    QTest::newRow("red, 1") << 4 << 1;
    QTest::newRow("green, 2") << 2 << 2;
    QTest::newRow("yellow, 3") << 6 << 3;
    QTest::newRow("blue, 4") << 1 << 4;
    QTest::newRow("magenta, 5") << 5 << 5;
    QTest::newRow("cyan, 6") << 3 << 6;
    QTest::newRow("white, 7") << 7 << 7;
    QTest::newRow("brown, 8") << 8 << 8;
}

// The command table places each of the eight colours with one digit, on the
// digit row and on the keypad, and the help's key table names it.
void TestKeyboardPlay::everyColourHasItsDigit()
{
    QFETCH(int, code);
    QFETCH(int, digit);
    const auto key = Qt::Key(Qt::Key_0 + digit);
    QList<const CommandTable::Command *> placing;
    for (const CommandTable::Command &command : CommandTable::commands())
        if (command.action == CommandTable::Action::PlaceColor && command.colorCode == code)
            placing.append(&command);
    QCOMPARE(placing.size(), 1);
    QCOMPARE(placing.front()->keys,
             (QList<QKeySequence>{QKeySequence(key),
                                  QKeySequence(QKeyCombination(Qt::KeypadModifier, key))}));
    QCOMPARE(CommandTable::keyPlacing(code), QString::number(digit));
    QCOMPARE(CommandTable::helpLine(*placing.front()),
             QStringLiteral("Put %1 on the first empty peg of the active row")
                 .arg(Peg::describeColor(ColorCodes::colorOfCode(code))));
}

void TestKeyboardPlay::keysOfColoursTheGameHasNot_data()
{
    QTest::addColumn<int>("colors");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<Codes>("after");
    QTest::newRow("6 colours: 7 and 8 do nothing") << 6 << "7878" << Codes{0, 0, 0, 0};
    QTest::newRow("6 colours: nor on the keypad") << 6 << "k7k8" << Codes{0, 0, 0, 0};
    QTest::newRow("6 colours: 7 and 8 between others") << 6 << "17k82" << Codes{4, 2, 0, 0};
    QTest::newRow("7 colours: 7 white, 8 nothing") << 7 << "87k7" << Codes{7, 7, 0, 0};
    QTest::newRow("8 colours: 7 white, 8 brown") << 8 << "78k8k7" << Codes{7, 8, 8, 7};
    QTest::newRow("4 colours: 3 yellow and 5 magenta do nothing")
        << 4 << "3516" << Codes{4, 3, 0, 0};
}

// The digit of a colour the game does not have changes nothing; the game's
// own colours are placed as ever.
void TestKeyboardPlay::keysOfColoursTheGameHasNot()
{
    QFETCH(int, colors);
    QFETCH(QString, keys);
    QFETCH(Codes, after);

    RecordingAppController &controller = *m_controller;
    QCOMPARE(controller.boardSize.colors, 6);
    controller.boardSize.colors = colors;
    QWidget *target = activate(true);
    QVERIFY(target);
    press(target, keys);
    QCOMPARE(rowCodes(controller, kTopRow), after);
    for (const int code : {0, 9, -1, 1000})
        QVERIFY(!controller.placeColor(code));
    QCOMPARE(rowCodes(controller, kTopRow), after);
    QVERIFY(controller.alerts.empty());
}

void TestKeyboardPlay::enterCommitsTheFullRow_data()
{
    QTest::addColumn<bool>("fromPalette");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    for (bool fromPalette : {true, false}) {
        const char *where = fromPalette ? "palette" : "board window";
        QTest::addRow("Return in the %s", where)
            << fromPalette << Qt::Key_Return << Qt::KeyboardModifiers();
        QTest::addRow("the keypad's Enter in the %s", where)
            << fromPalette << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }
}

// Enter scores a full row as Commit does, and refuses an incomplete one with
// Commit's alert.
void TestKeyboardPlay::enterCommitsTheFullRow()
{
    QFETCH(bool, fromPalette);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    RecordingAppController &controller = *m_controller;
    QWidget *target = activate(fromPalette);
    QVERIFY(target);
    controller.combo = {4, 1, 3, 3};

    press(target, QStringLiteral("1234"));
    QTest::keyClick(target, key, modifiers);
    QVERIFY(controller.alerts.empty());
    QCOMPARE(controller.currentRow, kTopRow - 1);
    QCOMPARE(controller.res[kTopRow]->black(), 1);
    QCOMPARE(controller.res[kTopRow]->white(), 1);

    press(target, QStringLiteral("56"));
    QTest::keyClick(target, key, modifiers);
    QCOMPARE(controller.alerts.size(), std::size_t(1));
    QCOMPARE(controller.alerts.front().message, QStringLiteral("All four colors must be set."));
    QCOMPARE(controller.currentRow, kTopRow - 1);
    QCOMPARE(rowCodes(controller, kTopRow - 1), Codes({5, 3, 0, 0}));
}

void TestKeyboardPlay::enterHeldDownCommitsOnce_data()
{
    QTest::addColumn<bool>("fromPalette");
    QTest::newRow("in the palette") << true;
    QTest::newRow("in the board window") << false;
}

// A held Enter repeats; the repetitions after the press that scored a row do
// nothing, where a second commit would alert about the next, empty row.
void TestKeyboardPlay::enterHeldDownCommitsOnce()
{
    QFETCH(bool, fromPalette);

    RecordingAppController &controller = *m_controller;
    QWidget *target = activate(fromPalette);
    QVERIFY(target);
    controller.combo = {4, 1, 3, 3};

    press(target, QStringLiteral("1234"));
    pressAsWindowSystem(target, Qt::Key_Return, false);
    QCOMPARE(controller.currentRow, kTopRow - 1);
    for (int repetition = 0; repetition < 3; ++repetition)
        pressAsWindowSystem(target, Qt::Key_Return, true);
    QCOMPARE(controller.alerts.size(), std::size_t(0));
    QCOMPARE(controller.currentRow, kTopRow - 1);

    // A new press is a new command.
    pressAsWindowSystem(target, Qt::Key_Return, false);
    QCOMPARE(controller.alerts.size(), std::size_t(1));
}

void TestKeyboardPlay::activeRowTellsHowToCommit_data()
{
    QTest::addColumn<int>("rowsPlayed");
    QTest::addColumn<int>("activeRow");
    QTest::newRow("a new game's top row") << 0 << kTopRow;
    QTest::newRow("the next row once one is scored") << 1 << kTopRow - 1;
    QTest::newRow("no row once the game is lost") << rules::kRows << -1;
}

// Only the active row's pegs tell, on hovering and to a screen reader, the two
// keys that commit the row, so that a player who has filled it need not look
// for them.
void TestKeyboardPlay::activeRowTellsHowToCommit()
{
    QFETCH(int, rowsPlayed);
    QFETCH(int, activeRow);

    RecordingAppController &controller = *m_controller;
    QWidget *target = activate(true);
    QVERIFY(target);
    controller.combo = {3, 3, 3, 3};
    for (int row = 0; row < rowsPlayed; ++row) {
        press(target, QStringLiteral("1234"));
        commitFrom(target);
    }
    QCOMPARE(controller.currentRow, kTopRow - rowsPlayed);
    press(target, QStringLiteral("5"));

    const QString hint =
        QStringLiteral("When the row is full, press Enter or Ctrl+C to commit it.");
    for (int row = 0; row < rules::kRows; ++row) {
        for (int position = 0; position < rules::kPositions; ++position) {
            DestinationPeg *peg = controller.pegs[row][position];
            const QString where = QStringLiteral("row %1, position %2").arg(row).arg(position);
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(peg);
            QVERIFY(accessible);
            const QString description = accessible->text(QAccessible::Description);
            if (row == activeRow) {
                QCOMPARE(peg->toolTip(), hint);
                const QString shown = position == 0 ? QStringLiteral("A magenta peg")
                                                    : QStringLiteral("An empty hole");
                QCOMPARE(description, shown + QStringLiteral(". ") + hint);
            } else {
                QVERIFY2(peg->toolTip().isEmpty(), qPrintable(where + u' ' + peg->toolTip()));
                QVERIFY2(!description.contains(QStringLiteral("Enter")),
                         qPrintable(where + u' ' + description));
            }
        }
    }
}

QTEST_MAIN(TestKeyboardPlay)
#include "tst_keyboardplay.moc"
