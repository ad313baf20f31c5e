// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "berichte.h"
#include "calc/rechenhilfen.h"
#include "druckhilfen.h"
#include "hinweise.h"
#include "pruefhilfen.h"
#include "strang.h"
#include "vergleich.h"
#include "verlauf.h"

#include <QSet>

namespace {

// A water run: valve, 100 m pipe, T-piece, 50 m pipe, heated, calculated.
std::unique_ptr<Projekt> berechneter_strang()
{
    auto P = wasserstrang();
    P->Akt().Waerme_berechnen = true;
    P->Akt().Trel = 80;
    teile_setzen(
        *P, {element(6), rohr(100), tstueck(2, 90, 50, P->Akt().QNorm / 2, Einheit_Nm3), rohr(50)});
    Meldungen_Sammeln sammler;
    EXPECT_TRUE(Strang_Berechnen(*P));
    return P;
}

const Verlaufsreihe* reihe(const Verlauf& v, Verlaufsachse a)
{
    for (const Verlaufsreihe& r : v.reihen)
        if (r.achse == a)
            return &r;
    return nullptr;
}

TEST(Verlauf, ReihenHaltenDieWerteDerTeile)
{
    auto P = berechneter_strang();
    const Verlauf v = Verlauf_Bauen(*P, 1);
    EXPECT_EQ(v.teil_x, (std::vector<double>{0, 0, 100, 100, 150}));
    const Verlaufsreihe* druck = reihe(v, Verlaufsachse::Druck);
    const Verlaufsreihe* temp = reihe(v, Verlaufsachse::Temperatur);
    const Verlaufsreihe* w = reihe(v, Verlaufsachse::Geschwindigkeit);
    ASSERT_TRUE(druck && temp && w);
    EXPECT_EQ(druck->name, QStringLiteral("Überdruck [bar]"));
    ASSERT_EQ(druck->punkte.size(), 5u);
    ASSERT_EQ(temp->punkte.size(), 5u);
    ASSERT_EQ(w->punkte.size(), 5u); // the inlets and the run's outlet
    for (int i = 1; i <= 4; ++i) {
        const TeilRecord& t = P->Teil(i);
        const auto k = std::size_t(i - 1);
        EXPECT_EQ(druck->punkte[k].teil, i);
        EXPECT_EQ(druck->punkte[k].x, v.teil_x[k]);
        EXPECT_EQ(druck->punkte[k].y, double(t.P_Anfang)) << i;
        EXPECT_EQ(temp->punkte[k].y, double(t.T_Anfang)) << i;
        EXPECT_EQ(w->punkte[k].y, double(t.Einlass.w)) << i;
    }
    // The run's end closes the pressure and temperature curves.
    EXPECT_EQ(druck->punkte[4].teil, 5);
    EXPECT_EQ(druck->punkte[4].y, double(P->Akt().Pende));
    EXPECT_EQ(temp->punkte[4].y, double(P->Akt().Tende));
    EXPECT_LT(temp->punkte[4].y, 80); // the heated pipes lose heat
    // ... and the velocity curve with the velocity where the medium leaves the last part.
    EXPECT_EQ(w->punkte[4].y, double(P->Teil(4).Einlass.w_Aus));
    EXPECT_EQ(w->punkte[4].x, v.teil_x[4]);
    EXPECT_TRUE(v.marken.empty());

    // A second method adds its curves with its name in the legend.
    const Verlauf heute = Verlauf_Bauen(*P, 1, QStringLiteral("nach heutigem Stand"));
    EXPECT_EQ(heute.reihen[0].name, QStringLiteral("Überdruck [bar] – nach heutigem Stand"));
}

TEST(Verlauf, DasZweiteVerfahrenKommtGestricheltDazu)
{
    auto P = berechneter_strang();
    Verlauf v = Verlauf_Bauen(*P, 1);
    Strangvergleich c;
    c.heute_berechnet = true;
    c.heute = {{0.25, 0}, {0.5, 1}, {0, 0}, {0.125, 2}};
    Verlauf_Zweites_Verfahren(v, *P, 1, c);
    ASSERT_EQ(v.reihen.size(), 5u);
    EXPECT_EQ(v.reihen[0].name, QStringLiteral("Überdruck [bar] – klassisch"));
    const Verlaufsreihe& druck = v.reihen[3];
    const Verlaufsreihe& temp = v.reihen[4];
    EXPECT_EQ(druck.name, QStringLiteral("Überdruck [bar] – nach heutigem Stand"));
    EXPECT_TRUE(druck.gestrichelt && temp.gestrichelt);
    std::vector<double> p, T;
    for (std::size_t k = 0; k < druck.punkte.size(); ++k) {
        EXPECT_EQ(druck.punkte[k].x, v.teil_x[k]);
        EXPECT_EQ(druck.punkte[k].teil, int(k) + 1);
        p.push_back(druck.punkte[k].y);
        T.push_back(temp.punkte[k].y);
    }
    EXPECT_EQ(p, (std::vector<double>{2, 1.75, 1.25, 1.25, 1.125}));
    EXPECT_EQ(T, (std::vector<double>{80, 80, 79, 79, 77}));

    // A method that failed adds nothing.
    Verlauf w = Verlauf_Bauen(*P, 1);
    c.heute_berechnet = false;
    Verlauf_Zweites_Verfahren(w, *P, 1, c);
    EXPECT_EQ(w.reihen.size(), 3u);
    EXPECT_EQ(w.reihen[0].name, QStringLiteral("Überdruck [bar]"));
}

TEST(Verlauf, ErgebnisseAusDerDateiOhneGeschwindigkeitUndMitFehlermarke)
{
    auto P = berechneter_strang();
    for (int i = 1; i <= 4; ++i)
        P->Teil(i).Einlass = {};
    P->Akt().Fehlerteil = 3;
    const Verlauf v = Verlauf_Bauen(*P, 1);
    EXPECT_FALSE(reihe(v, Verlaufsachse::Geschwindigkeit));
    ASSERT_EQ(v.marken.size(), 1u);
    EXPECT_TRUE(v.marken[0].fehler);
    EXPECT_EQ(v.marken[0].teil, 3);
    EXPECT_EQ(v.marken[0].x, 100);
    P->Akt().Anz_Teile = 0;
    EXPECT_TRUE(Verlauf_Bauen(*P, 1).leer());
}

// One note marker per part with notes, at the part's start, holding all its texts; the run's own
// notes and notes beyond the run's parts get none, and a failed part keeps its own marker.
TEST(Verlauf, HinweiseMarkierenIhrTeil)
{
    auto P = berechneter_strang();
    P->Akt().Fehlerteil = 3;
    Verlauf v = Verlauf_Bauen(*P, 1);
    auto h = [](int teil, const char* text) {
        Hinweis x;
        x.Teil = teil;
        x.Text = QString::fromUtf8(text);
        return x;
    };
    Verlauf_Hinweise_Markieren(v, {h(2, "a"), h(0, "Strang"), h(2, "b"), h(3, "c"), h(9, "fremd")});
    ASSERT_EQ(v.marken.size(), 3u);
    EXPECT_TRUE(v.marken[0].fehler);
    EXPECT_FALSE(v.marken[1].fehler);
    EXPECT_EQ(v.marken[1].teil, 2);
    EXPECT_EQ(v.marken[1].x, v.teil_x[1]);
    EXPECT_EQ(v.marken[1].text, QStringLiteral("a\nb"));
    EXPECT_FALSE(v.marken[2].fehler);
    EXPECT_EQ(v.marken[2].teil, 3);
    EXPECT_EQ(v.marken[2].text, QStringLiteral("c"));
}

TEST(Verlauf, ZeichnetJedeKurveInDenKastenUndFindetIhrePunkte)
{
    auto P = berechneter_strang();
    Verlauf v = Verlauf_Bauen(*P, 1);
    v.marken.push_back({2, 0, false, QStringLiteral("Hinweis")});
    Aufzeichnung rec;
    const int x0 = 1000, y0 = 2000, b = 17000, h = 9000;
    const Verlaufsflaeche g = Verlauf_Zeichnen(rec, x0, y0, b, h, v);
    EXPECT_GT(g.links, x0);
    EXPECT_LT(g.rechts, x0 + b);
    for (const Aufruf& a : zeichnungen(rec, 0)) {
        if (a.art != Aufzeichnung::Art::Linie)
            continue;
        for (auto [x, y] : {std::pair{a.x, a.y}, std::pair{a.x2, a.y2}}) {
            EXPECT_GE(x, x0) << a;
            EXPECT_LE(x, x0 + b) << a;
            EXPECT_GE(y, y0) << a;
            EXPECT_LE(y, y0 + h) << a;
        }
    }
    // Every curve segment in the colour of its curve: 4 each, the velocity's last one to the
    // run's outlet.
    int segmente[3] = {};
    QRgb farbe = 0;
    bool gestrichelt = false;
    for (const Aufruf& a : rec.seiten[0]) {
        if (a.art == Aufzeichnung::Art::Farbe) {
            farbe = a.farbe;
            gestrichelt = a.gestrichelt;
        } else if (a.art == Aufzeichnung::Art::Linie && a.stift == 30 && !gestrichelt) {
            segmente[0] += farbe == Farbe_Druck;
            segmente[1] += farbe == Farbe_Temperatur;
            segmente[2] += farbe == Farbe_Geschwindigkeit;
        }
    }
    EXPECT_EQ(segmente[0], 4);
    EXPECT_EQ(segmente[1], 4);
    EXPECT_EQ(segmente[2], 4);
    // Legend, axis names and part numbers are written.
    for (const QString& t : {QStringLiteral("Überdruck [bar]"), QStringLiteral("Temperatur [°C]"),
                             QStringLiteral("Geschwindigkeit [m/s]"), QStringLiteral("Weg [m]"),
                             QStringLiteral("1–2"), QStringLiteral("3–4"), QStringLiteral("! 2")})
        EXPECT_TRUE(rec.finden(t)) << t.toStdString();
    EXPECT_EQ(rec.finden(QStringLiteral("Überdruck [bar]"))->farbe, Farbe_Druck);

    // The mouse on the end of the pressure curve finds the run's end; far away nothing.
    const Verlaufspunkt& ende = reihe(v, Verlaufsachse::Druck)->punkte.back();
    EXPECT_EQ(Verlauf_Treffer(v, g, g.px(ende.x) + 50, g.py(Verlaufsachse::Druck, ende.y), 300), 5);
    EXPECT_EQ(Verlauf_Treffer(v, g, x0, y0, 300), 0);
    const QString werte = Verlauf_Werte(v, 5, 3);
    EXPECT_TRUE(werte.startsWith(QStringLiteral("Überdruck [bar]: ") +
                                 QString::number(double(P->Akt().Pende), 'f', 3)))
        << werte.toStdString();

    // Without velocity its curve and axis are gone.
    v.geschwindigkeit = false;
    Aufzeichnung ohne;
    const Verlaufsflaeche g2 = Verlauf_Zeichnen(ohne, x0, y0, b, h, v);
    EXPECT_FALSE(ohne.finden(QStringLiteral("Geschwindigkeit [m/s]")));
    EXPECT_FALSE(g2.skala[int(Verlaufsachse::Geschwindigkeit)].aktiv);
    EXPECT_GT(g2.rechts, g.rechts);
}

// Marker labels stay inside the plot, clear of the value labels of the axes and of each other:
// at the start, at the end beside the right axes, and several close together.
TEST(Verlauf, MarkenbeschriftungLaesstDieAchsenFrei)
{
    // A run of 100 m, which the distance axis ends with.
    Verlauf v;
    v.teil_x = {0, 98, 99, 100, 100};
    const auto reihe = [&](Verlaufsachse a, QRgb farbe, double von, double bis) {
        Verlaufsreihe r{QStringLiteral("Kurve"), a, farbe, false, {}};
        for (std::size_t i = 0; i < v.teil_x.size(); ++i)
            r.punkte.push_back({v.teil_x[i], von + (bis - von) * v.teil_x[i] / 100, int(i) + 1});
        v.reihen.push_back(r);
    };
    reihe(Verlaufsachse::Druck, Farbe_Druck, 5, 4);
    reihe(Verlaufsachse::Temperatur, Farbe_Temperatur, 80, 78);
    reihe(Verlaufsachse::Geschwindigkeit, Farbe_Geschwindigkeit, 2, 2.5);
    for (int teil = 1; teil <= 4; ++teil)
        v.marken.push_back(
            {teil, v.teil_x[std::size_t(teil - 1)], teil == 3, QStringLiteral("Hinweis")});
    Aufzeichnung rec;
    const int x0 = 1000, y0 = 2000, b = 17000, h = 9000;
    const Verlaufsflaeche g = Verlauf_Zeichnen(rec, x0, y0, b, h, v);
    int beschriftet = 0;
    for (const Aufruf& a : rec.texte(0))
        if (a.text.startsWith(QStringLiteral("! ")) || a.text.startsWith(QStringLiteral("✗ "))) {
            ++beschriftet;
            EXPECT_GE(a.x, g.links) << a;
            EXPECT_LE(rechter_rand(rec, a), g.rechts) << a;
        }
    EXPECT_EQ(beschriftet, 4);
    const QStringList fehler = lagefehler(rec, 0, y0 + h);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
}

// A value axis spans at least a share of its values: a change of a few per mille stays a small
// rise on it with labels of few digits, while a real change still fills it.
TEST(Verlauf, KleineAenderungFuelltDieAchseNicht)
{
    struct Fall {
        const char* name;
        Verlaufsachse achse;
        double von, bis;
        double anteil_min, anteil_max; // of the plot's height the curve rises
    };
    const Fall faelle[] = {
        {"Geschwindigkeit um 0,03 %", Verlaufsachse::Geschwindigkeit, 2.0, 2.0006, 0, 0.05},
        {"Temperatur um 0,5 %", Verlaufsachse::Temperatur, 80, 79.6, 0, 0.5},
        {"Druck nahe null", Verlaufsachse::Druck, 0.2, 0.1999, 0, 0.05},
        {"Druck um 20 %", Verlaufsachse::Druck, 5, 4, 0.5, 1},
        {"Temperatur um 2 K", Verlaufsachse::Temperatur, 20, 18, 0.5, 1},
    };
    const QRgb farbe[] = {Farbe_Druck, Farbe_Temperatur, Farbe_Geschwindigkeit};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Verlauf v;
        v.teil_x = {0, 100};
        v.reihen.push_back({QStringLiteral("Kurve"),
                            f.achse,
                            farbe[int(f.achse)],
                            false,
                            {{0, f.von, 1}, {100, f.bis, 2}}});
        Aufzeichnung rec;
        const Verlaufsflaeche g = Verlauf_Zeichnen(rec, 0, 0, 18000, 9000, v);
        const double anstieg =
            std::abs(g.py(f.achse, f.bis) - g.py(f.achse, f.von)) / (g.unten - g.oben);
        EXPECT_GE(anstieg, f.anteil_min);
        EXPECT_LE(anstieg, f.anteil_max);
        // The labels of the axis: a handful, each different, with at most three decimals.
        QStringList beschriftung;
        for (const Aufruf& a : rec.texte(0)) {
            bool zahl = false;
            a.text.toDouble(&zahl);
            if (zahl && a.farbe == farbe[int(f.achse)])
                beschriftung << a.text;
        }
        EXPECT_GE(beschriftung.size(), 3);
        EXPECT_LE(beschriftung.size(), 12);
        EXPECT_EQ(beschriftung.size(),
                  QSet<QString>(beschriftung.begin(), beschriftung.end()).size());
        for (const QString& t : beschriftung)
            EXPECT_LE(t.size() - t.indexOf(u'.') - 1, 3) << t.toStdString();
    }
}

TEST(Verlauf, HundertTeileAmGleichenOrtUeberlappenSichNicht)
{
    // 100 fittings and no pipe: the distance axis still has a range, the numbers one label.
    auto P = wasserstrang();
    for (int i = 1; i <= Max_Teile; ++i)
        P->Teil(i) = element(0.1L);
    P->Akt().Anz_Teile = Max_Teile;
    ASSERT_TRUE(Strang_Berechnen(*P));
    Aufzeichnung rec;
    const Verlaufsflaeche g = Verlauf_Zeichnen(rec, 0, 0, 18000, 9000, Verlauf_Bauen(*P, 1));
    EXPECT_GT(g.xmax, g.xmin);
    EXPECT_TRUE(rec.finden(QStringLiteral("1–100")));
}

} // namespace
