// SPDX-License-Identifier: GPL-3.0-or-later
// The network against independent calculations: scripts/referenz_netz.py solves the same tree
// with fluids and wrote tests/data/netz_referenz.txt.

#include "meldungen.h"
#include "netzhilfen.h"
#include "netzloesung.h"
#include "projektdatei.h"
#include "testhilfen.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

struct Referenzstrang {
    double p_anfang = 0, p_ende = 0;
    double T_anfang = NAN, T_ende = NAN; // only where the network loses heat
};

std::map<int, Referenzstrang> referenz_lesen(const QByteArray& netz)
{
    std::map<int, Referenzstrang> werte;
    QFile f(testdaten() + QStringLiteral("/netz_referenz.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QByteArray& zeile : f.readAll().split('\n')) {
        const QList<QByteArray> w = zeile.simplified().split(' ');
        if ((w.size() == 5 || w.size() == 7) && w[0] == netz && w[1] == "strang") {
            Referenzstrang& r = werte[w[2].toInt()];
            r.p_anfang = w[3].toDouble();
            r.p_ende = w[4].toDouble();
            if (w.size() == 7) {
                r.T_anfang = w[5].toDouble();
                r.T_ende = w[6].toDouble();
            }
        }
    }
    return werte;
}

std::unique_ptr<Projekt> laden(const QString& name)
{
    auto P = neues_projekt();
    P->Projektdateiname = testdaten() + u'/' + name;
    EXPECT_TRUE(Projekt_Laden(*P));
    return P;
}

std::unique_ptr<Projekt> heizung_mit_waermeverlust()
{
    return laden(QStringLiteral("netz_zweirohr_waerme.Pro"));
}

bool nahe(double ist, double soll)
{
    return std::abs(ist - soll) <= 1e-9 * std::max(1.0, std::abs(soll));
}

} // namespace

// Every run's start and end pressure within 0.1 %, and the loss from the root to each end within
// 0.1 % of that loss (air: 0.5 %, for the program's real gas against the ideal one), for a
// three-run water tree, a compressed-air tree with four consumers and a two-pipe heating system
// with three consumers given by heat load and spread, whose pipes lose heat; there also every
// run's start and end temperature within 0.5 %, and the fall from the root's temperature within
// 0.5 % of that fall. Every consumer's available differential pressure within 0.1 %.
TEST(Netzreferenz, TreesAgreeWithFluids)
{
    Meldungen_Sammeln sammler;
    const struct {
        const char* name;
        std::unique_ptr<Projekt> (*projekt)();
        double verlust_toleranz;
    } netze[] = {{"wasser", wasserbaum, 1e-3},
                 {"luft", luftbaum, 5e-3},
                 {"heizung", heizung_mit_waermeverlust, 1e-3}};
    for (const auto& netz : netze) {
        SCOPED_TRACE(netz.name);
        const std::map<int, Referenzstrang> referenz = referenz_lesen(netz.name);
        ASSERT_GE(referenz.size(), 3u);
        const std::unique_ptr<Projekt> P = netz.projekt();
        const Netzergebnis e = Netz_Berechnen(*P, daten_pfad());
        ASSERT_TRUE(e.berechnet) << e.meldungen.join(u'\n').toStdString();
        ASSERT_EQ(e.straenge.size(), referenz.size());
        const double p0 = referenz.at(1).p_anfang, T0 = referenz.at(1).T_anfang;
        for (const auto& [nr, r] : referenz) {
            SCOPED_TRACE(nr);
            const Strang_Im_Netz& s = *e.strang(nr);
            EXPECT_NEAR(s.anfang.p, r.p_anfang, 1e-3 * r.p_anfang);
            EXPECT_NEAR(s.ende.p, r.p_ende, 1e-3 * r.p_ende);
            EXPECT_NEAR(p0 - s.ende.p, p0 - r.p_ende, netz.verlust_toleranz * (p0 - r.p_ende));
            if (std::isnan(r.T_anfang))
                continue;
            EXPECT_NEAR(s.anfang.T, r.T_anfang, 5e-3 * r.T_anfang);
            EXPECT_NEAR(s.ende.T, r.T_ende, 5e-3 * r.T_ende);
            EXPECT_NEAR(T0 - s.anfang.T, T0 - r.T_anfang, 5e-3 * (T0 - r.T_anfang));
            EXPECT_NEAR(T0 - s.ende.T, T0 - r.T_ende, 5e-3 * (T0 - r.T_ende));
        }
        // A consumer has its inlet pressure less its return's start, or less 0 bar gauge where
        // it discharges into the open.
        for (const Verbraucher_Im_Netz& c : e.verbraucher) {
            const int ruecklauf = P->Straenge[c.strang].Netz.Ruecklauf;
            const double soll =
                referenz.at(c.strang).p_ende - (ruecklauf ? referenz.at(ruecklauf).p_anfang : 0);
            EXPECT_NEAR(c.verfuegbar, soll, 1e-3 * soll);
        }
    }
}

// The tree logic within 1e-9 against scripts/referenz_netzlogik.py, which took the program's
// per-run results (tests/data/netz_zweirohr.json) as given: flow sums, mixing where the returns
// join, every consumer's available pressure, own loss, surplus, kv and authority, the index
// circuit and the pump head.
TEST(Netzreferenz, TreeLogicAgreesWithTheScript)
{
    Meldungen_Sammeln sammler;
    auto P = laden(QStringLiteral("netz_zweirohr.Pro"));
    const Netzergebnis e = Netz_Berechnen(*P, daten_pfad());
    ASSERT_TRUE(e.berechnet) << e.meldungen.join(u'\n').toStdString();

    // The script's input must still be what the runs give; else regenerate both files.
    QFile json(testdaten() + QStringLiteral("/netz_zweirohr.json"));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    for (const QJsonValue& v : QJsonDocument::fromJson(json.readAll())["straenge"].toArray()) {
        const Strang_Im_Netz& s = *e.strang(v["nr"].toInt());
        EXPECT_TRUE(nahe(s.ende.p, v["ende"]["p"].toDouble()) &&
                    nahe(s.ende.T, v["ende"]["T"].toDouble()))
            << "tests/data/netz_zweirohr.json ist veraltet: Strang " << s.nr;
    }

    QFile f(testdaten() + QStringLiteral("/netz_zweirohr_logik.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    int geprueft = 0;
    for (const QString& zeile : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const QStringList w = zeile.split(u' ');
        auto x = [&w](int i) { return w[i].toDouble(); };
        SCOPED_TRACE(zeile.toStdString());
        if (w[0] == u"menge") {
            EXPECT_TRUE(nahe(e.strang(w[1].toInt())->anfang.m, x(2)));
            if (x(3) > 0) {
                EXPECT_TRUE(nahe(e.strang(w[1].toInt())->ende.m, x(3)));
            }
        } else if (w[0] == u"mischung") {
            const heute::Teilergebnis& danach = e.strang(w[1].toInt())->teile[w[2].toUInt()];
            EXPECT_TRUE(nahe(heute::Grad_C(danach.ein.T), x(3)));
        } else if (w[0] == u"verbraucher") {
            const auto c = std::find_if(e.verbraucher.begin(), e.verbraucher.end(),
                                        [&](const auto& c) { return c.strang == w[1].toInt(); });
            ASSERT_NE(c, e.verbraucher.end());
            EXPECT_TRUE(nahe(c->m, x(2)) && nahe(c->verfuegbar, x(3)) && nahe(c->verlust, x(4)) &&
                        nahe(c->ueberschuss, x(5)) && nahe(c->kv, x(6)) &&
                        nahe(c->autoritaet, x(7)));
        } else if (w[0] == u"unguenstigster") {
            EXPECT_EQ(e.verbraucher[std::size_t(e.unguenstigster)].name, w[1]);
        } else if (w[0] == u"foerderdruck") {
            EXPECT_TRUE(nahe(e.foerderdruck, x(1)));
        } else {
            continue;
        }
        ++geprueft;
    }
    EXPECT_EQ(geprueft, 9);
}
