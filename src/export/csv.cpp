// SPDX-License-Identifier: GPL-3.0-or-later
#include "csv.h"

#include "ergebnisstand.h"

#include "dateien.h"
#include "ergebnisse.h"
#include "fehler.h"

#include <QLocale>

namespace {

// A text cell, quoted when it holds the separator, a quote or a line break. Texts that a
// spreadsheet would take for a formula get a leading apostrophe.
QString textfeld(QString s, QChar trenner)
{
    if (!s.isEmpty() && QStringLiteral("=+-@\t\r").contains(s[0]))
        s.prepend(u'\'');
    if (s.contains(trenner) || s.contains(u'"') || s.contains(u'\n') || s.contains(u'\r'))
        return u'"' + s.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    return s;
}

// The shortest text that reads back as the same double, as the JSON output writes it.
QString zahlfeld(Real x, QChar dezimal)
{
    QString s = QString::number(double(x), 'g', QLocale::FloatingPointShortest);
    if (dezimal != u'.')
        s.replace(u'.', dezimal);
    return s;
}

} // namespace

QByteArray Ergebnisse_Csv(const Projekt& P, const std::vector<int>& straenge, QChar trenner)
{
    const QString dp = QLocale().decimalPoint();
    const QChar dezimal = trenner == u';' && dp.size() == 1 ? dp[0] : QChar(u'.');
    QStringList kopf = {QStringLiteral("Strang"), QStringLiteral("Strangname")};
    for (const QString& t : Ergebnisspalten_Titel())
        kopf << textfeld(t, trenner);
    kopf << QStringLiteral("Ergebnisstand");
    QString aus = kopf.join(trenner) + QStringLiteral("\r\n");
    for (int s : straenge) {
        const StrangRecord& r = P.Straenge[s];
        // Every row says what its run's results are; a run without any leaves them empty.
        const Ergebnisbefund befund = Ergebnis_Pruefen(P, s);
        const bool ohne = befund.lage == Ergebnislage::Nicht_Berechnet;
        for (int i = 1; i <= r.Anz_Teile; ++i) {
            const TeilRecord& t = P.Teile[s][i];
            QStringList zeile = {QString::number(s), textfeld(r.Strangname.str(), trenner)};
            for (int k = 0; k < Anzahl_Ergebnisspalten; ++k) {
                const auto spalte = Ergebnisspalte(k);
                if (Ergebnisspalte_Angabe(spalte).text) {
                    zeile << textfeld(Ergebnistext(t, i, spalte, 0), trenner);
                } else if (spalte == Ergebnisspalte::Nr) {
                    zeile << QString::number(i);
                } else {
                    const std::optional<Real> x = Ergebniswert(t, i, spalte);
                    const bool eingabe = Ergebnisspalte_Angabe(spalte).eingabe;
                    zeile << (x && (eingabe || !ohne) ? zahlfeld(*x, dezimal) : QString());
                }
            }
            zeile << textfeld(befund.text(), trenner);
            aus += zeile.join(trenner) + QStringLiteral("\r\n");
        }
    }
    return QByteArray("\xEF\xBB\xBF") + aus.toUtf8();
}

bool Csv_Schreiben(const QString& pfad, const QByteArray& inhalt, QString* fehler)
{
    try {
        Datei_Schreiben(pfad, inhalt);
        return true;
    } catch (const Fehler& f) {
        if (fehler)
            *fehler = f.text();
        return false;
    }
}
