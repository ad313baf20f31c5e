// SPDX-License-Identifier: GPL-3.0-or-later
#include "rohrmasse.h"

namespace {

// Wall thicknesses in mm. Row i matches entry i of Durchmesserliste (20 rows), and column r−1
// matches series r of Wanddickenreihen.
constexpr Real Wanddicken[20][5] = {
    {1.6L, 1.8L, 2.0L, 2.0L, 4.0L},    {1.6L, 2.0L, 2.0L, 3.2L, 4.0L},
    {1.6L, 2.0L, 2.3L, 3.2L, 4.0L},    {2.0L, 2.0L, 2.6L, 3.2L, 4.0L},
    {2.0L, 2.3L, 2.6L, 3.6L, 4.0L},    {2.0L, 2.3L, 2.6L, 4.0L, 5.0L},
    {2.0L, 2.3L, 2.9L, 4.5L, 5.6L},    {2.3L, 2.6L, 2.9L, 5.0L, 7.1L},
    {2.3L, 2.9L, 3.2L, 5.6L, 8.0L},    {2.6L, 3.2L, 3.6L, 6.3L, 8.8L},
    {2.6L, 3.6L, 4.0L, 6.3L, 10.0L},   {2.6L, 4.0L, 4.5L, 7.1L, 11.0L},
    {2.9L, 4.5L, 6.3L, 8.0L, 12.5L},   {2.9L, 5.0L, 6.3L, 8.8L, 12.5L},
    {2.9L, 5.6L, 7.1L, 10.0L, 12.5L},  {3.2L, 5.6L, 8.0L, 11.0L, 12.5L},
    {3.2L, 6.3L, 8.8L, 12.5L, 12.5L},  {4.0L, 6.3L, 10.0L, 12.5L, 12.5L},
    {4.0L, 6.3L, 11.0L, 12.5L, 12.5L}, {5.0L, 6.3L, 12.5L, 12.5L, 12.5L},
};

} // namespace

const QStringList& Durchmesserliste()
{
    // Outer diameters in mm with a decimal comma, as displayed. Callers replace the comma before
    // converting. Their positions index the rows of Wanddicken.
    static const QStringList liste = {
        QStringLiteral("17,2"),  QStringLiteral("21,3"),  QStringLiteral("26,9"),
        QStringLiteral("33,7"),  QStringLiteral("42,4"),  QStringLiteral("48,3"),
        QStringLiteral("60,3"),  QStringLiteral("76,1"),  QStringLiteral("88,9"),
        QStringLiteral("114,3"), QStringLiteral("139,7"), QStringLiteral("168,3"),
        QStringLiteral("219,1"), QStringLiteral("273"),   QStringLiteral("323,9"),
        QStringLiteral("355,6"), QStringLiteral("406,4"), QStringLiteral("457"),
        QStringLiteral("508"),   QStringLiteral("610")};
    return liste;
}

const QStringList& Wanddickenreihen()
{
    // Position i names series i+1, the numbering Wanddicke_aus_Reihe takes.
    static const QStringList reihen = {QStringLiteral("Reihe 1 - Nach ISO 4200"),
                                       QStringLiteral("Reihe 2 - Nach DIN 2458"),
                                       QStringLiteral("Reihe 3 - Nach DIN 2448 ehemals Reihe 1"),
                                       QStringLiteral("Reihe 4 - Nach DIN 2448 ehemals Reihe 2"),
                                       QStringLiteral("Reihe 5 - Nach DIN 2448 ehemals Reihe 3")};
    return reihen;
}

Real Wanddicke_aus_Reihe(int Reihe, int Index)
{
    // Any series outside 1..5 or index outside 0..19 gives 0 instead of reading past the table.
    // For example, series 2 at index 0 reads row 0, column 1: 1.8 mm.
    if (Reihe < 1 || Reihe > 5 || Index < 0 || Index > 19)
        return 0;
    return Wanddicken[Index][Reihe - 1];
}
