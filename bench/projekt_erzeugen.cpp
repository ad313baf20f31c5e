// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the full benchmark project (50 runs x 100 parts), or with --netz a network of 50 linked
// runs, and its medium files into a folder, for timing the command-line tool:
// projekt_erzeugen [--netz] ORDNER
#include "beispielprojekt.h"
#include "projektdatei.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const bool netz = argc == 3 && QString::fromLocal8Bit(argv[1]) == QStringLiteral("--netz");
    const QString ordner = argc == 2 || netz ? QString::fromLocal8Bit(argv[argc - 1]) : QString();
    const char* aufruf =
        "Aufruf: projekt_erzeugen [--netz] ORDNER\n"
        "Schreibt das volle Projekt (50 Stränge × 100 Teile) als Voll.Pro mit "
        "seinen Mediumsdateien in ORDNER;\n"
        "mit --netz ein Heizwassernetz aus 50 verknüpften Strängen als Netz.Pro.\n";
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
    if (netz)
        Bench_Netz_Fuellen(*P, Max_Straenge);
    else
        Bench_Projekt_Fuellen(*P, Max_Straenge, Max_Teile);
    P->Projektdateiname =
        QDir(ordner).filePath(netz ? QStringLiteral("Netz.Pro") : QStringLiteral("Voll.Pro"));
    return Projekt_Speichern(*P) ? 0 : 1;
}
