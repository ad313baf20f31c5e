// SPDX-License-Identifier: GPL-3.0-or-later
// Every report of whole projects, by both calculation methods, on the page of the command line
// (A4 without margins) and on a printer's printable area: no two texts of a page overlap and none
// reaches into the bottom margin.
#include <gtest/gtest.h>

#include "berichte.h"
#include "calc/rechenhilfen.h"
#include "druckhilfen.h"
#include "hinweisgrenzen.h"
#include "projektdatei.h"
#include "strang.h"
#include "testhilfen.h"
#include "vergleich.h"

namespace {

struct Blatt {
    const char* name;
    int breite, hoehe;
};
const Blatt Blaetter[] = {{"A4", 21000, 29700}, {"Drucker", 19000, 27700}};

Berichtsauswahl alle_berichte()
{
    Berichtsauswahl a;
    a.Uebersicht = a.Strangdaten = a.Teiledaten = a.Mediendaten = a.Strangsummen = a.Vergleich =
        true;
    return a;
}

// Calculates the current run by the project's method and prints every report of it on each kind
// of page; the layout faults found, each with the page kind.
QStringList drucken_und_pruefen(Projekt& P)
{
    std::vector<Hinweis> hinweise;
    {
        Meldungen_Sammeln sammler;
        Strang_Rechnen_Mit_Hinweisen(P, Projekt_Hinweisgrenzen(P), hinweise);
    }
    QStringList fehler;
    for (const Blatt& b : Blaetter) {
        Aufzeichnung rec(b.breite, b.hoehe);
        Berichte_Drucken(rec, P, alle_berichte(), hinweise);
        for (const QString& f : lagefehler(rec, b.hoehe - Unterer_Seitenrand))
            fehler << QStringLiteral("Strang %1, %2: %3")
                          .arg(P.Akt_Strang)
                          .arg(QString::fromLatin1(b.name), f);
    }
    return fehler;
}

std::string liste(const QStringList& fehler)
{
    return QStringList(fehler.mid(0, 40)).join(u'\n').toStdString() +
           (fehler.size() > 40 ? "\n…" : "");
}

class Seitenlage : public ::testing::TestWithParam<Rechenverfahren> {};

// The shipped examples, each of their runs.
TEST_P(Seitenlage, Beispielprojekte)
{
    const auto gs = deutsch();
    for (const char* datei : {"Heizungsleitung.Pro", "Druckluftleitung.Pro"}) {
        SCOPED_TRACE(datei);
        auto P = neues_projekt();
        P->Projektdateiname =
            daten_pfad() + QStringLiteral("/Beispiele/") + QString::fromLatin1(datei);
        ASSERT_TRUE(Projekt_Laden(*P));
        P->Verfahren = GetParam();
        for (int s = 1; s <= P->Anzahl_Straenge; ++s) {
            Aktuelle_Medien_Leeren(*P);
            Meldungen_Sammeln sammler;
            ASSERT_TRUE(Strang_Vorbereiten(*P, daten_pfad(), s));
            const QStringList fehler = drucken_und_pruefen(*P);
            EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " Fehler:\n" << liste(fehler);
        }
    }
}

// 50 runs under long upper-case names; the printed one has 100 parts of every kind under long
// names and many notes.
TEST_P(Seitenlage, FuenfzigStraengeMitHundertTeilen)
{
    const auto gs = deutsch();
    auto P = wasserstrang();
    P->Verfahren = GetParam();
    P->Grenzgeschwindigkeit_Fluessigkeit = 1; // every part gets a note on its velocity
    for (int i = 1; i <= Max_Teile; ++i) {
        TeilRecord t = i % 10 == 5 ? tstueck(1 + i % 6, 90, 80, P->Akt().QNorm / 50, Einheit_Nm3)
                       : i % 2     ? element(0.5L)
                                   : rohr(10);
        t.Benennung = QStringLiteral("ABZWEIG WWW MMM NORDHALLE %1 MIT ÜBERLANGEM NAMEN").arg(i);
        P->Teil(i) = t;
    }
    P->Akt().Anz_Teile = Max_Teile;
    {
        Meldungen_Sammeln sammler;
        ASSERT_TRUE(Strang_Rechnen(*P));
    }
    for (int s = 1; s <= Max_Straenge; ++s) {
        P->Straenge[s] = P->Straenge[1];
        P->Teile[s] = P->Teile[1];
        P->Straenge[s].Strangname = QStringLiteral("WWW MMM VORLAUF NORDHALLE %1").arg(s);
    }
    P->Anzahl_Straenge = Max_Straenge;
    const QStringList fehler = drucken_und_pruefen(*P);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.size() << " Fehler:\n" << liste(fehler);
}

INSTANTIATE_TEST_SUITE_P(Verfahren, Seitenlage,
                         ::testing::Values(Rechenverfahren::Klassisch, Rechenverfahren::Heute),
                         [](const auto& info) {
                             return std::string(info.param == Rechenverfahren::Heute ? "Heute"
                                                                                     : "Klassisch");
                         });

} // namespace
