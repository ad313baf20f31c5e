// SPDX-License-Identifier: GPL-3.0-or-later
#include "testhilfen.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <stdexcept>

std::unique_ptr<Projekt> neues_projekt()
{
    // A heap project, put into the state the program has after start by Projekt_Neu.
    auto P = std::make_unique<Projekt>();
    Projekt_Neu(*P);
    return P;
}

void datei_schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    // A failed open or a short write throws, so a test never goes on with a half-written file.
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
        throw std::runtime_error("Testdatei nicht schreibbar");
}

QByteArray datei_lesen(const QString& pfad)
{
    QFile f(pfad);
    // A missing or unreadable file gives an empty array, not an error; the caller cannot tell it
    // apart from an empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void kernanwendung()
{
    if (!QCoreApplication::instance()) {
        // The arguments are static because QCoreApplication keeps references to argc and argv. The
        // application is made once and lives until the program ends.
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
    }
}

int unprivilegiert_wiederholen(const char* testfall, QString& ausgabe)
{
    kernanwendung();
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // With the shard variables removed, the child runs the filtered case itself rather than its
    // share of a shard split, which might leave that case out.
    umgebung.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    umgebung.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    // A copy of this program in a folder everybody may enter: the build folder may lie where
    // nobody has no access.
    QTemporaryDir ordner;
    const QString kopie = ordner.filePath(QStringLiteral("test"));
    const auto alle = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                      QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                      QFileDevice::ExeOther;
    // Copies the running executable, found through Linux's /proc/self/exe. The owner gets rwx;
    // group and others get read and execute on both the copy and its folder, so user nobody can
    // enter the folder and run the copy.
    if (!QFile::copy(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget(), kopie) ||
        !QFile::setPermissions(kopie, alle) || !QFile::setPermissions(ordner.path(), alle)) {
        ausgabe = QStringLiteral("Testprogramm nicht kopierbar");
        return -1;
    }
    QProcess p;
    p.setProcessEnvironment(umgebung);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.setWorkingDirectory(QStringLiteral("/"));
    // setpriv switches the real and effective user and group to 65534 and drops every
    // supplementary group. The working folder is /, which that user can enter.
    p.start(QStringLiteral("setpriv"),
            {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
             QStringLiteral("--clear-groups"), kopie,
             QStringLiteral("--gtest_filter=") + QString::fromLatin1(testfall)});
    // The child gets at most 60 s. A start failure or a timeout returns −1 with Qt's error text.
    if (!p.waitForFinished(60000)) {
        ausgabe = QStringLiteral("setpriv lief nicht: ") + p.errorString();
        return -1;
    }
    ausgabe = QString::fromLocal8Bit(p.readAll());
    // A filter that matches nothing passes too: the case must really have run and passed.
    if (!ausgabe.contains(QStringLiteral("[  PASSED  ] 1 test")))
        return -2;
    // A crash gives −1; otherwise the child's own exit code is returned.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}
