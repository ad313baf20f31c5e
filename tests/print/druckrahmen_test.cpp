// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "programminfo.h"

#include "druckhilfen.h"
#include "testhilfen.h"

#include <QDate>
#include <QLocale>

namespace {

// ---- Font sizes and medium names ----------------------------------------------------------------

struct Groessenfall {
    Real mm;
    int punkte;
};

// Each pair pins one millimetre size to its whole point size; 2.5 and 2.6 mm both land on 7, so
// nearby sizes may share a point value.
TEST(Schriftgroesse, MillimeterWerdenGanzePunkte)
{
    const Groessenfall faelle[] = {{2.5L, 7},  {2.6L, 7}, {3, 9}, {4, 11},
                                   {4.5L, 13}, {5, 14},   {6, 17}};
    for (const Groessenfall& f : faelle)
        EXPECT_EQ(Punkte_aus_mm(f.mm), f.punkte) << double(f.mm) << " mm";
}

// The mm and point setters are each checked through the text drawn after them, since the recorded
// call carries the size the frame had at that moment.
TEST(Schriftgroesse, MillimeterSetzenDieSchriftDerFlaeche)
{
    auto P = neues_projekt();
    Auftrag a(*P);
    a.R.Schriftgroesse_mm(4.5L);
    a.R.Text(0, 0, QStringLiteral("x"));
    a.R.Schriftgroesse_Punkt(-12); // the size is taken as its absolute value
    a.R.Text(0, 0, QStringLiteral("y"));
    // Texts of page 0 come back in drawing order, so t[0] is "x" and t[1] is "y".
    const QList<Aufruf> t = a.rec.texte(0);
    ASSERT_EQ(t.size(), 2);
    EXPECT_EQ(t[0].punkte, 13);
    EXPECT_EQ(t[1].punkte, 12);
}

struct Namensfall {
    const char* name;
    const char* anzeige;
};

// Cases cover the cut at the "." and the capital letter, plus names without an extension and the
// empty name, which must come back empty.
TEST(Mediumname, Anzeigeform)
{
    const Namensfall faelle[] = {
        {"glykol.FLU", "Glykol"},
        {"Wasser.FLU", "Wasser"},
        // The "." is the 15th character: the name keeps its extension.
        {"wasserglykol30.FLU", "Wasserglykol30.FLU"},
        // A "." as 12th character still cuts, as 13th it no longer does.
        {"abcdefghijk.FLU", "Abcdefghijk"},
        {"abcdefghijkl.FLU", "Abcdefghijkl.FLU"},
        // Only a..z become capitals.
        {"äther.GAS", "äther"},
        {"1propan.GAS", "1propan"},
        {"luft", "Luft"},
        {"", ""},
    };
    for (const Namensfall& f : faelle)
        EXPECT_EQ(Mediumname_Anzeige(QString::fromUtf8(f.name)), QString::fromUtf8(f.anzeige))
            << f.name;
}

// ---- Page metrics
// --------------------------------------------------------------------------------

// A recording canvas that reports a printer's pixels and resolution.
class Druckergeraet : public Aufzeichnung {
  public:
    // Only the four device queries are overridden; everything else records like a plain canvas, so
    // Druckrahmen derives its page size purely from these numbers.
    Druckergeraet(int pw, int ph, int dx, int dy) : pw_(pw), ph_(ph), dx_(dx), dy_(dy) {}
    int Pixelbreite() const override { return pw_; }
    int Pixelhoehe() const override { return ph_; }
    int DpiX() const override { return dx_; }
    int DpiY() const override { return dy_; }

  private:
    int pw_, ph_, dx_, dy_;
};

struct Geraetefall {
    int pw, ph, dpix, dpiy;
    int breite, hoehe;
};

// Worked case: (4488 - 1) * 2540 / 600 = 18994.96, truncated to 18994; the third case gives
// different x and y resolutions, so width (2243 * 2540 / 300 = 18990) and height are computed
// independently.
TEST(Seitenmasse, AusPixelnUndAufloesung)
{
    // ((pixels - 1) * 2540) div dpi, truncated.
    const Geraetefall faelle[] = {
        {4488, 6543, 600, 600, 18994, 27694},
        {10772, 15705, 1440, 1440, 18998, 27700},
        {2244, 6543, 300, 600, 18990, 27694},
    };
    auto P = neues_projekt();
    for (const Geraetefall& f : faelle) {
        Druckergeraet g(f.pw, f.ph, f.dpix, f.dpiy);
        Druckrahmen R(g, *P);
        // The page metrics are read only after Druck_Beginnen, which is where they are taken from
        // the device.
        R.Druck_Beginnen();
        EXPECT_EQ(R.Seitenbreite, f.breite) << f.dpix;
        EXPECT_EQ(R.Seitenhoehe, f.hoehe) << f.dpiy;
        // Integer halving: 18994 / 2 = 9497.
        EXPECT_EQ(R.Seitenmitte, f.breite / 2);
        // Starting a new page must leave width and height as they were.
        R.Neue_Seite();
        EXPECT_EQ(R.Seitenbreite, f.breite);
        EXPECT_EQ(R.Seitenhoehe, f.hoehe);
    }
}

// ---- Title block
// ---------------------------------------------------------------------------------

TEST(Titelblock, TexteUndLagen)
{
    // gs holds the German setting for the whole test, since the expected labels and the date are
    // German.
    const auto gs = deutsch();
    auto P = neues_projekt();
    P->Projektdateiname = QStringLiteral("/home/x/Projekt.Pro");
    // A canvas 18000 wide makes the right-hand and centred positions easy to check: right margin
    // 1000 leads to 17000, centre to 9000.
    Auftrag a(*P, 18000, 27000);
    a.R.Titelzeile_Drucken();

    const QList<Aufruf> t = a.rec.texte(0);
    // Exactly eight texts: four header fields, two status lines, the title and the notice line.
    ASSERT_EQ(t.size(), 8);
    const QString datum = QLocale(QLocale::German, QLocale::Germany)
                              .toString(QDate::currentDate(), QLocale::ShortFormat);
    EXPECT_EQ(t[0].text, QStringLiteral("Datum: ") + datum);
    EXPECT_EQ(t[1].text, QStringLiteral("Dateiname: Projekt.Pro"));
    EXPECT_EQ(t[2].text, QStringLiteral("Seite1"));
    EXPECT_EQ(t[3].text, QStringLiteral("Pfad: /home/x/"));
    // Version and method on the right, the printed run's result state on the left (a new
    // project: run 1, not calculated).
    EXPECT_EQ(t[4].text,
              QStringLiteral("Flusszehrung %1, Rechenverfahren: klassisch").arg(Programmversion()));
    EXPECT_EQ(t[4].y, 1600);
    // The version line is right-aligned: its measured right edge must be the page width minus
    // 1000.
    EXPECT_EQ(t[4].x + breite(a.rec, t[4]), 18000 - 1000);
    EXPECT_EQ(t[5].text, QStringLiteral("Strang 1: Ergebnis: nicht berechnet"));
    EXPECT_EQ(QPoint(t[5].x, t[5].y), QPoint(1000, 1600));
    EXPECT_EQ(t[6].text, QStringLiteral("Flusszehrung für Windows"));
    EXPECT_FALSE(t[7].text.trimmed().isEmpty());

    // Date, file name and path sit at fixed x; the page number sits 2000 from the right edge, so
    // it moves with the canvas width.
    const QPoint lagen[] = {{1000, 800}, {4500, 800}, {18000 - 2000, 800}, {1000, 1200}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(QPoint(t[i].x, t[i].y), lagen[i]) << t[i];
        EXPECT_EQ(t[i].punkte, 9) << t[i];
    }
    // The program title in 6 mm and the notice line in 3 mm, both centred.
    EXPECT_EQ(t[6].punkte, 17);
    EXPECT_EQ(t[6].y, 2000);
    // Centring subtracts half the measured width from 9000, with integer division.
    EXPECT_EQ(t[6].x, 9000 - breite(a.rec, t[6]) / 2);
    EXPECT_EQ(t[7].punkte, 9);
    EXPECT_EQ(t[7].y, 2700);
    EXPECT_EQ(t[7].x, 9000 - breite(a.rec, t[7]) / 2);
    for (const Aufruf& x : t)
        EXPECT_EQ(x.stil, Schriftstil::Normal) << x;
}

// Each Neue_Seite adds a page to the recording, and the title block numbers it from the job's page
// count.
TEST(Titelblock, SeitennummerZaehltDieSeitenDesAuftrags)
{
    auto P = neues_projekt();
    Auftrag a(*P);
    a.R.Titelzeile_Drucken();
    a.R.Neue_Seite();
    a.R.Titelzeile_Drucken();
    a.R.Neue_Seite();
    a.R.Titelzeile_Drucken();
    ASSERT_EQ(seitenzahl(a.rec), 3);
    for (int s = 0; s < 3; ++s) {
        const auto nr = text_auf(a.rec, s, QStringLiteral("Seite%1").arg(s + 1));
        ASSERT_TRUE(nr) << s;
        // The default canvas is 19000 wide, so the page number stands at 17000.
        EXPECT_EQ(QPoint(nr->x, nr->y), QPoint(19000 - 2000, 800));
    }
}

struct Pfadfall {
    const char* datei;
    const char* pfadzeile;
};

TEST(Titelblock, PfadzeileZeigtDenOrdner)
{
    const Pfadfall faelle[] = {
        {"/home/x/Projekt.Pro", "Pfad: /home/x/"},
        {"C:\\Daten\\P.Pro", "Pfad: C:\\Daten\\"},
        {"/Anlage.Pro", "Pfad: /"},
        // No separator at all: the name shrinks to its first character.
        {"Noname.Pro", "Pfad: N"},
    };
    for (const Pfadfall& f : faelle) {
        // A fresh project per case, so no file name carries over from the previous case.
        auto P = neues_projekt();
        P->Projektdateiname = QString::fromUtf8(f.datei);
        Auftrag a(*P);
        a.R.Titelzeile_Drucken();
        const auto pfad = text_auf(a.rec, 0, QString::fromUtf8(f.pfadzeile));
        ASSERT_TRUE(pfad) << f.datei;
        EXPECT_EQ(QPoint(pfad->x, pfad->y), QPoint(1000, 1200));
    }
}

// ---- Heading and label/value lines
// ---------------------------------------------------------------

TEST(Ueberschrift, UnterstrichenZentriertDannFett)
{
    auto P = neues_projekt();
    // Width 20000 puts the centre at 10000 for the heading check.
    Auftrag a(*P, 20000, 27700);
    a.R.Ueberschrift(QStringLiteral("Strangdaten"));
    // Zeile_Y is set by hand so the label/value line's y is known regardless of where the heading
    // left it.
    a.R.Zeile_Y = 6000;
    a.R.Wertzeile(QStringLiteral("Medium:"), QStringLiteral("Wasser"));

    const QList<Aufruf> t = a.rec.texte(0);
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[0].text, QStringLiteral("Strangdaten"));
    EXPECT_EQ(t[0].stil, Schriftstil::Unterstrichen);
    EXPECT_EQ(t[0].punkte, 14);
    // The heading's y comes from the frame's starting line, not from Zeile_Y.
    EXPECT_EQ(t[0].y, 3900);
    EXPECT_EQ(t[0].x, 10000 - breite(a.rec, t[0]) / 2);

    // The frame leaves the font bold, 4 mm for what follows.
    EXPECT_EQ(QPoint(t[1].x, t[1].y), QPoint(Linker_Rand, 6000));
    // Value and label share the row's y; the value is right-aligned to the page width minus
    // Rechter_Rand, while the label starts at Linker_Rand.
    EXPECT_EQ(t[2].y, 6000);
    EXPECT_EQ(rechter_rand(a.rec, t[2]), 20000 - Rechter_Rand);
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(t[i].stil, Schriftstil::Fett);
        EXPECT_EQ(t[i].punkte, 11);
    }
}

} // namespace
