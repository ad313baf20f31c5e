// SPDX-License-Identifier: GPL-3.0-or-later
// The runs on which the notes are tried: a water and an air run that a case changes as it needs.
#pragma once

#include "calc/rechenhilfen.h"
#include "hinweise.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Aufbau = std::function<void(Projekt&, Hinweisgrenzen&)>;

// Water run of the calculation tests: D 100 mm, 2 m/s, Re 2e6 (rough), 2 bar gauge, 20 °C.
// The table of the liquid covers 0 to 100 °C.
inline std::unique_ptr<Projekt> wasser(const Aufbau& aufbau, Hinweisgrenzen& g)
{
    auto P = wasserstrang();
    P->Akt_Fluessigkeit.Mediumname = QStringLiteral("Wasser");
    teile_setzen(*P, {rohr(10), element(2)});
    aufbau(*P, g);
    return P;
}

// Air run: D 100 mm, 1 bar gauge, 0 °C; 500 Nm³/h give about 8.9 m/s and Mach 0.03.
inline std::unique_ptr<Projekt> luft(const Aufbau& aufbau, Hinweisgrenzen& g)
{
    auto P = luftstrang();
    P->Akt().QNorm = 500;
    teile_setzen(*P, {rohr(100), element(0.1L)});
    aufbau(*P, g);
    return P;
}

// Kinematic viscosity (cSt) that gives Reynolds number Re at 2 m/s in D 100 mm.
inline Real nu_fuer(Real Re)
{
    return 2 * 0.1L / Re * 1e6L;
}

inline void zaehigkeit(Projekt& P, Real nu)
{
    fluessigkeit_setzen(P, {{0, nu, 1000}, {100, nu, 1000}});
    P.Akt_Fluessigkeit.Mediumname = QStringLiteral("Wasser");
}

const auto nichts = [](Projekt&, Hinweisgrenzen&) {};

// The note of kind `art` by method `verfahren` must stand at part `teil` with level `stufe`; with
// teil < 0 no such note may come.
inline void hinweis_erwarten(const std::vector<Hinweis>& hinweise, Hinweisart art,
                             Hinweisverfahren verfahren, int teil, Hinweisstufe stufe)
{
    QStringList alle;
    const Hinweis* gefunden = nullptr;
    for (const Hinweis& h : hinweise) {
        alle << QStringLiteral("%1 %2 %3: %4")
                    .arg(h.Teil)
                    .arg(Hinweisart_Name(h.Art), Hinweisverfahren_Name(h.Verfahren), h.Text);
        if (h.Art == art && h.Verfahren == verfahren && (!gefunden || h.Teil == teil))
            gefunden = &h;
    }
    SCOPED_TRACE(alle.join(u'\n').toStdString());
    if (teil < 0) {
        EXPECT_EQ(gefunden, nullptr);
        return;
    }
    ASSERT_NE(gefunden, nullptr);
    EXPECT_EQ(gefunden->Teil, teil);
    EXPECT_EQ(gefunden->Stufe, stufe);
    EXPECT_FALSE(gefunden->Text.isEmpty());
}

// A test's name from its case's name: letters and digits, everything else '_'.
struct Fallname {
    template <class Info> std::string operator()(const Info& info) const
    {
        std::string n;
        for (char c : std::string(info.param.name))
            n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return n;
    }
};

} // namespace
