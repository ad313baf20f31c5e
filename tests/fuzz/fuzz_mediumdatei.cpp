// SPDX-License-Identifier: GPL-3.0-or-later
// Medium files from outside, each input read as a liquid and as a gas: a refused file leaves
// the record as it was and says why; an accepted one is saved, loaded and saved again to the
// same bytes.

#include "mediumdatei.h"
#include "pruefen.h"

#include <QLocale>

namespace {

// Every table row from 1 to Max_Tabellenzeilen gets its own value, so a refused decode that
// touched any row breaks the M == vorlage check.
MediumFrecord fluessigkeit_vorlage()
{
    MediumFrecord M;
    M.Mediumname = QStringLiteral("vorher");
    M.DichteNorm = 999.5L;
    for (int i = 1; i <= Max_Tabellenzeilen; ++i) {
        M.Temperatur[i] = i * 10;
        M.Viskositaet[i] = 1.0L / i;
        M.Dichte[i] = 1000 - i;
    }
    M.cp = 4.19L;
    return M;
}

// On refusal, there must be a reason and the record must be untouched. On acceptance, the record
// is encoded, decoded into a fresh copy of the template and encoded again, and both encodings must
// be identical.
template <typename Record, typename Dekodieren, typename Kodieren>
void runde(const QByteArray& inhalt, const Record& vorlage, Dekodieren dekodieren,
           Kodieren kodieren, const char* art)
{
    Record M = vorlage;
    QString grund;
    if (!dekodieren(inhalt, QStringLiteral("fuzz"), M, grund)) {
        pruefen(!grund.isEmpty(), art, QStringLiteral("abgelehnt ohne Grund"));
        pruefen(M == vorlage, art,
                QStringLiteral("abgelehnte Datei hat den Datensatz verändert: ") + grund);
        return;
    }
    QByteArray erste, zweite;
    pruefen(kodieren(M, erste, grund), art,
            QStringLiteral("gelesener Datensatz lässt sich nicht schreiben: ") + grund);
    Record N = vorlage;
    pruefen(dekodieren(erste, QStringLiteral("fuzz"), N, grund), art,
            QStringLiteral("geschriebener Datensatz lässt sich nicht lesen: ") + grund);
    pruefen(kodieren(N, zweite, grund), art,
            QStringLiteral("wieder gelesener Datensatz lässt sich nicht schreiben"));
    pruefen(erste == zweite, art,
            QStringLiteral("Schreiben, Lesen, Schreiben ergibt andere Bytes"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    // Built once and reused for every input; each call works on copies of these templates.
    static const MediumFrecord fluessigkeit = fluessigkeit_vorlage();
    static const MediumGrecord gas{QStringLiteral("vorher"), 1.29L, 111, 1.7e-5L, 1.005L};
    const QByteArray inhalt = eingabe(daten, groesse);
    // The same bytes are fed to both decoders.
    runde(inhalt, fluessigkeit, Fluessigkeit_Dekodieren, Fluessigkeit_Kodieren, "Flüssigkeit");
    runde(inhalt, gas, Gas_Dekodieren, Gas_Kodieren, "Gas");
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The default locale is set to German before any input runs, so encoding and decoding are
    // exercised with a comma decimal mark.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    return 0;
}
