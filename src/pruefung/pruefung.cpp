// SPDX-License-Identifier: GPL-3.0-or-later
#include "pruefung.h"

#include "auslegung.h"
#include "druckflaeche.h"
#include "fortschritt.h"
#include "meldungen.h"
#include "projektdatei.h"
#include "pumpe.h"
#include "strang.h"
#include "vergleich.h"
#include "zahlen.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMap>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

std::optional<double> abweichung(const std::optional<double>& wert, double erwartet)
{
    // No result, or an expected value of 0, gives no deviation, and the case then fails.
    if (!wert || erwartet == 0)
        return std::nullopt;
    // Percent of the expected magnitude, so the sign always shows the direction. For result 10.3
    // against 10: 0.3 / 10 * 100 = +3 %. For -10.3 against -10: -0.3 / 10 * 100 = -3 %.
    return (*wert - erwartet) / std::abs(erwartet) * 100;
}

bool innerhalb(const std::optional<double>& abw, double toleranz)
{
    // A missing deviation fails. The bound is inclusive, so exactly 3 % passes a tolerance of 3.
    return abw && std::abs(*abw) <= toleranz;
}

bool zahl_lesen(QString text, double& aus)
{
    text = text.trimmed();
    if (text.endsWith(u'%'))
        text.chop(1);
    bool ok = false;
    aus = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(aus);
}

bool optionale_zahl(const QString& text, std::optional<double>& aus)
{
    double x = 0;
    // On a parse failure aus keeps its value; the caller records the failure through zahlen_ok.
    if (!zahl_lesen(text, x))
        return false;
    aus = x;
    return true;
}

QStringList zeilen_lesen(const QString& pfad, QString& grund)
{
    QFile f(pfad);
    // Files larger than 1 MiB (1 << 20 bytes) are refused like unreadable ones. Only the failure
    // path returns an empty list: an empty file still splits into one empty string.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text) || f.size() > (1 << 20)) {
        grund = QStringLiteral("Die Datei „%1“ kann nicht gelesen werden.")
                    .arg(QDir::toNativeSeparators(pfad));
        return {};
    }
    return QString::fromUtf8(f.readAll()).split(u'\n');
}

} // namespace

std::optional<double> Pruefergebnis::abweichung_klassisch() const
{
    return abweichung(klassisch, erwartet);
}
std::optional<double> Pruefergebnis::abweichung_heute() const
{
    return abweichung(heute, erwartet);
}
// Nothing is cached; each call recomputes the deviation from the stored result.
bool Pruefergebnis::klassisch_bestanden() const
{
    return innerhalb(abweichung_klassisch(), toleranz);
}
bool Pruefergebnis::heute_bestanden() const
{
    return innerhalb(abweichung_heute(), toleranz);
}

int Pruefbericht::bestanden_heute() const
{
    // Counts the cases whose today result is within tolerance. A case without a result counts as
    // not passed.
    return int(std::count_if(faelle.begin(), faelle.end(),
                             [](const Pruefergebnis& e) { return e.heute_bestanden(); }));
}
int Pruefbericht::bestanden_klassisch() const
{
    return int(std::count_if(faelle.begin(), faelle.end(),
                             [](const Pruefergebnis& e) { return e.klassisch_bestanden(); }));
}

bool Prueffall_Lesen(const QString& pfad, Prueffall& fall, QString& grund)
{
    const QStringList zeilen = zeilen_lesen(pfad, grund);
    if (zeilen.isEmpty())
        return false;
    // Resets the output first, so no field from an earlier use of fall survives.
    fall = Prueffall{};
    fall.datei = QFileInfo(pfad).fileName();
    bool rechnung = false, erwartet = false, toleranz = false, zahlen_ok = true;
    for (const QString& roh : zeilen) {
        // Removing carriage returns lets CRLF files parse. A comment needs # in the first column,
        // since the line is not trimmed before that test.
        const QString z = QString(roh).remove(u'\r');
        if (z.startsWith(u'#') || z.trimmed().isEmpty())
            continue;
        // After "Rechnung:", each following line that starts with a space is one derivation line;
        // the first unindented line ends the block. Text after "Rechnung:" on the same line is
        // ignored.
        if (rechnung && z.startsWith(u' ')) {
            fall.rechnung << z.trimmed();
            continue;
        }
        rechnung = false;
        // Splits at the first colon, so values may contain colons. Key comparison is exact and
        // case-sensitive. Unknown keys are ignored, and a repeated key overwrites the earlier
        // value.
        const qsizetype d = z.indexOf(u':');
        if (d < 0) {
            grund = QStringLiteral("%1: unverständliche Zeile „%2“.").arg(fall.datei, z);
            return false;
        }
        const QString schluessel = z.left(d).trimmed();
        const QString wert = z.mid(d + 1).trimmed();
        if (schluessel == QStringLiteral("Fall"))
            fall.name = wert;
        else if (schluessel == QStringLiteral("Projekt"))
            fall.projekt = wert;
        else if (schluessel == QStringLiteral("Quelle"))
            fall.quelle = wert;
        else if (schluessel == QStringLiteral("Rechnung"))
            rechnung = true;
        else if (schluessel == QStringLiteral("Erwartet"))
            // the tolerance is a share of the expected value, which so cannot be 0
            erwartet = zahl_lesen(wert, fall.erwartet) && fall.erwartet != 0;
        else if (schluessel == QStringLiteral("Toleranz"))
            toleranz = zahl_lesen(wert, fall.toleranz) && fall.toleranz > 0;
        else if (schluessel == QStringLiteral("Enddruck"))
            zahlen_ok &= optionale_zahl(wert, fall.enddruck);
        else if (schluessel == QStringLiteral("Katalog"))
            fall.katalog = wert;
        else if (schluessel == QStringLiteral("Reihe"))
            fall.reihe = wert;
        else if (schluessel == QStringLiteral("Geschwindigkeit"))
            zahlen_ok &= optionale_zahl(wert, fall.w_max);
        else if (schluessel == QStringLiteral("Gefälle"))
            zahlen_ok &= optionale_zahl(wert, fall.R_max);
        else if (schluessel == QStringLiteral("Größe")) {
            // The first word is the quantity. For the "_Teil" kinds the second word is a part
            // number counted from 1, as in "dp_Teil 2".
            const QStringList w = wert.split(u' ', Qt::SkipEmptyParts);
            fall.groesse = w.value(0);
            bool ok = true;
            if (fall.groesse.endsWith(QStringLiteral("_Teil")))
                fall.teil = w.value(1).toInt(&ok);
            // A missing or non-integer part number makes toInt fail, and a part number below 1 is
            // refused as well. Anything outside the eight listed kinds is rejected.
            if (!ok || (fall.groesse.endsWith(QStringLiteral("_Teil")) && fall.teil < 1) ||
                !QStringList{"dp", "dt", "Pende", "Tende", "dp_Teil", "dt_Teil", "Durchfluss",
                             "Nennweite"}
                     .contains(fall.groesse)) {
                grund = QStringLiteral("%1: unbekannte Größe „%2“.").arg(fall.datei, wert);
                return false;
            }
        }
    }
    // The required keys are checked after the whole file is read, so their order in the file does
    // not matter.
    if (fall.name.isEmpty() || fall.projekt.isEmpty() || fall.groesse.isEmpty() || !erwartet ||
        !toleranz || fall.quelle.isEmpty()) {
        grund =
            QStringLiteral(
                "%1: Fall, Projekt, Größe, Erwartet, Toleranz und Quelle müssen angegeben sein.")
                .arg(fall.datei);
        return false;
    }
    // Any optional number that did not parse also fails here, together with a flow case without
    // end pressure or a nominal-size case without a catalogue.
    if (!zahlen_ok || (fall.groesse == QStringLiteral("Durchfluss") && !fall.enddruck) ||
        (fall.groesse == QStringLiteral("Nennweite") && fall.katalog.isEmpty())) {
        grund = QStringLiteral("%1: ein Durchfluss braucht den Enddruck, eine Nennweite den "
                               "Katalog, jeweils mit Zahlen.")
                    .arg(fall.datei);
        return false;
    }
    // A project name containing a path separator is refused, so the project is loaded only from
    // the collection folder.
    if (fall.projekt.contains(u'/') || fall.projekt.contains(u'\\')) {
        grund =
            QStringLiteral("%1: die Projektdatei muss neben der Falldatei liegen.").arg(fall.datei);
        return false;
    }
    return true;
}

namespace {

std::optional<double> groesse_aus(const Prueffall& f, const std::vector<Differenzen>& teile,
                                  const Differenzen& summe, double Pende, double Tende)
{
    // Totals and end values need no part number. Only the "_Teil" kinds reach the index below,
    // because the design kinds never call this function.
    if (f.groesse == QStringLiteral("dp"))
        return summe.dp;
    if (f.groesse == QStringLiteral("dt"))
        return summe.dt;
    if (f.groesse == QStringLiteral("Pende"))
        return Pende;
    if (f.groesse == QStringLiteral("Tende"))
        return Tende;
    // Part 2 reads teile[1]. A part number beyond the method's part list gives no value, which
    // shows as missing and fails.
    if (f.teil < 1 || f.teil > int(teile.size()))
        return std::nullopt;
    const Differenzen& d = teile[std::size_t(f.teil - 1)];
    return f.groesse == QStringLiteral("dp_Teil") ? d.dp : d.dt;
}

// A design case by one method: the flow found, or the inner diameter of the size marked.
std::optional<double> auslegung_rechnen(const Prueffall& f, const Projekt& P,
                                        const QString& datenordner, QString& meldung)
{
    if (f.groesse == QStringLiteral("Durchfluss")) {
        // f.enddruck is set here because Prueffall_Lesen refuses a flow case without it.
        const Durchflussergebnis e = Durchfluss_Ermitteln(
            P, 1, datenordner, {Durchflussvorgabe::Art::Enddruck, *f.enddruck});
        // The reason text is passed on even when a flow was found; a non-empty reason is then
        // printed with the result.
        meldung = e.grund;
        return e.gefunden ? std::optional<double>(e.punkt.qkg) : std::nullopt;
    }
    const Katalogwahl wahl = Katalog_Waehlen(P, 1, datenordner, f.katalog, f.reihe);
    if (!wahl.fehler.isEmpty()) {
        meldung = wahl.fehler;
        return std::nullopt;
    }
    // Uses the catalogue and series resolved by Katalog_Waehlen, along with the case's
    // Geschwindigkeit and Gefälle values, which stay empty when not given.
    const Groessentabelle t = Nennweite_Ermitteln(P, 1, datenordner, wahl.katalog, wahl.reihe,
                                                  false, {f.w_max, f.R_max, {}, {}}, 1);
    if (!t.gewaehlt) {
        meldung = QStringLiteral("Keine Nennweite hält jede Grenze ein.");
        return std::nullopt;
    }
    // The result is the D of the row at the index t.gewaehlt.
    return t.zeilen[std::size_t(*t.gewaehlt)].D;
}

Pruefergebnis fall_rechnen(const Prueffall& f, const QString& pruefordner,
                           const QString& datenordner)
{
    Pruefergebnis e;
    e.name = f.name;
    e.quelle = f.quelle;
    e.rechnung = f.rechnung;
    e.erwartet = f.erwartet;
    e.toleranz = f.toleranz;
    // Tende is in °C, the other dt kinds in K, and everything else in bar. The design kinds
    // overwrite both name and unit below.
    const bool temperatur =
        f.groesse.startsWith(QStringLiteral("dt")) || f.groesse == QStringLiteral("Tende");
    e.einheit = f.groesse == QStringLiteral("Tende") ? QStringLiteral("°C")
                : temperatur                         ? QStringLiteral("K")
                                                     : QStringLiteral("bar");
    // The design kinds are not in the map and get an empty name here, which the branch below
    // replaces.
    static const QMap<QString, QString> namen{{"dp", "Δp"},           {"dt", "ΔT"},
                                              {"Pende", "p am Ende"}, {"Tende", "T am Ende"},
                                              {"dp_Teil", "Δp"},      {"dt_Teil", "ΔT"}};
    e.groesse = namen.value(f.groesse);
    const bool auslegung =
        f.groesse == QStringLiteral("Durchfluss") || f.groesse == QStringLiteral("Nennweite");
    if (f.groesse == QStringLiteral("Durchfluss")) {
        e.groesse =
            QStringLiteral("Durchfluss bei %1 bar am Ende").arg(Textzahl(*f.enddruck, 4, 'g'));
        e.einheit = QStringLiteral("kg/h");
    } else if (f.groesse == QStringLiteral("Nennweite")) {
        e.groesse = QStringLiteral("di der Nennweite");
        e.einheit = QStringLiteral("mm");
    }
    if (f.teil > 0)
        e.groesse += QStringLiteral(" von Teil %1").arg(f.teil);
    // Every case loads its own new project from the collection folder, so no state carries over
    // between cases.
    auto P = std::make_unique<Projekt>();
    Projekt_Neu(*P);
    P->Projektdateiname = QDir(pruefordner).filePath(f.projekt);
    Meldungen_Sammeln stumm;
    QString grund;
    if (!Projekt_Laden(*P, &grund)) {
        // Both methods get the same reason. quellenzeile prints it once because the two messages
        // are equal.
        e.meldung_klassisch = e.meldung_heute = grund;
        return e;
    }
    Aktuelle_Medien_Leeren(*P);
    if (!Strang_Vorbereiten(*P, datenordner, 1)) {
        e.meldung_klassisch = e.meldung_heute =
            QStringLiteral("Das Medium des Falls kann nicht gelesen werden.");
        return e;
    }
    if (auslegung) {
        // Both methods run on the one loaded project, and only P->Verfahren changes. The
        // conditional assignment picks the matching result and message.
        for (const Rechenverfahren verfahren :
             {Rechenverfahren::Klassisch, Rechenverfahren::Heute}) {
            P->Verfahren = verfahren;
            const bool heute = verfahren == Rechenverfahren::Heute;
            (heute ? e.heute : e.klassisch) = auslegung_rechnen(
                f, *P, datenordner, heute ? e.meldung_heute : e.meldung_klassisch);
        }
        return e;
    }
    // One comparison calculates both methods. Each side independently gives either its value or
    // its message.
    const Strangvergleich v = Strang_Vergleichen(*P);
    if (v.klassisch_berechnet)
        e.klassisch =
            groesse_aus(f, v.klassisch, v.summe_klassisch, v.Pende_klassisch, v.Tende_klassisch);
    else
        e.meldung_klassisch = v.meldung_klassisch;
    if (v.heute_berechnet)
        e.heute = groesse_aus(f, v.heute, v.summe_heute, v.Pende_heute, v.Tende_heute);
    else
        e.meldung_heute = v.meldung_heute;
    return e;
}

// The pump and NPSH cases: blocks "[Pumpe N]" and "[NPSH N]" of "Schlüssel: Wert" lines.
void pumpenfaelle(const QString& pfad, Pruefbericht& b)
{
    QString grund;
    const QStringList zeilen = zeilen_lesen(pfad, grund);
    if (zeilen.isEmpty()) {
        b.fehler = grund;
        return;
    }
    std::vector<std::pair<QString, QMap<QString, QString>>> bloecke;
    for (const QString& roh : zeilen) {
        // Lines are trimmed here, unlike in case files, so indentation is allowed anywhere.
        const QString z = QString(roh).remove(u'\r').trimmed();
        if (z.isEmpty() || z.startsWith(u'#'))
            continue;
        if (z.startsWith(u'[') && z.endsWith(u']')) {
            bloecke.push_back({z.mid(1, z.size() - 2), {}});
            continue;
        }
        const qsizetype d = z.indexOf(u':');
        // Key lines before the first block header, lines without a colon, and lines starting with
        // a colon are ignored. A repeated key in a block overwrites the earlier one.
        if (d > 0 && !bloecke.empty())
            bloecke.back().second.insert(z.left(d).trimmed(), z.mid(d + 1).trimmed());
    }
    for (const auto& [kopf, w] : bloecke) {
        auto zahl = [&w](const QString& s) {
            double x = 0;
            return zahl_lesen(w.value(s), x) ? std::optional<double>(x) : std::nullopt;
        };
        // Only a header starting with "Pumpe" is a pump block; any other header is read as an NPSH
        // block.
        const bool pumpe = kopf.startsWith(QStringLiteral("Pumpe"));
        const QStringList noetig =
            pumpe ? QStringList{"Dichte",          "Foerderstrom",       "Hoehe",
                                "Reibungsverlust", "Wirkungsgrad_Pumpe", "Wirkungsgrad_Motor",
                                "Erwartet_Welle",  "Erwartet_Motor",     "Toleranz"}
                  : QStringList{"Dichte",        "Foerderstrom", "Hoehe",     "Reibungsverlust",
                                "Durchmesser",   "Ueberdruck",   "Luftdruck", "Verdampfungsdruck",
                                "Erwartet_NPSH", "Toleranz"};
        // Each required key must parse. Expected values must be non-zero, and the tolerance must
        // be positive; the !(x > 0) form also catches NaN. The first failure sets the error and
        // stops, keeping the cases of earlier blocks.
        for (const QString& s : noetig)
            if (!zahl(s) || (s.startsWith(QStringLiteral("Erwartet")) && *zahl(s) == 0) ||
                (s == QStringLiteral("Toleranz") && !(*zahl(s) > 0))) {
                b.fehler = QStringLiteral("Pumpe_NPSH.txt, [%1]: „%2“ fehlt oder ist keine Zahl.")
                               .arg(kopf, s);
                return;
            }
        Pruefergebnis e;
        // One formula serves both methods, so a calculated value goes into both results. Outputs
        // mark this through zwei_verfahren.
        e.zwei_verfahren = false;
        e.quelle = w.value(QStringLiteral("Quelle"));
        e.toleranz = *zahl("Toleranz");
        const Real rho = *zahl("Dichte"), Q = *zahl("Foerderstrom"), H = *zahl("Hoehe"),
                   R = *zahl("Reibungsverlust");
        // The Fall key is optional; without it the block header text is the name.
        const QString name = w.value(QStringLiteral("Fall"), kopf);
        if (pumpe) {
            Real PW = 0, PM = 0;
            const bool ok = Wellenleistung(PW, rho, Q, H, R, *zahl("Wirkungsgrad_Pumpe"));
            // Motor power is calculated only when shaft power succeeded. A failed calculation
            // leaves both results empty, so that case fails with both methods.
            const bool ok_m = ok && Motorleistung(PM, PW, *zahl("Wirkungsgrad_Motor"));
            // Each pump block yields two results, shaft and motor power, copied from the shared
            // base.
            Pruefergebnis welle = e, motor = e;
            welle.name = motor.name = name;
            welle.groesse = QStringLiteral("Wellenleistung");
            motor.groesse = QStringLiteral("Motorleistung");
            welle.einheit = motor.einheit = QStringLiteral("W");
            welle.erwartet = *zahl("Erwartet_Welle");
            if (ok)
                welle.klassisch = welle.heute = double(PW);
            motor.erwartet = *zahl("Erwartet_Motor");
            if (ok_m)
                motor.klassisch = motor.heute = double(PM);
            b.faelle.push_back(welle);
            b.faelle.push_back(motor);
        } else {
            const Real d = *zahl("Durchmesser");
            Real npsh = 0;
            e.name = name;
            e.groesse = QStringLiteral("NPSH der Anlage");
            e.einheit = QStringLiteral("m");
            e.erwartet = *zahl("Erwartet_NPSH");
            // The cross-section comes from the diameter as d² · π / 4; d = 0.1 gives about
            // 0.00785, in the square of the diameter's unit.
            if (NPSH_Anlage(npsh, rho, Q, H, R, d * d * std::numbers::pi_v<Real> / 4,
                            *zahl("Ueberdruck"), *zahl("Luftdruck"), *zahl("Verdampfungsdruck")))
                e.klassisch = e.heute = double(npsh);
            b.faelle.push_back(e);
        }
    }
}

} // namespace

Pruefbericht Pruefsammlung_Rechnen(const QString& datenordner, Rechenfortschritt* fortschritt)
{
    Pruefbericht b;
    // The collection is the subfolder "Pruefung" of the data folder.
    const QString ordner = QDir(datenordner).filePath(QStringLiteral("Pruefung"));
    b.ordner = QDir::toNativeSeparators(QDir::cleanPath(QDir(ordner).absolutePath()));
    // Sorted by name, so case numbers are the same on every run.
    const QStringList dateien = QDir(ordner).entryList({QStringLiteral("*.fall")},
                                                       QDir::Files | QDir::Readable, QDir::Name);
    if (dateien.isEmpty()) {
        b.fehler = QStringLiteral("Im Ordner „%1“ liegen keine Prüffälle.")
                       .arg(QDir::toNativeSeparators(ordner));
        return b;
    }
    for (const QString& d : dateien) {
        if (fortschritt) {
            // Cancelling returns the cases calculated so far, with no error text.
            if (fortschritt->abgebrochen())
                return b;
            ++fortschritt->teil;
        }
        Prueffall f;
        QString grund;
        // The first case file that cannot be read stops the run. Earlier results stay in the
        // report, but the error then replaces the text report's table.
        if (!Prueffall_Lesen(QDir(ordner).filePath(d), f, grund)) {
            b.fehler = grund;
            return b;
        }
        b.faelle.push_back(fall_rechnen(f, ordner, datenordner));
    }
    // The pump and NPSH file is read after all case files. When it is missing or unreadable, its
    // reason becomes the report's error.
    pumpenfaelle(QDir(ordner).filePath(QStringLiteral("Pumpe_NPSH.txt")), b);
    return b;
}
