// The access keys (Alt+letter) of one window, and of one menu, are all
// different in every language the program ships: a key that two items share
// only moves the focus between them.

#include "app/AppController.h"
#include "desktop/process/Translations.h"
#include "records/HistoryLine.h"
#include "support/AppFixture.h"
#include "support/EveryWindow.h"
#include "support/FailOnWarnings.h"
#include "support/GameNotation.h"
#include "support/TestFiles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#ifndef HUERIDDLE_TEST_QM_DIR
#error "HUERIDDLE_TEST_QM_DIR must be the build's directory of the program's .qm files"
#endif

namespace
{

// Texts by the access key they give, of one window or one menu.
using KeyOwners = QMap<QString, QStringList>;

void addKey(KeyOwners &owners, const QString &text)
{
    const QKeySequence key = QKeySequence::mnemonic(text);
    if (!key.isEmpty())
        owners[key.toString(QKeySequence::PortableText).toLower()] << text;
}

// One failure line for each key that more than one text gives.
void reportShared(const KeyOwners &owners, const QString &where, QStringList &failures)
{
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        if (it.value().size() > 1)
            failures << QStringLiteral("%1: %2 is the access key of \"%3\"")
                            .arg(where, it.key(), it.value().join(QStringLiteral("\", \"")));
}

// A menu's own items, then each of its submenus as a menu of its own.
void checkMenu(const QMenu *menu, const QString &where, QStringList &failures)
{
    KeyOwners owners;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        addKey(owners, action->text());
        if (const QMenu *submenu = action->menu())
            checkMenu(submenu, where + QStringLiteral(" > ") + action->text(), failures);
    }
    reportShared(owners, where, failures);
}

// The labels, buttons and box titles that `window` shows, and its menu bar:
// the bar's titles share the window's keys, each menu has keys of its own.
void checkWindow(const QWidget *window, QStringList &failures)
{
    const QString where =
        QStringLiteral("%1 \"%2\"")
            .arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle());
    KeyOwners owners;
    for (const QWidget *child : window->findChildren<QWidget *>()) {
        if (child->window() != window || !child->isVisibleTo(window))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(child)) {
            if (label->buddy())
                addKey(owners, label->text());
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(child)) {
            addKey(owners, button->text());
        } else if (const auto *box = qobject_cast<const QGroupBox *>(child)) {
            addKey(owners, box->title());
        } else if (const auto *bar = qobject_cast<const QMenuBar *>(child)) {
            for (const QAction *action : bar->actions()) {
                addKey(owners, action->text());
                if (const QMenu *menu = action->menu())
                    checkMenu(menu, where + QStringLiteral(", menu ") + action->text(), failures);
            }
        }
    }
    reportShared(owners, where, failures);
}

} // namespace

class TestAccessKeys : public FailOnWarnings
{
    Q_OBJECT

private slots:
    void cleanup();
    void noTwoItemsShareAKey_data();
    void noTwoItemsShareAKey();
};

void TestAccessKeys::cleanup()
{
    Translations::install(QLocale(QStringLiteral("en_US")),
                          {QStringLiteral(HUERIDDLE_TEST_QM_DIR)});
}

void TestAccessKeys::noTwoItemsShareAKey_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("English") << QStringLiteral("en_US");
    QTest::newRow("German") << QStringLiteral("de_DE");
    QTest::newRow("Spanish") << QStringLiteral("es_ES");
    QTest::newRow("French") << QStringLiteral("fr_FR");
    QTest::newRow("Italian") << QStringLiteral("it_IT");
    QTest::newRow("Brazilian Portuguese") << QStringLiteral("pt_BR");
}

// Every window the player can open, the statistics of two board sizes so that
// the choice of size shows too.
void TestAccessKeys::noTwoItemsShareAKey()
{
    QFETCH(QString, locale);
    QVERIFY(Translations::install(QLocale(locale), {QStringLiteral(HUERIDDLE_TEST_QM_DIR)}));

    IsolatedSettings settings;
    writeTestFile(
        settings.historyPath(),
        QByteArray::fromStdString(
            records::formatHistoryLine(notation::entry("with won 1122: 1122:40")) + '\n' +
            records::formatHistoryLine(notation::entry("size 5x8x10 with won 11223: 11223:50")) +
            '\n'));
    RecordingAppController controller;
    const EveryWindowOpen everyWindow(controller);
    QCoreApplication::processEvents();

    QStringList failures;
    QStringList checked;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        checkWindow(window, failures);
        checked << QString::fromLatin1(window->metaObject()->className());
    }
    checked.sort();
    QCOMPARE(checked, QStringList({"BoardWindow", "HelpWindow", "InfoPanel", "PaletteWindow",
                                   "PreferencesWindow", "StatisticsWindow"}));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

QTEST_MAIN(TestAccessKeys)
#include "tst_accesskeys.moc"
