// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "aufzeichnung.h"
#include "pruefhilfen.h"
#include "pruefung.h"
#include "testhilfen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <functional>

namespace {

// Measures a recorded text the way the printout sized it: a fresh Aufzeichnung gets the text's
// point size and style, then gives the text's width. The layout checks below compare this width
// against the page edge and the next text on the same row.
int breite(const Aufzeichnung::Aufruf& t)
{
    Aufzeichnung m;
    m.Schrift_Setzen(t.punkte, t.stil);
    return m.Textbreite(t.text);
}

// A case file that reads without error. Each entry of FehlerhafteFalldateienMitGrund breaks it
// with one text substitution, so every fragment used there as the old text must stay in this text.
// "Größe: dp_Teil 2" is expected to give the quantity dp_Teil and part 2. The indented lines under
// "Rechnung:" are expected to become the calculation steps, without their leading spaces.
const QByteArray Gueltiger_Fall = "# Kopfzeile\n"
                                  "Fall: Rohr mit T-Stück\n"
                                  "Projekt: fall.Pro\n"
                                  "Größe: dp_Teil 2\n"
                                  "Erwartet: 0.0125\n"
                                  "Toleranz: 0.5 %\n"
                                  "Quelle: Handrechnung\n"
                                  "Rechnung:\n"
                                  "  Schritt 1\n"
                                  "  Schritt 2\n";

// Always writes under the same name, fall.fall, so every failure reason can be expected to begin
// with "fall.fall: ". datei_schreiben throws if the file cannot be written completely.
QString fall_schreiben(const QTemporaryDir& ordner, const QByteArray& inhalt)
{
    const QString pfad = ordner.filePath(QStringLiteral("fall.fall"));
    datei_schreiben(pfad, inhalt);
    return pfad;
}

TEST(Prueffall, LiestAlleAngaben)
{
    QTemporaryDir ordner;
    Prueffall f;
    QString grund;
    ASSERT_TRUE(Prueffall_Lesen(fall_schreiben(ordner, Gueltiger_Fall), f, grund))
        << grund.toStdString();
    EXPECT_EQ(f.name, QStringLiteral("Rohr mit T-Stück"));
    EXPECT_EQ(f.projekt, QStringLiteral("fall.Pro"));
    EXPECT_EQ(f.groesse, QStringLiteral("dp_Teil"));
    EXPECT_EQ(f.teil, 2);
    // Exact comparisons: the reader must turn "0.0125" and "0.5 %" into exactly the doubles 0.0125
    // and 0.5.
    EXPECT_EQ(f.erwartet, 0.0125);
    EXPECT_EQ(f.toleranz, 0.5);
    EXPECT_EQ(f.rechnung, (QStringList{"Schritt 1", "Schritt 2"}));
}

TEST(Prueffall, FehlerhafteFalldateienMitGrund)
{
    struct Fall {
        const char* was;
        QByteArray alt, neu;
    };
    // Each entry makes exactly one change that turns the valid file into a refused one, for
    // example a project path that leads out of the case's folder, or a part number of 0.
    const Fall faelle[] = {
        {"ohne Quelle", "Quelle: Handrechnung\n", ""},
        {"Toleranz 0", "Toleranz: 0.5 %", "Toleranz: 0 %"},
        {"Sollwert 0", "Erwartet: 0.0125", "Erwartet: 0"},
        {"Sollwert keine Zahl", "Erwartet: 0.0125", "Erwartet: viel"},
        {"unbekannte Größe", "dp_Teil 2", "Leistung"},
        {"Teil fehlt", "dp_Teil 2", "dp_Teil"},
        {"Teil 0", "dp_Teil 2", "dp_Teil 0"},
        {"Projekt in anderem Ordner", "Projekt: fall.Pro", "Projekt: ../fall.Pro"},
        {"Zeile ohne Doppelpunkt", "Fall: Rohr", "Fall Rohr"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        QByteArray inhalt = Gueltiger_Fall;
        // Checks that the fragment is present. If Gueltiger_Fall changed and a fragment no longer
        // occurred in it, replace would change nothing, and the failure would not say which
        // fragment is missing.
        ASSERT_TRUE(inhalt.contains(fall.alt));
        inhalt.replace(fall.alt, fall.neu);
        // A fresh folder for each case, so no file from an earlier case is read.
        QTemporaryDir ordner;
        Prueffall f;
        QString grund;
        EXPECT_FALSE(Prueffall_Lesen(fall_schreiben(ordner, inhalt), f, grund));
        // The reason must name the file that was read, not just say that something failed.
        EXPECT_TRUE(grund.startsWith(QStringLiteral("fall.fall: "))) << grund.toStdString();
    }
}

TEST(Pruefergebnis, BestehtInnerhalbDerToleranz)
{
    struct Fall {
        std::optional<double> wert;
        bool bestanden;
    };
    // expected -2, tolerance 0.5 %: the band is -2.01 … -1.99
    for (const Fall f :
         {Fall{-2.0, true}, Fall{-2.0099, true}, Fall{-1.9901, true}, Fall{-2.0101, false},
          Fall{-1.9899, false}, Fall{2.0, false}, Fall{std::nullopt, false}}) {
        // A missing value is traced as 0.
        SCOPED_TRACE(f.wert ? *f.wert : 0);
        Pruefergebnis e;
        e.erwartet = -2;
        e.toleranz = 0.5;
        // Both results get the same value, so both verdicts are checked against the one band. A
        // missing result (nullopt) must fail. +2.0 must fail too: the band lies around −2, so the
        // sign counts.
        e.heute = e.klassisch = f.wert;
        EXPECT_EQ(e.heute_bestanden(), f.bestanden);
        EXPECT_EQ(e.klassisch_bestanden(), f.bestanden);
    }
}

// The shipped set in a folder of its own, with the shipped media beside it.
struct Kopie {
    // Copies the shipped media (*.FLU, *.GAS), the pipe catalogues under Rohre, and the Pruefung
    // folder into a temporary folder. Tests can then delete or edit files there without touching
    // the shipped data. The copy results are not checked here; Sammlung::SetUp checks that the
    // pump file arrived.
    Kopie()
    {
        const QDir daten(daten_pfad());
        for (const QString& d : daten.entryList({"*.FLU", "*.GAS"}, QDir::Files))
            QFile::copy(daten.filePath(d), ordner.filePath(d));
        // The design cases read the pipe catalogues.
        QDir().mkpath(ordner.filePath("Rohre"));
        for (const QString& d : QDir(daten.filePath("Rohre")).entryList(QDir::Files))
            QFile::copy(daten.filePath("Rohre/" + d), ordner.filePath("Rohre/" + d));
        QDir().mkpath(ordner.filePath("Pruefung"));
        const QDir pruefung(daten.filePath("Pruefung"));
        for (const QString& d : pruefung.entryList(QDir::Files))
            QFile::copy(pruefung.filePath(d), ordner.filePath("Pruefung/" + d));
    }
    // Paths to the case files always point into the copy's Pruefung folder.
    QString pfad(const QString& name) const { return ordner.filePath("Pruefung/" + name); }
    QTemporaryDir ordner;
};

// Each test gets its own copy. ordner is a reference to k.ordner, and k is declared before it, so
// k is constructed first.
class Sammlung : public ::testing::Test {
  protected:
    // If the copy is incomplete, the test stops here, rather than failing later with a reason that
    // points elsewhere.
    void SetUp() override { ASSERT_TRUE(QFileInfo::exists(k.pfad("Pumpe_NPSH.txt"))); }
    QString pfad(const QString& name) const { return k.pfad(name); }
    Kopie k;
    QTemporaryDir& ordner = k.ordner;
};

TEST_F(Sammlung, JederFallBestehtNachHeutigemStand)
{
    // Receives the copy's root folder. A problem with the collection as a whole shows up in
    // fehler; each case gets its own Pruefergebnis.
    const Pruefbericht b = Pruefsammlung_Rechnen(ordner.path());
    ASSERT_TRUE(b.fehler.isEmpty()) << b.fehler.toStdString();
    for (const Pruefergebnis& e : b.faelle) {
        SCOPED_TRACE(e.name.toStdString() + " " + e.groesse.toStdString());
        EXPECT_FALSE(e.quelle.isEmpty());
        // both methods calculate every case; the classic one may lie outside the tolerance
        EXPECT_TRUE(e.klassisch.has_value()) << e.meldung_klassisch.toStdString();
        EXPECT_TRUE(e.heute_bestanden())
            << (e.heute ? *e.heute : 0) << " " << e.meldung_heute.toStdString();
    }
    EXPECT_TRUE(b.alle_heute_bestanden());
}

TEST_F(Sammlung, EinFalscherSollwertFaelltAuf)
{
    QFile f(pfad("05_rohr_uebergang.fall"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray inhalt = f.readAll();
    f.close();
    // 10 is the length of "Erwartet: ", so start is the first character of the number. The number
    // runs up to the end of the line.
    const auto start = inhalt.indexOf("Erwartet: ") + 10;
    const double alt = inhalt.mid(start, inhalt.indexOf('\n', start) - start).toDouble();
    inhalt.replace(start, inhalt.indexOf('\n', start) - start,
                   QByteArray::number(alt * 1.01, 'g', 10));
    datei_schreiben(pfad("05_rohr_uebergang.fall"), inhalt);

    const Pruefbericht b = Pruefsammlung_Rechnen(ordner.path());
    ASSERT_TRUE(b.fehler.isEmpty()) << b.fehler.toStdString();
    EXPECT_FALSE(b.alle_heute_bestanden());
    // Exactly one case fails, the edited one; every other case still passes as in the test above.
    EXPECT_EQ(b.bestanden_heute(), int(b.faelle.size()) - 1);
    const auto falsch = std::find_if(b.faelle.begin(), b.faelle.end(),
                                     [](const Pruefergebnis& e) { return !e.heute_bestanden(); });
    ASSERT_NE(falsch, b.faelle.end());
    EXPECT_TRUE(falsch->name.startsWith(QStringLiteral("Rohr Übergangsbereich")));
    // A result equal to the old value v, against the expected value 1.01·v, is off by (v − 1.01·v)
    // / (1.01·v) = −1/1.01 ≈ −0.99, the number checked here in percent.
    EXPECT_NEAR(*falsch->abweichung_heute(), -100.0 / 101, 0.01);
}

TEST_F(Sammlung, FehlendesMediumIstEinNichtBestandenerFall)
{
    // Without the medium file, only the heating-oil case fails, with its own message. fehler stays
    // empty, so the rest of the collection is still calculated.
    ASSERT_TRUE(QFile::remove(ordner.filePath("HeizoelEL.FLU")));
    const Pruefbericht b = Pruefsammlung_Rechnen(ordner.path());
    ASSERT_TRUE(b.fehler.isEmpty()) << b.fehler.toStdString();
    const auto oel = std::find_if(b.faelle.begin(), b.faelle.end(), [](const Pruefergebnis& e) {
        return e.name.contains(QStringLiteral("Heizöl"));
    });
    ASSERT_NE(oel, b.faelle.end());
    EXPECT_FALSE(oel->heute_bestanden());
    EXPECT_FALSE(oel->meldung_heute.isEmpty());
    EXPECT_FALSE(b.alle_heute_bestanden());
}

TEST_F(Sammlung, UnlesbareSammlungMitGrund)
{
    struct Fall {
        const char* was;
        std::function<void(Kopie&)> aendern;
        QString grund;
    };
    // Each entry breaks a fresh copy in its own way and names the text that fehler must contain.
    // Every entry uses its own Kopie, never the fixture's.
    const Fall faelle[] = {
        {"ohne Pumpendatei", [](Kopie& s) { QFile::remove(s.pfad("Pumpe_NPSH.txt")); },
         "Pumpe_NPSH.txt"},
        {"Pumpe ohne Sollwert",
         [](Kopie& s) {
             QByteArray z = datei_lesen(s.pfad("Pumpe_NPSH.txt"));
             // With the key renamed, the pump file has no motor expected value, and the reason
             // must name the missing key Erwartet_Motor.
             z.replace("Erwartet_Motor:", "Erwartet_Motorleistung:");
             datei_schreiben(s.pfad("Pumpe_NPSH.txt"), z);
         },
         "Erwartet_Motor"},
        {"ohne Fälle",
         [](Kopie& s) {
             // Removes every .fall file and leaves the pump file in place, so the collection holds
             // no cases at all.
             for (const QString& d : QDir(s.ordner.filePath("Pruefung")).entryList({"*.fall"}))
                 QFile::remove(s.pfad(d));
         },
         "keine Prüffälle"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Kopie s;
        f.aendern(s);
        const Pruefbericht b = Pruefsammlung_Rechnen(s.ordner.path());
        EXPECT_TRUE(b.fehler.contains(f.grund)) << b.fehler.toStdString();
        EXPECT_FALSE(b.alle_heute_bestanden());
    }
}

// The printed report: every case with both verdicts, nothing outside the page, no two texts of a
// row over each other, and the pages counted in the head.
TEST_F(Sammlung, BerichtAufDemPapier)
{
    // Not const, because the first case is altered below.
    Pruefbericht b = Pruefsammlung_Rechnen(ordner.path());
    ASSERT_FALSE(b.faelle.empty());
    // Doubling the current result of case 0 makes that case fail by current methods. This needs
    // heute to hold a value, which the test above confirms for every case.
    b.faelle[0].heute = *b.faelle[0].heute * 2; // one case fails
    // Page width and height in the units of Aufzeichnung; every recorded text must fit inside
    // them.
    const int seitenbreite = 18800, hoehe = 27300;
    Aufzeichnung a(seitenbreite, hoehe);
    Pruefbericht_Drucken(a, b);
    ASSERT_GE(a.seiten.size(), 2);
    int urteile_io = 0, urteile_nio = 0;
    for (int s = 0; s < a.seiten.size(); ++s) {
        // Every page must carry "Seite s von n" in its head, with n the real page count.
        EXPECT_NE(a.finden(QStringLiteral("Seite %1 von %2").arg(s + 1).arg(a.seiten.size())),
                  nullptr);
        const auto texte = a.texte(s);
        for (const auto& t : texte) {
            EXPECT_GE(t.x, 0) << t.text.toStdString();
            // One unit of slack at the right edge allows for rounding between the measured and the
            // printed width.
            EXPECT_LE(t.x + breite(t), seitenbreite + 1) << t.text.toStdString();
            // y is taken as the top of the text, so y plus the font height must not pass the page
            // bottom.
            EXPECT_LE(t.y + Schrifthoehe(t.punkte), hoehe) << t.text.toStdString();
            urteile_io += t.text == QStringLiteral("i. O.");
            urteile_nio += t.text == QStringLiteral("n. i. O.");
        }
        // Checks only texts that follow each other in recording order and share a y. This relies
        // on the texts of one row being recorded from left to right.
        for (int i = 0; i + 1 < texte.size(); ++i) {
            const auto& l = texte[i];
            const auto& r = texte[i + 1];
            if (l.y == r.y && r.x > l.x) {
                EXPECT_LT(l.x + breite(l), r.x)
                    << l.text.toStdString() << " | " << r.text.toStdString();
            }
        }
    }
    // Each case prints two verdicts, one by current methods and one by the classic method, so the
    // two counts together are twice the number of cases.
    EXPECT_EQ(urteile_io + urteile_nio, 2 * int(b.faelle.size()));
    // n. i. O. = the cases that fail by the classic method, plus the one case made to fail by
    // current methods in the first line of this test.
    EXPECT_EQ(urteile_nio, int(b.faelle.size()) - b.bestanden_klassisch() + 1);
    for (const Pruefergebnis& e : b.faelle)
        EXPECT_NE(a.finden(e.name), nullptr) << e.name.toStdString();
    EXPECT_NE(a.finden(QStringLiteral("Nicht alle Fälle nach heutigem Stand bestanden.")), nullptr);
    EXPECT_NE(a.finden(QStringLiteral("Rechenwege zu den Sollwerten")), nullptr);
}

} // namespace

// The platform is set before the QGuiApplication is constructed, because the platform plugin is
// chosen at construction. This lets the tests run without a display. GoogleTest reads its flags
// after Qt has taken its own.
int main(int argc, char** argv)
{
    // Text widths need the fonts of a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
