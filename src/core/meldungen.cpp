// SPDX-License-Identifier: GPL-3.0-or-later
#include "meldungen.h"

#include <QStringList>

namespace {
// Each thread has its own output, so that calculations running side by side each collect
// their own messages; a thread that installs none collects into a sink of its own.
thread_local Meldungssammler standardausgabe;
thread_local Meldungsausgabe* ausgabe = &standardausgabe;
} // namespace

QStringList Meldungssammler::texte() const
{
    QStringList t;
    for (const auto& m : meldungen)
        t << m.text;
    return t;
}

Meldungsausgabe* Meldungsausgabe_Setzen(Meldungsausgabe* neu)
{
    Meldungsausgabe* alt = ausgabe;
    ausgabe = neu ? neu : &standardausgabe;
    return alt;
}

void Meldung_Zeigen(const QString& text, Meldungsart art, const QString& details)
{
    ausgabe->melden(Meldung{text, art, details});
}

void Signal_Geben(Signalton ton)
{
    ausgabe->piepen(ton);
}

Antwort Frage_Stellen(const QString& text, bool mit_abbrechen)
{
    return ausgabe->fragen(text, mit_abbrechen);
}
