// SPDX-License-Identifier: GPL-3.0-or-later
#include "berichte.h"

#include "ergebnisstand.h"

#include "nachschlagen.h"
#include "netz_bericht.h"
#include "zahlen.h"

#include <QList>
#include <array>
#include <functional>
#include <utility>

namespace {

// Numbers of the reports: fixed-point with the locale's separator, cut to 30 characters.
QString zahl(Real x, int stellen)
{
    // Keeps the first 30 characters of the formatted number, so any longer text loses its tail
    // rather than running into the next column.
    return Anzeigezahl(x, stellen).left(30);
}

// ---- Run data --------------------------------------------------------------------------------

} // namespace

// Prints the data page of run R.Druck_Strang: it gathers label and value pairs in print order,
// then writes them one under the other from y 6000 on. The gas flag and the heat switch decide
// which rows appear, so the count varies. With gas and heat on there are 4+3+12+8+1 = 28 rows. A
// liquid with heat off gives 4+2+12+1+1 = 20 rows.
void Strangdaten_Drucken(Druckrahmen& R)
{
    Projekt& P = R.P;
    // Must come first, because t below is a reference to P.Strangtexte, which holds the texts of
    // whichever run was filled last.
    Strangtexte_Fuellen(P, R.Druck_Strang);
    const StrangRecord& s = P.Straenge[R.Druck_Strang];
    const Stringrecord& t = P.Strangtexte;
    // The gas flag chooses the density label, dynamic viscosity with the Sutherland constant
    // instead of kinematic viscosity, and the label of the norm quantity.
    const bool gas = s.ist_Gas();

    R.Ueberschrift(QStringLiteral("Strangdaten"));
    R.Text(Linker_Rand, 5000, QStringLiteral("Strangname:"));
    R.Stil(Schriftstil::Normal);
    R.Rechts(R.Seitenbreite - Rechter_Rand, 5000, s.Strangname);

    struct Zeile {
        QString label, wert;
    };
    QList<Zeile> zeilen = {
        {QStringLiteral("Medium:"), Mediumname_Anzeige(s.Mediumdatei)},
        {QStringLiteral("Aggregatzustand:"),
         gas ? QStringLiteral("gasförmig") : QStringLiteral("flüssig")},
        {gas ? QStringLiteral("Dichte im Normzustand [kg/m³]")
             : QStringLiteral("Dichte im Normzustand (20°C) [kg/m³]"),
         t.DichteNorm},
        {QStringLiteral("Dichte im Betrieb (am Anfang) [kg/m³]"), t.DichteBetr},
    };
    if (gas) {
        zeilen << Zeile{QStringLiteral("Dynamische Viskosität im Normzustand [cPoise]"), t.VdynNorm}
               << Zeile{QStringLiteral("Dynamische Viskosität im Betrieb (am Anfang) [cPoise]"),
                        t.VdynBetr}
               << Zeile{QStringLiteral("Sutterlandkonstante"),
                        Anzeigezahl(s.c, P.Nachkommastellen)};
    } else {
        zeilen << Zeile{QStringLiteral("Kinematische Viskosität im Normzustand (20°) [cSt]"),
                        t.VkinNorm}
               << Zeile{QStringLiteral("Kinematische Viskosität im Betrieb (am Anfang) [cSt]"),
                        t.VkinBetr};
    }
    zeilen << Zeile{QStringLiteral("Menge im Betrieb (am Anfang) [m³/h]"), t.QBetr}
           << Zeile{gas ? QStringLiteral("Menge im Normzustand [m³/h]")
                        : QStringLiteral("Menge im Normzustand (20°) [m³/h]"),
                    t.QNorm}
           << Zeile{QStringLiteral("Massestrom [kg/h]"), t.QKg}
           << Zeile{QStringLiteral("Aussendurchmesser [mm]"), t.Ad}
           << Zeile{QStringLiteral("Innendurchmesser [mm]"), t.D}
           << Zeile{QStringLiteral("Rohrrauhigkeit k [mm]"), t.k}
           << Zeile{QStringLiteral("Geschwindigkeit am Anfang [m/sek]"), t.W}
           << Zeile{QStringLiteral("Renoldszahl am Anfang"), t.Re}
           << Zeile{QStringLiteral("Lamdawert am Anfang"), t.La}
           << Zeile{QStringLiteral("Überdruck am Anfang [bar]"), t.Prel}
           << Zeile{QStringLiteral("Temperatur am Anfang [°C]"), t.Trel}
           << Zeile{QStringLiteral("Überdruck am Strangende [bar]"), t.Pende};
    if (s.Waerme_berechnen) {
        zeilen << Zeile{QStringLiteral("Wärmekapazität cp [Kj/kg K]"), t.cp}
               << Zeile{QStringLiteral("Wärmestrom in W/lfm"), t.Waermestrom}
               << Zeile{QStringLiteral("Temperaturverlust je m Rohr [°C/m]"), t.dtJeMeter}
               << Zeile{QStringLiteral("Isoliermaterial"), s.Isoliermaterial}
               << Zeile{QStringLiteral("Wärmeleitfähigkeit der Isolierung"),
                        t.waermeleitfaehigkeit_Isolierung}
               << Zeile{QStringLiteral("Rohrmaterial"), s.Rohrmaterial}
               << Zeile{QStringLiteral("Wärmeleitfähigkeit des Rohrmateriales"),
                        t.waermeleitfaehigkeit_Rohr}
               << Zeile{QStringLiteral("Gesamter Wärmeverlust im Strang [°C]"), t.dt};
    } else {
        // The notice takes the whole row with an empty value, and it replaces all eight heat rows.
        zeilen << Zeile{QStringLiteral("Die Berechnung der Wärmeverluste ist ausgeschaltet!"),
                        QString()};
    }
    zeilen << Zeile{QStringLiteral("Gesamter Flusszehrung im Strang [bar]"), t.dp};

    // All rows go onto the current page; this function starts no new page. The first row stands at
    // 6000 and each later one a Zeilenabstand lower.
    R.Zeile_Y = 6000;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        if (i > 0)
            R.Zeile_Y += Zeilenabstand;
        R.Wertzeile(zeilen[i].label, zeilen[i].wert);
    }
}

// ---- Parts -----------------------------------------------------------------------------------

namespace {

// X positions of the parts report in print units. Stk, Temperatur, Druck and Detailwert are right
// edges of right-aligned texts; Bezeichnung and Detail are left edges.
constexpr int Spalte_Stk = 2000;
constexpr int Spalte_Bezeichnung = 3000;
constexpr int Spalte_Detail = 3500;
constexpr int Spalte_Detailwert = 10500;
constexpr int Spalte_Temperatur = 14500;
constexpr int Spalte_Druck = 18500;

// A part's numbers formatted once, so the same strings serve both for drawing and for the width
// measurements that place neighbouring texts.
struct Teiltexte {
    QString stueck, zeta, dp, dt, temperatur, druck, d2, q2n, q2b, q2k;
};

// The piece count always gets 2 decimals; every other value gets n, the project's decimals.
Teiltexte teiltexte(const TeilRecord& t, int n)
{
    return {zahl(t.Stueck, 2),   zahl(t.Zeta, n),     zahl(t.dp_Teil, n),  zahl(t.dt_Teil, n),
            zahl(t.T_Anfang, n), zahl(t.P_Anfang, n), zahl(t.d2_innen, n), zahl(t.Q2_Norm, n),
            zahl(t.Q2_Betr, n),  zahl(t.Q2_Kg, n)};
}

// Draws the heading at the given size with the column captions at y 5000. It then sets the first
// row two spacings lower and the row font to 4 mm. It is called again on every new page, so the
// captions repeat there.
void teilekopf(Druckrahmen& R, Real titelgroesse)
{
    R.Ueberschrift(QStringLiteral("Teiledaten"), titelgroesse);
    R.Schriftgroesse_mm(4.5L);
    R.Text(1500, 5000, QStringLiteral("Stk"));
    R.Text(Spalte_Bezeichnung, 5000, QStringLiteral("Bezeichnung"));
    R.Rechts(Spalte_Temperatur, 5000, QStringLiteral("Temperatur [°C]"));
    R.Rechts(Spalte_Druck, 5000, QStringLiteral("Überdruck [bar]"));
    R.Zeile_Y = 5000 + 2 * Zeilenabstand;
    R.Schriftgroesse_mm(4);
}

// Types 1 to 6 are the T-pieces, the same six that T_Stueck_Zeichnen can sketch.
bool ist_tstueck(int typ)
{
    return typ >= 1 && typ <= 6;
}

// Prints one part as a bold line (count, name, temperature, pressure) followed by a detail block
// in normal style. Other parts get three detail lines and one blank line. T-pieces get seven
// lines, the sketch, and 3500 units of height.
void teil_drucken(Druckrahmen& R, const TeilRecord& t, const Teiltexte& x)
{
    R.Stil(Schriftstil::Fett);
    R.Rechts(Spalte_Stk, R.Zeile_Y, x.stueck);
    // Room for the name runs from its column to the left edge of the right-aligned temperature,
    // less Spaltenabstand. For a temperature text 1200 wide that is 14500 - 1200 - Spaltenabstand
    // - 3000, and Passend shortens the name to fit.
    const int platz =
        Spalte_Temperatur - R.Breite(x.temperatur) - Spaltenabstand - Spalte_Bezeichnung;
    R.Text(Spalte_Bezeichnung, R.Zeile_Y, R.Passend(t.Benennung, platz));
    R.Rechts(Spalte_Temperatur, R.Zeile_Y, x.temperatur);
    R.Rechts(Spalte_Druck, R.Zeile_Y, x.druck);
    R.Zeile_Y += Zeilenabstand;
    R.Stil(Schriftstil::Normal);

    if (!ist_tstueck(t.Typ)) {
        // The left edge of the right-aligned zeta value; loss and temperature drop start there, so
        // their first characters line up with the zeta's first character.
        const int start = Spalte_Detailwert - R.Breite(x.zeta);
        R.Text(Spalte_Detail, R.Zeile_Y, QStringLiteral("Zetawert:"));
        R.Rechts(Spalte_Detailwert, R.Zeile_Y, x.zeta);
        R.Zeile_Y += Zeilenabstand;
        R.Text(Spalte_Detail, R.Zeile_Y, QStringLiteral("Flusszehrung [bar]:"));
        R.Text(start, R.Zeile_Y, x.dp);
        R.Zeile_Y += Zeilenabstand;
        R.Text(Spalte_Detail, R.Zeile_Y, QStringLiteral("Temperaturverlust [°C]:"));
        R.Text(start, R.Zeile_Y, x.dt);
        R.Zeile_Y += 2 * Zeilenabstand;
        return;
    }
    const std::pair<QString, QString> details[] = {
        {QStringLiteral("Zetawert:"), x.zeta},
        {QStringLiteral("Durchmesser D2 [mm]:"), x.d2},
        {QStringLiteral("Menge Q2 [Nm³/h]:"), x.q2n},
        {QStringLiteral("Menge Q2 [Bm³/h]:"), x.q2b},
        {QStringLiteral("Massestrom Q2 [kg/h]:"), x.q2k},
        {QStringLiteral("Flusszehrung [bar]:"), x.dp},
        {QStringLiteral("Temperaturverlust [°C]:"), x.dt}};
    for (std::size_t i = 0; i < std::size(details); ++i) {
        if (i > 0)
            R.Zeile_Y += Zeilenabstand;
        R.Text(Spalte_Detail, R.Zeile_Y, details[i].first);
        R.Rechts(Spalte_Detailwert, R.Zeile_Y, details[i].second);
    }
    // The sketch hangs below the last detail line. It leaves the font at its small label size,
    // hence the reset to 4 mm. The 3500 units cover its outline and labels, which reach down to
    // offset 3200.
    R.Zeile_Y += 2 * Zeilenabstand;
    T_Stueck_Zeichnen(R, Spalte_Detail, R.Zeile_Y, t.Typ);
    R.Schriftgroesse_mm(4);
    R.Zeile_Y += 3500;
}

} // namespace

// Draws a triangle whose tip is at (x, y) and whose base lies 200 units back, 200 units wide, plus
// a line from the tip to the middle of the base. For direction 0 the base sits at y + 200. Any
// other direction draws nothing.
void Pfeil_Zeichnen(Druckrahmen& R, int Richtung, int x, int y)
{
    int ax, ay, bx, by;
    switch (Richtung) {
    case 0: ax = x - 100, ay = y + 200, bx = x + 100, by = y + 200; break;
    case 1: ax = x - 100, ay = y - 200, bx = x + 100, by = y - 200; break;
    case 2: ax = x + 200, ay = y - 100, bx = x + 200, by = y + 100; break;
    case 3: ax = x - 200, ay = y - 100, bx = x - 200, by = y + 100; break;
    default: return;
    }
    // The caller's pen width is saved and put back, so the arrow leaves it unchanged.
    const int vorher = R.F.Stiftbreite();
    R.F.Stift_Setzen(70);
    R.F.Linie(x, y, ax, ay);
    R.F.Linie(ax, ay, bx, by);
    R.F.Linie(bx, by, x, y);
    R.F.Linie(x, y, (ax + bx) / 2, (ay + by) / 2);
    R.F.Stift_Setzen(vorher);
}

// Every coordinate is an offset from (a, b) through the lambdas below. The outline is drawn with
// pen 70. Then the through path and the branch path are drawn, one thin and one thick, followed by
// arrows and labels chosen per type. A type outside 1 to 6 gets only the outline. The pen is
// restored at the end, but the font size is left at the label size.
void T_Stueck_Zeichnen(Druckrahmen& R, int a, int b, int Typ)
{
    Druckflaeche& F = R.F;
    auto linie = [&](int x1, int y1, int x2, int y2) { F.Linie(a + x1, b + y1, a + x2, b + y2); };
    auto bogen = [&](int x1, int y1, int x2, int y2, int xa, int ya, int xe, int ye) {
        F.Bogen(a + x1, b + y1, a + x2, b + y2, a + xa, b + ya, a + xe, b + ye);
    };
    auto pfeil = [&](int richtung, int x, int y) { Pfeil_Zeichnen(R, richtung, a + x, b + y); };
    // The values match the direction codes of Pfeil_Zeichnen.
    enum { Hoch = 0, Runter = 1, Links = 2, Rechts = 3 };

    const int stift_vorher = F.Stiftbreite();
    // Outline of the tee.
    F.Stift_Setzen(70);
    linie(2000, 2000, 2500, 2000);
    // The two arcs round the corners where the branch opening at x 3000 to 3500 meets the upper
    // wall at y 2000.
    bogen(2000, 1000, 3000, 2000, 2500, 2000, 3000, 1500);
    linie(3000, 1500, 3000, 1000);
    linie(3500, 1000, 3500, 1500);
    bogen(3500, 1000, 4500, 2000, 3500, 1500, 4000, 2000);
    linie(4000, 2000, 4500, 2000);
    linie(2000, 3000, 4500, 3000);

    // Flow paths on the centre lines.
    auto S = [&] { linie(2000, 2500, 4500, 2500); };
    // Ends at 4300 because a left-pointing arrow with its tip there has its base at 4500, the
    // outline's right edge.
    auto S_kurz = [&] { linie(2000, 2500, 4300, 2500); };
    // Runs from the left end along the centre line and bends up into the branch at x 3250, ending
    // at y e. With e = 1200, a down arrow tipped at 1200 has its base at 1000, the branch's top
    // edge.
    auto L = [&](int e) {
        linie(2000, 2500, 2500, 2500);
        bogen(1750, 1000, 3250, 2500, 2500, 2500, 3250, 1750);
        linie(3250, 1750, 3250, e);
    };
    // The other bend: it runs from the branch down and to the right, out to the right end at 4500.
    auto Rechtes_Bein = [&] {
        bogen(3250, 1000, 4750, 2500, 3250, 1750, 4000, 2500);
        linie(4000, 2500, 4500, 2500);
    };
    auto duenn = [&] { F.Stift_Setzen(20); };
    auto dick = [&] { F.Stift_Setzen(60); };

    switch (Typ) {
    case 1:
        // Each comma pair sets the pen and then draws, so the path drawn after dick() is the thick
        // one.
        duenn(), S();
        dick(), L(1000);
        pfeil(Hoch, 3250, 1000), pfeil(Rechts, 2200, 2500), pfeil(Rechts, 4500, 2500);
        break;
    case 2:
        duenn(), L(1000);
        pfeil(Hoch, 3250, 1000), pfeil(Rechts, 4500, 2500), pfeil(Rechts, 2200, 2500);
        dick(), S();
        break;
    case 3:
        duenn(), S_kurz();
        dick(), L(1200);
        pfeil(Runter, 3250, 1200), pfeil(Links, 4300, 2500), pfeil(Links, 2000, 2500);
        break;
    case 4:
        duenn(), L(1000);
        pfeil(Runter, 3250, 1200), pfeil(Links, 4300, 2500), pfeil(Links, 2000, 2500);
        dick(), S();
        break;
    case 5:
        duenn(), Rechtes_Bein();
        dick(), L(1200);
        pfeil(Runter, 3250, 1200), pfeil(Rechts, 4500, 2500), pfeil(Links, 2000, 2500);
        break;
    case 6:
        duenn(), Rechtes_Bein();
        dick(), L(1200);
        pfeil(Hoch, 3250, 1000), pfeil(Links, 4300, 2500), pfeil(Rechts, 2200, 2500);
        break;
    default: break;
    }
    F.Stift_Setzen(stift_vorher);

    // Labels.
    R.Schriftgroesse_mm(2.5L);
    R.Stil(Schriftstil::Normal);
    auto text = [&](int x, int y, const QString& t) { R.Text(a + x, b + y, t); };
    auto mitte = [&](int x, int y, const QString& t) { R.Zentriert(a + x, b + y, t); };
    auto fluss_zehrung_links = [&] {
        R.Stil(Schriftstil::Fett);
        R.Schriftgroesse_mm(2.6L);
        text(2000, 1200, QStringLiteral("Fluss-"));
        text(2000, 1500, QStringLiteral("zehrung"));
    };
    auto fluss_zehrung_unten = [&] {
        R.Stil(Schriftstil::Fett);
        R.Schriftgroesse_mm(2.6L);
        mitte(3250, 3200, QStringLiteral("Flusszehrung"));
    };
    // Types 1 and 3 share a layout, and so do 5 and 6. For 5 and 6 the left end carries
    // Durchmesser 2 and Menge 2, while the top carries the run's diameter and quantity.
    switch (Typ) {
    case 1:
    case 3:
        text(0, 2100, QStringLiteral("Strangdurchm."));
        text(0, 2500, QStringLiteral("Strangmenge."));
        mitte(3250, 200, QStringLiteral("Durchmesser 2"));
        mitte(3250, 600, QStringLiteral("Menge 2"));
        fluss_zehrung_links();
        break;
    case 2:
        text(0, 2100, QStringLiteral("Strangdurchm."));
        text(0, 2500, QStringLiteral("Strangmenge."));
        mitte(3250, 200, QStringLiteral("Durchmesser 2"));
        text(4900, 2350, QStringLiteral("Menge 2"));
        fluss_zehrung_unten();
        break;
    case 4:
        text(0, 2100, QStringLiteral("Strangdurchm."));
        text(0, 2500, QStringLiteral("Strangmenge."));
        mitte(3250, 200, QStringLiteral("Durchmesser 2"));
        mitte(5600, 2350, QStringLiteral("Menge 2"));
        fluss_zehrung_unten();
        break;
    case 5:
    case 6:
        text(0, 2100, QStringLiteral("Durchmesser 2"));
        text(0, 2500, QStringLiteral("Menge 2"));
        mitte(3250, 200, QStringLiteral("Strangdm."));
        mitte(3250, 600, QStringLiteral("Strangmenge"));
        fluss_zehrung_links();
        break;
    default: break;
    }
    R.Stil(Schriftstil::Normal);
}

// Prints parts 1 to n of run s from P.Teile[s]. Only T-pieces, Typ_Rohr and Typ_Element are drawn;
// other types are skipped but still update zuletzt. The first page's heading is size 5 and
// continuation pages use size 6.
void Teiledaten_Drucken(Druckrahmen& R)
{
    Projekt& P = R.P;
    const int s = R.Druck_Strang;
    const int n = P.Straenge[s].Anz_Teile;
    const int stellen = P.Nachkommastellen;
    teilekopf(R, 5);

    // Every part of the run is printed, over as many pages as needed. The slot behind the last
    // part holds the run's outlet state and sets where the end values stand.
    Teiltexte zuletzt = teiltexte(P.Teile[s][std::min(std::max(n, 1), Max_Teile)], stellen);
    for (int k = 1; k <= n; ++k) {
        const TeilRecord& t = P.Teile[s][k];
        zuletzt = teiltexte(t, stellen);
        const bool tstueck = ist_tstueck(t.Typ);
        // Only these types get a row; the page check below applies only to them.
        const bool gezeichnet = tstueck || t.Typ == Typ_Rohr || t.Typ == Typ_Element;
        // The last part takes the row of the run's end along onto its page.
        const int danach = k == n ? Zeilenabstand : 0;
        // A T-piece needs 9000 units of height and another part 3500. The last part also reserves
        // one line for the Strangende row. A pipe as the last part therefore breaks the page when
        // Zeile_Y > Seitenhoehe - 3500 - Zeilenabstand.
        if (gezeichnet && R.Zeile_Y > R.Seitenhoehe - (tstueck ? 9000 : 3500) - danach) {
            R.Neue_Seite();
            R.Titelzeile_Drucken();
            teilekopf(R, 6);
        }
        if (gezeichnet)
            teil_drucken(R, t, zuletzt);
    }
    // With n = 4 this reads slot 5, which lies behind the last part; when n is Max_Teile there is
    // no such slot, and the clamped slot stays.
    if (n < Max_Teile)
        zuletzt = teiltexte(P.Teile[s][n + 1], stellen);

    // The end row still needs one line of room; otherwise it starts a new page with the header
    // repeated.
    if (!R.Passt(Zeilenabstand)) {
        R.Neue_Seite();
        R.Titelzeile_Drucken();
        teilekopf(R, 6);
    }
    R.Stil(Schriftstil::Fett);
    R.Text(Spalte_Bezeichnung, R.Zeile_Y, QStringLiteral("Strangende"));
    // The end texts come from Strangtexte. Each one's left edge sits where the outlet slot's own
    // temperature or pressure text would start if right-aligned at the column.
    R.Text(Spalte_Temperatur - R.Breite(zuletzt.temperatur), R.Zeile_Y, P.Strangtexte.Tende);
    R.Text(Spalte_Druck - R.Breite(zuletzt.druck), R.Zeile_Y, P.Strangtexte.Pende);
    R.Stil(Schriftstil::Normal);
    // Notes follow two lines below the end row, with the continuation heading used on any pages
    // they spill onto; the row font is set back to 4 mm afterwards.
    if (!R.Hinweise.empty()) {
        R.Zeile_Y += 2 * Zeilenabstand;
        Hinweise_Drucken(R, QStringLiteral("Teiledaten (Fortsetzung)"));
        R.Schriftgroesse_mm(4);
    }
}

// ---- Sums and media ---------------------------------------------------------------------------

namespace {

// X positions of the sums report: Strang is a left edge, the other four are right edges.
constexpr int Summen_Spalte_Strang = 1000;
constexpr int Summen_Spalte_Temperatur = 7000;
constexpr int Summen_Spalte_Druck = 11000;
constexpr int Summen_Spalte_dT = 16000;
constexpr int Summen_Spalte_dP = 20000;

// Captions stand at y 5500, and rows start two spacings lower; the header is repeated on every
// page the sums continue onto.
void summenkopf(Druckrahmen& R)
{
    R.Ueberschrift(QStringLiteral("Summe aller Stränge"));
    R.Rechts(Summen_Spalte_Temperatur, 5500, QStringLiteral("Anfangstemp. [°C]"));
    R.Text(Summen_Spalte_Strang, 5500, QStringLiteral("Strang"));
    R.Rechts(Summen_Spalte_Druck, 5500, QStringLiteral("Anfangsdruck [bar]"));
    R.Rechts(Summen_Spalte_dT, 5500, QStringLiteral("Temperaturverlust [°C]"));
    R.Rechts(Summen_Spalte_dP, 5500, QStringLiteral("Flusszehrung [bar]"));
    R.Stil(Schriftstil::Normal);
    R.Zeile_Y = 5500 + 2 * Zeilenabstand;
}

} // namespace

// One row per run, from 1 to Anzahl_Straenge, then the sum line, then the sum's explanatory texts
// wrapped to the table width. Filling Strangtexte for each row leaves P.Strangtexte holding the
// last run's texts when the function returns.
void Strangsummen_Drucken(Druckrahmen& R)
{
    Projekt& P = R.P;
    summenkopf(R);
    const auto neue_seite_wenn_voll = [&R] {
        // A row that would reach into the bottom margin goes onto a new page.
        if (!R.Passt(Zeilenabstand)) {
            R.Neue_Seite();
            R.Titelzeile_Drucken();
            summenkopf(R);
        }
    };
    // The sum is built once, before the loop changes P.Strangtexte.
    const Strangsumme summe = Strangsumme_Bilden(P);
    for (int i = 1; i <= P.Anzahl_Straenge; ++i) {
        neue_seite_wenn_voll();
        Strangtexte_Fuellen(P, i);
        const Stringrecord& t = P.Strangtexte;
        // Losses that are not the run's results are not printed as such; the lines under the
        // sum name the run and why.
        const bool gilt = Ergebnis_Pruefen(P, i).gilt();
        const int platz =
            Summen_Spalte_Temperatur - R.Breite(t.Trel) - Spaltenabstand - Summen_Spalte_Strang;
        R.Text(Summen_Spalte_Strang, R.Zeile_Y, R.Passend(P.Straenge[i].Strangname, platz));
        R.Rechts(Summen_Spalte_Temperatur, R.Zeile_Y, t.Trel);
        R.Rechts(Summen_Spalte_Druck, R.Zeile_Y, t.Prel);
        R.Rechts(Summen_Spalte_dT, R.Zeile_Y, gilt ? t.dt : QStringLiteral("-"));
        R.Rechts(Summen_Spalte_dP, R.Zeile_Y, gilt ? t.dp : QStringLiteral("-"));
        R.Zeile_Y += Zeilenabstand;
    }
    // A blank line precedes the sum, which is checked for room just like a run row.
    R.Zeile_Y += Zeilenabstand;
    neue_seite_wenn_voll();
    const QString dt = zahl(summe.dt, P.Nachkommastellen);
    const QString dp = zahl(summe.dp, P.Nachkommastellen);
    R.Text(Summen_Spalte_Strang, R.Zeile_Y, QStringLiteral("Summe: "));
    R.Rechts(Summen_Spalte_dT, R.Zeile_Y, dt);
    R.Rechts(Summen_Spalte_dP, R.Zeile_Y, dp);
    R.Zeile_Y += Zeilenabstand;
    // Each text is wrapped to 20000 - 1000 = 19000 units. Room is checked before every wrapped
    // line, so one text may continue on the next page under a fresh header.
    for (const QString& text : summe.texte())
        for (const QString& zeile : R.Umbrechen(text, Summen_Spalte_dP - Summen_Spalte_Strang)) {
            neue_seite_wenn_voll();
            R.Text(Summen_Spalte_Strang, R.Zeile_Y, zeile);
            R.Zeile_Y += Zeilenabstand;
        }
}

namespace {

// Prints the heading and the bold medium row at y 5500, then leaves one and a half spacings before
// the rows that follow.
void medienkopf(Druckrahmen& R, const QString& name)
{
    R.Ueberschrift(QStringLiteral("Mediumdaten"));
    R.Zeile_Y = 5500;
    R.Stil(Schriftstil::Fett);
    R.Wertzeile(QStringLiteral("Medium:"), Mediumname_Anzeige(name));
    R.Zeile_Y += Zeilenabstand * 3 / 2;
    R.Stil(Schriftstil::Normal);
}

} // namespace

// Prints the liquid's values, then its table in two blocks of three columns: entries 1 to 25 on
// the left and 26 to 50 on the right. Table row r, block b holds entry r + 25·b, so row 3 of the
// right block is entry 28. Entry 0 is not printed.
void F_Mediendaten_Drucken(Druckrahmen& R, const MediumFrecord& M)
{
    constexpr int Spalten[2][3] = {{4500, 7300, 10100}, {13500, 16300, 19100}};
    medienkopf(R, M.Mediumname);
    const std::pair<QString, QString> zeilen[] = {
        {QStringLiteral("Aggregatzustand:"), QStringLiteral("flüssig")},
        {QStringLiteral("Wärmekapazität cp [Kj/kg K]"), zahl(M.cp, 4)},
        {QStringLiteral("Dichte im Normzustand [kg/m³]"), zahl(M.DichteNorm, 4)}};
    for (const auto& [label, wert] : zeilen) {
        R.Wertzeile(label, wert);
        R.Zeile_Y += Zeilenabstand;
    }

    R.Zeile_Y += 1000;
    R.Stil(Schriftstil::Fett);
    for (int block = 0; block < 2; ++block) {
        // The right block's captions are left out when its first entry, 26, is Tabellenende.
        if (block == 1 && M.Temperatur[26] == Tabellenende)
            break;
        R.Rechts(Spalten[block][0], R.Zeile_Y, QStringLiteral("Temp. [°C]"));
        R.Rechts(Spalten[block][1], R.Zeile_Y, QStringLiteral("Visk. [cSt]"));
        R.Rechts(Spalten[block][2], R.Zeile_Y, QStringLiteral("Dichte [kg/m³]"));
    }
    R.Zeile_Y += 1000;
    R.Stil(Schriftstil::Normal);
    // All 25 lines advance even when their cells are skipped, so the table always takes 25 lines
    // of height on the current page.
    for (int r = 1; r <= 25; ++r) {
        for (int block = 0; block < 2; ++block) {
            const int i = r + 25 * block;
            if (M.Temperatur[i] == Tabellenende)
                continue;
            R.Rechts(Spalten[block][0], R.Zeile_Y, zahl(M.Temperatur[i], 4));
            R.Rechts(Spalten[block][1], R.Zeile_Y, zahl(M.Viskositaet[i], 4));
            R.Rechts(Spalten[block][2], R.Zeile_Y, zahl(M.Dichte[i], 4));
        }
        R.Zeile_Y += Zeilenabstand;
    }
}

// A gas has no table, only five value rows with 2 decimals each.
void G_Mediendaten_Drucken(Druckrahmen& R, const MediumGrecord& M)
{
    medienkopf(R, M.Mediumname);
    const std::pair<QString, QString> zeilen[] = {
        {QStringLiteral("Aggregatzustand:"), QStringLiteral("gasförmig")},
        {QStringLiteral("Dichte im Normzustand (20°C) [kg/m³]"), zahl(M.DichteNorm, 2)},
        {QStringLiteral("Dynamische Viskosität im Normzustand [cPoise]"), zahl(M.VNorm, 2)},
        {QStringLiteral("Sutterlandkonstante c"), zahl(M.c, 2)},
        {QStringLiteral("Wärmekapazität cp [Kj/kg K]"), zahl(M.cp, 2)}};
    for (const auto& [label, wert] : zeilen) {
        R.Wertzeile(label, wert);
        R.Zeile_Y += Zeilenabstand;
    }
}

namespace {
// Starts a job: the current run, the regular print font, the page metrics.
void auftrag_beginnen(Druckrahmen& R)
{
    // The reports read R.Druck_Strang, so each job prints the project's current run.
    R.Druck_Strang = R.P.Akt_Strang;
    R.Schriftgroesse_Punkt(10);
    R.Stil(Schriftstil::Normal);
    R.Druck_Beginnen();
}
} // namespace

// The overload taken depends on the record type; the medium goes onto the job's first page under
// the title block.
void Mediendaten_Drucken(Druckflaeche& F, Projekt& P, const MediumFrecord& M)
{
    Druckrahmen R(F, P);
    auftrag_beginnen(R);
    R.Titelzeile_Drucken();
    F_Mediendaten_Drucken(R, M);
}

void Mediendaten_Drucken(Druckflaeche& F, Projekt& P, const MediumGrecord& M)
{
    Druckrahmen R(F, P);
    auftrag_beginnen(R);
    R.Titelzeile_Drucken();
    G_Mediendaten_Drucken(R, M);
}

// Works on a copy of the selection so that Netz can be dropped for a project without a network. A
// selection that is empty after this returns before any job is begun. The reports run in the fixed
// order of the table below.
void Berichte_Drucken(Druckflaeche& F, Projekt& P, const Berichtsauswahl& a,
                      const std::vector<Hinweis>& hinweise)
{
    Berichtsauswahl wahl = a;
    wahl.Netz = a.Netz && Netz_Vorhanden(P);
    if (wahl.keine())
        return;
    // The network is calculated once, before the job. Its result is kept here for the lambda,
    // which captures it by reference and is called only when Netz is chosen.
    const Netzergebnis netz = wahl.Netz ? Netz_Berechnen(P, P.Datenordner) : Netzergebnis{};
    Druckrahmen R(F, P);
    R.Hinweise = hinweise;
    auftrag_beginnen(R);
    // The printed run's medium state picks the project's current gas or liquid record; the liquid
    // goes through Dichte_Norm_Bestimmen first.
    const auto medien = [&R, &P] {
        if (P.Straenge[R.Druck_Strang].ist_Gas()) {
            G_Mediendaten_Drucken(R, P.Akt_Gas);
        } else {
            Dichte_Norm_Bestimmen(P, P.Akt_Fluessigkeit.DichteNorm);
            F_Mediendaten_Drucken(R, P.Akt_Fluessigkeit);
        }
    };
    // Each chosen report starts on a page of its own under the title block, which names the
    // state of the printed run, or for the sums of every run.
    // The network's report says in its title block what its results are.
    struct Bericht {
        bool gewaehlt, alle_straenge;
        QString stand;
        std::function<void()> drucken;
    };
    // Only the sums report prints for all runs, and only the network report brings a state text
    // for the title block.
    const Bericht berichte[] = {
        {wahl.Uebersicht, false, {}, [&R] { Uebersicht_Drucken(R); }},
        {wahl.Strangdaten, false, {}, [&R] { Strangdaten_Drucken(R); }},
        {wahl.Teiledaten, false, {}, [&R] { Teiledaten_Drucken(R); }},
        {wahl.Mediendaten, false, {}, medien},
        {wahl.Strangsummen, true, {}, [&R] { Strangsummen_Drucken(R); }},
        {wahl.Vergleich, false, {}, [&R] { Vergleich_Drucken(R); }},
        {wahl.Netz, false, wahl.Netz ? Netz_Stand(P, netz) : QString(),
         [&R, &netz] { Netz_Drucken(R, netz); }},
    };
    bool erster = true;
    for (const auto& [gewaehlt, alle_straenge, stand, drucken] : berichte) {
        if (!gewaehlt)
            continue;
        // The first chosen report uses the page Druck_Beginnen opened; each later one starts a new
        // page.
        if (!erster)
            R.Neue_Seite();
        erster = false;
        // Both values must be set before Titelzeile_Drucken, which shows them. They are reset for
        // every report, so a value from the previous report never carries over.
        R.Alle_Straenge = alle_straenge;
        R.Stand = stand;
        R.Titelzeile_Drucken();
        drucken();
    }
}
