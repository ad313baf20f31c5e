// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testhilfen.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <vector>

// The rows of the reference file (written offline by scripts/referenz_heute.py with fluids and
// iapws), by their first word; a word that is no number reads as NaN.
inline std::multimap<QString, QStringList> referenzzeilen()
{
    std::multimap<QString, QStringList> werte;
    QFile f(testdaten() + QStringLiteral("/heute_referenz.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&f);
    while (!in.atEnd()) {
        QStringList teile = in.readLine().split(u' ', Qt::SkipEmptyParts);
        if (teile.isEmpty() || teile[0].startsWith(u'#'))
            continue;
        const QString art = teile.takeFirst();
        werte.emplace(art, teile);
    }
    return werte;
}

// The rows of one kind as words.
inline std::vector<QStringList> textzeilen(const QString& art)
{
    static const auto alle = referenzzeilen();
    std::vector<QStringList> z;
    auto [von, bis] = alle.equal_range(art);
    for (auto it = von; it != bis; ++it)
        z.push_back(it->second);
    EXPECT_FALSE(z.empty()) << art.toStdString();
    return z;
}

// The rows of one kind as numbers.
inline std::vector<std::vector<double>> zeilen(const QString& art)
{
    std::vector<std::vector<double>> z;
    for (const QStringList& t : textzeilen(art)) {
        std::vector<double> zahlen;
        for (const QString& w : t) {
            bool ok = false;
            const double x = w.toDouble(&ok);
            zahlen.push_back(ok ? x : std::nan(""));
        }
        z.push_back(zahlen);
    }
    return z;
}

inline double relativ(double ist, double soll)
{
    return std::abs(ist - soll) / std::abs(soll);
}
