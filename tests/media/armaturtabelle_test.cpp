// SPDX-License-Identifier: GPL-3.0-or-later
#include "armaturtabelle.h"

#include "testhilfen.h"

#include <QDir>
#include <gtest/gtest.h>

// The shipped example loads whole and reads a kv between its steps linearly.
TEST(Armaturtabelle, ShippedExampleLoadsAndGivesThePresetting)
{
    QStringList fehler;
    const auto tabellen = Armaturtabellen_Lesen(daten_pfad(), fehler);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
    ASSERT_EQ(tabellen.size(), 1u);
    const Armaturtabelle& t = tabellen.front();
    EXPECT_TRUE(t.titel.contains(QStringLiteral("keine Herstellerangaben")));
    ASSERT_EQ(t.stufen.size(), 8u);
    EXPECT_DOUBLE_EQ(*t.Voreinstellung(0.1), 1);
    EXPECT_DOUBLE_EQ(*t.Voreinstellung(0.55), 3.5);
    EXPECT_DOUBLE_EQ(*t.Voreinstellung(2.8), 8);
    EXPECT_FALSE(t.Voreinstellung(0.05));
    EXPECT_FALSE(t.Voreinstellung(3));
}

// Every line that is no step is refused with its number and reason; the good steps stay.
TEST(Armaturtabelle, RefusedLinesNameTheirReason)
{
    const QByteArray datei = "# Probe\r\nArmatur=Probe\r\n1; 0,5\r\n2; 0,4\r\n2;1,0\r\nDN=15\r\n"
                             "3\r\n4; -1\r\nx; 2\r\n5; 2.5\r\nArmatur=noch eine\r\n";
    QStringList fehler;
    const auto t = Armaturtabelle_Dekodieren(datei, QStringLiteral("Probe"), fehler);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->stufen, (std::vector<Armaturtabelle::Stufe>{{1, 0.5}, {2, 1.0}, {5, 2.5}}));
    const QStringList erwartet = {
        "Zeile 4: Voreinstellung und kv-Wert steigen nicht gegenüber der Stufe davor.",
        "Zeile 6: „DN“ ist kein Eintrag des Kopfes (Armatur).",
        "Zeile 7: Eine Stufe hat zwei Felder: „Voreinstellung; kv“.",
        "Zeile 8: „-1“ ist kein kv-Wert größer als 0 m³/h.",
        "Zeile 9: „x“ ist keine Voreinstellung.",
        "Zeile 11: „Armatur=“ steht einmal, vor der ersten Stufe.",
    };
    ASSERT_EQ(fehler.size(), erwartet.size()) << fehler.join(u'\n').toStdString();
    for (qsizetype i = 0; i < erwartet.size(); ++i)
        EXPECT_EQ(fehler[i], QStringLiteral("Armaturtabelle „Probe“, ") + erwartet[i]);

    fehler.clear();
    EXPECT_FALSE(Armaturtabelle_Dekodieren("1; 0,5\r\n", QStringLiteral("Ohne"), fehler));
    EXPECT_EQ(fehler.last(),
              QStringLiteral("Armaturtabelle „Ohne“: Die Datei enthält keinen Kopf „Armatur=…“ "
                             "mit Stufen."));
}
