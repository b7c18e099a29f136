/*
 * Builds the board's and palette's fixed-size top-level windows and warms their backing store
 * before the first paint. The constructor picks the flags from the owner and the closing rule, and
 * setFixedSizeOnScreen sizes the window and keeps a shown frame inside its screen's available
 * area. showEvent resizes the store and, when it did so, installs this window as an event filter
 * on its QWindow. The first Expose then removes that filter and touches the store's image pages
 * once. m_pagesWanted links the two steps, so the filter is never installed twice.
 */
#include "app/board/FixedWindow.h"

#include "desktop/process/MemoryPages.h"

#include <QBackingStore>
#include <QEvent>
#include <QImage>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>

FixedWindow::FixedWindow(QWidget *owner, WindowFunctions::Closing closing)
    : QWidget(owner,
              (owner ? Qt::Tool : Qt::Window) | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                  (closing == WindowFunctions::Closing::ByWindowManager ? Qt::WindowCloseButtonHint
                                                                        : Qt::WindowType(0))),
      m_closing(closing)
{
    WindowFunctions::prepare();
}

void FixedWindow::setFixedSizeOnScreen(const QSize &size)
{
    const QRect oldFrame = frameGeometry();
    // The frame's extra size over the client area predicts the new frame. For example, a 420x330
    // frame around 400x300 gives margins of 20x30, so a new size of 500x400 makes a 520x430 frame.
    const QSize frameMargins = oldFrame.size() - geometry().size();
    setFixedSize(size);
    // A hidden window, or one without a screen, only changes size and is never moved.
    if (!isVisible() || !screen())
        return;
    const QRect available = screen()->availableGeometry();
    const QRect frame(oldFrame.topLeft(), size + frameMargins);
    QPoint topLeft = frame.topLeft();
    if (frame.right() > available.right())
        topLeft.rx() -= frame.right() - available.right();
    if (frame.bottom() > available.bottom())
        topLeft.ry() -= frame.bottom() - available.bottom();
    // The left and top clamps come after the right and bottom shifts, so a frame larger than the
    // area ends with its top-left inside it.
    topLeft.rx() = std::max(topLeft.x(), available.left());
    topLeft.ry() = std::max(topLeft.y(), available.top());
    if (topLeft != frame.topLeft())
        move(topLeft);
}

void FixedWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Before the window is mapped, so that the window manager reads the
    // functions when it frames it.
    if (!event->spontaneous())
        WindowFunctions::allowMoveAndMinimize(windowHandle(), m_closing);
    prepareBackingStore();
}

bool FixedWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && m_pagesWanted) {
        // The flag is cleared and the filter removed before the work, so only the first Expose
        // makes the pages present.
        m_pagesWanted = false;
        watched->removeEventFilter(this);
        makeStorePresent();
    }
    return QWidget::eventFilter(watched, event);
}

void FixedWindow::prepareBackingStore()
{
    QBackingStore *store = backingStore();
    // After the first show, a later show at the same size skips both the empty paint and the
    // filter.
    if (!store || store->size() == size())
        return;
    store->resize(size());
    // Painting nothing makes the store's paint device valid, at the device
    // pixel ratio the window paints at, without drawing into it.
    store->beginPaint(QRegion());
    store->endPaint();
    if (!m_pagesWanted && windowHandle()) {
        m_pagesWanted = true;
        windowHandle()->installEventFilter(this);
    }
}

void FixedWindow::makeStorePresent()
{
    QBackingStore *store = backingStore();
    if (!store)
        return;
    store->beginPaint(QRegion());
    const QPaintDevice *device = store->paintDevice();
    // The pages can be reached only when the store paints into a QImage; any other paint device is
    // left alone.
    if (device && device->devType() == QInternal::Image) {
        const auto *image = static_cast<const QImage *>(device);
        MemoryPages::makePresent(image->constBits(), std::size_t(image->sizeInBytes()));
    }
    store->endPaint();
}
