/*
 * Reads a drag's colour and returns it as RGB only when it matches one of the board's playable
 * colours.
 */
#include "dnd/ColorPayload.h"

#include "rules/Combination.h"
#include "views/ColorCodes.h"

#include <QMimeData>
#include <QVariant>

std::optional<QColor> playableColorOf(const QMimeData &mimeData, int colors)
{
    if (!mimeData.hasColor())
        return std::nullopt;
    const QVariant data = mimeData.colorData();
    if (data.metaType().id() != QMetaType::QColor)
        return std::nullopt;
    const QColor color = data.value<QColor>();
    if (!color.isValid())
        return std::nullopt;
    // Extended RGB stays unconverted, so components beyond 0 to 1 fail the match instead of being
    // clamped.
    const QColor converted = color.spec() == QColor::ExtendedRgb ? color : color.toRgb();
    const std::int32_t code = ColorCodes::playableCodeOf(converted);
    // Refuses code 0 and any code past this board's last colour.
    if (code == 0 || code > rules::lastCode(colors))
        return std::nullopt;
    return converted.toRgb();
}
