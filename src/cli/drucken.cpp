// SPDX-License-Identifier: GPL-3.0-or-later
// flusszehrung-cli drucken: writes the reports of a run as a PDF file.

#include "cli.h"
#include "dateien.h"
#include "datenordner.h"
#include "ergebnisse_cli.h"
#include "fehler.h"
#include "maler.h"
#include "meldungen.h"
#include "projektdatei.h"
#include "strang.h"
#include "zahlen.h"

#include <memory>

int Drucken(const Optionen& o)
{
    if (o.ausgabe.isEmpty())
        return Falscher_Aufruf(
            QStringLiteral("Die PDF-Datei fehlt: drucken braucht -o AUSGABE.pdf."));
    auto P = std::make_unique<Projekt>();
    if (auto code = Projekt_Laden_Fuer(o, *P))
        return *code;
    const QString ordner = P->Datenordner;
    // Printed by --verfahren, the reports are of that method; results of the other one are
    // marked (and named below) unless --berechnen calculates them anew.
    Verfahren_Uebernehmen(o, *P);
    Meldungen_Sammeln sammler;
    bool berechnet = true;
    const int strang = o.strang.value_or(1);
    std::vector<Hinweis> hinweise; // of the printed run's calculation
    if (o.berechnen) {
        for (Strangergebnis& e : Straenge_Berechnen(o, *P, ordner)) {
            if (e.nr == strang)
                hinweise = std::move(e.hinweise);
            if (!e.berechnet) {
                berechnet = false;
                for (const QString& m : e.meldungen)
                    Fehlerausgabe() << QStringLiteral("Strang %1: %2\n")
                                           .arg(e.nr)
                                           .arg(QString(m).replace(u'\r', u' '));
            }
        }
    }
    Aktuelle_Medien_Leeren(*P);
    const bool medium_gelesen = Strang_Vorbereiten(*P, ordner, strang);
    if (!o.berechnen)
        for (const QString& w : Unberechnet_Warnungen(*P, P->Akt_Strang, o.berichte))
            Fehlerausgabe() << w << "\n";

    // The reports keep their own margins; a page margin on top would push the last column of the
    // sums off the printable width.
    const QByteArray pdfdaten =
        Pdf_Erzeugen(QStringLiteral("Flusszehrung für Windows"), QMarginsF(0, 0, 0, 0),
                     [&](Druckflaeche& F) { Berichte_Drucken(F, *P, o.berichte, hinweise); });
    try {
        Datei_Schreiben(o.ausgabe, pdfdaten);
    } catch (const Fehler& f) {
        Fehlerausgabe() << f.text() << "\n";
        return 2;
    }
    for (const Meldung& m : sammler.meldungen)
        Fehlerausgabe() << QString(m.text).replace(u'\r', u' ')
                        << (m.details.isEmpty() ? QString()
                                                : QStringLiteral(" (%1)").arg(m.details))
                        << "\n";
    return medium_gelesen && berechnet ? 0 : 1;
}
