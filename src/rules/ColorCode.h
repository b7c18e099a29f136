#pragma once

#include "Combination.h"

#include <array>
#include <cstdint>

// Marks a text for the translation template where it is written; lupdate
// reads the mark, and the program translates the text in the "Hueriddle"
// context where it shows it. The same definition as Qt's, for code without Qt.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace rules
{

// Red, green and blue of a colour, at the single precision in which colours
// are exchanged with the toolkit.
struct ColorComponents {
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;

    friend constexpr bool operator==(const ColorComponents &, const ColorComponents &) = default;
};

inline constexpr std::int32_t kRedBit = 4;
inline constexpr std::int32_t kGreenBit = 2;
inline constexpr std::int32_t kBlueBit = 1;
inline constexpr std::int32_t kColorBits = 7;

// The full-strength primaries of a code's three low bits: the colours 1 to 7
// and black.
constexpr ColorComponents componentsOfBits(std::int32_t code)
{
    return {(code & kRedBit) ? 1.0f : 0.0f, (code & kGreenBit) ? 1.0f : 0.0f,
            (code & kBlueBit) ? 1.0f : 0.0f};
}

// One of the colours a board can have: its code, its name as the player reads
// it (the untranslated source text), its exact components, and its place in
// the palette read like text, which is also the digit of the key placing it.
struct PlayableColor {
    std::int32_t code = 0;
    const char *name = nullptr;
    ColorComponents components;
    int order = 0;
};

// Every colour is 8 bits a component (a multiple of 1/255), so that it survives
// the toolkit's 16 bits and "#rrggbb" exactly. The first seven are their codes'
// bits; brown has no bits of its own.
inline constexpr std::array<PlayableColor, kMaxCode - kFirstCode + 1> kPlayableColors{{
    //: A colour's name, alone after a label ("Palette: blue") and put into
    //: sentences ("A %1 peg"); see translations/README.md.
    {1, QT_TRANSLATE_NOOP("Hueriddle", "blue"), componentsOfBits(1), 4},
    //: A colour's name, alone after a label ("Palette: green") and put into
    //: sentences ("A %1 peg"); see translations/README.md.
    {2, QT_TRANSLATE_NOOP("Hueriddle", "green"), componentsOfBits(2), 2},
    //: A colour's name, alone after a label ("Palette: cyan") and put into
    //: sentences ("A %1 peg"); see translations/README.md.
    {3, QT_TRANSLATE_NOOP("Hueriddle", "cyan"), componentsOfBits(3), 6},
    //: A colour's name, alone after a label ("Palette: red") and put into
    //: sentences ("A %1 peg"); see translations/README.md.
    {4, QT_TRANSLATE_NOOP("Hueriddle", "red"), componentsOfBits(4), 1},
    //: A colour's name, alone after a label ("Palette: magenta") and put into
    //: sentences ("A %1 peg"); see translations/README.md.
    {5, QT_TRANSLATE_NOOP("Hueriddle", "magenta"), componentsOfBits(5), 5},
    //: A colour's name, alone after a label ("Palette: yellow") and put into
    //: sentences ("A %1 peg"); see translations/README.md.
    {6, QT_TRANSLATE_NOOP("Hueriddle", "yellow"), componentsOfBits(6), 3},
    //: A colour's name, alone after a label ("Palette: white") and put into
    //: sentences ("A %1 peg"); see translations/README.md.
    {7, QT_TRANSLATE_NOOP("Hueriddle", "white"), componentsOfBits(7), 7},
    //: A colour's name, alone after a label ("Palette: brown") and put into
    //: sentences ("A %1 peg"); see translations/README.md.
    {8, QT_TRANSLATE_NOOP("Hueriddle", "brown"), {128.0f / 255.0f, 64.0f / 255.0f, 0.0f}, 8},
}};

// Whether `code` names an entry of kPlayableColors.
constexpr bool isColorCode(std::int32_t code)
{
    return code >= kFirstCode && code <= kMaxCode;
}

// The entry of `code`, which must be kFirstCode to kMaxCode.
constexpr const PlayableColor &playableColor(std::int32_t code)
{
    return kPlayableColors[static_cast<std::size_t>(code - kFirstCode)];
}

// The code of the colour whose components are exactly these; 0 for any other.
constexpr std::int32_t codeOfExactComponents(float red, float green, float blue)
{
    for (const PlayableColor &color : kPlayableColors)
        if (color.components == ColorComponents{red, green, blue})
            return color.code;
    return 0;
}

// The code of a colour: the colour of the table it matches exactly, else a
// bit for each primary at exactly 1.0 (red 4, green 2, blue 1); alpha plays no
// part.
constexpr std::int32_t codeOfComponents(float red, float green, float blue)
{
    if (const std::int32_t code = codeOfExactComponents(red, green, blue))
        return code;
    return (red == 1.0f ? kRedBit : 0) + (green == 1.0f ? kGreenBit : 0) +
           (blue == 1.0f ? kBlueBit : 0);
}

// The components of a code: its colour's for kFirstCode to kMaxCode, else the
// full-strength primaries of its three low bits.
constexpr ColorComponents componentsOfCode(std::int32_t code)
{
    return isColorCode(code) ? playableColor(code).components : componentsOfBits(code);
}

// Whether a colour is one of the table's, opaque: its components exactly the
// table's and alpha exactly 1.
constexpr bool isPlayableColor(float red, float green, float blue, float alpha)
{
    return alpha == 1.0f && codeOfExactComponents(red, green, blue) != 0;
}

// The place of `color` in the palette read like text, from 1: the upper row
// left to right, then the lower one (red, green, yellow, blue, magenta, cyan,
// white, brown). The keys 1 to 8 follow this order.
constexpr int paletteOrder(const PlayableColor &color)
{
    return color.order;
}

// The palette of a board of `colors` colours (codes 1 to `colors`) is two
// rows, the upper one taking the odd colour: 2 + 2, 3 + 2, 3 + 3, 4 + 3, 4 + 4.
constexpr int paletteColumns(int colors)
{
    return (colors + 1) / 2;
}
inline constexpr int kPaletteRows = 2;

// A peg's place in the palette: column from the left, row from the bottom.
struct PalettePlace {
    int column = 0;
    int row = 0;

    friend constexpr bool operator==(const PalettePlace &, const PalettePlace &) = default;
};

// Where `color` sits in the palette of a board of `colors` colours, which
// must include it: its rank by paletteOrder() among the board's colours, read
// like text.
constexpr PalettePlace palettePlace(const PlayableColor &color, int colors)
{
    int rank = 0;
    for (std::int32_t code = kFirstCode; code < kFirstCode + colors; ++code)
        if (paletteOrder(playableColor(code)) < paletteOrder(color))
            ++rank;
    const int columns = paletteColumns(colors);
    return {rank % columns, kPaletteRows - 1 - rank / columns};
}

} // namespace rules
