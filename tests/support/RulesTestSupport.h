#pragma once

// Lets Qt Test tables carry combinations and print them on failure.

#include "rules/Combination.h"

#include <QMetaType>
#include <QtTest>

Q_DECLARE_METATYPE(rules::Combination)

// The codes in order, as "(1, 2, 3, 4)".
inline QString describe(const rules::Combination &combination)
{
    QStringList codes;
    for (std::int32_t code : combination)
        codes.append(QString::number(code));
    return QLatin1Char('(') + codes.join(QStringLiteral(", ")) + QLatin1Char(')');
}

namespace QTest
{
template <> inline char *toString(const rules::Combination &combination)
{
    return QTest::toString(describe(combination));
}
} // namespace QTest
