// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "ergebnisstand.h"
#include "hinweisgrenzen.h"
#include "meldungen.h"
#include "projektdatei.h"
#include "strang.h"
#include "testhilfen.h"
#include "vergleich.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A copy of the data folder's example and its media in a folder of its own, so that a medium
// file can be changed.
class Ergebnisstand_Test : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(ordner.isValid());
        for (const QString& name : QDir(daten_pfad()).entryList({"*.FLU", "*.GAS"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(daten_pfad() + u'/' + name, ordner.filePath(name)));
        datei = ordner.filePath(QStringLiteral("Projekt.Pro"));
        ASSERT_TRUE(QFile::copy(
            daten_pfad() + QStringLiteral("/Beispiele/%1.Pro").arg(QString::fromUtf8(GetParam())),
            datei));
        QFile::setPermissions(datei, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(laden());
    }

    bool laden()
    {
        P = neues_projekt();
        P->Projektdateiname = datei;
        P->Datenordner = ordner.path() + u'/';
        return Projekt_Laden(*P);
    }

    bool rechnen(int s)
    {
        EXPECT_TRUE(Strang_Vorbereiten(*P, P->Datenordner, s));
        std::vector<Hinweis> hinweise;
        return Strang_Rechnen_Wie_Programm(*P, Projekt_Hinweisgrenzen(*P), hinweise,
                                           {false, false});
    }

    Ergebnislage lage(int s = 1) const { return Ergebnis_Pruefen(*P, s).lage; }

    Meldungen_Sammeln sammler;
    QTemporaryDir ordner;
    QString datei;
    std::unique_ptr<Projekt> P;
};

TEST_P(Ergebnisstand_Test, VonDerBerechnungUeberDieDateiBisZurAenderung)
{
    // A file without the lines (the shipped examples, older versions) holds unchecked results.
    EXPECT_EQ(lage(), Ergebnislage::Ungeprueft);
    EXPECT_TRUE(Ergebnis_Pruefen(*P, 1).gilt());
    QByteArray unberuehrt;
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        unberuehrt = f.readAll();
    }
    // Saved uncalculated, it stays as it was, byte for byte.
    ASSERT_TRUE(Projekt_Speichern(*P));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), unberuehrt);
    }

    for (Rechenverfahren v : {Rechenverfahren::Klassisch, Rechenverfahren::Heute}) {
        SCOPED_TRACE(Verfahrensname(v).toStdString());
        ASSERT_TRUE(laden());
        P->Verfahren = v;
        for (int s = 1; s <= P->Anzahl_Straenge; ++s)
            ASSERT_TRUE(rechnen(s));
        EXPECT_EQ(lage(), Ergebnislage::Berechnet);
        EXPECT_GT(Ergebnis_Pruefen(*P, 1).zeit, 0);
        ASSERT_TRUE(Projekt_Speichern(*P));

        // Read again and prepared as the window and the command line do: the results belong to
        // the inputs.
        ASSERT_TRUE(laden());
        EXPECT_EQ(P->Verfahren, v);
        for (int s = 1; s <= P->Anzahl_Straenge; ++s) {
            ASSERT_TRUE(Strang_Vorbereiten(*P, P->Datenordner, s));
            EXPECT_EQ(lage(s), Ergebnislage::Aus_Datei) << "Strang " << s;
            EXPECT_EQ(Ergebnis_Pruefen(*P, s).text(), QStringLiteral("berechnet (aus der Datei)"));
        }

        // A name is no input; a length, the loops or the other method are.
        P->Straenge[1].Strangname = QStringLiteral("Umbenannt");
        P->Teile[1][1].Benennung = QStringLiteral("Umbenannt");
        EXPECT_EQ(lage(), Ergebnislage::Aus_Datei);
        const auto vorher = std::make_unique<Projekt>(*P); // too large for Windows' stack
        P->Teile[1][1].Stueck += 1;
        EXPECT_EQ(lage(), Ergebnislage::Geaendert);
        EXPECT_FALSE(Ergebnis_Pruefen(*P, 1).gilt());
        *P = *vorher;
        P->Verfahren =
            v == Rechenverfahren::Heute ? Rechenverfahren::Klassisch : Rechenverfahren::Heute;
        EXPECT_EQ(lage(), Ergebnislage::Anderes_Verfahren);
        *P = *vorher;
        EXPECT_EQ(lage(), Ergebnislage::Aus_Datei);

        // The medium file's bytes count: one changed digit makes the results stale.
        const QString medium = ordner.filePath(P->Straenge[1].Mediumdatei);
        QFile f(medium);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray inhalt = f.readAll();
        inhalt.append("\r\n");
        f.resize(0);
        f.write(inhalt);
        f.close();
        EXPECT_EQ(lage(), Ergebnislage::Geaendert);
        inhalt.chop(2);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
        f.close();
        EXPECT_EQ(lage(), Ergebnislage::Aus_Datei);
    }
}

// A copied run that then fails keeps the results it was copied with (the classic restore), but
// they are no longer shown as its results; a run never calculated holds none.
TEST_P(Ergebnisstand_Test, FehlgeschlageneUndNeueStraenge)
{
    ASSERT_TRUE(rechnen(1));
    const int n = P->Anzahl_Straenge + 1;
    P->Anzahl_Straenge = n;
    P->Straenge[n] = P->Straenge[1];
    P->Teile[n] = P->Teile[1];
    EXPECT_EQ(lage(n), Ergebnislage::Berechnet); // the same inputs, the same results
    P->Teile[n][1].Stueck = -1;                  // refused by the calculation
    EXPECT_EQ(lage(n), Ergebnislage::Geaendert);
    EXPECT_FALSE(rechnen(n));
    const Ergebnisbefund b = Ergebnis_Pruefen(*P, n);
    EXPECT_EQ(b.lage, Ergebnislage::Fehlgeschlagen);
    EXPECT_FALSE(b.gilt());
    EXPECT_TRUE(b.text().startsWith(QStringLiteral("Berechnung fehlgeschlagen: Berechnungsfehler")))
        << b.text().toStdString();
    EXPECT_TRUE(Strang_Hat_Ergebnisse(*P, n));

    Strang_Initialisieren(*P, n);
    EXPECT_EQ(lage(n), Ergebnislage::Nicht_Berechnet);
    EXPECT_EQ(Ergebnis_Pruefen(*P, n).text(), QStringLiteral("nicht berechnet"));
}

// The run data of a run calculated by today's method are today's: its start friction factor,
// Reynolds number and regime, not those the classic calculation left.
TEST_P(Ergebnisstand_Test, HeuteFuelltDieAnfangswerteDesStranges)
{
    P->Verfahren = Rechenverfahren::Klassisch;
    ASSERT_TRUE(rechnen(1));
    const StrangRecord klassisch = P->Akt();
    P->Verfahren = Rechenverfahren::Heute;
    ASSERT_TRUE(rechnen(1));
    const StrangRecord& heute = P->Akt();
    EXPECT_NEAR(double(heute.Re / klassisch.Re), 1, 0.05); // the same state at the start
    EXPECT_NE(heute.La, klassisch.La);
    EXPECT_NEAR(double(heute.La),
                double(heute::Reibungszahl(double(heute.Re), double(heute.k / heute.D))), 1e-12);
    EXPECT_EQ(heute.Stroemungsbereich, klassisch.Stroemungsbereich);
}

INSTANTIATE_TEST_SUITE_P(Beispiele, Ergebnisstand_Test,
                         ::testing::Values("Heizungsleitung", "Druckluftleitung"));

// Lines that do not fit the file leave their run unchecked, and are not kept.
TEST(Ergebnisstand, UnpassendeZeilenLassenDenStrangUngeprueft)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("p.Pro"));
    ASSERT_TRUE(
        QFile::copy(daten_pfad() + QStringLiteral("/Beispiele/Heizungsleitung.Pro"), datei));
    QFile::setPermissions(datei, QFile::ReadOwner | QFile::WriteOwner);
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("[Flusszehrung]\r\nRechenverfahren=klassisch\r\nErgebnis.1=zz;klassisch\r\n"
            "Ergebnis.7=0123456789abcdef;klassisch\r\nErgebnis.1=0123456789abcdef;morgen\r\n");
    f.close();
    auto P = neues_projekt();
    P->Projektdateiname = datei;
    Meldungen_Sammeln sammler;
    ASSERT_TRUE(Projekt_Laden(*P));
    EXPECT_TRUE(sammler.meldungen.empty());
    EXPECT_TRUE(P->Abschnitt_Unbekannt.isEmpty());
    EXPECT_EQ(Ergebnis_Pruefen(*P, 1).lage, Ergebnislage::Ungeprueft);
}

} // namespace
