// SPDX-License-Identifier: GPL-3.0-or-later
#include "rechnung.h"
#include "auslegung_dialoge.h"

#include "fortschritt.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>

namespace {
constexpr int Wartezeit_ms = 300;
constexpr int Takt_ms = 15;
} // namespace

bool Im_Hintergrund_Rechnen(QWidget* eltern, Rechenfortschritt& fortschritt,
                            const std::function<void()>& arbeit,
                            const std::function<Rechenstand()>& stand)
{
    std::atomic<bool> fertig{false};
    std::exception_ptr fehler;
    QEventLoop schleife;
    std::thread faden([&] {
        try {
            arbeit();
        } catch (...) {
            fehler = std::current_exception();
        }
        fertig = true;
        // Wakes the waiting loop at once; the event goes with the loop if that is gone already.
        QMetaObject::invokeMethod(
            &schleife, [&schleife] { schleife.quit(); }, Qt::QueuedConnection);
    });

    QElapsedTimer uhr;
    uhr.start();
    QTimer takt;
    takt.setInterval(Takt_ms);
    QProgressDialog* dialog = nullptr;
    const auto anzeigen = [&] {
        const Rechenstand s = stand();
        dialog->setLabelText(s.text);
        dialog->setRange(0, std::max(s.gesamt, 1));
        dialog->setValue(std::clamp(s.wert, 0, std::max(s.gesamt, 1)));
    };
    QObject::connect(&takt, &QTimer::timeout, &schleife, [&] {
        if (fertig || (!dialog && uhr.elapsed() >= Wartezeit_ms))
            schleife.quit();
        else if (dialog && !fortschritt.abgebrochen())
            anzeigen();
    });
    takt.start();
    // Short calculations end here; what the user does meanwhile waits for them.
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
    if (!fertig) {
        QProgressDialog fenster(eltern);
        dialog = &fenster;
        fenster.setWindowTitle(QStringLiteral("Flusszehrung"));
        fenster.setWindowModality(Qt::ApplicationModal);
        fenster.setMinimumDuration(0);
        fenster.setAutoClose(false);
        fenster.setAutoReset(false);
        fenster.setCancelButton(new QPushButton(QStringLiteral("Abbrechen")));
        // The dialog stays, and keeps the window from being edited, until the work has stopped.
        QObject::disconnect(&fenster, SIGNAL(canceled()), &fenster, SLOT(cancel()));
        anzeigen();
        QObject::connect(&fenster, &QProgressDialog::canceled, &schleife, [&] {
            fortschritt.abbrechen = true;
            fenster.setLabelText(QStringLiteral("Die Berechnung wird abgebrochen …"));
        });
        fenster.show();
        schleife.exec();
        dialog = nullptr;
    }
    faden.join();
    if (fehler)
        std::rethrow_exception(fehler);
    return !fortschritt.abgebrochen();
}

// The calculation commands of the main window.

#include "auslegung_dialoge.h"
#include "hauptfenster.h"
#include "hinweisgrenzen.h"
#include "meldungen.h"
#include "straenge.h"
#include "strang.h"
#include "vergleich.h"
#include "verlaufsseite.h"

#include <memory>

namespace {

void zeigen(const std::vector<Meldung>& meldungen)
{
    for (const Meldung& m : meldungen)
        Meldung_Zeigen(m.text, m.art, m.details);
}

} // namespace

void TMainform::B_Berechnen_4Click()
{
    // The calculation works on a copy; the modal progress dialog keeps the project from being
    // edited meanwhile, and the copy comes back whole, also after a stop (then restored like a
    // failed calculation).
    auto kopie = std::make_unique<Projekt>(P);
    Rechenfortschritt fortschritt;
    kopie->Fortschritt = &fortschritt;
    const QString name = P.Akt().Strangname;
    const int teile = P.Akt().Anz_Teile;
    bool berechnet = false;
    std::vector<Meldung> meldungen;
    std::vector<Hinweis> hinweise;
    const Hinweisgrenzen grenzen = Projekt_Hinweisgrenzen(P);
    const bool fertig = Im_Hintergrund_Rechnen(
        this, fortschritt,
        [&] {
            Meldungen_Sammeln sammler;
            // By the project's method; a gas run is checked once with twice the loops.
            berechnet = Strang_Rechnen_Wie_Programm(*kopie, grenzen, hinweise);
            meldungen = std::move(sammler.meldungen);
        },
        [&] {
            const int teil = fortschritt.teil.load();
            return Rechenstand{QStringLiteral("Strang „%1“ wird berechnet …\nTeil %2 von %3")
                                   .arg(name)
                                   .arg(teil)
                                   .arg(teile),
                               teil, teile};
        });
    kopie->Fortschritt = nullptr;
    P = std::move(*kopie);
    // A failed calculation keeps its notes (they may say where it stopped); a stopped one left
    // the run as it was, and with it its notes.
    if (fertig)
        Hinweise.Setzen(P, P.Akt_Strang, std::move(hinweise));
    zeigen(meldungen);
    if (berechnet)
        Dialog_Strangdaten_Schreiben();
    else
        Seite_Verlauf->Aktualisieren(); // shows where the calculation failed
}

void TMainform::Alle_Straenge_Berechnen1Click()
{
    Eingabe_Uebernehmen();
    auto kopie = std::make_unique<Projekt>(P);
    Rechenfortschritt fortschritt;
    kopie->Fortschritt = &fortschritt;
    const int n = P.Anzahl_Straenge;
    std::vector<Strangberechnung> ergebnisse;
    // Each run's notes have a slot of their own, written by the one worker that calculates it.
    std::vector<std::vector<Hinweis>> hinweise(std::size_t(n) + 1);
    const Hinweisgrenzen grenzen = Projekt_Hinweisgrenzen(P);
    Im_Hintergrund_Rechnen(
        this, fortschritt,
        [&] {
            ergebnisse = Straenge_Berechnen(
                *kopie, Datendir, 1, n, Arbeiter_Vorgabe(), [&](Projekt& K, int s) {
                    return Strang_Rechnen_Wie_Programm(K, grenzen, hinweise[std::size_t(s)]);
                });
        },
        [&] {
            const int fertige = fortschritt.fertige_straenge.load();
            return Rechenstand{
                QStringLiteral("Alle Stränge werden berechnet …\n%1 von %2 Strängen fertig")
                    .arg(fertige)
                    .arg(n),
                fertige, n};
        });
    // Every run takes what its calculation left (a stopped or failed run is as it was); the
    // current run, its medium and the texts stay those of the window.
    for (int s = 1; s <= n; ++s) {
        P.Straenge[s] = std::move(kopie->Straenge[s]);
        P.Teile[s] = std::move(kopie->Teile[s]);
    }
    // A run stopped or never begun says nothing and keeps the notes it had.
    for (const Strangberechnung& e : ergebnisse)
        if (e.berechnet || !e.meldungen.empty())
            Hinweise.Setzen(P, e.nr, std::move(hinweise[std::size_t(e.nr)]));
    Strang_Vorbereiten(P, Datendir, P.Akt_Strang);
    Dialog_Strangdaten_Schreiben();

    QStringList fehlgeschlagen;
    int anzahl = 0, berechnete = 0;
    for (const Strangberechnung& e : ergebnisse) {
        berechnete += e.berechnet;
        if (e.berechnet || e.meldungen.empty()) // a run stopped or never begun says nothing
            continue;
        ++anzahl;
        fehlgeschlagen
            << QStringLiteral("Strang %1 „%2“:").arg(e.nr).arg(P.Straenge[e.nr].Strangname.str());
        for (const Meldung& m : e.meldungen)
            fehlgeschlagen << QStringLiteral("    ") + QString(m.text).replace(u'\r', u' ');
    }
    if (fortschritt.abgebrochen())
        Meldung_Zeigen(
            QStringLiteral("Die Berechnung wurde abgebrochen; %1 von %2 Strängen sind berechnet.")
                .arg(berechnete)
                .arg(n),
            Meldungsart::Information, fehlgeschlagen.join(u'\n'));
    else if (anzahl > 0)
        Meldung_Zeigen(
            QStringLiteral("%1 von %2 Strängen konnten nicht berechnet werden:").arg(anzahl).arg(n),
            Meldungsart::Warnung, fehlgeschlagen.join(u'\n'));
}

void TMainform::Durchfluss_Ermitteln1Click()
{
    Eingabe_Uebernehmen();
    Durchflussdialog d(
        P, Datendir, [this] { Dialog_Strangdaten_Schreiben(); }, this);
    d.exec();
}

void TMainform::Nennweite_Ermitteln1Click()
{
    Eingabe_Uebernehmen();
    Nennweitendialog d(
        P, Datendir, [this] { Dialog_Strangdaten_Schreiben(); }, this);
    d.exec();
}
