#pragma once

#include "app/board/FixedWindow.h"
#include "rules/BoardSize.h"

// The palette window: the colours of the game to drag onto the board, in two
// rows at a fixed size (rules::palettePlace): read like text, upper row first,
// they come in the order of the keys that place them.
class PaletteWindow : public FixedWindow
{
    Q_OBJECT

public:
    // `colors` is the game's number of colours, rules::kMinColors to
    // rules::kMaxColors: the palette holds the codes 1 to `colors`.
    explicit PaletteWindow(QWidget *board, int colors = rules::kDefaultColors);

    // Replaces the pegs by those of `colors` colours and takes the window's
    // new size, as the board does (FixedWindow::setFixedSizeOnScreen).
    void setColors(int colors);
    int colors() const { return m_colors; }

private:
    void setupWidgets();

    int m_colors;
    QWidget *m_pegs = nullptr;
};
