#pragma once

#include "app/preferences/PreferenceTable.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QLabel;
class QSpinBox;

// The preferences window: one check box for each switch of the table, in its
// order, then the "Board" group with a spin box for each number of the board
// size. Display options apply to every view as soon as they are ticked; a
// board size applies from the next new game, as the group says.
// It is not modal, and each option is a check box that the keyboard (Tab,
// Space, or its Alt mnemonic) and a screen reader reach with its name and a
// description.
class PreferencesWindow : public QDialog
{
    Q_OBJECT

public:
    explicit PreferencesWindow(QWidget *parent = nullptr);

    // Shows the program's one preferences window, creating it on first use,
    // and brings it to the front. The window is deleted when closed or with
    // its parent.
    static PreferencesWindow *showFor(QWidget *parent);

    QCheckBox *checkBox(PreferenceTable::Id id) const { return m_checkBoxes.value(id); }
    QSpinBox *spinBox(PreferenceTable::Id id) const { return m_spinBoxes.value(id); }

signals:
    // The player chose another board size for the next new game.
    void boardSizeChanged();

private:
    // Ticks the display options' boxes as the options stand, for options set
    // elsewhere.
    void showOptions();
    // The "Board" group: a spin box for each number, and what a change means.
    QWidget *makeBoardGroup();
    // Shows the note on "Without replacement" while the chosen size has
    // fewer colours than pegs.
    void showVariantNote();

    QHash<PreferenceTable::Id, QCheckBox *> m_checkBoxes;
    QHash<PreferenceTable::Id, QSpinBox *> m_spinBoxes;
    QLabel *m_variantNote = nullptr;
};
