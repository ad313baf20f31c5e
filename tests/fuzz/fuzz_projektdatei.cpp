// SPDX-License-Identifier: GPL-3.0-or-later
// Project files from outside: a refused file leaves the project in memory as it was and says
// why; an accepted one is saved, loaded and saved again to the same bytes.

#include "meldungen.h"
#include "projektdatei.h"
#include "pruefen.h"

#include <QLocale>
#include <memory>

namespace {

// Every field a file can reach holds a value of its own, so that any stray change shows.
std::unique_ptr<Projekt> vorlage_bauen()
{
    auto P = std::make_unique<Projekt>();
    Projekt_Neu(*P);
    for (int s = 1; s <= Max_Straenge; ++s) {
        Strang_Initialisieren(*P, s);
        StrangRecord& r = P->Straenge[s];
        r.Stroemungsbereich = static_cast<std::uint8_t>(s % 6);
        r.Aggregatzustand = static_cast<std::uint8_t>(s % 2);
        r.Anz_Teile = s % 7;
        r.dp = s / 7.0L;
        for (int p = 1; p <= Max_Teile; ++p) {
            TeilRecord& t = P->Teile[s][p];
            t.Stueck = s * 1000 + p;
            t.Benennung = QStringLiteral("vorher %1/%2").arg(s).arg(p);
            t.Q2_Einheit = static_cast<std::uint8_t>((s + p) % 4);
            t.Typ = p % 5;
        }
    }
    P->Anzahl_Straenge = 3;
    P->Anz_Schleifen = 77;
    return P;
}

bool gleich(const Projekt& a, const Projekt& b)
{
    return a.Anzahl_Straenge == b.Anzahl_Straenge && a.Anz_Schleifen == b.Anz_Schleifen &&
           a.Akt_Strang == b.Akt_Strang && a.Straenge == b.Straenge && a.Teile == b.Teile &&
           a.Projektdateiname == b.Projektdateiname && a.Verfahren == b.Verfahren &&
           a.Emissionsgrad == b.Emissionsgrad &&
           a.Grenzgeschwindigkeit_Fluessigkeit == b.Grenzgeschwindigkeit_Fluessigkeit &&
           a.Grenzgeschwindigkeit_Gas == b.Grenzgeschwindigkeit_Gas &&
           a.Abschnitt_Unbekannt == b.Abschnitt_Unbekannt && a.Fremde_Zeilen == b.Fremde_Zeilen;
}

// Puts back what an accepted file may have changed: its runs and their parts.
void zuruecksetzen(Projekt& P, const Projekt& vorlage)
{
    for (int s = 1; s <= P.Anzahl_Straenge; ++s) {
        for (int p = 1; p <= P.Straenge[s].Anz_Teile; ++p)
            P.Teile[s][p] = vorlage.Teile[s][p];
        P.Straenge[s] = vorlage.Straenge[s];
    }
    P.Anzahl_Straenge = vorlage.Anzahl_Straenge;
    P.Anz_Schleifen = vorlage.Anz_Schleifen;
    P.Verfahren = vorlage.Verfahren;
    P.Emissionsgrad = vorlage.Emissionsgrad;
    P.Grenzgeschwindigkeit_Fluessigkeit = vorlage.Grenzgeschwindigkeit_Fluessigkeit;
    P.Grenzgeschwindigkeit_Gas = vorlage.Grenzgeschwindigkeit_Gas;
    P.Abschnitt_Unbekannt = vorlage.Abschnitt_Unbekannt;
    P.Fremde_Zeilen = vorlage.Fremde_Zeilen;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    static const std::unique_ptr<Projekt> vorlage = vorlage_bauen();
    static const std::unique_ptr<Projekt> P = std::make_unique<Projekt>(*vorlage);

    const QByteArray inhalt = eingabe(daten, groesse);
    Meldungen_Sammeln stumm; // the warnings of a load, gone after each input
    QString grund;
    if (!Projekt_Dekodieren(*P, inhalt, &grund)) {
        pruefen(!grund.isEmpty(), "abgelehnt ohne Grund");
        // Also catches a change that an earlier accepted file left beyond its own runs.
        pruefen(gleich(*P, *vorlage), "abgelehnte Datei hat das Projekt verändert", grund);
        return 0;
    }
    QByteArray erste;
    pruefen(Projekt_Kodieren(*P, erste), "geladenes Projekt lässt sich nicht speichern");
    pruefen(Projekt_Dekodieren(*P, erste, &grund), "gespeichertes Projekt lässt sich nicht laden",
            grund);
    QByteArray zweite;
    pruefen(Projekt_Kodieren(*P, zweite), "wieder geladenes Projekt lässt sich nicht speichern");
    pruefen(erste == zweite, "Speichern, Laden, Speichern ergibt andere Bytes",
            QString::fromLatin1(erste.toPercentEncoding()) + QStringLiteral("\n") +
                QString::fromLatin1(zweite.toPercentEncoding()));
    zuruecksetzen(*P, *vorlage);
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Files are written with the separator of the regional settings; the comma is the harder case.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    return 0;
}
