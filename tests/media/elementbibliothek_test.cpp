// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "elementbibliothek.h"
#include "testhilfen.h"
#include "textdatei.h"

#include <QTemporaryDir>

namespace {

std::vector<Bibliothekselement> lesen(const QStringList& zeilen, QStringList& fehler)
{
    QTemporaryDir ordner;
    const QString datei = Elementbibliothek_Datei(ordner.path());
    Zeilen_Schreiben(datei, zeilen);
    return Elementbibliothek_Lesen(datei, fehler);
}

TEST(Elementbibliothek, LiestZetaKvUndWerteJeNennweite)
{
    QStringList fehler;
    const auto e =
        lesen({QStringLiteral("; Bemerkung"), QString(), QStringLiteral("Wärmezähler; Zeta; 4.5"),
               QStringLiteral("  Regulierventil ;kv; DN25=8.5; DN15=2.5;DN20 = 5"),
               QStringLiteral("# noch eine Bemerkung"), QStringLiteral("Klappe X; Kv; 120")},
              fehler);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].name, QStringLiteral("Wärmezähler"));
    EXPECT_FALSE(e[0].kv);
    EXPECT_EQ(e[0].Wert_Fuer(50), 4.5);
    EXPECT_EQ(e[1].name, QStringLiteral("Regulierventil"));
    EXPECT_TRUE(e[1].kv);
    // The nearest nominal size to the inner diameter, sorted whatever the file's order.
    struct {
        double D, Kv;
    } faelle[] = {{10, 2.5}, {16.1, 2.5}, {17.5, 2.5}, {21.7, 5}, {27.3, 8.5}, {80, 8.5}};
    for (const auto& f : faelle)
        EXPECT_EQ(e[1].Wert_Fuer(f.D), f.Kv) << f.D;
    EXPECT_EQ(e[2].Wert_Fuer(200), 120);
}

TEST(Elementbibliothek, UnlesbareZeilenMitGrundUndNummer)
{
    struct {
        const char16_t* zeile;
        const char16_t* grund;
    } faelle[] = {
        {u"Nur ein Name", u"Es fehlen Angaben"},
        {u" ; Zeta; 1", nullptr}, // a comment line: nothing to say
        {u"Ventil; Widerstand; 1", u"„Widerstand“ ist weder „Zeta“ noch „Kv“."},
        {u"Ventil; Zeta; -1", u"„-1“ ist kein Zetawert von 0 oder mehr."},
        {u"Ventil; Zeta; 1,5", u"„1,5“ ist kein Zetawert"},
        {u"Ventil; Kv; 0", u"„0“ ist kein Kv-Wert größer als 0."},
        {u"Ventil; Kv; DN15=2; 20=3", u"„20=3“ ist keine Angabe je Nennweite"},
        {u"Ventil; Kv; DN15=2; DN15=3", u"DN 15 steht zweimal."},
        {u"Ventil; Kv; DN15=x", u"„x“ ist kein Kv-Wert"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(QString::fromUtf16(f.zeile).toStdString());
        QStringList fehler;
        const auto e = lesen({QStringLiteral("Gut; Zeta; 1"), QString::fromUtf16(f.zeile)}, fehler);
        EXPECT_EQ(e.size(), 1u); // the good line stays
        if (!f.grund) {
            EXPECT_TRUE(fehler.isEmpty());
            continue;
        }
        ASSERT_EQ(fehler.size(), 1);
        EXPECT_TRUE(fehler[0].startsWith(QStringLiteral("Elemente.ELE, Zeile 2: ")))
            << fehler[0].toStdString();
        EXPECT_TRUE(fehler[0].contains(QString::fromUtf16(f.grund))) << fehler[0].toStdString();
    }
}

TEST(Elementbibliothek, MitgelieferteDateiUndFehlendeDatei)
{
    QStringList fehler;
    EXPECT_TRUE(Elementbibliothek_Lesen(Elementbibliothek_Datei(daten_pfad()), fehler).empty());
    EXPECT_TRUE(
        Elementbibliothek_Lesen(QStringLiteral("/gibt/es/nicht/Elemente.ELE"), fehler).empty());
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
}

} // namespace
