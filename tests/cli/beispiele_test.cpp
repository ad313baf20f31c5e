// The shipped example projects calculate without a message with the shipped media.
#include <gtest/gtest.h>

#include "pruefhilfen.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace {

QString datenordner()
{
    return QDir::cleanPath(QStringLiteral(FZ_TESTDATEN "/../../Daten"));
}

struct Ergebnis {
    int code = -1;
    QJsonArray straenge;
    QString fehler;
};

Ergebnis berechnen(const QString& projekt, const QString& gebietsschema)
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "test_cli";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
    }
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("LC_ALL"), gebietsschema);
    umgebung.remove(QStringLiteral("FLUSSZEHRUNG_DATEN"));
    prozess.setProcessEnvironment(umgebung);
    prozess.start(QStringLiteral(FZ_CLI),
                  {QStringLiteral("berechnen"), projekt, QStringLiteral("--daten"), datenordner(),
                   QStringLiteral("--json")});
    Ergebnis e;
    if (!prozess.waitForFinished(60000) || prozess.exitStatus() != QProcess::NormalExit)
        return e;
    e.code = prozess.exitCode();
    e.fehler = QString::fromUtf8(prozess.readAllStandardError());
    e.straenge = QJsonDocument::fromJson(prozess.readAllStandardOutput())
                     .object()
                     .value("straenge")
                     .toArray();
    return e;
}

TEST(Beispielprojekte, CalculateWithoutAMessage)
{
    const QDir beispiele(datenordner() + QStringLiteral("/Beispiele"));
    const QStringList projekte = beispiele.entryList({QStringLiteral("*.Pro")}, QDir::Files);
    EXPECT_TRUE(projekte.contains(QStringLiteral("Heizungsleitung.Pro")));
    EXPECT_TRUE(projekte.contains(QStringLiteral("Druckluftleitung.Pro")));

    for (const QString& projekt : projekte) {
        // The files hold decimal points; German settings must read them as well.
        for (const char* gebietsschema : {"C.UTF-8", "de_DE.UTF-8"}) {
            SCOPED_TRACE(projekt.toStdString() + " " + gebietsschema);
            const Ergebnis e =
                berechnen(beispiele.filePath(projekt), QString::fromLatin1(gebietsschema));
            EXPECT_EQ(e.code, 0) << e.fehler.toStdString();
            ASSERT_FALSE(e.straenge.isEmpty());
            for (const QJsonValue& v : e.straenge) {
                const QJsonObject s = v.toObject();
                EXPECT_TRUE(s.value("berechnet").toBool())
                    << s.value("name").toString().toStdString();
                EXPECT_EQ(s.value("meldungen").toArray(), QJsonArray());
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
    EXPECT_GT(heizung.straenge[0].toObject().value("dt").toDouble(), 0);

    // The compressed-air line has T-pieces and fittings.
    const Ergebnis luft = berechnen(beispiele + "Druckluftleitung.Pro", "C.UTF-8");
    ASSERT_EQ(luft.straenge.size(), 1);
    int t_stuecke = 0;
    int armaturen = 0;
    for (const QJsonValue& t : luft.straenge[0].toObject().value("teile").toArray()) {
        const int typ = t.toObject().value("Typ").toInt();
        t_stuecke += typ >= 1 && typ <= 6;
        armaturen += typ == 100;
    }
    EXPECT_GE(t_stuecke, 2);
    EXPECT_GE(armaturen, 2);
}

} // namespace
