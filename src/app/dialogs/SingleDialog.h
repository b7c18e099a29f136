#pragma once

#include "app/dialogs/ScreenFit.h"
#include "desktop/files/UserSettings.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <functional>

// Shows the program's one window of type `Dialog`, creating it as a child of
// `parent` on first use, filled by `prepare` when given, then sized and
// placed within the screen and beside the game (ScreenFit), or at the frame
// saved under `frameKey` when one is, and brings it to the front. The window is deleted when closed
// or with its parent; the next call then makes a new one.
template <typename Dialog>
Dialog *showSingleDialog(QWidget *parent, const QString &frameKey = QString(),
                         const std::function<void(Dialog &)> &prepare = {})
{
    static QPointer<Dialog> dialog;
    if (!dialog) {
        dialog = new Dialog(parent);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        if (prepare)
            prepare(*dialog);
        ScreenFit::apply(dialog, parent,
                         frameKey.isEmpty() ? QVariant() : UserSettings::value(frameKey));
    }
    dialog->show();
    dialog->raise();
    // Asked of the window itself: QWidget::activateWindow() does nothing for
    // a window that Qt counts as active already, as it counts every window
    // of the board's family while the palette, the board's own, has the
    // focus.
    if (QWindow *handle = dialog->windowHandle())
        handle->requestActivate();
    return dialog;
}
