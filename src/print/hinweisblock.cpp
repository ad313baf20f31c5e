// SPDX-License-Identifier: GPL-3.0-or-later
// The notes on a run's results at the end of a report.

#include "berichte.h"

#include <QStringList>
#include <algorithm>

QString Hinweisart_Titel(Hinweisart art)
{
    switch (art) {
    case Hinweisart::Uebergang: return QStringLiteral("Umschlagbereich");
    case Hinweisart::Regimegrenze: return QStringLiteral("Bereichsgrenze");
    case Hinweisart::Gas_Druckverlust: return QStringLiteral("Druckverlust Gas");
    case Hinweisart::Mach: return QStringLiteral("Machzahl");
    case Hinweisart::Geschwindigkeit: return QStringLiteral("Geschwindigkeit");
    case Hinweisart::Tabelle: return QStringLiteral("Stofftabelle");
    case Hinweisart::Dampfdruck: return QStringLiteral("Dampfdruck");
    case Hinweisart::Konvergenz: return QStringLiteral("Schleifenzahl");
    case Hinweisart::Abzweig: return QStringLiteral("Abzweigmenge");
    case Hinweisart::Eingabe: return QStringLiteral("Eingabe");
    case Hinweisart::Formel: return QStringLiteral("Formel");
    case Hinweisart::Verfahren: return QStringLiteral("Verfahrensvergleich");
    }
    return {};
}

QString Hinweisort(const Hinweis& h)
{
    return h.Teil == 0 ? QStringLiteral("Strang") : QStringLiteral("Teil %1").arg(h.Teil);
}

QString Hinweisstufe_Titel(Hinweisstufe stufe)
{
    return stufe == Hinweisstufe::Warnung ? QStringLiteral("Warnung") : QStringLiteral("Hinweis");
}

QString Hinweisverfahren_Titel(Hinweisverfahren verfahren)
{
    return verfahren == Hinweisverfahren::Heute ? QStringLiteral("nach heutigem Stand")
                                                : QStringLiteral("klassisch");
}

namespace {

constexpr int Schritt = 420; // 3 mm text
constexpr int Unterer_Rand = 1200;
constexpr int Spalte_Stufe = 1500;
constexpr int Spalte_Art = 3100;
constexpr int Spalte_Text = 6500;

} // namespace

void Hinweise_Drucken(Druckrahmen& R, const QString& fortsetzung)
{
    if (R.Hinweise.empty())
        return;
    const int links = Linker_Rand - 500;
    R.Schriftgroesse_mm(3);
    // The text column starts right of the widest kind and method name of these notes.
    int spalte_text = Spalte_Text;
    for (const Hinweis& h : R.Hinweise) {
        R.Stil(Schriftstil::Fett);
        const int art = R.Breite(Hinweisart_Titel(h.Art));
        R.Stil(Schriftstil::Normal);
        const int verfahren = R.Breite(Hinweisverfahren_Titel(h.Verfahren));
        spalte_text = std::max(spalte_text, Spalte_Art + std::max(art, verfahren) + Spaltenabstand);
    }
    const int breite = R.Seitenbreite - Rechter_Rand - (links + spalte_text);
    auto platz = [&](int hoehe) {
        if (R.Zeile_Y + hoehe <= R.Seitenhoehe - Unterer_Rand)
            return;
        R.Neue_Seite();
        R.Titelzeile_Drucken();
        R.Ueberschrift(fortsetzung);
        R.Zeile_Y = 5000;
        // The heading leaves its own font behind; the notes go on in theirs.
        R.Schriftgroesse_mm(3);
    };

    R.Stil(Schriftstil::Normal);
    const QStringList erste = R.Umbrechen(R.Hinweise.front().Text, breite);
    platz(Schritt * (3 + std::max<int>(2, int(erste.size()))));
    R.Zeile_Y += Schritt;
    R.Schriftgroesse_mm(3.5L);
    R.Stil(Schriftstil::Fett);
    R.Text(links, R.Zeile_Y, QStringLiteral("Hinweise zur Berechnung"));
    R.Zeile_Y += Schritt + 60;
    R.Schriftgroesse_mm(3);
    for (const Hinweis& h : R.Hinweise) {
        R.Stil(Schriftstil::Normal);
        const QStringList zeilen = R.Umbrechen(h.Text, breite);
        const int hoehe = Schritt * std::max<int>(2, int(zeilen.size()));
        platz(hoehe);
        R.Stil(Schriftstil::Fett);
        R.Text(links, R.Zeile_Y, Hinweisort(h));
        R.Stil(h.Stufe == Hinweisstufe::Warnung ? Schriftstil::Fett : Schriftstil::Normal);
        R.Text(links + Spalte_Stufe, R.Zeile_Y, Hinweisstufe_Titel(h.Stufe));
        R.Stil(Schriftstil::Fett);
        R.Text(links + Spalte_Art, R.Zeile_Y, Hinweisart_Titel(h.Art));
        R.Stil(Schriftstil::Normal);
        R.Text(links + Spalte_Art, R.Zeile_Y + Schritt, Hinweisverfahren_Titel(h.Verfahren));
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            R.Text(links + spalte_text, R.Zeile_Y + int(i) * Schritt, zeilen[i]);
        R.Zeile_Y += hoehe + Schritt / 3;
    }
    R.Stil(Schriftstil::Normal);
}
