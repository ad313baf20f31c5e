// SPDX-License-Identifier: GPL-3.0-or-later
#include "mediumdatei.h"

#include "dateien.h"
#include "datenordner.h"
#include "fehler.h"
#include "meldungen.h"
#include "textdatei.h"
#include "zahlen.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

// Titles for the message box; the detailed reason goes to Meldung_Zeigen separately.
const QString Lesefehler = QStringLiteral("Fehler beim Lesen der Mediumsdatei!");
const QString Schreibfehler = QStringLiteral("Fehler beim Schreiben der Mediumsdatei!");

// The first row whose temperature is above 500 ends what a file holds of the table.
constexpr Real Tabellengrenze = 500;

// The section after a medium file's last classic line with what only this program reads; the
// classic readers stop before it.
const QString Abschnitt = QStringLiteral("[Flusszehrung]");

// "Schluessel=Wert" of a section line: the key and the value, or false.
bool schluessel_wert(const QString& zeile, QString& schluessel, QString& wert)
{
    // i <= 0 refuses a line without '=' and one that starts with '=' (an empty key). Only the
    // first '=' splits, so the value may contain more of them.
    const qsizetype i = zeile.indexOf(u'=');
    if (i <= 0)
        return false;
    schluessel = zeile.left(i).trimmed();
    wert = zeile.mid(i + 1).trimmed();
    return true;
}

// A number of the section: a point as decimal separator.
bool abschnittszahl(const QString& text, Real& x)
{
    bool ok = false;
    x = text.toDouble(&ok);
    return ok && std::isfinite(double(x));
}

QString abschnittstext(Real x)
{
    // 12 significant digits in 'g' form; a value with more digits is rounded when written.
    return QString::number(double(x), 'g', 12);
}

// The section's lines: the known keys first, then the others as read.
QStringList abschnitt_schreiben(const QStringList& bekannt, const QStringList& zusatz)
{
    // Without anything to keep, no title line is written, and the file ends with its classic
    // lines.
    if (bekannt.isEmpty() && zusatz.isEmpty())
        return {};
    return QStringList{Abschnitt} + bekannt + zusatz;
}

// Walks the lines of a medium file; a failure carries the line and the text found there.
class Zeilenleser {
  public:
    Zeilenleser(const QByteArray& inhalt, const QString& name) : zeilen_(inhalt), name_(name) {}

    bool text(QString& aus)
    {
        QStringView z;
        if (!naechste(z))
            return false;
        aus = z.toString();
        return true;
    }
    bool zahl(Real& aus)
    {
        QStringView z;
        if (!naechste(z))
            return false;
        if (!Dateizahl_Lesen(z, aus)) {
            // gelesen() is the number of the line just consumed. The text found there is cut to 60
            // characters.
            grund_ = QStringLiteral("Zeile %1 der Datei „%2“: „%3“ ist keine Zahl.")
                         .arg(zeilen_.gelesen())
                         .arg(name_, z.left(60));
            return false;
        }
        return true;
    }
    void fehler(const QString& grund) { grund_ = grund; }
    // The lines after the trailing section's title, if the file has one after what was read.
    QStringList abschnitt()
    {
        // Reads from where the classic reading stopped up to the end. Lines before the title are
        // skipped and the title itself is not kept. Every later line is taken, empty ones
        // included. A file without a title gives an empty list.
        QStringList zeilen;
        QStringView z;
        bool drin = false;
        while (zeilen_.naechste(z)) {
            if (drin)
                zeilen << z.toString();
            else
                drin = z.trimmed() == Abschnitt;
        }
        return zeilen;
    }
    const QString& grund() const { return grund_; }

  private:
    bool naechste(QStringView& z)
    {
        if (zeilen_.naechste(z))
            return true;
        // n lines were read, so the missing one is n + 1.
        const qsizetype n = zeilen_.gelesen();
        grund_ = QStringLiteral("Die Datei „%1“ endet nach %2 Zeilen; Zeile %3 fehlt.")
                     .arg(name_)
                     .arg(n)
                     .arg(n + 1);
        return false;
    }
    Zeilenfolge zeilen_;
    QString name_;
    QString grund_;
};

bool lesefehler(const QString& grund)
{
    // Always returns false, so a caller can end with return lesefehler(...).
    Meldung_Zeigen(Lesefehler, Meldungsart::Hinweis, grund);
    return false;
}

bool schreibfehler(const QString& grund)
{
    Meldung_Zeigen(Schreibfehler, Meldungsart::Hinweis, grund);
    return false;
}

bool inhalt_holen(const QString& ordner, const QString& name, QByteArray& inhalt)
{
    // The name is checked before the path is built. Either failure leaves its reason in grund.
    QString grund = Mediumname_Pruefen(name);
    if (!grund.isEmpty() || !Datei_Lesen(Datenpfad(ordner, name), inhalt, grund))
        return lesefehler(grund);
    return true;
}

bool zahlen_anhaengen(QStringList& zeilen, std::initializer_list<Real> werte)
{
    for (Real w : werte) {
        QString t;
        // Stops at the first value Dateizahl_Schreiben refuses. The callers then discard zeilen.
        if (!Dateizahl_Schreiben(w, t))
            return false;
        zeilen << t;
    }
    return true;
}

// Checks the name, warns of characters the file cannot keep and writes it.
bool schreiben(const QString& ordner, const QString& name, const QString& mediumname,
               const QByteArray& inhalt)
{
    const QString pfad = Datenpfad(ordner, name);
    // Only the medium name is checked for characters the file cannot keep. The warning comes
    // before the write.
    const QString fund = Fremdzeichen_Zeile(QStringLiteral("Mediumname"), mediumname);
    Fremdzeichen_Warnen(pfad, fund.isEmpty() ? QStringList() : QStringList{fund});
    Datei_Schreiben(pfad, inhalt);
    return true;
}

} // namespace

bool Fluessigkeit_Dekodieren(const QByteArray& inhalt, const QString& name, MediumFrecord& M,
                             QString& grund)
{
    // Works on a copy, so M stays as it was on every failure; the copy is moved in only at the
    // end.
    MediumFrecord neu = M;
    Zeilenleser z(inhalt, name);
    QString mediumname;
    // The && chain stops at the first failing line, whose reason stays in z.
    bool ok = z.text(mediumname) && z.zahl(neu.DichteNorm);
    neu.Mediumname = mediumname;
    bool ende = false;
    // Each row is three lines: temperature, viscosity, density. Reading ends after the first row
    // above 500, and that end row is kept in the record. Example: 0, 20, 40 and then 99999 make
    // four rows, twelve lines.
    for (int i = 1; ok && !ende; ++i) {
        if (i > Max_Tabellenzeilen) {
            z.fehler(QStringLiteral("Die Tabelle der Datei „%1“ hat in %2 Zeilen keine Temperatur "
                                    "über 500 °C (Endmarke 99999 fehlt).")
                         .arg(name)
                         .arg(Max_Tabellenzeilen));
            ok = false;
            break;
        }
        ok = z.zahl(neu.Temperatur[i]) && z.zahl(neu.Viskositaet[i]) && z.zahl(neu.Dichte[i]);
        ende = ok && neu.Temperatur[i] > Tabellengrenze;
    }
    // cp is the line right after the end row.
    ok = ok && z.zahl(neu.cp);
    if (!ok) {
        grund = z.grund();
        return false;
    }
    // Conductivity and extra lines copied from M are dropped, so only what this file holds
    // remains.
    neu.Waermeleitfaehigkeit.clear();
    neu.Zusatz.clear();
    int zeilen = 0;
    // zeilen counts the leading rows at or below 500, the rows a conductivity line must match one
    // to one.
    while (zeilen < Max_Tabellenzeilen && neu.Temperatur[zeilen + 1] <= Tabellengrenze)
        ++zeilen;
    for (const QString& zeile : z.abschnitt()) {
        QString schluessel, wert;
        if (schluessel_wert(zeile, schluessel, wert) &&
            schluessel == QStringLiteral("Waermeleitfaehigkeit")) {
            // One value per table row; a line that does not fit the table is kept unread.
            std::vector<Real> werte;
            // Values split at any run of semicolons or whitespace. The first one that is no number
            // or not above 0 ends the list, so the count falls short.
            for (const QString& t :
                 wert.split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts)) {
                Real x;
                if (!abschnittszahl(t, x) || !(x > 0))
                    break;
                werte.push_back(x);
            }
            // Only the first matching line is taken. A second one, or one whose count differs from
            // zeilen, goes to Zusatz as text. For example, with 3 rows "Waermeleitfaehigkeit=0.6;
            // 0.62" has 2 values and stays text.
            if (int(werte.size()) == zeilen && neu.Waermeleitfaehigkeit.empty()) {
                neu.Waermeleitfaehigkeit = std::move(werte);
                continue;
            }
        }
        neu.Zusatz << zeile;
    }
    M = std::move(neu);
    return true;
}

bool Gas_Dekodieren(const QByteArray& inhalt, const QString& name, MediumGrecord& M, QString& grund)
{
    MediumGrecord neu = M;
    Zeilenleser z(inhalt, name);
    QString mediumname;
    const bool ok = z.text(mediumname) && z.zahl(neu.DichteNorm) && z.zahl(neu.c) &&
                    z.zahl(neu.VNorm) && z.zahl(neu.cp);
    if (!ok) {
        grund = z.grund();
        return false;
    }
    neu.Mediumname = mediumname;
    neu.Zusatz.clear();
    Real werte[3];
    bool da[3] = {false, false, false};
    const QString namen[3] = {QStringLiteral("Tkrit"), QStringLiteral("pkrit"),
                              QStringLiteral("omega")};
    const QStringList abschnitt = z.abschnitt();
    for (const QString& zeile : abschnitt) {
        QString schluessel, wert;
        if (schluessel_wert(zeile, schluessel, wert)) {
            // i becomes 3 when the key is none of the three names.
            const int i =
                int(std::find(std::begin(namen), std::end(namen), schluessel) - std::begin(namen));
            // A repeated key or an unreadable value is not taken, so its line goes to Zusatz.
            if (i < 3 && !da[i] && abschnittszahl(wert, werte[i])) {
                da[i] = true;
                continue;
            }
        }
        neu.Zusatz << zeile;
    }
    // Only all three make the real gas; else the lines stay as they were.
    neu.Kritisch = da[0] && da[1] && da[2] && werte[0] > 0 && werte[1] > 0;
    neu.Tkrit = neu.Kritisch ? werte[0] : 0;
    neu.pkrit = neu.Kritisch ? werte[1] : 0;
    neu.omega = neu.Kritisch ? werte[2] : 0;
    // Zusatz then holds the whole section, the Tkrit, pkrit and omega lines included. Gas_Kodieren
    // writes those keys only for a real gas, so this keeps them in the file.
    if (!neu.Kritisch)
        neu.Zusatz = abschnitt;
    M = std::move(neu);
    return true;
}

bool Fluessigkeit_Kodieren(const MediumFrecord& M, QByteArray& inhalt, QString& grund)
{
    QStringList zeilen{M.Mediumname};
    bool ok = zahlen_anhaengen(zeilen, {M.DichteNorm});
    bool ende = false;
    // Writes the rows up to and including the first one above 500; later rows are left out.
    for (int i = 1; ok && !ende && i <= Max_Tabellenzeilen; ++i) {
        ok = zahlen_anhaengen(zeilen, {M.Temperatur[i], M.Viskositaet[i], M.Dichte[i]});
        ende = M.Temperatur[i] > Tabellengrenze;
    }
    // cp is appended only after an end row was found.
    ok = ok && (!ende || zahlen_anhaengen(zeilen, {M.cp}));
    if (!ok || !ende) {
        grund = !ok ? QStringLiteral("Die Tabelle enthält einen ungültigen Zahlenwert.")
                    : QStringLiteral("Die Tabelle hat in 50 Zeilen keine Temperatur über 500 °C "
                                     "(Endmarke 99999 fehlt).");
        return false;
    }
    QStringList bekannt;
    // Joined with "; ", which the reader's split takes apart again.
    if (!M.Waermeleitfaehigkeit.empty()) {
        QStringList werte;
        for (Real x : M.Waermeleitfaehigkeit)
            werte << abschnittstext(x);
        bekannt << QStringLiteral("Waermeleitfaehigkeit=") + werte.join(QStringLiteral("; "));
    }
    // The section follows cp: the known keys first, then Zusatz.
    inhalt = Zeilen_Kodieren(zeilen + abschnitt_schreiben(bekannt, M.Zusatz));
    return true;
}

bool Gas_Kodieren(const MediumGrecord& M, QByteArray& inhalt, QString& grund)
{
    QStringList zeilen{M.Mediumname};
    if (!zahlen_anhaengen(zeilen, {M.DichteNorm, M.c, M.VNorm, M.cp})) {
        grund = QStringLiteral("Ein Wert des Gases ist keine gültige Zahl.");
        return false;
    }
    QStringList bekannt;
    // The three lines come only with a real gas; otherwise Zusatz carries the section as it was
    // read.
    if (M.Kritisch)
        bekannt << QStringLiteral("Tkrit=") + abschnittstext(M.Tkrit)
                << QStringLiteral("pkrit=") + abschnittstext(M.pkrit)
                << QStringLiteral("omega=") + abschnittstext(M.omega);
    inhalt = Zeilen_Kodieren(zeilen + abschnitt_schreiben(bekannt, M.Zusatz));
    return true;
}

// The first match wins. Keys are compared after trimming, with case.
QString Abschnittswert(const QStringList& zeilen, const QString& schluessel)
{
    for (const QString& zeile : zeilen) {
        QString s, wert;
        if (schluessel_wert(zeile, s, wert) && s == schluessel)
            return wert;
    }
    return {};
}

// Lines that are no key=value pair are always kept.
QStringList Abschnitt_Ohne(const QStringList& zeilen, const QStringList& schluessel)
{
    QStringList bleiben;
    for (const QString& zeile : zeilen) {
        QString s, wert;
        if (!schluessel_wert(zeile, s, wert) || !schluessel.contains(s))
            bleiben << zeile;
    }
    return bleiben;
}

bool Fluessigkeit_Lesen(const QString& ordner, const QString& name, MediumFrecord& M)
{
    QByteArray inhalt;
    QString grund;
    // inhalt_holen has already shown its own message; grund here only serves decoding.
    if (!inhalt_holen(ordner, name, inhalt))
        return false;
    // lesefehler shows the reason and returns false, and M is left as it was.
    return Fluessigkeit_Dekodieren(inhalt, name, M, grund) || lesefehler(grund);
}

bool Gas_Lesen(const QString& ordner, const QString& name, MediumGrecord& M)
{
    QByteArray inhalt;
    QString grund;
    if (!inhalt_holen(ordner, name, inhalt))
        return false;
    return Gas_Dekodieren(inhalt, name, M, grund) || lesefehler(grund);
}

bool Fluessigkeit_Schreiben(const QString& ordner, const QString& name, const MediumFrecord& M)
{
    // Both a bad name and a failed encoding are shown as a write error with their reason.
    QString grund = Mediumname_Pruefen(name);
    QByteArray inhalt;
    if (!grund.isEmpty() || !Fluessigkeit_Kodieren(M, inhalt, grund))
        return schreibfehler(grund);
    return schreiben(ordner, name, M.Mediumname,
                     inhalt); // a failed write reaches the error display
}

bool Gas_Schreiben(const QString& ordner, const QString& name, const MediumGrecord& M)
{
    QString grund = Mediumname_Pruefen(name);
    QByteArray inhalt;
    if (grund.isEmpty() && Gas_Kodieren(M, inhalt, grund)) {
        // A Fehler thrown during the write is caught and shown in the same write-error message.
        try {
            return schreiben(ordner, name, M.Mediumname, inhalt);
        } catch (const Fehler& f) {
            grund = f.text();
        }
    }
    return schreibfehler(grund);
}
