// SPDX-License-Identifier: GPL-3.0-or-later
#include "dateien.h"

#include "fehler.h"
#include "pruefhilfen.h"
#include "testhilfen.h"
#include "textdatei.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

class Dateien : public ::testing::Test {
  protected:
    QString pfad(const QString& name) const { return QDir(ordner.path()).absoluteFilePath(name); }
    QString nativ(const QString& name) const { return QDir::toNativeSeparators(pfad(name)); }
    QTemporaryDir ordner;
};

QString lesegrund(const QString& p)
{
    QByteArray inhalt("bleibt");
    QString grund;
    EXPECT_FALSE(Datei_Lesen(p, inhalt, grund)) << p.toStdString();
    EXPECT_EQ(inhalt, QByteArray("bleibt"));
    return grund;
}

QString schreibgrund(const QString& p)
{
    try {
        Datei_Schreiben(p, "neu\r\n");
    } catch (const Fehler& f) {
        return f.text();
    }
    ADD_FAILURE() << "geschrieben: " << p.toStdString();
    return {};
}

TEST_F(Dateien, ReadsAFileByItsSize)
{
    for (qsizetype groesse : {0, 1, 4096, 300000}) {
        QByteArray inhalt(groesse, '\0');
        for (qsizetype i = 0; i < groesse; ++i)
            inhalt[i] = static_cast<char>(i * 7);
        datei_schreiben(pfad(QStringLiteral("a.bin")), inhalt);
        QByteArray gelesen;
        QString grund;
        ASSERT_TRUE(Datei_Lesen(pfad(QStringLiteral("a.bin")), gelesen, grund))
            << grund.toStdString();
        EXPECT_EQ(gelesen, inhalt);
    }
}

// File errors are told in the program's own German words, with the full path, whatever
// language the system speaks.
TEST_F(Dateien, SystemErrorsAreToldInGermanWithTheFullPath)
{
    datei_schreiben(pfad(QStringLiteral("datei.txt")), "x");
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("ordner")));
    const struct {
        QString pfad;
        bool schreiben;
        QString ursache;
    } faelle[] = {
        {QStringLiteral("fehlt.Pro"), false, QStringLiteral("Datei nicht gefunden")},
        {QStringLiteral("ordner"), false, QStringLiteral("Ist ein Ordner")},
        {QStringLiteral("ordner"), true, QStringLiteral("Ist ein Ordner")},
        {QStringLiteral("datei.txt/x.Pro"), false,
         QStringLiteral("Ein Teil des Pfades ist kein Ordner")},
        {QStringLiteral("datei.txt/x.Pro"), true,
         QStringLiteral("Ein Teil des Pfades ist kein Ordner")},
        {QStringLiteral("fehlt/x.Pro"), true, QStringLiteral("Der Ordner existiert nicht")},
    };
    for (const auto& f : faelle) {
        const QString grund = f.schreiben ? schreibgrund(pfad(f.pfad)) : lesegrund(pfad(f.pfad));
        const QString erwartet =
            QStringLiteral("Die Datei „%1“ kann nicht %2 werden: %3.")
                .arg(nativ(f.pfad),
                     f.schreiben ? QStringLiteral("geschrieben") : QStringLiteral("gelesen"),
                     f.ursache);
        EXPECT_EQ(grund, erwartet);
    }
    EXPECT_TRUE(QFileInfo(pfad(QStringLiteral("ordner"))).isDir());
}

#if defined(Q_OS_UNIX)
TEST_F(Dateien, AFullDiskIsToldInGermanAndKeepsTheOldFile)
{
    const QString p = pfad(QStringLiteral("alt.Pro"));
    datei_schreiben(p, "alt");
    QString grund;
    {
        Dateigroesse_Begrenzen grenze(100);
        try {
            Datei_Schreiben(p, QByteArray(5000, 'x'));
        } catch (const Fehler& f) {
            grund = f.text();
        }
    }
    EXPECT_EQ(grund, QStringLiteral(
                         "Die Datei „%1“ kann nicht geschrieben werden: Der Datenträger ist voll "
                         "oder die Datei zu groß.")
                         .arg(nativ(QStringLiteral("alt.Pro"))));
    EXPECT_EQ(datei_lesen(p), QByteArray("alt"));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("alt.Pro")});
}

TEST_F(Dateien, NoPermissionIsToldInGerman)
{
    if (geteuid() == 0) {
        // root may read anything: the case runs again as an unprivileged user.
        QString ausgabe;
        EXPECT_EQ(unprivilegiert_wiederholen("Dateien.NoPermissionIsToldInGerman", ausgabe), 0)
            << ausgabe.toStdString();
        return;
    }
    const QString p = pfad(QStringLiteral("gesperrt.Pro"));
    datei_schreiben(p, "x");
    ::chmod(QFile::encodeName(p).constData(), 0);
    EXPECT_TRUE(lesegrund(p).endsWith(QStringLiteral(": Keine Berechtigung.")));
}

// A write-protected file is not replaced, though its folder would allow the rename: the writer
// refuses it as a plain write would and leaves it as it was. Root may write it; the case runs
// again as an unprivileged user.
TEST_F(Dateien, WriteProtectedTargetIsRefusedAndKept)
{
    if (geteuid() == 0) {
        QString ausgabe;
        EXPECT_EQ(
            unprivilegiert_wiederholen("Dateien.WriteProtectedTargetIsRefusedAndKept", ausgabe), 0)
            << ausgabe.toStdString();
        return;
    }
    const QString p = pfad(QStringLiteral("geschuetzt.Pro"));
    datei_schreiben(p, "alt");
    ASSERT_EQ(::chmod(QFile::encodeName(p).constData(), 0444), 0);
    try {
        Datei_Schreiben(p, "neu");
        ADD_FAILURE() << "der Schreibschutz wurde übergangen";
    } catch (const Fehler& f) {
        EXPECT_TRUE(f.text().endsWith(QStringLiteral(": Keine Berechtigung.")))
            << f.text().toStdString();
    }
    EXPECT_EQ(datei_lesen(p), QByteArray("alt"));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

// A killed save leaves its temporary file behind; the next save into that folder removes the
// ones older than a minute and touches nothing else.
TEST_F(Dateien, LeftoversOfKilledSavesAreRemovedByTheNextSave)
{
    const QStringList alt = {QStringLiteral(".a.Pro.50bbcf57.neu"),
                             QStringLiteral(".Anlage 2.Pro.0123abcd.neu")};
    const QStringList bleiben = {QStringLiteral(".b.Pro.0123abcd.neu.txt"), QStringLiteral("c.neu"),
                                 QStringLiteral(".d.Pro.XYZ.neu")};
    for (const QString& n : alt + bleiben) {
        datei_schreiben(pfad(n), "x");
        const timespec vor_zwei_minuten[2] = {{::time(nullptr) - 120, 0},
                                              {::time(nullptr) - 120, 0}};
        ASSERT_EQ(
            ::utimensat(AT_FDCWD, QFile::encodeName(pfad(n)).constData(), vor_zwei_minuten, 0), 0);
    }
    const QString jung = QStringLiteral(".e.Pro.89abcdef.neu"); // may belong to a running save
    datei_schreiben(pfad(jung), "x");
    Datei_Schreiben(pfad(QStringLiteral("Anlage.Pro")), "neu");
    for (const QString& n : alt)
        EXPECT_FALSE(QFileInfo::exists(pfad(n))) << n.toStdString();
    for (const QString& n : bleiben + QStringList{jung})
        EXPECT_TRUE(QFileInfo::exists(pfad(n))) << n.toStdString();
}

// Pipes, devices and sockets are neither read nor replaced, and nothing waits on them: a pipe
// without a writer would block a plain open for ever.
TEST_F(Dateien, OnlyRegularFilesAreReadOrReplaced)
{
    const QString pipe = pfad(QStringLiteral("pipe.Pro"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    const QString socket = pfad(QStringLiteral("s.Pro"));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray socketname = QFile::encodeName(socket);
    ASSERT_LT(socketname.size(), qsizetype(sizeof(adresse.sun_path)));
    std::copy(socketname.begin(), socketname.end(), adresse.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)), 0);

    const struct {
        QString pfad;
        QString art;
        bool schreiben;
    } faelle[] = {
        {pipe, QStringLiteral("Ist eine benannte Pipe (FIFO), keine gewöhnliche Datei"), true},
        {socket, QStringLiteral("Ist ein Socket, keine gewöhnliche Datei"), true},
        {QStringLiteral("/dev/zero"), QStringLiteral("Ist ein Gerät, keine gewöhnliche Datei"),
         false},
        {QStringLiteral("/dev/null"), QStringLiteral("Ist ein Gerät, keine gewöhnliche Datei"),
         false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.pfad.toStdString());
        auto lesen = std::async(std::launch::async, [p = f.pfad] { return lesegrund(p); });
        if (lesen.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Let the blocked reader go so that the test ends.
            ::close(::open(QFile::encodeName(f.pfad).constData(), O_WRONLY | O_NONBLOCK));
            FAIL() << "Lesen wartet auf die Pipe";
        }
        EXPECT_EQ(lesen.get(), Lesefehler_Text(f.pfad, f.art));
        if (f.schreiben) {
            EXPECT_EQ(schreibgrund(f.pfad), Schreibfehler_Text(f.pfad, f.art));
            EXPECT_EQ(Schreibziel_Pruefen(f.pfad), Schreibfehler_Text(f.pfad, f.art));
        }
    }
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(pipe).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    ASSERT_EQ(::stat(socketname.constData(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    ::close(fd);
}

TEST_F(Dateien, ALinkIsFollowedAndStays)
{
    const QString ziel = pfad(QStringLiteral("ziel.Pro"));
    const QString link = pfad(QStringLiteral("link.Pro"));
    datei_schreiben(ziel, "alt");
    ::chmod(QFile::encodeName(ziel).constData(), 0640);
    ASSERT_TRUE(QFile::link(ziel, link));
    Datei_Schreiben(link, "neu");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(datei_lesen(ziel), QByteArray("neu"));
    struct stat st {};
    ::stat(QFile::encodeName(ziel).constData(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u); // the file keeps its permissions
}
#endif

#if defined(Q_OS_WIN)
// On Windows a file that another program holds open cannot be replaced: the save fails with a
// reason in German, and the file keeps its contents.
TEST_F(Dateien, AFileHeldOpenIsNotReplaced)
{
    const QString ziel = pfad(QStringLiteral("offen.Pro"));
    datei_schreiben(ziel, "alt");
    QFile andere(ziel);
    ASSERT_TRUE(andere.open(QIODevice::ReadOnly));
    EXPECT_EQ(schreibgrund(ziel),
              QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: Die Datei ist in "
                             "Benutzung oder schreibgeschützt.")
                  .arg(nativ(QStringLiteral("offen.Pro"))));
    andere.close();
    EXPECT_EQ(datei_lesen(ziel), QByteArray("alt"));
    Datei_Schreiben(ziel, "neu");
    EXPECT_EQ(datei_lesen(ziel), QByteArray("neu"));
}
#endif

} // namespace
