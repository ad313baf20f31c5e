// SPDX-License-Identifier: GPL-3.0-or-later
// flusszehrung-cli pruefen: its exit codes, its JSON and its PDF.
#include <gtest/gtest.h>

#include "testhilfen.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

// Result of one run: code stays -1 when the process timed out or did not exit normally, so any
// comparison with a real exit code then fails.
struct Lauf {
    int code = -1;
    QByteArray aus;
    QString fehler;
};

// Starts the CLI with the "pruefen" subcommand followed by the given arguments, under a fixed
// environment: a C.UTF-8 locale so text and number output does not depend on the machine, the
// offscreen platform so no display is needed, and FLUSSZEHRUNG_DATEN removed so the caller's
// environment cannot reach the run.
Lauf pruefen(const QStringList& argumente)
{
    kernanwendung();
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    umgebung.remove(QStringLiteral("FLUSSZEHRUNG_DATEN"));
    prozess.setProcessEnvironment(umgebung);
    prozess.start(cli_pfad(), QStringList{QStringLiteral("pruefen")} + argumente);
    Lauf l;
    // Waits up to 120 seconds; on a timeout or crash the empty Lauf is returned with no output
    // collected.
    if (!prozess.waitForFinished(120000) || prozess.exitStatus() != QProcess::NormalExit)
        return l;
    l.code = prozess.exitCode();
    l.aus = prozess.readAllStandardOutput();
    l.fehler = QString::fromUtf8(prozess.readAllStandardError());
    return l;
}

QString daten()
{
    return daten_pfad();
}

// The shipped data folder with one expected value changed by a tenth.
void verfaelscht_kopieren(const QString& ziel)
{
    // Copies the .FLU and .GAS files, the pipe catalogues and the test cases, so only the one
    // edited value differs from the shipped folder.
    const QDir d(daten());
    for (const QString& f : d.entryList({"*.FLU", "*.GAS"}, QDir::Files))
        QFile::copy(d.filePath(f), ziel + "/" + f);
    QDir().mkpath(ziel + "/Rohre"); // the design cases read the pipe catalogues
    for (const QString& f : QDir(d.filePath("Rohre")).entryList(QDir::Files))
        QFile::copy(d.filePath("Rohre/" + f), ziel + "/Rohre/" + f);
    QDir().mkpath(ziel + "/Pruefung");
    const QDir p(d.filePath("Pruefung"));
    for (const QString& f : p.entryList(QDir::Files))
        QFile::copy(p.filePath(f), ziel + "/Pruefung/" + f);
    const QString npsh = ziel + "/Pruefung/Pumpe_NPSH.txt";
    QByteArray z = datei_lesen(npsh);
    // The 15 skips the length of the "Erwartet_NPSH: " marker, so start points at the number
    // itself.
    const auto start = z.indexOf("Erwartet_NPSH: ") + 15;
    const auto ende = z.indexOf('\n', start);
    // Multiplies the value by 1.1 and writes it with up to 10 significant digits, e.g. 3.5 becomes
    // 3.85.
    z.replace(start, ende - start,
              QByteArray::number(z.mid(start, ende - start).toDouble() * 1.1, 'g', 10));
    datei_schreiben(npsh, z);
}

TEST(Pruefen, RueckgabewertJeNachUrteil)
{
    QTemporaryDir falsch, leer;
    verfaelscht_kopieren(falsch.path());
    struct Fall {
        const char* was;
        QString ordner;
        int code;
    };
    // Shipped data must pass with exit 0, one altered value must give exit 1, and a folder without
    // test cases must give exit 2.
    for (const Fall& f :
         {Fall{"mitgeliefert", daten(), 0}, Fall{"ein Sollwert falsch", falsch.path(), 1},
          Fall{"keine Sammlung", leer.path(), 2}}) {
        SCOPED_TRACE(f.was);
        const Lauf l = pruefen({"--daten", f.ordner});
        EXPECT_EQ(l.code, f.code) << l.fehler.toStdString();
        const QString aus = QString::fromUtf8(l.aus);
        // Exit 2 prints no summary, so only the error text on stderr is checked.
        if (f.code == 2) {
            EXPECT_TRUE(l.fehler.contains(QStringLiteral("keine Prüffälle")))
                << l.fehler.toStdString();
            continue;
        }
        // the summary counts what the lines say
        const int heute_nicht = int(
            aus.count(QRegularExpression("nach heutigem Stand +\\S+ +\\S+ %? *nicht bestanden")));
        // The expected exit code doubles as the number of failing lines: 0 for the shipped data, 1
        // for the single altered value.
        EXPECT_EQ(heute_nicht, f.code) << aus.toStdString();
        EXPECT_TRUE(aus.contains(QStringLiteral("Nach heutigem Stand: "))) << aus.toStdString();
    }
}

TEST(Pruefen, JsonJeFall)
{
    QTemporaryDir falsch;
    verfaelscht_kopieren(falsch.path());
    const Lauf l = pruefen({"--daten", falsch.path(), "--json"});
    ASSERT_EQ(l.code, 1);
    QJsonParseError fehler;
    const QJsonObject o = QJsonDocument::fromJson(l.aus, &fehler).object();
    ASSERT_EQ(fehler.error, QJsonParseError::NoError) << l.aus.constData();
    const QJsonArray faelle = o.value("faelle").toArray();
    ASSERT_FALSE(faelle.isEmpty());
    EXPECT_FALSE(o.value("alle_heute_bestanden").toBool());
    // Only the NPSH case was altered, so all cases but one pass.
    EXPECT_EQ(o.value("bestanden_heute").toInt(), faelle.size() - 1);
    for (const QJsonValue& v : faelle) {
        const QJsonObject f = v.toObject();
        SCOPED_TRACE(f.value("fall").toString().toStdString());
        EXPECT_FALSE(f.value("quelle").toString().isEmpty());
        const double soll = f.value("erwartet").toDouble(), heute = f.value("heute").toDouble();
        // Deviation is relative to the expected value: heute 3.5 against soll 3.85 gives about
        // -9.09 percent.
        EXPECT_NEAR(f.value("abweichung_heute_prozent").toDouble(),
                    (heute - soll) / std::abs(soll) * 100, 1e-9);
        // A case passes when the absolute deviation is at most the tolerance, so a deviation
        // exactly on the limit counts as passed.
        EXPECT_EQ(f.value("heute_bestanden").toBool(),
                  std::abs(f.value("abweichung_heute_prozent").toDouble()) <=
                      f.value("toleranz_prozent").toDouble());
        EXPECT_TRUE(f.value("klassisch").isDouble());
    }
}

TEST(Pruefen, PdfBericht)
{
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath("Pruefbericht.pdf");
    const Lauf l = pruefen({"--daten", daten(), "-o", pdf});
    EXPECT_EQ(l.code, 0) << l.fehler.toStdString();
    const QByteArray inhalt = datei_lesen(pdf);
    // Only the PDF header is checked, not the report content.
    EXPECT_TRUE(inhalt.startsWith("%PDF")) << inhalt.size();

    // An unwritable file is an error of its own and leaves nothing behind.
    const QString nirgends = ordner.filePath("fehlt/Pruefbericht.pdf");
    // The folder "fehlt" is never created, so the report cannot be written; this gives exit 2, the
    // same code as an empty collection.
    const Lauf f = pruefen({"--daten", daten(), "-o", nirgends});
    EXPECT_EQ(f.code, 2);
    EXPECT_TRUE(f.fehler.contains(QStringLiteral("kann nicht geschrieben werden")))
        << f.fehler.toStdString();
    EXPECT_FALSE(QFile::exists(nirgends));
}

} // namespace
