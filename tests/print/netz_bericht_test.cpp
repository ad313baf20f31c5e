// SPDX-License-Identifier: GPL-3.0-or-later
// The report "Netz" on a recording canvas: the consumers with their balancing and the index
// circuit, the pump, every run, the reasons of a network that was not calculated, and tables
// that run over several pages.
#include <gtest/gtest.h>

#include "berichte.h"
#include "druckhilfen.h"
#include "meldungen.h"
#include "netz/netzhilfen.h"
#include "netz_bericht.h"
#include "netzbild.h"
#include "projektdatei.h"
#include "testhilfen.h"

#include <QFile>
#include <map>

namespace {

// A value as the German reports show it (no thousands separator), formatted here independently
// of the program.
QString de(double x, int stellen)
{
    QLocale l(QLocale::German, QLocale::Germany);
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(x, 'f', stellen);
}

std::unique_ptr<Projekt> laden(const QString& name)
{
    auto P = neues_projekt();
    P->Projektdateiname = testdaten() + u'/' + name;
    EXPECT_TRUE(Projekt_Laden(*P));
    return P;
}

// The values scripts/referenz_netzlogik.py found for the two-pipe network, by their key and the
// first word after it ("verbraucher 2", "foerderdruck", "unguenstigster").
std::map<QString, QStringList> logik()
{
    QFile f(testdaten() + QStringLiteral("/netz_zweirohr_logik.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    std::map<QString, QStringList> werte;
    for (const QString& zeile : QString::fromUtf8(f.readAll()).split(u'\n')) {
        QStringList w = zeile.split(u' ', Qt::SkipEmptyParts);
        if (w.size() < 2 || w[0].startsWith(u'#'))
            continue;
        const QString schluessel = w[0] == u"verbraucher" ? w[0] + u' ' + w[1] : w[0];
        werte[schluessel] = w.mid(w[0] == u"verbraucher" ? 2 : 1);
    }
    return werte;
}

// The texts of the row that begins with `text` at the left margin (the schematic names the
// consumers too), left to right.
QList<Aufruf> reihe(const Aufzeichnung& rec, const QString& text)
{
    for (int s = 0; s < seitenzahl(rec); ++s)
        for (const Aufruf& a : rec.texte(s))
            if (a.text == text && a.x == Linker_Rand) {
                QList<Aufruf> r;
                for (const Aufruf& b : rec.texte(s))
                    if (b.y == a.y && !b.text.isEmpty())
                        r << b;
                return r;
            }
    return {};
}

QStringList texte(const QList<Aufruf>& aufrufe)
{
    QStringList t;
    for (const Aufruf& a : aufrufe)
        t << a.text;
    return t;
}

// Every text of the job, page after page, joined by blanks.
QString alles(const Aufzeichnung& rec)
{
    QStringList t;
    for (int s = 0; s < seitenzahl(rec); ++s)
        t << texte(rec.texte(s));
    return t.join(u' ');
}

class NetzBericht : public ::testing::Test {
  protected:
    void SetUp() override
    {
        P = laden(QStringLiteral("netz_zweirohr.Pro"));
        Meldungen_Sammeln sammler;
        e = Netz_Berechnen(*P, daten_pfad());
        ASSERT_TRUE(e.berechnet) << e.meldungen.join(u'\n').toStdString();
    }
    Gebietsschema sprache = deutsch();
    std::unique_ptr<Projekt> P;
    Netzergebnis e;
};

// Each consumer's row shows the script's flow, throttling and kv; the index circuit's row is bold
// and marked, and the pump head is the script's.
TEST_F(NetzBericht, VerbraucherUndPumpeMitDenZahlenDesNetzes)
{
    Aufzeichnung rec;
    Netz_Drucken(rec, *P, e);
    const auto soll = logik();
    ASSERT_EQ(soll.at("unguenstigster").join(u' '), QStringLiteral("Lüfter"));

    const struct {
        const char* name;
        const char* zeile;
        bool index;
    } faelle[] = {{"Lüfter", "verbraucher 1", true}, {"Platten", "verbraucher 2", false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QList<Aufruf> r = reihe(rec, QString::fromUtf8(f.name));
        ASSERT_FALSE(r.isEmpty());
        const QStringList w = soll.at(QString::fromUtf8(f.zeile));
        const QStringList t = texte(r);
        EXPECT_TRUE(t.contains(de(w[0].toDouble(), 1))) << t.join(u'|').toStdString();
        EXPECT_TRUE(t.contains(de(w[1].toDouble(), 4))) << t.join(u'|').toStdString();
        EXPECT_TRUE(t.contains(de(w[2].toDouble(), 4))) << t.join(u'|').toStdString();
        EXPECT_EQ(t.contains(QStringLiteral("ungünstigster Strang")), f.index);
        EXPECT_EQ(r.first().stil == Schriftstil::Fett, f.index);
        if (f.index) {
            EXPECT_TRUE(t.contains(QStringLiteral("0,0000"))); // nothing to throttle
        } else {
            EXPECT_TRUE(t.contains(de(w[3].toDouble(), 4))) << t.join(u'|').toStdString();
            EXPECT_TRUE(t.contains(de(w[4].toDouble(), 3))) << t.join(u'|').toStdString();
            EXPECT_TRUE(t.contains(de(w[5].toDouble(), 3))) << t.join(u'|').toStdString();
        }
    }

    const QStringList pumpe = texte(reihe(rec, QStringLiteral("Förderdruck [bar]:")));
    EXPECT_EQ(pumpe.value(1), de(soll.at("foerderdruck")[0].toDouble(), 4));
    EXPECT_EQ(texte(reihe(rec, QStringLiteral("Förderhöhe [m]:"))).value(1), de(e.foerderhoehe, 2));
    EXPECT_EQ(texte(reihe(rec, QStringLiteral("Wasserinhalt des Netzes [l]:"))).value(1),
              de(e.volumen * 1000, 1));
    EXPECT_TRUE(reihe(rec, QStringLiteral("Wellenleistung bei 0,0 % Wirkungsgrad [W]:")).isEmpty());
    for (const Strang_Im_Netz& s : e.straenge) {
        const QString name =
            QStringLiteral("%1 %2").arg(s.nr).arg(P->Straenge[s.nr].Strangname.str().trimmed());
        const QStringList t = texte(reihe(rec, name));
        EXPECT_EQ(t.mid(1, 2), QStringList({de(s.anfang.p, 4), de(s.anfang.T, 2)})) << s.nr;
    }
    EXPECT_EQ(lagefehler(rec, 27700 - Unterer_Seitenrand), QStringList{});
}

// With the pump's efficiency the shaft power follows the hydraulic power: the hydraulic power
// divided by the efficiency.
TEST_F(NetzBericht, WellenleistungMitDemWirkungsgrad)
{
    P->Netz.Wirkungsgrad = 40;
    Meldungen_Sammeln sammler;
    e = Netz_Berechnen(*P, daten_pfad());
    ASSERT_TRUE(e.berechnet);
    ASSERT_GT(e.leistung, 0);
    Aufzeichnung rec;
    Netz_Drucken(rec, *P, e);
    EXPECT_EQ(texte(reihe(rec, QStringLiteral("Hydraulische Leistung [W]:"))).value(1),
              de(e.leistung, 1));
    EXPECT_EQ(
        texte(reihe(rec, QStringLiteral("Wellenleistung bei 40,0 % Wirkungsgrad [W]:"))).value(1),
        de(e.leistung / 0.4, 1));
}

// A network that cannot be calculated prints its reasons and no tables.
TEST_F(NetzBericht, OhneBerechnungDieGruende)
{
    P->Verfahren = Rechenverfahren::Klassisch;
    Meldungen_Sammeln sammler;
    const Netzergebnis klassisch = Netz_Berechnen(*P, daten_pfad());
    ASSERT_FALSE(klassisch.berechnet);
    ASSERT_FALSE(klassisch.meldungen.isEmpty());
    Aufzeichnung rec;
    Netz_Drucken(rec, *P, klassisch);
    const QString t = alles(rec);
    EXPECT_TRUE(t.contains(QStringLiteral("Das Netz kann nicht berechnet werden:")));
    for (const QString& m : klassisch.meldungen)
        EXPECT_TRUE(t.contains(m.simplified())) << m.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Netz nicht berechnet"))); // the title block
    EXPECT_FALSE(t.contains(QStringLiteral("Verbraucher und Abgleich")));
    EXPECT_FALSE(t.contains(QStringLiteral("Förderdruck")));
}

// Tables longer than a page go on over pages, each under the title block and the table's
// heading, with every row once and no two texts overlapping.
TEST_F(NetzBericht, LangeTabellenUeberMehrereSeiten)
{
    std::vector<Verbraucher_Im_Netz> viele;
    for (int i = 0; i < 60; ++i)
        for (Verbraucher_Im_Netz c : e.verbraucher) {
            c.name += QStringLiteral(" %1").arg(i);
            viele.push_back(c);
        }
    e.verbraucher = viele;
    e.unguenstigster = 0;
    Aufzeichnung rec;
    Netz_Drucken(rec, *P, e);
    ASSERT_GE(seitenzahl(rec), 3);
    int zeilen = 0;
    for (int s = 0; s < seitenzahl(rec); ++s) {
        EXPECT_TRUE(text_auf(rec, s, QStringLiteral("Flusszehrung für Windows"))) << s;
        int hier = 0;
        for (const Aufruf& a : rec.texte(s))
            hier += a.x == Linker_Rand && (a.text.startsWith(QStringLiteral("Lüfter ")) ||
                                           a.text.startsWith(QStringLiteral("Platten ")));
        if (hier > 0) {
            EXPECT_TRUE(text_auf(rec, s, QStringLiteral("Voreinstellung"))) << s;
        }
        zeilen += hier;
    }
    EXPECT_EQ(zeilen, 120);
    EXPECT_EQ(lagefehler(rec, 27700 - Unterer_Seitenrand), QStringList{});
}

// A water main with a T1 to each of the other runs, each a branch to a consumer of its own: a
// schematic of as many rows as runs.
std::unique_ptr<Projekt> kamm(int straenge)
{
    auto P = neues_projekt();
    P->Verfahren = Rechenverfahren::Heute;
    P->Anzahl_Straenge = straenge;
    for (int s = 1; s <= straenge; ++s) {
        Strang_Initialisieren(*P, s);
        StrangRecord& r = P->Straenge[s];
        r.Strangname =
            s == 1 ? QStringLiteral("Hauptleitung") : QStringLiteral("Abzweig %1").arg(s);
        r.Mediumdatei = QStringLiteral("Wasser.FLU");
        r.Aggregatzustand = Fluessig;
        r.Ad = s == 1 ? 88.9L : 26.9L;
        r.Wanddicke = 2.6L;
        r.D = r.Ad - 2 * r.Wanddicke;
        r.k = 0.045L;
        r.Prel = 3;
        r.Trel = 70;
        r.Waerme_berechnen = false;
        r.Netz.Verbraucher = QStringLiteral("V%1").arg(s);
        r.Netz.Menge = 50;
        r.Netz.Verlust = 0.01L;
        if (s > 1) {
            rohr_anhaengen(*P, 1, 2);
            tstueck_anhaengen(*P, 1, 1, 21.7L, s);
            rohr_anhaengen(*P, s, 5);
        }
    }
    rohr_anhaengen(*P, 1, 2);
    P->Netz.Wurzel = 1;
    return P;
}

// A schematic taller than a page goes on over pages by rows: each run drawn once, nothing in
// the bottom margin, and the consumers' table after it.
TEST(NetzBerichtSchema, HoeherAlsEineSeite)
{
    Gebietsschema sprache = deutsch();
    auto P = kamm(Max_Straenge);
    Netzergebnis e;
    {
        Meldungen_Sammeln sammler;
        e = Netz_Berechnen(*P, daten_pfad());
    }
    ASSERT_TRUE(e.berechnet) << e.meldungen.join(u'\n').toStdString();
    const Netzbild bild = Netzbild_Anlegen(*P, Netz_Bilden(*P), &e);
    ASSERT_GT(bild.zeilen * Netzbild_Zeilenhoehe(), 27700 - Unterer_Seitenrand - 4500);

    Aufzeichnung rec;
    Netz_Drucken(rec, *P, e);
    ASSERT_GE(seitenzahl(rec), 3);
    // The texts before the consumers' table: the schematic's.
    QStringList schema;
    for (int s = 0; s < seitenzahl(rec) && !schema.contains(u"Verbraucher und Abgleich"); ++s)
        for (const Aufruf& a : rec.texte(s))
            if (!schema.contains(u"Verbraucher und Abgleich"))
                schema << a.text;
    ASSERT_TRUE(schema.contains(u"Verbraucher und Abgleich"));
    for (const Netzbild::Linie& l : bild.linien)
        EXPECT_EQ(schema.count(l.text), 1) << l.text.toStdString();
    EXPECT_EQ(lagefehler(rec, 27700 - Unterer_Seitenrand), QStringList{});
    for (int s = 0; s < seitenzahl(rec); ++s)
        for (const Aufruf& a : rec.seiten[s])
            if (a.art == Aufzeichnung::Art::Linie) {
                EXPECT_LE(std::max(a.y, a.y2), 27700 - Unterer_Seitenrand) << s;
            }
    EXPECT_FALSE(reihe(rec, QStringLiteral("V50")).isEmpty());
}

// In a job of the print dialog the report "Netz" comes last, calculated for the job, its title
// block naming the network instead of the sums; a project without links prints nothing for it.
TEST_F(NetzBericht, ImDruckauftragDesDialogs)
{
    P->Datenordner = daten_pfad();
    Berichtsauswahl wahl;
    wahl.Strangsummen = wahl.Netz = true;
    Aufzeichnung rec;
    {
        Meldungen_Sammeln sammler;
        Berichte_Drucken(rec, *P, wahl);
    }
    ASSERT_EQ(seitenzahl(rec), 2);
    const auto stand = [&rec](int seite) {
        for (const Aufruf& a : rec.texte(seite))
            if (a.y == 1600 && a.x == 1000)
                return a.text;
        return QString();
    };
    EXPECT_TRUE(stand(0).startsWith(QStringLiteral("Summe über"))) << stand(0).toStdString();
    EXPECT_TRUE(stand(1).startsWith(QStringLiteral("Netz ab Strang 1"))) << stand(1).toStdString();
    EXPECT_TRUE(text_auf(rec, 1, QStringLiteral("Seite2")));
    EXPECT_TRUE(text_auf(rec, 1, QStringLiteral("Förderdruck [bar]:")));

    auto ohne = neues_projekt();
    ASSERT_FALSE(Netz_Vorhanden(*ohne));
    Berichtsauswahl nur_netz;
    nur_netz.Netz = true;
    Aufzeichnung leer;
    Berichte_Drucken(leer, *ohne, nur_netz);
    EXPECT_EQ(seitenzahl(leer), 1);
    EXPECT_TRUE(leer.seiten[0].isEmpty());
}

} // namespace
