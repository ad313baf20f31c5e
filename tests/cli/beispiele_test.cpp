// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped example projects calculate without a message with the shipped media.
#include <gtest/gtest.h>

#include "ergebnisse.h"
#include "projektdatei.h"
#include "pruefhilfen.h"
#include "testhilfen.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <string_view>

namespace {

// The CLI gets this folder through --daten on every call in this file, and the example projects
// are looked up under its Beispiele subfolder.
QString datenordner()
{
    return daten_pfad();
}

// Holds one CLI run as these tests read it: the exit code, the stderr text and three values from
// the JSON on stdout. When the process does not finish normally, code stays -1 and the arrays stay
// empty, so the caller's checks on code and straenge fail.
struct Ergebnis {
    int code = -1;
    QJsonArray straenge;
    QString fehler;
    bool netz = false; // netz: the network was calculated
    // These are the top-level messages; the loop over all examples expects them empty whenever the
    // network was calculated.
    QJsonArray meldungen;
};

// Runs the CLI in JSON mode with one command on one project and parses what it prints. LC_ALL is
// set to the given locale so each test can pick how numbers are read and written.
// FLUSSZEHRUNG_DATEN is removed, so a value set in the test machine's environment cannot reach the
// child process.
Ergebnis aufrufen(const QString& befehl, const QString& projekt, const QString& gebietsschema,
                  const QStringList& weitere = {})
{
    kernanwendung();
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("LC_ALL"), gebietsschema);
    umgebung.remove(QStringLiteral("FLUSSZEHRUNG_DATEN"));
    prozess.setProcessEnvironment(umgebung);
    // The arguments are befehl, the project path, --daten with the folder, --json, and then
    // weitere. Because the caller's extras come last, options such as --csv and its path can be
    // added without repeating the fixed ones.
    prozess.start(cli_pfad(), QStringList{befehl, projekt, QStringLiteral("--daten"), datenordner(),
                                          QStringLiteral("--json")} +
                                  weitere);
    Ergebnis e;
    // This waits up to 60 seconds. On a timeout or a crash the function returns e untouched, with
    // code -1 and every array empty.
    if (!prozess.waitForFinished(60000) || prozess.exitStatus() != QProcess::NormalExit)
        return e;
    e.code = prozess.exitCode();
    e.fehler = QString::fromUtf8(prozess.readAllStandardError());
    // If stdout is not a JSON object, fromJson yields a null document whose object() is empty.
    // straenge and meldungen then come back empty and netz comes back false.
    const QJsonObject wurzel = QJsonDocument::fromJson(prozess.readAllStandardOutput()).object();
    e.straenge = wurzel.value("straenge").toArray();
    // netz is true only when the top-level berechnet is a JSON true; a missing key or any other
    // value gives false.
    e.netz = wurzel.value("berechnet").toBool();
    e.meldungen = wurzel.value("meldungen").toArray();
    return e;
}

// This is the berechnen command with the same fixed arguments. The loop over all examples falls
// back to it when netz does not calculate a network.
Ergebnis berechnen(const QString& projekt, const QString& gebietsschema,
                   const QStringList& weitere = {})
{
    return aufrufen(QStringLiteral("berechnen"), projekt, gebietsschema, weitere);
}

// Every .Pro file in Beispiele runs under two locales. The three named projects must be among
// them, so an empty or renamed folder cannot pass by looping over nothing.
TEST(Beispielprojekte, CalculateWithoutAMessage)
{
    const QDir beispiele(datenordner() + QStringLiteral("/Beispiele"));
    const QStringList projekte = beispiele.entryList({QStringLiteral("*.Pro")}, QDir::Files);
    EXPECT_TRUE(projekte.contains(QStringLiteral("Heizungsleitung.Pro")));
    EXPECT_TRUE(projekte.contains(QStringLiteral("Druckluftleitung.Pro")));
    EXPECT_TRUE(projekte.contains(QStringLiteral("Heizungsnetz.Pro")));

    for (const QString& projekt : projekte) {
        // The files hold decimal points; German settings must read them as well.
        for (const char* gebietsschema : {"C.UTF-8", "de_DE.UTF-8"}) {
            SCOPED_TRACE(projekt.toStdString() + " " + gebietsschema);
            // A network's runs take their flows from the network, the others are calculated
            // one by one.
            const QString pfad = beispiele.filePath(projekt);
            const QString schema = QString::fromLatin1(gebietsschema);
            // netz is tried first. If it calculated the network, its top-level messages must be
            // empty and its runs are checked as they came. Otherwise e is replaced by a berechnen
            // run of the same file, so the checks below apply to whichever result counts.
            Ergebnis e = aufrufen(QStringLiteral("netz"), pfad, schema);
            if (e.netz)
                EXPECT_EQ(e.meldungen, QJsonArray());
            else
                e = berechnen(pfad, schema);
            EXPECT_EQ(e.code, 0) << e.fehler.toStdString();
            // This is an ASSERT because an empty list would let the loop below pass without
            // checking anything. A failure here ends the whole test, not just this project.
            ASSERT_FALSE(e.straenge.isEmpty());
            for (const QJsonValue& v : e.straenge) {
                const QJsonObject s = v.toObject();
                // In network mode a run's own berechnet flag is not required, since e.netz already
                // covers the whole network. From berechnen, every run must report berechnet
                // itself.
                EXPECT_TRUE(e.netz || s.value("berechnet").toBool())
                    << s.value("name").toString().toStdString();
                EXPECT_EQ(s.value("meldungen").toArray(), QJsonArray());
                // Every run must lose some pressure, so dp has to be strictly above zero.
                EXPECT_GT(s.value("dp").toDouble(), 0);
            }
        }
    }
}

TEST(Beispielprojekte, ShowWhatTheyAreMeantToShow)
{
    const QString beispiele = datenordner() + QStringLiteral("/Beispiele/");

    // The heating line loses heat along its pipes.
    const Ergebnis heizung = berechnen(beispiele + "Heizungsleitung.Pro", "C.UTF-8");
    ASSERT_EQ(heizung.straenge.size(), 1);
    // dt must be strictly positive, so a temperature change was calculated along the one run.
    EXPECT_GT(heizung.straenge[0].toObject().value("dt").toDouble(), 0);

    // The compressed-air line has T-pieces and fittings.
    const Ergebnis luft = berechnen(beispiele + "Druckluftleitung.Pro", "C.UTF-8");
    ASSERT_EQ(luft.straenge.size(), 1);
    int t_stuecke = 0;
    int armaturen = 0;
    // Parts are counted by their Typ code: types 1 to 6 count as T-pieces and type 100 as a
    // fitting. Each comparison adds 0 or 1. For example, types 0, 3, 100, 5, 100 give t_stuecke 2
    // and armaturen 2.
    for (const QJsonValue& t : luft.straenge[0].toObject().value("teile").toArray()) {
        const int typ = t.toObject().value("Typ").toInt();
        t_stuecke += typ >= 1 && typ <= 6;
        armaturen += typ == 100;
    }
    EXPECT_GE(t_stuecke, 2);
    EXPECT_GE(armaturen, 2);
}

// Reads a CSV file: fields in quotes may hold the separator and doubled quotes.
QList<QStringList> csv_lesen(const QString& pfad, QChar trenner)
{
    // The file must begin with the UTF-8 byte order mark; mid(3) below drops those three bytes
    // before decoding.
    const QByteArray inhalt = datei_lesen(pfad);
    EXPECT_TRUE(inhalt.startsWith("\xEF\xBB\xBF"));
    QList<QStringList> zeilen;
    // Rows are split on CRLF before quotes are looked at, so a field is read as holding no line
    // break. Empty rows are dropped.
    for (const QString& z :
         QString::fromUtf8(inhalt.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        // Each row starts with one empty field. A row with no separator therefore yields one
        // field, and a trailing separator yields a trailing empty field.
        QStringList felder{QString()};
        bool zitat = false;
        for (qsizetype i = 0; i < z.size(); ++i) {
            // Inside quotes, a doubled quote adds one quote character and skips the second one. A
            // lone quote only toggles the quoted state and is not kept. For example, the text
            // "a""b;c" read with ';' gives the single field a"b;c.
            if (zitat && z[i] == u'"' && i + 1 < z.size() && z[i + 1] == u'"')
                felder.last() += z[++i];
            else if (z[i] == u'"')
                zitat = !zitat;
            else if (z[i] == trenner && !zitat)
                felder << QString();
            else
                felder.last() += z[i];
        }
        zeilen << felder;
    }
    return zeilen;
}

// Runs berechnen with --csv on two examples in three settings. Every CSV cell is compared with the
// JSON of the same run, part by part and column by column.
TEST(Beispielprojekte, CsvMatchesTheJsonFieldByField)
{
    const QString beispiele = datenordner() + QStringLiteral("/Beispiele/");
    QTemporaryDir ordner;
    // Each case gives a locale, extra options, the expected field separator and the expected
    // decimal mark. German settings give ';' and ','. Adding --csv-trenner ',' under German
    // settings must switch the decimal mark to '.'. C.UTF-8 gives ';' and '.'.
    struct Fall {
        const char* gebietsschema;
        QStringList optionen;
        QChar trenner, dezimal;
    } faelle[] = {
        {"de_DE.UTF-8", {}, u';', u','},
        {"de_DE.UTF-8", {"--csv-trenner", ","}, u',', u'.'},
        {"C.UTF-8", {}, u';', u'.'},
    };
    for (const QString projekt : {"Heizungsleitung.Pro", "Druckluftleitung.Pro"}) {
        for (const Fall& f : faelle) {
            // When gebietsschema_aus_lc_all() is false, only the C.UTF-8 case runs, because the
            // German cases depend on LC_ALL choosing the number format.
            if (!gebietsschema_aus_lc_all() && std::string_view(f.gebietsschema) != "C.UTF-8")
                continue;
            SCOPED_TRACE(projekt.toStdString() + " " + f.gebietsschema + " " +
                         f.optionen.join(u' ').toStdString());
            // One path is reused for every case, and each case reads the file right after its own
            // run.
            const QString csv = QDir(ordner.path()).filePath(QStringLiteral("e.csv"));
            const Ergebnis e = berechnen(beispiele + projekt, QString::fromLatin1(f.gebietsschema),
                                         QStringList{"--csv", csv} + f.optionen);
            ASSERT_EQ(e.code, 0) << e.fehler.toStdString();
            const QList<QStringList> zeilen = csv_lesen(csv, f.trenner);
            ASSERT_FALSE(zeilen.isEmpty());
            EXPECT_EQ(zeilen[0].mid(0, 4),
                      (QStringList{"Strang", "Strangname", "Nr.", "Benennung"}));
            // The lambda takes the text by value, so replace works on a copy and the row itself is
            // untouched. It fails on the other decimal mark, then swaps the expected mark for '.'
            // and converts. For example, with ',' the text "0,1274" has no '.', becomes "0.1274"
            // and gives 0.1274.
            const auto zahl = [&f](QString t) {
                EXPECT_FALSE(t.contains(f.dezimal == u'.' ? u',' : u'.')) << t.toStdString();
                bool ok = false;
                const double x = t.replace(f.dezimal, u'.').toDouble(&ok);
                EXPECT_TRUE(ok) << t.toStdString();
                return x;
            };
            // Row 0 is the header, so data rows start at 1. Each part of each run takes the next
            // row, in JSON order.
            int z = 1;
            for (const QJsonValue& sv : e.straenge) {
                const QJsonObject s = sv.toObject();
                for (const QJsonValue& tv : s.value("teile").toArray()) {
                    const QJsonObject t = tv.toObject();
                    ASSERT_LT(z, zeilen.size());
                    const QStringList& c = zeilen[z++];
                    // A row has two run columns, one cell per Ergebnisspalte, and the result state
                    // last, so Ergebnisspalte k sits in cell c[2 + k].
                    ASSERT_EQ(c.size(), 2 + Anzahl_Ergebnisspalten + 1)
                        << c.join(u'|').toStdString();
                    EXPECT_EQ(c.last(), s.value("ergebnisstand").toString());
                    EXPECT_EQ(c[0].toInt(), s.value("nr").toInt());
                    EXPECT_EQ(c[1], s.value("name").toString());
                    EXPECT_EQ(c[2].toInt(), t.value("nr").toInt());
                    EXPECT_EQ(c[3], t.value("Benennung").toString());
                    // Every numeric column under its key, the same number.
                    for (int k = int(Ergebnisspalte::Stueck); k < Anzahl_Ergebnisspalten; ++k) {
                        // Each column's description gives the JSON key it is compared under and
                        // whether it is filled by the classic method.
                        const Spaltenangabe& a = Ergebnisspalte_Angabe(Ergebnisspalte(k));
                        const QString& schluessel = a.schluessel_teil;
                        if (a.sichtbar == Sichtbar::Heute) { // none by the classic method
                            EXPECT_TRUE(t.value(schluessel).isNull());
                            EXPECT_TRUE(c[2 + k].isEmpty());
                            continue;
                        }
                        // The value must be a JSON number, and it is compared exactly rather than
                        // within a tolerance. The CSV therefore has to carry as many digits as the
                        // JSON.
                        ASSERT_TRUE(t.value(schluessel).isDouble()) << schluessel.toStdString();
                        EXPECT_EQ(zahl(c[2 + k]), t.value(schluessel).toDouble())
                            << schluessel.toStdString();
                    }
                    EXPECT_GT(t.value("w").toDouble(), 0);
                    EXPECT_GT(t.value("Re").toDouble(), 0);
                }
            }
            // After the loop, z counts the header plus every part row. Equality means the CSV has
            // no rows beyond the parts.
            EXPECT_EQ(z, zeilen.size());
        }
    }
}

// Compares the results stored in each shipped file with a fresh calculation of the same file, so
// the examples must be saved with up-to-date results.
TEST(Beispielprojekte, AreShippedCalculated)
{
    const QString beispiele = datenordner() + QStringLiteral("/Beispiele/");
    for (const QString projekt : {"Heizungsleitung.Pro", "Druckluftleitung.Pro"}) {
        SCOPED_TRACE(projekt.toStdString());
        // The order is Projekt_Neu, then the file name, then Projekt_Laden, because loading reads
        // the path from Projektdateiname.
        auto P = std::make_unique<Projekt>();
        Projekt_Neu(*P);
        P->Projektdateiname = beispiele + projekt;
        ASSERT_TRUE(Projekt_Laden(*P));
        const Ergebnis e = berechnen(beispiele + projekt, "C.UTF-8");
        ASSERT_EQ(e.straenge.size(), P->Anzahl_Straenge);
        for (const QJsonValue& sv : e.straenge) {
            const QJsonObject s = sv.toObject();
            // Runs are indexed by the number the JSON reports, not by their position in the array.
            const StrangRecord& r = P->Straenge[s.value("nr").toInt()];
            // The file holds 15 significant digits of the calculated values.
            EXPECT_NEAR(double(r.Pende), s.value("Pende").toDouble(), 1e-12);
            EXPECT_NEAR(double(r.Tende), s.value("Tende").toDouble(), 1e-11);
            EXPECT_NEAR(double(r.dp), s.value("dp").toDouble(), 1e-12);
            int i = 0;
            for (const QJsonValue& tv : s.value("teile").toArray()) {
                // Parts are numbered from 1, so ++i runs before the index is used and the first
                // JSON part maps to Teile[nr][1].
                const TeilRecord& t = P->Teile[s.value("nr").toInt()][++i];
                EXPECT_NEAR(double(t.P_Anfang), tv.toObject().value("P_Anfang").toDouble(), 1e-12)
                    << i;
                EXPECT_NEAR(double(t.dp_Teil), tv.toObject().value("dp_Teil").toDouble(), 1e-12)
                    << i;
            }
        }
    }
}

} // namespace
