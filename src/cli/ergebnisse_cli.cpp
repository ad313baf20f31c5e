// SPDX-License-Identifier: GPL-3.0-or-later
#include "ergebnisse_cli.h"

#include "ergebnisse.h"
#include "ergebnisstand.h"

#include <QJsonValue>

void Einlasswerte_Json(QJsonObject& teil, const TeilRecord& t)
{
    const auto wert = [&t](Real x) {
        return t.Einlass.bekannt ? QJsonValue(double(x)) : QJsonValue();
    };
    teil.insert(QStringLiteral("w"), wert(t.Einlass.w));
    teil.insert(QStringLiteral("Re"), wert(t.Einlass.Re));
    teil.insert(QStringLiteral("lambda"), wert(t.Einlass.La));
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
