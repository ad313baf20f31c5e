// SPDX-License-Identifier: GPL-3.0-or-later
#include "projektdatei.h"

#include "dateien.h"
#include "ergebnisstand.h"
#include "fehler.h"
#include "meldungen.h"
#include "textdatei.h"
#include "zahlen.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

const std::array<QString, 6> Bereichswoerter = {
    QStringLiteral("Laminar"), QStringLiteral("Uebergangsbereich"), QStringLiteral("Glatt"),
    QStringLiteral("Rauh"),    QStringLiteral("Unberechenbar"),     QStringLiteral("Leer")};

const std::array<QString, 4> Einheitswoerter = {QStringLiteral("Nm3"), QStringLiteral("Bm3"),
                                                QStringLiteral("Kg"), QStringLiteral("Null")};

// A text of the file as a message quotes it: at most 60 characters, a NUL byte shown as "\\0".
QString Zitat(QStringView t)
{
    return t.left(60).toString().replace(QChar(u'\0'), QStringLiteral("\\0"));
}

// Composes the lines of a project file; stops at the first value that cannot be written.
class Schreiber {
  public:
    explicit Schreiber(QStringList& zeilen) : z_(zeilen) {}
    bool ok = true;

    void zahl(Real x)
    {
        QString t;
        if (!Dateizahl_Schreiben(x, t))
            ok = false;
        z_ << t;
    }
    void ganz(std::int32_t i) { z_ << QString::number(i); }
    void flag(bool b) { z_ << (b ? QStringLiteral("-1") : QStringLiteral("0")); }
    void text(const QString& t) { z_ << t; }

    template <std::size_t N> void wort(const std::array<QString, N>& woerter, std::uint8_t code)
    {
        z_ << (code < N ? woerter[code] : woerter[N - 1]);
    }

  private:
    QStringList& z_;
};

// Reads the lines of a project file; the first failure ends it with the line and the reason.
class Leser {
  public:
    explicit Leser(Zeilenfolge& zeilen) : z_(zeilen) {}
    QString grund;

    bool zahl(Real& x)
    {
        QStringView t;
        return naechste(t) && (Dateizahl_Lesen(t, x) ||
                               fehler(QStringLiteral("„%1“ ist keine Zahl.").arg(Zitat(t))));
    }
    bool ganz(std::int32_t& i)
    {
        QStringView t;
        if (!naechste(t))
            return false;
        bool ok = false;
        const int wert = t.trimmed().toInt(&ok, 10);
        if (!ok)
            return fehler(QStringLiteral("„%1“ ist keine ganze Zahl.").arg(Zitat(t)));
        i = wert;
        return true;
    }
    bool flag(bool& b)
    {
        QStringView t;
        if (!naechste(t))
            return false;
        const QStringView w = t.trimmed();
        Real x = 0;
        if (w.compare(u"True", Qt::CaseInsensitive) == 0)
            b = true;
        else if (w.compare(u"False", Qt::CaseInsensitive) == 0)
            b = false;
        else if (Dateizahl_Lesen(w, x))
            b = x != 0;
        else
            return fehler(QStringLiteral("„%1“ ist kein Wahrheitswert (-1 oder 0).").arg(Zitat(t)));
        return true;
    }
    template <int N> bool text(Text<N>& t)
    {
        QStringView z;
        if (!naechste(z))
            return false;
        t = z.left(N).toString();
        return true;
    }
    bool zustand(std::uint8_t& a)
    {
        QStringView t;
        if (!naechste(t))
            return false;
        a = (t == u"Fluessig") ? Fluessig : Gasfoermig;
        return true;
    }
    template <std::size_t N> bool wort(const std::array<QString, N>& woerter, std::uint8_t& code)
    {
        QStringView t;
        if (!naechste(t))
            return false;
        for (std::size_t i = 0; i < N; ++i)
            if (t == woerter[i])
                code = static_cast<std::uint8_t>(i);
        return true;
    }
    bool fehler(const QString& text)
    {
        grund = QStringLiteral("Zeile %1: %2").arg(z_.gelesen()).arg(text);
        return false;
    }
    // The next line, or none at the end of the file (no failure).
    bool weitere(QStringView& zeile) { return z_.naechste(zeile); }
    // The number of the line read last.
    qsizetype zeile() const { return z_.gelesen(); }

  private:
    bool naechste(QStringView& zeile)
    {
        if (z_.naechste(zeile))
            return true;
        const qsizetype n = z_.gelesen();
        grund = QStringLiteral("Zeile %1 fehlt: die Datei endet nach %2 Zeilen zu früh.")
                    .arg(n + 1)
                    .arg(n);
        return false;
    }
    Zeilenfolge& z_;
};

bool strang_schreiben(Schreiber& w, const StrangRecord& r)
{
    for (Real x :
         {r.QBetr,    r.QNorm,    r.QKg,      r.k,    r.Ad,         r.D,          r.Querschnitt,
          r.Pabs,     r.Prel,     r.Trel,     r.Tabs, r.DichteNorm, r.DichteBetr, r.VkinNorm,
          r.VkinBetr, r.VdynNorm, r.VdynBetr, r.La,   r.Re,         r.W,          r.c})
        w.zahl(x);
    w.text(r.Mediumdatei);
    w.text(r.Strangname);
    w.flag(r.Merker);
    w.text(r.Aggregatzustand == Fluessig ? QStringLiteral("Fluessig")
                                         : QStringLiteral("Gasfoermig"));
    w.wort(Bereichswoerter, r.Stroemungsbereich);
    for (Real x : {r.dp, r.dt, r.Tende, r.Pende, r.Wanddicke, r.Isolierdicke})
        w.zahl(x);
    w.flag(r.Aussen);
    w.zahl(r.Waermestrom);
    w.zahl(r.dtJeMeter);
    w.text(r.Isoliermaterial);
    w.text(r.Rohrmaterial);
    for (Real x :
         {r.waermeleitfaehigkeit_Isolierung, r.waermeleitfaehigkeit_Rohr, r.wWind, r.Taussen, r.cp})
        w.zahl(x);
    w.ganz(r.Anz_Teile);
    w.flag(r.Waerme_berechnen);
    return w.ok;
}

bool teil_schreiben(Schreiber& w, const TeilRecord& t)
{
    w.zahl(t.Stueck);
    w.text(t.Benennung);
    w.zahl(t.Zeta);
    w.ganz(t.Typ);
    w.ganz(t.Abzweigwinkel);
    for (Real x : {t.d2_innen, t.d2, t.s2, t.Q2, t.Q2_Norm, t.Q2_Betr, t.Q2_Kg})
        w.zahl(x);
    w.wort(Einheitswoerter, t.Q2_Einheit);
    for (Real x : {t.Reserve, t.T_Anfang, t.P_Anfang, t.dp_Teil, t.dt_Teil})
        w.zahl(x);
    return w.ok;
}

bool strang_lesen(Leser& l, StrangRecord& r)
{
    bool ok = l.zahl(r.QBetr) && l.zahl(r.QNorm) && l.zahl(r.QKg) && l.zahl(r.k) && l.zahl(r.Ad) &&
              l.zahl(r.D) && l.zahl(r.Querschnitt) && l.zahl(r.Pabs) && l.zahl(r.Prel) &&
              l.zahl(r.Trel) && l.zahl(r.Tabs) && l.zahl(r.DichteNorm) && l.zahl(r.DichteBetr) &&
              l.zahl(r.VkinNorm) && l.zahl(r.VkinBetr) && l.zahl(r.VdynNorm) &&
              l.zahl(r.VdynBetr) && l.zahl(r.La) && l.zahl(r.Re) && l.zahl(r.W) && l.zahl(r.c) &&
              l.text(r.Mediumdatei);
    if (ok && !r.Mediumdatei.str().isEmpty() && r.Mediumdatei != QStringLiteral("Kein Medium")) {
        const QString grund = Mediumname_Pruefen(r.Mediumdatei);
        if (!grund.isEmpty())
            return l.fehler(grund);
    }
    return ok && l.text(r.Strangname) && l.flag(r.Merker) && l.zustand(r.Aggregatzustand) &&
           l.wort(Bereichswoerter, r.Stroemungsbereich) && l.zahl(r.dp) && l.zahl(r.dt) &&
           l.zahl(r.Tende) && l.zahl(r.Pende) && l.zahl(r.Wanddicke) && l.zahl(r.Isolierdicke) &&
           l.flag(r.Aussen) && l.zahl(r.Waermestrom) && l.zahl(r.dtJeMeter) &&
           l.text(r.Isoliermaterial) && l.text(r.Rohrmaterial) &&
           l.zahl(r.waermeleitfaehigkeit_Isolierung) && l.zahl(r.waermeleitfaehigkeit_Rohr) &&
           l.zahl(r.wWind) && l.zahl(r.Taussen) && l.zahl(r.cp) && l.ganz(r.Anz_Teile) &&
           l.flag(r.Waerme_berechnen);
}

bool teil_lesen(Leser& l, TeilRecord& t)
{
    std::int32_t typ = t.Typ, winkel = t.Abzweigwinkel;
    const bool ok = l.zahl(t.Stueck) && l.text(t.Benennung) && l.zahl(t.Zeta) && l.ganz(typ) &&
                    l.ganz(winkel) && l.zahl(t.d2_innen) && l.zahl(t.d2) && l.zahl(t.s2) &&
                    l.zahl(t.Q2) && l.zahl(t.Q2_Norm) && l.zahl(t.Q2_Betr) && l.zahl(t.Q2_Kg) &&
                    l.wort(Einheitswoerter, t.Q2_Einheit) && l.zahl(t.Reserve) &&
                    l.zahl(t.T_Anfang) && l.zahl(t.P_Anfang) && l.zahl(t.dp_Teil) &&
                    l.zahl(t.dt_Teil);
    t.Typ = typ;
    t.Abzweigwinkel = winkel;
    return ok;
}

const QString Abschnitt = QStringLiteral("[Flusszehrung]");

// The program's own settings after the last part block, written only when they differ from the
// defaults, so that a classic project stays as older versions wrote it; older readers ignore
// what follows the part blocks.
// A setting of the section: its key, its field, its default and what a value must be.
struct Einstellung {
    QStringView schluessel;
    Real Projekt::*feld;
    Real vorgabe;
    bool (*gueltig)(Real);
    const char* fehler; // %1: the value read
};

const Einstellung Einstellungen[] = {
    {u"Emissionsgrad", &Projekt::Emissionsgrad, Emissionsgrad_Vorgabe, Emissionsgrad_Gueltig,
     "„%1“ ist kein Emissionsgrad zwischen 0 und 1."},
    {u"Grenzgeschwindigkeit_Fluessigkeit", &Projekt::Grenzgeschwindigkeit_Fluessigkeit,
     Grenzgeschwindigkeit_Fluessigkeit_Vorgabe, Grenzgeschwindigkeit_Gueltig,
     "„%1“ ist keine Geschwindigkeit für Flüssigkeiten größer als 0 m/s."},
    {u"Grenzgeschwindigkeit_Gas", &Projekt::Grenzgeschwindigkeit_Gas,
     Grenzgeschwindigkeit_Gas_Vorgabe, Grenzgeschwindigkeit_Gueltig,
     "„%1“ ist keine Geschwindigkeit für Gase größer als 0 m/s."},
};

const QString Ergebnisschluessel = QStringLiteral("Ergebnis.");

// The inputs of a part that the classic part block has no field for: "Key.S.T=value" for part T
// of run S, written only where they are not 0.
struct Teilangabe {
    QStringView schluessel;
    Real TeilRecord::Zusatzwerte::*feld;
    bool (*gueltig)(Real);
    const char* fehler; // %1: the value read
};

// Checked as the doubles the values are written as, so that what loads also loads once saved.
bool endlich(Real x)
{
    return std::isfinite(static_cast<double>(x));
}

bool positiv(Real x)
{
    const double d = static_cast<double>(x);
    return d > 0 && std::isfinite(d);
}

bool winkel(Real x)
{
    const double d = static_cast<double>(x);
    return d > 0 && d <= 180;
}

bool prozent(Real x)
{
    const double d = static_cast<double>(x);
    return d > 0 && d <= 100;
}

bool strangnummer(Real x)
{
    return x >= 1 && x <= Max_Straenge && x == std::floor(x);
}

const char* const Strangnummer_Fehler = "„%1“ ist keine Strangnummer von 1 bis 50.";

const Teilangabe Teilangaben[] = {
    {u"Hoehe", &TeilRecord::Zusatzwerte::Hoehe, endlich, "„%1“ ist keine Höhe in Metern."},
    {u"Kv", &TeilRecord::Zusatzwerte::Kv, positiv, "„%1“ ist kein Kv-Wert größer als 0 m³/h."},
    {u"Cv", &TeilRecord::Zusatzwerte::Cv, positiv, "„%1“ ist kein Cv-Wert größer als 0."},
    {u"Blende", &TeilRecord::Zusatzwerte::Blende, positiv,
     "„%1“ ist kein Bohrungsdurchmesser einer Blende größer als 0 mm."},
    {u"Querschnitt", &TeilRecord::Zusatzwerte::Querschnitt, positiv,
     "„%1“ ist kein Innendurchmesser größer als 0 mm."},
    {u"Winkel", &TeilRecord::Zusatzwerte::Winkel, winkel, "„%1“ ist kein Winkel über 0° bis 180°."},
    {u"Netz", &TeilRecord::Zusatzwerte::Netz, strangnummer, Strangnummer_Fehler},
};

// A number of the section: a point whatever the locale.
QString abschnittszahl(Real x)
{
    return QString::number(static_cast<double>(x), 'g', 15);
}

QStringList teilzeilen(const Projekt& P)
{
    QStringList zeilen;
    for (int s = 1; s <= P.Anzahl_Straenge; ++s)
        for (int t = 1; t <= P.Straenge[s].Anz_Teile; ++t)
            for (const Teilangabe& a : Teilangaben)
                if (const Real x = P.Teile[s][t].Zusatz.*a.feld; x != 0)
                    zeilen << QStringLiteral("%1.%2.%3=%4")
                                  .arg(a.schluessel)
                                  .arg(s)
                                  .arg(t)
                                  .arg(abschnittszahl(x));
    return zeilen;
}

// Reads "Key.S.T=value" into part T of run S. Nothing when the name is none of these keys; false
// for a value that is not one (the file is refused); true for a line that names no part of the
// file, which is then kept as not understood.
std::optional<bool> teilzeile_lesen(Leser& l, QStringView name, QStringView wert,
                                    const std::vector<StrangRecord>& straenge,
                                    std::vector<TeilRecord>& teile, bool& verstanden)
{
    const QList<QStringView> stuecke = name.split(u'.');
    if (stuecke.size() != 3)
        return std::nullopt;
    const Teilangabe* a = nullptr;
    for (const Teilangabe& x : Teilangaben)
        if (stuecke[0] == x.schluessel)
            a = &x;
    if (!a)
        return std::nullopt;
    Real x = 0;
    if (!Dateizahl_Lesen(wert, x) || !a->gueltig(x))
        return l.fehler(QString::fromUtf8(a->fehler).arg(Zitat(wert)));
    bool ok_s = false, ok_t = false;
    const int s = stuecke[1].toInt(&ok_s);
    const int t = stuecke[2].toInt(&ok_t);
    if (!ok_s || !ok_t || s < 1 || s > int(straenge.size()) || t < 1 ||
        t > straenge[std::size_t(s - 1)].Anz_Teile)
        return true;
    qsizetype i = t - 1;
    for (int k = 1; k < s; ++k)
        i += straenge[std::size_t(k - 1)].Anz_Teile;
    teile[std::size_t(i)].Zusatz.*a->feld = x;
    verstanden = true;
    return true;
}

// The run's pipe from a catalogue: "Key.S=text" for run S, written only where it is not empty,
// and "Rohrzustand.S=gebraucht" for the roughness of a used pipe.
const std::pair<QStringView, QString StrangRecord::Zusatzwerte::*> Strangangaben[] = {
    {u"Katalog", &StrangRecord::Zusatzwerte::Katalog},
    {u"Nennweite", &StrangRecord::Zusatzwerte::Nennweite},
    {u"Reihe", &StrangRecord::Zusatzwerte::Reihe},
};
constexpr QStringView Rohrzustand = u"Rohrzustand";
constexpr QStringView Gebraucht = u"gebraucht";
constexpr QStringView Neu = u"neu";

QStringList strangzeilen(const Projekt& P)
{
    QStringList zeilen;
    for (int s = 1; s <= P.Anzahl_Straenge; ++s) {
        const StrangRecord::Zusatzwerte& z = P.Straenge[s].Zusatz;
        for (const auto& [schluessel, feld] : Strangangaben)
            if (!(z.*feld).isEmpty())
                zeilen << QStringLiteral("%1.%2=%3").arg(schluessel).arg(s).arg(z.*feld);
        if (z.gebraucht)
            zeilen << QStringLiteral("%1.%2=%3").arg(Rohrzustand).arg(s).arg(Gebraucht);
    }
    return zeilen;
}

// Reads "Key.S=text" into run S. Nothing when the name is none of these keys; false for a pipe
// state that is neither "neu" nor "gebraucht" (the file is refused); true for a line that names
// no run of the file, which is then kept as not understood.
std::optional<bool> strangzeile_lesen(Leser& l, QStringView name, QStringView wert,
                                      std::vector<StrangRecord>& straenge, bool& verstanden)
{
    const QList<QStringView> stuecke = name.split(u'.');
    if (stuecke.size() != 2)
        return std::nullopt;
    QString StrangRecord::Zusatzwerte::*feld = nullptr;
    for (const auto& [schluessel, f] : Strangangaben)
        if (stuecke[0] == schluessel)
            feld = f;
    if (!feld && stuecke[0] != Rohrzustand)
        return std::nullopt;
    if (!feld && wert != Gebraucht && wert != Neu)
        return l.fehler(
            QStringLiteral("„%1“ ist kein Rohrzustand (neu oder gebraucht).").arg(Zitat(wert)));
    bool ok = false;
    const int s = stuecke[1].toInt(&ok);
    if (!ok || s < 1 || s > int(straenge.size()))
        return true;
    StrangRecord::Zusatzwerte& z = straenge[std::size_t(s - 1)].Zusatz;
    if (feld)
        z.*feld = wert.toString();
    else
        z.gebraucht = wert == Gebraucht;
    verstanden = true;
    return true;
}

// The run's links in a network: "Key.S=value" for run S, written only where set.
using Netzangaben = StrangRecord::Netzangaben;
struct Netzzahl {
    QStringView schluessel;
    Real Netzangaben::*feld;
    bool (*gueltig)(Real);
    const char* fehler; // %1: the value read
};
const Netzzahl Netzzahlen[] = {
    {u"Verbraucher_Menge", &Netzangaben::Menge, positiv,
     "„%1“ ist keine Verbrauchermenge größer als 0 kg/h."},
    {u"Verbraucher_Leistung", &Netzangaben::Leistung, positiv,
     "„%1“ ist keine Verbraucherleistung größer als 0 kW."},
    {u"Verbraucher_Spreizung", &Netzangaben::Spreizung, positiv,
     "„%1“ ist keine Spreizung größer als 0 K."},
    {u"Verbraucher_Verlust", &Netzangaben::Verlust, positiv,
     "„%1“ ist kein Druckverlust des Verbrauchers größer als 0 bar."},
    {u"Verbraucher_Kv", &Netzangaben::Kv, positiv, "„%1“ ist kein Kv-Wert größer als 0 m³/h."},
};
const std::pair<QStringView, std::int32_t Netzangaben::*> Netzstraenge[] = {
    {u"Weiter", &Netzangaben::Weiter},
    {u"Ruecklauf", &Netzangaben::Ruecklauf},
};
constexpr QStringView Verbraucher = u"Verbraucher";
constexpr QStringView Netzwurzel = u"Netzwurzel";
constexpr QStringView Saugdruck = u"Pumpe_Saugdruck";
constexpr QStringView Reserve = u"Pumpe_Reserve";
constexpr QStringView Wirkungsgrad = u"Pumpe_Wirkungsgrad";

// The network's own values: "Key=value", what the value must be, and where it goes.
using Netzwerte = Projekt::Netzwerte;
struct Netzeinstellung {
    QStringView schluessel;
    bool (*gueltig)(Real);
    const char* fehler; // %1: the value read
    void (*setzen)(Netzwerte&, Real);
};
const Netzeinstellung Netzeinstellungen[] = {
    {Netzwurzel, strangnummer, Strangnummer_Fehler,
     [](Netzwerte& n, Real x) { n.Wurzel = int(x); }},
    {Saugdruck, endlich, "„%1“ ist kein Saugdruck in bar.",
     [](Netzwerte& n, Real x) { n.Pumpe = true, n.Saugdruck = x; }},
    {Reserve, positiv, "„%1“ ist keine Reserve größer als 0 %.",
     [](Netzwerte& n, Real x) { n.Reserve = x; }},
    {Wirkungsgrad, prozent, "„%1“ ist kein Wirkungsgrad über 0 % bis 100 %.",
     [](Netzwerte& n, Real x) { n.Wirkungsgrad = x; }},
};

QStringList netzzeilen(const Projekt& P)
{
    QStringList zeilen;
    auto zeile = [&zeilen](QStringView schluessel, int s, const QString& wert) {
        zeilen << QStringLiteral("%1.%2=%3").arg(schluessel).arg(s).arg(wert);
    };
    for (int s = 1; s <= P.Anzahl_Straenge; ++s) {
        const Netzangaben& n = P.Straenge[s].Netz;
        if (!n.Verbraucher.isEmpty())
            zeile(Verbraucher, s, n.Verbraucher);
        for (const Netzzahl& z : Netzzahlen)
            if (n.*z.feld != 0)
                zeile(z.schluessel, s, abschnittszahl(n.*z.feld));
        for (const auto& [schluessel, feld] : Netzstraenge)
            if (n.*feld != 0)
                zeile(schluessel, s, QString::number(n.*feld));
    }
    if (P.Netz.Wurzel != 0)
        zeilen << Netzwurzel.toString() + u'=' + QString::number(P.Netz.Wurzel);
    if (P.Netz.Pumpe)
        zeilen << Saugdruck.toString() + u'=' + abschnittszahl(P.Netz.Saugdruck);
    if (P.Netz.Reserve != 0)
        zeilen << Reserve.toString() + u'=' + abschnittszahl(P.Netz.Reserve);
    if (P.Netz.Wirkungsgrad != 0)
        zeilen << Wirkungsgrad.toString() + u'=' + abschnittszahl(P.Netz.Wirkungsgrad);
    return zeilen;
}

// Reads a network line into its run or into `netz`. Nothing when the name is none of these
// keys; false for a value that is not one (the file is refused); true for a line that names no
// run of the file, which is then kept as not understood.
std::optional<bool> netzzeile_lesen(Leser& l, QStringView name, QStringView wert,
                                    std::vector<StrangRecord>& straenge, Projekt::Netzwerte& netz,
                                    bool& verstanden)
{
    auto zahl = [&](bool (*gueltig)(Real), const char* fehler, Real& x) -> bool {
        return (Dateizahl_Lesen(wert, x) && gueltig(x)) ||
               l.fehler(QString::fromUtf8(fehler).arg(Zitat(wert)));
    };
    Real x = 0;
    for (const Netzeinstellung& e : Netzeinstellungen) {
        if (name != e.schluessel)
            continue;
        if (!zahl(e.gueltig, e.fehler, x))
            return false;
        e.setzen(netz, x);
        verstanden = true;
        return true;
    }
    const QList<QStringView> stuecke = name.split(u'.');
    if (stuecke.size() != 2)
        return std::nullopt;
    const Netzzahl* z = nullptr;
    for (const Netzzahl& k : Netzzahlen)
        if (stuecke[0] == k.schluessel)
            z = &k;
    std::int32_t Netzangaben::*nummer = nullptr;
    for (const auto& [schluessel, feld] : Netzstraenge)
        if (stuecke[0] == schluessel)
            nummer = feld;
    if (!z && !nummer && stuecke[0] != Verbraucher)
        return std::nullopt;
    if ((z && !zahl(z->gueltig, z->fehler, x)) ||
        (nummer && !zahl(strangnummer, Strangnummer_Fehler, x)))
        return false;
    bool ok = false;
    const int s = stuecke[1].toInt(&ok);
    if (!ok || s < 1 || s > int(straenge.size()))
        return true;
    Netzangaben& n = straenge[std::size_t(s - 1)].Netz;
    if (z)
        n.*z->feld = x;
    else if (nummer)
        n.*nummer = int(x);
    else
        n.Verbraucher = wert.toString();
    verstanden = true;
    return true;
}

// The words of the methods in the section, for the method and for each run's results.
QString verfahrenswort(Rechenverfahren v)
{
    return v == Rechenverfahren::Heute ? QStringLiteral("heute") : QStringLiteral("klassisch");
}

bool verfahrenswort_lesen(QStringView wort, Rechenverfahren& v)
{
    for (Rechenverfahren r : {Rechenverfahren::Klassisch, Rechenverfahren::Heute})
        if (wort == verfahrenswort(r)) {
            v = r;
            return true;
        }
    return false;
}

// "Ergebnis.S=<fingerprint>;<method>" for every run whose results belong to its present inputs,
// so that the next reader can tell them from stale ones.
QStringList ergebniszeilen(const Projekt& P)
{
    QStringList zeilen;
    for (int s = 1; s <= P.Anzahl_Straenge; ++s) {
        const Ergebnislage lage = Ergebnis_Pruefen(P, s).lage;
        if (lage != Ergebnislage::Berechnet && lage != Ergebnislage::Aus_Datei)
            continue;
        const Ergebnisstand& e = P.Straenge[s].Ergebnis;
        zeilen << Ergebnisschluessel + QString::number(s) + u'=' + Fingerabdruck_Text(e.abdruck) +
                      u';' + verfahrenswort(e.verfahren);
    }
    return zeilen;
}

// Reads "Ergebnis.S=<fingerprint>;<method>" into the state of run S; false when the line is not
// one. Such a line that does not fit the file (another run count, a damaged value) only leaves
// its run unchecked: it describes results, it is no entry.
bool ergebniszeile_lesen(QStringView name, QStringView wert, std::vector<StrangRecord>& straenge)
{
    if (!name.startsWith(Ergebnisschluessel))
        return false;
    bool ok = false;
    const int s = name.mid(Ergebnisschluessel.size()).toInt(&ok);
    const qsizetype strich = wert.indexOf(u';');
    std::uint64_t abdruck = 0;
    if (!ok || s < 1 || s > int(straenge.size()) || strich < 0 ||
        !Fingerabdruck_Lesen(wert.left(strich), abdruck))
        return true;
    Rechenverfahren verfahren{};
    if (!verfahrenswort_lesen(wert.mid(strich + 1), verfahren))
        return true;
    Ergebnisstand& e = straenge[std::size_t(s - 1)].Ergebnis;
    e.art = Ergebnisstand::Art::Datei;
    e.abdruck = abdruck;
    e.verfahren = verfahren;
    return true;
}

// The program's own settings after the last part block, written only when they differ from the
// defaults, so that a classic project stays as older versions wrote it; older readers ignore
// what follows the part blocks. The method and the emissivity stand in every such section, the
// later keys only when they differ from their defaults; the lines this version did not
// understand follow as they were read.
void einstellungen_schreiben(QStringList& zeilen, const Projekt& P)
{
    zeilen << P.Fremde_Zeilen;
    auto geaendert = [&P](const Einstellung& e) { return P.*e.feld != e.vorgabe; };
    const QStringList ergebnisse = ergebniszeilen(P);
    const QStringList straenge = strangzeilen(P);
    const QStringList teile = teilzeilen(P);
    const QStringList netz = netzzeilen(P);
    if (P.Verfahren == Rechenverfahren::Klassisch && P.Abschnitt_Unbekannt.isEmpty() &&
        ergebnisse.isEmpty() && straenge.isEmpty() && teile.isEmpty() && netz.isEmpty() &&
        std::none_of(std::begin(Einstellungen), std::end(Einstellungen), geaendert))
        return;
    zeilen << Abschnitt;
    zeilen << QStringLiteral("Rechenverfahren=") + verfahrenswort(P.Verfahren);
    for (const Einstellung& e : Einstellungen)
        if (&e == &Einstellungen[0] || geaendert(e))
            // A point whatever the locale, as in every such key=value section.
            zeilen << e.schluessel.toString() + u'=' + abschnittszahl(P.*e.feld);
    zeilen << straenge;
    zeilen << teile;
    zeilen << netz;
    zeilen << ergebnisse;
    zeilen << P.Abschnitt_Unbekannt;
}

using Einstellungswerte = std::array<Real, std::size(Einstellungen)>;

bool ist_abschnittskopf(QStringView z)
{
    return z.trimmed().compare(Abschnitt, Qt::CaseInsensitive) == 0;
}

// Reads what follows the part blocks; what it does not hold keeps its default. Our section's
// header may be written in any letter case and may stand more than once; another header starts
// a section of somebody else's. A line of our section that is not understood (an unknown key, a
// misspelling, a line without "=") is kept in `unbekannt` and named with its line number in
// `meldung`; every other line that is not empty and not ours is kept in `fremd`.
bool einstellungen_lesen(Leser& l, Rechenverfahren& verfahren, Einstellungswerte& werte,
                         std::vector<StrangRecord>& straenge, std::vector<TeilRecord>& teile,
                         Projekt::Netzwerte& netz, QStringList& unbekannt, QStringList& fremd,
                         QStringList& meldung)
{
    netz = {};
    verfahren = Rechenverfahren::Klassisch;
    for (std::size_t i = 0; i < werte.size(); ++i)
        werte[i] = Einstellungen[i].vorgabe;
    QStringView z;
    bool im_abschnitt = false;
    while (l.weitere(z)) {
        if (z.trimmed().isEmpty())
            continue;
        if (ist_abschnittskopf(z)) {
            im_abschnitt = true;
            continue;
        }
        if (z.trimmed().startsWith(u'['))
            im_abschnitt = false;
        if (!im_abschnitt) {
            fremd << z.toString();
            continue;
        }
        const qsizetype gleich = z.indexOf(u'=');
        const QStringView name = gleich < 0 ? QStringView() : z.left(gleich).trimmed();
        const QStringView wert = gleich < 0 ? QStringView() : z.mid(gleich + 1).trimmed();
        bool verstanden = ergebniszeile_lesen(name, wert, straenge);
        if (const auto gelesen = teilzeile_lesen(l, name, wert, straenge, teile, verstanden);
            gelesen && !*gelesen)
            return false;
        if (const auto gelesen = strangzeile_lesen(l, name, wert, straenge, verstanden);
            gelesen && !*gelesen)
            return false;
        if (const auto gelesen = netzzeile_lesen(l, name, wert, straenge, netz, verstanden);
            gelesen && !*gelesen)
            return false;
        if (name == u"Rechenverfahren") {
            if (!verfahrenswort_lesen(wert, verfahren))
                return l.fehler(
                    QStringLiteral("„%1“ ist kein Rechenverfahren (klassisch oder heute).")
                        .arg(Zitat(wert)));
            verstanden = true;
        }
        for (std::size_t i = 0; i < werte.size(); ++i) {
            const Einstellung& e = Einstellungen[i];
            if (name != e.schluessel)
                continue;
            Real x = 0;
            if (!Dateizahl_Lesen(wert, x) || !e.gueltig(x))
                return l.fehler(QString::fromUtf8(e.fehler).arg(Zitat(wert)));
            werte[i] = x;
            verstanden = true;
        }
        if (!verstanden) {
            unbekannt << z.toString();
            meldung << QStringLiteral("Zeile %1: „%2“").arg(l.zeile()).arg(Zitat(z));
        }
    }
    return true;
}

} // namespace

bool Projekt_Zeilen(const Projekt& P, QStringList& zeilen)
{
    zeilen.clear();
    Schreiber w(zeilen);
    w.ganz(P.Anzahl_Straenge);
    w.ganz(P.Anz_Schleifen);
    for (int s = 1; s <= P.Anzahl_Straenge; ++s)
        strang_schreiben(w, P.Straenge[s]);
    for (int s = 1; s <= P.Anzahl_Straenge; ++s)
        for (int p = 1; p <= P.Straenge[s].Anz_Teile; ++p)
            teil_schreiben(w, P.Teile[s][p]);
    einstellungen_schreiben(zeilen, P);
    return w.ok;
}

bool Projekt_Kodieren(const Projekt& P, QByteArray& inhalt)
{
    QStringList zeilen;
    if (!Projekt_Zeilen(P, zeilen))
        return false;
    inhalt = Zeilen_Kodieren(zeilen);
    return true;
}

QStringList Projekt_Fremdzeichen(const Projekt& P)
{
    QStringList funde;
    auto pruefen = [&funde](const QString& was, const QString& text) {
        const QString fund = Fremdzeichen_Zeile(was, text);
        if (!fund.isEmpty())
            funde << fund;
    };
    for (int s = 1; s <= P.Anzahl_Straenge; ++s) {
        const StrangRecord& r = P.Straenge[s];
        pruefen(QStringLiteral("Strang %1, Strangname").arg(s), r.Strangname);
        pruefen(QStringLiteral("Strang %1, Mediumdatei").arg(s), r.Mediumdatei);
        pruefen(QStringLiteral("Strang %1, Isoliermaterial").arg(s), r.Isoliermaterial);
        pruefen(QStringLiteral("Strang %1, Rohrmaterial").arg(s), r.Rohrmaterial);
        for (int p = 1; p <= r.Anz_Teile; ++p)
            pruefen(QStringLiteral("Strang %1, Teil %2, Benennung").arg(s).arg(p),
                    P.Teile[s][p].Benennung);
    }
    return funde;
}

bool Projekt_Speichern(const Projekt& P)
{
    QByteArray inhalt;
    if (!Projekt_Kodieren(P, inhalt))
        return false;
    Fremdzeichen_Warnen(P.Projektdateiname, Projekt_Fremdzeichen(P));
    Datei_Schreiben(P.Projektdateiname, inhalt);
    return true;
}

bool Projekt_Dekodieren(Projekt& P, const QByteArray& inhalt, QString* grund)
{
    auto melden = [grund](const QString& text) {
        if (grund)
            *grund = text;
        return false;
    };
    Zeilenfolge zeilen(inhalt);
    Leser l(zeilen);
    std::int32_t anzahl = 0;
    std::int32_t schleifen = 0;
    if (!l.ganz(anzahl) || !l.ganz(schleifen))
        return melden(l.grund);
    if (schleifen > Max_Schleifen)
        return melden(
            QStringLiteral("Zeile 2: Die Anzahl der Berechnungsschleifen %1 ist größer als %2.")
                .arg(schleifen)
                .arg(Max_Schleifen));
    if (anzahl < 1 || anzahl > Max_Straenge)
        return melden(
            QStringLiteral("Zeile 1: Die Anzahl der Stränge %1 liegt nicht zwischen 1 und %2.")
                .arg(anzahl)
                .arg(Max_Straenge));

    // Only what the file holds is read aside, starting from the records in memory: a word
    // that is none of the known ones leaves its field as it was. The project changes at the end.
    std::vector<StrangRecord> straenge(P.Straenge.begin(), P.Straenge.begin() + anzahl);
    qsizetype teile_gesamt = 0;
    for (int s = 1; s <= anzahl; ++s) {
        StrangRecord& r = straenge[s - 1];
        r.Fehlerteil = 0;
        r.Ergebnis = {}; // what the file's section says, or unchecked
        r.Zusatz = {};   // what the file's section says
        r.Netz = {};
        if (!strang_lesen(l, r))
            return melden(l.grund);
        if (r.Anz_Teile < 0 || r.Anz_Teile > Max_Teile)
            return melden(
                QStringLiteral("Zeile %1: Die Anzahl der Teile %2 von Strang %3 liegt nicht "
                               "zwischen 0 und %4.")
                    .arg(2 + 44 * s - 1)
                    .arg(r.Anz_Teile)
                    .arg(s)
                    .arg(Max_Teile));
        teile_gesamt += r.Anz_Teile;
    }
    std::vector<TeilRecord> teile;
    teile.reserve(teile_gesamt);
    for (int s = 1; s <= anzahl; ++s)
        for (int p = 1; p <= straenge[s - 1].Anz_Teile; ++p) {
            teile.push_back(P.Teile[s][p]);
            teile.back().Zusatz = {}; // what the file's section says
            if (!teil_lesen(l, teile.back()))
                return melden(l.grund);
        }
    Rechenverfahren verfahren{};
    Einstellungswerte einstellungen{};
    QStringList unbekannt, fremd, nicht_verstanden;
    Projekt::Netzwerte netz;
    if (!einstellungen_lesen(l, verfahren, einstellungen, straenge, teile, netz, unbekannt, fremd,
                             nicht_verstanden))
        return melden(l.grund);

    P.Anzahl_Straenge = anzahl;
    P.Anz_Schleifen = schleifen;
    P.Verfahren = verfahren;
    for (std::size_t i = 0; i < einstellungen.size(); ++i)
        P.*Einstellungen[i].feld = einstellungen[i];
    P.Abschnitt_Unbekannt = unbekannt;
    P.Fremde_Zeilen = fremd;
    P.Netz = netz;
    if (!nicht_verstanden.isEmpty())
        Meldung_Zeigen(QStringLiteral("Einige Zeilen am Ende der Projektdatei wurden nicht "
                                      "verstanden. Das Projekt rechnet ohne sie; beim Speichern "
                                      "bleiben sie unverändert erhalten."),
                       Meldungsart::Warnung, nicht_verstanden.join(u'\n'));
    auto teil = teile.begin();
    for (int s = 1; s <= anzahl; ++s) {
        // Results without a line of their own were calculated by the method the file names.
        if (straenge[s - 1].Ergebnis.art == Ergebnisstand::Art::Keine)
            straenge[s - 1].Ergebnis.verfahren = verfahren;
        P.Straenge[s] = std::move(straenge[s - 1]);
        for (int p = 1; p <= P.Straenge[s].Anz_Teile; ++p)
            P.Teile[s][p] = std::move(*teil++);
    }
    return true;
}

bool Projekt_Laden(Projekt& P, QString* grund)
{
    QByteArray inhalt;
    QString ursache;
    if (Datei_Lesen(P.Projektdateiname, inhalt, ursache) && Projekt_Dekodieren(P, inhalt, &ursache))
        return true;
    if (grund)
        *grund =
            QStringLiteral("Die Projektdatei „%1“ kann nicht geladen werden.\n%2")
                .arg(QDir::toNativeSeparators(QFileInfo(P.Projektdateiname).absoluteFilePath()),
                     ursache);
    return false;
}
