// SPDX-License-Identifier: GPL-3.0-or-later
#include "hinweisgrenzen.h"
#include "listen.h"
#include "projektdatei.h"

#include "meldungen.h"
#include "pruefhilfen.h"
#include "testhilfen.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>

namespace {

// Three runs: a liquid with a pipe and a T-piece, a gas without parts, and a run with
// awkward numbers and one element.
std::unique_ptr<Projekt> beispielprojekt()
{
    auto P = neues_projekt();
    P->Anzahl_Straenge = 3;
    P->Anz_Schleifen = 250;
    Strang_Initialisieren(*P, 2);
    Strang_Initialisieren(*P, 3);

    StrangRecord& a = P->Straenge[1];
    a.QBetr = 12.5L;
    a.QNorm = 12.48L;
    a.QKg = 12475.3L;
    a.k = 0.05L;
    a.Ad = 60.3L;
    a.Wanddicke = 2.9L;
    a.D = 54.5L;
    a.Querschnitt = 0.00233283L;
    a.Prel = 4.5L;
    a.Pabs = 5.5L;
    a.Trel = 80;
    a.Tabs = 353;
    a.DichteNorm = 998.2L;
    a.DichteBetr = 971.8L;
    a.VkinNorm = 1.004L;
    a.VkinBetr = 0.365L;
    a.La = 0.0213L;
    a.Re = 52000;
    a.W = 1.49L;
    a.Mediumdatei = QStringLiteral("Wasser.FLU");
    a.Strangname = QStringLiteral("Vorlauf Süd");
    a.Merker = true;
    a.Stroemungsbereich = Bereich_Uebergang;
    a.dp = 0.123L;
    a.dt = 1.5L;
    a.Tende = 78.5L;
    a.Pende = 4.377L;
    a.Isolierdicke = 40;
    a.Aussen = false;
    a.Waermestrom = 18.7L;
    a.dtJeMeter = 0.0021L;
    a.cp = 4.19L;
    a.Anz_Teile = 2;

    TeilRecord& rohr = P->Teile[1][1];
    rohr.Stueck = 120;
    rohr.Benennung = QStringLiteral("Rohr");
    rohr.Zeta = 0.0213L;
    rohr.Typ = Typ_Rohr;
    rohr.T_Anfang = 80;
    rohr.P_Anfang = 4.5L;
    rohr.dp_Teil = 0.1L;
    rohr.dt_Teil = 1.2L;

    TeilRecord& t = P->Teile[1][2];
    t.Stueck = 1;
    t.Benennung = QStringLiteral("T-Stück 45° Abzweig");
    t.Zeta = 1.2L;
    t.Typ = 3;
    t.Abzweigwinkel = 45;
    t.d2_innen = 22.3L;
    t.d2 = 26.9L;
    t.s2 = 2.3L;
    t.Q2 = 500;
    t.Q2_Norm = 0.51L;
    t.Q2_Betr = 0.5L;
    t.Q2_Kg = 500;
    t.Q2_Einheit = Einheit_Kg;
    t.Reserve = 7;
    t.T_Anfang = 78.8L;
    t.P_Anfang = 4.4L;
    t.dp_Teil = 0.023L;

    StrangRecord& b = P->Straenge[2];
    b.Mediumdatei = QStringLiteral("Luft.GAS");
    b.Aggregatzustand = Gasfoermig;
    b.Stroemungsbereich = Bereich_Glatt;
    b.c = 113;
    b.VdynNorm = 0.0181L;
    b.Isoliermaterial = QString(); // an empty line in the file
    b.Waerme_berechnen = false;

    StrangRecord& c = P->Straenge[3];
    c.Strangname = QStringLiteral("Strang mit „Zeichen“ € 30/40");
    c.Stroemungsbereich = Bereich_Laminar;
    c.QBetr = 1.0L / 3;
    c.W = 1e-7L;
    c.Re = 1e20L;
    c.La = -2.0L / 3;
    c.Anz_Teile = 1;
    TeilRecord& e = P->Teile[3][1];
    e.Stueck = 2;
    e.Benennung = QStringLiteral("Schieber");
    e.Zeta = 0.3L;
    e.Typ = Typ_Element;
    e.Q2_Einheit = Einheit_Nm3;
    return P;
}

QByteArray crlf(const QList<QByteArray>& zeilen)
{
    QByteArray b;
    for (const QByteArray& z : zeilen)
        b += z + "\r\n";
    return b;
}

QList<QByteArray> zeilen_von(const QByteArray& inhalt)
{
    QList<QByteArray> z = inhalt.split('\n');
    if (!z.isEmpty() && z.back().isEmpty())
        z.pop_back();
    for (QByteArray& zeile : z)
        if (zeile.endsWith('\r'))
            zeile.chop(1);
    return z;
}

class Projektdatei : public ::testing::Test {
  protected:
    QString pfad(const QString& name) const { return ordner.filePath(name); }

    // Saves P under `name` and returns the bytes written.
    QByteArray speichern(Projekt& P, const QString& name = QStringLiteral("Anlage.Pro"))
    {
        P.Projektdateiname = pfad(name);
        EXPECT_TRUE(Projekt_Speichern(P));
        return datei_lesen(P.Projektdateiname);
    }

    // Deletes run s of P, saves P and returns it loaded again; none when a step failed.
    std::unique_ptr<Projekt> geloescht_geladen(Projekt& P, int s)
    {
        P.Akt_Strang = s;
        if (!Strang_Loeschen(P))
            return nullptr;
        speichern(P, QStringLiteral("kuerzer.Pro"));
        auto K = neues_projekt();
        K->Projektdateiname = P.Projektdateiname;
        return Projekt_Laden(*K) ? std::move(K) : nullptr;
    }

    QByteArray beispieldatei()
    {
        auto gs = deutsch();
        auto B = beispielprojekt();
        return speichern(*B, QStringLiteral("Beispiel.Pro"));
    }

    QTemporaryDir ordner;
    Meldungen_Sammeln sammler;
};

// ------------------------------------------------------------------ layout

TEST_F(Projektdatei, NewProjectGives46Lines)
{
    for (bool de : {true, false}) {
        auto gs = de ? deutsch() : englisch();
        const QByteArray k = de ? "0,3" : "0.3";
        const QByteArray lambda = de ? "0,06" : "0.06";
        const QList<QByteArray> erwartet{
            "1", "100",
            // QBetr QNorm QKg k Ad D Querschnitt Pabs Prel Trel Tabs
            "0", "0", "0", k, "0", "0", "0", "2", "1", "20", "293",
            // DichteNorm DichteBetr VkinNorm VkinBetr VdynNorm VdynBetr La Re W c
            "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "Kein Medium", "Strang  1", "0",
            "Fluessig", "Leer",
            // dp dt Tende Pende Wanddicke Isolierdicke Aussen Waermestrom dtJeMeter
            "0", "0", "20", "1", "0", "0", "-1", "0", "0", "Glaswolle", "C-Stahl",
            // conductivities wWind Taussen cp Anz_Teile Waerme_berechnen
            lambda, "50", "5", "-20", "0", "0", "-1"};
        ASSERT_EQ(erwartet.size(), 46);
        auto P = neues_projekt();
        EXPECT_EQ(speichern(*P), crlf(erwartet)) << (de ? "deutsch" : "englisch");
    }
}

TEST_F(Projektdatei, TwoPartsAdd36LinesAfterAllRuns)
{
    auto gs = deutsch();
    auto P = neues_projekt();
    Strang_Initialisieren(*P, 2);
    P->Anzahl_Straenge = 2;
    auto B = beispielprojekt();
    P->Straenge[1].Anz_Teile = 2;
    P->Teile[1][1] = B->Teile[1][1];
    P->Teile[1][2] = B->Teile[1][2];

    const QList<QByteArray> z = zeilen_von(speichern(*P));
    ASSERT_EQ(z.size(), 2 + 2 * 44 + 36);
    EXPECT_EQ(z[44], "2");              // Anz_Teile of run 1
    EXPECT_EQ(z[46 + 22], "Strang  2"); // run 2 follows run 1 directly
    const QList<QByteArray> rohr{"120", "Rohr", "0,0213", "0",    "0", "-1", "-1",  "-1",  "-1",
                                 "0",   "0",    "0",      "Null", "0", "80", "4,5", "0,1", "1,2"};
    const QList<QByteArray> tstueck{"1",
                                    "T-St\xFC"
                                    "ck 45\xB0 Abzweig",
                                    "1,2",
                                    "3",
                                    "45",
                                    "22,3",
                                    "26,9",
                                    "2,3",
                                    "500",
                                    "0,51",
                                    "0,5",
                                    "500",
                                    "Kg",
                                    "7",
                                    "78,8",
                                    "4,4",
                                    "0,023",
                                    "0"};
    EXPECT_EQ(z.mid(90, 18), rohr);
    EXPECT_EQ(z.mid(108, 18), tstueck);

    auto L = neues_projekt();
    L->Projektdateiname = P->Projektdateiname;
    ASSERT_TRUE(Projekt_Laden(*L));
    EXPECT_EQ(L->Anzahl_Straenge, 2);
    EXPECT_TRUE(L->Straenge[1] == P->Straenge[1]);
    EXPECT_TRUE(L->Straenge[2] == P->Straenge[2]);
    EXPECT_TRUE(L->Teile[1][1] == B->Teile[1][1]);
    EXPECT_TRUE(L->Teile[1][2] == B->Teile[1][2]);
    EXPECT_TRUE(sammler.meldungen.empty());
}

TEST_F(Projektdatei, SaveLoadSaveGivesAnIdenticalFile)
{
    for (bool de : {true, false}) {
        auto gs = de ? deutsch() : englisch();
        auto P = beispielprojekt();
        const QByteArray erste = speichern(*P, QStringLiteral("eins.Pro"));
        EXPECT_EQ(zeilen_von(erste).size(), 2 + 3 * 44 + 3 * 18);
        EXPECT_TRUE(erste.contains("Vorlauf S\xFC"
                                   "d\r\n")); // Windows-1252

        auto L = neues_projekt();
        L->Projektdateiname = P->Projektdateiname;
        ASSERT_TRUE(Projekt_Laden(*L));
        EXPECT_EQ(speichern(*L, QStringLiteral("zwei.Pro")), erste)
            << (de ? "deutsch" : "englisch");
        EXPECT_EQ(L->Straenge[2].Isoliermaterial.str(), QString());
        EXPECT_EQ(L->Straenge[3].Strangname.str(), P->Straenge[3].Strangname.str());
        EXPECT_EQ(L->Straenge[1].Stroemungsbereich, Bereich_Uebergang);
        EXPECT_EQ(L->Straenge[2].Stroemungsbereich, Bereich_Glatt);
        EXPECT_EQ(L->Straenge[3].Stroemungsbereich, Bereich_Laminar);
        EXPECT_EQ(L->Straenge[2].Aggregatzustand, Gasfoermig);
        EXPECT_EQ(L->Teile[3][1].Q2_Einheit, Einheit_Nm3);
    }
}

TEST_F(Projektdatei, LoadingKeepsWhatTheFileDoesNotHold)
{
    auto gs = deutsch();
    auto P = beispielprojekt();
    speichern(*P);
    auto L = beispielprojekt();
    L->Akt_Strang = 2;
    L->Wanddickenreihe = 5;
    L->Nachkommastellen = 2;
    L->Akt_Fluessigkeit.Mediumname = QStringLiteral("geladen");
    L->Zwischenspeicher.Benennung = QStringLiteral("Bogen");
    for (int s = 1; s <= 3; ++s)
        L->Straenge[s].QBetr = 99;
    L->Projektdateiname = P->Projektdateiname;
    ASSERT_TRUE(Projekt_Laden(*L));
    EXPECT_EQ(L->Akt_Strang, 2);
    EXPECT_EQ(L->Wanddickenreihe, 5);
    EXPECT_EQ(L->Nachkommastellen, 2);
    EXPECT_EQ(L->Akt_Fluessigkeit.Mediumname.str(), QStringLiteral("geladen"));
    EXPECT_EQ(L->Zwischenspeicher.Benennung.str(), QStringLiteral("Bogen"));
    EXPECT_EQ(L->Straenge[1].QBetr, 12.5L);
    EXPECT_TRUE(sammler.meldungen.empty());
}

TEST_F(Projektdatei, RunsAndPartsBeyondTheFileKeepTheirContents)
{
    auto gs = englisch();
    auto N = neues_projekt();
    speichern(*N);
    auto P = beispielprojekt();
    const auto vorher = std::make_unique<Projekt>(*P);
    P->Projektdateiname = N->Projektdateiname;
    ASSERT_TRUE(Projekt_Laden(*P));
    EXPECT_EQ(P->Anzahl_Straenge, 1);
    EXPECT_EQ(P->Anz_Schleifen, 100);
    EXPECT_TRUE(P->Straenge[1] == N->Straenge[1]);
    EXPECT_TRUE(P->Straenge[2] == vorher->Straenge[2]);
    EXPECT_TRUE(P->Straenge[3] == vorher->Straenge[3]);
    EXPECT_TRUE(P->Teile == vorher->Teile); // run 1 now has no parts in use
}

TEST_F(Projektdatei, GermanFileLoadsUnderEnglishSettings)
{
    const QByteArray datei = beispieldatei();
    ASSERT_TRUE(datei.contains("\r\n0,05\r\n"));
    auto gs = englisch();
    auto L = neues_projekt();
    L->Projektdateiname = pfad(QStringLiteral("Beispiel.Pro"));
    QString grund;
    ASSERT_TRUE(Projekt_Laden(*L, &grund)) << grund.toStdString();
    EXPECT_EQ(L->Anzahl_Straenge, 3);
    EXPECT_EQ(L->Straenge[1].k, 0.05L);
    EXPECT_EQ(L->Straenge[1].Pende, 4.377L);
    EXPECT_TRUE(L->Teile[1][2] == beispielprojekt()->Teile[1][2]);
    // Saved again it takes the English separator.
    const QByteArray englisch_gespeichert = speichern(*L, QStringLiteral("englisch.Pro"));
    EXPECT_TRUE(englisch_gespeichert.contains("\r\n0.05\r\n"));
    EXPECT_FALSE(englisch_gespeichert.contains("0,05"));
}

// -------------------------------------------------------------- value forms

struct Wertfall {
    int zeile; // 1-based line of the example file
    const char* text;
    bool ok;
    std::function<bool(const Projekt&)> pruefen;
};

TEST_F(Projektdatei, WordsAndFlagsAreReadAsTheirKind)
{
    // Example file: line 26 Merker, 27 Aggregatzustand, 28 Stroemungsbereich of run 1;
    // line 165 Q2_Einheit of the T-piece; line 45 Anz_Teile of run 1.
    const QList<QByteArray> basis = zeilen_von(beispieldatei());
    ASSERT_EQ(basis[27], "Uebergangsbereich");
    ASSERT_EQ(basis[164], "Kg");
    ASSERT_EQ(basis[25], "-1");

    auto bereich = [](std::uint8_t b) {
        return [b](const Projekt& P) { return P.Straenge[1].Stroemungsbereich == b; };
    };
    auto einheit = [](std::uint8_t e) {
        return [e](const Projekt& P) { return P.Teile[1][2].Q2_Einheit == e; };
    };
    auto zustand = [](std::uint8_t a) {
        return [a](const Projekt& P) { return P.Straenge[1].Aggregatzustand == a; };
    };
    auto merker = [](bool m) {
        return [m](const Projekt& P) { return P.Straenge[1].Merker == m; };
    };
    // In memory before loading: run 1 is "Rauh", the T-piece's unit "Bm3".
    const Wertfall faelle[] = {
        {28, "laminar", true, bereich(Bereich_Rauh)},
        {28, "LEER", true, bereich(Bereich_Rauh)},
        {28, "Glatt ", true, bereich(Bereich_Rauh)},
        {28, "", true, bereich(Bereich_Rauh)},
        {28, "Laminar", true, bereich(Bereich_Laminar)},
        {28, "Unberechenbar", true, bereich(Bereich_Unberechenbar)},
        {165, "kg", true, einheit(Einheit_Bm3)},
        {165, "NULL", true, einheit(Einheit_Bm3)},
        {165, "Nm3", true, einheit(Einheit_Nm3)},
        {165, "Null", true, einheit(Einheit_Null)},
        {27, "Fluessig", true, zustand(Fluessig)},
        {27, "fluessig", true, zustand(Gasfoermig)},
        {27, "Gas", true, zustand(Gasfoermig)},
        {26, "0", true, merker(false)},
        {26, "-1", true, merker(true)},
        {26, "2", true, merker(true)},
        {26, "0,0", true, merker(false)},
        {26, "0.5", true, merker(true)},
        {26, "True", true, merker(true)},
        {26, "FALSE", true, merker(false)},
        {26, "true", true, merker(true)},
        {26, "ja", false, nullptr},
        {26, "", false, nullptr},
        {45, "2.0", false, nullptr},
        {45, "zwei", false, nullptr},
        {45, "", false, nullptr},
        {138, "3.0", false, nullptr}, // Typ of the pipe
    };
    auto gs = englisch();
    for (const Wertfall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "line " << f.zeile << ": \"" << f.text << '"');
        QList<QByteArray> z = basis;
        z[f.zeile - 1] = f.text;
        datei_schreiben(pfad(QStringLiteral("w.Pro")), crlf(z));
        auto P = beispielprojekt();
        P->Straenge[1].Stroemungsbereich = Bereich_Rauh;
        P->Straenge[1].Merker = !P->Straenge[1].Merker;
        P->Teile[1][2].Q2_Einheit = Einheit_Bm3;
        const auto vorher = std::make_unique<Projekt>(*P);
        P->Projektdateiname = pfad(QStringLiteral("w.Pro"));
        QString grund;
        EXPECT_EQ(Projekt_Laden(*P, &grund), f.ok) << grund.toStdString();
        if (f.ok) {
            EXPECT_TRUE(f.pruefen(*P));
        } else {
            EXPECT_FALSE(grund.isEmpty());
            EXPECT_TRUE(P->Straenge == vorher->Straenge);
            EXPECT_TRUE(P->Teile == vorher->Teile);
        }
    }
}

TEST_F(Projektdatei, OverlongTextLineIsCut)
{
    QList<QByteArray> z = zeilen_von(beispieldatei());
    z[24] = QByteArray(1 << 20, 'R'); // Strangname of run 1
    z[153] = QByteArray(100000, 'B'); // Benennung of the T-piece
    datei_schreiben(pfad(QStringLiteral("lang.Pro")), crlf(z));
    auto P = neues_projekt();
    P->Projektdateiname = pfad(QStringLiteral("lang.Pro"));
    ASSERT_TRUE(Projekt_Laden(*P));
    EXPECT_EQ(P->Straenge[1].Strangname.str(), QString(30, u'R'));
    EXPECT_EQ(P->Teile[1][2].Benennung.str(), QString(60, u'B'));
}

TEST_F(Projektdatei, LinesAfterTheLastPartAreIgnored)
{
    const QByteArray datei = beispieldatei() + "Notiz\r\n\r\n\x01\x02\r\n";
    datei_schreiben(pfad(QStringLiteral("mehr.Pro")), datei);
    auto P = neues_projekt();
    P->Projektdateiname = pfad(QStringLiteral("mehr.Pro"));
    EXPECT_TRUE(Projekt_Laden(*P));
    EXPECT_EQ(P->Anzahl_Straenge, 3);
}

TEST_F(Projektdatei, MethodAndEmissivityFollowTheLastPartOnlyWhenNotTheDefaults)
{
    const QByteArray klassisch = beispieldatei();
    auto gs = deutsch(); // after beispieldatei(), which resets the locale when it is done
    EXPECT_FALSE(klassisch.contains("[Flusszehrung]"));

    struct Fall {
        Rechenverfahren verfahren;
        Real emissionsgrad;
        QByteArray abschnitt;
    };
    for (const Fall& f :
         {Fall{Rechenverfahren::Heute, 0.9L,
               "[Flusszehrung]\r\nRechenverfahren=heute\r\nEmissionsgrad=0.9\r\n"},
          Fall{Rechenverfahren::Klassisch, 0.25L,
               "[Flusszehrung]\r\nRechenverfahren=klassisch\r\nEmissionsgrad=0.25\r\n"}}) {
        auto P = beispielprojekt();
        P->Verfahren = f.verfahren;
        P->Emissionsgrad = f.emissionsgrad;
        const QByteArray datei = speichern(*P);
        EXPECT_EQ(datei, klassisch + f.abschnitt); // a point whatever the locale

        auto L = neues_projekt();
        L->Projektdateiname = P->Projektdateiname;
        ASSERT_TRUE(Projekt_Laden(*L));
        EXPECT_EQ(L->Verfahren, f.verfahren);
        EXPECT_EQ(L->Emissionsgrad, f.emissionsgrad);
        EXPECT_EQ(speichern(*L, QStringLiteral("wieder.Pro")), datei);

        // A file without the section gives the defaults, whatever the project held before.
        L->Projektdateiname = pfad(QStringLiteral("Beispiel.Pro"));
        ASSERT_TRUE(Projekt_Laden(*L));
        EXPECT_EQ(L->Verfahren, Rechenverfahren::Klassisch);
        EXPECT_EQ(L->Emissionsgrad, Emissionsgrad_Vorgabe);
    }
}

TEST_F(Projektdatei, VelocityLimitsAreWrittenOnlyWhenNotTheDefaults)
{
    const QByteArray klassisch = beispieldatei();
    auto gs = deutsch();
    struct Fall {
        Real fluessigkeit, gas;
        QByteArray abschnitt;
    };
    const Fall faelle[] = {
        {3, 30, ""}, // the defaults: byte for byte the classic file
        {2.5L, 30,
         "[Flusszehrung]\r\nRechenverfahren=klassisch\r\nEmissionsgrad=0.9\r\n"
         "Grenzgeschwindigkeit_Fluessigkeit=2.5\r\n"},
        {3, 20,
         "[Flusszehrung]\r\nRechenverfahren=klassisch\r\nEmissionsgrad=0.9\r\n"
         "Grenzgeschwindigkeit_Gas=20\r\n"},
        {1.25L, 45.5L,
         "[Flusszehrung]\r\nRechenverfahren=klassisch\r\nEmissionsgrad=0.9\r\n"
         "Grenzgeschwindigkeit_Fluessigkeit=1.25\r\nGrenzgeschwindigkeit_Gas=45.5\r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.abschnitt.toStdString());
        auto P = beispielprojekt();
        P->Grenzgeschwindigkeit_Fluessigkeit = f.fluessigkeit;
        P->Grenzgeschwindigkeit_Gas = f.gas;
        const QByteArray datei = speichern(*P);
        EXPECT_EQ(datei, klassisch + f.abschnitt);

        auto L = neues_projekt();
        L->Grenzgeschwindigkeit_Fluessigkeit = 7; // a previous project's limits
        L->Grenzgeschwindigkeit_Gas = 70;
        L->Projektdateiname = P->Projektdateiname;
        ASSERT_TRUE(Projekt_Laden(*L));
        EXPECT_EQ(L->Grenzgeschwindigkeit_Fluessigkeit, f.fluessigkeit);
        EXPECT_EQ(L->Grenzgeschwindigkeit_Gas, f.gas);
        EXPECT_EQ(L->Verfahren, Rechenverfahren::Klassisch);
        EXPECT_EQ(speichern(*L, QStringLiteral("wieder.Pro")), datei);
        const Hinweisgrenzen g = Projekt_Hinweisgrenzen(*L);
        EXPECT_EQ(g.w_Fluessigkeit, f.fluessigkeit);
        EXPECT_EQ(g.w_Gas, f.gas);
    }

    // Beside the other method the limits keep their lines, and a comma is read as well.
    auto P = beispielprojekt();
    P->Verfahren = Rechenverfahren::Heute;
    P->Grenzgeschwindigkeit_Gas = 12.5L;
    EXPECT_EQ(speichern(*P), klassisch +
                                 "[Flusszehrung]\r\nRechenverfahren=heute\r\nEmissionsgrad=0.9\r\n"
                                 "Grenzgeschwindigkeit_Gas=12.5\r\n");
    datei_schreiben(pfad(QStringLiteral("komma.Pro")),
                    klassisch + "[Flusszehrung]\r\nGrenzgeschwindigkeit_Fluessigkeit=1,5\r\n");
    auto L = neues_projekt();
    L->Projektdateiname = pfad(QStringLiteral("komma.Pro"));
    ASSERT_TRUE(Projekt_Laden(*L));
    EXPECT_EQ(L->Grenzgeschwindigkeit_Fluessigkeit, 1.5L);
    EXPECT_EQ(L->Grenzgeschwindigkeit_Gas, Grenzgeschwindigkeit_Gas_Vorgabe);
}

TEST_F(Projektdatei, SectionAfterOtherLinesWithCommaAndUnknownKeys)
{
    datei_schreiben(pfad(QStringLiteral("mehr.Pro")),
                    beispieldatei() +
                        "Notiz\r\n[Flusszehrung]\r\nFarbe=blau\r\nEmissionsgrad=0,3\r\n"
                        "Rechenverfahren=heute\r\n[Anderes]\r\nRechenverfahren=klassisch\r\n");
    auto P = neues_projekt();
    P->Projektdateiname = pfad(QStringLiteral("mehr.Pro"));
    ASSERT_TRUE(Projekt_Laden(*P));
    EXPECT_EQ(P->Verfahren, Rechenverfahren::Heute);
    EXPECT_EQ(P->Emissionsgrad, 0.3L);
}

// The largest and smallest values a double keeps are accepted, and what was accepted is saved,
// loaded and saved again to the same bytes.
TEST_F(Projektdatei, ExtremeSettingsThatLoadAlsoSaveLoadably)
{
    const QByteArray datei = beispieldatei();
    for (const char* zeilen :
         {"Grenzgeschwindigkeit_Gas=1.7e308\r\n", "Grenzgeschwindigkeit_Fluessigkeit=4.9e-324\r\n",
          "Emissionsgrad=1e-300\r\n"}) {
        SCOPED_TRACE(zeilen);
        auto P = neues_projekt();
        ASSERT_TRUE(Projekt_Dekodieren(*P, datei + "[Flusszehrung]\r\n" + zeilen));
        const QByteArray erste = speichern(*P, QStringLiteral("eins.Pro"));
        auto L = neues_projekt();
        QString grund;
        ASSERT_TRUE(Projekt_Dekodieren(*L, erste, &grund)) << grund.toStdString();
        EXPECT_EQ(speichern(*L, QStringLiteral("zwei.Pro")), erste);
    }
}

// Inputs of a part that the part block has no field for stand in the section under the run's and
// the part's number, only where they are set; loading takes them to their parts and clears them
// on every other part; a line naming a part the file does not have is kept as not understood.
TEST_F(Projektdatei, PartInputsStandInTheSectionWithTheirParts)
{
    const QByteArray klassisch = beispieldatei();
    auto gs = deutsch(); // the locale the classic file was written with
    auto P = beispielprojekt();
    P->Teile[1][1].Zusatz.Hoehe = -2.5L;
    P->Teile[3][1].Zusatz.Kv = 40;
    P->Teile[3][1].Zusatz.Winkel = 30;
    const QByteArray datei = speichern(*P);
    EXPECT_EQ(datei, klassisch + "[Flusszehrung]\r\nRechenverfahren=klassisch\r\n"
                                 "Emissionsgrad=0.9\r\nHoehe.1.1=-2.5\r\nKv.3.1=40\r\n"
                                 "Winkel.3.1=30\r\n");

    auto L = neues_projekt();
    L->Teile[1][2].Zusatz.Hoehe = 7; // from a project loaded before
    ASSERT_TRUE(Projekt_Dekodieren(*L, datei));
    EXPECT_EQ(L->Teile[1][1].Zusatz.Hoehe, -2.5L);
    EXPECT_EQ(L->Teile[1][2].Zusatz, TeilRecord::Zusatzwerte{});
    EXPECT_EQ(L->Teile[3][1].Zusatz.Kv, 40);
    EXPECT_EQ(speichern(*L, QStringLiteral("wieder.Pro")), datei);

    // A classic file clears them.
    ASSERT_TRUE(Projekt_Dekodieren(*L, klassisch));
    EXPECT_EQ(L->Teile[1][1].Zusatz, TeilRecord::Zusatzwerte{});

    auto F = neues_projekt();
    ASSERT_TRUE(Projekt_Dekodieren(
        *F, klassisch + "[Flusszehrung]\r\nHoehe.1.3=2\r\nHoehe.4.1=2\r\nHoehe.1.1=3\r\n"));
    EXPECT_EQ(F->Teile[1][1].Zusatz.Hoehe, 3);
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_TRUE(speichern(*F, QStringLiteral("f.Pro"))
                    .endsWith("Hoehe.1.1=3\r\nHoehe.1.3=2\r\nHoehe.4.1=2\r\n"));
}

// New inputs travel with their parts: deleting part 2 of a run with heights on parts 3 and 4
// and saving puts the heights on parts 2 and 3 of the file; a copied and inserted part takes its
// entry along.
TEST_F(Projektdatei, PartInputsTravelWithTheirParts)
{
    auto P = neues_projekt();
    for (int i = 1; i <= 4; ++i) {
        TeilRecord& t = *Teil_Anhaengen(*P);
        t.Typ = Typ_Rohr;
        t.Stueck = 10 * i;
        t.Benennung = QStringLiteral("Rohr");
    }
    P->Teil(3).Zusatz.Hoehe = 3;
    P->Teil(4).Zusatz.Hoehe = -4;
    P->Teil(4).Zusatz.Kv = 25;
    ASSERT_TRUE(Teil_Loeschen(*P, 2));
    ASSERT_TRUE(Teil_Kopieren(*P, 3));
    ASSERT_EQ(Teil_Einfuegen(*P, 1), Einfuegen::Eingefuegt);
    speichern(*P);
    auto L = neues_projekt();
    L->Projektdateiname = P->Projektdateiname;
    ASSERT_TRUE(Projekt_Laden(*L));
    ASSERT_EQ(L->Akt().Anz_Teile, 4);
    const Real hoehen[] = {0, -4, 3, -4};
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(L->Teil(i).Zusatz.Hoehe, hoehen[i - 1]) << i;
    EXPECT_EQ(L->Teil(2).Zusatz.Kv, 25);
    EXPECT_EQ(L->Teil(4).Zusatz.Kv, 25);
}

// The run's pipe from a catalogue stands in the section under the run's number, only what is
// set; it travels with its run when a run before it is deleted or the run is copied, and a
// classic file clears it.
TEST_F(Projektdatei, PipeCatalogueChoiceStandsInTheSectionAndTravelsWithItsRun)
{
    const QByteArray klassisch = beispieldatei();
    auto gs = deutsch();
    auto P = beispielprojekt();
    const StrangRecord::Zusatzwerte pe{QStringLiteral("PE100"), QStringLiteral("d 110"),
                                       QStringLiteral("SDR 11"), true};
    const StrangRecord::Zusatzwerte kupfer{QStringLiteral("Kupferrohr"), QString(),
                                           QStringLiteral("EN 1057"), false};
    P->Straenge[2].Zusatz = pe;
    P->Straenge[3].Zusatz = kupfer;
    const QByteArray datei = speichern(*P);
    EXPECT_EQ(datei, klassisch + "[Flusszehrung]\r\nRechenverfahren=klassisch\r\n"
                                 "Emissionsgrad=0.9\r\nKatalog.2=PE100\r\nNennweite.2=d 110\r\n"
                                 "Reihe.2=SDR 11\r\nRohrzustand.2=gebraucht\r\n"
                                 "Katalog.3=Kupferrohr\r\nReihe.3=EN 1057\r\n");

    auto L = neues_projekt();
    L->Straenge[1].Zusatz = pe; // from a project loaded before
    ASSERT_TRUE(Projekt_Dekodieren(*L, datei));
    EXPECT_EQ(L->Straenge[1].Zusatz, StrangRecord::Zusatzwerte{});
    EXPECT_EQ(L->Straenge[2].Zusatz, pe);
    EXPECT_EQ(L->Straenge[3].Zusatz, kupfer);
    EXPECT_EQ(speichern(*L, QStringLiteral("wieder.Pro")), datei);

    // Run 1 goes: the choices move up with their runs, in memory and in the file.
    auto K = geloescht_geladen(*L, 1);
    ASSERT_TRUE(K);
    ASSERT_EQ(K->Anzahl_Straenge, 2);
    EXPECT_EQ(K->Straenge[1].Zusatz, pe);
    EXPECT_EQ(K->Straenge[2].Zusatz, kupfer);
    K->Akt_Strang = 1;
    EXPECT_EQ(K->Straenge[Strang_Kopieren(*K)].Zusatz, pe);

    // A classic file clears them; "neu" is the default and is not written back.
    ASSERT_TRUE(Projekt_Dekodieren(*K, klassisch));
    EXPECT_EQ(K->Straenge[1].Zusatz, StrangRecord::Zusatzwerte{});
    ASSERT_TRUE(Projekt_Dekodieren(
        *K, klassisch + "[Flusszehrung]\r\nKatalog.1=Stahl\r\nRohrzustand.1=neu\r\n"
                        "Katalog.9=Stahl\r\n"));
    EXPECT_EQ(K->Straenge[1].Zusatz.Katalog, QStringLiteral("Stahl"));
    EXPECT_FALSE(K->Straenge[1].Zusatz.gebraucht);
    // A line naming a run the file does not have is kept as not understood.
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_TRUE(speichern(*K, QStringLiteral("k.Pro"))
                    .endsWith("Emissionsgrad=0.9\r\nKatalog.1=Stahl\r\nKatalog.9=Stahl\r\n"));
}

// The network's links stand in the section under the runs' numbers, only where set; when a run
// before them is deleted they keep joining the same runs, a link to the deleted run goes, and a
// copied run joins nothing.
TEST_F(Projektdatei, NetworkLinksStandInTheSectionAndFollowTheirRuns)
{
    const QByteArray klassisch = beispieldatei();
    auto gs = deutsch();
    auto P = beispielprojekt();
    P->Anzahl_Straenge = 4;
    Strang_Initialisieren(*P, 4);
    P->Netz = {2, true, 1.5L, 10, 62.5L};
    P->Straenge[2].Netz.Weiter = 3;
    P->Teile[3][1].Zusatz.Netz = 4;
    P->Straenge[4].Netz = {0, QStringLiteral("Lufterhitzer Halle"), 500, 0, 0, 0.2L, 0, 1};
    const QByteArray datei = speichern(*P);
    const QByteArray abschnitt = "[Flusszehrung]\r\nRechenverfahren=klassisch\r\n"
                                 "Emissionsgrad=0.9\r\nNetz.3.1=4\r\nWeiter.2=3\r\n"
                                 "Verbraucher.4=Lufterhitzer Halle\r\nVerbraucher_Menge.4=500\r\n"
                                 "Verbraucher_Verlust.4=0.2\r\nRuecklauf.4=1\r\n"
                                 "Netzwurzel=2\r\nPumpe_Saugdruck=1.5\r\nPumpe_Reserve=10\r\n"
                                 "Pumpe_Wirkungsgrad=62.5\r\n";
    EXPECT_TRUE(datei.endsWith(abschnitt)) << datei.right(400).toStdString();

    auto L = neues_projekt();
    L->Straenge[1].Netz.Weiter = 2; // from a project loaded before
    ASSERT_TRUE(Projekt_Dekodieren(*L, datei));
    EXPECT_EQ(L->Netz, P->Netz);
    for (int s = 1; s <= 4; ++s)
        EXPECT_EQ(L->Straenge[s].Netz, P->Straenge[s].Netz) << s;
    EXPECT_EQ(speichern(*L, QStringLiteral("wieder.Pro")), datei);

    auto K = geloescht_geladen(*L, 1);
    ASSERT_TRUE(K);
    EXPECT_EQ(K->Netz.Wurzel, 1);
    EXPECT_EQ(K->Straenge[1].Netz.Weiter, 2);
    EXPECT_EQ(K->Teile[2][1].Zusatz.Netz, 3);
    EXPECT_EQ(K->Straenge[3].Netz.Verbraucher, QStringLiteral("Lufterhitzer Halle"));
    EXPECT_EQ(K->Straenge[3].Netz.Ruecklauf, 0); // it discharged into the deleted run

    K->Akt_Strang = 2;
    const int kopie = Strang_Kopieren(*K);
    EXPECT_EQ(K->Teile[kopie][1].Zusatz.Netz, 0);
    K->Akt_Strang = 1;
    EXPECT_EQ(K->Straenge[Strang_Kopieren(*K)].Netz.Weiter, 0);

    // A classic file clears them.
    ASSERT_TRUE(Projekt_Dekodieren(*K, klassisch));
    EXPECT_EQ(K->Netz, Projekt::Netzwerte{});
    EXPECT_EQ(K->Straenge[1].Netz, StrangRecord::Netzangaben{});
}

// The section's header in any letter case, more than once; a line of it that this version does
// not understand is named with its line number on loading and written back unchanged, as are
// the lines of somebody else's section.
TEST_F(Projektdatei, SectionLinesNotUnderstoodAreNamedAndKept)
{
    const QByteArray datei = beispieldatei();
    const QByteArray abschnitt = "[flusszehrung]\r\nrechenverfahren=heute\r\n"
                                 "Grenzgeschwindigkeit_Gas=12.5\r\nohne Gleichheitszeichen\r\n"
                                 "[FLUSSZEHRUNG]\r\nRechenverfahren=heute\r\nDruckstufe.1.2=16\r\n"
                                 "[Anderes]\r\nFarbe=blau\r\n";
    auto P = neues_projekt();
    ASSERT_TRUE(Projekt_Dekodieren(*P, datei + abschnitt));
    EXPECT_EQ(P->Verfahren, Rechenverfahren::Heute);
    EXPECT_EQ(P->Grenzgeschwindigkeit_Gas, 12.5L);
    ASSERT_EQ(sammler.meldungen.size(), 1u);
    EXPECT_EQ(sammler.meldungen[0].art, Meldungsart::Warnung);
    EXPECT_EQ(
        sammler.meldungen[0].details,
        QStringLiteral("Zeile 190: „rechenverfahren=heute“\n"
                       "Zeile 192: „ohne Gleichheitszeichen“\nZeile 195: „Druckstufe.1.2=16“"));
    // Somebody else's section goes before ours, so that it keeps its lines and ours keeps its own.
    const QByteArray gespeichert = speichern(*P);
    EXPECT_TRUE(gespeichert.endsWith(
        "[Anderes]\r\nFarbe=blau\r\n[Flusszehrung]\r\nRechenverfahren=heute\r\n"
        "Emissionsgrad=0.9\r\nGrenzgeschwindigkeit_Gas=12.5\r\nrechenverfahren=heute\r\n"
        "ohne Gleichheitszeichen\r\nDruckstufe.1.2=16\r\n"))
        << gespeichert.right(300).toStdString();
    // A key of ours outside our section is somebody else's line and stays outside.
    auto F = neues_projekt();
    ASSERT_TRUE(Projekt_Dekodieren(*F, datei + "Grenzgeschwindigkeit_Gas=5\r\n"
                                               "[Flusszehrung]\r\nRechenverfahren=heute\r\n"));
    EXPECT_EQ(F->Grenzgeschwindigkeit_Gas, Grenzgeschwindigkeit_Gas_Vorgabe);
    const QByteArray f = speichern(*F, QStringLiteral("f.Pro"));
    auto G = neues_projekt();
    ASSERT_TRUE(Projekt_Dekodieren(*G, f));
    EXPECT_EQ(G->Grenzgeschwindigkeit_Gas, Grenzgeschwindigkeit_Gas_Vorgabe);
    EXPECT_EQ(speichern(*G, QStringLiteral("g.Pro")), f);

    // A classic project keeps them too, and saving again changes nothing.
    auto K = neues_projekt();
    ASSERT_TRUE(Projekt_Dekodieren(*K, datei + "[Flusszehrung]\r\nNeu=1\r\n"));
    const QByteArray klassisch = speichern(*K, QStringLiteral("k.Pro"));
    EXPECT_TRUE(klassisch.endsWith("[Flusszehrung]\r\nRechenverfahren=klassisch\r\n"
                                   "Emissionsgrad=0.9\r\nNeu=1\r\n"));
    auto L = neues_projekt();
    ASSERT_TRUE(Projekt_Dekodieren(*L, klassisch));
    EXPECT_EQ(speichern(*L, QStringLiteral("k2.Pro")), klassisch);
}

// ----------------------------------------------------------- failed loads

// The project in memory differs from every file below, so a half-done load would show.
class Kaputte_Projektdatei : public Projektdatei {
  protected:
    void SetUp() override
    {
        P = neues_projekt();
        Strang_Initialisieren(*P, 2);
        P->Anzahl_Straenge = 2;
        P->Anz_Schleifen = 33;
        P->Akt_Strang = 2;
        P->Straenge[1].Strangname = QStringLiteral("im Speicher");
        P->Straenge[2].k = 0.7L;
        P->Straenge[2].Anz_Teile = 1;
        P->Teile[2][1].Benennung = QStringLiteral("Klappe");
        P->Grenzgeschwindigkeit_Gas = 17;
        P->Projektdateiname = pfad(QStringLiteral("kaputt.Pro"));
        vorher = std::make_unique<Projekt>(*P);
    }

    // Loads `inhalt` and expects a refusal that leaves the project as it was.
    void erwarte_abgelehnt(const QByteArray& inhalt, const std::string& was)
    {
        SCOPED_TRACE(was);
        datei_schreiben(P->Projektdateiname, inhalt);
        QString grund;
        EXPECT_FALSE(Projekt_Laden(*P, &grund));
        EXPECT_FALSE(grund.isEmpty());
        EXPECT_TRUE(P->Straenge == vorher->Straenge);
        EXPECT_TRUE(P->Teile == vorher->Teile);
        EXPECT_EQ(P->Anzahl_Straenge, vorher->Anzahl_Straenge);
        EXPECT_EQ(P->Anz_Schleifen, vorher->Anz_Schleifen);
        EXPECT_EQ(P->Akt_Strang, vorher->Akt_Strang);
        EXPECT_EQ(P->Projektdateiname, vorher->Projektdateiname);
        EXPECT_EQ(P->Verfahren, vorher->Verfahren);
        EXPECT_EQ(P->Grenzgeschwindigkeit_Fluessigkeit, vorher->Grenzgeschwindigkeit_Fluessigkeit);
        EXPECT_EQ(P->Grenzgeschwindigkeit_Gas, vorher->Grenzgeschwindigkeit_Gas);
        EXPECT_TRUE(sammler.meldungen.empty());
        *P = *vorher; // a wrongly accepted file must not spoil the next case
    }

    static QByteArray ersetzt(QList<QByteArray> z, int zeile, const QByteArray& text)
    {
        z[zeile - 1] = text;
        return crlf(z);
    }

    std::unique_ptr<Projekt> P;
    std::unique_ptr<Projekt> vorher;
};

TEST_F(Kaputte_Projektdatei, EveryTruncationIsRefused)
{
    const QList<QByteArray> z = zeilen_von(beispieldatei());
    ASSERT_EQ(z.size(), 188);
    for (int n = 0; n < z.size(); ++n)
        erwarte_abgelehnt(crlf(z.mid(0, n)), "first " + std::to_string(n) + " lines");
    // Cut inside a line, without its line end.
    QByteArray halb = crlf(z.mid(0, 100));
    halb.chop(2);
    erwarte_abgelehnt(halb, "cut inside line 100");
}

TEST_F(Kaputte_Projektdatei, GarbageIsRefused)
{
    std::mt19937 zufall(20240611);
    for (int runde = 0; runde < 8; ++runde) {
        QByteArray muell(4096, '\0');
        for (char& c : muell)
            c = static_cast<char>(zufall() & 0xFF);
        erwarte_abgelehnt(muell, "garbage " + std::to_string(runde));
        erwarte_abgelehnt("1\r\n100\r\n" + muell, "valid head, garbage " + std::to_string(runde));
    }
    erwarte_abgelehnt(QByteArray(), "empty file");
    erwarte_abgelehnt("\r\n\r\n\r\n", "blank lines");
    erwarte_abgelehnt("\xEF\xBB\xBF", "byte order mark only");
    erwarte_abgelehnt(QByteArray("1\0\r\n100\r\n", 9), "NUL in the count");
}

TEST_F(Kaputte_Projektdatei, CountsOutsideTheTablesAreRefused)
{
    const QList<QByteArray> z = zeilen_von(beispieldatei());
    const std::pair<int, const char*> faelle[] = {
        {1, "999999"},       {1, "51"},   {1, "0"},     {1, "-1"},
        {1, "2147483648"},   {1, "1e3"},  {1, ""},      {1, "3,0"},
        {1, "drei"},         {2, "abc"},  {2, "100.5"}, {2, ""},
        {2, "1000001"},      {45, "101"}, {45, "-1"},   {45, "999999"},
        {45, "-2147483648"}, {45, "3"}, // one part more than the file holds
    };
    for (const auto& [zeile, text] : faelle)
        erwarte_abgelehnt(ersetzt(z, zeile, text), "line " + std::to_string(zeile) + " = " + text);
    erwarte_abgelehnt(ersetzt(z, 1, "1" + QByteArray(100000, '0')), "overlong count");
    // 51 runs written out in full are refused as well.
    QList<QByteArray> viele{"51", "100"};
    for (int s = 0; s < 51; ++s)
        viele += z.mid(2, 44);
    erwarte_abgelehnt(crlf(viele), "51 complete runs");
}

TEST_F(Kaputte_Projektdatei, BadSettingsAreRefused)
{
    const QByteArray datei = beispieldatei();
    erwarte_abgelehnt(datei + "[Flusszehrung]\r\nRechenverfahren=modern\r\n", "Verfahren");
    erwarte_abgelehnt(datei + "[Flusszehrung]\r\nEmissionsgrad=1.5\r\n", "Emissionsgrad > 1");
    erwarte_abgelehnt(datei + "[Flusszehrung]\r\nEmissionsgrad=hoch\r\n", "Emissionsgrad Text");
    // Above 0 as an extended number, 0 as the double the file would be written with.
    erwarte_abgelehnt(datei + "[Flusszehrung]\r\nEmissionsgrad=1e-400\r\n", "Emissionsgrad 1e-400");
    // Finite as extended numbers, infinite as doubles: saved, they could not be loaded again.
    for (const char* wert : {"0", "-3", "schnell", "", "3 m/s", "1e9999", "nan", "1e400", "1e4000"})
        for (const char* schluessel :
             {"Grenzgeschwindigkeit_Fluessigkeit", "Grenzgeschwindigkeit_Gas"}) {
            const QByteArray zeile = QByteArray(schluessel) + "=" + wert;
            erwarte_abgelehnt(datei + "[Flusszehrung]\r\nRechenverfahren=heute\r\n" + zeile +
                                  "\r\n",
                              zeile.toStdString());
            QString grund;
            EXPECT_FALSE(Projekt_Dekodieren(
                *P, datei + "[Flusszehrung]\r\nRechenverfahren=heute\r\n" + zeile + "\r\n",
                &grund));
            EXPECT_TRUE(grund.startsWith(QStringLiteral("Zeile 191: „%1“ ist keine Geschwindigkeit")
                                             .arg(QString::fromUtf8(wert))))
                << grund.toStdString();
        }
}

TEST_F(Kaputte_Projektdatei, BadRunAndPartInputsAreRefused)
{
    const QByteArray datei = beispieldatei();
    struct Fall {
        const char* zeile;
        const char* grund;
    } faelle[] = {
        {"Hoehe.1.1=hoch", "„hoch“ ist keine Höhe in Metern."},
        {"Hoehe.1.1=1e400", "„1e400“ ist keine Höhe in Metern."},
        {"Kv.3.1=0", "„0“ ist kein Kv-Wert größer als 0 m³/h."},
        {"Blende.3.1=-5", "„-5“ ist kein Bohrungsdurchmesser einer Blende größer als 0 mm."},
        {"Winkel.3.1=200", "„200“ ist kein Winkel über 0° bis 180°."},
        {"Rohrzustand.2=alt", "„alt“ ist kein Rohrzustand (neu oder gebraucht)."},
        {"Netz.1.2=0", "„0“ ist keine Strangnummer von 1 bis 50."},
        {"Weiter.1=2.5", "„2.5“ ist keine Strangnummer von 1 bis 50."},
        {"Netzwurzel=51", "„51“ ist keine Strangnummer von 1 bis 50."},
        {"Verbraucher_Menge.1=-3", "„-3“ ist keine Verbrauchermenge größer als 0 kg/h."},
        {"Verbraucher_Kv.1=x", "„x“ ist kein Kv-Wert größer als 0 m³/h."},
        {"Pumpe_Saugdruck=nan", "„nan“ ist kein Saugdruck in bar."},
        {"Pumpe_Reserve=0", "„0“ ist keine Reserve größer als 0 %."},
        {"Pumpe_Wirkungsgrad=0", "„0“ ist kein Wirkungsgrad über 0 % bis 100 %."},
        {"Pumpe_Wirkungsgrad=100.5", "„100.5“ ist kein Wirkungsgrad über 0 % bis 100 %."},
    };
    for (const Fall& f : faelle) {
        const QByteArray inhalt = datei + "[Flusszehrung]\r\n" + f.zeile + "\r\n";
        erwarte_abgelehnt(inhalt, f.zeile);
        QString grund;
        EXPECT_FALSE(Projekt_Dekodieren(*P, inhalt, &grund));
        EXPECT_TRUE(grund.endsWith(QString::fromUtf8(f.grund))) << grund.toStdString();
    }
}

// A NUL byte of the file is shown as "\\0" in the reason, never passed on raw.
TEST_F(Kaputte_Projektdatei, NulInAValueIsShownEscaped)
{
    QString grund;
    EXPECT_FALSE(Projekt_Dekodieren(
        *P, beispieldatei() + QByteArray("[Flusszehrung]\r\nRechenverfahren=he\0ute\r\n", 41),
        &grund));
    EXPECT_FALSE(grund.contains(QChar(u'\0')));
    EXPECT_TRUE(grund.contains(QStringLiteral("„he\\0ute“"))) << grund.toStdString();
}

TEST_F(Kaputte_Projektdatei, BadValuesAreRefused)
{
    const QList<QByteArray> z = zeilen_von(beispieldatei());
    const std::pair<int, QByteArray> faelle[] = {
        {3, "1.234,5"},                // thousands point
        {3, "12 m3/h"},                // unit
        {3, ""},                       // empty real
        {3, QByteArray("1\0", 2)},     // NUL byte
        {3, "1e99999"},                // beyond every real
        {3, QByteArray(1 << 20, '1')}, // a megabyte of digits
        {90, "nan"},                   // last line of run 2
        {46, "vielleicht"},            // Waerme_berechnen
        {188, "-"},                    // last line of the file
    };
    for (const auto& [zeile, text] : faelle)
        erwarte_abgelehnt(ersetzt(z, zeile, text),
                          "line " + std::to_string(zeile) + " = " + text.left(20).toStdString());
}

TEST_F(Kaputte_Projektdatei, MediumFileWithAPathIsRefused)
{
    const QList<QByteArray> z = zeilen_von(beispieldatei());
    ASSERT_EQ(z[23], "Wasser.FLU");
    for (const char* name :
         {"../x.FLU", "Daten/x.FLU", "..\\x.FLU", "/etc/passwd", "C:\\Daten\\x.FLU", ".."}) {
        erwarte_abgelehnt(ersetzt(z, 24, name), name);
        erwarte_abgelehnt(ersetzt(z, 68, name), std::string("run 2: ") + name);
    }
}

TEST_F(Kaputte_Projektdatei, EmptyMediumLineIsNoPath)
{
    // An empty medium name names no file anywhere: the project loads and keeps the empty text.
    const QList<QByteArray> z = zeilen_von(beispieldatei());
    datei_schreiben(P->Projektdateiname, ersetzt(z, 24, ""));
    QString grund;
    ASSERT_TRUE(Projekt_Laden(*P, &grund)) << grund.toStdString();
    EXPECT_EQ(P->Straenge[1].Mediumdatei.str(), QString());
}

TEST_F(Kaputte_Projektdatei, CountOfPartsOutOfRangeNamesItsLine)
{
    const QList<QByteArray> z = zeilen_von(beispieldatei());
    datei_schreiben(P->Projektdateiname, ersetzt(z, 45, "101"));
    QString grund;
    ASSERT_FALSE(Projekt_Laden(*P, &grund));
    EXPECT_TRUE(grund.contains(QStringLiteral("Zeile 45"))) << grund.toStdString();

    // At most a million loops; a million itself is read.
    datei_schreiben(P->Projektdateiname, ersetzt(z, 2, "1000001"));
    ASSERT_FALSE(Projekt_Laden(*P, &grund));
    EXPECT_TRUE(
        grund.contains(QStringLiteral("Zeile 2: Die Anzahl der Berechnungsschleifen 1000001")))
        << grund.toStdString();
    datei_schreiben(P->Projektdateiname, ersetzt(z, 2, "1000000"));
    ASSERT_TRUE(Projekt_Laden(*P, &grund)) << grund.toStdString();
    EXPECT_EQ(P->Anz_Schleifen, 1000000);
}

TEST_F(Kaputte_Projektdatei, ReasonNamesTheLineAndTheText)
{
    const QList<QByteArray> z = zeilen_von(beispieldatei());
    datei_schreiben(P->Projektdateiname, ersetzt(z, 10, "kaputt"));
    QString grund;
    ASSERT_FALSE(Projekt_Laden(*P, &grund));
    EXPECT_TRUE(grund.contains(QStringLiteral("kaputt"))) << grund.toStdString();
    QString ohne_pfad = grund;
    ohne_pfad.remove(QDir::toNativeSeparators(P->Projektdateiname));
    ohne_pfad.remove(P->Projektdateiname);
    EXPECT_TRUE(ohne_pfad.contains(QRegularExpression(QStringLiteral("\\b10\\b"))))
        << grund.toStdString();
}

TEST_F(Kaputte_Projektdatei, FileThatCannotBeOpened)
{
    for (const QString& name : {pfad(QStringLiteral("fehlt.Pro")), ordner.path(), QString()}) {
        SCOPED_TRACE(name.toStdString());
        P->Projektdateiname = name;
        vorher->Projektdateiname = name;
        QString grund;
        EXPECT_FALSE(Projekt_Laden(*P, &grund));
        EXPECT_FALSE(grund.isEmpty());
        EXPECT_TRUE(P->Straenge == vorher->Straenge);
        EXPECT_TRUE(P->Teile == vorher->Teile);
        EXPECT_EQ(P->Anzahl_Straenge, 2);
        EXPECT_EQ(P->Anz_Schleifen, 33);
    }
    EXPECT_FALSE(Projekt_Laden(*P)); // without asking for the reason
}

// ------------------------------------------------------------ failed saves

TEST_F(Projektdatei, ValueThatIsNoNumberWritesNothing)
{
    auto gs = deutsch();
    auto P = beispielprojekt();
    const QByteArray alt = speichern(*P);
    for (Real x : {std::numeric_limits<Real>::quiet_NaN(), std::numeric_limits<Real>::infinity()}) {
        auto Q = beispielprojekt();
        Q->Teile[3][1].dt_Teil = x; // the very last value
        Q->Projektdateiname = P->Projektdateiname;
        EXPECT_FALSE(Projekt_Speichern(*Q));
        EXPECT_EQ(datei_lesen(P->Projektdateiname), alt);
        Q->Projektdateiname = pfad(QStringLiteral("neu.Pro"));
        EXPECT_FALSE(Projekt_Speichern(*Q));
        EXPECT_FALSE(QFileInfo::exists(Q->Projektdateiname));
    }
}

TEST_F(Projektdatei, UnwritablePathThrows)
{
    auto P = neues_projekt();
    P->Projektdateiname = pfad(QStringLiteral("fehlt/Anlage.Pro"));
    EXPECT_THROW(Projekt_Speichern(*P), Fehler);
    P->Projektdateiname = ordner.path();
    EXPECT_THROW(Projekt_Speichern(*P), Fehler);
    EXPECT_TRUE(QFileInfo(ordner.path()).isDir());
}

#if defined(Q_OS_UNIX)
TEST_F(Projektdatei, InterruptedSaveLeavesThePreviousFile)
{
    auto gs = deutsch();
    auto N = neues_projekt();
    const QByteArray alt = speichern(*N);
    auto P = beispielprojekt();
    P->Projektdateiname = N->Projektdateiname;
    {
        Dateigroesse_Begrenzen grenze(alt.size());
        EXPECT_THROW(Projekt_Speichern(*P), Fehler);
    }
    EXPECT_EQ(datei_lesen(N->Projektdateiname), alt);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("Anlage.Pro")});
}
#endif

// Characters outside Windows-1252 are written as "?"; the save says so, naming the text and
// the character, before the file is written.
TEST_F(Projektdatei, SaveNamesCharactersTheFileCannotKeepBeforeWriting)
{
    struct Beobachter : Meldungssammler {
        QString datei;
        bool gab_es_schon = false;
        void melden(const Meldung& m) override
        {
            gab_es_schon = QFileInfo::exists(datei);
            Meldungssammler::melden(m);
        }
    } beobachter;
    Meldungsausgabe* vorher = Meldungsausgabe_Setzen(&beobachter);
    auto P = neues_projekt();
    P->Akt().Strangname = QStringLiteral("Nord ł");
    P->Teile[1][1].Benennung = QStringLiteral("Ventil \U0001F6B0 zu");
    P->Akt().Anz_Teile = 1;
    P->Projektdateiname = beobachter.datei = pfad(QStringLiteral("Anlage.Pro"));
    EXPECT_TRUE(Projekt_Speichern(*P));
    Meldungsausgabe_Setzen(vorher);

    ASSERT_EQ(beobachter.meldungen.size(), 1u);
    EXPECT_EQ(beobachter.meldungen[0].art, Meldungsart::Warnung);
    const QString& text = beobachter.meldungen[0].text;
    EXPECT_TRUE(text.contains(QStringLiteral("Strang 1, Strangname „Nord ł“: „ł“ (U+0142)")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(
        "Strang 1, Teil 1, Benennung „Ventil \U0001F6B0 zu“: „\U0001F6B0“ (U+1F6B0)")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(P->Projektdateiname)));
    EXPECT_FALSE(beobachter.gab_es_schon);
    const QByteArray datei = datei_lesen(P->Projektdateiname);
    EXPECT_TRUE(datei.contains("\r\nNord ?\r\n"));
    EXPECT_TRUE(datei.contains("\r\nVentil ?? zu\r\n"));

    // A project whose texts all fit says nothing.
    beobachter.meldungen.clear();
    Meldungsausgabe_Setzen(&beobachter);
    P->Akt().Strangname = QStringLiteral("Süd – 5 €");
    P->Teile[1][1].Benennung = QStringLiteral("Ventil");
    EXPECT_TRUE(Projekt_Speichern(*P));
    Meldungsausgabe_Setzen(vorher);
    EXPECT_TRUE(beobachter.meldungen.empty());
}

} // namespace
