#pragma once

// For tests of boards of any size: the size as a Qt Test column and row name,
// and the rules worked out the slow, obvious way to check the fast ones.

#include "rules/BoardSize.h"
#include "rules/Combination.h"
#include "rules/Scoring.h"

#include <QMetaType>
#include <QString>
#include <set>
#include <vector>

Q_DECLARE_METATYPE(rules::BoardSize)

// "5 pegs, 7 colours".
inline QString describe(const rules::BoardSize &size)
{
    return QStringLiteral("%1 pegs, %2 colours").arg(size.pegs).arg(size.colors);
}

// Scoring as a player does it by hand: first the pegs in place, then for each
// remaining peg of the guess a matching, not yet used peg of the secret.
inline rules::Score scoreByHandOnAnyBoard(const rules::Combination &secret,
                                          const rules::Combination &guess)
{
    std::vector<bool> secretUsed(secret.size(), false);
    std::vector<bool> guessUsed(guess.size(), false);
    rules::Score result;
    for (std::size_t i = 0; i < secret.size(); ++i)
        if (secret[i] == guess[i]) {
            ++result.black;
            secretUsed[i] = guessUsed[i] = true;
        }
    for (std::size_t i = 0; i < guess.size(); ++i) {
        if (guessUsed[i])
            continue;
        for (std::size_t j = 0; j < secret.size(); ++j)
            if (!secretUsed[j] && secret[j] == guess[i]) {
                ++result.white;
                secretUsed[j] = true;
                break;
            }
    }
    return result;
}

// Whether every position holds a code of its own, told by a set rather than
// by the rules' own check.
inline bool allCodesDiffer(const rules::Combination &combination)
{
    return std::set<std::int32_t>(combination.begin(), combination.end()).size() ==
           combination.size();
}

// Every secret of a board, written out position by position from the left,
// without the candidate order of the rules.
inline std::vector<rules::Combination> everySecretOf(const rules::BoardSize &size, bool unique)
{
    std::vector<rules::Combination> secrets;
    rules::Combination secret = rules::Combination::blank(size.pegs);
    const auto fill = [&](const auto &self, std::size_t position) -> void {
        if (position == secret.size()) {
            if (!unique || !rules::hasRepeatedCode(secret))
                secrets.push_back(secret);
            return;
        }
        for (std::int32_t code = 1; code <= size.colors; ++code) {
            secret[position] = code;
            self(self, position + 1);
        }
    };
    fill(fill, 0);
    return secrets;
}
