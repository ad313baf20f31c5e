// SPDX-License-Identifier: GPL-3.0-or-later
#include "elementbibliothek.h"

#include "textdatei.h"

#include <QFileInfo>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// A number with a point as decimal separator, as every data file of the program writes it.
std::optional<double> zahl(QStringView text)
{
    // QLocale::c() reads the point as decimal separator whatever the user's locale is, so "6.3"
    // parses and "6,3" fails. Results that are infinite or NaN are refused as well.
    bool ok = false;
    const double x = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(x) ? std::optional<double>(x) : std::nullopt;
}

// The value of an entry: a zeta value of 0 or more, a Kv above 0.
std::optional<double> wert(QStringView text, bool kv)
{
    // Zeta takes 0, a fitting without loss. Kv refuses 0 along with negatives, so "0" passes as a
    // zeta value and fails as a Kv.
    const std::optional<double> x = zahl(text);
    if (!x || *x < 0 || (kv && *x == 0))
        return std::nullopt;
    return x;
}

// Fills e from one trimmed line that is not a comment. It returns an empty string on success, else
// a German reason. On failure e may be partly filled, but the caller then drops it.
QString zeile_lesen(QStringView zeile, Bibliothekselement& e)
{
    // Every ';' splits a field, so a name cannot contain a semicolon.
    const QList<QStringView> felder = zeile.split(u';');
    if (felder.size() < 3)
        return QStringLiteral("Es fehlen Angaben; eine Zeile lautet „Name; Zeta; Wert“ oder "
                              "„Name; Kv; Wert“.");
    e.name = felder[0].trimmed().toString();
    if (e.name.isEmpty())
        return QStringLiteral("Der Name fehlt.");
    if (e.name.size() > 60)
        return QStringLiteral("Der Name ist länger als 60 Zeichen.");
    const QString art = felder[1].trimmed().toString();
    // For "Zeta", e.kv keeps its default false. Case is ignored, so "KV" and "zeta" are accepted
    // too.
    if (art.compare(QStringLiteral("Kv"), Qt::CaseInsensitive) == 0)
        e.kv = true;
    else if (art.compare(QStringLiteral("Zeta"), Qt::CaseInsensitive) != 0)
        return QStringLiteral("„%1“ ist weder „Zeta“ noch „Kv“.").arg(art);
    const QString ungueltig = e.kv ? QStringLiteral("„%1“ ist kein Kv-Wert größer als 0.")
                                   : QStringLiteral("„%1“ ist kein Zetawert von 0 oder mehr.");
    // Exactly three fields with a third that does not start with "DN" is the single-value form.
    // "Name; Kv; DN25=6.3", with a single DN entry, falls through to the loop below.
    if (felder.size() == 3 && !felder[2].trimmed().startsWith(u"DN", Qt::CaseInsensitive)) {
        const std::optional<double> x = wert(felder[2], e.kv);
        if (!x)
            return ungueltig.arg(felder[2].trimmed());
        e.wert = *x;
        return {};
    }
    for (qsizetype i = 2; i < felder.size(); ++i) {
        const QStringView feld = felder[i].trimmed();
        const qsizetype gleich = feld.indexOf(u'=');
        bool ok = false;
        // The DN is the text between "DN" and '='. gleich > 2 needs at least one character there,
        // so "DN=4" and a field without '=' leave ok false and are refused. Example: "DN 25=6.3"
        // has gleich 5, mid(2, 3) is " 25", which trims to 25.
        const int dn = gleich > 2 && feld.startsWith(u"DN", Qt::CaseInsensitive)
                           ? feld.mid(2, gleich - 2).trimmed().toInt(&ok)
                           : 0;
        if (!ok || dn <= 0)
            return QStringLiteral("„%1“ ist keine Angabe je Nennweite wie „DN25=6.3“.").arg(feld);
        const std::optional<double> x = wert(feld.mid(gleich + 1), e.kv);
        if (!x)
            return ungueltig.arg(feld.mid(gleich + 1).trimmed());
        // Compared against the entries read so far; one repeated DN refuses the whole line.
        for (const auto& [vorhanden, _] : e.je_dn)
            if (vorhanden == dn)
                return QStringLiteral("DN %1 steht zweimal.").arg(dn);
        e.je_dn.emplace_back(dn, *x);
    }
    // Pairs sort by DN first, which gives the ascending order that Wert_Fuer's tie rule needs.
    std::sort(e.je_dn.begin(), e.je_dn.end());
    return {};
}

} // namespace

double Bibliothekselement::Wert_Fuer(double D_mm) const
{
    if (je_dn.empty())
        return wert;
    const std::pair<int, double>* naechste = &je_dn.front();
    for (const auto& p : je_dn)
        if (std::abs(p.first - D_mm) < std::abs(naechste->first - D_mm))
            naechste = &p;
    return naechste->second;
}

const std::vector<Bibliothekselement>& Ein_und_Auslaeufe()
{
    // Built once on the first call and kept from then on, so the returned reference stays valid.
    static const std::vector<Bibliothekselement> elemente = {
        {QStringLiteral("Einlauf scharfkantig"), false, 0.5, {}},
        {QStringLiteral("Einlauf gerundet r/d ≥ 0,15"), false, 0.04, {}},
        {QStringLiteral("Einlauf vorstehend"), false, 0.78, {}},
        {QStringLiteral("Auslauf in Behälter"), false, 1.0, {}},
    };
    return elemente;
}

QString Elementbibliothek_Datei(const QString& datenordner)
{
    // Plain concatenation with '/'. Nothing checks that the folder or the file exists.
    return datenordner + QStringLiteral("/Elemente.ELE");
}

std::vector<Bibliothekselement> Elementbibliothek_Lesen(const QString& datei, QStringList& fehler)
{
    std::vector<Bibliothekselement> elemente;
    // A missing file gives an empty library and adds nothing to fehler. A file that exists but
    // cannot be read adds its reason.
    if (!QFileInfo::exists(datei))
        return elemente;
    QStringList zeilen;
    QString grund;
    if (!Zeilen_Lesen(datei, zeilen, grund)) {
        fehler << grund;
        return elemente;
    }
    // i counts every line, comments and empty ones included, so i + 1 is the line number an editor
    // shows.
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QStringView zeile = QStringView(zeilen[i]).trimmed();
        // The line is trimmed first, so an indented "# ..." is a comment too.
        if (zeile.isEmpty() || zeile.startsWith(u';') || zeile.startsWith(u'#'))
            continue;
        Bibliothekselement e;
        const QString warum = zeile_lesen(zeile, e);
        if (warum.isEmpty())
            elemente.push_back(std::move(e));
        else
            fehler << QStringLiteral("%1, Zeile %2: %3")
                          .arg(QFileInfo(datei).fileName())
                          .arg(i + 1)
                          .arg(warum);
    }
    return elemente;
}
