/*
 * Checks the preferences against a real settings file in a directory of its own. Each test starts
 * a fresh RecordingAppController through launch(), reaches the preferences window through the
 * board window's menu bar, and then checks keys, defaults, boxes, views, restarts, how saved
 * values are read, and file modes. ViewOptions is one instance shared by every test in the
 * process, so several tests set it the wrong way before launch to show that the saved settings,
 * not the process, decide what the views show. savedValue reads what reached the disk through a
 * copy of the file.
 */
#include "app/commands/MainMenu.h"
#include "app/preferences/Preferences.h"
#include "app/preferences/PreferencesWindow.h"
#include "dnd/DestinationPeg.h"
#include "support/AppFixture.h"
#include "support/FailOnWarnings.h"
#include "support/TestFiles.h"
#include "views/ColorCodes.h"
#include "views/Result.h"
#include "views/ViewOptions.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <memory>
#include <sys/stat.h>

using Id = PreferenceTable::Id;
// QTest data columns can only hold types declared as metatypes, so addColumn<Id> needs this line.
Q_DECLARE_METATYPE(Id)

namespace
{

// Chooses "Info > Preferences..." from the board window's menu bar and
// returns the window it shows.
PreferencesWindow *openPreferences(const AppController &controller)
{
    // Only top-level actions that carry a submenu are searched. The first item in any menu whose
    // text is exactly "Preferences..." is triggered.
    for (QAction *menu : controller.mainMenu()->actions()) {
        if (!menu->menu())
            continue;
        for (QAction *item : menu->menu()->actions()) {
            if (item->text() == QStringLiteral("Preferences...")) {
                item->trigger();
                // The window is looked up among the board window's children, so it is found only
                // if it is shown as a child of that window.
                return controller.window->findChild<PreferencesWindow *>();
            }
        }
    }
    // No such item gives null, which each caller checks with QVERIFY before using the window.
    return nullptr;
}

QByteArray fileContents(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a settings file that was never written
    // compares equal to an empty QByteArray.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The settings as another program would read them once the settings' thread
// has written what it was handed, through a copy, so that no settings object
// of this process can answer from its cache.
QVariant savedValue(const IsolatedSettings &settings, const QString &key)
{
    // Waits up to ten seconds for the settings' thread to write out what it was handed, so the
    // copy below sees those writes.
    UserSettings::waitWritten(10000);
    const QString copy = settings.dir.filePath("copy.conf");
    // QFile::copy does not overwrite an existing file, so the copy from an earlier call is removed
    // first.
    QFile::remove(copy);
    QFile::copy(settings.filePath(), copy);
    // A key missing from the copy gives an invalid QVariant.
    return QSettings(copy, QSettings::IniFormat).value(key);
}

} // namespace

class TestPreferences : public FailOnWarnings
{
    Q_OBJECT

    void initTest() override;

private slots:
    // The controller is dropped before the settings it ran on. The three view options are then
    // turned off, because the next test in this process would otherwise start with them on.
    void cleanup();
    void keptUnderTheKeysPlayersHave_data();
    void keptUnderTheKeysPlayersHave();
    void offByDefaultAndNothingWritten();
    void optionsApplyAtOnceToEveryView();
    void keyboardAndScreenReaderReachBoth();
    void optionsSurviveARestart_data();
    void optionsSurviveARestart();
    void savedValuesReadStrictly_data();
    void savedValuesReadStrictly();
    void resumeOnUnlessTurnedOff_data();
    void resumeOnUnlessTurnedOff();
    void settingsAreThePlayersAlone();

private:
    // Leaves a controller whose palette window has become active; a second call in one test first
    // ends the controller made by the first call.
    void launch();

    // Made fresh for each test by initTest and dropped by cleanup.
    std::unique_ptr<IsolatedSettings> m_settings;
    std::unique_ptr<RecordingAppController> m_controller;
};

void TestPreferences::initTest()
{
    m_settings = std::make_unique<IsolatedSettings>();
}

void TestPreferences::cleanup()
{
    m_controller.reset();
    m_settings.reset();
    ViewOptions::instance().set(ViewOptions::ColorMarks, false);
    ViewOptions::instance().set(ViewOptions::OutlinedKeyPegs, false);
    ViewOptions::instance().set(ViewOptions::PossibleSecrets, false);
}

void TestPreferences::launch()
{
    // Destroys any earlier controller before the next one is built, as optionsSurviveARestart does
    // between its two starts.
    m_controller.reset();
    m_controller = std::make_unique<RecordingAppController>();
    m_controller->applicationDidFinishLaunching();
    // The palette is the window that has to become active before keys can be sent to it.
    QVERIFY(QTest::qWaitForWindowActive(m_controller->palette));
}

// One row for each preference. The key of PossibleSecrets is ShowPossibleSecrets, not its id's
// name, and ResumeGame is the only preference that defaults to on. The "&" in a label marks its
// mnemonic letter.
void TestPreferences::keptUnderTheKeysPlayersHave_data()
{
    QTest::addColumn<Id>("id");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("defaultValue");
    QTest::addColumn<QString>("label");
    QTest::newRow("color marks") << Id::ColorMarks << "Preferences/ColorMarks" << false
                                 << "&Color marks";
    QTest::newRow("outlined key pegs")
        << Id::OutlinedKeyPegs << "Preferences/OutlinedKeyPegs" << false << "&Outlined key pegs";
    QTest::newRow("possible secrets") << Id::PossibleSecrets << "Preferences/ShowPossibleSecrets"
                                      << false << "&Show how many secrets are still possible";
    QTest::newRow("resume a game")
        << Id::ResumeGame << "Preferences/ResumeGame" << true << "&Resume an unfinished game";
}

// Players keep their settings files from one version to the next: every
// preference keeps its key and its value until changed, and the window shows
// one box for each preference of the table, in the table's order, with the
// table's label, ticked as the preference stands.
void TestPreferences::keptUnderTheKeysPlayersHave()
{
    QFETCH(Id, id);
    QFETCH(QString, key);
    QFETCH(bool, defaultValue);
    QFETCH(QString, label);
    // The table itself is checked first, before any window exists.
    const PreferenceTable::Preference &preference = PreferenceTable::preference(id);
    QCOMPARE(preference.settingsKey(), key);
    QCOMPARE(preference.defaultValue, defaultValue);
    QCOMPARE(QString::fromLatin1(preference.label), label);

    launch();
    QCOMPARE(Preferences::isOn(id), defaultValue);
    PreferencesWindow *window = openPreferences(*m_controller);
    QVERIFY(window);
    // The window must hold exactly one box for each preference in the table.
    const QList<QCheckBox *> boxes = window->findChildren<QCheckBox *>();
    QCOMPARE(boxes.size(), PreferenceTable::preferences().size());
    const QList<PreferenceTable::Preference> &table = PreferenceTable::preferences();
    // The position of the id's entry in the table. For a preference that is third in the table,
    // place is 2, and the third box found must be that preference's box.
    const auto place =
        std::find_if(table.begin(), table.end(), [id](const auto &each) { return each.id == id; }) -
        table.begin();
    QCOMPARE(boxes.at(place), window->checkBox(id));
    QCOMPARE(window->checkBox(id)->text(), label);
    QCOMPARE(window->checkBox(id)->isChecked(), defaultValue);
}

// The view options are turned on before launch; launch must turn them off again from a settings
// file that does not exist, and must not create that file.
void TestPreferences::offByDefaultAndNothingWritten()
{
    // Left on by an earlier window of this process: the settings rule.
    ViewOptions::instance().set(ViewOptions::ColorMarks, true);
    ViewOptions::instance().set(ViewOptions::OutlinedKeyPegs, true);
    ViewOptions::instance().set(ViewOptions::PossibleSecrets, true);
    launch();
    QVERIFY(!ViewOptions::instance().isOn(ViewOptions::ColorMarks));
    QVERIFY(!ViewOptions::instance().isOn(ViewOptions::OutlinedKeyPegs));
    QVERIFY(!ViewOptions::instance().isOn(ViewOptions::PossibleSecrets));
    QVERIFY(!QFile::exists(m_settings->filePath()));

    PreferencesWindow *window = openPreferences(*m_controller);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // A modal window would block the board, so the window must not be modal and the board and
    // palette stay enabled.
    QVERIFY(!window->isModal());
    QVERIFY(!window->checkBox(Id::ColorMarks)->isChecked());
    QVERIFY(!window->checkBox(Id::OutlinedKeyPegs)->isChecked());
    QVERIFY(!window->checkBox(Id::PossibleSecrets)->isChecked());
    // The game goes on while it is open.
    QVERIFY(m_controller->window->isEnabled());
    QVERIFY(m_controller->palette->isEnabled());
}

// Ticking a box changes the palette, the board's pegs and scores and the
// answer row at once, and unticking it brings the standard look back.
void TestPreferences::optionsApplyAtOnceToEveryView()
{
    launch();
    AppController &controller = *m_controller;
    // Gives a board peg, an answer peg and a score something to draw. Peg [6][0] is left empty as
    // a control.
    controller.pegs[7][0]->setColor(ColorCodes::colorOfCode(4));
    controller.sol[1]->setColor(ColorCodes::colorOfCode(3));
    controller.res[6]->setBlackAndWhite(1, 2);
    // The five pictures are always taken in the same order: palette, coloured board peg, answer
    // peg, score, empty peg. The indices below refer to that order.
    const auto pictures = [&controller] {
        return std::array<QImage, 5>{
            controller.palette->grab().toImage(), controller.pegs[7][0]->grab().toImage(),
            controller.sol[1]->grab().toImage(), controller.res[6]->grab().toImage(),
            controller.pegs[6][0]->grab().toImage()};
    };
    const std::array<QImage, 5> standard = pictures();

    PreferencesWindow *window = openPreferences(controller);
    QVERIFY(window);
    // A click acts as a player's press would, and every view must change without any further step.
    window->checkBox(Id::ColorMarks)->click();
    QVERIFY(ViewOptions::instance().isOn(ViewOptions::ColorMarks));
    std::array<QImage, 5> shown = pictures();
    QVERIFY2(shown[0] != standard[0], "palette");
    QVERIFY2(shown[1] != standard[1], "board peg");
    QVERIFY2(shown[2] != standard[2], "answer peg");
    QVERIFY2(shown[3] == standard[3], "a score has no colour mark");
    QVERIFY2(shown[4] == standard[4], "an empty peg has no mark");

    window->checkBox(Id::OutlinedKeyPegs)->click();
    QVERIFY(ViewOptions::instance().isOn(ViewOptions::OutlinedKeyPegs));
    shown = pictures();
    // Outlines change the score picture, which colour marks left unchanged.
    QVERIFY2(shown[3] != standard[3], "score");

    window->checkBox(Id::ColorMarks)->click();
    window->checkBox(Id::OutlinedKeyPegs)->click();
    // With both boxes unticked again, every one of the five pictures must match the standard look.
    QVERIFY(pictures() == standard);
}

void TestPreferences::keyboardAndScreenReaderReachBoth()
{
    launch();
    PreferencesWindow *window = openPreferences(*m_controller);
    QVERIFY(window);
    // Waiting for the window to be exposed is not enough. The QTRY waits until the application
    // itself names this window as active, so that keys go to its boxes.
    QVERIFY(QTest::qWaitForWindowActive(window));
    // Qt counts every window of the board's family active while the palette,
    // the board's own window, has the focus: the activation is awaited itself.
    QTRY_COMPARE(QApplication::activeWindow(), window);

    // Space ticks the box with the focus, Tab goes on to the next one.
    QCOMPARE(QApplication::focusWidget(), window->checkBox(Id::ColorMarks));
    // Focus starts on the first box. Each Space turns that box on, and each Tab moves to the next
    // box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(ViewOptions::instance().isOn(ViewOptions::ColorMarks));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->checkBox(Id::OutlinedKeyPegs));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(ViewOptions::instance().isOn(ViewOptions::OutlinedKeyPegs));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->checkBox(Id::PossibleSecrets));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(ViewOptions::instance().isOn(ViewOptions::PossibleSecrets));
    // Each also has a mnemonic, which clicks its box as a button does, when
    // the events of the press have been handled.
    QTest::keyClick(window, Qt::Key_C, Qt::AltModifier);
    // The mnemonics turn off the boxes that Space turned on. QTRY waits for the click that follows
    // the key press to be handled.
    QTRY_VERIFY(!ViewOptions::instance().isOn(ViewOptions::ColorMarks));
    QTest::keyClick(window, Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(!ViewOptions::instance().isOn(ViewOptions::OutlinedKeyPegs));
    QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(!ViewOptions::instance().isOn(ViewOptions::PossibleSecrets));

    const struct {
        QCheckBox *box;
        const char *name;
    } options[] = {
        {window->checkBox(Id::ColorMarks), "Color marks"},
        {window->checkBox(Id::OutlinedKeyPegs), "Outlined key pegs"},
        {window->checkBox(Id::PossibleSecrets), "Show how many secrets are still possible"}};
    // Every box must be announced as a checkbox with its label but without the "&", carry a
    // description of more than twenty characters, and take focus. Each box is unticked here
    // because the mnemonics turned it off, and ticking it must show in the accessible state.
    for (const auto &option : options) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(option.box);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::CheckBox);
        QCOMPARE(accessible->text(QAccessible::Name), QString::fromLatin1(option.name));
        QVERIFY(accessible->text(QAccessible::Description).size() > 20);
        QVERIFY(accessible->state().focusable);
        QVERIFY(!accessible->state().checked);
        option.box->setChecked(true);
        QVERIFY(accessible->state().checked);
    }
}

void TestPreferences::optionsSurviveARestart_data()
{
    QTest::addColumn<bool>("marks");
    QTest::addColumn<bool>("outlines");
    QTest::addColumn<bool>("counts");
    QTest::newRow("color marks") << true << false << false;
    QTest::newRow("outlined key pegs") << false << true << false;
    QTest::newRow("possible secrets") << false << false << true;
    QTest::newRow("all three") << true << true << true;
    // Each row first ticks all three boxes, so this row checks that turning a box off writes
    // false, rather than leaving the earlier true in the file.
    QTest::newRow("all turned on and off again") << false << false << false;
}

// The options are kept under their own keys; the saved frames stay as they
// were, and the next start shows the options as they were left.
void TestPreferences::optionsSurviveARestart()
{
    QFETCH(bool, marks);
    QFETCH(bool, outlines);
    QFETCH(bool, counts);
    launch();
    // The first end saves the window frames before any option changes. The frames are read back
    // here so the second end can be checked against them.
    QVERIFY(m_controller->applicationWillTerminate());
    const QVariant mainFrame = savedValue(*m_settings, QStringLiteral("HueRiddlesMain"));
    const QVariant paletteFrame = savedValue(*m_settings, QStringLiteral("HueRiddlesPalette"));
    QVERIFY(mainFrame.isValid() && paletteFrame.isValid());

    PreferencesWindow *window = openPreferences(*m_controller);
    QVERIFY(window);
    // All three boxes are ticked before the row's values are set, so every box with a false value
    // goes from on to off.
    window->checkBox(Id::ColorMarks)->setChecked(true);
    window->checkBox(Id::OutlinedKeyPegs)->setChecked(true);
    window->checkBox(Id::PossibleSecrets)->setChecked(true);
    window->checkBox(Id::ColorMarks)->setChecked(marks);
    window->checkBox(Id::OutlinedKeyPegs)->setChecked(outlines);
    window->checkBox(Id::PossibleSecrets)->setChecked(counts);
    m_controller->terminate();
    QVERIFY(m_controller->applicationWillTerminate());
    // The options are stored as the text "true" or "false", and are compared as text.
    QCOMPARE(savedValue(*m_settings, QStringLiteral("Preferences/ColorMarks")).toString(),
             marks ? QStringLiteral("true") : QStringLiteral("false"));
    QCOMPARE(savedValue(*m_settings, QStringLiteral("Preferences/OutlinedKeyPegs")).toString(),
             outlines ? QStringLiteral("true") : QStringLiteral("false"));
    QCOMPARE(savedValue(*m_settings, QStringLiteral("Preferences/ShowPossibleSecrets")).toString(),
             counts ? QStringLiteral("true") : QStringLiteral("false"));
    // Changing options must leave the saved main and palette frames exactly as the first end wrote
    // them.
    QCOMPARE(savedValue(*m_settings, QStringLiteral("HueRiddlesMain")), mainFrame);
    QCOMPARE(savedValue(*m_settings, QStringLiteral("HueRiddlesPalette")), paletteFrame);

    // The next start, with the options the other way round in this process
    // once the program has ended.
    m_controller.reset();
    // The options are set the other way round in this process, so that only the saved file can
    // produce the values expected after launch.
    ViewOptions::instance().set(ViewOptions::ColorMarks, !marks);
    ViewOptions::instance().set(ViewOptions::OutlinedKeyPegs, !outlines);
    ViewOptions::instance().set(ViewOptions::PossibleSecrets, !counts);
    launch();
    QCOMPARE(ViewOptions::instance().isOn(ViewOptions::ColorMarks), marks);
    QCOMPARE(ViewOptions::instance().isOn(ViewOptions::OutlinedKeyPegs), outlines);
    QCOMPARE(ViewOptions::instance().isOn(ViewOptions::PossibleSecrets), counts);
    window = openPreferences(*m_controller);
    QVERIFY(window);
    QCOMPARE(window->checkBox(Id::ColorMarks)->isChecked(), marks);
    QCOMPARE(window->checkBox(Id::OutlinedKeyPegs)->isChecked(), outlines);
    QCOMPARE(window->checkBox(Id::PossibleSecrets)->isChecked(), counts);
}

// Only the exact text "true" turns an option on. "true, true" is read by QSettings as a list, and
// counts as off like every other value here.
void TestPreferences::savedValuesReadStrictly_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("on");
    QTest::newRow("true") << QByteArray("true") << true;
    QTest::newRow("false") << QByteArray("false") << false;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("a word") << QByteArray("banana") << false;
    QTest::newRow("a number") << QByteArray("2") << false;
    QTest::newRow("a list") << QByteArray("true, true") << false;
}

// Values the program did not write count as off, and reading them writes
// nothing back.
void TestPreferences::savedValuesReadStrictly()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, on);
    const QByteArray contents = "[Preferences]\nColorMarks=" + value +
                                "\nOutlinedKeyPegs=" + value + "\nShowPossibleSecrets=" + value +
                                "\n";
    writeTestFile(m_settings->filePath(), contents);
    launch();
    QCOMPARE(ViewOptions::instance().isOn(ViewOptions::ColorMarks), on);
    QCOMPARE(ViewOptions::instance().isOn(ViewOptions::OutlinedKeyPegs), on);
    QCOMPARE(ViewOptions::instance().isOn(ViewOptions::PossibleSecrets), on);
    // The file must still hold exactly what the test wrote: reading odd values writes nothing
    // back, not even a corrected value.
    QCOMPARE(fileContents(m_settings->filePath()), contents);
}

// The opposite of the view options: ResumeGame is on unless the file holds "false", so a missing
// value or an odd word such as "banana" leaves it on.
void TestPreferences::resumeOnUnlessTurnedOff_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("on");
    QTest::newRow("nothing saved") << QByteArray() << true;
    QTest::newRow("true") << QByteArray("[Preferences]\nResumeGame=true\n") << true;
    QTest::newRow("false") << QByteArray("[Preferences]\nResumeGame=false\n") << false;
    QTest::newRow("a word") << QByteArray("[Preferences]\nResumeGame=banana\n") << true;
}

// "Resume an unfinished game" is on unless the settings hold false, and the
// box writes the player's choice at once.
void TestPreferences::resumeOnUnlessTurnedOff()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, on);
    if (!contents.isEmpty())
        writeTestFile(m_settings->filePath(), contents);
    launch();
    PreferencesWindow *window = openPreferences(*m_controller);
    QVERIFY(window);
    QCOMPARE(window->checkBox(Id::ResumeGame)->isChecked(), on);
    QCOMPARE(Preferences::isOn(Id::ResumeGame), on);
    // Opening the window writes nothing. For "nothing saved" no file exists, and fileContents
    // reads that as the empty contents of the row.
    QCOMPARE(fileContents(m_settings->filePath()), contents);
    // One click flips the stored value, and the flip is on the disk once the settings' thread is
    // done. For example, the "true" row must read back "false".
    window->checkBox(Id::ResumeGame)->click();
    QCOMPARE(savedValue(*m_settings, QStringLiteral("Preferences/ResumeGame")).toString(),
             on ? QStringLiteral("false") : QStringLiteral("true"));
    QCOMPARE(Preferences::isOn(Id::ResumeGame), !on);
}

// The settings' directory is made 0700 and the file is 0600, whatever the
// umask lets others see: they say what the player plays and where.
void TestPreferences::settingsAreThePlayersAlone()
{
    // The umask is set to 022 around the write, which alone would leave files readable by group
    // and others. It is restored only after the settings' thread has written, because the umask is
    // shared by the whole process.
    const mode_t savedMask = ::umask(022);
    Preferences::set(PreferenceTable::Id::ResumeGame, false);
    const bool written = UserSettings::waitWritten(10000);
    ::umask(savedMask);
    QVERIFY(written);
    // Masking with 07777 keeps the permission bits and drops the file-type bits. A path that stat
    // cannot read gives 0, which matches neither expected mode.
    const auto mode = [](const QString &path) {
        struct stat status {
        };
        return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777
                                                                         : mode_t(0);
    };
    QCOMPARE(mode(m_settings->directory()), mode_t(0700));
    QCOMPARE(mode(m_settings->filePath()), mode_t(0600));
}

QTEST_MAIN(TestPreferences)
#include "tst_preferences.moc"
