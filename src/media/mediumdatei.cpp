// SPDX-License-Identifier: GPL-3.0-or-later
#include "mediumdatei.h"

#include "datenordner.h"
#include "fehler.h"
#include "meldungen.h"
#include "textdatei.h"
#include "zahlen.h"

#include <QStringList>

namespace {

const QString Lesefehler = QStringLiteral("Fehler beim Lesen der Mediumsdatei!");
const QString Schreibfehler = QStringLiteral("Fehler beim Schreiben der Mediumsdatei!");

// The first row whose temperature is above 500 ends what a file holds of the table.
constexpr Real Tabellengrenze = 500;

// Walks the lines of a medium file; a failure carries the line and the text found there.
class Zeilenleser {
public:
    Zeilenleser(const QStringList& zeilen, const QString& name) : zeilen_(zeilen), name_(name) {}

    bool text(QString& aus)
    {
        if (!vorhanden())
            return false;
        aus = zeilen_[nr_++];
        return true;
    }
    bool zahl(Real& aus)
    {
        if (!vorhanden())
            return false;
        const QString& z = zeilen_[nr_];
        if (!Dateizahl_Lesen(z, aus)) {
            grund_ = QStringLiteral("Zeile %1 der Datei „%2“: „%3“ ist keine Zahl.")
                         .arg(nr_ + 1)
                         .arg(name_, z.left(60));
            return false;
        }
        ++nr_;
        return true;
    }
    void fehler(const QString& grund) { grund_ = grund; }
    const QString& grund() const { return grund_; }

private:
    bool vorhanden()
    {
        if (nr_ < zeilen_.size())
            return true;
        grund_ = QStringLiteral("Die Datei „%1“ endet nach %2 Zeilen; Zeile %3 fehlt.")
                     .arg(name_)
                     .arg(zeilen_.size())
                     .arg(nr_ + 1);
        return false;
    }
    const QStringList& zeilen_;
    QString name_;
    qsizetype nr_ = 0;
    QString grund_;
};

bool lesefehler(const QString& grund)
{
    Meldung_Zeigen(Lesefehler, Meldungsart::Hinweis, grund);
    return false;
}

bool zeilen_holen(const QString& ordner, const QString& name, QStringList& zeilen)
{
    QString grund = Mediumname_Pruefen(name);
    if (!grund.isEmpty() || !Zeilen_Lesen(Datenpfad(ordner, name), zeilen, grund))
        return lesefehler(grund);
    return true;
}

bool zahlen_anhaengen(QStringList& zeilen, std::initializer_list<Real> werte)
{
    for (Real w : werte) {
        QString t;
        if (!Dateizahl_Schreiben(w, t))
            return false;
        zeilen << t;
    }
    return true;
}

} // namespace

bool Fluessigkeit_Lesen(const QString& ordner, const QString& name, MediumFrecord& M)
{
    QStringList zeilen;
    if (!zeilen_holen(ordner, name, zeilen))
        return false;
    MediumFrecord neu = M;
    Zeilenleser z(zeilen, name);
    QString mediumname;
    bool ok = z.text(mediumname) && z.zahl(neu.DichteNorm);
    neu.Mediumname = mediumname;
    bool ende = false;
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
    ok = ok && z.zahl(neu.cp);
    if (!ok)
        return lesefehler(z.grund());
    M = neu;
    return true;
}

bool Gas_Lesen(const QString& ordner, const QString& name, MediumGrecord& M)
{
    QStringList zeilen;
    if (!zeilen_holen(ordner, name, zeilen))
        return false;
    MediumGrecord neu = M;
    Zeilenleser z(zeilen, name);
    QString mediumname;
    const bool ok = z.text(mediumname) && z.zahl(neu.DichteNorm) && z.zahl(neu.c) &&
                    z.zahl(neu.VNorm) && z.zahl(neu.cp);
    if (!ok)
        return lesefehler(z.grund());
    neu.Mediumname = mediumname;
    M = neu;
    return true;
}

bool Fluessigkeit_Schreiben(const QString& ordner, const QString& name, const MediumFrecord& M)
{
    const QString grund = Mediumname_Pruefen(name);
    if (!grund.isEmpty()) {
        Meldung_Zeigen(Schreibfehler, Meldungsart::Hinweis, grund);
        return false;
    }
    QStringList zeilen{M.Mediumname};
    bool ok = zahlen_anhaengen(zeilen, {M.DichteNorm});
    bool ende = false;
    for (int i = 1; ok && !ende && i <= Max_Tabellenzeilen; ++i) {
        ok = zahlen_anhaengen(zeilen, {M.Temperatur[i], M.Viskositaet[i], M.Dichte[i]});
        ende = M.Temperatur[i] > Tabellengrenze;
    }
    ok = ok && (!ende || zahlen_anhaengen(zeilen, {M.cp}));
    if (!ok || !ende) {
        Meldung_Zeigen(Schreibfehler, Meldungsart::Hinweis,
                       !ok ? QStringLiteral("Die Tabelle enthält einen ungültigen Zahlenwert.")
                           : QStringLiteral("Die Tabelle hat in 50 Zeilen keine Temperatur über "
                                            "500 °C (Endmarke 99999 fehlt)."));
        return false;
    }
    Zeilen_Schreiben(Datenpfad(ordner, name), zeilen); // a failed write reaches the error display
    return true;
}

bool Gas_Schreiben(const QString& ordner, const QString& name, const MediumGrecord& M)
{
    QString grund = Mediumname_Pruefen(name);
    QStringList zeilen{M.Mediumname};
    if (grund.isEmpty() && !zahlen_anhaengen(zeilen, {M.DichteNorm, M.c, M.VNorm, M.cp}))
        grund = QStringLiteral("Ein Wert des Gases ist keine gültige Zahl.");
    if (grund.isEmpty()) {
        try {
            Zeilen_Schreiben(Datenpfad(ordner, name), zeilen);
            return true;
        } catch (const Fehler& f) {
            grund = f.text();
        }
    }
    Meldung_Zeigen(Schreibfehler, Meldungsart::Hinweis, grund);
    return false;
}
