// SPDX-License-Identifier: GPL-3.0-or-later
#include "druckrahmen.h"

#include "ergebnisstand.h"
#include "programminfo.h"

#include "zahlen.h"

#include <QDate>
#include <QLocale>
#include <cmath>

namespace {
const QString Hinweiszeile = QStringLiteral(
    "Berechnet mit Flusszehrung – die Ergebnisse sind vor ihrer Verwendung fachlich zu prüfen.");
}

Druckrahmen::Druckrahmen(Druckflaeche& flaeche, Projekt& projekt) : F(flaeche), P(projekt) {}

void Druckrahmen::einrichten()
{
    const long long pw = F.Pixelbreite(), ph = F.Pixelhoehe();
    Seitenbreite = int(((pw - 1) * 2540) / F.DpiX());
    Seitenhoehe = int(((ph - 1) * 2540) / F.DpiY());
    Seitenmitte = Seitenbreite / 2;
    F.Schrift_Setzen(punkte_, stil_);
}

void Druckrahmen::Druck_Beginnen()
{
    Seite = 1;
    einrichten();
}

void Druckrahmen::Neue_Seite()
{
    F.Neue_Seite();
    ++Seite;
    einrichten();
}

void Druckrahmen::Schriftgroesse_Punkt(int n)
{
    punkte_ = std::abs(n);
    F.Schrift_Setzen(punkte_, stil_);
}

int Punkte_aus_mm(Real h)
{
    return int(std::nearbyint(h / (25.4L / 72)));
}

void Druckrahmen::Schriftgroesse_mm(Real h)
{
    Schriftgroesse_Punkt(Punkte_aus_mm(h));
}

void Druckrahmen::Stil(Schriftstil s)
{
    stil_ = s;
    F.Schrift_Setzen(punkte_, stil_);
}

void Druckrahmen::Titelzeile_Drucken()
{
    Schriftgroesse_mm(3);
    Text(1000, 800,
         QStringLiteral("Datum: ") +
             QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    const QString& pfad = P.Projektdateiname;
    const qsizetype trenner = std::max(pfad.lastIndexOf(u'/'), pfad.lastIndexOf(u'\\'));
    Text(4500, 800, QStringLiteral("Dateiname: ") + pfad.mid(trenner + 1));
    Text(Seitenbreite - 2000, 800, QStringLiteral("Seite%1").arg(Seite));
    Text(1000, 1200, QStringLiteral("Pfad: ") + Pfad_Abschneiden(P.Projektdateiname));
    // Every page can be traced: the program's version, the project's method and what the results
    // on it are (their state, method and the date of their calculation).
    const QString programm = QStringLiteral("Flusszehrung %1, Rechenverfahren: %2")
                                 .arg(Programmversion(), Verfahrensname(P.Verfahren));
    Rechts(Seitenbreite - 1000, 1600, programm);
    const QString stand = !Stand.isEmpty() ? Stand
                          : Alle_Straenge  ? Strangsumme_Bilden(P).texte().constFirst()
                                           : QStringLiteral("Strang %1: ").arg(Druck_Strang) +
                                                Ergebnis_Pruefen(P, Druck_Strang).zeile();
    Text(1000, 1600,
         Passend(stand, Seitenbreite - 1000 - Breite(programm) - 1000 - Spaltenabstand));
    Schriftgroesse_mm(6);
    Zentriert(Seitenmitte, 2000, QStringLiteral("Flusszehrung für Windows"));
    Schriftgroesse_mm(3);
    Zentriert(Seitenmitte, 2700, Hinweiszeile);
}

void Druckrahmen::Ueberschrift(const QString& titel, Real mm)
{
    Schriftgroesse_mm(mm);
    Stil(Schriftstil::Unterstrichen);
    Zentriert(Seitenmitte, 3900, titel);
    Stil(Schriftstil::Fett);
    Schriftgroesse_mm(4);
}

void Druckrahmen::Auftrag_Beginnen()
{
    Schriftgroesse_Punkt(10);
    Stil(Schriftstil::Normal);
    Druck_Beginnen();
    Titelzeile_Drucken();
}

void Druckrahmen::Wertzeile(const QString& label, const QString& wert)
{
    Text(Linker_Rand, Zeile_Y, label);
    Rechts(Seitenbreite - Rechter_Rand, Zeile_Y, wert);
}

QString Mediumname_Anzeige(const QString& name)
{
    QString s = name.left(40);
    const qsizetype punkt = s.indexOf(u'.');
    if (punkt >= 0 && punkt < 12)
        s.truncate(punkt);
    if (!s.isEmpty() && s[0] >= u'a' && s[0] <= u'z')
        s[0] = s[0].toUpper();
    return s;
}

QString Druckrahmen::Passend(const QString& text, int breite) const
{
    if (Breite(text) <= breite)
        return text;
    QString t = text;
    while (!t.isEmpty() && Breite(t + u'…') > breite)
        t.chop(1);
    return t + u'…';
}

QStringList Druckrahmen::Umbrechen(const QString& text, int breite) const
{
    QStringList zeilen;
    QString zeile;
    for (const QString& wort : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString laenger = zeile.isEmpty() ? wort : zeile + u' ' + wort;
        if (!zeile.isEmpty() && Breite(laenger) > breite) {
            zeilen << zeile;
            zeile = wort;
        } else {
            zeile = laenger;
        }
    }
    if (!zeile.isEmpty())
        zeilen << zeile;
    return zeilen;
}
