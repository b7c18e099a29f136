#include "views/BoardSizeText.h"

#include "views/GameText.h"

QString BoardSizeText::name(const rules::BoardSize &size)
{
    //: A board size in words, "4 pegs, 6 colors, 8 rows": %1 the pegs in a row ("4 pegs"),
    //: %2 the colors ("6 colors"), %3 the rows ("8 rows").
    return GameText::tr("%1, %2, %3", "board size")
        //: Part of a board size: the pegs in a row of the board.
        .arg(GameText::tr("%n pegs", nullptr, size.pegs),
             //: Part of a board size: the colors a secret is made of.
             GameText::tr("%n colors", nullptr, size.colors),
             //: Part of a board size: the rows the player has to find the secret.
             GameText::tr("%n rows", nullptr, size.rows));
}
