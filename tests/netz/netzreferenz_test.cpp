// SPDX-License-Identifier: GPL-3.0-or-later
// The network against independent calculations: scripts/referenz_netz.py solves the same tree
// with fluids and wrote tests/data/netz_referenz.txt.

#include "meldungen.h"
#include "netzhilfen.h"
#include "netzloesung.h"
#include "testhilfen.h"

#include <QFile>
#include <gtest/gtest.h>

#include <map>

namespace {

struct Referenzstrang {
    double p_anfang = 0, p_ende = 0;
};

std::map<int, Referenzstrang> referenz_lesen()
{
    std::map<int, Referenzstrang> werte;
    QFile f(testdaten() + QStringLiteral("/netz_referenz.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QByteArray& zeile : f.readAll().split('\n')) {
        const QList<QByteArray> w = zeile.simplified().split(' ');
        if (w.size() == 4 && w[0] == "strang")
            werte[w[1].toInt()] = {w[2].toDouble(), w[3].toDouble()};
    }
    return werte;
}

} // namespace

// Every run's start and end pressure within 0.1 %, and the loss from the root to each end within
// 0.1 % of that loss.
TEST(Netzreferenz, ThreeRunWaterTreeAgreesWithFluids)
{
    Meldungen_Sammeln sammler;
    const std::map<int, Referenzstrang> referenz = referenz_lesen();
    ASSERT_EQ(referenz.size(), 3u);
    const Netzergebnis e = Netz_Berechnen(*wasserbaum(), daten_pfad());
    ASSERT_TRUE(e.berechnet) << e.meldungen.join(u'\n').toStdString();
    const double p0 = referenz.at(1).p_anfang;
    for (const auto& [nr, r] : referenz) {
        SCOPED_TRACE(nr);
        const Strang_Im_Netz& s = *e.strang(nr);
        EXPECT_NEAR(s.anfang.p, r.p_anfang, 1e-3 * r.p_anfang);
        EXPECT_NEAR(s.ende.p, r.p_ende, 1e-3 * r.p_ende);
        EXPECT_NEAR(p0 - s.ende.p, p0 - r.p_ende, 1e-3 * (p0 - r.p_ende));
    }
    // The consumers discharge at 0 bar gauge: what they have is their inlet pressure.
    for (const Verbraucher_Im_Netz& c : e.verbraucher)
        EXPECT_NEAR(c.verfuegbar, referenz.at(c.strang).p_ende, 1e-3 * c.verfuegbar);
}
