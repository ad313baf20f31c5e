// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "calc/rechenhilfen.h"
#include "druckrahmen.h"
#include "maler.h"
#include "mediumdatei.h"
#include "projektdatei.h"
#include "pruefhilfen.h"
#include "strang.h"
#include "testhilfen.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Result of one child process. code stays -1 when the process did not finish in time or did not
// exit normally; aus and fehler hold standard output and standard error decoded as UTF-8.
struct Lauf {
    int code = -1;
    QString aus;
    QString fehler;
};

// Runs a program with a copy of the system environment. LC_ALL is forced to C.UTF-8 so numbers
// come with a decimal point and texts in UTF-8, and FLUSSZEHRUNG_DATEN is removed so the child
// cannot inherit it from the test's own environment.
Lauf starten(const QString& programm, const QStringList& argumente)
{
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    umgebung.remove(QStringLiteral("FLUSSZEHRUNG_DATEN"));
    prozess.setProcessEnvironment(umgebung);
    prozess.start(programm, argumente);
    Lauf lauf;
    // Waits up to 120000 ms. On a timeout or a crash the default Lauf comes back with code -1 and
    // empty texts, which then fails the callers' expectations of code 0 or 2.
    if (!prozess.waitForFinished(120000) || prozess.exitStatus() != QProcess::NormalExit)
        return lauf;
    // Exit code and output are read only after a normal exit, where the code is meaningful.
    lauf.code = prozess.exitCode();
    lauf.aus = QString::fromUtf8(prozess.readAllStandardOutput());
    lauf.fehler = QString::fromUtf8(prozess.readAllStandardError());
    return lauf;
}

// A value as the reports show it under the C locale.
QString zahl(Real x, int stellen = 4)
{
    // Fixed notation with stellen decimals, e.g. zahl(4.19) gives "4.1900", the form the reports
    // use. Real is cast to double first.
    return QString::number(double(x), 'f', stellen);
}

// The text of each page of a PDF, as pdftotext lays it out.
QStringList seitentexte(const QString& pdf)
{
    // "-layout" keeps the columns as placed on the page, and "-" sends the text to standard
    // output, where pages are separated by form feeds.
    const Lauf l = starten(QStringLiteral("pdftotext"), {"-layout", pdf, "-"});
    EXPECT_EQ(l.code, 0) << l.fehler.toStdString();
    // The text ends with a form feed, so splitting leaves an empty last piece; e.g. "a\fb\f"
    // splits into "a", "b", "". Dropping it makes the list length equal the page count.
    QStringList seiten = l.aus.split(u'\f');
    if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty())
        seiten.removeLast();
    return seiten;
}

int pdf_seiten(const QString& pdf)
{
    const Lauf l = starten(QStringLiteral("pdfinfo"), {pdf});
    // pdfinfo reports a line such as "Pages:   4"; -1 when no such line is found, e.g. when the
    // tool fails.
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(l.aus);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

double punkte_aus_mm(double mm)
{
    // One inch is 25.4 mm and 72 points, so 5 mm is about 14.17 pt and 200 mm about 566.9 pt.
    return mm / 25.4 * 72;
}

// Builds a calculated two-run project and its medium file in a temporary directory and saves them.
// Each test then runs the command-line program on that saved file and inspects the PDF or the
// messages it writes.
class PdfDruck : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The temporary directory is removed when the fixture ends, taking every PDF and project
        // file of the test with it.
        ASSERT_TRUE(ordner.isValid());
        // A water run with a valve, two pipes and a T-piece, calculated, then a copy of it as a
        // second run for the sums.
        P = wasserstrang();
        // The medium is written into the temporary directory as Wasser.FLU, the name the run
        // refers to through Mediumdatei; drucken passes that directory with --daten.
        P->Akt_Fluessigkeit.Mediumname = QStringLiteral("Wasser");
        P->Akt_Fluessigkeit.cp = 4.19L;
        ASSERT_TRUE(Fluessigkeit_Schreiben(ordner.path(), QStringLiteral("Wasser.FLU"),
                                           P->Akt_Fluessigkeit));
        StrangRecord& r = P->Akt();
        r.Strangname = QStringLiteral("Vorlauf Halle 3");
        r.Mediumdatei = QStringLiteral("Wasser.FLU");
        TeilRecord klappe = element(6);
        klappe.Benennung = QStringLiteral("Absperrklappe");
        TeilRecord abzweig = tstueck(2, 90, 100, r.QNorm / 2, Einheit_Nm3);
        abzweig.Benennung = QStringLiteral("Abzweig Kessel");
        TeilRecord rohr1 = rohr(100);
        rohr1.Zeta = -1;
        TeilRecord rohr2 = rohr(50);
        rohr2.Zeta = -1;
        rohr2.Benennung = QStringLiteral("Rohrleitung Ost");
        // Parts in this order: valve, pipe, T-piece, pipe. Part numbers count from 1, so
        // Teile[1][2] is the first pipe and Teile[1][3] the T-piece, as the report checks use
        // them.
        teile_setzen(*P, {klappe, rohr1, abzweig, rohr2});
        Meldungen_Sammeln sammler;
        // Run 1 is calculated before it is copied, so run 2 carries the same results and the sums
        // report shows twice run 1's drop.
        ASSERT_TRUE(Strang_Berechnen(*P));
        // Run 2 is a copy of run 1 and its parts under another name.
        P->Anzahl_Straenge = 2;
        P->Straenge[2] = P->Straenge[1];
        P->Straenge[2].Strangname = QString::fromUtf8("Rücklauf Halle 3");
        P->Teile[2] = P->Teile[1];
        P->Projektdateiname = pfad(QStringLiteral("Anlage.Pro"));
        // The program reads the file, so any test that changes P must save it again before
        // printing.
        ASSERT_TRUE(Projekt_Speichern(*P));
    }

    QString pfad(const QString& name) const { return QDir(ordner.path()).filePath(name); }

    // Calls the print command on the saved project with the temporary directory as data directory,
    // followed by the test's own options.
    Lauf drucken(const QStringList& weitere)
    {
        return starten(cli_pfad(),
                       QStringList{"drucken", P->Projektdateiname, "--daten", ordner.path()} +
                           weitere);
    }

    QTemporaryDir ordner;
    std::unique_ptr<Projekt> P;
};

// Checks each text softly, so one page reports every missing text at once, with the whole page in
// the message; nr only labels the message.
void enthaelt(const QString& seite, const QStringList& texte, int nr)
{
    for (const QString& t : texte)
        EXPECT_TRUE(seite.contains(t)) << "Seite " << nr << " ohne \"" << t.toStdString() << "\":\n"
                                       << seite.toStdString();
}

// Without --berichte all four reports are printed, one page each, in a fixed order.
TEST_F(PdfDruck, AlleVierBerichte)
{
    const QString pdf = pfad(QStringLiteral("Anlage.pdf"));
    const Lauf l = drucken({"-o", pdf});
    ASSERT_EQ(l.code, 0) << l.fehler.toStdString();
    EXPECT_EQ(pdf_seiten(pdf), 4);
    const QStringList seiten = seitentexte(pdf);
    ASSERT_EQ(seiten.size(), 4);

    const StrangRecord& r = P->Straenge[1];
    const TeilRecord& t = P->Teile[1][3];
    // Every page carries its page number, the file name, the directory with a trailing slash and
    // the program's title line.
    for (int s = 0; s < 4; ++s)
        enthaelt(seiten[s],
                 {QStringLiteral("Seite%1").arg(s + 1), QStringLiteral("Dateiname: Anlage.Pro"),
                  QStringLiteral("Pfad: ") + ordner.path() + u'/',
                  QString::fromUtf8("Flusszehrung für Windows")},
                 s + 1);
    // Page 1 holds the run data; the computed values are formatted with zahl so they match the
    // report's four decimals.
    enthaelt(seiten[0],
             {"Strangdaten", "Strangname:", "Vorlauf Halle 3", "Medium:", "Wasser",
              QString::fromUtf8("flüssig"), "Massestrom [kg/h]", zahl(r.QKg),
              "Innendurchmesser [mm]", "100.0000",
              QString::fromUtf8("Die Berechnung der Wärmeverluste ist ausgeschaltet!"),
              QString::fromUtf8("Überdruck am Strangende [bar]"), zahl(r.Pende),
              "Gesamter Flusszehrung im Strang [bar]", zahl(r.dp)},
             1);
    enthaelt(seiten[1],
             {"Teiledaten", "Stk", "Bezeichnung", "Absperrklappe", "Abzweig Kessel",
              "Rohrleitung Ost", "Zetawert:", zahl(P->Teile[1][2].Zeta), "Durchmesser D2 [mm]:",
              zahl(t.Zeta), zahl(t.Q2_Norm), zahl(P->Teile[1][2].dp_Teil), "Strangdurchm.",
              "Durchmesser 2", "Flusszehrung", "Strangende", zahl(r.Tende), zahl(r.Pende)},
             2);
    enthaelt(seiten[2],
             {"Mediumdaten", "Medium:", "Wasser", QString::fromUtf8("flüssig"), "4.1900",
              "1000.0000", "Temp. [°C]", "Visk. [cSt]", "0.1000", "100.0000"},
             3);
    enthaelt(seiten[3],
             {QString::fromUtf8("Summe aller Stränge"), "Vorlauf Halle 3",
              QString::fromUtf8("Rücklauf Halle 3"), "Anfangsdruck [bar]", "Summe:", zahl(2 * r.dp),
              zahl(r.Prel)},
             4);
    // The medium data appear only on their own page, not after the parts.
    EXPECT_FALSE(seiten[1].contains(QStringLiteral("Mediumdaten")));
}

// The heat flow and the drop per metre are computed before printing, as the window does,
// also when the file holds 0 for them.
TEST_F(PdfDruck, WaermeverlustWieImProgramm)
{
    // Heat calculation is switched on while the stored results are set to 0, so the printed values
    // can only come from a calculation done before printing.
    P->Straenge[1].Waerme_berechnen = true;
    P->Straenge[1].Waermestrom = P->Straenge[1].dtJeMeter = 0;
    ASSERT_TRUE(Projekt_Speichern(*P));
    // A fresh project loaded from the same file and prepared with Strang_Vorbereiten yields the
    // values the window would show; they are the expected output.
    auto Q = std::make_unique<Projekt>();
    Projekt_Neu(*Q);
    Q->Projektdateiname = P->Projektdateiname;
    ASSERT_TRUE(Projekt_Laden(*Q));
    ASSERT_TRUE(Strang_Vorbereiten(*Q, ordner.path(), 1));
    const StrangRecord& r = Q->Akt();
    ASSERT_GT(r.Waermestrom, 1);
    ASSERT_GT(r.dtJeMeter, 0.0001);

    const QString pdf = pfad(QStringLiteral("Waerme.pdf"));
    const Lauf l = drucken({"-o", pdf, "--berichte", "strangdaten"});
    ASSERT_EQ(l.code, 0) << l.fehler.toStdString();
    const QStringList seiten = seitentexte(pdf);
    ASSERT_EQ(seiten.size(), 1);
    // Returns the first line containing beginn with its whitespace collapsed, so the column
    // spacing of the layout does not matter; empty when absent, which fails the comparison.
    auto zeile = [&](const QString& beginn) {
        for (const QString& z : seiten[0].split(u'\n'))
            if (z.contains(beginn))
                return z.simplified();
        return QString();
    };
    EXPECT_EQ(zeile(QString::fromUtf8("Wärmestrom in W/lfm")),
              QString::fromUtf8("Wärmestrom in W/lfm ") + zahl(r.Waermestrom));
    EXPECT_EQ(zeile(QString::fromUtf8("Temperaturverlust je m Rohr")),
              QString::fromUtf8("Temperaturverlust je m Rohr [°C/m] ") + zahl(r.dtJeMeter));
}

// Every text of every report lies on the page with room to spare for a printer's edge, also
// the last column of the sums and a long run name.
TEST_F(PdfDruck, AllesLiegtAufDemDruckbarenBereich)
{
    // A longer name widens the sums table and so tests the right edge.
    P->Straenge[2].Strangname = QStringLiteral("Rücklauf Halle 3 Nordseite 12345");
    ASSERT_TRUE(Projekt_Speichern(*P));
    const QString pdf = pfad(QStringLiteral("Lage.pdf"));
    const Lauf l = drucken({"-o", pdf});
    ASSERT_EQ(l.code, 0) << l.fehler.toStdString();
    // "-bbox" writes the page size and a box for each word, in points.
    const Lauf b = starten(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
    const QRegularExpression seite(
        QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    // Only the first page's size is read and used for the words of every page.
    const auto m = seite.match(b.aus);
    ASSERT_TRUE(m.hasMatch());
    const double breite = m.captured(1).toDouble(), hoehe = m.captured(2).toDouble();
    // Each word must keep 5 mm, about 14.17 pt, from every page edge.
    const double rand = punkte_aus_mm(5);
    const QRegularExpression wort(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                       "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    int woerter = 0;
    double rechts = 0;
    for (auto it = wort.globalMatch(b.aus); it.hasNext();) {
        const auto w = it.next();
        ++woerter;
        const QString text = w.captured(5);
        EXPECT_GE(w.captured(1).toDouble(), rand) << text.toStdString();
        EXPECT_GE(w.captured(2).toDouble(), rand) << text.toStdString();
        EXPECT_LE(w.captured(3).toDouble(), breite - rand) << text.toStdString();
        EXPECT_LE(w.captured(4).toDouble(), hoehe - rand) << text.toStdString();
        // rechts becomes the rightmost word edge over all pages.
        rechts = std::max(rechts, w.captured(3).toDouble());
    }
    // More than 100 words shows that the pattern matched real text and the bounds were checked at
    // all.
    EXPECT_GT(woerter, 100);
    // The sums' last column ends 200 mm from the left edge of the page.
    EXPECT_NEAR(rechts, punkte_aus_mm(200), 2);
}

TEST_F(PdfDruck, AusgewaehlteBerichte)
{
    const QString pdf = pfad(QStringLiteral("Teile.pdf"));
    // The option names the sums first, yet the parts report is expected on the first page.
    const Lauf l = drucken({"-o", pdf, "--berichte", "summen,teile"});
    ASSERT_EQ(l.code, 0) << l.fehler.toStdString();
    const QStringList seiten = seitentexte(pdf);
    ASSERT_EQ(seiten.size(), 2);
    // Always in the fixed order, whatever the order of the option.
    enthaelt(seiten[0], {"Teiledaten", "Seite1"}, 1);
    enthaelt(seiten[1], {QString::fromUtf8("Summe aller Stränge"), "Seite2"}, 2);
}

TEST_F(PdfDruck, FalscherAufrufOderUnlesbaresProjekt)
{
    // A file that exists but holds no project.
    datei_schreiben(pfad(QStringLiteral("kaputt.Pro")), "kein Projekt\r\n");
    const QString pdf = pfad(QStringLiteral("aus.pdf"));
    // Three failing calls: no output file given, an unreadable project and a missing project. Each
    // must end with code 2 and a message on standard error.
    const QStringList faelle[] = {
        {"drucken", P->Projektdateiname, "--daten", ordner.path()},
        {"drucken", pfad(QStringLiteral("kaputt.Pro")), "-o", pdf, "--daten", ordner.path()},
        {"drucken", pfad(QStringLiteral("fehlt.Pro")), "-o", pdf, "--daten", ordner.path()},
    };
    for (const QStringList& argumente : faelle) {
        const Lauf l = starten(cli_pfad(), argumente);
        EXPECT_EQ(l.code, 2) << argumente.join(u' ').toStdString();
        EXPECT_FALSE(l.fehler.isEmpty());
    }
}

// Sets every input of the heat loss and the loop count so the overview has a value for each of
// them to show.
TEST_F(PdfDruck, UebersichtEnthaeltJedeEingabe)
{
    StrangRecord& r = P->Straenge[1];
    r.Waerme_berechnen = true;
    r.Aussen = true;
    r.wWind = 5;
    r.Taussen = -20;
    r.Isolierdicke = 40;
    r.Wanddicke = 4;
    r.Isoliermaterial = QStringLiteral("Mineralwolle");
    r.Rohrmaterial = QStringLiteral("Stahl");
    r.waermeleitfaehigkeit_Isolierung = 0.04L;
    r.waermeleitfaehigkeit_Rohr = 50;
    r.Stroemungsbereich = Bereich_Rauh;
    P->Anz_Schleifen = 37;
    ASSERT_TRUE(Projekt_Speichern(*P));

    const QString pdf = pfad(QStringLiteral("Uebersicht.pdf"));
    // Only run 1 is calculated before printing, so its results are fresh for the overview.
    const Lauf l = drucken({"-o", pdf, "--berichte", "uebersicht", "--berechnen", "--strang", "1"});
    ASSERT_EQ(l.code, 0) << l.fehler.toStdString();
    const QStringList seiten = seitentexte(pdf);
    ASSERT_GE(seiten.size(), 1);
    const QString alles = seiten.join(u'\n');
    enthaelt(alles,
             {QString::fromUtf8("Übersicht"), "Vorlauf Halle 3", "Rechenverfahren", "klassisch",
              "Berechnungsschleifen je Teil", "37", "Druckdatum", "Ergebnisse",
              "berechnet, klassisch",
              // pipe
              "Aussendurchmesser [mm]", "108.0000", "Wanddicke [mm]", "4.0000",
              "Innendurchmesser [mm]", "100.0000", "Rohrrauhigkeit k [mm]", zahl(r.k),
              // flow in three units and the start state
              QString::fromUtf8("Menge im Normzustand [Nm³/h]"), zahl(r.QNorm),
              QString::fromUtf8("Menge im Betriebszustand (am Anfang) [Bm³/h]"),
              "Massestrom [kg/h]", QString::fromUtf8("Überdruck am Anfang [bar]"), zahl(r.Prel),
              "Temperatur am Anfang [°C]", zahl(r.Trel),
              // medium
              "Medium", "Wasser", QString::fromUtf8("flüssig"),
              QString::fromUtf8("Dichte im Normzustand (20 °C) [kg/m³]"),
              QString::fromUtf8("Kinematische Viskosität im Betrieb (am Anfang) [cSt]"),
              QString::fromUtf8("Wärmekapazität cp [kJ/(kg K)]"), "4.1900",
              // heat loss
              "Verlegung", "im Freien (aussen)", "Aussentemperatur [°C]", "-20.0000",
              "Windgeschwindigkeit [m/s]", "5.0000", "Isolierdicke [mm]", "40.0000", "Mineralwolle",
              QString::fromUtf8("Wärmeleitfähigkeit der Isolierung [W/(m K)]"), "0.0400", "Stahl",
              QString::fromUtf8("Wärmeleitfähigkeit des Rohrmaterials [W/(m K)]"), "50.0000",
              QString::fromUtf8("Wärmestrom [W/m]"), "Temperaturabfall [K/m]",
              // results, chart and table
              QString::fromUtf8("Strömung am Anfang"),
              QString::fromUtf8("Überdruck am Strangende [bar]"), "Temperatur am Strangende [°C]",
              "Flusszehrung im Strang [bar]", "Temperaturverlust im Strang [K]", "Verlauf",
              "Weg [m]", "Ergebnistabelle", "p Anfang", "Absperrklappe", "Rohrleitung Ost"},
             1);
    // The run was calculated, so no warning of an uncalculated run may appear.
    EXPECT_FALSE(l.fehler.contains(QStringLiteral("nicht berechnet")));
}

TEST_F(PdfDruck, WarntVorUnberechnetenStraengenUndRechnetAufWunsch)
{
    // Run 2 as a new entry would have it: no part holds a result.
    StrangRecord& r2 = P->Straenge[2];
    // Puts run 2 in an uncalculated state: end values equal the start values and every part's
    // results are 0.
    r2.Pende = r2.Prel;
    r2.Tende = r2.Trel;
    for (int i = 1; i <= r2.Anz_Teile; ++i) {
        TeilRecord& t = P->Teile[2][i];
        t.dp_Teil = t.dt_Teil = t.P_Anfang = t.T_Anfang = 0;
    }
    ASSERT_TRUE(Projekt_Speichern(*P));
    const QString pdf = pfad(QStringLiteral("w.pdf"));
    const QString warnung =
        QStringLiteral("Strang 2 ist nicht berechnet; --berechnen rechnet vor dem Drucken.");

    // The warning goes to standard error, and printing still succeeds with code 0.
    Lauf l = drucken({"-o", pdf, "--berichte", "strangdaten", "--strang", "2"});
    EXPECT_EQ(l.code, 0) << l.fehler.toStdString();
    EXPECT_TRUE(l.fehler.contains(warnung)) << l.fehler.toStdString();
    // The sums print every run.
    l = drucken({"-o", pdf, "--berichte", "summen"});
    EXPECT_TRUE(l.fehler.contains(warnung)) << l.fehler.toStdString();
    EXPECT_FALSE(l.fehler.contains(QStringLiteral("Strang 1 ist nicht berechnet")));
    // The run data report without --strang is expected to print without the warning about run 2.
    l = drucken({"-o", pdf, "--berichte", "strangdaten"});
    EXPECT_FALSE(l.fehler.contains(warnung)) << l.fehler.toStdString();

    // With --berechnen every run is calculated first, so the warning disappears and the sums again
    // show twice run 1's drop.
    l = drucken({"-o", pdf, "--berichte", "summen", "--berechnen"});
    EXPECT_EQ(l.code, 0) << l.fehler.toStdString();
    EXPECT_FALSE(l.fehler.contains(warnung)) << l.fehler.toStdString();
    const QStringList seiten = seitentexte(pdf);
    ASSERT_EQ(seiten.size(), 1);
    EXPECT_TRUE(seiten[0].contains(zahl(2 * P->Straenge[1].dp))) << seiten[0].toStdString();

    // Only run 1 calculated: the sums cover it alone and say so; run 2's stale values are not
    // printed as results.
    l = drucken({"-o", pdf, "--berichte", "summen", "--berechnen", "--strang", "1"});
    EXPECT_EQ(l.code, 0) << l.fehler.toStdString();
    const QString seite = seitentexte(pdf).join(u'\n');
    EXPECT_TRUE(seite.contains(QStringLiteral("Summe über 1 von 2 Strängen (klassisch)")))
        << seite.toStdString();
    EXPECT_TRUE(seite.contains(QStringLiteral("Strang 2 (nicht berechnet)")))
        << seite.toStdString();
    EXPECT_FALSE(seite.contains(zahl(2 * P->Straenge[1].dp))) << seite.toStdString();
}

// The parts report of a calculated run carries the notes of that calculation: only with
// --berechnen (notes are not in the file) and only when there are any.
TEST_F(PdfDruck, HinweiseDerBerechnungNachDenTeilen)
{
    const QString pdf = pfad(QStringLiteral("h.pdf"));
    // grenze is the project's limit velocity for liquids, berechnen whether --berechnen is passed,
    // hinweise whether notes are expected. At 2 m/s the water exceeds a limit of 1 but not a limit
    // of 3, and without a calculation there are no notes.
    struct Fall {
        Real grenze;
        bool berechnen, hinweise;
    };
    for (const Fall& f : {Fall{1, true, true}, Fall{1, false, false}, Fall{3, true, false}}) {
        SCOPED_TRACE(std::to_string(double(f.grenze)) + (f.berechnen ? " berechnen" : ""));
        P->Grenzgeschwindigkeit_Fluessigkeit = f.grenze; // the water flows at 2 m/s
        ASSERT_TRUE(Projekt_Speichern(*P));
        QStringList argumente{"-o", pdf, "--berichte", "teile"};
        // The classic method alone: without it the notes of today's method and of the
        // comparison come as well.
        if (f.berechnen)
            argumente << "--berechnen"
                      << "--verfahren"
                      << "klassisch";
        const Lauf l = drucken(argumente);
        ASSERT_EQ(l.code, 0) << l.fehler.toStdString();
        const QString text = seitentexte(pdf).join(u'\n');
        EXPECT_EQ(text.contains(QStringLiteral("Hinweise zur Berechnung")), f.hinweise)
            << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("über dem üblichen")), f.hinweise)
            << text.toStdString();
    }
}

// ---- Painting on PDF at several resolutions
// ------------------------------------------------------

struct Wort {
    // -1 marks a word that was not found.
    double x_min = -1, x_max = -1;
};

// Finds the first word exactly equal to wort in the "-bbox" output and returns its horizontal
// extent in points; fields stay -1 when absent.
Wort wort_lage(const QString& pdf, const QString& wort)
{
    const Lauf l = starten(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
    const QRegularExpression muster(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" "
                                                   "xMax=\"([0-9.]+)\" yMax=\"[0-9.]+\">%1</word>")
                                        .arg(wort));
    const auto m = muster.match(l.aus);
    if (!m.hasMatch())
        return {};
    return {m.captured(1).toDouble(), m.captured(2).toDouble()};
}

// Checks that the frame's 0.01 mm units map onto the page the same way at resolutions from 300 to
// 1440 dpi.
TEST(Malerflaeche, HundertstelMillimeterBeiJederAufloesung)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    for (int dpi : {300, 600, 1200, 1440}) {
        SCOPED_TRACE(dpi);
        const QString datei = QDir(ordner.path()).filePath(QStringLiteral("r%1.pdf").arg(dpi));
        QRectF flaeche_pt; // the printable area in points, as the writer lays out the page
        {
            QPdfWriter pdf(datei);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
            pdf.setResolution(dpi);
            // The page less its 10 mm margins: A4 is 210 mm wide, so 190 mm, about 538.6 pt.
            flaeche_pt = pdf.pageLayout().paintRect(QPageLayout::Point);
            Malerflaeche flaeche(pdf);
            Projekt P;
            Projekt_Neu(P);
            Druckrahmen R(flaeche, P);
            R.Druck_Beginnen();
            // The printable area in 0.01 mm, less at most one device pixel.
            const double pixel = 2540.0 / dpi;
            // At 190 mm the expected width is 19000, give or take two pixels and one unit for
            // rounding.
            EXPECT_NEAR(R.Seitenbreite, flaeche_pt.width() / 72 * 2540, 2 * pixel + 1);
            EXPECT_NEAR(R.Seitenhoehe, flaeche_pt.height() / 72 * 2540, 2 * pixel + 1);
            R.Schriftgroesse_mm(4);
            // x = 10000 is 100 mm from the left of the printable area; 5000 is the vertical
            // position.
            R.Text(10000, 5000, QStringLiteral("Marke"));
            // Rechts places the word so that it ends at the given x, here the full page width.
            R.Rechts(R.Seitenbreite, 8000, QStringLiteral("Ende"));
        }
        const Wort marke = wort_lage(datei, QStringLiteral("Marke"));
        const Wort ende = wort_lage(datei, QStringLiteral("Ende"));
        // 100 mm right of the margin; the right-aligned word ends at the right margin.
        EXPECT_NEAR(marke.x_min, flaeche_pt.left() + punkte_aus_mm(100), 0.5);
        EXPECT_NEAR(ende.x_max, flaeche_pt.right(), 1.0);
    }
}

} // namespace
