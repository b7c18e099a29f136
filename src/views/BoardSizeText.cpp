#include "views/BoardSizeText.h"

#include "views/GameText.h"

QString BoardSizeText::name(const rules::BoardSize &size)
{
    //: Part of a board size: the pegs in a row of the board.
    const QString pegs = GameText::tr("%n pegs", nullptr, size.pegs);
    //: Part of a board size: the colors a secret is made of.
    const QString colors = GameText::tr("%n colors", nullptr, size.colors);
    //: Part of a board size: the rows the player has to find the secret.
    const QString rows = GameText::tr("%n rows", nullptr, size.rows);
    //: A board size in words, "4 pegs, 6 colors, 8 rows": %1 the pegs in a row ("4 pegs"),
    //: %2 the colors ("6 colors"), %3 the rows ("8 rows").
    return GameText::tr("%1, %2, %3", "board size").arg(pegs, colors, rows);
}
