// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "datenordner.h"
#include "testhilfen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// An installed tree: programs in usr/bin, shipped data in usr/share/flusszehrung, read-only.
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

    void liefern(const QString& name, const QByteArray& inhalt)
    {
        const QString datei = pfad("usr/share/flusszehrung/" + name);
        QDir().mkpath(QFileInfo(datei).absolutePath());
        QFile::setPermissions(datei, QFile::ReadOwner | QFile::WriteOwner);
        datei_schreiben(datei, inhalt);
        QFile::setPermissions(datei, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }

    Datenorte installiert(const QString& version = QStringLiteral("1.0")) const
    {
        return {{}, {}, pfad("usr/bin"), pfad("home/Daten"), version};
    }

    QTemporaryDir wurzel;
};

TEST_F(Datenordner, AngabeVorUmgebungVorProgrammordner)
{
    QDir().mkpath(pfad("usr/bin/Daten"));
    const struct {
        Datenorte orte;
        QString erwartet;
    } faelle[] = {
        {{pfad("a"), pfad("b"), pfad("usr/bin"), pfad("home/Daten"), "1"}, pfad("a")},
        {{{}, pfad("b"), pfad("usr/bin"), pfad("home/Daten"), "1"}, pfad("b")},
        {{{}, {}, pfad("usr/bin"), pfad("home/Daten"), "1"}, pfad("usr/bin/Daten")},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(Datenordner_Waehlen(fall.orte), fall.erwartet) << fall.erwartet.toStdString();
    EXPECT_FALSE(QFileInfo::exists(pfad("home/Daten")));
}

TEST_F(Datenordner, InstalliertFuelltDenOrdnerDesBenutzers)
{
    ASSERT_EQ(Datenordner_Waehlen(installiert()), pfad("home/Daten"));
    EXPECT_EQ(datei_lesen(pfad("home/Daten/Wasser.FLU")), "Wasser geliefert");
    EXPECT_EQ(datei_lesen(pfad("home/Daten/Beispiele/Anlage.Pro")), "Beispiel");
    // The copies are the user's to change.
    EXPECT_TRUE(QFile::permissions(pfad("home/Daten/Wasser.FLU")) & QFile::WriteOwner);

    // The user's changes stay, also a removed shipped file, until a new version ships more.
    datei_schreiben(pfad("home/Daten/Wasser.FLU"), "Wasser geaendert");
    datei_schreiben(pfad("home/Daten/Eigen.GAS"), "eigenes Gas");
    QFile::remove(pfad("home/Daten/Beispiele/Anlage.Pro"));
    liefern("Oel.FLU", "Oel");
    ASSERT_EQ(Datenordner_Waehlen(installiert()), pfad("home/Daten"));
    EXPECT_FALSE(QFileInfo::exists(pfad("home/Daten/Oel.FLU")));
    EXPECT_FALSE(QFileInfo::exists(pfad("home/Daten/Beispiele/Anlage.Pro")));

    ASSERT_EQ(Datenordner_Waehlen(installiert(QStringLiteral("1.1"))), pfad("home/Daten"));
    EXPECT_EQ(datei_lesen(pfad("home/Daten/Oel.FLU")), "Oel");
    EXPECT_EQ(datei_lesen(pfad("home/Daten/Wasser.FLU")), "Wasser geaendert");
    EXPECT_EQ(datei_lesen(pfad("home/Daten/Eigen.GAS")), "eigenes Gas");

    // The installed folder is only read.
    EXPECT_EQ(QDir(pfad("usr/share/flusszehrung")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"Oel.FLU", "Wasser.FLU"}));
    EXPECT_EQ(datei_lesen(pfad("usr/share/flusszehrung/Wasser.FLU")), "Wasser geliefert");
}

TEST_F(Datenordner, OhneMitgelieferteDatenEinLeererOrdner)
{
    QDir(pfad("usr/share")).removeRecursively();
    ASSERT_EQ(Datenordner_Waehlen(installiert()), pfad("home/Daten"));
    EXPECT_TRUE(QFileInfo(pfad("home/Daten")).isDir());
    EXPECT_TRUE(QDir(pfad("home/Daten")).isEmpty());
}

} // namespace
