/*
 * Checks the help window against the running program. The keys the board window answers, gathered
 * from its menu bar and from its own actions, must each be named by exactly one row of the help's
 * two-column key table, and each key the table names must be answered exactly once. Key texts on
 * both sides are in the platform's native form, so they compare as plain strings. Other tests look
 * for fixed passages in the help's plain text, and check that HelpWindow::showFor keeps one
 * non-modal window per board until it is closed.
 */
#include "app/commands/HelpWindow.h"
#include "support/AppFixture.h"
#include "support/FailOnWarnings.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace
{

// One table row: the text of the first cell as keys, of the second as the action, both trimmed.
struct Row {
    QString keys;
    QString action;
};

// The rows of the help's key table, as the reader sees them.
QList<Row> keyRows(const QTextDocument &document)
{
    QList<Row> rows;
    // Only the root frame's direct child frames are searched, so a table nested in another frame
    // is not found; tables of other than two columns are skipped.
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(frame);
        if (!table || table->columns() != 2)
            continue;
        for (int r = 0; r < table->rows(); ++r) {
            // Selecting from a cell's first to its last position takes the whole cell;
            // selectedText joins paragraphs within a cell with U+2029, not a newline.
            const auto text = [&](int column) {
                const QTextTableCell cell = table->cellAt(r, column);
                QTextCursor cursor = cell.firstCursorPosition();
                cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                return cursor.selectedText().trimmed();
            };
            rows.append({text(0), text(1)});
        }
    }
    return rows;
}

// The keys a row of the help names, as the player reads each: "Ctrl+C, Enter"
// names two.
QStringList keyNames(const Row &row)
{
    // Splits on a comma followed by a space only: "Ctrl+C, Enter" gives Ctrl+C and Enter, while a
    // row naming one key gives a list of one.
    return row.keys.split(QStringLiteral(", "));
}

// A key of the running program: the text the player reads for its first
// shortcut, and where it is found.
struct ProgramKey {
    // The text of shortcut(), the action's primary shortcut; any further shortcuts are not
    // collected.
    QString keys;
    QString where; // a menu path, or "key of play <n>"
};

// Walks the actions depth first and joins action texts with " > " into a path such as "Game > New
// game > With replacement"; an action without a shortcut adds no key but still extends the path
// for its submenu.
void collectMenuKeys(const QList<QAction *> &actions, const QString &prefix,
                     QList<ProgramKey> &keys)
{
    for (QAction *action : actions) {
        const QString path = prefix.isEmpty() ? action->text() : prefix + " > " + action->text();
        if (!action->shortcut().isEmpty())
            keys.append({action->shortcut().toString(QKeySequence::NativeText), path});
        if (QMenu *menu = action->menu())
            collectMenuKeys(menu->actions(), path, keys);
    }
}

// Every key the running program answers: those of the board window's real
// menu, then its keys of play (the actions of the window itself).
QList<ProgramKey> programKeys(const AppController &controller)
{
    QList<ProgramKey> keys;
    // Without a menu bar among the window's children, only the keys of play are gathered.
    if (auto *bar = controller.window->findChild<QMenuBar *>())
        collectMenuKeys(bar->actions(), QString(), keys);
    // Keys of play are numbered in the order of the window's actions, and one without a shortcut
    // still takes a number and adds an empty text; the listsEveryKey rows rely on this order.
    int index = 0;
    for (QAction *action : controller.window->actions())
        keys.append({action->shortcut().toString(QKeySequence::NativeText),
                     QStringLiteral("key of play %1").arg(index++)});
    return keys;
}

} // namespace

class TestHelpWindow : public FailOnWarnings
{
    Q_OBJECT

private slots:
    void menuAndHelpNameTheSameKeys();
    void listsEveryKey_data();
    void listsEveryKey();
    void explainsHowToPlay_data();
    void explainsHowToPlay();
    void showForKeepsOneWindow();
};

void TestHelpWindow::menuAndHelpNameTheSameKeys()
{
    IsolatedSettings settings;
    RecordingAppController controller;
    controller.applicationDidFinishLaunching();
    HelpWindow *window = HelpWindow::showFor(controller.window);
    QVERIFY(window);

    const QList<ProgramKey> keys = programKeys(controller);
    const QList<Row> rows = keyRows(*window->browser()->document());
    QVERIFY(!keys.isEmpty());
    QVERIFY(!rows.isEmpty());
    QStringList missingFromHelp;
    for (const ProgramKey &key : keys) {
        // A program key must be in exactly one row: named by none or by two rows, it counts as
        // missing.
        const auto named = [&](const Row &row) { return keyNames(row).contains(key.keys); };
        if (std::count_if(rows.begin(), rows.end(), named) != 1)
            missingFromHelp << key.keys + " (" + key.where + ")";
    }
    QStringList missingFromProgram;
    // The other way round: a name the help gives must match exactly one program key, so a shortcut
    // bound twice in the program fails here too.
    for (const Row &row : rows) {
        for (const QString &name : keyNames(row)) {
            const auto answered = [&](const ProgramKey &key) { return key.keys == name; };
            if (std::count_if(keys.begin(), keys.end(), answered) != 1)
                missingFromProgram << name + " (" + row.action + ")";
        }
    }
    // Both lists are filled before either check, so a failure message lists every mismatch of its
    // kind at once.
    QVERIFY2(missingFromHelp.isEmpty(),
             qPrintable("not once in the help: " + missingFromHelp.join(", ")));
    QVERIFY2(missingFromProgram.isEmpty(),
             qPrintable("not once in the program: " + missingFromProgram.join(", ")));
}

void TestHelpWindow::listsEveryKey_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("action");

    // Each row gives the path where the key is found in the program and text that the help's row
    // for that key must contain, in any case.
    QTest::newRow("Ctrl+N starts a game with replacement") << "Game > New game > With replacement"
                                                           << "new game with replacement";
    QTest::newRow("Ctrl+Shift+N starts a game without replacement")
        << "Game > New game > Without replacement"
        << "new game without replacement";
    QTest::newRow("Ctrl+C commits") << "Game > Commit"
                                    << "commit the active row";
    QTest::newRow("Ctrl+H hides") << "Hide"
                                  << "hide";
    QTest::newRow("Ctrl+Q quits") << "Quit"
                                  << "quit";
    QTest::newRow("Ctrl+? shows the help") << "Info > Help..."
                                           << "help";
    // Keys of play are found by their position among the window's actions, not by a menu path.
    QTest::newRow("Enter commits") << "key of play 0"
                                   << "commit the active row";
    QTest::newRow("1 puts red") << "key of play 1"
                                << "put red on the first empty peg of the active row";
    QTest::newRow("2 puts green") << "key of play 2"
                                  << "put green on the first empty peg";
    QTest::newRow("3 puts yellow") << "key of play 3"
                                   << "put yellow on the first empty peg";
    QTest::newRow("4 puts blue") << "key of play 4"
                                 << "put blue on the first empty peg";
    QTest::newRow("5 puts magenta") << "key of play 5"
                                    << "put magenta on the first empty peg";
    QTest::newRow("6 puts cyan") << "key of play 6"
                                 << "put cyan on the first empty peg";
    QTest::newRow("7 puts white") << "key of play 7"
                                  << "put white on the first empty peg";
    QTest::newRow("8 puts brown") << "key of play 8"
                                  << "put brown on the first empty peg";
    QTest::newRow("Backspace empties the rightmost filled peg")
        << "key of play 9"
        << "empty the rightmost filled peg of the active row";
}

// Each key of the running program has one row in the help, which says what the
// key does there.
void TestHelpWindow::listsEveryKey()
{
    QFETCH(QString, where);
    QFETCH(QString, action);

    IsolatedSettings settings;
    RecordingAppController controller;
    controller.applicationDidFinishLaunching();
    // Stays empty when nothing is at that path, or when the action there has no shortcut, since an
    // empty shortcut gives empty text.
    QString keys;
    for (const ProgramKey &key : programKeys(controller))
        if (key.where == where)
            keys = key.keys;
    QVERIFY2(!keys.isEmpty(), qPrintable("no key at " + where));

    // A help window made on its own, with no board, is enough to read its key table.
    HelpWindow window;
    const QList<Row> rows = keyRows(*window.browser()->document());
    QList<Row> matching;
    for (const Row &row : rows) {
        if (keyNames(row).contains(keys))
            matching.append(row);
    }
    // Zero rows fail as well as two or more.
    QVERIFY2(matching.size() == 1,
             qPrintable(QStringLiteral("%1 rows for %2").arg(matching.size()).arg(keys)));
    // A substring match, so "commit the active row" is found inside a longer description.
    QVERIFY2(matching.first().action.contains(action, Qt::CaseInsensitive),
             qPrintable(keys + QStringLiteral(": ") + matching.first().action));
}

void TestHelpWindow::explainsHowToPlay_data()
{
    QTest::addColumn<QString>("passage");

    // Passages are searched in simplified text, so line breaks and runs of spaces in the help
    // count as single spaces.
    QTest::newRow("the secret") << "secret row of four colors out of six";
    QTest::newRow("dragging from the palette") << "Drag a color from the Palette window";
    QTest::newRow("committing with Enter or through the menu")
        << "When the row is full, press Enter or choose Game > Commit.";
    QTest::newRow("the score") << "a white key peg for every further color";
    QTest::newRow("the variant with replacement")
        << "With replacement: colors may repeat in the secret";
    QTest::newRow("the variant without replacement")
        << "Without replacement: the secret has four different colors";
    QTest::newRow("starting a game") << "Start a game of either kind from Game > New game";
    QTest::newRow("the computer's move") << "Game > Move plays the active row for you";
    QTest::newRow("where the preferences are") << "Info > Preferences... has the options below";
    QTest::newRow("colour marks, with every shape")
        << "Color marks: every colored peg carries a black or white mark whose shape tells its "
           "color, for players who tell some of the colors apart poorly. Red has a triangle "
           "pointing up, green a cross, yellow a triangle pointing down, blue two horizontal "
           "bars, magenta a ring and cyan two vertical bars; on larger boards, white has its upper "
           "right and lower left quarters marked and brown its left half.";
    QTest::newRow("outlined key pegs")
        << "Outlined key pegs: every white key peg gets a dark outline";
    QTest::newRow("the count of possible secrets")
        << "Show how many secrets are still possible: during a game, the title of the board's "
           "box tells how many secrets still agree";
    QTest::newRow("resuming an unfinished game")
        << "Resume an unfinished game: a game left unfinished when the program ends, even by a "
           "logout or a crash, comes back as it was at the next start. This option alone is on "
           "at first.";
    QTest::newRow("the statistics window") << "Info > Statistics... shows, for each variant";
    QTest::newRow("the reset keeps the history") << "moves the history aside";
    QTest::newRow("the scores explain a finished game")
        << "each score's tooltip tells how many secrets were still possible";
    QTest::newRow("where the board size is chosen")
        << "The Board group of Info > Preferences... chooses the board of the next new game";
    QTest::newRow("the three numbers of a size, with their ranges")
        << "Pegs in a row: from 3 to 6; four at first. Colors: from 4 to 8; six at first. The "
           "seventh color is white, the eighth brown. Rows: from 6 to 10; eight at first.";
    QTest::newRow("why Without replacement may be grayed")
        << "Without replacement needs at least as many colors as pegs";
}

void TestHelpWindow::explainsHowToPlay()
{
    QFETCH(QString, passage);

    HelpWindow window;
    const QString text = window.browser()->toPlainText().simplified();
    QVERIFY2(text.contains(passage), qPrintable(passage));
    // A placeholder left unfilled would show as "%1" to the reader.
    QVERIFY2(!text.contains(QLatin1Char('%')), qPrintable(text));
}

void TestHelpWindow::showForKeepsOneWindow()
{
    QWidget board;
    // A QPointer becomes null once the window is deleted, which shows below whether closing
    // destroyed it.
    QPointer<HelpWindow> first = HelpWindow::showFor(&board);
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->windowTitle(), QStringLiteral("Hueriddle Help"));
    QCOMPARE(first->isModal(), false);

    // While the first window lives, a second call returns that same window instead of making
    // another.
    QCOMPARE(HelpWindow::showFor(&board), first.data());

    first->close();
    // QTRY lets the event loop run, so a deletion that is deferred after close still happens
    // before the check gives up.
    QTRY_VERIFY(first.isNull());

    // With the first window gone, showFor makes a new one.
    QPointer<HelpWindow> second = HelpWindow::showFor(&board);
    QVERIFY(second);
    QVERIFY(second->isVisible());
    // The second window is deleted here, while the board it was shown for still exists.
    delete second;
}

QTEST_MAIN(TestHelpWindow)
#include "tst_helpwindow.moc"
