// SPDX-License-Identifier: GPL-3.0-or-later
#include "fluessigkeitstabelle.h"

#include <algorithm>
#include <utility>

namespace {

// The last row the checks look at: the row after the shown ones, inside the table.
int bis_zeile(int zeilen)
{
    // Clamped so that no check indexes past the table's last row. For example, zeilen 12 gives 13,
    // while zeilen equal to Max_Tabellenzeilen stays there.
    return std::min(zeilen + 1, Max_Tabellenzeilen);
}

} // namespace

void Zeile_Streichen(MediumFrecord& F, int k)
{
    F.Temperatur[k] = Tabellenende;
    // -1 is not above 0, so the struck row's values also fail the check in Leere_Zeilen_Streichen.
    F.Viskositaet[k] = -1;
    F.Dichte[k] = -1;
}

void Nach_Temperatur_Ordnen(MediumFrecord& F, int zeilen)
{
    // Each pair i < j is compared once and swapped when out of order, which leaves rows 1 ..
    // zeilen ascending. Rows after zeilen are not touched.
    for (int i = 1; i <= zeilen - 1; ++i)
        for (int j = i + 1; j <= zeilen; ++j)
            if (F.Temperatur[i] > F.Temperatur[j]) {
                std::swap(F.Temperatur[i], F.Temperatur[j]);
                std::swap(F.Viskositaet[i], F.Viskositaet[j]);
                std::swap(F.Dichte[i], F.Dichte[j]);
                // Waermeleitfaehigkeit counts from 0 while table rows count from 1, hence i - 1
                // and j - 1. When the vector is shorter than row j, an empty one for instance,
                // only the table columns are swapped.
                if (std::size_t(j) <= F.Waermeleitfaehigkeit.size())
                    std::swap(F.Waermeleitfaehigkeit[std::size_t(i - 1)],
                              F.Waermeleitfaehigkeit[std::size_t(j - 1)]);
            }
}

void Doppelte_Temperaturen_Streichen(MediumFrecord& F, int zeilen)
{
    const int bis = bis_zeile(zeilen);
    for (int i = 1; i <= zeilen; ++i) {
        if (F.Temperatur[i] == Tabellenende)
            continue;
        // j runs up to the row after the shown ones, so a duplicate there is struck as well.
        for (int j = i + 1; j <= bis; ++j)
            if (F.Temperatur[j] == F.Temperatur[i])
                Zeile_Streichen(F, j);
    }
}

void Leere_Zeilen_Streichen(MediumFrecord& F, int zeilen)
{
    const int bis = bis_zeile(zeilen);
    for (int k = 1; k <= bis; ++k)
        if (F.Temperatur[k] != Tabellenende && (!(F.Viskositaet[k] > 0) || !(F.Dichte[k] > 0)))
            Zeile_Streichen(F, k);
}

void Temperaturreihe_Fuellen(MediumFrecord& F, Real unten, Real oben, Real schritt)
{
    Real t = unten;
    int k = 1;
    // The loop stops at the last table row or once the next value exceeds oben. A step of 0 or
    // less therefore fills every row. Example: unten 0, oben 20, schritt 10 puts 0, 10 and 20 in
    // rows 1 to 3 and the end mark in row 4.
    for (;; ++k) {
        F.Temperatur[k] = t;
        t += schritt;
        if (k == Max_Tabellenzeilen || t > oben)
            break;
    }
    if (k < Max_Tabellenzeilen)
        F.Temperatur[k + 1] = Tabellenende;
}

void Spalte_Fuellen(const MediumFrecord& F, Tabelle<Real, Max_Tabellenzeilen>& spalte, Real v)
{
    // The row that holds F's end mark is also written. Without an end mark, all rows are filled.
    for (int k = 1; k <= Max_Tabellenzeilen; ++k) {
        spalte[k] = v;
        if (F.Temperatur[k] == Tabellenende)
            break;
    }
}

Real Dichte_bei_Ausdehnung(Real rho_ref, Real T_ref, Real beta, Real T)
{
    // The 273 offsets cancel, so only T_ref - T counts. A positive beta raises the density as the
    // temperature falls.
    return rho_ref + beta * ((T_ref + 273) - (T + 273));
}

void Dichten_aus_Ausdehnungszahl(MediumFrecord& F, Real beta,
                                 const std::function<bool(int, Real&)>& dichte,
                                 const std::function<Real(int)>& temperatur)
{
    auto letzte = [&F](int k) {
        // True at the table's last row, or at the row just before the end mark.
        return k == Max_Tabellenzeilen || F.Temperatur[k + 1] == Tabellenende;
    };
    int bezug = 0;
    Real T_bezug = 0, rho_bezug = 0;
    // First pass: each row for which dichte() gives an entry takes its temperature and density.
    // The first nonzero density becomes the reference and ends the pass. If every entry is 0, the
    // last row with an entry is the reference; if there is none, bezug stays 0 with reference
    // density 0.
    for (int k = 1;; ++k) {
        Real rho = 0;
        if (dichte(k, rho)) {
            F.Temperatur[k] = temperatur(k);
            F.Dichte[k] = rho;
            bezug = k;
            T_bezug = F.Temperatur[k];
            rho_bezug = rho;
            if (rho != 0)
                break;
        }
        if (letzte(k))
            break;
    }
    // Second pass: every row except bezug gets its density from the formula, including rows
    // written in the first pass. F.Temperatur is not written here.
    for (int k = 1;; ++k) {
        if (k != bezug)
            F.Dichte[k] = Dichte_bei_Ausdehnung(rho_bezug, T_bezug, beta, temperatur(k));
        if (letzte(k))
            break;
    }
}
