/*
 * Pure geometry on screen rectangles, with no windows or screens involved. firstRun and beside
 * give a top-left corner for a frame when nothing is saved; onScreen corrects a saved corner;
 * besideGame finds a whole rectangle next to the game's frames. Right and bottom edges are always
 * computed as left + width and top + height (exclusive) rather than with QRect::right(). beside
 * and onScreen do this sum in 64 bits.
 */
#include "desktop/windows/FramePlacement.h"

#include <algorithm>
#include <array>

namespace FramePlacement
{

QPoint firstRun(const QRect &available, QSize frameSize)
{
    // With available (0,0,1920,1040): a frame 600 high gets top 440; one 1200 high gives -160, so
    // the max keeps its top at 0.
    return QPoint(available.left(), std::max(available.top(), available.top() + available.height() -
                                                                  frameSize.height()));
}

QPoint beside(const QRect &available, const QRect &owner, QSize frameSize)
{
    // 64-bit edges, so that no owner's frame can overflow.
    const qint64 areaLeft = available.left();
    const qint64 areaRight = areaLeft + available.width();
    const qint64 areaTop = available.top();
    // lowest is the lowest top that keeps the frame's bottom inside the area. It falls back to
    // areaTop when the frame is taller, which also keeps clamp's lower bound at or below its upper
    // bound.
    const qint64 lowest = std::max(areaTop, areaTop + available.height() - frameSize.height());
    const qint64 ownerLeft = owner.left();
    const qint64 ownerRight = ownerLeft + owner.width();
    // Bottom alignment: an owner at top 100 and 500 high, with a frame 300 high, gives top 300
    // before clamping into the area.
    const qint64 top =
        std::clamp(qint64(owner.top()) + owner.height() - frameSize.height(), areaTop, lowest);
    // Only the horizontal fit is tested; the vertical position was already fixed by top.
    const auto fits = [&](qint64 left) {
        return left >= areaLeft && left + frameSize.width() <= areaRight;
    };
    if (fits(ownerRight))
        return QPoint(int(ownerRight), int(top));
    if (fits(ownerLeft - frameSize.width()))
        return QPoint(int(ownerLeft - frameSize.width()), int(top));
    // The max keeps the bound at or above areaLeft, so a frame wider than the area starts at
    // areaLeft.
    const qint64 overCorner =
        std::clamp(ownerLeft, areaLeft, std::max(areaLeft, areaRight - qint64(frameSize.width())));
    return QPoint(int(overCorner), int(top));
}

QPoint onScreen(QPoint topLeft, QSize frameSize, const QList<QRect> &available)
{
    // 64-bit edges, so that no saved coordinate can overflow.
    const qint64 left = topLeft.x();
    const qint64 top = topLeft.y();
    const qint64 right = left + frameSize.width();
    const qint64 bottom = top + frameSize.height();

    const QRect *best = nullptr;
    qint64 bestArea = 0;
    // Any area that wholly contains the frame returns the corner unchanged, whatever its place in
    // the list.
    for (const QRect &area : available) {
        const qint64 areaLeft = area.left();
        const qint64 areaTop = area.top();
        const qint64 areaRight = areaLeft + area.width();
        const qint64 areaBottom = areaTop + area.height();
        if (left >= areaLeft && top >= areaTop && right <= areaRight && bottom <= areaBottom)
            return topLeft;
        // Overlap sizes come out zero or negative for disjoint rectangles and are rejected. The
        // strict > leaves ties with the earlier area, the primary screen first.
        const qint64 width = std::min(right, areaRight) - std::max(left, areaLeft);
        const qint64 height = std::min(bottom, areaBottom) - std::max(top, areaTop);
        if (width > 0 && height > 0 && width * height > bestArea) {
            best = &area;
            bestArea = width * height;
        }
    }
    if (!best && !available.isEmpty())
        best = &available.first();
    if (!best)
        return topLeft;

    const QRect &area = *best;
    // Area (0,0,1920,1080), frame 800x600 at (1500,900): x clamps to 1120 and y to 480.
    const qint64 x = std::clamp<qint64>(
        left, area.left(),
        std::max<qint64>(area.left(), qint64(area.left()) + area.width() - frameSize.width()));
    const qint64 y = std::clamp<qint64>(
        top, area.top(),
        std::max<qint64>(area.top(), qint64(area.top()) + area.height() - frameSize.height()));
    return QPoint(int(x), int(y));
}

std::optional<QRect> besideGame(const QRect &available, const QList<QRect> &game, QSize natural,
                                QSize minimum)
{
    // Uniting a null QRect with a frame yields that frame. An empty game list therefore stays null
    // and gives nothing.
    QRect all;
    for (const QRect &frame : game)
        all = all.united(frame);
    if (all.isNull())
        return std::nullopt;
    const int areaLeft = available.left();
    const int areaTop = available.top();
    const int areaRight = available.left() + available.width();
    const int areaBottom = available.top() + available.height();
    const int gameRight = all.left() + all.width();
    const int gameBottom = all.top() + all.height();
    // Each strip with the frame's edge that lies against the game.
    enum class Side { Right, Left, Below, Above };
    struct Strip {
        Side side;
        QRect room;
    };
    // A game reaching past an area edge makes that strip zero-sized instead of negative.
    const auto between = [](int first, int last) { return std::max(0, last - first); };
    const std::array<Strip, 4> strips{{
        {Side::Right, QRect(gameRight, areaTop, between(gameRight, areaRight), available.height())},
        {Side::Left, QRect(areaLeft, areaTop, between(areaLeft, all.left()), available.height())},
        {Side::Below,
         QRect(areaLeft, gameBottom, available.width(), between(gameBottom, areaBottom))},
        {Side::Above, QRect(areaLeft, areaTop, available.width(), between(areaTop, all.top()))},
    }};
    const auto frameIn = [&](const Strip &strip) {
        const QRect &room = strip.room;
        // The frame is shrunk to the strip in each dimension independently.
        const QSize size = natural.boundedTo(room.size());
        // Clamps the game-aligned start so that extent still fits in the strip; the max keeps the
        // upper bound at or above first.
        const auto within = [](int wanted, int first, int length, int extent) {
            return std::clamp(wanted, first, first + std::max(0, length - extent));
        };
        int x = within(all.left(), room.left(), room.width(), size.width());
        int y = within(all.top(), room.top(), room.height(), size.height());
        // Left and above strips put the frame's far edge against the game; right and below put its
        // near edge there.
        if (strip.side == Side::Left)
            x = room.left() + room.width() - size.width();
        if (strip.side == Side::Above)
            y = room.top() + room.height() - size.height();
        if (strip.side == Side::Right)
            x = room.left();
        if (strip.side == Side::Below)
            y = room.top();
        return QRect(QPoint(x, y), size);
    };
    std::optional<QRect> best;
    for (const Strip &strip : strips) {
        const QSize room = strip.room.size();
        // isEmpty also rejects zero-sized strips when minimum is 0x0.
        if (room.width() < minimum.width() || room.height() < minimum.height() || room.isEmpty())
            continue;
        const QRect frame = frameIn(strip);
        // The first strip in right, left, below, above order that takes the natural size wins
        // outright.
        if (frame.size() == natural)
            return frame;
        const auto area = [](const QRect &rect) { return qint64(rect.width()) * rect.height(); };
        // Otherwise the largest shrunk frame is kept; ties stay with the earlier strip.
        if (!best || area(frame) > area(*best))
            best = frame;
    }
    return best;
}

} // namespace FramePlacement
