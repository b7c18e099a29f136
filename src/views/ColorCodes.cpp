/*
 * Converts between colour codes and QColor through the rules' component tables, reading components
 * only via rgbaOf at float precision.
 */
#include "views/ColorCodes.h"

#include "rules/ColorCode.h"

ColorCodes::Rgba ColorCodes::rgbaOf(const QColor &color)
{
    Rgba rgba;
    color.getRgbF(&rgba.red, &rgba.green, &rgba.blue, &rgba.alpha);
    return rgba;
}

QColor ColorCodes::colorOfCode(std::int32_t code)
{
    // 0 means no colour and maps to an invalid QColor, which codeOfColor maps back to 0.
    if (code == 0)
        return QColor();
    const rules::ColorComponents c = rules::componentsOfCode(code);
    return QColor::fromRgbF(c.red, c.green, c.blue, 1.0f);
}

std::int32_t ColorCodes::codeOfColor(const QColor &color)
{
    if (!color.isValid())
        return 0;
    const Rgba rgba = rgbaOf(color);
    return rules::codeOfComponents(rgba.red, rgba.green, rgba.blue);
}

std::int32_t ColorCodes::playableCodeOf(const QColor &color)
{
    if (!color.isValid())
        return 0;
    const Rgba rgba = rgbaOf(color);
    // A translucent colour is never playable here, unlike in codeOfColor, which ignores alpha.
    if (rgba.alpha != 1.0f)
        return 0;
    return rules::codeOfExactComponents(rgba.red, rgba.green, rgba.blue);
}
