#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QVariant>

class QWidget;

// Where a dialog of the game opens, and that it fits there. The dialog, with
// the decorations its window manager draws, stays within the available area
// of its screen at any scale, so that all of it and its buttons can be
// reached; what it shows then scrolls or wraps within it. It opens at the
// frame saved for it, when it has one; otherwise beside the game's windows,
// where the area has room for it (FramePlacement::besideGame), so that it
// covers neither the board nor the palette; where it has none, where the
// window manager puts it. A dialog that fits keeps its size.
class ScreenFit : public QObject
{
    Q_OBJECT

public:
    // Before `dialog` is first shown: sizes and places it as above, with the
    // decorations of `owner`'s window, the game's board, for its own. Once
    // the window manager has framed it: places it again with its own
    // decorations (a resizable dialog may get a larger frame than the
    // owner's) and moves its frame onto the area. `savedFrame` is
    // QWidget::saveGeometry() data, or nothing.
    static void apply(QWidget *dialog, const QWidget *owner, const QVariant &savedFrame = {});

    // The frames of the game's windows that `owner` belongs to: the board's
    // and those of the windows it owns that stay with it (the palette),
    // not its dialogs.
    static QList<QRect> gameFrames(const QWidget *owner);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Placement { WindowManager, Saved, BesideGame };

    ScreenFit(QWidget *dialog, const QWidget *owner);
    // Sizes and places the dialog, whose frame has `margins`.
    void place(QMargins margins);

    QWidget *m_dialog;
    const QWidget *m_owner;
    Placement m_placement = Placement::WindowManager;
    // The inside's size the dialog asks for, and for a saved frame its
    // inside's geometry.
    QSize m_natural;
    QRect m_saved;
};
