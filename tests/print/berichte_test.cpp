// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "berichte.h"
#include "calc/rechenhilfen.h"
#include "druckhilfen.h"
#include "ergebnisstand.h"
#include "maler.h"
#include "testhilfen.h"
#include "zahlen.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <set>
#include <tuple>
#include <vector>

namespace {

// Converts the UTF-8 literals of this file so that labels with umlauts, "°" or "³" compare equal
// to the QStrings the reports record.
QString u8(const char* s)
{
    return QString::fromUtf8(s);
}

// A value as the German reports show it, formatted here independently of the program.
QString de(double x, int stellen)
{
    // Uses a comma as the decimal separator and exactly `stellen` places, so de(12.3456, 4) gives
    // "12,3456" and de(0.5, 4) gives "0,5000".
    return QLocale(QLocale::German, QLocale::Germany).toString(x, 'f', stellen);
}

// The text drawn at exactly (x, y) on a page.
std::optional<Aufruf> text_bei(const Aufzeichnung& rec, int seite, int x, int y)
{
    // Returns the first match in recording order. Texts that are empty are passed over, so an
    // empty string recorded at the same point cannot be returned instead of the visible one.
    for (const Aufruf& a : rec.texte(seite))
        if (a.x == x && a.y == y && !a.text.isEmpty())
            return a;
    return std::nullopt;
}

// The report title of a page: the underlined text of the heading.
QString titel(const Aufzeichnung& rec, int seite)
{
    // A page without an underlined text at y 3900 yields an empty QString, which then fails any
    // comparison with a real title.
    for (const Aufruf& a : rec.texte(seite))
        if (a.stil == Schriftstil::Unterstrichen && a.y == 3900)
            return a.text;
    return {};
}

using Strecke = std::tuple<int, int, int, int>;

// A line as an unordered pair of end points.
Strecke strecke(int x1, int y1, int x2, int y2)
{
    // std::tie compares x first and then y, so the end point that is lower in that order always
    // comes first. For example, strecke(6000, 12500, 5500, 12500) becomes (5500, 12500, 6000,
    // 12500), so a line drawn in either direction gives the same tuple.
    if (std::tie(x1, y1) > std::tie(x2, y2))
        return {x2, y2, x1, y1};
    return {x1, y1, x2, y2};
}

// ---- Run data -----------------------------------------------------------------------------------

// A run with a distinct value in every printed field.
void strang_fuellen(StrangRecord& r)
{
    // Each field gets a value no other field has, so every printed row can be tied to exactly one
    // field. QBetr 101.5 can only be the "101,5000" under "Menge im Betrieb", and dp 0.3456 only
    // the "0,3456" of the total loss.
    r.Strangname = QStringLiteral("Kesselhaus Nord");
    r.QBetr = 101.5L;
    r.QNorm = 202.25L;
    r.QKg = 303.125L;
    r.k = 0.05L;
    r.Ad = 114.3L;
    r.D = 107.1L;
    r.Prel = 6;
    r.Trel = 80;
    r.DichteNorm = 1.293L;
    r.DichteBetr = 7.5L;
    r.VkinNorm = 1.0034L;
    r.VkinBetr = 0.8L;
    r.VdynNorm = 0.0171L;
    r.VdynBetr = 0.0209L;
    // The Sutterland constant, the heat capacity and the heat-loss fields appear only in the gas
    // case with heat loss. In the liquid case they must stay off the page.
    r.c = 110;
    r.La = 0.0195L;
    r.Re = 123456;
    r.W = 12.5L;
    r.dp = 0.3456L;
    r.dt = 4.5L;
    r.Pende = 5.6544L;
    r.cp = 1.005L;
    r.Waermestrom = 45.67L;
    r.dtJeMeter = 0.045L;
    r.Isoliermaterial = QStringLiteral("Mineralwolle");
    r.Rohrmaterial = QStringLiteral("Edelstahl");
    r.waermeleitfaehigkeit_Isolierung = 0.04L;
    r.waermeleitfaehigkeit_Rohr = 16;
}

// One expected report row. A `wert` of "" means the label stands alone and no value may be drawn
// at its height.
struct Zeile {
    const char* label;
    const char* wert;
};

// `letzte_y` is the y of the last label, 6000 + 500 × (rows − 1). With 28 gas rows that is 6000 +
// 500 × 27 = 19500, and with 20 liquid rows it is 6000 + 500 × 19 = 15500.
struct Strangfall {
    const char* name;
    bool gas, waerme;
    const char* medium;
    std::vector<Zeile> zeilen;
    int letzte_y;
};

// The gas medium "luft.GAS" is expected as "Luft", while the liquid prints its file name
// capitalised with the extension. The liquid rows also carry "(20°C)" in their norm labels and use
// kinematic instead of dynamic viscosity.
const Strangfall Strangfaelle[] = {
    {"Gas mit Wärmeverlust",
     true,
     true,
     "luft.GAS",
     {{"Medium:", "Luft"},
      {"Aggregatzustand:", "gasförmig"},
      {"Dichte im Normzustand [kg/m³]", "1,2930"},
      {"Dichte im Betrieb (am Anfang) [kg/m³]", "7,5000"},
      {"Dynamische Viskosität im Normzustand [cPoise]", "0,0171"},
      {"Dynamische Viskosität im Betrieb (am Anfang) [cPoise]", "0,0209"},
      {"Sutterlandkonstante", "110,0000"},
      {"Menge im Betrieb (am Anfang) [m³/h]", "101,5000"},
      {"Menge im Normzustand [m³/h]", "202,2500"},
      {"Massestrom [kg/h]", "303,1250"},
      {"Aussendurchmesser [mm]", "114,3000"},
      {"Innendurchmesser [mm]", "107,1000"},
      {"Rohrrauhigkeit k [mm]", "0,0500"},
      {"Geschwindigkeit am Anfang [m/sek]", "12,5000"},
      {"Renoldszahl am Anfang", "123456,0000"},
      {"Lamdawert am Anfang", "0,0195"},
      {"Überdruck am Anfang [bar]", "6,0000"},
      {"Temperatur am Anfang [°C]", "80,0000"},
      {"Überdruck am Strangende [bar]", "5,6544"},
      {"Wärmekapazität cp [Kj/kg K]", "1,0050"},
      {"Wärmestrom in W/lfm", "45,6700"},
      {"Temperaturverlust je m Rohr [°C/m]", "0,0450"},
      {"Isoliermaterial", "Mineralwolle"},
      {"Wärmeleitfähigkeit der Isolierung", "0,0400"},
      {"Rohrmaterial", "Edelstahl"},
      {"Wärmeleitfähigkeit des Rohrmateriales", "16,0000"},
      {"Gesamter Wärmeverlust im Strang [°C]", "4,5000"},
      {"Gesamter Flusszehrung im Strang [bar]", "0,3456"}},
     19500},
    {"Flüssigkeit ohne Wärmeverlust",
     false,
     false,
     "wasserglykol30.FLU",
     {{"Medium:", "Wasserglykol30.FLU"},
      {"Aggregatzustand:", "flüssig"},
      {"Dichte im Normzustand (20°C) [kg/m³]", "1,2930"},
      {"Dichte im Betrieb (am Anfang) [kg/m³]", "7,5000"},
      {"Kinematische Viskosität im Normzustand (20°) [cSt]", "1,0034"},
      {"Kinematische Viskosität im Betrieb (am Anfang) [cSt]", "0,8000"},
      {"Menge im Betrieb (am Anfang) [m³/h]", "101,5000"},
      {"Menge im Normzustand (20°) [m³/h]", "202,2500"},
      {"Massestrom [kg/h]", "303,1250"},
      {"Aussendurchmesser [mm]", "114,3000"},
      {"Innendurchmesser [mm]", "107,1000"},
      {"Rohrrauhigkeit k [mm]", "0,0500"},
      {"Geschwindigkeit am Anfang [m/sek]", "12,5000"},
      {"Renoldszahl am Anfang", "123456,0000"},
      {"Lamdawert am Anfang", "0,0195"},
      {"Überdruck am Anfang [bar]", "6,0000"},
      {"Temperatur am Anfang [°C]", "80,0000"},
      {"Überdruck am Strangende [bar]", "5,6544"},
      {"Die Berechnung der Wärmeverluste ist ausgeschaltet!", ""},
      {"Gesamter Flusszehrung im Strang [bar]", "0,3456"}},
     15500},
};

TEST(Strangdaten, ZeilenUnterDemNamen)
{
    // The guard is held for the whole test. The expected texts of this test are the German ones.
    const auto gs = deutsch();
    for (const Strangfall& f : Strangfaelle) {
        SCOPED_TRACE(f.name);
        auto P = neues_projekt();
        StrangRecord& r = P->Akt();
        strang_fuellen(r);
        // Only these three fields differ between the two cases; everything else comes from
        // strang_fuellen.
        r.Aggregatzustand = f.gas ? Gasfoermig : Fluessig;
        r.Waerme_berechnen = f.waerme;
        r.Mediumdatei = QString::fromUtf8(f.medium);
        // No page size is given, and the values' expected right edge is 19000 − 2700. The header
        // test passes 21000 and expects 21000 − 2700.
        Auftrag a(*P);
        Strangdaten_Drucken(a.R);

        QList<Aufruf> labels, werte;
        // Everything from y 6000 down is split by column: texts at the left margin are labels, and
        // all others are values.
        for (const Aufruf& t : texte_ab(a.rec, 0, 6000))
            (t.x == Linker_Rand ? labels : werte) << t;
        // Checked with ASSERT, because the loop below indexes `labels` by row number.
        ASSERT_EQ(labels.size(), qsizetype(f.zeilen.size()));
        int mit_wert = 0;
        for (std::size_t i = 0; i < f.zeilen.size(); ++i) {
            const Zeile& z = f.zeilen[i];
            const Aufruf& l = labels[qsizetype(i)];
            // Rows are 500 apart from 6000 on: row 0 is at 6000 and row 27 at 19500.
            const int y = 6000 + 500 * int(i);
            EXPECT_EQ(l.text, u8(z.label)) << "Zeile " << i + 1;
            EXPECT_EQ(l.y, y) << l;
            EXPECT_EQ(l.punkte, 11);
            EXPECT_EQ(l.stil, Schriftstil::Normal);
            QList<Aufruf> hier;
            // Values are matched by height, not by order, so a value drawn out of sequence still
            // lands in the right row.
            for (const Aufruf& w : werte)
                if (w.y == y)
                    hier << w;
            // A row with no expected value, such as the "ausgeschaltet" notice, must have nothing
            // beside it.
            if (*z.wert == 0) {
                EXPECT_TRUE(hier.isEmpty()) << z.label;
                continue;
            }
            ++mit_wert;
            ASSERT_EQ(hier.size(), 1) << z.label;
            EXPECT_EQ(hier[0].text, u8(z.wert)) << z.label;
            EXPECT_EQ(hier[0].punkte, 11);
            EXPECT_EQ(hier[0].stil, Schriftstil::Normal);
            // Values are right-aligned, so different number widths share one right edge.
            EXPECT_EQ(rechter_rand(a.rec, hier[0]), 19000 - 2700) << hier[0];
        }
        // Every value found belongs to some listed row; a stray value below the table fails here.
        EXPECT_EQ(werte.size(), mit_wert);
        // The frame's current line ends on the last row, which is where any following output
        // continues.
        EXPECT_EQ(labels.back().y, f.letzte_y);
        EXPECT_EQ(a.R.Zeile_Y, f.letzte_y);
    }
}

TEST(Strangdaten, KopfMitNamenDesDruckstrangs)
{
    const auto gs = deutsch();
    auto P = neues_projekt();
    // Run 2 is set up next to run 1. Run 1 gets a loss of its own, 9.999, so that printing the
    // wrong run shows up as "9,9990".
    Strang_Initialisieren(*P, 2);
    P->Anzahl_Straenge = 2;
    P->Straenge[1].dp = 9.999L;
    strang_fuellen(P->Straenge[2]);
    // The display texts still hold run 1; the report fills them for the run it prints.
    Strangtexte_Fuellen(*P, 1);
    P->Akt_Strang = 2;
    // A wider page, 21000, so the centring and right-alignment checks below depend on the width
    // passed here.
    Auftrag a(*P, 21000, 29000);
    Strangdaten_Drucken(a.R);

    const auto kopf = text_auf(a.rec, 0, QStringLiteral("Strangdaten"));
    ASSERT_TRUE(kopf);
    EXPECT_EQ(kopf->stil, Schriftstil::Unterstrichen);
    EXPECT_EQ(kopf->punkte, 14);
    EXPECT_EQ(kopf->y, 3900);
    // The heading is centred on the page: its left edge is half the width, 10500, less half the
    // text width.
    EXPECT_EQ(kopf->x, 10500 - breite(a.rec, *kopf) / 2);

    const auto label = text_auf(a.rec, 0, QStringLiteral("Strangname:"));
    ASSERT_TRUE(label);
    // The name label is bold at the left margin, one row above the first data row at 6000.
    EXPECT_EQ(QPoint(label->x, label->y), QPoint(Linker_Rand, 5000));
    EXPECT_EQ(label->stil, Schriftstil::Fett);
    const auto name = text_auf(a.rec, 0, QStringLiteral("Kesselhaus Nord"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->y, 5000);
    EXPECT_EQ(name->stil, Schriftstil::Normal);
    // The run name is right-aligned like the values, 2700 in from the page width.
    EXPECT_EQ(rechter_rand(a.rec, *name), 21000 - 2700);

    // The loss of the current run 2 is printed and that of run 1 is not, although the display
    // texts were filled for run 1.
    EXPECT_TRUE(text_auf(a.rec, 0, QStringLiteral("0,3456")));
    EXPECT_FALSE(text_auf(a.rec, 0, QStringLiteral("9,9990")));
}

TEST(Strangdaten, LeererNameDruecktNurDasLabel)
{
    auto P = neues_projekt();
    // With an empty name, the only visible text in the name row must be the label. Empty strings
    // are left out of the list, so drawing "" there would still pass.
    P->Akt().Strangname = QString();
    Auftrag a(*P);
    Strangdaten_Drucken(a.R);
    QStringList bei_5000;
    for (const Aufruf& t : a.rec.texte(0))
        if (t.y == 5000 && !t.text.isEmpty())
            bei_5000 << t.text;
    EXPECT_EQ(bei_5000, QStringList{QStringLiteral("Strangname:")});
}

// ---- Parts --------------------------------------------------------------------------------------

TeilRecord rohrteil(int nr)
{
    // A pipe: Zeta −1 is expected as "-1,0000" in the details, and Stueck 12.5 as "12,50" in the
    // count column.
    TeilRecord t;
    t.Typ = Typ_Rohr;
    t.Stueck = 12.5L;
    t.Benennung = QStringLiteral("Teil %1").arg(nr);
    t.Zeta = -1;
    t.T_Anfang = 80.25L;
    t.P_Anfang = 6.5L;
    t.dp_Teil = 0.0123L;
    t.dt_Teil = 0.5L;
    return t;
}

TeilRecord elementteil(int nr)
{
    // An element keeps all pipe values but its type, a count of 2 and a real zeta of 0.5.
    TeilRecord t = rohrteil(nr);
    t.Typ = Typ_Element;
    t.Stueck = 2;
    t.Zeta = 0.5L;
    return t;
}

TeilRecord tteil(int nr, int typ = 1)
{
    // A T-piece also carries its second branch (d2_innen, Q2_*), which the seven detail rows show.
    // `typ` chooses the sketch drawn with it, type 1 by default.
    TeilRecord t;
    t.Typ = typ;
    t.Stueck = 1;
    t.Benennung = QStringLiteral("Teil %1").arg(nr);
    t.Zeta = 0.0875L;
    t.d2_innen = 50;
    t.Q2_Norm = 10.5L;
    t.Q2_Betr = 11.25L;
    t.Q2_Kg = 12.125L;
    t.T_Anfang = 79.5L;
    t.P_Anfang = 6.25L;
    t.dp_Teil = 0.0018L;
    t.dt_Teil = 0;
    return t;
}

// Fills run 1 with parts after a pattern: R pipe, E zeta element, T T-piece of type 1.
void teile_nach_muster(Projekt& P, const char* muster)
{
    // Parts are stored 1-based, so character k of the pattern fills slot k. "RRRRRRRRR" fills
    // slots 1 to 9 and sets Anz_Teile to 9.
    int n = 0;
    for (const char* c = muster; *c; ++c) {
        ++n;
        // Any character other than 'T' or 'E' gives a pipe.
        P.Teile[1][n] = *c == 'T' ? tteil(n) : *c == 'E' ? elementteil(n) : rohrteil(n);
    }
    P.Straenge[1].Anz_Teile = n;
}

// The default −1 values mark "no position yet". The defaulted operator== compares both fields.
struct Lage {
    int seite = -1, y = -1; // seite 1-based
    bool operator==(const Lage&) const = default;
};

// Where the part line of part k ("Teil k" at the name column) was printed; every occurrence.
std::vector<Lage> lagen_von(const Aufzeichnung& rec, int k)
{
    // Pages are scanned 0-based but stored 1-based. Every occurrence is kept, so a part printed
    // twice, for example once more after a break, fails the size check of 1.
    std::vector<Lage> l;
    for (int s = 0; s < seitenzahl(rec); ++s)
        for (const Aufruf& a : rec.texte(s))
            if (a.x == 3000 && a.text == QStringLiteral("Teil %1").arg(k))
                l.push_back({s + 1, a.y});
    return l;
}

// `seiten` holds the expected page of each part in pattern order. Its last entry is also the
// expected page count.
struct Umbruchfall {
    const char* name;
    const char* muster;
    int hoehe;
    std::vector<int> seiten;
};

TEST(Teiledaten, Seitenumbruch)
{
    // "Free" in the names is the page height less the y where the part would start. In "RTR" at
    // 17500 the T-piece starts at 8500 with exactly 9000 free and stays on page 1, while the last
    // pipe at 16500 breaks. With 17499 the T-piece itself breaks, and so does the pipe behind it.
    const Umbruchfall faelle[] = {
        {"acht Rohre auf der ersten Seite", "RRRRRRRRR", 28400, {1, 1, 1, 1, 1, 1, 1, 1, 2}},
        {"zwei T-Stücke und zwei Rohre", "TTRRR", 28400, {1, 1, 1, 1, 2}},
        {"das dritte T-Stück bricht", "TTT", 28400, {1, 1, 2}},
        {"T-Stück mit genau 9000 frei", "RTR", 17500, {1, 1, 2}},
        {"T-Stück mit weniger als 9000 frei", "RTR", 17499, {1, 2, 3}},
        {"Rohr mit genau 3500 frei", "RRR", 12000, {1, 1, 2}},
        {"Rohr mit weniger als 3500 frei", "RRR", 11999, {1, 2, 3}},
        {"Element wie ein Rohr", "RER", 11999, {1, 2, 3}},
        {"Rohr hinter T-Stück", "TRR", 17500, {1, 1, 2}},
        // The last part needs room for the run's end row below it as well.
        {"letztes Rohr mit genau 4000 frei", "RR", 12500, {1, 1}},
        {"letztes Rohr mit weniger als 4000 frei", "RR", 12499, {1, 2}},
        {"letztes T-Stück mit genau 9500 frei", "RT", 18000, {1, 1}},
        {"letztes T-Stück mit weniger als 9500 frei", "RT", 17999, {1, 2}},
    };
    // Each case builds its own project, so no page state carries over between cases.
    for (const Umbruchfall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto P = neues_projekt();
        teile_nach_muster(*P, f.muster);
        // Width 19000 and the case's height, so the break thresholds above are measured against
        // `hoehe`.
        Auftrag a(*P, 19000, f.hoehe);
        Teiledaten_Drucken(a.R);

        // The page count is asserted first, so the per-part checks below never look at a page that
        // does not exist.
        ASSERT_EQ(seitenzahl(a.rec), f.seiten.back());
        Lage vorher;
        for (std::size_t i = 0; i < f.seiten.size(); ++i) {
            const int k = int(i) + 1;
            const std::vector<Lage> l = lagen_von(a.rec, k);
            // Exactly one occurrence, so a part is neither lost nor repeated at a page break.
            ASSERT_EQ(l.size(), 1u) << "Teil " << k;
            EXPECT_EQ(l[0].seite, f.seiten[i]) << "Teil " << k;
            // A pipe takes 2500 units, a T-piece 8000; each page starts at 6000.
            const int hoehe = f.muster[i - (i > 0)] == 'T' ? 8000 : 2500;
            // After a break the part restarts at 6000 on its new page. Otherwise it sits one step
            // below the previous part.
            const int y = (i == 0 || l[0].seite != vorher.seite) ? 6000 : vorher.y + hoehe;
            EXPECT_EQ(l[0].y, y) << "Teil " << k;
            vorher = l[0];
        }
        // The end row must be on the last page, below the last part by that part's own height.
        const auto ende = text_auf(a.rec, seitenzahl(a.rec) - 1, QStringLiteral("Strangende"));
        ASSERT_TRUE(ende);
        EXPECT_EQ(ende->y, vorher.y + (f.muster[f.seiten.size() - 1] == 'T' ? 8000 : 2500));
        // lagefehler is given the page height less the bottom margin and must report nothing on
        // any page.
        const QStringList fehler = lagefehler(a.rec, f.hoehe - Unterer_Seitenrand);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
    }
}

// Column headers of the parts report on a page.
void spaltenkoepfe_pruefen(Aufzeichnung& rec, int seite)
{
    // The headers' positions match the part lines: count and name left-aligned at 1500 and 3000,
    // temperature and pressure right-aligned to 14500 and 18500. These are the same edges the part
    // values use.
    SCOPED_TRACE(seite);
    const auto stk = text_auf(rec, seite, QStringLiteral("Stk"));
    const auto bez = text_auf(rec, seite, QStringLiteral("Bezeichnung"));
    const auto temp = text_auf(rec, seite, u8("Temperatur [°C]"));
    const auto druck = text_auf(rec, seite, u8("Überdruck [bar]"));
    ASSERT_TRUE(stk && bez && temp && druck);
    EXPECT_EQ(QPoint(stk->x, stk->y), QPoint(1500, 5000));
    EXPECT_EQ(QPoint(bez->x, bez->y), QPoint(3000, 5000));
    EXPECT_EQ(temp->y, 5000);
    EXPECT_EQ(rechter_rand(rec, *temp), 14500);
    EXPECT_EQ(druck->y, 5000);
    EXPECT_EQ(rechter_rand(rec, *druck), 18500);
    for (const auto& k : {stk, bez, temp, druck}) {
        EXPECT_EQ(k->stil, Schriftstil::Fett) << *k;
        EXPECT_EQ(k->punkte, 13) << *k;
    }
}

// At height 28400 eight pipes fill page 1, as the first break case shows, so part 9 opens page 2.
TEST(Teiledaten, FolgeseiteMitTitelblockUndGroessererUeberschrift)
{
    auto P = neues_projekt();
    teile_nach_muster(*P, "RRRRRRRRR");
    Auftrag a(*P, 19000, 28400);
    Teiledaten_Drucken(a.R);
    ASSERT_EQ(seitenzahl(a.rec), 2);

    const auto erste = text_auf(a.rec, 0, QStringLiteral("Teiledaten"));
    const auto zweite = text_auf(a.rec, 1, QStringLiteral("Teiledaten"));
    ASSERT_TRUE(erste && zweite);
    // Only the size differs between the headings, 14 on the first page and 17 on continuation
    // pages. Both are centred on the page width 19000, at 9500.
    EXPECT_EQ(erste->punkte, 14);
    EXPECT_EQ(zweite->punkte, 17);
    for (const auto& k : {erste, zweite}) {
        EXPECT_EQ(k->stil, Schriftstil::Unterstrichen);
        EXPECT_EQ(k->y, 3900);
        EXPECT_EQ(k->x, 9500 - breite(a.rec, *k) / 2);
    }
    spaltenkoepfe_pruefen(a.rec, 0);
    spaltenkoepfe_pruefen(a.rec, 1);

    // The continuation page repeats the title block; its page number counts on.
    const auto nr = text_auf(a.rec, 1, QStringLiteral("Seite2"));
    ASSERT_TRUE(nr);
    // The page number sits 2000 in from the width, at y 800, as on every page of a full job.
    EXPECT_EQ(QPoint(nr->x, nr->y), QPoint(17000, 800));
    EXPECT_EQ(nr->stil, Schriftstil::Normal);
    EXPECT_TRUE(text_auf(a.rec, 1, u8("Flusszehrung für Windows")));

    // On the continuation page the first part line is again at y 6000, bold and at 11 points.
    const auto teil9 = text_bei(a.rec, 1, 3000, 6000);
    ASSERT_TRUE(teil9);
    EXPECT_EQ(teil9->text, QStringLiteral("Teil 9"));
    EXPECT_EQ(teil9->stil, Schriftstil::Fett);
    EXPECT_EQ(teil9->punkte, 11);
}

TEST(Teiledaten, RohrUndElementMitDreiDetailzeilen)
{
    const auto gs = deutsch();
    struct Fall {
        TeilRecord teil;
        const char* stueck;
        const char* zeta;
    };
    // The loss gets a different value from the zeta text, so the check can tell left-aligned
    // details from right-aligned ones.
    TeilRecord breites_dp = rohrteil(1);
    breites_dp.dp_Teil = 12.3456L; // wider than the zeta text
    TeilRecord ventil = elementteil(1);
    ventil.Zeta = 0.75L;
    // Counts have two decimals, "12,50" and "2,00", and the zeta has four, as −1 for a pipe or
    // 0.75 for an element.
    const Fall faelle[] = {{breites_dp, "12,50", "-1,0000"}, {ventil, "2,00", "0,7500"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zeta);
        auto P = neues_projekt();
        // One part only, so the end row follows directly under its three detail rows.
        P->Teile[1][1] = f.teil;
        P->Akt().Anz_Teile = 1;
        Auftrag a(*P);
        Teiledaten_Drucken(a.R);
        Aufzeichnung& rec = a.rec;

        // Part line, bold, at 6000.
        const auto stk = text_auf(rec, 0, u8(f.stueck));
        const auto name = text_bei(rec, 0, 3000, 6000);
        const auto temp = text_auf(rec, 0, QStringLiteral("80,2500"));
        const auto druck = text_auf(rec, 0, QStringLiteral("6,5000"));
        ASSERT_TRUE(stk && name && temp && druck);
        EXPECT_EQ(name->text, QStringLiteral("Teil 1"));
        // The count is right-aligned to 2000, just left of the name column at 3000.
        EXPECT_EQ(rechter_rand(rec, *stk), 2000);
        EXPECT_EQ(rechter_rand(rec, *temp), 14500);
        EXPECT_EQ(rechter_rand(rec, *druck), 18500);
        for (const auto& t : {stk, name, temp, druck}) {
            EXPECT_EQ(t->y, 6000) << *t;
            EXPECT_EQ(t->stil, Schriftstil::Fett) << *t;
        }

        // Details, regular: dp and dt start where the zeta text starts.
        const auto zeta = text_auf(rec, 0, u8(f.zeta));
        ASSERT_TRUE(zeta);
        EXPECT_EQ(zeta->y, 6500);
        EXPECT_EQ(rechter_rand(rec, *zeta), 10500);
        // The common left edge of the details: 10500 less the width of the zeta text at 11 points
        // in normal style. The loss and temperature values must start exactly there.
        const int start = 10500 - breite(rec, u8(f.zeta), 11, Schriftstil::Normal);
        // The loss text is formatted here with de, so the value searched for does not rely on the
        // program's formatting.
        const QString dp = de(double(f.teil.dp_Teil), 4);
        const std::pair<const char*, std::optional<Aufruf>> zeilen[] = {
            {"Zetawert:", zeta},
            {"Flusszehrung [bar]:", text_auf(rec, 0, dp)},
            {"Temperaturverlust [°C]:", text_auf(rec, 0, QStringLiteral("0,5000"))}};
        for (int i = 0; i < 3; ++i) {
            const auto label = text_auf(rec, 0, u8(zeilen[i].first));
            const auto& wert = zeilen[i].second;
            ASSERT_TRUE(label && wert) << zeilen[i].first;
            // Detail labels are indented to 3500, 500 apart: 6500, 7000 and 7500.
            EXPECT_EQ(QPoint(label->x, label->y), QPoint(3500, 6500 + 500 * i));
            EXPECT_EQ(QPoint(wert->x, wert->y), QPoint(start, 6500 + 500 * i)) << *wert;
            EXPECT_EQ(wert->stil, Schriftstil::Normal);
            EXPECT_EQ(wert->punkte, 11);
        }
        const auto ende = text_auf(rec, 0, QStringLiteral("Strangende"));
        ASSERT_TRUE(ende);
        // A pipe takes 2500, so the end row of a one-pipe run is at 6000 + 2500 = 8500.
        EXPECT_EQ(QPoint(ende->x, ende->y), QPoint(3000, 8500));
        EXPECT_EQ(ende->stil, Schriftstil::Fett);
    }
}

TEST(Teiledaten, TStueckMitSiebenDetailzeilenUndSkizze)
{
    const auto gs = deutsch();
    auto P = neues_projekt();
    // The T-piece is given sketch type 2. The pipe behind it shows where the T-piece's taller
    // block ends.
    P->Teile[1][1] = tteil(1, 2);
    P->Teile[1][2] = rohrteil(2);
    P->Akt().Anz_Teile = 2;
    Auftrag a(*P);
    Teiledaten_Drucken(a.R);
    Aufzeichnung& rec = a.rec;

    const Zeile details[] = {{"Zetawert:", "0,0875"},
                             {"Durchmesser D2 [mm]:", "50,0000"},
                             {"Menge Q2 [Nm³/h]:", "10,5000"},
                             {"Menge Q2 [Bm³/h]:", "11,2500"},
                             {"Massestrom Q2 [kg/h]:", "12,1250"},
                             {"Flusszehrung [bar]:", "0,0018"},
                             {"Temperaturverlust [°C]:", "0,0000"}};
    // Seven detail rows from 6500 to 6500 + 6 × 500 = 9500. Labels are found by position and
    // values by text within the row.
    for (int i = 0; i < 7; ++i) {
        const int y = 6500 + 500 * i;
        const auto label = text_bei(rec, 0, 3500, y);
        ASSERT_TRUE(label) << y;
        EXPECT_EQ(label->text, u8(details[i].label));
        std::optional<Aufruf> wert;
        for (const Aufruf& t : rec.texte(0))
            if (t.y == y && t.text == u8(details[i].wert))
                wert = t;
        ASSERT_TRUE(wert) << details[i].label;
        EXPECT_EQ(rechter_rand(rec, *wert), 10500) << *wert;
    }
    // The sketch hangs from (3500, 6500 + 6 * 500 + 1000).
    const QList<Aufruf> z = zeichnungen(rec, 0);
    ASSERT_FALSE(z.isEmpty());
    EXPECT_EQ(z[0].art, Aufzeichnung::Art::Linie);
    EXPECT_EQ(strecke(z[0].x, z[0].y, z[0].x2, z[0].y2), strecke(5500, 12500, 6000, 12500));
    const auto beschriftung = text_auf(rec, 0, QStringLiteral("Strangdurchm."));
    ASSERT_TRUE(beschriftung);
    EXPECT_EQ(QPoint(beschriftung->x, beschriftung->y), QPoint(3500, 12600));

    // The pipe follows 8000 below the T-piece's line, back in 4 mm.
    const auto teil2 = text_bei(rec, 0, 3000, 14000);
    ASSERT_TRUE(teil2);
    EXPECT_EQ(teil2->text, QStringLiteral("Teil 2"));
    EXPECT_EQ(teil2->punkte, 11);
}

TEST(Teiledaten, AlleTeileBisHundert)
{
    const auto gs = deutsch();
    // No parts, parts spanning several pages, and every slot filled.
    for (int n : {0, 60, 100}) {
        SCOPED_TRACE(n);
        auto P = neues_projekt();
        for (int k = 1; k <= n; ++k) {
            P->Teile[1][k] = rohrteil(k);
            P->Teile[1][k].T_Anfang = 100.25L;
            P->Teile[1][k].P_Anfang = 10.5L;
        }
        P->Akt().Anz_Teile = n;
        // The calculation leaves the outlet state in the slot behind the last part.
        P->Akt().Tende = 75;
        P->Akt().Pende = 5;
        // When every slot is filled there is no slot behind the last part to hold the end state,
        // so only Tende and Pende are set.
        if (n < Max_Teile) {
            P->Teile[1][n + 1].T_Anfang = 75;
            P->Teile[1][n + 1].P_Anfang = 5;
        }
        Strangtexte_Fuellen(*P, 1);
        Auftrag a(*P, 19000, 28400);
        Teiledaten_Drucken(a.R);

        // The start sits one pipe step above 6000, so part 1 passes the order check. With n = 0
        // the end row is then expected at 3500 + 2500 = 6000.
        Lage vorher{1, 6000 - 2500};
        for (int k = 1; k <= n; ++k) {
            const std::vector<Lage> l = lagen_von(a.rec, k);
            ASSERT_EQ(l.size(), 1u) << "Teil " << k;
            // Each part must come later than the one before: either on a later page, or lower on
            // the same page.
            EXPECT_TRUE(l[0].seite > vorher.seite ||
                        (l[0].seite == vorher.seite && l[0].y > vorher.y))
                << "Teil " << k;
            vorher = l[0];
        }
        // Eight pipes fit a page at this size, so pages = ceil(n / 8) with at least one. That
        // gives 1 page for n = 0, (60 + 7) / 8 = 8 for 60 and (100 + 7) / 8 = 13 for 100.
        EXPECT_EQ(seitenzahl(a.rec), std::max(1, (n + 7) / 8));

        // "Strangende" once, right under the last part.
        int anzahl = 0;
        for (int s = 0; s < seitenzahl(a.rec); ++s)
            for (const Aufruf& t : a.rec.texte(s))
                anzahl += t.text == QStringLiteral("Strangende");
        EXPECT_EQ(anzahl, 1);
        const int letzte = seitenzahl(a.rec) - 1;
        const auto ende = text_auf(a.rec, letzte, QStringLiteral("Strangende"));
        ASSERT_TRUE(ende);
        EXPECT_EQ(ende->y, vorher.y + 2500);
        EXPECT_EQ(ende->x, 3000);

        // End values start where the texts of the last slot visited start: the empty slot
        // behind the last part, or slot 100.
        const QString t_zuletzt =
            n < Max_Teile ? QStringLiteral("75,0000") : QStringLiteral("100,2500");
        const QString p_zuletzt =
            n < Max_Teile ? QStringLiteral("5,0000") : QStringLiteral("10,5000");
        // Both end values are looked for by their text and by the end row's height on the last
        // page.
        std::optional<Aufruf> tende, pende;
        for (const Aufruf& t : a.rec.texte(letzte))
            if (t.y == ende->y && t.text == QStringLiteral("75,0000"))
                tende = t;
            else if (t.y == ende->y && t.text == QStringLiteral("5,0000"))
                pende = t;
        ASSERT_TRUE(tende && pende);
        EXPECT_EQ(tende->x, 14500 - breite(a.rec, t_zuletzt, 11, Schriftstil::Fett));
        EXPECT_EQ(pende->x, 18500 - breite(a.rec, p_zuletzt, 11, Schriftstil::Fett));
        // The end row is bold like the part lines.
        EXPECT_EQ(tende->stil, Schriftstil::Fett);
    }
}

// ---- Arrows and T-piece sketches
// -----------------------------------------------------------------

// The lines of an arrowhead with its tip at (x, y) and its base corners a, b: the closed
// triangle and the stem to the middle of the base.
std::set<Strecke> pfeilstrecken(int x, int y, QPoint a, QPoint b)
{
    // Integer division gives the base midpoint. For the tip (5000, 7000) with corners (4900, 7200)
    // and (5100, 7200), the stem runs to (5000, 7200). As a set of unordered segments, neither
    // drawing order nor direction matters.
    const QPoint m = (a + b) / 2;
    return {strecke(x, y, a.x(), a.y()), strecke(a.x(), a.y(), b.x(), b.y()),
            strecke(b.x(), b.y(), x, y), strecke(x, y, m.x(), m.y())};
}

struct Pfeilfall {
    int richtung;
    QPoint a, b; // base corners relative to the tip
};

TEST(Pfeil, EckenDerVierRichtungen)
{
    // y grows downward on the page. An arrow pointing up (0) has its base 200 below the tip, and
    // one pointing left (2) has it 200 to the right.
    const Pfeilfall faelle[] = {
        {0, {-100, 200}, {100, 200}},
        {1, {-100, -200}, {100, -200}},
        {2, {200, -100}, {200, 100}},
        {3, {-200, -100}, {-200, 100}},
    };
    const int x = 5000, y = 7000;
    for (const Pfeilfall& f : faelle) {
        SCOPED_TRACE(f.richtung);
        auto P = neues_projekt();
        Auftrag a(*P);
        // Another pen is set first. The arrow must draw with 70 and then leave 5 as the current
        // pen.
        a.rec.Stift_Setzen(5);
        Pfeil_Zeichnen(a.R, f.richtung, x, y);
        std::set<Strecke> gezeichnet;
        for (const Aufruf& z : zeichnungen(a.rec, 0)) {
            ASSERT_EQ(z.art, Aufzeichnung::Art::Linie);
            EXPECT_EQ(z.stift, 70);
            gezeichnet.insert(strecke(z.x, z.y, z.x2, z.y2));
        }
        EXPECT_EQ(gezeichnet, pfeilstrecken(x, y, QPoint(x, y) + f.a, QPoint(x, y) + f.b));
        EXPECT_EQ(a.rec.Stiftbreite(), 5);
    }
    // Directions outside 0 to 3 draw nothing at all.
    for (int richtung : {-1, 4}) {
        auto P = neues_projekt();
        Auftrag a(*P);
        Pfeil_Zeichnen(a.R, richtung, x, y);
        EXPECT_TRUE(zeichnungen(a.rec, 0).isEmpty()) << richtung;
    }
}

// One line or arc of a sketch, relative to its origin.
struct Stueck {
    // Relative to the sketch origin. A line uses the first four values. An arc's eight values are
    // compared in order with the recorded arc, with x offsets on even positions and y offsets on
    // odd ones.
    bool bogen;
    std::array<int, 8> w;
};
using Weg = std::vector<Stueck>;

Stueck linie(int x1, int y1, int x2, int y2)
{
    return {false, {x1, y1, x2, y2, 0, 0, 0, 0}};
}
Stueck bogen(int x1, int y1, int x2, int y2, int xa, int ya, int xe, int ye)
{
    return {true, {x1, y1, x2, y2, xa, ya, xe, ye}};
}

// The outline is seven pieces and is the same for every type. It is drawn first, with pen 70.
const Weg Umriss = {linie(2000, 2000, 2500, 2000),
                    bogen(2000, 1000, 3000, 2000, 2500, 2000, 3000, 1500),
                    linie(3000, 1500, 3000, 1000),
                    linie(3500, 1000, 3500, 1500),
                    bogen(3500, 1000, 4500, 2000, 3500, 1500, 4000, 2000),
                    linie(4000, 2000, 4500, 2000),
                    linie(2000, 3000, 4500, 3000)};
const Weg S = {linie(2000, 2500, 4500, 2500)};
// The same straight run as S, but ending at 4300 instead of 4500.
const Weg S_kurz = {linie(2000, 2500, 4300, 2500)};
// The branch: a short stretch of the run, an arc, then a vertical line at x 3250 up to `e`, 1000
// or 1200.
Weg L(int e)
{
    return {linie(2000, 2500, 2500, 2500), bogen(1750, 1000, 3250, 2500, 2500, 2500, 3250, 1750),
            linie(3250, 1750, 3250, e)};
}
// An arc going right, then the run to 4500.
const Weg R = {bogen(3250, 1000, 4750, 2500, 3250, 1750, 4000, 2500),
               linie(4000, 2500, 4500, 2500)};

// The same codes Pfeil_Zeichnen takes: 0 up, 1 down, 2 left, 3 right.
enum { Hoch = 0, Runter = 1, Links = 2, Rechts = 3 };
struct Pfeilspitze {
    int richtung, x, y;
};

// x and y are relative to the origin. For a centred label x is the text's middle, otherwise its
// left edge.
struct Beschriftung {
    const char* text;
    int x, y;
    bool zentriert, fett;
};

// `duenn` and `dick` are checked in drawing order. `dick_nach_pfeilen` puts the thick group after
// the arrows, as the fourth group instead of the third.
struct Skizzenfall {
    int typ;
    Weg duenn, dick;
    bool dick_nach_pfeilen;
    std::vector<Pfeilspitze> pfeile;
    std::vector<Beschriftung> texte;
};

// The three run labels come first. Texts are compared index by index, so the order here is the
// required drawing order.
std::vector<Beschriftung> beschriftung_strang(std::vector<Beschriftung> weitere)
{
    std::vector<Beschriftung> b = {{"Strangdurchm.", 0, 2100, false, false},
                                   {"Strangmenge.", 0, 2500, false, false},
                                   {"Durchmesser 2", 3250, 200, true, false}};
    b.insert(b.end(), weitere.begin(), weitere.end());
    return b;
}

const std::vector<Beschriftung> Fluss_zehrung = {{"Fluss-", 2000, 1200, false, true},
                                                 {"zehrung", 2000, 1500, false, true}};

// Takes `b` by value and appends, so the shared lists above stay unchanged.
std::vector<Beschriftung> mit(std::vector<Beschriftung> b, const std::vector<Beschriftung>& weitere)
{
    b.insert(b.end(), weitere.begin(), weitere.end());
    return b;
}

std::vector<Skizzenfall> skizzenfaelle()
{
    // Types 1 and 3 share these labels: the run labels, "Menge 2" centred at the top, and the bold
    // two-line "Fluss-"/"zehrung".
    const auto typ_1_3 =
        beschriftung_strang(mit({{"Menge 2", 3250, 600, true, false}}, Fluss_zehrung));
    // For types 5 and 6 the roles swap. The branch is labelled at the left and the run at the top.
    const auto typ_5_6 = mit({{"Durchmesser 2", 0, 2100, false, false},
                              {"Menge 2", 0, 2500, false, false},
                              {"Strangdm.", 3250, 200, true, false},
                              {"Strangmenge", 3250, 600, true, false}},
                             Fluss_zehrung);
    // Types 2 and 4 put the loss label, bold and centred, below the sketch.
    const Beschriftung unten = {"Flusszehrung", 3250, 3200, true, true};
    return {
        {1,
         S,
         L(1000),
         false,
         {{Hoch, 3250, 1000}, {Rechts, 2200, 2500}, {Rechts, 4500, 2500}},
         typ_1_3},
        {2,
         L(1000),
         S,
         true,
         {{Hoch, 3250, 1000}, {Rechts, 4500, 2500}, {Rechts, 2200, 2500}},
         beschriftung_strang({{"Menge 2", 4900, 2350, false, false}, unten})},
        {3,
         S_kurz,
         L(1200),
         false,
         {{Runter, 3250, 1200}, {Links, 4300, 2500}, {Links, 2000, 2500}},
         typ_1_3},
        {4,
         L(1000),
         S,
         true,
         {{Runter, 3250, 1200}, {Links, 4300, 2500}, {Links, 2000, 2500}},
         beschriftung_strang({{"Menge 2", 5600, 2350, true, false}, unten})},
        {5,
         R,
         L(1200),
         false,
         {{Runter, 3250, 1200}, {Rechts, 4500, 2500}, {Links, 2000, 2500}},
         typ_5_6},
        {6,
         R,
         L(1200),
         false,
         {{Hoch, 3250, 1000}, {Links, 4300, 2500}, {Rechts, 2200, 2500}},
         typ_5_6},
    };
}

// Same corner offsets as in the Pfeil test, moved from relative to absolute coordinates. The
// default branch covers Rechts.
std::set<Strecke> pfeil_erwartet(const Pfeilspitze& p, int a, int b)
{
    const int x = a + p.x, y = b + p.y;
    switch (p.richtung) {
    case Hoch: return pfeilstrecken(x, y, {x - 100, y + 200}, {x + 100, y + 200});
    case Runter: return pfeilstrecken(x, y, {x - 100, y - 200}, {x + 100, y - 200});
    case Links: return pfeilstrecken(x, y, {x + 200, y - 100}, {x + 200, y + 100});
    default: return pfeilstrecken(x, y, {x - 200, y - 100}, {x - 200, y + 100});
    }
}

// Compares drawn lines and arcs with a path in drawing order; lines may run either way.
void weg_pruefen(const QList<Aufruf>& gezeichnet, const Weg& weg, int a, int b, const char* was)
{
    // The count is asserted first, so the indexed loop never reads past the drawn calls.
    ASSERT_EQ(gezeichnet.size(), qsizetype(weg.size())) << was;
    for (std::size_t i = 0; i < weg.size(); ++i) {
        const Stueck& s = weg[i];
        const Aufruf& z = gezeichnet[qsizetype(i)];
        if (s.bogen) {
            ASSERT_EQ(z.art, Aufzeichnung::Art::Bogen) << was << " " << i << ": " << z;
            QList<int> w;
            for (int k = 0; k < 8; ++k)
                w << s.w[k] + (k % 2 ? b : a);
            EXPECT_EQ(z.bogen, w) << was << " " << i;
        } else {
            ASSERT_EQ(z.art, Aufzeichnung::Art::Linie) << was << " " << i << ": " << z;
            EXPECT_EQ(strecke(z.x, z.y, z.x2, z.y2),
                      strecke(a + s.w[0], b + s.w[1], a + s.w[2], b + s.w[3]))
                << was << " " << i << ": " << z;
        }
    }
}

TEST(TStueckSkizze, LinienBoegenPfeileUndBeschriftung)
{
    // A fixed origin. All expected coordinates are offsets from it.
    const int a = 3500, b = 10000;
    for (const Skizzenfall& f : skizzenfaelle()) {
        SCOPED_TRACE(f.typ);
        auto P = neues_projekt();
        Auftrag auftrag(*P);
        Aufzeichnung& rec = auftrag.rec;
        // A pen different from every pen the sketch uses, so restoring it can be checked.
        rec.Stift_Setzen(5);
        T_Stueck_Zeichnen(auftrag.R, a, b, f.typ);

        // Runs of drawing calls with the same pen: outline 70, thin 20, thick 60, arrows 70.
        QList<std::pair<int, QList<Aufruf>>> gruppen;
        // Consecutive calls with the same pen form a group, and each change of pen starts a new
        // one.
        for (const Aufruf& z : zeichnungen(rec, 0)) {
            if (gruppen.isEmpty() || gruppen.last().first != z.stift)
                gruppen.append(std::make_pair(z.stift, QList<Aufruf>{}));
            gruppen.last().second << z;
        }
        // Exactly four groups: outline, thin, thick and arrows. A pen repeated out of order would
        // make five or more.
        ASSERT_EQ(gruppen.size(), 4);
        const int pfeile = f.dick_nach_pfeilen ? 2 : 3;
        const int dick = f.dick_nach_pfeilen ? 3 : 2;
        EXPECT_EQ(gruppen[0].first, 70);
        EXPECT_EQ(gruppen[1].first, 20);
        EXPECT_EQ(gruppen[dick].first, 60);
        EXPECT_EQ(gruppen[pfeile].first, 70);
        weg_pruefen(gruppen[0].second, Umriss, a, b, "Umriss");
        weg_pruefen(gruppen[1].second, f.duenn, a, b, "dünn");
        weg_pruefen(gruppen[dick].second, f.dick, a, b, "dick");
        // Arrows are compared as one set of segments, so their order and the order inside each
        // arrow do not matter.
        std::set<Strecke> erwartet, gezeichnet;
        for (const Pfeilspitze& p : f.pfeile) {
            const auto s = pfeil_erwartet(p, a, b);
            erwartet.insert(s.begin(), s.end());
        }
        for (const Aufruf& z : gruppen[pfeile].second) {
            ASSERT_EQ(z.art, Aufzeichnung::Art::Linie) << z;
            gezeichnet.insert(strecke(z.x, z.y, z.x2, z.y2));
        }
        EXPECT_EQ(gezeichnet, erwartet);

        // The old pen is back before the first label.
        int stift = -1;
        bool text_gesehen = false;
        for (const Aufruf& z : rec.seiten[0]) {
            if (z.art == Aufzeichnung::Art::Text && !text_gesehen) {
                text_gesehen = true;
                EXPECT_EQ(stift, 5);
            }
            if (z.art == Aufzeichnung::Art::Stift)
                stift = z.stift;
            // After the first label, only texts and pen calls may follow; no further drawing comes
            // after the labels.
            if (text_gesehen) {
                EXPECT_TRUE(z.art == Aufzeichnung::Art::Text || z.art == Aufzeichnung::Art::Stift)
                    << z;
            }
        }
        EXPECT_EQ(rec.Stiftbreite(), 5);

        const QList<Aufruf> texte = rec.texte(0);
        // Same count and order as the expected labels, each at 7 points.
        ASSERT_EQ(texte.size(), qsizetype(f.texte.size()));
        for (std::size_t i = 0; i < f.texte.size(); ++i) {
            const Beschriftung& e = f.texte[i];
            const Aufruf& t = texte[qsizetype(i)];
            EXPECT_EQ(t.text, u8(e.text));
            EXPECT_EQ(t.y, b + e.y) << t;
            EXPECT_EQ(t.punkte, 7) << t;
            EXPECT_EQ(t.stil, e.fett ? Schriftstil::Fett : Schriftstil::Normal) << t;
            // A centred label's left edge is its middle less half its width, measured on the
            // recorded text.
            const int x = e.zentriert ? a + e.x - breite(rec, t) / 2 : a + e.x;
            EXPECT_EQ(t.x, x) << t;
        }
    }
}

// ---- Sums
// -----------------------------------------------------------------------------------------

void strang_setzen(Projekt& P, int s, const QString& name, Real T, Real p, Real dt, Real dp)
{
    // The fields are set before Ergebnis_Festhalten, so the recorded result matches them. Changing
    // a field afterwards makes the run count as changed.
    Strang_Initialisieren(P, s);
    StrangRecord& r = P.Straenge[s];
    r.Strangname = name;
    r.Trel = T;
    r.Prel = p;
    r.dt = dt;
    r.dp = dp;
    Ergebnis_Festhalten(P, s, true); // calculated for what it holds now
}

TEST(Strangsummen, ZeilenUndSummen)
{
    const auto gs = deutsch();
    auto P = neues_projekt();
    // Each pressure loss shows as 0,1234; their sum is formed from the values, 0,37032.
    strang_setzen(*P, 1, QStringLiteral("Vorlauf"), 80, 6, 5, 0.12344L);
    strang_setzen(*P, 2, u8("Rücklauf"), 60, 4.5L, 6, 0.12344L);
    strang_setzen(*P, 3, QStringLiteral("Dampf"), 180.5L, 10, 1.5L, 0.12344L);
    P->Anzahl_Straenge = 3;
    Auftrag a(*P);
    Strangsummen_Drucken(a.R);
    Aufzeichnung& rec = a.rec;

    // The heading is underlined at 3900 like every report title.
    const auto kopf = text_auf(rec, 0, u8("Summe aller Stränge"));
    ASSERT_TRUE(kopf);
    EXPECT_EQ(kopf->stil, Schriftstil::Unterstrichen);
    EXPECT_EQ(kopf->y, 3900);

    const auto strang = text_auf(rec, 0, QStringLiteral("Strang"));
    ASSERT_TRUE(strang);
    // The name column is left-aligned at 1000. The four value columns are right-aligned to the
    // edges listed below.
    EXPECT_EQ(QPoint(strang->x, strang->y), QPoint(1000, 5500));
    const std::pair<const char*, int> spalten[] = {{"Anfangstemp. [°C]", 7000},
                                                   {"Anfangsdruck [bar]", 11000},
                                                   {"Temperaturverlust [°C]", 16000},
                                                   {"Flusszehrung [bar]", 20000}};
    for (const auto& [text, x] : spalten) {
        const auto k = text_auf(rec, 0, u8(text));
        ASSERT_TRUE(k) << text;
        EXPECT_EQ(k->y, 5500);
        EXPECT_EQ(rechter_rand(rec, *k), x) << text;
        EXPECT_EQ(k->stil, Schriftstil::Fett);
        EXPECT_EQ(k->punkte, 11);
    }

    const std::vector<std::vector<const char*>> zeilen = {
        {"Vorlauf", "80,0000", "6,0000", "5,0000", "0,1234"},
        {"Rücklauf", "60,0000", "4,5000", "6,0000", "0,1234"},
        {"Dampf", "180,5000", "10,0000", "1,5000", "0,1234"}};
    for (int i = 0; i < 3; ++i) {
        // Data rows start at 6500, 1000 below the headers at 5500, then 500 apart.
        const int y = 6500 + 500 * i;
        QList<Aufruf> zeile;
        for (const Aufruf& t : rec.texte(0))
            if (t.y == y)
                zeile << t;
        ASSERT_EQ(zeile.size(), 5) << y;
        // Sorting by x puts the name first and then the columns from left to right, whatever order
        // they were drawn in.
        std::sort(zeile.begin(), zeile.end(),
                  [](const Aufruf& l, const Aufruf& r) { return l.x < r.x; });
        EXPECT_EQ(zeile[0].text, u8(zeilen[i][0]));
        EXPECT_EQ(zeile[0].x, 1000);
        const int raender[] = {7000, 11000, 16000, 20000};
        for (int s = 1; s < 5; ++s) {
            EXPECT_EQ(zeile[s].text, u8(zeilen[i][s]));
            EXPECT_EQ(rechter_rand(rec, zeile[s]), raender[s - 1]) << zeile[s];
            EXPECT_EQ(zeile[s].stil, Schriftstil::Normal);
        }
    }

    // One empty line, then the sums under their columns, and which runs they cover.
    const auto summe = text_auf(rec, 0, QStringLiteral("Summe: "));
    ASSERT_TRUE(summe);
    // The last run row is at 7500, then one empty row at 8000 and the sums at 8500. The line
    // telling which runs were summed follows at 9000.
    EXPECT_EQ(QPoint(summe->x, summe->y), QPoint(1000, 8500));
    // 5 + 6 + 1.5 = 12.5, and 3 × 0.12344 = 0.37032, shown as "0,3703". A sum of the rounded
    // "0,1234" values would give 0,3702.
    const auto sdt = text_auf(rec, 0, QStringLiteral("12,5000"));
    const auto sdp = text_auf(rec, 0, QStringLiteral("0,3703"));
    ASSERT_TRUE(sdt && sdp);
    EXPECT_EQ(sdt->y, 8500);
    EXPECT_EQ(rechter_rand(rec, *sdt), 16000);
    EXPECT_EQ(sdp->y, 8500);
    EXPECT_EQ(rechter_rand(rec, *sdp), 20000);
    const auto umfang = text_auf(rec, 0, u8("Summe über alle 3 Stränge (klassisch)."));
    ASSERT_TRUE(umfang);
    EXPECT_EQ(QPoint(umfang->x, umfang->y), QPoint(1000, 9000));
}

// A run whose results are not its own (changed inputs, a failure, never calculated) shows no
// losses and stays out of the sums, which say so.
TEST(Strangsummen, NurGueltigeErgebnisseZaehlen)
{
    // Only run 1 stays valid. Runs 2, 3 and 4 lose their validity in three different ways.
    const auto gs = deutsch();
    auto P = neues_projekt();
    strang_setzen(*P, 1, QStringLiteral("Vorlauf"), 80, 6, 5, 0.5L);
    strang_setzen(*P, 2, QStringLiteral("Rücklauf"), 60, 4.5L, 7, 0.25L);
    strang_setzen(*P, 3, QStringLiteral("Dampf"), 180, 10, 1.5L, 0.125L);
    strang_setzen(*P, 4, QStringLiteral("Neu"), 20, 1, 0, 0);
    P->Anzahl_Straenge = 4;
    P->Straenge[2].Trel = 61;                       // changed since its calculation
    Ergebnis_Festhalten(*P, 3, false, u8("Grund")); // its last calculation failed
    P->Straenge[4].Ergebnis = {};                   // never calculated

    Auftrag a(*P);
    Strangsummen_Drucken(a.R);
    const QStringList texte = [&] {
        QStringList t;
        for (const Aufruf& x : a.rec.texte(0))
            t << x.text;
        return t;
    }();
    // Run 1's loss appears both in its row and as the sum, since it is the only summed run.
    EXPECT_TRUE(texte.contains(QStringLiteral("5,0000")));
    EXPECT_TRUE(texte.contains(QStringLiteral("0,5000")));
    EXPECT_FALSE(texte.contains(QStringLiteral("7,0000")));
    EXPECT_FALSE(texte.contains(QStringLiteral("0,1250")));
    // Two loss columns for each of the three invalid runs, so six dashes.
    EXPECT_EQ(texte.count(QStringLiteral("-")), 6);
    EXPECT_TRUE(texte.contains(u8("Summe über 1 von 4 Strängen (klassisch).")));
    const QString alle = texte.join(u' ');
    // Only the text from "Nicht in der Summe" on is searched, so each reason must stand in that
    // list of left-out runs.
    const QString ausgelassen = alle.mid(alle.indexOf(QStringLiteral("Nicht in der Summe")));
    EXPECT_TRUE(ausgelassen.contains(u8("Strang 2 (Eingaben geändert)")));
    EXPECT_TRUE(ausgelassen.contains(u8("Strang 3 (Berechnung fehlgeschlagen: Grund)")));
    EXPECT_TRUE(ausgelassen.contains(u8("Strang 4 (nicht berechnet)")))
        << ausgelassen.toStdString();
    // Checks every text from 0 to the page height.
    const QStringList fehler = lagefehler(a.rec, 0, a.R.Seitenhoehe);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
}

// A name too wide for its column is cut with "…" where the next column's value begins, so that
// no number is covered; a name that fits stays whole.
TEST(LangeNamen, WerdenAnIhrerSpalteAbgeschnitten)
{
    const auto gs = deutsch();
    auto P = neues_projekt();
    // "W" is a wide letter, so 30 and 60 of them overflow the name columns.
    const QString strang = QString(30, u'W');
    const QString teil = QString(60, u'W');
    strang_setzen(*P, 1, strang, 180.5L, 10, 1.5L, 0.1L);
    strang_setzen(*P, 2, QStringLiteral("Kurz"), 80, 6, 5, 0.1L);
    P->Anzahl_Straenge = 2;
    P->Teile[1][1] = rohrteil(1);
    P->Teile[1][1].Benennung = teil;
    P->Teile[1][1].T_Anfang = 180.5L;
    P->Straenge[1].Anz_Teile = 1;
    // A calculated run for the comparison of both methods.
    auto V = wasserstrang();
    teile_setzen(*V, {rohr(100)});
    V->Teil(1).Benennung = QString(40, u'W');

    struct Fall {
        const char* bericht;
        void (*drucken)(Druckrahmen&);
        Projekt& projekt;
        QString name;
        QString wert; // the value right of the name in its row that must stay readable
    };
    // The comparison case gives no expected neighbour text, so only the distance to it is checked.
    const Fall faelle[] = {
        {"Summen", Strangsummen_Drucken, *P, strang, QStringLiteral("180,5000")},
        {"Teile", Teiledaten_Drucken, *P, teil, QStringLiteral("180,5000")},
        {"Vergleich", Vergleich_Drucken, *V, V->Teil(1).Benennung, QString()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.bericht);
        Auftrag a(f.projekt);
        f.drucken(a.R);
        std::optional<Aufruf> name;
        // The last text ending in "…" is taken as the cut name.
        for (const Aufruf& t : a.rec.texte(0))
            if (t.text.endsWith(u'…'))
                name = t;
        ASSERT_TRUE(name);
        // Without the ellipsis the text must be a prefix of the full name, and longer than 10
        // characters, so the name is cut at the column and not shortened further.
        EXPECT_TRUE(f.name.startsWith(name->text.chopped(1)));
        EXPECT_GT(name->text.size(), 10);
        // The nearest text right of the name in its row.
        std::optional<Aufruf> wert;
        // The nearest non-empty text to the right of the name in the same row is the one the name
        // must not reach.
        for (const Aufruf& t : a.rec.texte(0))
            if (t.y == name->y && t.x > name->x && !t.text.isEmpty() && (!wert || t.x < wert->x))
                wert = t;
        ASSERT_TRUE(wert);
        if (!f.wert.isEmpty()) {
            EXPECT_EQ(wert->text, f.wert);
        }
        // The name ends at least Spaltenabstand before that value begins.
        EXPECT_LE(rechter_rand(a.rec, *name), wert->x - Spaltenabstand);
        const QStringList fehler = lagefehler(a.rec, 0, a.R.Seitenhoehe);
        EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
    }
    // A new print of the sums, to check that the short name of run 2 appears whole.
    Auftrag a(*P);
    Strangsummen_Drucken(a.R);
    EXPECT_TRUE(text_auf(a.rec, 0, QStringLiteral("Kurz")));
}

TEST(Strangsummen, VieleStraengeLaufenAufEineNeueSeite)
{
    const auto gs = deutsch();
    auto P = neues_projekt();
    // Every run has dt 1 and dp 0.5, so the sums checked at the end are Max_Straenge × 1 and
    // Max_Straenge × 0.5.
    for (int s = 1; s <= Max_Straenge; ++s)
        strang_setzen(*P, s, QStringLiteral("Lauf %1").arg(s), 20, 1, 1, 0.5L);
    P->Anzahl_Straenge = Max_Straenge;
    // A short page, so the runs must spill onto a second page.
    const int hoehe = 21000;
    Auftrag a(*P, 19000, hoehe);
    Strangsummen_Drucken(a.R);
    Aufzeichnung& rec = a.rec;
    ASSERT_EQ(seitenzahl(rec), 2);

    // Starts one row above the first data row at 6500, so run 1 passes the one-row-below check.
    Lage vorher{1, 6000};
    int letzte_auf_seite_1 = 0;
    for (int s = 1; s <= Max_Straenge; ++s) {
        std::vector<Lage> l;
        for (int seite = 0; seite < 2; ++seite)
            for (const Aufruf& t : rec.texte(seite))
                if (t.x == 1000 && t.text == QStringLiteral("Lauf %1").arg(s))
                    l.push_back({seite + 1, t.y});
        ASSERT_EQ(l.size(), 1u) << s;
        // Each run is either exactly one row below the previous one or on the next page.
        EXPECT_TRUE(l[0].seite > vorher.seite || l[0].y == vorher.y + 500) << s;
        // Every run row fits completely, font height included, above the bottom margin.
        EXPECT_LE(l[0].y + Schrifthoehe(11), hoehe - Unterer_Seitenrand) << s;
        if (l[0].seite == 2 && vorher.seite == 1) {
            // On page 2 the first run is again at 6500, under the repeated headers.
            EXPECT_EQ(l[0].y, 6500);
        }
        if (l[0].seite == 1)
            letzte_auf_seite_1 = l[0].y;
        vorher = l[0];
    }
    // The first page is used up to its bottom margin before the break.
    EXPECT_GT(letzte_auf_seite_1 + 500 + Schrifthoehe(11), hoehe - Unterer_Seitenrand);

    // The new page repeats the title block, the heading and the column headers.
    EXPECT_TRUE(text_auf(rec, 1, QStringLiteral("Seite2")));
    EXPECT_TRUE(text_auf(rec, 1, u8("Flusszehrung für Windows")));
    EXPECT_EQ(titel(rec, 1), u8("Summe aller Stränge"));
    for (const char* k : {"Strang", "Anfangstemp. [°C]", "Anfangsdruck [bar]",
                          "Temperaturverlust [°C]", "Flusszehrung [bar]"}) {
        const auto t = text_auf(rec, 1, u8(k));
        ASSERT_TRUE(t) << k;
        EXPECT_EQ(t->y, 5500) << k;
        EXPECT_EQ(t->stil, Schriftstil::Fett) << k;
    }
    const auto summe = text_auf(rec, 1, QStringLiteral("Summe: "));
    ASSERT_TRUE(summe);
    // The sums are one empty row below the last run, 1000 below it, and also fit above the margin.
    EXPECT_EQ(summe->y, vorher.y + 1000);
    EXPECT_LE(summe->y + Schrifthoehe(11), hoehe - Unterer_Seitenrand);
    EXPECT_TRUE(text_auf(rec, 1, QStringLiteral("50,0000")));
    EXPECT_TRUE(text_auf(rec, 1, QStringLiteral("25,0000")));
}

// ---- Medium data
// ----------------------------------------------------------------------------------

struct Tabellenfall {
    const char* name;
    std::vector<int> eintraege; // table rows that hold a value; all others carry the end mark
    bool rechte_koepfe;
};

// For i = 1 the temperature is −5, for i = 26 it is 120 and for i = 30 it is 140.
Real temperatur_von(int i)
{
    return 5 * i - 10;
}
// Each row's viscosity differs, and i = 1 gives "1,1234".
Real viskositaet_von(int i)
{
    return i + 0.1234L;
}
// i = 1 gives 999.875, shown as "999,8750".
Real dichte_von(int i)
{
    return 1000 - i * 0.125L;
}

std::vector<int> bis(int n)
{
    std::vector<int> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(i);
    return v;
}

TEST(Mediendaten, FluessigkeitInZweiBloecken)
{
    const auto gs = deutsch();
    // Rows 1 to 10 are filled, row 11 keeps the end mark, and row 12 is filled again.
    std::vector<int> mit_luecke = bis(10);
    mit_luecke.push_back(12); // behind an end mark in row 11
    const Tabellenfall faelle[] = {
        {"30 Einträge", bis(30), true},
        {"25 Einträge", bis(25), false},
        {"10 Einträge", bis(10), false},
        {"Eintrag hinter der Endemarke", mit_luecke, false},
    };
    // Right edges of the three columns. The right block is 9000 further right than the left one.
    const int links[] = {4500, 7300, 10100};
    const int rechts[] = {13500, 16300, 19100};
    for (const Tabellenfall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto P = neues_projekt();
        P->Nachkommastellen = 2; // the medium reports keep their own decimals
        MediumFrecord M;
        M.Mediumname = QStringLiteral("glykol.FLU");
        M.cp = 3.85L;
        M.DichteNorm = 1043.2L;
        // Every row is first marked as empty; the listed entries then overwrite their rows.
        for (int i = 1; i <= Max_Tabellenzeilen; ++i)
            M.Temperatur[i] = Tabellenende;
        for (int i : f.eintraege) {
            M.Temperatur[i] = temperatur_von(i);
            M.Viskositaet[i] = viskositaet_von(i);
            M.Dichte[i] = dichte_von(i);
        }
        Auftrag a(*P, 21000, 29700);
        F_Mediendaten_Drucken(a.R, M);
        Aufzeichnung& rec = a.rec;

        EXPECT_EQ(titel(rec, 0), QStringLiteral("Mediumdaten"));
        const auto medium = text_bei(rec, 0, Linker_Rand, 5500);
        // "glykol.FLU" is expected as "Glykol", bold and right-aligned in the medium row at 5500.
        const auto name = text_auf(rec, 0, QStringLiteral("Glykol"));
        ASSERT_TRUE(medium && name);
        EXPECT_EQ(medium->text, QStringLiteral("Medium:"));
        EXPECT_EQ(medium->stil, Schriftstil::Fett);
        EXPECT_EQ(name->stil, Schriftstil::Fett);
        EXPECT_EQ(name->y, 5500);
        EXPECT_EQ(rechter_rand(rec, *name), 21000 - 2700);

        const Zeile kopf[] = {{"Aggregatzustand:", "flüssig"},
                              {"Wärmekapazität cp [Kj/kg K]", "3,8500"},
                              {"Dichte im Normzustand [kg/m³]", "1043,2000"}};
        for (int i = 0; i < 3; ++i) {
            // Head rows at 6250, 6750 and 7250, with values right-aligned 2700 in from the width
            // 21000.
            const int y = 6250 + 500 * i;
            const auto label = text_bei(rec, 0, Linker_Rand, y);
            const auto wert = text_auf(rec, 0, u8(kopf[i].wert));
            ASSERT_TRUE(label && wert) << kopf[i].label;
            EXPECT_EQ(label->text, u8(kopf[i].label));
            EXPECT_EQ(label->stil, Schriftstil::Normal);
            EXPECT_EQ(wert->y, y);
            EXPECT_EQ(rechter_rand(rec, *wert), 21000 - 2700);
        }

        // Column headers at 8750; the right block's only when row 26 holds a value.
        std::set<std::tuple<QString, int>> koepfe, koepfe_erwartet;
        const char* kopftexte[] = {"Temp. [°C]", "Visk. [cSt]", "Dichte [kg/m³]"};
        for (int k = 0; k < 3; ++k) {
            koepfe_erwartet.insert({u8(kopftexte[k]), links[k]});
            // Only the 30-entry case has anything from row 26 on, so only there the right block's
            // headers are expected.
            if (f.rechte_koepfe)
                koepfe_erwartet.insert({u8(kopftexte[k]), rechts[k]});
        }
        for (const Aufruf& t : rec.texte(0))
            if (t.y == 8750) {
                EXPECT_EQ(t.stil, Schriftstil::Fett) << t;
                koepfe.insert({t.text, rechter_rand(rec, t)});
            }
        EXPECT_EQ(koepfe, koepfe_erwartet);

        // Rows from 9750, 500 apart: entry r left, entry r + 25 right, 4 decimals.
        std::set<std::tuple<QString, int, int>> zellen, zellen_erwartet;
        for (int i : f.eintraege) {
            // Entry i sits in block row (i − 1) mod 25. Entry 26 goes to the top of the right
            // block at 9750, and entry 12 to 9750 + 500 × 11 = 15250, even behind the end mark in
            // row 11.
            const int y = 9750 + 500 * ((i - 1) % 25);
            const int* spalten = i <= 25 ? links : rechts;
            zellen_erwartet.insert({de(double(temperatur_von(i)), 4), spalten[0], y});
            zellen_erwartet.insert({de(double(viskositaet_von(i)), 4), spalten[1], y});
            zellen_erwartet.insert({de(double(dichte_von(i)), 4), spalten[2], y});
        }
        // Every text from 9750 down must be one of the expected cells, in normal style. Any extra
        // text makes the sets differ.
        for (const Aufruf& t : texte_ab(rec, 0, 9750)) {
            EXPECT_EQ(t.stil, Schriftstil::Normal) << t;
            zellen.insert({t.text, rechter_rand(rec, t), t.y});
        }
        EXPECT_EQ(zellen, zellen_erwartet);
        // The block takes 25 lines, however many of them are filled.
        EXPECT_EQ(a.R.Zeile_Y, 9750 + 25 * 500);
    }
}

TEST(Mediendaten, GasMitZweiNachkommastellen)
{
    const auto gs = deutsch();
    auto P = neues_projekt();
    // Two decimals: 1.2931 shows as "1,29", 0.0171 as "0,02", 110.5 as "110,50" and 1.007 as
    // "1,01".
    MediumGrecord M;
    M.Mediumname = QStringLiteral("luft.GAS");
    M.DichteNorm = 1.2931L;
    M.VNorm = 0.0171L;
    M.c = 110.5L;
    M.cp = 1.007L;
    Auftrag a(*P);
    G_Mediendaten_Drucken(a.R, M);
    Aufzeichnung& rec = a.rec;

    EXPECT_EQ(titel(rec, 0), QStringLiteral("Mediumdaten"));
    const auto name = text_auf(rec, 0, QStringLiteral("Luft"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->y, 5500);
    EXPECT_EQ(name->stil, Schriftstil::Fett);
    const Zeile zeilen[] = {{"Aggregatzustand:", "gasförmig"},
                            {"Dichte im Normzustand (20°C) [kg/m³]", "1,29"},
                            {"Dynamische Viskosität im Normzustand [cPoise]", "0,02"},
                            {"Sutterlandkonstante c", "110,50"},
                            {"Wärmekapazität cp [Kj/kg K]", "1,01"}};
    const QList<Aufruf> t = texte_ab(rec, 0, 6000);
    // Five labels and five values below 6000. The medium row at 5500 lies above this range.
    ASSERT_EQ(t.size(), 10);
    for (int i = 0; i < 5; ++i) {
        // The gas has five head rows, 6250 to 8250, and no table; the frame's line ends after the
        // fifth row.
        const int y = 6250 + 500 * i;
        const auto label = text_bei(rec, 0, Linker_Rand, y);
        ASSERT_TRUE(label) << y;
        EXPECT_EQ(label->text, u8(zeilen[i].label));
        std::optional<Aufruf> wert;
        for (const Aufruf& x : t)
            if (x.y == y && x.x != Linker_Rand)
                wert = x;
        ASSERT_TRUE(wert) << zeilen[i].label;
        EXPECT_EQ(wert->text, u8(zeilen[i].wert));
        // Values are right-aligned 2700 in from the default width 19000.
        EXPECT_EQ(rechter_rand(rec, *wert), 19000 - 2700);
        EXPECT_EQ(wert->stil, Schriftstil::Normal);
    }
    EXPECT_EQ(a.R.Zeile_Y, 6250 + 5 * 500);
}

// ---- The whole job
// ----------------------------------------------------------------------------------

struct Auftragsfall {
    const char* name;
    Berichtsauswahl wahl;
    int rohre;
    bool gas;
    // The expected title of each page in print order. Its length is the expected page count.
    std::vector<const char*> titel;
};

// Two runs; the second is current and has `rohre` pipes.
std::unique_ptr<Projekt> auftragsprojekt(int rohre, bool gas)
{
    // Run 1 has only a name, and run 2 is current with `rohre` pipes, so the run data must come
    // from run 2.
    auto P = neues_projekt();
    Strang_Initialisieren(*P, 2);
    P->Anzahl_Straenge = 2;
    P->Akt_Strang = 2;
    P->Straenge[1].Strangname = QStringLiteral("Erster Strang");
    StrangRecord& r = P->Akt();
    r.Strangname = QStringLiteral("Zweiter Strang");
    for (int k = 1; k <= rohre; ++k)
        P->Teil(k) = rohrteil(k);
    r.Anz_Teile = rohre;
    if (gas) {
        r.Aggregatzustand = Gasfoermig;
        r.Mediumdatei = QStringLiteral("Luft.GAS");
        P->Akt_Gas.Mediumname = QStringLiteral("Luft.GAS");
        P->Akt_Gas.DichteNorm = 1.293L;
    } else {
        r.Mediumdatei = QStringLiteral("Testwasser.FLU");
        // A table of temperature, viscosity and density. The norm density is set to 0 here, so the
        // density printed as norm must come from the 20 °C row, 998.2.
        fluessigkeit_setzen(*P, {{0, 1.79L, 999.8L}, {20, 1.0034L, 998.2L}, {100, 0.29L, 958.4L}});
        P->Akt_Fluessigkeit.DichteNorm = 0;
    }
    // The display texts are filled for run 2, the run the reports print.
    Strangtexte_Fuellen(*P, 2);
    return P;
}

TEST(Berichte, SeitenDesAuftrags)
{
    const auto gs = deutsch();
    const char* Str = "Strangdaten";
    const char* Tei = "Teiledaten";
    const char* Med = "Mediumdaten";
    const char* Sum = "Summe aller Stränge";
    // The selection fields are, in order, run data, parts, medium and sums. Twenty pipes take
    // three parts pages.
    const Auftragsfall faelle[] = {
        {"alle vier", {true, true, true, true}, 2, false, {Str, Tei, Med, Sum}},
        {"alle vier, Teile über drei Seiten",
         {true, true, true, true},
         20,
         false,
         {Str, Tei, Tei, Tei, Med, Sum}},
        {"nur Summen", {false, false, false, true}, 2, false, {Sum}},
        {"nur Teile", {false, true, false, false}, 20, false, {Tei, Tei, Tei}},
        {"Strang- und Mediendaten eines Gases", {true, false, true, false}, 2, true, {Str, Med}},
    };
    for (const Auftragsfall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto P = auftragsprojekt(f.rohre, f.gas);
        Aufzeichnung rec;
        // A fresh recording, so the page count covers only this job.
        Berichte_Drucken(rec, *P, f.wahl);

        // One page per report (the parts may take several), none empty at the end.
        ASSERT_EQ(seitenzahl(rec), int(f.titel.size()));
        for (int s = 0; s < seitenzahl(rec); ++s) {
            EXPECT_EQ(titel(rec, s), u8(f.titel[std::size_t(s)])) << "Seite " << s + 1;
            // Page numbers count through the whole job, across all reports.
            const auto nr = text_auf(rec, s, QStringLiteral("Seite%1").arg(s + 1));
            ASSERT_TRUE(nr) << "Seite " << s + 1;
            // 2000 in from the width, at y 800, at 9 points.
            EXPECT_EQ(QPoint(nr->x, nr->y), QPoint(19000 - 2000, 800));
            // Every title block is printed in the regular style.
            EXPECT_EQ(nr->stil, Schriftstil::Normal) << "Seite " << s + 1;
            EXPECT_EQ(nr->punkte, 9);
        }
        if (f.wahl.Strangdaten) {
            EXPECT_TRUE(text_auf(rec, 0, QStringLiteral("Zweiter Strang")));
        }
        if (f.wahl.Mediendaten) {
            // The index of the medium title in `titel` is the page the medium report is on.
            const int m = int(std::find(f.titel.begin(), f.titel.end(), Med) - f.titel.begin());
            if (f.gas) {
                EXPECT_TRUE(text_auf(rec, m, u8("gasförmig")));
                EXPECT_TRUE(text_auf(rec, m, QStringLiteral("1,29")));
            } else {
                // The liquid's norm density is its density at 20 °C from the table.
                const auto dichte = text_auf(rec, m, QStringLiteral("998,2000"));
                ASSERT_TRUE(dichte);
                // The norm density is the third head row of the liquid report, at 7250.
                EXPECT_EQ(dichte->y, 7250);
            }
        }
    }
}

TEST(Berichte, OhneAuswahlKeinDruck)
{
    auto P = auftragsprojekt(2, false);
    Aufzeichnung rec;
    // Nothing selected still leaves one page, but that page holds no calls at all.
    Berichte_Drucken(rec, *P, Berichtsauswahl{});
    ASSERT_EQ(seitenzahl(rec), 1);
    EXPECT_TRUE(rec.seiten[0].isEmpty());
}

} // namespace
