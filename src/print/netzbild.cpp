// SPDX-License-Identifier: GPL-3.0-or-later
#include "netzbild.h"

Netzbild Netzbild_Anlegen(const Projekt&, const Netzgraph&, const Netzergebnis*)
{
    return {};
}

int Netzbild_Zeilenhoehe()
{
    return 600;
}

void Netzbild_Malen(Druckflaeche&, const Netzbild&, int, int, int) {}

int Netzbild_Punkt_Bei(const Netzbild&, int, QPointF, int)
{
    return -1;
}

int Netzbild_Linie_Bei(const Netzbild&, int, QPointF, int)
{
    return -1;
}
