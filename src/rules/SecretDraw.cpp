#include "SecretDraw.h"

#include <cassert>
#include <cstdlib>

namespace rules
{

Combination drawSecret(bool unique, const BoardSize &size)
{
    // Whole draws are kept over drawing without replacement: the default
    // board's secrets stay the ones its seeds always gave, and the rejection
    // stays cheap on every board. A draw of distinct codes comes with
    // probability colors! / ((colors - pegs)! * colors^pegs); the worst board,
    // 6 pegs from 6 colours, needs 6^6 / 6! = 64.8 whole draws on average,
    // about 390 lrand48() calls once per game, a few microseconds.
    assert(!unique || size.allowsUnique());
    Combination secret = Combination::blank(size.pegs);
    do {
        for (std::int32_t &code : secret)
            code = codeFromDraw(lrand48(), size.colors);
    } while (unique && hasRepeatedCode(secret));
    return secret;
}

} // namespace rules
