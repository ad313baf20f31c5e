// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "hinweise.h"
#include "projekt.h"

// The limits the notes on a project's results are measured against, as set in its options.
inline Hinweisgrenzen Projekt_Hinweisgrenzen(const Projekt& P)
{
    return {P.Grenzgeschwindigkeit_Fluessigkeit, P.Grenzgeschwindigkeit_Gas};
}

// A project with the default settings gives the notes' own defaults.
static_assert(Hinweisgrenzen{}.w_Fluessigkeit == Grenzgeschwindigkeit_Fluessigkeit_Vorgabe &&
              Hinweisgrenzen{}.w_Gas == Grenzgeschwindigkeit_Gas_Vorgabe);
