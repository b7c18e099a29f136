#include "app/preferences/PreferencesWindow.h"

#include "app/dialogs/SingleDialog.h"
#include "app/preferences/Preferences.h"
#include "views/GameText.h"
#include "views/ViewOptions.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

namespace
{

// A check box with its explanation below it, indented under its text; the
// explanation is also its tooltip and its description for screen readers.
QCheckBox *addOption(QVBoxLayout *layout, const QString &text, const QString &explanation)
{
    auto *box = new QCheckBox(text);
    box->setToolTip(explanation);
    box->setAccessibleDescription(explanation);
    layout->addWidget(box);
    auto *label = new QLabel(explanation);
    label->setWordWrap(true);
    label->setIndent(box->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                     box->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing));
    layout->addWidget(label);
    return box;
}

} // namespace

PreferencesWindow::PreferencesWindow(QWidget *parent) : QDialog(parent)
{
    //: Title of the preferences window.
    setWindowTitle(GameText::tr("Hueriddle Preferences"));
    setAccessibleName(windowTitle());
    setModal(false);

    auto *layout = new QVBoxLayout(this);
    for (const PreferenceTable::Preference &each : PreferenceTable::preferences()) {
        QCheckBox *box =
            addOption(layout, GameText::tr(each.label), GameText::tr(each.explanation));
        m_checkBoxes.insert(each.id, box);
        if (!each.viewOption)
            box->setChecked(Preferences::isOn(each.id));
        connect(box, &QCheckBox::toggled, this,
                [id = each.id](bool on) { Preferences::set(id, on); });
    }
    layout->addSpacing(8);
    layout->addWidget(makeBoardGroup());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addSpacing(8);
    layout->addWidget(buttons);
    // The window takes its size hint, as wide as its options' texts need in
    // the language and font shown, and as tall as the explanations wrapped
    // to that width.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    showOptions();
    connect(&ViewOptions::instance(), &ViewOptions::changed, this, &PreferencesWindow::showOptions);

    checkBox(PreferenceTable::preferences().first().id)->setFocus();
}

QWidget *PreferencesWindow::makeBoardGroup()
{
    //: Title of the group of the preferences that choose the board size: pegs
    //: in a row, colours and rows.
    auto *group = new QGroupBox(GameText::tr("Board", "preferences group"));
    group->setAccessibleName(group->title());
    auto *layout = new QVBoxLayout(group);
    auto *numbers = new QFormLayout;
    layout->addLayout(numbers);
    for (const PreferenceTable::NumberPreference &each : PreferenceTable::numbers()) {
        auto *spinBox = new QSpinBox;
        spinBox->setRange(each.minimum, each.maximum);
        spinBox->setValue(Preferences::number(each.id));
        spinBox->setAccessibleName(GameText::tr(each.accessibleName));
        auto *label = new QLabel(GameText::tr(each.label));
        label->setBuddy(spinBox);
        numbers->addRow(label, spinBox);
        m_spinBoxes.insert(each.id, spinBox);
        connect(spinBox, &QSpinBox::valueChanged, this, [this, id = each.id](int value) {
            Preferences::setNumber(id, value);
            showVariantNote();
            emit boardSizeChanged();
        });
    }
    //: Under the board size's spin boxes in the preferences.
    auto *note = new QLabel(GameText::tr("A new size applies from the next new game; the game "
                                         "in progress keeps its own."));
    note->setWordWrap(true);
    layout->addWidget(note);
    //: Under the board size's spin boxes while there are fewer colours than pegs.
    m_variantNote = new QLabel(GameText::tr("With fewer colors than pegs, only games with "
                                            "replacement can be played."));
    m_variantNote->setWordWrap(true);
    layout->addWidget(m_variantNote);
    showVariantNote();
    return group;
}

void PreferencesWindow::showVariantNote()
{
    const auto value = [this](PreferenceTable::Id id) { return spinBox(id)->value(); };
    m_variantNote->setVisible(value(PreferenceTable::Id::BoardColors) <
                              value(PreferenceTable::Id::BoardPegs));
}

PreferencesWindow *PreferencesWindow::showFor(QWidget *parent)
{
    return showSingleDialog<PreferencesWindow>(parent);
}

void PreferencesWindow::showOptions()
{
    for (const PreferenceTable::Preference &each : PreferenceTable::preferences())
        if (each.viewOption)
            checkBox(each.id)->setChecked(ViewOptions::instance().isOn(*each.viewOption));
}
