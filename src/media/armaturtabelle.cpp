// SPDX-License-Identifier: GPL-3.0-or-later
#include "armaturtabelle.h"

#include "dateien.h"
#include "datenordner_lesen.h"
#include "textdatei.h"
#include "zahlen.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace {

const QString Kopf_Armatur = QStringLiteral("Armatur");

bool zahl(const QString& text, double& x)
{
    Real r = 0;
    if (!Dateizahl_Lesen(text.trimmed(), r) || !std::isfinite(double(r)))
        return false;
    x = double(r);
    return true;
}

// Why a step line is refused; empty when it is taken into `t`.
QString stufe_lesen(const QString& zeile, const Armaturtabelle& t, Armaturtabelle::Stufe& s)
{
    const QStringList f = zeile.split(u';');
    if (f.size() != 2)
        return QStringLiteral("Eine Stufe hat zwei Felder: „Voreinstellung; kv“.");
    if (!zahl(f[0], s.stellung))
        return QStringLiteral("„%1“ ist keine Voreinstellung.").arg(f[0].trimmed().left(40));
    if (!zahl(f[1], s.kv) || !(s.kv > 0))
        return QStringLiteral("„%1“ ist kein kv-Wert größer als 0 m³/h.")
            .arg(f[1].trimmed().left(40));
    if (!t.stufen.empty() && (s.stellung <= t.stufen.back().stellung || s.kv <= t.stufen.back().kv))
        return QStringLiteral("Voreinstellung und kv-Wert steigen nicht gegenüber der Stufe "
                              "davor.");
    return {};
}

} // namespace

std::optional<double> Armaturtabelle::Voreinstellung(double kv) const
{
    for (std::size_t i = 0; i < stufen.size(); ++i) {
        if (kv > stufen[i].kv)
            continue;
        if (i == 0)
            return kv == stufen[0].kv ? std::optional(stufen[0].stellung) : std::nullopt;
        const Stufe& a = stufen[i - 1];
        const Stufe& b = stufen[i];
        return a.stellung + (b.stellung - a.stellung) * (kv - a.kv) / (b.kv - a.kv);
    }
    return std::nullopt;
}

std::optional<Armaturtabelle> Armaturtabelle_Dekodieren(const QByteArray& inhalt,
                                                        const QString& name, QStringList& fehler)
{
    Armaturtabelle t;
    t.name = name;
    const QString vorsatz = QStringLiteral("Armaturtabelle „%1“").arg(name);
    const QStringList zeilen = Zeilen_Zerlegen(inhalt);
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString zeile = zeilen[i].trimmed();
        if (zeile.isEmpty() || zeile.startsWith(u'#'))
            continue;
        QString grund;
        if (const qsizetype gleich = zeile.indexOf(u'='); gleich >= 0) {
            if (zeile.left(gleich).trimmed() != Kopf_Armatur)
                grund = QStringLiteral("„%1“ ist kein Eintrag des Kopfes (Armatur).")
                            .arg(zeile.left(gleich).trimmed());
            else if (!t.titel.isEmpty() || !t.stufen.empty())
                grund = QStringLiteral("„Armatur=“ steht einmal, vor der ersten Stufe.");
            else
                t.titel = zeile.mid(gleich + 1).trimmed();
        } else if (t.titel.isEmpty()) {
            grund = QStringLiteral("Vor der ersten Stufe fehlt die Zeile „Armatur=…“.");
        } else {
            Armaturtabelle::Stufe s;
            grund = stufe_lesen(zeile, t, s);
            if (grund.isEmpty())
                t.stufen.push_back(s);
        }
        if (!grund.isEmpty())
            fehler << QStringLiteral("%1, Zeile %2: %3").arg(vorsatz).arg(i + 1).arg(grund);
    }
    if (t.titel.isEmpty() || t.stufen.empty()) {
        fehler << QStringLiteral("%1: Die Datei enthält keinen Kopf „Armatur=…“ mit Stufen.")
                      .arg(vorsatz);
        return std::nullopt;
    }
    return t;
}

std::optional<Armaturtabelle> Armaturtabelle_Lesen(const QString& datei, QStringList& fehler)
{
    return Datei_Dekodieren(datei, fehler, Armaturtabelle_Dekodieren);
}

std::vector<Armaturtabelle> Armaturtabellen_Lesen(const QString& datenordner, QStringList& fehler)
{
    return Ordner_Lesen<Armaturtabelle>(datenordner, Armaturtabelle_Ordner, Armaturtabelle_Endung,
                                        fehler, Armaturtabelle_Lesen);
}
