// SPDX-License-Identifier: GPL-3.0-or-later
#include "rohrkatalog.h"

#include "pruefhilfen.h"
#include "testhilfen.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Header, a comment, and sizes in two series: one without a pressure rating, one with one for
// both series, one with one per series and a size the first series does not have.
const QByteArray Klein = "Katalog=Probe, Norm 1\r\n"
                         "Material=Probestahl\r\n"
                         "Reihen=leicht; schwer\r\n"
                         "# Nennweite; da; s leicht; s schwer; k neu; k gebraucht; lambda; PN\r\n"
                         "DN 50; 60,3; 2,9; 4,5; 0,05; 0,15; 50\r\n"
                         "\r\n"
                         "DN 25; 33.7; 2.6; 3.2; 0.05; 0.15; 50; 40\r\n"
                         "DN 80; 88,9; -; 5,6; 0,05; 0,15; 50; -; 63\r\n";

// Decodes under the name "Probe". That name becomes the catalogue's name and appears in every
// error prefix, "Rohrkatalog „Probe“".
std::optional<Rohrkatalog> dekodieren(const QByteArray& inhalt, QStringList& fehler)
{
    return Rohrkatalog_Dekodieren(inhalt, QStringLiteral("Probe"), fehler);
}

TEST(Rohrkatalog, ReadsHeaderSizesAndTheSeriesOfEachSize)
{
    QStringList fehler;
    // With two series, a size line has 7 fields (no rating), 8 (one rating for both series) or 9
    // (one rating per series). Klein has one of each.
    const auto k = dekodieren(Klein, fehler);
    ASSERT_TRUE(k);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
    EXPECT_EQ(k->name, QStringLiteral("Probe"));
    // The title comes from the Katalog= value; the name is the one passed to the decoder.
    EXPECT_EQ(k->titel, QStringLiteral("Probe, Norm 1"));
    EXPECT_EQ(k->material, QStringLiteral("Probestahl"));
    EXPECT_EQ(k->reihen, (QStringList{QStringLiteral("leicht"), QStringLiteral("schwer")}));
    // Gives the series index by name, or −1 for an unknown series.
    EXPECT_EQ(k->Reihe(QStringLiteral("schwer")), 1);
    EXPECT_EQ(k->Reihe(QStringLiteral("mittel")), -1);

    // Smallest outside diameter first, whatever the order of the file.
    const std::vector<Katalogrohr> leicht = k->Groessen(0);
    // DN 80 has "-" as its wall in the light series, so that series has only two sizes.
    ASSERT_EQ(leicht.size(), 2u);
    // The fields are: nominal size, outside diameter, wall, k new, k used, lambda, rating. DN 25
    // is written with decimal points and the others with commas, so both separators are read.
    EXPECT_EQ(leicht[0], (Katalogrohr{QStringLiteral("DN 25"), 33.7, 2.6, 0.05, 0.15, 50, 40}));
    EXPECT_EQ(leicht[1], (Katalogrohr{QStringLiteral("DN 50"), 60.3, 2.9, 0.05, 0.15, 50, 0}));
    // The inside diameter is da − 2s: 60.3 − 2·2.9 = 54.5.
    EXPECT_DOUBLE_EQ(leicht[1].Innendurchmesser(), 54.5);

    const std::vector<Katalogrohr> schwer = k->Groessen(1);
    // The heavy series has all three sizes, ordered by outside diameter: 33.7, 60.3, 88.9.
    ASSERT_EQ(schwer.size(), 3u);
    EXPECT_EQ(schwer[0].pn, 40); // one rating for every series
    EXPECT_EQ(schwer[1].pn, 0);  // none given
    EXPECT_EQ(schwer[2].nennweite, QStringLiteral("DN 80"));
    EXPECT_EQ(schwer[2].pn, 63); // one per series

    // A series index out of range gives an empty list, not an error.
    EXPECT_TRUE(k->Groessen(2).empty());
    EXPECT_TRUE(k->Groessen(-1).empty());
}

TEST(Rohrkatalog, WritingAndReadingGivesTheSameCatalogueInEitherLocale)
{
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("Probe.ROH"));
    for (bool deutsch_ : {true, false}) {
        // gs keeps the chosen locale in effect for this pass.
        auto gs = deutsch_ ? deutsch() : englisch();
        QStringList fehler;
        // A refused line is kept as it stands, so that writing loses nothing the user wrote.
        const auto k = dekodieren(Klein + "DN 100; 114,3; 3,6; viel; 0,05; 0,15; 50\r\n", fehler);
        ASSERT_TRUE(k);
        // Only the added "viel" wall is refused.
        ASSERT_EQ(fehler.size(), 1);
        ASSERT_TRUE(Rohrkatalog_Schreiben(*k, datei));
        const QByteArray inhalt = datei_lesen(datei);
        EXPECT_TRUE(inhalt.startsWith("Katalog=Probe, Norm 1\r\nMaterial=Probestahl\r\n"));
        // Numbers are written with the locale's decimal separator, and "-" is kept for a missing
        // wall or rating.
        EXPECT_TRUE(inhalt.contains(deutsch_ ? "DN 80; 88,9; -; 5,6; 0,05; 0,15; 50; -; 63\r\n"
                                             : "DN 80; 88.9; -; 5.6; 0.05; 0.15; 50; -; 63\r\n"))
            << inhalt.toStdString();
        // The refused line is appended at the end exactly as read, with its commas even in the
        // English pass.
        EXPECT_TRUE(inhalt.endsWith("DN 100; 114,3; 3,6; viel; 0,05; 0,15; 50\r\n"));

        QStringList nochmal;
        const auto zurueck = Rohrkatalog_Lesen(datei, nochmal);
        ASSERT_TRUE(zurueck);
        // Reading back refuses the same line once more, and the result still equals the original
        // catalogue.
        EXPECT_EQ(nochmal.size(), 1);
        EXPECT_TRUE(*zurueck == *k);
    }
    // A folder in the way: false with the reason, nothing thrown.
    QString grund;
    // The path points to a directory, so writing must fail.
    EXPECT_FALSE(Rohrkatalog_Schreiben(Rohrkatalog{}, ordner.path(), &grund));
    EXPECT_FALSE(grund.isEmpty());
}

TEST(Rohrkatalog, RefusesABadLineWithItsNumberAndReasonAndKeepsTheGoodOnes)
{
    const struct {
        const char* zeile;
        const char* grund;
    } faelle[] = {
        {"DN 40; 48,3; 2,6; 3,2; 0,05; 0,15", "6 Felder; erwartet werden 7, 8 oder 9"},
        {"DN 40; 48,3; 2,6; 3,2; 0,05; 0,15; 50; 1; 2; 3", "10 Felder"},
        {"; 48,3; 2,6; 3,2; 0,05; 0,15; 50", "Die Nennweite fehlt."},
        {"DN 40; 48,3mm; 2,6; 3,2; 0,05; 0,15; 50", "„48,3mm“ ist keine Zahl (Aussendurchmesser)."},
        {"DN 40; 48,3; 2,6; drei; 0,05; 0,15; 50",
         "„drei“ ist keine Zahl (Wanddicke der Reihe „schwer“)."},
        {"DN 40; 48,3; 2,6; 3,2; 0,05; 0,15; 50; x", "„x“ ist keine Zahl (Druckstufe)."},
        {"DN 40; 0; 2,6; 3,2; 0,05; 0,15; 50",
         "Der Aussendurchmesser 0 mm ist nicht größer als 0."},
        {"DN 40; 48,3; 24,15; 3,2; 0,05; 0,15; 50",
         "Die Wanddicke 24,15 mm der Reihe „leicht“ lässt bei 48,3 mm Aussendurchmesser keinen "
         "Innendurchmesser."},
        {"DN 40; 48,3; -2,6; 3,2; 0,05; 0,15; 50", "Die Wanddicke -2,6 mm der Reihe „leicht“ ist "
                                                   "negativ."},
        {"DN 40; 48,3; -; -; 0,05; 0,15; 50", "Die Größe hat in keiner Reihe eine Wanddicke."},
        {"DN 40; 48,3; 2,6; 3,2; -0,05; 0,15; 50", "Die Rauhigkeit -0,05 mm ist negativ."},
        {"DN 40; 48,3; 2,6; 3,2; 0,15; 0,05; 50",
         "Die Rauhigkeit gebraucht (0,05 mm) ist kleiner als neu (0,15 mm)."},
        {"DN 40; 48,3; 2,6; 3,2; 0,05; 0,15; 0",
         "Die Wärmeleitfähigkeit 0 W/(m·K) ist nicht größer als 0."},
        {"DN 40; 48,3; 2,6; 3,2; 0,05; 0,15; 50; -16", "Die Druckstufe -16 bar ist negativ."},
        {"DN 50; 60,3; 2,6; 3,2; 0,05; 0,15; 50", "Die Nennweite „DN 50“ steht schon in Zeile 4."},
        {"Farbe=grün", "„Farbe“ ist kein Eintrag des Kopfes (Katalog, Material, Reihen)."},
        {"Material=Stahl", "„Material=“ steht schon in Zeile 2."},
    };
    const QByteArray kopf = "Katalog=Probe\r\nMaterial=Probestahl\r\nReihen=leicht; schwer\r\n"
                            "DN 50; 60,3; 2,9; 4,5; 0,05; 0,15; 50\r\n";
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeile);
        QStringList fehler;
        const auto k = dekodieren(kopf + f.zeile + "\r\n", fehler);
        ASSERT_TRUE(k);
        ASSERT_EQ(fehler.size(), 1);
        EXPECT_TRUE(fehler[0].startsWith(QStringLiteral("Rohrkatalog „Probe“, Zeile 5: ")))
            << fehler[0].toStdString();
        EXPECT_TRUE(fehler[0].contains(QString::fromUtf8(f.grund))) << fehler[0].toStdString();
        // The good DN 50 survives, and the bad line adds no size.
        EXPECT_EQ(k->Groessen(0).size(), 1u);
        // A refused header line leaves the title and the material as they were.
        EXPECT_EQ(k->titel, QStringLiteral("Probe"));
        EXPECT_EQ(k->material, QStringLiteral("Probestahl"));
    }
    // A header line after the first size would change the sizes above it.
    QStringList fehler;
    const auto k = dekodieren("Katalog=Probe\r\nReihen=eine\r\nDN 50; 60,3; 2,9; 0,05; 0,15; 50\r\n"
                              "Material=Stahl\r\n",
                              fehler);
    ASSERT_TRUE(k);
    EXPECT_EQ(fehler,
              QStringList{QStringLiteral(
                  "Rohrkatalog „Probe“, Zeile 4: „Material=“ gehört vor die erste Größe.")});
    // The late Material= line is refused and has no effect.
    EXPECT_TRUE(k->material.isEmpty());
}

TEST(Rohrkatalog, AFileWithoutHeaderOrWithoutAGoodSizeIsNoCatalogue)
{
    const struct {
        QByteArray inhalt;
        const char* grund;
    } faelle[] = {
        {"DN 50; 60,3; 2,9; 0,05; 0,15; 50\r\n", "Der Kopf fehlt"},
        {"Reihen=eine\r\nDN 50; 60,3; 2,9; 0,05; 0,15; 50\r\n", "Der Kopf fehlt"},
        {"Katalog=Probe\r\nReihen=eine; ; zwei\r\n", "Ein Name der Reihen ist leer."},
        {"Katalog=Probe\r\nReihen=eine; eine\r\n", "Die Reihe „eine“ steht zweimal."},
        {"Katalog=Probe\r\nReihen=eine\r\n# nur ein Kommentar\r\n",
         "Die Datei enthält keine gültige Größe."},
        {"Katalog=Probe\r\nReihen=eine\r\nDN 50; 60,3; 40; 0,05; 0,15; 50\r\n",
         "Die Datei enthält keine gültige Größe."},
        {"", "Der Kopf fehlt"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.inhalt.toStdString());
        QStringList fehler;
        EXPECT_FALSE(dekodieren(f.inhalt, fehler));
        EXPECT_TRUE(fehler.join(u'\n').contains(QString::fromUtf8(f.grund)))
            << fehler.join(u'\n').toStdString();
    }
    // A size before the series are known cannot be read.
    QStringList fehler;
    EXPECT_FALSE(dekodieren("Katalog=Probe\r\nDN 50; 60,3; 2,9; 0,05; 0,15; 50\r\n", fehler));
    EXPECT_TRUE(fehler[0].contains(QStringLiteral("Zeile 2: Vor der ersten Größe fehlt")));
}

TEST(Rohrkatalog, TheFolderGivesEveryGoodCatalogueSortedByNameAndNamesTheBadOnes)
{
    QTemporaryDir wurzel;
    // Catalogues are read from the "Rohre" subfolder of the root that is passed in.
    QDir(wurzel.path()).mkpath(QStringLiteral("Rohre"));
    const QString rohre = wurzel.filePath(QStringLiteral("Rohre"));
    // The file ending is matched without regard to case (.ROH and .roh); Notiz.txt is skipped;
    // Kaputt.ROH has no header.
    datei_schreiben(QDir(rohre).filePath(QStringLiteral("Zink.ROH")), Klein);
    datei_schreiben(QDir(rohre).filePath(QStringLiteral("Alu.roh")), Klein);
    datei_schreiben(QDir(rohre).filePath(QStringLiteral("Notiz.txt")), Klein);
    datei_schreiben(QDir(rohre).filePath(QStringLiteral("Kaputt.ROH")), "nichts\r\n");
    QStringList fehler;
    const std::vector<Rohrkatalog> k = Rohrkataloge_Lesen(wurzel.path(), fehler);
    // The two good catalogues come back sorted by name, whatever order they were written in.
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0].name, QStringLiteral("Alu"));
    EXPECT_EQ(k[1].name, QStringLiteral("Zink"));
    // Finden returns a pointer into the vector it is given, and nullptr for a name that did not
    // load.
    EXPECT_EQ(Rohrkatalog_Finden(k, QStringLiteral("Zink")), &k[1]);
    EXPECT_EQ(Rohrkatalog_Finden(k, QStringLiteral("Kaputt")), nullptr);
    ASSERT_EQ(fehler.size(), 2);
    EXPECT_TRUE(fehler[0].startsWith(QStringLiteral("Rohrkatalog „Kaputt“, Zeile 1: ")));

    // No folder "Rohre": no catalogue and nothing to say.
    QTemporaryDir leer;
    fehler.clear();
    EXPECT_TRUE(Rohrkataloge_Lesen(leer.path(), fehler).empty());
    EXPECT_TRUE(fehler.isEmpty());
}

// ------------------------------------------------------------------ the shipped catalogues

TEST(Rohrkatalog, EveryShippedCatalogueLoadsWithoutRefusedLinesAndRoundTrips)
{
    QStringList fehler;
    // The shipped data root must load without a single error.
    const std::vector<Rohrkatalog> kataloge = Rohrkataloge_Lesen(daten_pfad(), fehler);
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'\n').toStdString();
    QStringList namen;
    for (const Rohrkatalog& k : kataloge)
        namen << k.name;
    // The exact list, sorted by name, so any catalogue that is added or refused changes this
    // result.
    EXPECT_EQ(namen, (QStringList{"Edelstahlrohr", "Gewinderohr", "Kupferrohr", "PE100", "PP-R",
                                  "Stahlrohr_geschweisst", "Stahlrohr_nahtlos"}));

    QTemporaryDir ordner;
    // The German locale is fixed because each written file is compared byte for byte with the
    // shipped one.
    auto gs = deutsch();
    for (const Rohrkatalog& k : kataloge) {
        SCOPED_TRACE(k.name.toStdString());
        EXPECT_FALSE(k.titel.isEmpty());
        EXPECT_FALSE(k.material.isEmpty());
        for (int r = 0; r < k.reihen.size(); ++r) {
            const std::vector<Katalogrohr> g = k.Groessen(r);
            // Each series has at least ten sizes.
            EXPECT_GE(g.size(), 10u) << r;
            for (const Katalogrohr& rohr : g) {
                EXPECT_GT(rohr.k_neu, 0);
                EXPECT_GT(rohr.Innendurchmesser(), 0);
            }
        }
        // Each file is named after its catalogue plus Rohrkatalog_Endung, as in the shipped
        // folder.
        const QString datei = ordner.filePath(k.name + Rohrkatalog_Endung);
        ASSERT_TRUE(Rohrkatalog_Schreiben(k, datei));
        QStringList nochmal;
        const auto zurueck = Rohrkatalog_Lesen(datei, nochmal);
        ASSERT_TRUE(zurueck);
        EXPECT_TRUE(*zurueck == k);
        // The shipped files are written as the program writes them.
        EXPECT_EQ(datei_lesen(datei), datei_lesen(QDir(daten_pfad())
                                                      .filePath(QStringLiteral("Rohre/") + k.name +
                                                                Rohrkatalog_Endung)));
    }
}

// The walls of a plastic pipe follow from its SDR (da / SDR, rounded to the standard's table;
// the smallest sizes have a minimum wall), and its pressure rating from the SDR, the MRS of the
// material and the design coefficient 1.25.
TEST(Rohrkatalog, ShippedPlasticPipesHaveTheWallsAndRatingsOfTheirSdr)
{
    const struct {
        const char* name;
        double mrs;
    } faelle[] = {{"PE100", 10}, {"PP-R", 8}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QStringList fehler;
        const auto k = Rohrkatalog_Lesen(
            QDir(daten_pfad()).filePath(QStringLiteral("Rohre/") + f.name + Rohrkatalog_Endung),
            fehler);
        ASSERT_TRUE(k);
        for (int r = 0; r < k->reihen.size(); ++r) {
            const QRegularExpressionMatch m =
                QRegularExpression(QStringLiteral("^SDR (\\d+(,\\d)?)$")).match(k->reihen[r]);
            ASSERT_TRUE(m.hasMatch()) << k->reihen[r].toStdString();
            const double sdr = QString(m.captured(1)).replace(u',', u'.').toDouble();
            for (const Katalogrohr& g : k->Groessen(r)) {
                SCOPED_TRACE(g.nennweite.toStdString());
                // For PE100 SDR 11 the formula gives 20·10 / (1.25·10) = 16; for PP-R SDR 6 it
                // gives 160 / 6.25 = 25.6.
                EXPECT_NEAR(g.pn, 20 * f.mrs / (1.25 * (sdr - 1)), 0.05);
                // The ratio s·SDR/da must lie between 0.99 and 1.03. For da 110 with SDR 11, a
                // wall of 10 gives 1.0.
                if (g.da >= 32) {
                    EXPECT_GE(g.s * sdr / g.da, 0.99);
                    EXPECT_LE(g.s * sdr / g.da, 1.03);
                }
            }
        }
    }
}

} // namespace
