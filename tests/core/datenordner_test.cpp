// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "datenordner.h"
#include "mitgeliefert.h"
#include "testhilfen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// An installed tree: programs in usr/bin, shipped data where this build's installation puts it
// (FZ_DATEN_INSTALLIERT, relative to the programs: usr/share/flusszehrung, or beside the
// programs on Windows), read-only.
class Datenordner : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(wurzel.isValid());
        QDir().mkpath(pfad("usr/bin"));
        liefern("Wasser.FLU", "Wasser geliefert");
        liefern("Beispiele/Anlage.Pro", "Beispiel");
    }

    QString pfad(const QString& relativ) const { return QDir(wurzel.path()).filePath(relativ); }
    QString geliefert() const
    {
        return QDir::cleanPath(pfad(QStringLiteral("usr/bin/" FZ_DATEN_INSTALLIERT)));
    }

    void liefern(const QString& name, const QByteArray& inhalt)
    {
        const QString datei = geliefert() + u'/' + name;
        QDir().mkpath(QFileInfo(datei).absolutePath());
        QFile::setPermissions(datei, QFile::ReadOwner | QFile::WriteOwner);
        datei_schreiben(datei, inhalt);
        QFile::setPermissions(datei, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }

    Datenorte installiert() const { return {{}, {}, pfad("usr/bin"), pfad("home/Daten")}; }

    QTemporaryDir wurzel;
};

TEST_F(Datenordner, AngabeVorUmgebungVorProgrammordner)
{
    QDir().mkpath(pfad("usr/bin/Daten"));
    const struct {
        Datenorte orte;
        QString erwartet;
    } faelle[] = {
        {{pfad("a"), pfad("b"), pfad("usr/bin"), pfad("home/Daten")}, pfad("a")},
        {{{}, pfad("b"), pfad("usr/bin"), pfad("home/Daten")}, pfad("b")},
        {{{}, {}, pfad("usr/bin"), pfad("home/Daten")}, pfad("usr/bin/Daten")},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Datenordner_Waehlen(fall.orte), fall.erwartet) << fall.erwartet.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pfad("home/Daten")));
}

TEST_F(Datenordner, InstalliertFuelltDenOrdnerDesBenutzers)
{
    QString meldung;
    ASSERT_EQ(Datenordner_Waehlen(installiert(), &meldung), pfad("home/Daten"));
    EXPECT_TRUE(meldung.isEmpty());
    EXPECT_EQ(datei_lesen(pfad("home/Daten/Wasser.FLU")), "Wasser geliefert");
    EXPECT_EQ(datei_lesen(pfad("home/Daten/Beispiele/Anlage.Pro")), "Beispiel");
    // The copies are the user's to change.
    EXPECT_TRUE(QFile::permissions(pfad("home/Daten/Wasser.FLU")) & QFile::WriteOwner);
    // The installed folder is only read.
    EXPECT_EQ(QDir(geliefert()).entryList(QDir::Files | QDir::Hidden), (QStringList{"Wasser.FLU"}));
}

// Each start brings the user's folder up to the shipped files by their content, whatever the
// version says: a file the user has not touched follows, a changed one stays and is named once,
// a deleted one comes back only with a new shipped content, the user's own files stay.
TEST_F(Datenordner, NeueLieferungErreichtUnveraenderteDateien)
{
    liefern("Luft.GAS", "Luft 1");
    liefern("Hilfe.RTF", "Hilfe 1");
    ASSERT_EQ(Datenordner_Waehlen(installiert()), pfad("home/Daten"));
    datei_schreiben(pfad("home/Daten/Wasser.FLU"), "Wasser geaendert");
    datei_schreiben(pfad("home/Daten/Eigen.GAS"), "eigenes Gas");
    QFile::remove(pfad("home/Daten/Beispiele/Anlage.Pro"));
    QFile::remove(pfad("home/Daten/Hilfe.RTF"));

    // Nothing new shipped: everything stays, the deleted files too.
    QString meldung;
    Datenordner_Waehlen(installiert(), &meldung);
    EXPECT_TRUE(meldung.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(pfad("home/Daten/Beispiele/Anlage.Pro")));

    // The next delivery, with the same version.
    liefern("Wasser.FLU", "Wasser 2");
    liefern("Luft.GAS", "Luft 2");
    liefern("Hilfe.RTF", "Hilfe 2");
    liefern("Oel.FLU", "Oel");
    Datenordner_Waehlen(installiert(), &meldung);
    const struct {
        const char* datei;
        QByteArray inhalt;
    } erwartet[] = {
        {"Wasser.FLU", "Wasser geaendert"}, {"Luft.GAS", "Luft 2"},
        {"Hilfe.RTF", "Hilfe 2"},           {"Oel.FLU", "Oel"},
        {"Eigen.GAS", "eigenes Gas"},
    };
    for (const auto& e : erwartet)
        EXPECT_EQ(datei_lesen(pfad("home/Daten/") + e.datei), e.inhalt) << e.datei;
    EXPECT_FALSE(QFileInfo::exists(pfad("home/Daten/Beispiele/Anlage.Pro")));
    EXPECT_TRUE(meldung.contains(QStringLiteral("\n  Wasser.FLU\n"))) << meldung.toStdString();
    EXPECT_TRUE(meldung.contains(QDir::toNativeSeparators(geliefert()))) << meldung.toStdString();
    EXPECT_FALSE(meldung.contains(QStringLiteral("Luft")));

    // Said once.
    Datenordner_Waehlen(installiert(), &meldung);
    EXPECT_TRUE(meldung.isEmpty());
    EXPECT_EQ(datei_lesen(pfad("home/Daten/Wasser.FLU")), "Wasser geaendert");
}

TEST_F(Datenordner, AbweichendeDateienLassenSichWiederherstellen)
{
    const QString von = geliefert(), nach = pfad("home/Daten");
    Datenordner_Waehlen(installiert());
    EXPECT_TRUE(Mitgeliefert_Abweichend(von, nach).isEmpty());
    EXPECT_EQ(Mitgeliefert_Quelle(nach), von);
    datei_schreiben(pfad("home/Daten/Wasser.FLU"), "Wasser geaendert");
    QFile::remove(pfad("home/Daten/Beispiele/Anlage.Pro"));
    EXPECT_EQ(Mitgeliefert_Abweichend(von, nach),
              (QStringList{"Beispiele/Anlage.Pro", "Wasser.FLU"}));
    Mitgeliefert_Wiederherstellen(von, nach, {"Beispiele/Anlage.Pro", "Wasser.FLU"});
    EXPECT_TRUE(Mitgeliefert_Abweichend(von, nach).isEmpty());
    EXPECT_EQ(datei_lesen(pfad("home/Daten/Wasser.FLU")), "Wasser geliefert");
    // Restored, the file follows the next delivery again.
    liefern("Wasser.FLU", "Wasser 2");
    Datenordner_Waehlen(installiert());
    EXPECT_EQ(datei_lesen(pfad("home/Daten/Wasser.FLU")), "Wasser 2");
}

TEST_F(Datenordner, OhneMitgelieferteDatenEinLeererOrdner)
{
    QDir(geliefert()).removeRecursively();
    ASSERT_EQ(Datenordner_Waehlen(installiert()), pfad("home/Daten"));
    EXPECT_TRUE(QFileInfo(pfad("home/Daten")).isDir());
    EXPECT_TRUE(QDir(pfad("home/Daten")).isEmpty());
}

} // namespace
