// SPDX-License-Identifier: GPL-3.0-or-later
#include "tstueck.h"

#include "arithmetik.h"

#include <array>

namespace {

// Factor K of type 3 by r = A2 / A: the smallest bound not below r wins.
Real faktor_typ3(Real r)
{
    struct Stufe {
        Real bis, K;
    };
    // The bounds rise row by row, and the first one not below r gives K. r = 0.25 gives 0.87, and
    // r = 0.2 exactly gives 1.0.
    static constexpr std::array<Stufe, 12> stufen = {{{0.02L, 1.4L},
                                                      {0.05L, 1.2L},
                                                      {0.1L, 1.1L},
                                                      {0.2L, 1.0L},
                                                      {0.3L, 0.87L},
                                                      {0.4L, 0.8L},
                                                      {0.5L, 0.75L},
                                                      {0.6L, 0.67L},
                                                      {0.7L, 0.66L},
                                                      {0.8L, 0.64L},
                                                      {0.9L, 0.62L},
                                                      {1.0L, 0.6L}}};
    for (const Stufe& s : stufen)
        if (r <= s.bis)
            return s.K;
    return 0.6L; // a branch wider than the run: the factor of the widest row
}

Real quadrat(Real x)
{
    // Throws Rechenfehler when the square overflows.
    return pruefen(x * x);
}

} // namespace

// Every case divides by w, so w = 0 throws Rechenfehler.
Real TStueck_Zeta(int Typ, int Abzweigwinkel, Real w, Real Q, Real Q2o, Real A, Real A2)
{
    // A zero run area throws here, before any case is chosen.
    const Real r = teilen(A2, A);
    // The angle is turned into radians with 3.14 as the value of π, so 90° gives cos(1.57) ≈
    // 0.0008 rather than 0.
    const Real cos_d = std::cos(Abzweigwinkel / Real(180) * 3.14L);
    switch (Typ) {
    case 1: {
        // Q2o is a flow in m³/h. Dividing it by an area in m² and then by 3600 gives a velocity in
        // m/s.
        const Real w2 = teilen(teilen(Q2o, A2), 3600);
        // The factor drops to 0.9 once the branch velocity is more than 0.8 times w.
        const Real K = teilen(w2, w) > 0.8L ? 0.9L : 1.0L;
        return teilen(K * (w * w + w2 * w2 - 2 * w * w2 * cos_d), quadrat(w));
    }
    case 2: {
        const Real wx = teilen(teilen(Q2o, A), 3600);
        return 0.35L * quadrat(teilen(w, wx) - 1) * quadrat(teilen(wx, w));
    }
    case 3: {
        const Real w2 = teilen(teilen(Q2o, A2), 3600);
        // The flow left in the run after the branch, Q − Q2o, passes through the run's area.
        const Real w3 = teilen(teilen(Q - Q2o, A), 3600);
        Real K = faktor_typ3(r);
        // Branch angles below 90° replace the table's factor with 1.
        if (Abzweigwinkel < 90)
            K = 1;
        return pruefen(K *
                       (1 + quadrat(teilen(w, w2)) - 2 * quadrat(teilen(w3, w2)) - 2 * r * cos_d) *
                       quadrat(teilen(w2, w)));
    }
    case 4: {
        const Real wx = teilen(teilen(Q2o, A), 3600);
        const Real wy = teilen(teilen(Q - Q2o, A2), 3600);
        return pruefen((quadrat(teilen(w, wx)) - (1 + 2 * quadrat(teilen(wy, wx)) * r * cos_d)) *
                       quadrat(teilen(wx, w)));
    }
    case 5: {
        const Real w2 = teilen(teilen(Q2o, A2), 3600);
        return pruefen((quadrat(teilen(w, w2)) + 0.3L) * quadrat(teilen(w2, w)));
    }
    case 6: {
        const Real w2 = teilen(teilen(Q2o, A2), 3600);
        const Real q = teilen(Q, Q2o);
        return pruefen(((1 + r * r) * quadrat(q) + 3 * (1 - q)) * quadrat(teilen(w2, w)));
    }
    // A type outside 1..6 throws, which sends the caller down its failure path.
    default: throw Rechenfehler{};
    }
}
