// SPDX-License-Identifier: GPL-3.0-or-later
#include "ergebnisse_cli.h"

#include "ergebnisse.h"
#include "ergebnisstand.h"

#include <QJsonValue>
#include <algorithm>
#include <vector>

namespace {

QJsonValue json_wert(std::optional<Real> x)
{
    return x ? QJsonValue(double(*x)) : QJsonValue();
}

QJsonValue text_oder_null(const QString& text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

} // namespace

void Teilwerte_Json(QJsonObject& teil, const TeilRecord& t, int nr)
{
    for (int k = 0; k < Anzahl_Ergebnisspalten; ++k) {
        const auto spalte = Ergebnisspalte(k);
        const QString& schluessel = Ergebnisspalte_Angabe(spalte).schluessel_teil;
        if (spalte == Ergebnisspalte::Nr)
            teil.insert(schluessel, nr);
        else if (spalte == Ergebnisspalte::Benennung)
            teil.insert(schluessel, t.Benennung.str());
        else if (Ergebnisspalte_Angabe(spalte).text) // empty: the part has none
            teil.insert(schluessel, text_oder_null(Ergebnistext(t, nr, spalte, 0)));
        else
            teil.insert(schluessel, json_wert(Ergebniswert(t, nr, spalte)));
    }
}

void Strangwerte_Json(QJsonObject& strang, const Projekt& P, int s)
{
    for (int k = 0; k < Anzahl_Ergebnisspalten; ++k) {
        const auto spalte = Ergebnisspalte(k);
        const QString& schluessel = Ergebnisspalte_Angabe(spalte).schluessel_strang;
        if (!schluessel.isEmpty())
            strang.insert(schluessel, json_wert(Strangwert(P, s, spalte)));
    }
}

QString Ergebnistabelle_Text(const Projekt& P, int s)
{
    const int n = P.Straenge[s].Anz_Teile;
    std::vector<QStringList> zeilen(std::size_t(n) + 1);
    std::vector<int> breite(Anzahl_Ergebnisspalten);
    for (int k = 0; k < Anzahl_Ergebnisspalten; ++k) {
        const auto spalte = Ergebnisspalte(k);
        if (!Ergebnisspalte_Zeigen(P, s, spalte)) {
            for (QStringList& z : zeilen)
                z << QString();
            breite[std::size_t(k)] = -1; // left out
            continue;
        }
        const Spaltenangabe& a = Ergebnisspalte_Angabe(spalte);
        zeilen[0] << (a.einheit.isEmpty() ? a.kurzname
                                          : a.kurzname + QStringLiteral(" [") + a.einheit + u']');
        for (int i = 1; i <= n; ++i)
            zeilen[std::size_t(i)] << Ergebnistext(P.Teile[s][i], i, spalte, P.Nachkommastellen);
        for (const QStringList& z : zeilen)
            breite[std::size_t(k)] = std::max(breite[std::size_t(k)], int(z[k].size()));
    }
    QString aus;
    for (const QStringList& z : zeilen) {
        QString zeile = QStringLiteral(" ");
        for (int k = 0; k < Anzahl_Ergebnisspalten; ++k) {
            // Texts stand left, numbers right, as in the window's table.
            const bool text = Ergebnisspalte_Angabe(Ergebnisspalte(k)).text;
            const int b = breite[std::size_t(k)];
            if (b < 0)
                continue;
            zeile += u' ' + (text ? z[k].leftJustified(b) : z[k].rightJustified(b));
        }
        aus += zeile + u'\n';
    }
    return aus;
}

QStringList Unberechnet_Warnungen(const Projekt& P, int druck_strang, const Berichtsauswahl& a)
{
    const bool strang_gedruckt = a.Uebersicht || a.Strangdaten || a.Teiledaten;
    QStringList w;
    for (int s = 1; s <= P.Anzahl_Straenge; ++s) {
        if (!((s == druck_strang && strang_gedruckt) || a.Strangsummen))
            continue;
        const Ergebnisbefund b = Ergebnis_Pruefen(P, s);
        if (b.lage == Ergebnislage::Nicht_Berechnet)
            w << QStringLiteral(
                     "Strang %1 ist nicht berechnet; --berechnen rechnet vor dem Drucken.")
                     .arg(s);
        else if (!b.gilt())
            w << QStringLiteral("Strang %1: %2; --berechnen rechnet vor dem Drucken.")
                     .arg(s)
                     .arg(b.text());
    }
    return w;
}

bool Csv_Trenner_Lesen(const QString& text, QChar& trenner)
{
    if (text.size() != 1 || QStringLiteral("\"\r\n.0123456789").contains(text[0]))
        return false;
    trenner = text[0];
    return true;
}
