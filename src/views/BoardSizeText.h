#pragma once

#include "rules/BoardSize.h"

#include <QString>

// How the program names a board size to the player, in titles, the
// statistics and the help: "5 pegs, 8 colors, 10 rows".
class BoardSizeText
{
public:
    static QString name(const rules::BoardSize &size);
};
