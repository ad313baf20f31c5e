// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "calc/rechenhilfen.h"
#include "projektdatei.h"
#include "testhilfen.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

namespace {

// Results of the two runs below, from the formulas by hand.
// Run 1, liquid, 2 bar gauge: valve zeta 6 (X = 0.0815494, dp = (1 - sqrt(1 - X)) * 3 * 1.02),
// then 100 m of pipe (100 * 0.02 / 100 * 2² / 19.62 * 0.102 * 1000).
constexpr double dp_ventil = 0.127423714594150;
// Worked through: 100 * 0.02 / 100 = 0.02, times 2² / 19.62 = 0.00407747, times 0.102 =
// 0.000415902, times 1000 = 0.415902 bar.
constexpr double dp_rohr = 0.415902140672783;
// Run 2, gas at 1 bar gauge and 0 °C: 10 m of pipe,
// X = 0.02 * 10 * (2.5576 / 19.62) * (2 * 89.4019² / 20000), dp = (1 - sqrt(1 - X)) * 10 * 2
// * 1.02.
constexpr double dp_gasrohr = 0.213665376430797;

// This prefix starts the message of a run whose part fails. The part number follows, then a
// carriage return and the reason, as in the failed-run tests below.
const QString berechnungsfehler = QStringLiteral("Berechnungsfehler bei Teil Nr.:");

// Builds one QCoreApplication on the first call and keeps it for the rest of the process. argc and
// argv are static because Qt keeps referring to them while the application exists.
void qt_anwendung()
{
    static int argc = 1;
    static char name[] = "test_cli";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

struct Lauf {
    int code = -1;
    QString aus;
    QString fehler;
};

// Starts programm with exactly the given environment, waits up to 60 seconds and decodes both
// streams as UTF-8. On a timeout or a crash, code stays -1 and both texts stay empty, so any check
// on code fails.
Lauf ausfuehren(const QString& programm, const QStringList& argumente,
                const QProcessEnvironment& umgebung)
{
    QProcess prozess;
    prozess.setProcessEnvironment(umgebung);
    prozess.start(programm, argumente);
    Lauf lauf;
    if (!prozess.waitForFinished(60000) || prozess.exitStatus() != QProcess::NormalExit)
        return lauf;
    lauf.code = prozess.exitCode();
    lauf.aus = QString::fromUtf8(prozess.readAllStandardOutput());
    lauf.fehler = QString::fromUtf8(prozess.readAllStandardError());
    return lauf;
}

// Each test gets its own temporary folder with two medium files and a two-run project in P. Tests
// change P and then call speichern, berechnen or starten, and every change made before the save
// reaches the CLI.
class Kommandozeile : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { qt_anwendung(); }

    void SetUp() override
    {
        // The test stops here if the folder could not be created, because every file below is
        // written into it.
        ASSERT_TRUE(ordner.isValid());
        // The medium files of the two runs: water with rho 1000 and nu 0.1 cSt from 0 to 100 °C,
        // and air.
        datei_schreiben(pfad("Wasser.FLU"), "Wasser\r\n1000\r\n"
                                            "0\r\n0.1\r\n1000\r\n"
                                            "100\r\n0.1\r\n1000\r\n"
                                            "99999\r\n0\r\n0\r\n"
                                            "4.19\r\n");
        datei_schreiben(pfad("Luft.GAS"), "Luft\r\n1.293\r\n110\r\n0.0171\r\n1.005\r\n");

        // Run 1: "Vorlauf Halle 3", liquid, a valve and a pipe. Run 2: "Druckluft", gas, a pipe.
        P = wasserstrang();
        // Run 1 is the one Akt() returns after wasserstrang(); the JSON test below finds it as run
        // number 1 under this name.
        P->Akt().Strangname = QStringLiteral("Vorlauf Halle 3");
        P->Akt().Mediumdatei = QStringLiteral("Wasser.FLU");
        TeilRecord klappe = element(6);
        klappe.Benennung = QStringLiteral("Absperrklappe");
        // Run 1 gets two parts in order: the valve from element(6), then a 100 m pipe.
        teile_setzen(*P, {klappe, rohr(100)});
        const auto gas = luftstrang();
        // Raising Anzahl_Straenge to 2 makes run 2 part of the saved project. Run 2 is the first
        // run of the air project with its parts replaced by one 10 m pipe. Anz_Teile is set last,
        // because the copied run record carries its own count.
        P->Anzahl_Straenge = 2;
        P->Straenge[2] = gas->Straenge[1];
        P->Teile[2][1] = rohr(10);
        P->Straenge[2].Anz_Teile = 1;
    }

    QString pfad(const QString& name) const { return QDir(ordner.path()).filePath(name); }

    // Saves P under the name in the temporary folder and returns the path. A failed save records a
    // failure but still returns the path, so the test goes on to the CLI call.
    QString speichern(const QString& name = QStringLiteral("Anlage.Pro"))
    {
        P->Projektdateiname = pfad(name);
        EXPECT_TRUE(Projekt_Speichern(*P));
        return P->Projektdateiname;
    }

    // The default locale is C.UTF-8, so numbers use a decimal point unless a test asks for German
    // settings. As in the other file, FLUSSZEHRUNG_DATEN is kept out of the child process.
    Lauf starten(const QStringList& argumente, const QString& gebietsschema = "C.UTF-8")
    {
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("LC_ALL"), gebietsschema);
        umgebung.remove(QStringLiteral("FLUSSZEHRUNG_DATEN"));
        return ausfuehren(cli_pfad(), argumente, umgebung);
    }

    // "berechnen" of the saved project with the data folder of the test and further options.
    Lauf berechnen(const QStringList& optionen = {}, const QString& gebietsschema = "C.UTF-8")
    {
        // P is saved again on every call, so each run sees the project exactly as the test left it
        // just before.
        return starten(QStringList{"berechnen", speichern(), "--daten", ordner.path()} + optionen,
                       gebietsschema);
    }

    // A parse error is reported together with the whole output; in that case the returned array is
    // empty.
    static QJsonArray straenge(const Lauf& lauf)
    {
        QJsonParseError fehler;
        const QJsonDocument doc = QJsonDocument::fromJson(lauf.aus.toUtf8(), &fehler);
        EXPECT_EQ(fehler.error, QJsonParseError::NoError) << lauf.aus.toStdString();
        return doc.object().value("straenge").toArray();
    }

    // QTemporaryDir removes the folder and its contents when the fixture is destroyed.
    QTemporaryDir ordner;
    std::unique_ptr<Projekt> P;
};

TEST_F(Kommandozeile, JsonAllerStraenge)
{
    const Lauf lauf = berechnen({"--json"});
    ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    const QJsonArray s = straenge(lauf);
    ASSERT_EQ(s.size(), 2);

    // Every run object must carry these keys, and every part object the keys in teilfelder.
    // Further keys are allowed.
    const QStringList strangfelder = {"nr",    "name", "berechnet", "meldungen", "Tende",
                                      "Pende", "dt",   "dp",        "teile"};
    const QStringList teilfelder = {"nr",      "Typ",      "Benennung", "Stueck",
                                    "Zeta",    "T_Anfang", "P_Anfang",  "dp_Teil",
                                    "dt_Teil", "Q2_Norm",  "Q2_Betr",   "Q2_Kg"};
    for (const QJsonValue& v : s) {
        const QJsonObject strang = v.toObject();
        for (const QString& feld : strangfelder)
            EXPECT_TRUE(strang.contains(feld)) << feld.toStdString();
        for (const QJsonValue& t : strang.value("teile").toArray())
            for (const QString& feld : teilfelder)
                EXPECT_TRUE(t.toObject().contains(feld)) << feld.toStdString();
    }

    const QJsonObject s1 = s[0].toObject();
    EXPECT_EQ(s1.value("nr").toInt(), 1);
    EXPECT_EQ(s1.value("name").toString(), QStringLiteral("Vorlauf Halle 3"));
    EXPECT_TRUE(s1.value("berechnet").isBool());
    EXPECT_TRUE(s1.value("berechnet").toBool());
    EXPECT_TRUE(s1.value("meldungen").isArray());
    EXPECT_TRUE(s1.value("meldungen").toArray().isEmpty());
    // The end pressure is the start pressure less both part losses: 2 − 0.127424 − 0.415902 =
    // 1.456674 bar.
    EXPECT_NEAR(s1.value("Pende").toDouble(), 2 - dp_ventil - dp_rohr, 1e-12);
    EXPECT_NEAR(s1.value("dp").toDouble(), dp_ventil + dp_rohr, 1e-12);
    // Tende and dt are compared exactly: the water run ends at its start temperature of 20 with no
    // change.
    EXPECT_EQ(s1.value("Tende").toDouble(), 20);
    EXPECT_EQ(s1.value("dt").toDouble(), 0);

    const QJsonArray t1 = s1.value("teile").toArray();
    ASSERT_EQ(t1.size(), 2);
    const QJsonObject klappe = t1[0].toObject();
    EXPECT_EQ(klappe.value("nr").toInt(), 1);
    // The valve from element(6) reports Typ 100, and its zeta comes back as 6, unchanged.
    EXPECT_EQ(klappe.value("Typ").toInt(), 100);
    EXPECT_EQ(klappe.value("Benennung").toString(), QStringLiteral("Absperrklappe"));
    EXPECT_EQ(klappe.value("Stueck").toDouble(), 1);
    EXPECT_EQ(klappe.value("Zeta").toDouble(), 6);
    EXPECT_EQ(klappe.value("T_Anfang").toDouble(), 20);
    EXPECT_EQ(klappe.value("P_Anfang").toDouble(), 2);
    // Twelve digits agree only when the numbers are written at full precision.
    EXPECT_NEAR(klappe.value("dp_Teil").toDouble(), dp_ventil, 1e-12);
    EXPECT_EQ(klappe.value("dt_Teil").toDouble(), 0);
    const QJsonObject rohr = t1[1].toObject();
    EXPECT_EQ(rohr.value("nr").toInt(), 2);
    EXPECT_EQ(rohr.value("Typ").toInt(), 0);
    EXPECT_NEAR(rohr.value("Zeta").toDouble(), 0.2, 1e-12);
    // The pipe starts where the valve ends: 2 − 0.127424 = 1.872576 bar.
    EXPECT_NEAR(rohr.value("P_Anfang").toDouble(), 2 - dp_ventil, 1e-12);
    EXPECT_NEAR(rohr.value("dp_Teil").toDouble(), dp_rohr, 1e-12);

    const QJsonObject s2 = s[1].toObject();
    EXPECT_EQ(s2.value("nr").toInt(), 2);
    EXPECT_EQ(s2.value("name").toString(), QStringLiteral("Druckluft"));
    EXPECT_TRUE(s2.value("berechnet").toBool());
    const QJsonArray t2 = s2.value("teile").toArray();
    ASSERT_EQ(t2.size(), 1);
    EXPECT_NEAR(t2[0].toObject().value("dp_Teil").toDouble(), dp_gasrohr, 1e-12);
    // Run 2 starts at 1 bar gauge, so its end pressure is 1 − 0.213665 = 0.786335 bar.
    EXPECT_NEAR(s2.value("Pende").toDouble(), 1 - dp_gasrohr, 1e-12);
}

// Run 2 (air at 89 to 100 m/s, Mach up to 0.36, 10.7 % of its pressure lost in one pipe at one
// loop) gets notes, run 1 (water at 2 m/s) none; the convergence check of gas runs comes on demand
// only.
TEST_F(Kommandozeile, HinweiseJeStrang)
{
    // Turns each note into "teil:art:stufe" after checking its verfahren, text and wert. The JSON
    // order is kept, so the comparisons below also fix the order of the notes.
    auto arten = [](const QJsonObject& strang) {
        QStringList a;
        for (const QJsonValue& h : strang.value("hinweise").toArray()) {
            const QJsonObject o = h.toObject();
            EXPECT_EQ(o.value("verfahren").toString(), QStringLiteral("klassisch"));
            EXPECT_FALSE(o.value("text").toString().isEmpty());
            EXPECT_TRUE(o.value("wert").isDouble());
            a << QStringLiteral("%1:%2:%3")
                     .arg(o.value("teil").toInt())
                     .arg(o.value("art").toString(), o.value("stufe").toString());
        }
        return a;
    };
    const QJsonArray s = straenge(berechnen({"--json", "--verfahren", "klassisch"}));
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(arten(s[0].toObject()), QStringList{});
    EXPECT_EQ(arten(s[1].toObject()), (QStringList{"1:gas_druckverlust:hinweis", "1:mach:hinweis",
                                                   "1:geschwindigkeit:hinweis"}));

    // With --konvergenz one more note follows the part notes, with teil 0; the first three notes
    // stay as they were.
    const QJsonArray k =
        straenge(berechnen({"--json", "--verfahren", "klassisch", "--konvergenz"}));
    ASSERT_EQ(k.size(), 2);
    EXPECT_EQ(arten(k[1].toObject()),
              (QStringList{"1:gas_druckverlust:hinweis", "1:mach:hinweis",
                           "1:geschwindigkeit:hinweis", "0:konvergenz:hinweis"}));

    // One output, one decimal separator: the notes write their numbers like the table.
    for (const auto& [gebiet, mach, druck] :
         {std::tuple{"C.UTF-8", "Machzahl 0.36", "Strangendtemp. [°C]:       20.0000"},
          std::tuple{"de_DE.UTF-8", "Machzahl 0,36", "Strangendtemp. [°C]:       20,0000"}}) {
        if (!gebietsschema_aus_lc_all())
            break; // the number format follows the regional settings here, not LC_ALL
        // Without --json the output is the text table. Both the note's Mach number and the table's
        // temperature must use the locale's decimal mark.
        const Lauf tabelle = berechnen({}, QString::fromUtf8(gebiet));
        EXPECT_TRUE(tabelle.aus.contains(QStringLiteral("  Hinweis zu Teil 1: ") + mach))
            << tabelle.aus.toStdString();
        EXPECT_TRUE(tabelle.aus.contains(QString::fromUtf8(druck))) << tabelle.aus.toStdString();
    }
}

// The velocity notes measure against the limits saved with the project.
TEST_F(Kommandozeile, GeschwindigkeitsgrenzenDesProjekts)
{
    // Keeps only the velocity notes, each as "teil: text".
    auto geschwindigkeit = [](const QJsonObject& strang) {
        QStringList texte;
        for (const QJsonValue& h : strang.value("hinweise").toArray())
            if (h.toObject().value("art").toString() == QStringLiteral("geschwindigkeit"))
                texte << QStringLiteral("%1: %2")
                             .arg(h.toObject().value("teil").toInt())
                             .arg(h.toObject().value("text").toString());
        return texte;
    };
    P->Grenzgeschwindigkeit_Fluessigkeit = 1.5L; // water flows at 2 m/s
    P->Grenzgeschwindigkeit_Gas = 150;           // air at up to 100 m/s
    // The liquid limit of 1.5 lies below the water's 2 m/s, so both parts of run 1 get a note. The
    // gas limit of 150 lies above the air's speed, so run 2 gets none.
    const QJsonArray s = straenge(berechnen({"--json", "--verfahren", "klassisch"}));
    ASSERT_EQ(s.size(), 2);
    const QStringList wasser = geschwindigkeit(s[0].toObject());
    ASSERT_EQ(wasser.size(), 2) << wasser.join(u'\n').toStdString();
    EXPECT_TRUE(wasser[0].startsWith(QStringLiteral("1: "))) << wasser[0].toStdString();
    EXPECT_TRUE(wasser[1].startsWith(QStringLiteral("2: "))) << wasser[1].toStdString();
    // The note names the project's own limit, written with a point under C.UTF-8.
    EXPECT_TRUE(wasser[1].contains(QStringLiteral("von 1.5 m/s"))) << wasser[1].toStdString();
    EXPECT_EQ(geschwindigkeit(s[1].toObject()), QStringList{});
}

TEST_F(Kommandozeile, VerfahrenHeuteUndBeide)
{
    // The valve zeta 6 at 2 m/s in water: today's rule gives 6 * 1000 * 2² / 2 Pa = 0.12 bar.
    const Lauf heute = berechnen({"--json", "--verfahren", "heute", "--strang", "1"});
    ASSERT_EQ(heute.code, 0) << heute.fehler.toStdString();
    const QJsonObject wurzel = QJsonDocument::fromJson(heute.aus.toUtf8()).object();
    // When a single method is chosen, the top level of the JSON names it.
    EXPECT_EQ(wurzel.value("verfahren").toString(), QStringLiteral("heute"));
    const QJsonObject h1 = straenge(heute)[0].toObject();
    const QJsonArray ht = h1.value("teile").toArray();
    EXPECT_NEAR(ht[0].toObject().value("dp_Teil").toDouble(), 0.12, 1e-12);
    // The run's dp is the sum of its two part losses.
    EXPECT_NEAR(h1.value("dp").toDouble(),
                ht[0].toObject().value("dp_Teil").toDouble() +
                    ht[1].toObject().value("dp_Teil").toDouble(),
                1e-12);

    const Lauf beide = berechnen({"--json", "--verfahren", "beide"});
    ASSERT_EQ(beide.code, 0) << beide.fehler.toStdString();
    // With beide there is no single method, so the top-level key is absent. Each part and each run
    // carries the classic values at the top and today's under "heute".
    EXPECT_FALSE(QJsonDocument::fromJson(beide.aus.toUtf8()).object().contains("verfahren"));
    const QJsonObject b1 = straenge(beide)[0].toObject();
    const QJsonArray bt = b1.value("teile").toArray();
    EXPECT_NEAR(bt[0].toObject().value("dp_Teil").toDouble(), dp_ventil, 1e-12); // classic beside
    EXPECT_NEAR(bt[0].toObject().value("heute").toObject().value("dp").toDouble(), 0.12, 1e-12);
    const QJsonObject bh = b1.value("heute").toObject();
    EXPECT_NEAR(bh.value("dp").toDouble(), h1.value("dp").toDouble(), 1e-12);
    EXPECT_NEAR(bh.value("Pende").toDouble(), h1.value("Pende").toDouble(), 1e-12);
    for (const char* feld : {"dt", "Tende"})
        EXPECT_TRUE(bh.contains(feld)) << feld;
    EXPECT_TRUE(
        straenge(beide)[1].toObject().value("heute").toObject().value("berechnet").toBool());

    // Without the option the project's own method counts; "beide" belongs to berechnen only.
    EXPECT_EQ(
        starten({"drucken", speichern(), "-o", ordner.filePath("x.pdf"), "--verfahren", "beide"})
            .code,
        2);
    // Two bad calls, each ending with code 2: drucken with beide, and an unknown method name.
    EXPECT_EQ(berechnen({"--verfahren", "modern"}).code, 2);
}

TEST_F(Kommandozeile, FehlgeschlagenerStrangMitSeinenMeldungen)
{
    // No friction factor in run 2; its part keeps what the file holds.
    P->Straenge[2].k = 0;
    // These values are saved into run 2's part before the calculation. Reading them back
    // afterwards shows that the failed run's part keeps what the file holds.
    P->Teile[2][1].P_Anfang = 7;
    P->Teile[2][1].dp_Teil = 0.5;
    const Lauf lauf = berechnen({"--json"});
    // The exit code is 1 when any run fails, even though run 1 succeeded.
    EXPECT_EQ(lauf.code, 1);
    const QJsonArray s = straenge(lauf);
    ASSERT_EQ(s.size(), 2);
    EXPECT_TRUE(s[0].toObject().value("berechnet").toBool());
    EXPECT_TRUE(s[0].toObject().value("meldungen").toArray().isEmpty());
    const QJsonObject s2 = s[1].toObject();
    EXPECT_FALSE(s2.value("berechnet").toBool());
    // The message is the prefix, the part number 1, a carriage return and the reason.
    EXPECT_EQ(s2.value("meldungen").toArray(),
              QJsonArray{berechnungsfehler +
                         "1\rFür die Rauhigkeit k = 0 mm gibt es keine Reibungszahl."});
    const QJsonObject teil = s2.value("teile").toArray()[0].toObject();
    EXPECT_EQ(teil.value("P_Anfang").toDouble(), 7);
    EXPECT_EQ(teil.value("dp_Teil").toDouble(), 0.5);
}

TEST_F(Kommandozeile, JederStrangBeginntOhneMedium)
{
    // Run 2 is a liquid without a medium file: it must not borrow the table of run 1.
    StrangRecord& r2 = P->Straenge[2];
    // Run 1 is calculated first with water, so any medium left over from it would let run 2 pass.
    // The two expected messages show that run 2 was read without a medium.
    r2 = P->Straenge[1];
    r2.Strangname = QStringLiteral("Ohne Medium");
    r2.Mediumdatei = QStringLiteral("Kein Medium");
    P->Teile[2][1] = element(6);
    r2.Anz_Teile = 1;
    const Lauf lauf = berechnen({"--json"});
    EXPECT_EQ(lauf.code, 1);
    const QJsonArray s = straenge(lauf);
    ASSERT_EQ(s.size(), 2);
    EXPECT_TRUE(s[0].toObject().value("berechnet").toBool());
    EXPECT_FALSE(s[1].toObject().value("berechnet").toBool());
    EXPECT_EQ(s[1].toObject().value("meldungen").toArray(),
              (QJsonArray{QStringLiteral("Für 20 °C liegt kein Dichtewert vor\rBite ergänzen Sie "
                                         "die Mediendatei."),
                          berechnungsfehler + "1\rDer Strang hat kein Medium."}));
}

TEST_F(Kommandozeile, UnlesbareMediumdatei)
{
    // Fehlt.FLU is never written to the folder, so reading it fails.
    P->Straenge[1].Mediumdatei = QStringLiteral("Fehlt.FLU");
    const Lauf lauf = berechnen({"--json"});
    EXPECT_EQ(lauf.code, 1);
    const QJsonArray s = straenge(lauf);
    ASSERT_EQ(s.size(), 2);
    const QJsonObject s1 = s[0].toObject();
    EXPECT_FALSE(s1.value("berechnet").toBool());
    EXPECT_TRUE(s1.value("meldungen")
                    .toArray()
                    .contains(QStringLiteral("Fehler beim Lesen der Mediumsdatei!")));
    // Run 2 is still calculated, so an unreadable medium in one run does not stop the others.
    EXPECT_TRUE(s[1].toObject().value("berechnet").toBool());
}

TEST_F(Kommandozeile, NurEinStrang)
{
    // Run 1 would fail; only run 2 is calculated and counts for the exit code.
    P->Straenge[1].k = 0;
    // --strang 2 limits both the JSON and the exit code to run 2.
    const Lauf lauf = berechnen({"--strang", "2", "--json"});
    EXPECT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    const QJsonArray s = straenge(lauf);
    ASSERT_EQ(s.size(), 1);
    EXPECT_EQ(s[0].toObject().value("nr").toInt(), 2);
    EXPECT_TRUE(s[0].toObject().value("berechnet").toBool());
}

TEST_F(Kommandozeile, AusgabedateiMitDenErgebnissen)
{
    const QString eingabe = speichern();
    // The input is read before and after the call, to show that -o leaves the input file
    // unchanged.
    const QByteArray eingabe_vorher = datei_lesen(eingabe);
    const QString ausgabe = pfad("Ergebnis.Pro");
    const Lauf lauf =
        starten({"berechnen", eingabe, "-o", ausgabe, "--daten", ordner.path(), "--json"});
    ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    EXPECT_EQ(datei_lesen(eingabe), eingabe_vorher);

    // The output is loaded into a fresh project, and its stored part and run values must match the
    // hand results to 12 digits.
    auto geladen = neues_projekt();
    geladen->Projektdateiname = ausgabe;
    QString grund;
    ASSERT_TRUE(Projekt_Laden(*geladen, &grund)) << grund.toStdString();
    EXPECT_EQ(geladen->Anzahl_Straenge, 2);
    EXPECT_EQ(geladen->Straenge[1].Strangname, QStringLiteral("Vorlauf Halle 3"));
    EXPECT_NEAR(geladen->Teile[1][1].dp_Teil, dp_ventil, 1e-12);
    EXPECT_NEAR(geladen->Teile[1][2].dp_Teil, dp_rohr, 1e-12);
    EXPECT_NEAR(geladen->Straenge[1].Pende, 2 - dp_ventil - dp_rohr, 1e-12);
    EXPECT_NEAR(geladen->Teile[2][1].dp_Teil, dp_gasrohr, 1e-12);
    EXPECT_NEAR(geladen->Straenge[2].Pende, 1 - dp_gasrohr, 1e-12);
}

TEST_F(Kommandozeile, AusgabedateiMitDemDezimaltrennerDesGebietsschemas)
{
    if (!gebietsschema_aus_lc_all())
        GTEST_SKIP() << "Das Zahlenformat folgt hier nicht LC_ALL";
    const QString ausgabe = pfad("Ergebnis.Pro");
    const Lauf lauf = berechnen({"-o", ausgabe}, "de_DE.UTF-8");
    ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    const QString text = QString::fromLatin1(datei_lesen(ausgabe));
    // The valve's pressure loss, with a comma.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("(^|\\n)0,1274237145941"))));
    // No line may consist only of a number with a decimal point, optionally negative, ending in LF
    // or CRLF. Every decimal number written alone on a line must therefore use the comma.
    const QRegularExpression zahl_mit_punkt(QStringLiteral("(^|\\n)-?\\d+\\.\\d+\\r?\\n"));
    EXPECT_FALSE(text.contains(zahl_mit_punkt));
}

TEST_F(Kommandozeile, LesbareTabelle)
{
    const Lauf lauf = berechnen();
    ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    // "0.1274" is dp_ventil rounded to four places under C.UTF-8.
    for (const char* text :
         {"Vorlauf Halle 3", "Druckluft", "Wasser", "p Anfang [bar]", "T Anfang [°C]", "Δp [bar]",
          "ΔT [K]", "Massenstrom [kg/h]", "w aus [m/s]", "Absperrklappe", "0.1274"})
        EXPECT_TRUE(lauf.aus.contains(QString::fromUtf8(text))) << text;
    // The text table must not begin with '{' once leading whitespace is trimmed.
    EXPECT_FALSE(lauf.aus.trimmed().startsWith(u'{'));
}

TEST_F(Kommandozeile, GleichzeitigBerechnetGibtDasselbeWieEinzeln)
{
    // Fourteen runs of every kind, among them failures with their messages, each calculated
    // with 100 loops; their order matters and the runs take different times.
    P->Anz_Schleifen = 100;
    P->Anzahl_Straenge = 14;
    const StrangRecord wasser = P->Straenge[1], luft = P->Straenge[2];
    for (int s = 3; s <= 14; ++s) {
        StrangRecord& r = P->Straenge[s];
        // Odd runs copy the water run and even runs the air run. Prel rises by s/10 on the copied
        // value: run 5 starts at 2 + 0.5 = 2.5 and run 4 at 1 + 0.4 = 1.4.
        r = s % 2 ? wasser : luft;
        r.Strangname = QStringLiteral("Strang %1").arg(s);
        r.Prel += s / 10.0L;
        const bool gas = s % 2 == 0;
        // Run s gets s parts. Every third part is a pipe, 0.5 m for gas and 20·i m for liquid. The
        // other parts are elements, except liquid parts with i % 3 == 2, which become T-pieces.
        // Run 5 (water) gives: element of zeta 0.5, T-piece of type 3, a 60 m pipe, element of
        // zeta 2, then T-piece of type 6.
        for (int i = 1; i <= s; ++i)
            P->Teile[s][i] = i % 3 == 0 ? rohr(gas ? 0.5L : 20 * i)
                             : i % 3 == 1 || gas
                                 ? element(gas ? 0.1L : 0.5L * i)
                                 : tstueck(i % 6 + 1, 90, 40, r.QNorm / 4, Einheit_Nm3);
        r.Anz_Teile = s;
    }
    P->Straenge[5].k = 0;                                     // no friction factor
    P->Straenge[7].Mediumdatei = QStringLiteral("Fehlt.FLU"); // medium not readable
    P->Straenge[9].Trel = 150;                                // outside the table
    P->Straenge[11].Waerme_berechnen = true;
    P->Straenge[11].Isolierdicke = 30;
    P->Straenge[12].Prel = -0.9L; // the pressure is used up
    P->Teile[13][2].d2_innen = 0; // a T-piece without branch
    const QString ausgabe_einzeln = pfad("Einzeln.Pro"),
                  ausgabe_gleichzeitig = pfad("Gleichzeitig.Pro");
    // Both the JSON form and the text form are checked. In each, -j 1 gives the reference, and -j
    // 2, 3 and 8 must reproduce the exit code, stdout, stderr and the written file byte for byte.
    for (const QStringList& form : QList<QStringList>{{"--json"}, {}}) {
        const Lauf einzeln = berechnen(form + QStringList{"-j", "1", "-o", ausgabe_einzeln});
        // The exit code is 1 because some runs fail on purpose.
        ASSERT_EQ(einzeln.code, 1) << einzeln.fehler.toStdString();
        for (const char* meldung :
             {"Berechnungsfehler bei Teil Nr.:", "Fehler beim Lesen der Mediumsdatei!",
              "Für 150 °C liegt kein Dichtewert vor", "Eingabedaten fehlerhaft"})
            EXPECT_TRUE(einzeln.aus.contains(QString::fromUtf8(meldung))) << meldung;
        if (form.isEmpty()) {
            // In the text form, exactly five of the fourteen runs are reported as not calculated.
            EXPECT_EQ(einzeln.aus.count(QStringLiteral("Nicht berechnet.")), 5)
                << einzeln.aus.toStdString();
        }
        for (const char* arbeiter : {"2", "3", "8"}) {
            const Lauf gleichzeitig =
                berechnen(form + QStringList{"-j", arbeiter, "-o", ausgabe_gleichzeitig});
            EXPECT_EQ(gleichzeitig.code, einzeln.code) << arbeiter;
            EXPECT_EQ(gleichzeitig.aus, einzeln.aus) << arbeiter;
            EXPECT_EQ(gleichzeitig.fehler, einzeln.fehler) << arbeiter;
            EXPECT_EQ(datei_lesen(ausgabe_gleichzeitig), datei_lesen(ausgabe_einzeln)) << arbeiter;
        }
    }
    // -j 0 is a bad call and ends with code 2.
    EXPECT_EQ(berechnen({"-j", "0"}).code, 2);

    // Beside a failed classic run, today's result or refusal is still shown.
    const Lauf beide = berechnen({"--verfahren", "beide", "-j", "1"});
    EXPECT_GE(beide.aus.count(QStringLiteral("Nicht berechnet.\n  Nach heutigem Stand:")), 3)
        << beide.aus.toStdString();
}

TEST_F(Kommandozeile, FalscherAufruf)
{
    const QString datei = speichern();
    // Each call is wrong in one way: no command, an unknown command, a missing project, an unknown
    // option, an option with no value or a bad one, an empty path, a second project, reports given
    // to berechnen, drucken with --json or without -o, and a report name drucken refuses.
    const QList<QStringList> aufrufe = {
        {},
        {"rechnen", datei},
        {"berechnen"},
        {"berechnen", datei, "--unbekannt"},
        {"berechnen", datei, "--strang"},
        {"berechnen", datei, "--strang", "zwei"},
        {"berechnen", datei, "-o"},
        {"berechnen", datei, "-o", ""},
        {"drucken", datei, "-o", ""},
        {"berechnen", datei, "--csv", ""},
        {"berechnen", datei, "--daten"},
        {"berechnen", datei, "zweite.Pro"},
        {"berechnen", datei, "--berichte", "teile"},
        {"berechnen", datei, "-j", "null"},
        {"drucken", datei, "--json", "-o", pfad("bericht.pdf")},
        {"drucken", datei},
        {"drucken", datei, "-o", pfad("bericht.pdf"), "--berichte", "alle"},
    };
    for (const QStringList& argumente : aufrufe) {
        const Lauf lauf = starten(argumente);
        const std::string name = argumente.join(' ').toStdString();
        // Every bad call must end with code 2, the usage line on stderr and nothing on stdout.
        EXPECT_EQ(lauf.code, 2) << name;
        EXPECT_TRUE(lauf.fehler.contains(QStringLiteral("berechnen EINGABE.Pro"))) << name;
        EXPECT_TRUE(lauf.aus.isEmpty()) << name;
    }
}

TEST_F(Kommandozeile, HilfeUndVersionAufDerStandardausgabe)
{
    for (const QStringList& argumente :
         QList<QStringList>{{"--help"}, {"-h"}, {"berechnen", "--help"}}) {
        const Lauf lauf = starten(argumente);
        EXPECT_EQ(lauf.code, 0) << argumente.join(' ').toStdString();
        EXPECT_TRUE(lauf.aus.contains(QStringLiteral("berechnen EINGABE.Pro")));
        EXPECT_TRUE(lauf.aus.contains(QStringLiteral("Rückgabewert")));
        // Asked-for help goes to stdout with code 0 and nothing on stderr, unlike the usage text
        // after a bad call.
        EXPECT_TRUE(lauf.fehler.isEmpty());
    }
    const Lauf lauf = starten({"--version"});
    EXPECT_EQ(lauf.code, 0);
    EXPECT_TRUE(lauf.aus.contains(
        QRegularExpression(QStringLiteral("^flusszehrung-cli \\(Flusszehrung\\) \\d+\\.\\d+"))))
        << lauf.aus.toStdString();
    EXPECT_TRUE(lauf.aus.contains(QStringLiteral("GPLv3+")));
}

TEST_F(Kommandozeile, AngabenVorDemBefehl)
{
    const QString datei = speichern();
    // Options placed before the command must work as they do after the project.
    const Lauf lauf = starten({"--json", "--daten", ordner.path(), "berechnen", datei});
    EXPECT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    EXPECT_EQ(straenge(lauf).size(), 2);
}

// Without XDG_RUNTIME_DIR (a cron job, a container, su) the commands that draw succeed without a
// word on stderr.
TEST_F(Kommandozeile, OhneLaufzeitordnerNichtsAufDerFehlerausgabe)
{
    const QString datei = speichern();
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    umgebung.remove(QStringLiteral("FLUSSZEHRUNG_DATEN"));
    // The environment is built by hand, because starten takes no environment. LC_ALL and
    // FLUSSZEHRUNG_DATEN are set as in starten, and XDG_RUNTIME_DIR is removed as well.
    umgebung.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    const struct {
        QStringList argumente;
        QString pdf;
    } faelle[] = {
        {{"drucken", datei, "--berechnen", "--daten", ordner.path(), "-o"}, pfad("bericht.pdf")},
        {{"drucken", datei, "--berechnen", "--berichte", "uebersicht,vergleich", "--daten",
          ordner.path(), "-o"},
         pfad("uebersicht.pdf")},
        {{"pruefen", "--daten", daten_pfad(), "-o"}, pfad("pruefbericht.pdf")},
    };
    // The PDF path is added after -o. stderr must be exactly empty, and the file must begin with
    // the PDF header.
    for (const auto& f : faelle) {
        const std::string name = f.argumente.join(' ').toStdString();
        const Lauf lauf = ausfuehren(cli_pfad(), f.argumente + QStringList{f.pdf}, umgebung);
        EXPECT_EQ(lauf.code, 0) << name;
        EXPECT_EQ(lauf.fehler.toStdString(), "") << name;
        EXPECT_TRUE(datei_lesen(f.pdf).startsWith("%PDF-")) << name;
    }
}

#ifdef FZ_MIT_PROGRAMM
TEST(Programm, HilfeUndVersionOhneAnzeige)
{
    qt_anwendung();
    QProcessEnvironment ohne_anzeige = QProcessEnvironment::systemEnvironment();
    // With the display variables removed, the GUI program must still answer --help and --version
    // on stdout with code 0.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        ohne_anzeige.remove(QString::fromLatin1(name));
    const Lauf hilfe = ausfuehren(programm_pfad(), {"--help"}, ohne_anzeige);
    EXPECT_EQ(hilfe.code, 0) << hilfe.fehler.toStdString();
    EXPECT_TRUE(hilfe.aus.startsWith(QStringLiteral("Aufruf: flusszehrung")));
    EXPECT_TRUE(hilfe.aus.contains(QStringLiteral("--daten ORDNER")));
    const Lauf version = ausfuehren(programm_pfad(), {"--version"}, ohne_anzeige);
    EXPECT_EQ(version.code, 0);
    EXPECT_TRUE(version.aus.contains(QStringLiteral("GPLv3+")));

    QProcessEnvironment unsichtbar = ohne_anzeige;
    unsichtbar.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // For the unknown option QT_QPA_PLATFORM is set to offscreen. The call must still end with
    // code 2, the German message on stderr and nothing on stdout.
    const Lauf falsch = ausfuehren(programm_pfad(), {"--unbekannt"}, unsichtbar);
    EXPECT_EQ(falsch.code, 2);
    EXPECT_TRUE(falsch.fehler.contains(QStringLiteral("Unbekannte Angabe „--unbekannt“.")));
    EXPECT_TRUE(falsch.aus.isEmpty());
}
#endif

TEST_F(Kommandozeile, UnlesbaresProjekt)
{
    // Neither a missing file nor this file can be read as a project. Both are bad calls: code 2, a
    // reason on stderr and nothing on stdout.
    datei_schreiben(pfad("Kaputt.Pro"), "zwei\r\n100\r\n");
    for (const QString& datei : {pfad("Fehlt.Pro"), pfad("Kaputt.Pro")}) {
        const Lauf lauf = starten({"berechnen", datei, "--daten", ordner.path(), "--json"});
        EXPECT_EQ(lauf.code, 2) << datei.toStdString();
        EXPECT_FALSE(lauf.fehler.trimmed().isEmpty()) << datei.toStdString();
        EXPECT_TRUE(lauf.aus.isEmpty()) << datei.toStdString();
    }
}

#if defined(Q_OS_UNIX)
// File errors in the program's own German words with the full path, also where the system
// speaks English; pipes and folders are refused at once instead of blocking or being replaced.
TEST_F(Kommandozeile, DateifehlerAufDeutschMitVollemPfad)
{
    const QString datei = speichern();
    const QString pipe = pfad("pipe.Pro");
    // The pipe is created with permissions 0644, and the test stops if mkfifo fails.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    ASSERT_TRUE(QDir(ordner.path()).mkdir("ordner"));
    const QString kein = QStringLiteral("Ist eine benannte Pipe (FIFO), keine gewöhnliche Datei");
    const struct {
        QStringList argumente;
        QString meldung;
    } faelle[] = {
        {{"berechnen", pfad("Fehlt.Pro")},
         QStringLiteral("Die Datei „%1“ kann nicht gelesen werden: Datei nicht gefunden.")
             .arg(pfad("Fehlt.Pro"))},
        {{"berechnen", pipe},
         QStringLiteral("Die Datei „%1“ kann nicht gelesen werden: %2.").arg(pipe, kein)},
        {{"berechnen", datei, "-o", pipe},
         QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: %2.").arg(pipe, kein)},
        {{"drucken", datei, "-o", pfad("ordner")},
         QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: Ist ein Ordner.")
             .arg(pfad("ordner"))},
        {{"berechnen", datei, "-o", pfad("fehlt/neu.Pro")},
         QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: Der Ordner existiert nicht.")
             .arg(pfad("fehlt/neu.Pro"))},
    };
    for (const auto& f : faelle) {
        const std::string name = f.argumente.join(' ').toStdString();
        // Locale C is used, so the system's own error texts would be English, while the expected
        // messages are the German ones.
        const Lauf lauf = starten(f.argumente + QStringList{"--daten", ordner.path()}, "C");
        EXPECT_EQ(lauf.code, 2) << name;
        EXPECT_TRUE(lauf.fehler.contains(f.meldung)) << name << "\n" << lauf.fehler.toStdString();
    }
    // After all calls the pipe is still a FIFO and the folder still a folder: no output file
    // replaced either of them.
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(QFileInfo(pfad("ordner")).isDir());
}

TEST_F(Kommandozeile, VollerDatentraegerAufDeutsch)
{
    // A file-size limit breaks the write off as a full disk does.
    const QString datei = speichern();
    const QString pdf = pfad("bericht.pdf");
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    // ulimit -f 1 limits the file size for the CLI started by exec. $0 to $3 are the arguments
    // after the script: the CLI path, the project, the PDF path and the data folder.
    const Lauf lauf =
        ausfuehren(QStringLiteral("/bin/sh"),
                   {"-c", "ulimit -f 1; exec \"$0\" drucken \"$1\" -o \"$2\" --daten \"$3\"",
                    cli_pfad(), datei, pdf, ordner.path()},
                   umgebung);
    EXPECT_EQ(lauf.code, 2);
    EXPECT_TRUE(
        lauf.fehler.contains(QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: Der "
                                            "Datenträger ist voll oder die Datei zu groß.")
                                 .arg(pdf)))
        << lauf.fehler.toStdString();
    // After the broken write, no partial PDF is left behind.
    EXPECT_FALSE(QFileInfo::exists(pdf));
}
#endif

} // namespace

namespace {

// Like straenge in the fixture, but returns the whole top-level object, which the design test
// reads for keys other than straenge.
QJsonObject json_objekt(const Lauf& lauf)
{
    QJsonParseError fehler;
    const QJsonDocument doc = QJsonDocument::fromJson(lauf.aus.toUtf8(), &fehler);
    EXPECT_EQ(fehler.error, QJsonParseError::NoError) << lauf.aus.toStdString();
    return doc.object();
}

// auslegen: the flow for an end pressure (found, or a German reason and exit 1), the size table
// with the smallest size that meets every limit, and calls it refuses.
TEST_F(Kommandozeile, AuslegenDurchflussUndNennweite)
{
    const QString datei = speichern();
    const QStringList basis{"auslegen", datei, "--daten", ordner.path(), "--json"};
    // The end pressure is given as "0,5" with a comma under C.UTF-8 and must be accepted.
    Lauf lauf = starten(basis + QStringList{"--enddruck", "0,5"});
    ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    QJsonObject j = json_objekt(lauf);
    EXPECT_TRUE(j.value("gefunden").toBool());
    EXPECT_GT(j.value("qkg").toDouble(), 0);
    // The tolerance scales with the pressure to be lost: it is 1e-6 times the gap between the
    // start pressure of the Akt() run and 0.5.
    EXPECT_NEAR(j.value("enddruck").toDouble(), 0.5, 1e-6 * (double(P->Akt().Prel) - 0.5));
    EXPECT_TRUE(j.value("meldungen").toArray().isEmpty());

    // Gas down to a vacuum: not to be had, and the reason says why.
    lauf = starten(basis + QStringList{"--strang", "2", "--druckverlust", "1000"});
    EXPECT_EQ(lauf.code, 1);
    j = json_objekt(lauf);
    EXPECT_FALSE(j.value("gefunden").toBool());
    EXPECT_TRUE(j.value("qkg").isNull());
    ASSERT_EQ(j.value("meldungen").toArray().size(), 1);
    EXPECT_FALSE(j.value("meldungen").toArray()[0].toString().isEmpty());

    lauf = starten(basis + QStringList{"--nennweite", "--v-max", "1.5"});
    ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    j = json_objekt(lauf);
    const QJsonArray groessen = j.value("groessen").toArray();
    ASSERT_EQ(groessen.size(), 20); // the size list
    ASSERT_TRUE(j.value("gewaehlt").isDouble());
    const int gewaehlt = j.value("gewaehlt").toInt();
    for (int i = 0; i < groessen.size(); ++i) {
        const QJsonObject g = groessen[i].toObject();
        EXPECT_GT(g.value("da").toDouble(), 0);
        EXPECT_GT(g.value("s").toDouble(), 0);
        if (!g.value("berechnet").toBool())
            continue;
        // A size meets the limit exactly when its w_max is at most 1.5. gewaehlt is the first size
        // that does, so sizes before it fail and all from it on pass. With gewaehlt 7, calculated
        // sizes 0 to 6 must fail and 7 to 19 must pass.
        EXPECT_EQ(g.value("erfuellt").toBool(), g.value("w_max").toDouble() <= 1.5) << i;
        EXPECT_EQ(i >= gewaehlt, g.value("erfuellt").toBool()) << i;
        EXPECT_TRUE(g.value("dp").isDouble());
    }

    // Each bad call is paired with a text its message must contain; all of them end with code 2.
    struct Falsch {
        QStringList angaben;
        const char* grund;
    } falsch[] = {
        {{}, "genau eine Aufgabe"},
        {{"--enddruck", "1", "--nennweite"}, "genau eine Aufgabe"},
        {{"--enddruck", "x"}, "Nach --enddruck folgt"},
        {{"--enddruck", "1", "--v-max", "2"}, "nur mit --nennweite"},
        {{"--nennweite", "--katalog", "Gibtsnicht"}, "„Gibtsnicht“"},
    };
    for (const Falsch& f : falsch) {
        lauf = starten(QStringList{"auslegen", datei, "--daten", ordner.path()} + f.angaben);
        EXPECT_EQ(lauf.code, 2) << f.grund;
        EXPECT_TRUE(lauf.fehler.contains(QString::fromUtf8(f.grund))) << lauf.fehler.toStdString();
    }
}

} // namespace

// "netz" gives every run and consumer of the linked network, and a network it refuses ends with
// code 1 and its reasons under "meldungen".
TEST_F(Kommandozeile, NetzJeStrangUndVerbraucher)
{
    const QString datei = testdaten() + QStringLiteral("/netz_heizung.Pro");
    Lauf lauf = starten({"netz", datei, "--json", "--daten", daten_pfad()});
    ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    QJsonObject netz = QJsonDocument::fromJson(lauf.aus.toUtf8()).object();
    EXPECT_TRUE(netz.value("berechnet").toBool());
    const QJsonArray straenge = netz.value("straenge").toArray();
    ASSERT_EQ(straenge.size(), 4);
    EXPECT_EQ(straenge[0].toObject().value("Q2").toArray()[0].toObject().value("Q2").toDouble(),
              600);
    const QJsonArray verbraucher = netz.value("verbraucher").toArray();
    ASSERT_EQ(verbraucher.size(), 2);
    // unguenstigster is an index into the verbraucher array.
    EXPECT_EQ(verbraucher[netz.value("unguenstigster").toInt()].toObject().value("name"),
              QStringLiteral("Heizkörper B"));
    EXPECT_TRUE(netz.contains("pumpe"));

    QByteArray inhalt = datei_lesen(datei);
    // A copy with Rechenverfahren switched to klassisch is refused with exit 1. The reason appears
    // in the JSON messages and, without --json, on stderr.
    inhalt.replace("Rechenverfahren=heute", "Rechenverfahren=klassisch");
    const QString klassisch = ordner.filePath(QStringLiteral("klassisch.Pro"));
    datei_schreiben(klassisch, inhalt);
    lauf = starten({"netz", klassisch, "--json", "--daten", daten_pfad()});
    EXPECT_EQ(lauf.code, 1);
    netz = QJsonDocument::fromJson(lauf.aus.toUtf8()).object();
    EXPECT_FALSE(netz.value("berechnet").toBool());
    EXPECT_TRUE(netz.value("meldungen").toArray()[0].toString().contains("nach heutigem Stand"));
    lauf = starten({"netz", klassisch, "--daten", daten_pfad()});
    EXPECT_EQ(lauf.code, 1);
    EXPECT_TRUE(lauf.fehler.contains("nach heutigem Stand")) << lauf.fehler.toStdString();
}

// "netz -o" writes the report "Netz" as a PDF beside the usual output: the consumers and the index
// circuit for a network, the reasons for one that cannot be calculated (exit code 1 all the same).
TEST_F(Kommandozeile, NetzBerichtAlsPdf)
{
    const QString datei = testdaten() + QStringLiteral("/netz_heizung.Pro");
    QByteArray inhalt = datei_lesen(datei);
    inhalt.replace("Rechenverfahren=heute", "Rechenverfahren=klassisch");
    const QString klassisch = ordner.filePath(QStringLiteral("klassisch.Pro"));
    datei_schreiben(klassisch, inhalt);
    const struct {
        QString projekt;
        int code;
        QStringList texte;
    } faelle[] = {
        {datei, 0, {"Heizkörper A", "Heizkörper B", "ungünstigster Strang", "Förderhöhe"}},
        {klassisch, 1, {"Das Netz kann nicht berechnet werden", "nach heutigem Stand"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.projekt.toStdString());
        const QString pdf = pfad("netz.pdf");
        // The PDF is removed before each case, so the header check below cannot see the file left
        // by the previous case.
        QFile::remove(pdf);
        const Lauf lauf = starten({"netz", f.projekt, "--daten", daten_pfad(), "-o", pdf});
        EXPECT_EQ(lauf.code, f.code) << lauf.fehler.toStdString();
        // A PDF is written even for the refused network, which still ends with code 1.
        ASSERT_TRUE(datei_lesen(pdf).startsWith("%PDF-"));
        // The texts are read with poppler's pdftotext, which the Windows tests under Wine lack.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            continue;
        const Lauf text = ausfuehren(QStringLiteral("pdftotext"), {pdf, "-"},
                                     QProcessEnvironment::systemEnvironment());
        ASSERT_EQ(text.code, 0) << text.fehler.toStdString();
        for (const QString& t : f.texte)
            EXPECT_TRUE(text.aus.simplified().contains(t)) << t.toStdString();
    }
}

// With the pump's efficiency in the project, "netz" gives its shaft power beside the hydraulic
// one, in the text and under "pumpe" in the JSON.
TEST_F(Kommandozeile, NetzMitWellenleistung)
{
    const QString datei = ordner.filePath(QStringLiteral("wirkungsgrad.Pro"));
    // The efficiency line is appended to a copy of the test network. With 40, the shaft power must
    // be the hydraulic power divided by 0.4.
    datei_schreiben(datei, datei_lesen(testdaten() + QStringLiteral("/netz_heizung.Pro")) +
                               "Pumpe_Wirkungsgrad=40\r\n");
    Lauf lauf = starten({"netz", datei, "--json", "--daten", daten_pfad()});
    ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    const QJsonObject pumpe =
        QJsonDocument::fromJson(lauf.aus.toUtf8()).object().value("pumpe").toObject();
    const double leistung = pumpe.value("leistung").toDouble();
    ASSERT_GT(leistung, 0);
    // The tolerance is relative to the hydraulic power.
    EXPECT_NEAR(pumpe.value("wellenleistung").toDouble(), leistung / 0.4, 1e-9 * leistung);

    lauf = starten({"netz", datei, "--daten", daten_pfad()});
    ASSERT_EQ(lauf.code, 0) << lauf.fehler.toStdString();
    // In the text form both powers are printed with one decimal place, just as arg(…, 0, 'f', 1)
    // formats them here.
    EXPECT_TRUE(lauf.aus.contains(QStringLiteral("hydraulische Leistung %1 W, Wellenleistung %2 W "
                                                 "bei 40 % Wirkungsgrad\n")
                                      .arg(leistung, 0, 'f', 1)
                                      .arg(leistung / 0.4, 0, 'f', 1)))
        << lauf.aus.toStdString();
}
