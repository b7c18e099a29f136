#include "app/dialogs/ScreenFit.h"

#include "desktop/windows/FrameExtents.h"
#include "desktop/windows/FramePlacement.h"
#include "desktop/windows/FrameRecord.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace
{

// The decorations of `window` in whole units, rounded up, so that at a scale
// factor nothing is a pixel too large; none before the window manager framed
// it.
QMargins decorationsOf(const QWidget *window)
{
    return window->windowHandle() ? FrameExtents(window->windowHandle()).margins() : QMargins();
}

QList<QRect> availableAreas()
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}

} // namespace

ScreenFit::ScreenFit(QWidget *dialog, const QWidget *owner)
    : QObject(dialog), m_dialog(dialog), m_owner(owner ? owner->window() : nullptr)
{
}

QList<QRect> ScreenFit::gameFrames(const QWidget *owner)
{
    QList<QRect> frames;
    if (!owner)
        return frames;
    const QWidget *board = owner->window();
    if (board->isVisible())
        frames.append(board->frameGeometry());
    for (const QWidget *child : board->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isWindow() && child->isVisible() && !qobject_cast<const QDialog *>(child))
            frames.append(child->frameGeometry());
    return frames;
}

void ScreenFit::apply(QWidget *dialog, const QWidget *owner, const QVariant &savedFrame)
{
    auto *fit = new ScreenFit(dialog, owner);
    // Sized with the fonts and the style it is shown with, and with its
    // layouts brought up to date with what it shows.
    dialog->ensurePolished();
    const QList<QWidget *> parts = dialog->findChildren<QWidget *>();
    // Inner layouts first: each tells the one around it its new sizes.
    for (auto part = parts.crbegin(); part != parts.crend(); ++part)
        if (QLayout *layout = (*part)->layout())
            layout->activate();
    if (QLayout *layout = dialog->layout())
        layout->activate();
    fit->m_natural =
        dialog->testAttribute(Qt::WA_Resized)
            ? dialog->size()
            : dialog->sizeHint().expandedTo(dialog->minimumSize()).boundedTo(dialog->maximumSize());
    std::optional<FrameRecord> saved;
    if (savedFrame.typeId() == QMetaType::QByteArray)
        saved = FrameRecord::read(savedFrame.toByteArray());
    if (saved && !saved->maximized && !saved->fullScreen) {
        fit->m_placement = Placement::Saved;
        fit->m_saved = saved->geometry;
    } else if (!gameFrames(owner).isEmpty()) {
        fit->m_placement = Placement::BesideGame;
    }
    fit->place(decorationsOf(fit->m_owner ? fit->m_owner : dialog));
    dialog->installEventFilter(fit);
}

void ScreenFit::place(QMargins margins)
{
    const QWidget *framed = m_owner ? m_owner : m_dialog;
    const QScreen *screen = framed->screen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize room = area.size().shrunkBy(margins);
    const QPoint offset(margins.left(), margins.top());
    const bool fixedSize = m_dialog->minimumSize() == m_dialog->maximumSize();
    switch (m_placement) {
    case Placement::Saved: {
        const QSize size =
            fixedSize ? m_natural
                      : m_saved.size().expandedTo(m_dialog->minimumSizeHint()).boundedTo(room);
        const QPoint frameAt = FramePlacement::onScreen(m_saved.topLeft() - offset,
                                                        size.grownBy(margins), availableAreas());
        m_dialog->setGeometry(QRect(frameAt + offset, size));
        return;
    }
    case Placement::BesideGame: {
        const QSize least =
            fixedSize ? m_natural : m_dialog->minimumSizeHint().expandedTo(m_dialog->minimumSize());
        const std::optional<QRect> frame =
            FramePlacement::besideGame(area, gameFrames(m_owner), m_natural.grownBy(margins),
                                       least.grownBy(margins).boundedTo(area.size()));
        if (frame) {
            m_dialog->setGeometry(frame->marginsRemoved(margins));
            return;
        }
        // No room beside the game: the window manager places the dialog.
        m_placement = Placement::WindowManager;
        break;
    }
    case Placement::WindowManager:
        break;
    }
    if (m_natural != m_natural.boundedTo(room))
        m_dialog->resize(m_natural.boundedTo(room));
}

bool ScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    // Shown, the dialog has its native window; its first expose comes once
    // the window manager has framed it.
    if (watched == m_dialog && event->type() == QEvent::Show) {
        watched->removeEventFilter(this);
        if (QWindow *handle = m_dialog->windowHandle())
            handle->installEventFilter(this);
        return QObject::eventFilter(watched, event);
    }
    if (watched == m_dialog || event->type() != QEvent::Expose)
        return QObject::eventFilter(watched, event);
    watched->removeEventFilter(this);
    deleteLater();
    const QScreen *screen = m_dialog->screen();
    const QMargins margins = decorationsOf(m_dialog);
    if (!screen || margins.isNull())
        return QObject::eventFilter(watched, event);
    if (m_placement != Placement::WindowManager)
        place(margins);
    // Placed by the rules above, it is on the area; left to the window
    // manager, it is brought onto it.
    if (m_placement != Placement::WindowManager)
        return QObject::eventFilter(watched, event);
    const QRect area = screen->availableGeometry();
    const QSize size = m_dialog->size().boundedTo(area.size().shrunkBy(margins));
    const QRect frame(m_dialog->geometry().topLeft() - QPoint(margins.left(), margins.top()),
                      size.grownBy(margins));
    const QPoint frameAt = FramePlacement::onScreen(frame.topLeft(), frame.size(), {area});
    if (size != m_dialog->size() || frameAt != frame.topLeft())
        m_dialog->setGeometry(QRect(frameAt + QPoint(margins.left(), margins.top()), size));
    return QObject::eventFilter(watched, event);
}
