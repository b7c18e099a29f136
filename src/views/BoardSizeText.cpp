#include "views/BoardSizeText.h"

#include "views/GameText.h"

QString BoardSizeText::name(const rules::BoardSize &size)
{
    //: A board size's three counts joined: %1 is "5 pegs", %2 "8 colors", %3
    //: "10 rows".
    return GameText::tr("%1, %2, %3")
        .arg(
            //: The number of pegs in a row of a board size, as in "5 pegs, 8 colors, 10 rows".
            GameText::tr("%n pegs", nullptr, size.pegs),
            //: The number of colours of a board size, as in "5 pegs, 8 colors, 10 rows".
            GameText::tr("%n colors", nullptr, size.colors),
            //: The number of rows of a board size, as in "5 pegs, 8 colors, 10 rows".
            GameText::tr("%n rows", nullptr, size.rows));
}
