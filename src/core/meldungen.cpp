// SPDX-License-Identifier: GPL-3.0-or-later
#include "meldungen.h"

#include <QStringList>

namespace {
// Where the messages of a thread go that installs no output: nowhere. One sink without state
// serves every thread; a thread-local object with a destructor is not used here, since the
// thread exit of MinGW-w64 may free its storage before the destructor runs.
class Verwerfen final : public Meldungsausgabe {
  public:
    void melden(const Meldung&) override {}
    void piepen(Signalton) override {}
    Antwort fragen(const QString&, bool) override { return Antwort::Nein; }
};
Verwerfen verworfen;

// Each thread has its own output, so that calculations running side by side each collect
// their own messages; nullptr stands for the sink above.
thread_local Meldungsausgabe* ausgabe = nullptr;

Meldungsausgabe& aktuelle_ausgabe()
{
    return ausgabe ? *ausgabe : verworfen;
}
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
    ausgabe = neu;
    return alt;
}

void Meldung_Zeigen(const QString& text, Meldungsart art, const QString& details)
{
    aktuelle_ausgabe().melden(Meldung{text, art, details});
}

void Signal_Geben(Signalton ton)
{
    aktuelle_ausgabe().piepen(ton);
}

Antwort Frage_Stellen(const QString& text, bool mit_abbrechen)
{
    return aktuelle_ausgabe().fragen(text, mit_abbrechen);
}
