// SPDX-License-Identifier: GPL-3.0-or-later
#include "ergebnisstand.h"

#include "dateien.h"
#include "datenordner.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <cstring>

namespace {

class Abdruck {
  public:
    void zahl(Real x)
    {
        // As the project file keeps it: a double.
        const double d = static_cast<double>(x);
        h.addData(QByteArrayView(reinterpret_cast<const char*>(&d), sizeof d));
    }
    void ganz(std::int64_t x)
    {
        h.addData(QByteArrayView(reinterpret_cast<const char*>(&x), sizeof x));
    }
    void bytes(const QByteArray& b)
    {
        ganz(b.size());
        h.addData(b);
    }
    void text(const QString& t) { bytes(t.toUtf8()); }
    std::uint64_t wert() const
    {
        const QByteArray r = h.result();
        std::uint64_t x = 0;
        std::memcpy(&x, r.constData(), sizeof x);
        return x;
    }

  private:
    QCryptographicHash h{QCryptographicHash::Sha256};
};

} // namespace

QString Verfahrensname(Rechenverfahren v)
{
    return v == Rechenverfahren::Heute ? QStringLiteral("nach heutigem Stand")
                                       : QStringLiteral("klassisch");
}

std::uint64_t Strang_Fingerabdruck(const Projekt& P, int s, Rechenverfahren v)
{
    const StrangRecord& r = P.Straenge[s];
    Abdruck a;
    a.ganz(v == Rechenverfahren::Heute ? 2 : 1);
    for (Real x : {r.QBetr, r.QNorm, r.QKg, r.k, r.Ad, r.D, r.Querschnitt, r.Pabs, r.Prel, r.Trel,
                   r.Tabs, r.Wanddicke, r.Isolierdicke, r.waermeleitfaehigkeit_Isolierung,
                   r.waermeleitfaehigkeit_Rohr, r.wWind, r.Taussen})
        a.zahl(x);
    a.ganz(r.Aggregatzustand);
    a.ganz(r.Aussen);
    a.ganz(r.Waerme_berechnen);
    a.ganz(r.Anz_Teile);
    if (v == Rechenverfahren::Heute)
        a.zahl(P.Emissionsgrad);
    else
        a.ganz(P.Anz_Schleifen);
    const int n = std::clamp(r.Anz_Teile, 0, Max_Teile);
    for (int i = 1; i <= n; ++i) {
        const TeilRecord& t = P.Teile[s][i];
        a.ganz(t.Typ);
        a.zahl(t.Stueck);
        a.zahl(t.Typ == Typ_Element ? t.Zeta : 0);
        if (t.Typ >= 1 && t.Typ <= 6) {
            a.ganz(t.Abzweigwinkel);
            for (Real x : {t.d2_innen, t.d2, t.s2, t.Q2})
                a.zahl(x);
            a.ganz(t.Q2_Einheit);
        }
        // Only where there are any, so that the fingerprints of older files stay as they were.
        if (const TeilRecord::Zusatzwerte& z = t.Zusatz; z != TeilRecord::Zusatzwerte{}) {
            a.ganz(-2);
            for (Real x : {z.Hoehe, z.Kv, z.Cv, z.Blende, z.Querschnitt, z.Winkel})
                a.zahl(x);
        }
    }
    a.text(r.Mediumdatei);
    QByteArray inhalt;
    QString grund;
    if (!P.Datenordner.isEmpty() && r.Mediumdatei != QStringLiteral("Kein Medium") &&
        Datei_Lesen(Datenpfad(P.Datenordner, r.Mediumdatei), inhalt, grund))
        a.bytes(inhalt);
    else
        a.ganz(-1);
    return a.wert();
}

QString Fingerabdruck_Text(std::uint64_t abdruck)
{
    return QStringLiteral("%1").arg(abdruck, 16, 16, QLatin1Char('0'));
}

bool Fingerabdruck_Lesen(QStringView text, std::uint64_t& abdruck)
{
    if (text.size() != 16)
        return false;
    bool ok = false;
    abdruck = text.toULongLong(&ok, 16);
    return ok;
}

bool Strang_Hat_Ergebnisse(const Projekt& P, int s)
{
    const int n = std::clamp(P.Straenge[s].Anz_Teile, 0, Max_Teile);
    for (int i = 1; i <= n; ++i) {
        const TeilRecord& t = P.Teile[s][i];
        if (t.dp_Teil != 0 || t.dt_Teil != 0 || t.P_Anfang != 0 || t.T_Anfang != 0)
            return true;
    }
    return false;
}

void Ergebnis_Festhalten(Projekt& P, int s, bool berechnet, const QString& grund)
{
    Ergebnisstand& e = P.Straenge[s].Ergebnis;
    e.verfahren = P.Verfahren;
    e.grund = berechnet ? QString() : grund;
    e.art = berechnet ? Ergebnisstand::Art::Berechnet : Ergebnisstand::Art::Fehlgeschlagen;
    e.abdruck = berechnet ? Strang_Fingerabdruck(P, s, P.Verfahren) : 0;
    e.zeit = berechnet ? QDateTime::currentMSecsSinceEpoch() : 0;
}

Ergebnisbefund Ergebnis_Pruefen(const Projekt& P, int s)
{
    const Ergebnisstand& e = P.Straenge[s].Ergebnis;
    Ergebnisbefund b{Ergebnislage::Nicht_Berechnet, e.verfahren, e.grund, e.zeit};
    using A = Ergebnisstand::Art;
    switch (e.art) {
    case A::Fehlgeschlagen: b.lage = Ergebnislage::Fehlgeschlagen; return b;
    case A::Keine:
        // Results of a file that does not say what they belong to, by the method it names.
        b.lage = !Strang_Hat_Ergebnisse(P, s) ? Ergebnislage::Nicht_Berechnet
                 : e.verfahren != P.Verfahren ? Ergebnislage::Anderes_Verfahren
                                              : Ergebnislage::Ungeprueft;
        return b;
    case A::Berechnet:
    case A::Datei:
        if (e.abdruck != Strang_Fingerabdruck(P, s, e.verfahren))
            b.lage = Ergebnislage::Geaendert;
        else if (e.verfahren != P.Verfahren)
            b.lage = Ergebnislage::Anderes_Verfahren;
        else
            b.lage = e.art == A::Datei ? Ergebnislage::Aus_Datei : Ergebnislage::Berechnet;
        return b;
    }
    return b;
}

QString Ergebnisbefund::text() const
{
    switch (lage) {
    case Ergebnislage::Nicht_Berechnet: return QStringLiteral("nicht berechnet");
    case Ergebnislage::Berechnet: return QStringLiteral("berechnet");
    case Ergebnislage::Aus_Datei: return QStringLiteral("berechnet (aus der Datei)");
    case Ergebnislage::Ungeprueft: return QStringLiteral("aus der Datei, nicht geprüft");
    case Ergebnislage::Geaendert: return QStringLiteral("Eingaben geändert");
    case Ergebnislage::Anderes_Verfahren:
        return QStringLiteral("mit dem anderen Verfahren berechnet (%1)")
            .arg(Verfahrensname(verfahren));
    case Ergebnislage::Fehlgeschlagen: return QStringLiteral("Berechnung fehlgeschlagen: ") + grund;
    }
    return {};
}

QString Ergebnisbefund::beschreibung() const
{
    QString z = text();
    if (gilt()) {
        z += QStringLiteral(", ") + Verfahrensname(verfahren);
        if (zeit > 0)
            z += QStringLiteral(", ") + QDateTime::fromMSecsSinceEpoch(zeit).toLocalTime().toString(
                                            QStringLiteral("dd.MM.yyyy HH:mm"));
    }
    return z;
}

QString Ergebnisbefund::zeile() const
{
    return QStringLiteral("Ergebnis: ") + beschreibung();
}

Strangsumme Strangsumme_Bilden(const Projekt& P)
{
    Strangsumme summe;
    summe.straenge = P.Anzahl_Straenge;
    for (int s = 1; s <= P.Anzahl_Straenge; ++s) {
        const Ergebnisbefund b = Ergebnis_Pruefen(P, s);
        if (!b.gilt()) {
            summe.ausgelassen << QStringLiteral("Strang %1 (%2)").arg(s).arg(b.text());
            continue;
        }
        summe.dt += P.Straenge[s].dt;
        summe.dp += P.Straenge[s].dp;
        ++summe.gezaehlt;
        ++(b.verfahren == Rechenverfahren::Heute ? summe.heute : summe.klassisch);
    }
    return summe;
}

QStringList Strangsumme::texte() const
{
    const QString umfang =
        gezaehlt == 0 ? QStringLiteral("Summe über keinen Strang")
        : gezaehlt == straenge
            ? (straenge == 1 ? QStringLiteral("Summe über den einen Strang")
                             : QStringLiteral("Summe über alle %1 Stränge").arg(straenge))
            : QStringLiteral("Summe über %1 von %2 Strängen").arg(gezaehlt).arg(straenge);
    QString verfahren;
    if (klassisch > 0 && heute > 0)
        verfahren = QStringLiteral(" (gemischt: %1 klassisch, %2 nach heutigem Stand)")
                        .arg(klassisch)
                        .arg(heute);
    else if (gezaehlt > 0)
        verfahren = QStringLiteral(" (%1)").arg(
            Verfahrensname(heute > 0 ? Rechenverfahren::Heute : Rechenverfahren::Klassisch));
    QStringList t{umfang + verfahren + u'.'};
    if (!ausgelassen.isEmpty())
        t << QStringLiteral("Nicht in der Summe: ") + ausgelassen.join(QStringLiteral(", ")) + u'.';
    return t;
}
