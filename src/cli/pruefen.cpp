// SPDX-License-Identifier: GPL-3.0-or-later
// flusszehrung-cli pruefen: calculates the verification set by both methods and reports.

#include "cli.h"
#include "dateien.h"
#include "datenordner.h"
#include "fehler.h"
#include "pruefung.h"

int Pruefen(const Optionen& o)
{
    // A non-empty fehler means the set could not be read, which gives exit code 2.
    const Pruefbericht b = Pruefsammlung_Rechnen(Datenordner_Fuer(o));
    if (!b.fehler.isEmpty()) {
        Fehlerausgabe() << b.fehler << u'\n';
        return 2;
    }
    if (!o.ausgabe.isEmpty()) {
        try {
            // The PDF is written before any report text, so a failed write ends with 2 and prints
            // nothing to stdout.
            Datei_Schreiben(o.ausgabe, Pruefbericht_Pdf(b));
        } catch (const Fehler& f) {
            Fehlerausgabe() << f.text() << u'\n';
            return 2;
        }
    }
    QTextStream aus(stdout);
    aus << (o.json ? QString::fromUtf8(Pruefbericht_Json(b)) : Pruefbericht_Text(b));
    aus.flush();
    // Only today's method decides the exit code.
    return b.alle_heute_bestanden() ? 0 : 1;
}
