/*
 * Builds each playable colour's mark as a filled path laid out for a radius-15 disc with y up,
 * then draws it scaled to the real disc in black or white ink chosen by WCAG contrast. Only
 * colours that ColorCodes::playableCodeOf recognises are drawn; any other code gets an empty path.
 */
#include "views/ColorMark.h"

#include "rules/ColorCode.h"
#include "views/ColorCodes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <string_view>

namespace
{

// The shapes are laid out for a disc of this radius and scaled to the one given.
constexpr qreal kLayoutRadius = 15.0;

QPainterPath polygon(std::initializer_list<QPointF> corners)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(corners)));
    path.closeSubpath();
    return path;
}

// Two bars 4 units thick, 17 long, 3 units either side of the centre line.
QPainterPath twoBars(bool horizontal)
{
    QPainterPath path;
    // Offsets 3 and -7 with a thickness of 4 span 3..7 and -7..-3, leaving a gap of 6 across the
    // centre line.
    for (const qreal offset : {3.0, -7.0}) {
        if (horizontal)
            path.addRect(QRectF(-8.5, offset, 17.0, 4.0));
        else
            path.addRect(QRectF(offset, -8.5, 4.0, 17.0));
    }
    return path;
}

constexpr std::int32_t kWhite = rules::kRedBit | rules::kGreenBit | rules::kBlueBit;
constexpr std::int32_t kBrown = 8;
// These checks tie the local codes for white and brown to the rules' table, so a change there that
// moves either fails to compile instead of drawing the wrong mark.
static_assert(rules::playableColor(kWhite).components == rules::ColorComponents{1.0f, 1.0f, 1.0f});
static_assert(rules::playableColor(kBrown).name == std::string_view("brown"));

// The mark of a colour code about the origin, y up, for a disc of radius 15.
QPainterPath markPath(std::int32_t code)
{
    switch (code) {
    case rules::kRedBit:
        return polygon({{0.0, 9.5}, {-9.0, -6.5}, {9.0, -6.5}});
    case rules::kGreenBit: {
        constexpr qreal arm = 9.5;
        constexpr qreal half = 2.0;
        return polygon({{-half, arm},
                        {half, arm},
                        {half, half},
                        {arm, half},
                        {arm, -half},
                        {half, -half},
                        {half, -arm},
                        {-half, -arm},
                        {-half, -half},
                        {-arm, -half},
                        {-arm, half},
                        {-half, half}});
    }
    case rules::kRedBit | rules::kGreenBit:
        return polygon({{0.0, -9.5}, {-9.0, 6.5}, {9.0, 6.5}});
    case rules::kBlueBit:
        return twoBars(true);
    case rules::kRedBit | rules::kBlueBit: {
        // The path's default odd-even fill leaves the inner circle unfilled, giving a band from
        // radius 4.5 to 8.5.
        QPainterPath ring; // filled between the two circles
        ring.addEllipse(QPointF(), 8.5, 8.5);
        ring.addEllipse(QPointF(), 4.5, 4.5);
        return ring;
    }
    case rules::kGreenBit | rules::kBlueBit:
        return twoBars(false);
    case kWhite: { // the quarters upper right and lower left
        QPainterPath quarters;
        for (const qreal start : {0.0, 180.0}) {
            quarters.moveTo(0.0, 0.0);
            quarters.arcTo(QRectF(-9.5, -9.5, 19.0, 19.0), start, 90.0);
            quarters.closeSubpath();
        }
        return quarters;
    }
    case kBrown: { // the half on the left
        QPainterPath half;
        half.moveTo(0.0, 9.5);
        half.arcTo(QRectF(-9.5, -9.5, 19.0, 19.0), 90.0, 180.0);
        half.closeSubpath();
        return half;
    }
    default:
        return QPainterPath();
    }
}

// The WCAG 2 sRGB-to-linear step: a straight division up to 0.04045, and a 2.4 power curve above
// it.
double linearComponent(float encoded)
{
    return encoded <= 0.04045f ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

} // namespace

bool hasColorMark(const QColor &color)
{
    return ColorCodes::playableCodeOf(color) != 0;
}

QColor colorMarkInk(const QColor &color)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // Ties go to black. Yellow (luminance about 0.93) contrasts 19.6 with black and 1.07 with
    // white, so its ink is black; blue (about 0.07) gets 2.44 against 8.59, so its ink is white.
    return contrastRatio(color, black) >= contrastRatio(color, white) ? black : white;
}

void drawColorMark(QPainter &painter, const QColor &color, QPointF centre, qreal discRadius)
{
    const std::int32_t code = ColorCodes::playableCodeOf(color);
    if (code == 0)
        return;
    painter.save();
    painter.translate(centre);
    // Peg passes radius 15, so its marks use scale 1 and keep the 9.5-unit extent.
    const qreal scale = discRadius / kLayoutRadius;
    painter.scale(scale, scale);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colorMarkInk(color));
    painter.drawPath(markPath(code));
    painter.restore();
}

double relativeLuminance(const QColor &color)
{
    const ColorCodes::Rgba rgba = ColorCodes::rgbaOf(color);
    return 0.2126 * linearComponent(rgba.red) + 0.7152 * linearComponent(rgba.green) +
           0.0722 * linearComponent(rgba.blue);
}

double contrastRatio(const QColor &first, const QColor &second)
{
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    // Adding 0.05 to each luminance bounds the ratio: black against white gives 1.05 / 0.05 = 21,
    // and equal colours give 1.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
