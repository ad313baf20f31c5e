// SPDX-License-Identifier: GPL-3.0-or-later
#include "testhilfen.h"

#include <QCoreApplication>
#include <QFile>
#include <stdexcept>

std::unique_ptr<Projekt> neues_projekt()
{
    auto P = std::make_unique<Projekt>();
    Projekt_Neu(*P);
    return P;
}

void datei_schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
        throw std::runtime_error("Testdatei nicht schreibbar");
}

QByteArray datei_lesen(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

QString testdaten()
{
    return QStringLiteral(FZ_TESTDATEN);
}

void kernanwendung()
{
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "test";
        static char* argv[] = {name, nullptr};
        static QCoreApplication app(argc, argv);
    }
}
