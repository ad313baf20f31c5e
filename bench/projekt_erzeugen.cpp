// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the full benchmark project (50 runs x 100 parts) and its medium files into a folder,
// for timing the command-line tool: projekt_erzeugen ORDNER
#include "beispielprojekt.h"
#include "projektdatei.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString ordner = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    const char* aufruf = "Aufruf: projekt_erzeugen ORDNER\n"
                         "Schreibt das volle Projekt (50 Stränge × 100 Teile) als Voll.Pro mit "
                         "seinen Mediumsdateien in ORDNER.\n";
    if (ordner == QStringLiteral("--help") || ordner == QStringLiteral("-h")) {
        std::fputs(aufruf, stdout);
        return 0;
    }
    if (ordner.isEmpty() || ordner.startsWith(u'-')) {
        std::fputs(aufruf, stderr);
        return 2;
    }
    QDir().mkpath(ordner);
    Bench_Medien_Schreiben(ordner);
    auto P = std::make_unique<Projekt>();
    Bench_Projekt_Fuellen(*P, Max_Straenge, Max_Teile);
    P->Projektdateiname = QDir(ordner).filePath(QStringLiteral("Voll.Pro"));
    return Projekt_Speichern(*P) ? 0 : 1;
}
