// SPDX-License-Identifier: GPL-3.0-or-later
#include "listen.h"

namespace {

// A part counts as empty only by its name "Leer", the name Teil_Loeschen writes into a freed slot;
// its Typ is not looked at.
bool leer(const TeilRecord& t)
{
    return t.Benennung == QStringLiteral("Leer");
}

} // namespace

TeilRecord* Teil_Anhaengen(Projekt& P)
{
    StrangRecord& r = P.Akt();
    if (r.Anz_Teile >= Max_Teile)
        return nullptr;
    r.Anz_Teile += 1;
    return &P.Teil(r.Anz_Teile);
}

bool Teil_Kopieren(Projekt& P, int i)
{
    if (i < 1 || i > P.Akt().Anz_Teile || leer(P.Teil(i)))
        return false;
    P.Zwischenspeicher = P.Teil(i);
    return true;
}

Einfuegen Teil_Einfuegen(Projekt& P, int hinter)
{
    const TeilRecord& ablage = P.Zwischenspeicher;
    // Stueck == -1 is the mark Teil_Loeschen puts on a freed slot, so a clipboard holding such a
    // part, or one named "Leer", is refused before anything moves.
    if (ablage.Stueck == -1 || leer(ablage))
        return Einfuegen::Ablage_Leer;
    StrangRecord& r = P.Akt();
    if (r.Anz_Teile >= Max_Teile)
        return Einfuegen::Strang_Voll;
    // A number outside 1..Anz_Teile, such as 0 or 7 with 5 parts, becomes 5, so the loop below
    // moves nothing and the part lands last.
    if (hinter < 1 || hinter > r.Anz_Teile)
        hinter = r.Anz_Teile;
    // The loop shifts from the end downward so that no part is overwritten before it is moved:
    // with 5 parts and hinter 2, parts 5, 4 and 3 go to 6, 5 and 4, and the clipboard's part lands
    // in 3.
    for (int i = r.Anz_Teile; i > hinter; --i)
        P.Teil(i + 1) = P.Teil(i);
    P.Teil(hinter + 1) = ablage;
    r.Anz_Teile += 1;
    return Einfuegen::Eingefuegt;
}

bool Teil_Loeschen(Projekt& P, int i)
{
    StrangRecord& r = P.Akt();
    if (i < 1 || r.Anz_Teile == 0 || i > r.Anz_Teile)
        return false;
    // With one part left only the count drops to 0; no parts are shifted.
    if (r.Anz_Teile == 1) {
        r.Anz_Teile = 0;
        return true;
    }
    for (int k = i; k < r.Anz_Teile; ++k)
        P.Teil(k) = P.Teil(k + 1);
    // The vacated last slot gets the marks that leer and Teil_Einfuegen test for.
    P.Teil(r.Anz_Teile).Stueck = -1;
    P.Teil(r.Anz_Teile).Benennung = QStringLiteral("Leer");
    r.Anz_Teile -= 1;
    return true;
}

int Strang_Kopieren(Projekt& P)
{
    if (P.Anzahl_Straenge >= Max_Straenge)
        return 0;
    const int quelle = P.Akt_Strang;
    // The copy is appended as the last run; Akt_Strang still names the source.
    const int neu = ++P.Anzahl_Straenge;
    P.Straenge[neu] = P.Straenge[quelle];
    P.Teile[neu] = P.Teile[quelle];
    // The copy joins no run: its links would feed those runs a second time.
    P.Straenge[neu].Netz.Weiter = P.Straenge[neu].Netz.Ruecklauf = 0;
    for (int t = 1; t <= P.Straenge[neu].Anz_Teile; ++t)
        P.Teile[neu][t].Zusatz.Netz = 0;
    const QString zusatz = QStringLiteral(" (Kopie)");
    // The name is cut so that it and " (Kopie)" fit the field's 30 characters: a 28-character name
    // keeps its first 22.
    P.Straenge[neu].Strangname =
        P.Straenge[quelle].Strangname.str().left(30 - zusatz.size()) + zusatz;
    return neu;
}

bool Strang_Loeschen(Projekt& P)
{
    if (P.Anzahl_Straenge <= 1)
        return false;
    // The runs after the current one move up one slot; the last slot keeps its old content but
    // lies beyond Anzahl_Straenge.
    for (int s = P.Akt_Strang; s < P.Anzahl_Straenge; ++s) {
        P.Straenge[s] = P.Straenge[s + 1];
        P.Teile[s] = P.Teile[s + 1];
    }
    P.Anzahl_Straenge -= 1;
    Netz_Nummern_Nachziehen(P, P.Akt_Strang);
    return true;
}

void Netz_Nummern_Nachziehen(Projekt& P, int geloescht)
{
    // Deleting run 3: a link to 3 becomes 0, one to 5 becomes 4, one to 2 stays, and 0 (no link)
    // stays 0. The generic parameter lets the same rule serve the integer run links and the Real
    // field Zusatz.Netz.
    auto nachziehen = [geloescht](auto& nr) {
        if (nr == geloescht)
            nr = 0;
        else if (nr > geloescht)
            nr -= 1;
    };
    nachziehen(P.Netz.Wurzel);
    for (int s = 1; s <= P.Anzahl_Straenge; ++s) {
        nachziehen(P.Straenge[s].Netz.Weiter);
        nachziehen(P.Straenge[s].Netz.Ruecklauf);
        for (int t = 1; t <= P.Straenge[s].Anz_Teile; ++t)
            nachziehen(P.Teile[s][t].Zusatz.Netz);
    }
}
