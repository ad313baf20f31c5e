// SPDX-License-Identifier: GPL-3.0-or-later
#include "rohrkatalog.h"

#include "dateien.h"
#include "datenordner_lesen.h"
#include "fehler.h"
#include "textdatei.h"
#include "zahlen.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <cmath>

namespace {

const QString Kopf_Katalog = QStringLiteral("Katalog");
const QString Kopf_Material = QStringLiteral("Material");
const QString Kopf_Reihen = QStringLiteral("Reihen");
// A wall or pressure rating the line does not give.
const QString Keiner = QStringLiteral("-");

bool ist_textzeile(QStringView z)
{
    const QStringView t = z.trimmed();
    return t.isEmpty() || t.startsWith(u'#');
}

QString zahltext(double x)
{
    QString t;
    Dateizahl_Schreiben(x, t);
    return t;
}

// Reads the fields of one size line against the series of the header; an empty reason when the
// line is good.
class Groessenleser {
  public:
    explicit Groessenleser(const QStringList& reihen) : reihen_(reihen) {}

    QString lesen(const QString& zeile, Rohrkatalog::Zeile& z)
    {
        QStringList f = zeile.split(u';');
        for (QString& x : f)
            x = x.trimmed();
        const qsizetype n = reihen_.size();
        const qsizetype ohne = 5 + n;
        if (f.size() != ohne && f.size() != ohne + 1 && f.size() != ohne + n) {
            const QString erlaubt =
                n > 1 ? QStringLiteral("%1, %2 oder %3").arg(ohne).arg(ohne + 1).arg(ohne + n)
                      : QStringLiteral("%1 oder %2").arg(ohne).arg(ohne + 1);
            return QStringLiteral("%1 Felder; erwartet werden %2 (Nennweite; Aussendurchmesser; "
                                  "eine Wanddicke je Reihe; Rauhigkeit neu; Rauhigkeit gebraucht; "
                                  "Wärmeleitfähigkeit; Druckstufe keine, eine oder je Reihe).")
                .arg(f.size())
                .arg(erlaubt);
        }
        z.nennweite = f[0];
        if (z.nennweite.isEmpty())
            return QStringLiteral("Die Nennweite fehlt.");
        if (!zahl(f[1], z.da, QStringLiteral("Aussendurchmesser")))
            return grund_;
        if (!(z.da > 0))
            return QStringLiteral("Der Aussendurchmesser %1 mm ist nicht größer als 0.").arg(f[1]);
        z.s.assign(std::size_t(n), 0);
        for (qsizetype i = 0; i < n; ++i) {
            const QString& t = f[2 + i];
            const QString reihe = QStringLiteral("Reihe „%1“").arg(reihen_[i]);
            double& s = z.s[std::size_t(i)];
            if (!keiner(t) && !zahl(t, s, QStringLiteral("Wanddicke der ") + reihe))
                return grund_;
            if (s < 0)
                return QStringLiteral("Die Wanddicke %1 mm der %2 ist negativ.").arg(t, reihe);
            if (s > 0 && 2 * s >= z.da)
                return QStringLiteral("Die Wanddicke %1 mm der %2 lässt bei %3 mm "
                                      "Aussendurchmesser keinen Innendurchmesser.")
                    .arg(t, reihe, f[1]);
        }
        if (std::none_of(z.s.begin(), z.s.end(), [](double s) { return s > 0; }))
            return QStringLiteral("Die Größe hat in keiner Reihe eine Wanddicke.");
        const qsizetype k = 2 + n;
        if (!zahl(f[k], z.k_neu, QStringLiteral("Rauhigkeit neu")) ||
            !zahl(f[k + 1], z.k_gebraucht, QStringLiteral("Rauhigkeit gebraucht")) ||
            !zahl(f[k + 2], z.lambda, QStringLiteral("Wärmeleitfähigkeit")))
            return grund_;
        if (z.k_neu < 0 || z.k_gebraucht < 0)
            return QStringLiteral("Die Rauhigkeit %1 mm ist negativ.")
                .arg(z.k_neu < 0 ? f[k] : f[k + 1]);
        if (z.k_gebraucht < z.k_neu)
            return QStringLiteral("Die Rauhigkeit gebraucht (%1 mm) ist kleiner als neu (%2 mm).")
                .arg(f[k + 1], f[k]);
        if (!(z.lambda > 0))
            return QStringLiteral("Die Wärmeleitfähigkeit %1 W/(m·K) ist nicht größer als 0.")
                .arg(f[k + 2]);
        z.pn.clear();
        for (qsizetype i = k + 3; i < f.size(); ++i) {
            double pn = 0;
            if (!keiner(f[i]) && !zahl(f[i], pn, QStringLiteral("Druckstufe")))
                return grund_;
            if (pn < 0)
                return QStringLiteral("Die Druckstufe %1 bar ist negativ.").arg(f[i]);
            z.pn.push_back(pn);
        }
        return {};
    }

  private:
    static bool keiner(const QString& t) { return t.isEmpty() || t == Keiner; }
    bool zahl(const QString& t, double& x, const QString& was)
    {
        Real r = 0;
        if (Dateizahl_Lesen(t, r) && std::isfinite(double(r))) {
            x = double(r);
            return true;
        }
        grund_ = QStringLiteral("„%1“ ist keine Zahl (%2).").arg(t.left(40), was);
        return false;
    }
    const QStringList& reihen_;
    QString grund_;
};

// A header line's series: the names between ";", each once and none empty.
QString reihen_lesen(const QString& wert, QStringList& reihen)
{
    reihen.clear();
    for (const QString& r : wert.split(u';')) {
        const QString name = r.trimmed();
        if (name.isEmpty())
            return QStringLiteral("Ein Name der Reihen ist leer.");
        if (reihen.contains(name))
            return QStringLiteral("Die Reihe „%1“ steht zweimal.").arg(name);
        reihen << name;
    }
    return {};
}

QString groessenzeile(const Rohrkatalog::Zeile& z)
{
    QStringList f{z.nennweite, zahltext(z.da)};
    for (double s : z.s)
        f << (s > 0 ? zahltext(s) : Keiner);
    f << zahltext(z.k_neu) << zahltext(z.k_gebraucht) << zahltext(z.lambda);
    for (double pn : z.pn)
        f << (pn > 0 ? zahltext(pn) : Keiner);
    return f.join(QStringLiteral("; "));
}

} // namespace

namespace {

// A line of the catalogue as a size of series `reihe`, when the series has it.
std::optional<Katalogrohr> katalogrohr(const Rohrkatalog::Zeile& z, int reihe)
{
    const auto r = std::size_t(reihe);
    if (!z.ist_groesse() || reihe < 0 || r >= z.s.size() || !(z.s[r] > 0))
        return std::nullopt;
    const double pn = z.pn.size() == z.s.size() ? z.pn[r] : z.pn.size() == 1 ? z.pn[0] : 0;
    return Katalogrohr{z.nennweite, z.da, z.s[r], z.k_neu, z.k_gebraucht, z.lambda, pn};
}

// The lines that are sizes, smallest outside diameter first, equal ones in the file's order.
std::vector<const Rohrkatalog::Zeile*> groessen_nach_da(const Rohrkatalog& k)
{
    std::vector<const Rohrkatalog::Zeile*> zeilen;
    for (const Rohrkatalog::Zeile& z : k.zeilen)
        if (z.ist_groesse())
            zeilen.push_back(&z);
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](const auto* a, const auto* b) { return a->da < b->da; });
    return zeilen;
}

} // namespace

std::vector<Katalogrohr> Rohrkatalog::Groessen(int reihe) const
{
    std::vector<Katalogrohr> groessen;
    for (const Zeile* z : groessen_nach_da(*this))
        if (auto rohr = katalogrohr(*z, reihe))
            groessen.push_back(std::move(*rohr));
    return groessen;
}

std::optional<Katalogrohr> Rohrkatalog::Groesse(const QString& nennweite, int reihe) const
{
    for (const Zeile& z : zeilen)
        if (z.nennweite == nennweite)
            return katalogrohr(z, reihe);
    return std::nullopt;
}

QStringList Rohrkatalog::Nennweiten() const
{
    QStringList namen;
    for (const Zeile* z : groessen_nach_da(*this))
        namen << z->nennweite;
    return namen;
}

int Rohrkatalog::Reihe(const QString& name) const
{
    return int(reihen.indexOf(name));
}

std::optional<Rohrkatalog> Rohrkatalog_Dekodieren(const QByteArray& inhalt, const QString& name,
                                                  QStringList& fehler)
{
    Rohrkatalog k;
    k.name = name;
    Groessenleser leser(k.reihen);
    const QString vorsatz = QStringLiteral("Rohrkatalog „%1“").arg(name);
    QHash<QString, qsizetype> kopfzeile;       // header key → line number
    QHash<QString, qsizetype> nennweitenzeile; // nominal size → line number
    bool gut = false;
    Zeilenfolge folge(inhalt);
    QStringView ansicht;
    while (folge.naechste(ansicht)) {
        const QString zeile = ansicht.toString();
        const qsizetype nr = folge.gelesen();
        auto abweisen = [&](const QString& grund) {
            fehler << QStringLiteral("%1, Zeile %2: %3").arg(vorsatz).arg(nr).arg(grund);
            Rohrkatalog::Zeile z;
            z.text = zeile;
            k.zeilen.push_back(std::move(z));
        };
        if (ist_textzeile(zeile)) {
            Rohrkatalog::Zeile z;
            z.text = zeile;
            k.zeilen.push_back(std::move(z));
            continue;
        }
        if (const qsizetype gleich = zeile.indexOf(u'='); gleich >= 0) {
            const QString schluessel = zeile.left(gleich).trimmed();
            const QString wert = zeile.mid(gleich + 1).trimmed();
            if (schluessel != Kopf_Katalog && schluessel != Kopf_Material &&
                schluessel != Kopf_Reihen) {
                abweisen(QStringLiteral("„%1“ ist kein Eintrag des Kopfes (Katalog, Material, "
                                        "Reihen).")
                             .arg(schluessel));
                continue;
            }
            if (kopfzeile.contains(schluessel)) {
                abweisen(QStringLiteral("„%1=“ steht schon in Zeile %2.")
                             .arg(schluessel)
                             .arg(kopfzeile.value(schluessel)));
                continue;
            }
            if (gut) {
                abweisen(QStringLiteral("„%1=“ gehört vor die erste Größe.").arg(schluessel));
                continue;
            }
            if (schluessel == Kopf_Reihen) {
                if (const QString grund = reihen_lesen(wert, k.reihen); !grund.isEmpty()) {
                    k.reihen.clear();
                    abweisen(grund);
                    continue;
                }
            } else {
                (schluessel == Kopf_Katalog ? k.titel : k.material) = wert;
            }
            kopfzeile.insert(schluessel, nr);
            continue;
        }
        if (k.reihen.isEmpty()) {
            abweisen(QStringLiteral("Vor der ersten Größe fehlt die Zeile „Reihen=…“."));
            continue;
        }
        Rohrkatalog::Zeile z;
        if (const QString grund = leser.lesen(zeile, z); !grund.isEmpty()) {
            abweisen(grund);
            continue;
        }
        if (nennweitenzeile.contains(z.nennweite)) {
            abweisen(QStringLiteral("Die Nennweite „%1“ steht schon in Zeile %2.")
                         .arg(z.nennweite)
                         .arg(nennweitenzeile.value(z.nennweite)));
            continue;
        }
        nennweitenzeile.insert(z.nennweite, nr);
        k.zeilen.push_back(std::move(z));
        gut = true;
    }
    if (!kopfzeile.contains(Kopf_Katalog) || k.reihen.isEmpty()) {
        fehler << QStringLiteral("%1: Der Kopf fehlt (die Zeilen „Katalog=…“ und „Reihen=…“).")
                      .arg(vorsatz);
        return std::nullopt;
    }
    if (!gut) {
        fehler << QStringLiteral("%1: Die Datei enthält keine gültige Größe.").arg(vorsatz);
        return std::nullopt;
    }
    return k;
}

QByteArray Rohrkatalog_Kodieren(const Rohrkatalog& k)
{
    QStringList zeilen{Kopf_Katalog + u'=' + k.titel};
    if (!k.material.isEmpty())
        zeilen << Kopf_Material + u'=' + k.material;
    zeilen << Kopf_Reihen + u'=' + k.reihen.join(QStringLiteral("; "));
    for (const Rohrkatalog::Zeile& z : k.zeilen)
        zeilen << (z.ist_groesse() ? groessenzeile(z) : z.text);
    return Zeilen_Kodieren(zeilen);
}

std::optional<Rohrkatalog> Rohrkatalog_Lesen(const QString& datei, QStringList& fehler)
{
    return Datei_Dekodieren(datei, fehler, Rohrkatalog_Dekodieren);
}

bool Rohrkatalog_Schreiben(const Rohrkatalog& k, const QString& datei, QString* grund)
{
    try {
        Datei_Schreiben(datei, Rohrkatalog_Kodieren(k));
        return true;
    } catch (const Fehler& f) {
        if (grund)
            *grund = f.text();
        return false;
    }
}

std::vector<Rohrkatalog> Rohrkataloge_Lesen(const QString& datenordner, QStringList& fehler)
{
    return Ordner_Lesen<Rohrkatalog>(datenordner, Rohrkatalog_Ordner, Rohrkatalog_Endung, fehler,
                                     Rohrkatalog_Lesen);
}

const Rohrkatalog* Rohrkatalog_Finden(const std::vector<Rohrkatalog>& kataloge, const QString& name)
{
    for (const Rohrkatalog& k : kataloge)
        if (k.name == name)
            return &k;
    return nullptr;
}
