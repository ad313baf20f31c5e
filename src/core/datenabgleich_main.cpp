// SPDX-License-Identifier: GPL-3.0-or-later
// The build's step for the data folder beside the programs: brings it up to the repository's
// Daten/ without overwriting a file the user changed there.
// Aufruf: fz_datenabgleich VON NACH
#include "mitgeliefert.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() != 3) {
        std::fputs("Aufruf: fz_datenabgleich VON NACH\n", stderr);
        return 2;
    }
    const QString meldung = Abgleich_Meldung(Mitgeliefert_Abgleichen(a[1], a[2]), a[1]);
    if (!meldung.isEmpty())
        std::fprintf(stderr, "%s\n",
                     qPrintable(QStringLiteral("Datenordner „%1“: ").arg(a[2]) + meldung));
    return 0;
}
