// SPDX-License-Identifier: GPL-3.0-or-later
#include "hinweise.h"

#include "heute.h"
#include "zahlen.h"

#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

QString Hinweisart_Name(Hinweisart art)
{
    switch (art) {
    case Hinweisart::Uebergang: return QStringLiteral("uebergang");
    case Hinweisart::Regimegrenze: return QStringLiteral("regimegrenze");
    case Hinweisart::Gas_Druckverlust: return QStringLiteral("gas_druckverlust");
    case Hinweisart::Mach: return QStringLiteral("mach");
    case Hinweisart::Geschwindigkeit: return QStringLiteral("geschwindigkeit");
    case Hinweisart::Tabelle: return QStringLiteral("tabelle");
    case Hinweisart::Dampfdruck: return QStringLiteral("dampfdruck");
    case Hinweisart::Konvergenz: return QStringLiteral("konvergenz");
    case Hinweisart::Abzweig: return QStringLiteral("abzweig");
    case Hinweisart::Eingabe: return QStringLiteral("eingabe");
    case Hinweisart::Formel: return QStringLiteral("formel");
    case Hinweisart::Verfahren: return QStringLiteral("verfahren");
    }
    return {};
}

QString Hinweisstufe_Name(Hinweisstufe stufe)
{
    return stufe == Hinweisstufe::Warnung ? QStringLiteral("warnung") : QStringLiteral("hinweis");
}

QString Hinweisverfahren_Name(Hinweisverfahren verfahren)
{
    return verfahren == Hinweisverfahren::Heute ? QStringLiteral("heute")
                                                : QStringLiteral("klassisch");
}

QJsonArray Hinweise_Json(const std::vector<Hinweis>& hinweise)
{
    QJsonArray a;
    for (const Hinweis& h : hinweise)
        a.append(QJsonObject{{"teil", h.Teil},
                             {"art", Hinweisart_Name(h.Art)},
                             {"stufe", Hinweisstufe_Name(h.Stufe)},
                             {"verfahren", Hinweisverfahren_Name(h.Verfahren)},
                             {"text", h.Text},
                             {"wert", h.Wert}});
    return a;
}

void Hinweise_Ordnen(std::vector<Hinweis>& hinweise)
{
    auto schluessel = [](const Hinweis& h) {
        return std::tuple(h.Teil == 0 ? Max_Teile + 1 : h.Teil, h.Art, h.Verfahren);
    };
    std::stable_sort(hinweise.begin(), hinweise.end(), [&](const Hinweis& a, const Hinweis& b) {
        return schluessel(a) < schluessel(b);
    });
}

Real Dampfdruck_Wasser(Real T)
{
    // IAPWS-IF97 (Wagner et al. 2000), saturation-pressure equation (30) of region 4.
    constexpr Real n[] = {0.11670521452767e4,  -0.72421316703206e6, -0.17073846940092e2,
                          0.12020824702470e5,  -0.32325550322333e7, 0.14915108613530e2,
                          -0.48232657361591e4, 0.40511340542057e6,  -0.23855557567849,
                          0.65017534844798e3};
    const Real Tk = T + 273.15L;
    if (!(Tk >= 273.16L && Tk <= 647.096L))
        return 0;
    const Real th = Tk + n[8] / (Tk - n[9]);
    const Real A = th * th + n[0] * th + n[1];
    const Real B = n[2] * th * th + n[3] * th + n[4];
    const Real C = n[5] * th * th + n[6] * th + n[7];
    const Real x = 2 * C / (-B + std::sqrt(B * B - 4 * A * C));
    return x * x * x * x * 10; // MPa to bar
}

Real Dampfdruck_Schranke(Real T_anfang, Real T_luft)
{
    const Real T = std::max(T_anfang, T_luft) + 10;
    if (!(T < 360))
        return std::numeric_limits<Real>::infinity();
    return Dampfdruck_Wasser(std::max(T, Real(1)));
}

bool Ist_Wassermedium(const QString& mediumname)
{
    return mediumname.trimmed().startsWith(QStringLiteral("Wasser"), Qt::CaseInsensitive);
}

namespace Hinweistext {
namespace {

QString z(Real x, int n)
{
    return Textzahl(x, n);
}

// Three significant digits at least, no exponent for the usual ranges.
QString g(Real x)
{
    const Real a = std::fabs(x);
    const int n = a >= 100 || a == 0 ? 0
                  : a >= 10          ? 1
                  : a >= 1           ? 2
                  : a >= 0.1         ? 3
                  : a >= 0.01        ? 4
                                     : 6;
    return z(x, n);
}

} // namespace

QString Abzweig(Real q2, Real q)
{
    return QStringLiteral("Die Abzweigmenge des T-Stücks (%1 kg/h) ist größer als die Menge des "
                          "Stranges (%2 kg/h): das Ergebnis dieses T-Stücks ist nicht verwertbar.")
        .arg(g(q2), g(q));
}

QString Waermeleitfaehigkeit_Null(bool daemmung)
{
    return QStringLiteral("Die Wärmeleitfähigkeit %1 ist 0: der Wärmeverlust wird nicht "
                          "berechnet. Bitte den Wert des Werkstoffs eingeben.")
        .arg(daemmung ? QStringLiteral("der Dämmung") : QStringLiteral("des Rohres"));
}

QString Uebergang(Real Re)
{
    return QStringLiteral("Strömung im Umschlagbereich zwischen laminar und turbulent (Re = %1, "
                          "zwischen 2320 und 4000): die Rohrreibungszahl ist unsicher.")
        .arg(z(Re, 0));
}

QString Uebergang_Turbulent(Real Re, Real dp_turbulent, Real mehr)
{
    return Uebergang(Re) +
           QStringLiteral(" Bei turbulenter Strömung (Colebrook-White bei gleichem Re) betrüge der "
                          "Druckverlust des Teils %1 bar, %2 % mehr.")
               .arg(g(dp_turbulent), z(mehr * 100, 0));
}

QString TStueck_Alte_Formel(int typ)
{
    return QStringLiteral(
               "Für das T-Stück T%1 (der Strom teilt oder vereinigt sich im Abzweig) "
               "enthält das Handbuch (Crane) keine Gleichung: sein Zetawert ist nach der "
               "Formel des klassischen Verfahrens gerechnet.")
        .arg(typ);
}

QString Ohne_Innenfilm(const QString& medium)
{
    return QStringLiteral("Die Mediendatei von „%1“ gibt keine Wärmeleitfähigkeit an: der "
                          "Wärmeübergang innen ist nicht berechnet, der Wärmeverlust fällt dadurch "
                          "etwas zu groß aus. Die Werte je Tabellenzeile gehören in den Abschnitt "
                          "[Flusszehrung] der Mediendatei (Waermeleitfaehigkeit=).")
        .arg(medium);
}

QString Realgas(Real Z_anfang, Real Z_ende)
{
    return QStringLiteral("Realgas nach Peng-Robinson (kritische Daten aus der Mediendatei): "
                          "Realgasfaktor Z = %1 am Anfang und %2 am Ende des Strangs.")
        .arg(z(Z_anfang, 4), z(Z_ende, 4));
}

QString Regimegrenze(Real Re, Real grenze, int faktor)
{
    return QStringLiteral("Re = %1 liegt weniger als 2 % neben der Bereichsgrenze %2·D/k = %3 des "
                          "klassischen Verfahrens; dort springt die Rohrreibungszahl.")
        .arg(z(Re, 0), QString::number(faktor), z(grenze, 0));
}

QString Gas_Druckverlust_Teil(Real anteil)
{
    return QStringLiteral("Der Druckverlust des Teils beträgt %1 % seines absoluten Eingangsdrucks "
                          "(mehr als 10 %): die Elementformel des klassischen Verfahrens wird "
                          "ungenau.")
        .arg(z(anteil * 100, 1));
}

QString Gas_Druckverlust_Strang(Real anteil)
{
    return QStringLiteral(
               "Der Druckverlust des Stranges beträgt %1 % seines absoluten Anfangsdrucks "
               "(mehr als 40 %): das klassische Verfahren ist hier nicht mehr zuverlässig.")
        .arg(z(anteil * 100, 1));
}

QString Mach(Real M)
{
    if (M > Hinweisschwelle::Mach_Warnung)
        return QStringLiteral(
                   "Machzahl %1 (über %2, bezogen auf die isotherme Schallgeschwindigkeit): "
                   "die Strömung nähert sich der Schallgeschwindigkeit.")
            .arg(z(M, 2), z(Hinweisschwelle::Mach_Warnung, 1));
    return QStringLiteral("Machzahl %1 (über %2, bezogen auf die isotherme Schallgeschwindigkeit): "
                          "Kompressibilität und Strömungsgeräusche beachten.")
        .arg(z(M, 2), z(Hinweisschwelle::Mach_Hinweis, 1));
}

QString Geschwindigkeit(Real w, Real grenze, bool abzweig)
{
    return QStringLiteral(
               "Strömungsgeschwindigkeit%1 %2 m/s über dem üblichen Auslegungswert von %3 m/s.")
        .arg(abzweig ? QStringLiteral(" im Abzweig") : QString(), g(w), Textzahl(grenze, 4, 'g'));
}

QString Tabelle(Real T, Real von, Real bis)
{
    return QStringLiteral("Temperatur %1 °C außerhalb der Tabelle des Mediums (%2 bis %3 °C): hier "
                          "bricht die Berechnung ab.")
        .arg(g(T), g(von), g(bis));
}

QString Dampfdruck(Real p, Real T, Real ps)
{
    return QStringLiteral(
               "Der Druck von %1 bar (absolut) liegt unter dem Dampfdruck des Wassers bei "
               "%2 °C (%3 bar nach IAPWS-IF97): Kavitation oder Ausdampfen.")
        .arg(g(p), g(T), g(ps));
}

QString Konvergenz(Real aenderung, int schleifen)
{
    return QStringLiteral("Mit %1 statt %2 Berechnungsschleifen ändert sich der Druckverlust des "
                          "Stranges um %3 %: die Zahl der Schleifen ist zu klein (Optionen).")
        .arg(QString::number(2 * schleifen), QString::number(schleifen), z(aenderung * 100, 1));
}

QString Verfahren_dp(Real abweichung, Real dp_klassisch, Real dp_heute)
{
    return QStringLiteral("Die Verfahren weichen im Druckverlust um %1 % voneinander ab (klassisch "
                          "%2 bar, nach heutigem Stand %3 bar).")
        .arg(z(abweichung * 100, 1), g(dp_klassisch), g(dp_heute));
}

QString Verfahren_dT(Real abweichung, Real dT_klassisch, Real dT_heute)
{
    return QStringLiteral(
               "Die Verfahren weichen im Temperaturverlust des Stranges um %1 % voneinander "
               "ab (klassisch %2 K, nach heutigem Stand %3 K).")
        .arg(z(abweichung * 100, 1), g(dT_klassisch), g(dT_heute));
}

QString Verfahren_dp_Teile(const QString& teile, int teil, Real abweichung, Real dp_klassisch,
                           Real dp_heute)
{
    return QStringLiteral("Teile %1: Die Verfahren weichen im Druckverlust um bis zu %2 % "
                          "voneinander ab (Teil %3: klassisch %4 bar, nach heutigem Stand %5 bar).")
        .arg(teile, z(abweichung * 100, 1), QString::number(teil), g(dp_klassisch), g(dp_heute));
}

QString Mit_Ursache(const QString& text, const QString& ursache)
{
    if (ursache.isEmpty() || !text.endsWith(u'.'))
        return text;
    return text.chopped(1) + QStringLiteral(": ") + ursache + u'.';
}

} // namespace Hinweistext

std::vector<Hinweis> Eingabehinweise(const Projekt& P, int s, Hinweisverfahren verfahren)
{
    std::vector<Hinweis> h;
    const StrangRecord& r = P.Straenge[s];
    auto hinweis = [&](int teil, Hinweisart art, QString text, Real wert) {
        h.push_back(Hinweis{teil, art, Hinweisstufe::Warnung, verfahren, std::move(text),
                            static_cast<double>(wert)});
    };
    if (r.Waerme_berechnen) {
        // The insulation's conductivity counts where there is insulation; the pipe's always in
        // today's method, and for a bare pipe in the classic one.
        if (r.Isolierdicke > 0 && r.waermeleitfaehigkeit_Isolierung == 0)
            hinweis(0, Hinweisart::Eingabe, Hinweistext::Waermeleitfaehigkeit_Null(true), 0);
        if ((r.Isolierdicke <= 0 || verfahren == Hinweisverfahren::Heute) &&
            r.waermeleitfaehigkeit_Rohr == 0)
            hinweis(0, Hinweisart::Eingabe, Hinweistext::Waermeleitfaehigkeit_Null(false), 0);
    }
    if (verfahren == Hinweisverfahren::Klassisch) {
        const int n = std::clamp(r.Anz_Teile, 0, Max_Teile);
        for (int i = 1; i <= n; ++i) {
            const TeilRecord& t = P.Teile[s][i];
            const bool gibt_ab = t.Typ == 1 || t.Typ == 2 || t.Typ == 4 || t.Typ == 5;
            if (gibt_ab && t.Q2_Kg > r.QKg * (1 + Real(heute::Mengentoleranz)))
                hinweis(i, Hinweisart::Abzweig, Hinweistext::Abzweig(t.Q2_Kg, r.QKg), t.Q2_Kg);
        }
    }
    return h;
}
