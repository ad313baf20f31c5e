// SPDX-License-Identifier: GPL-3.0-or-later
// Page "Pumpenauslegung": pump power and the available NPSH of a plant.

#include "hauptfenster.h"

#include "meldungen.h"
#include "pumpe.h"
#include "zahlen.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <numbers>

namespace {

const QString Rechenfehler_Text =
    QStringLiteral("Fehler in der Berechnung der erforderlichen Pumpenleistung");

// The calculators read a field as it stands: comma or point, nothing else, no write-back.
bool feld_lesen(const QLineEdit* feld, Real& wert, const char* fehlertext)
{
    if (Zahl_Parsen(Komma_Zu_Punkt(feld->text()), wert))
        return true;
    Meldung_Zeigen(QString::fromUtf8(fehlertext), Meldungsart::Fehler);
    return false;
}

QString allgemein(Real x)
{
    QString t;
    Dateizahl_Schreiben(x, t);
    return t;
}

} // namespace

void TMainform::Pumpenleistung_Rechnen()
{
    Real rho, Q, H, R, etaP, etaM;
    if (!feld_lesen(E_Dichte, rho, "Fehler in der Eingabe der Dichte") ||
        !feld_lesen(E_Q, Q, "Fehler in der Eingabe der Menge") ||
        !feld_lesen(E_H, H, "Fehler in der Eingabe der Höhe") ||
        !feld_lesen(E_R, R, "Fehler in der Eingabe der Reibungsverluste") ||
        !feld_lesen(E_N_Pumpe, etaP, "Fehler in der Eingabe des Wirkungsgrads der Pumpe") ||
        !feld_lesen(E_N_Motor, etaM, "Fehler in der Eingabe des Wirkungsgrads des Motors"))
        return;
    Real PW = 0, PM = 0;
    if (!Wellenleistung(PW, rho, Q, H, R, etaP)) {
        Meldung_Zeigen(Rechenfehler_Text, Meldungsart::Fehler);
        return;
    }
    L_P_Welle->setText(Anzeigezahl(PW, 4));
    if (!Motorleistung(PM, PW, etaM)) {
        Meldung_Zeigen(Rechenfehler_Text, Meldungsart::Fehler);
        return;
    }
    L_P_Motor->setText(Anzeigezahl(PM, 4));
}

void TMainform::NPSH_Rechnen()
{
    Real rho, Q, H, R, eintritt, pe, pL, pd;
    if (!feld_lesen(E_Dichte_NPSH, rho, "Fehler in der Eingabe der Dichte") ||
        !feld_lesen(E_Q_NPSH, Q, "Fehler in der Eingabe der Menge") ||
        !feld_lesen(E_H_NPSH, H, "Fehler in der Eingabe der Höhe") ||
        !feld_lesen(E_R_NPSH, R, "Fehler in der Eingabe der Reibungsverluste") ||
        !feld_lesen(E_Eintritt_NPSH, eintritt,
                    "Fehler in der Eingabe des Eintrittsquerschnittes / Durchmessers der Anlage"))
        return;
    const Real A =
        RB_Durchmesser->isChecked() ? eintritt * eintritt * std::numbers::pi_v<Real> / 4 : eintritt;
    if (!feld_lesen(E_Pe_NPSH, pe, "Fehler in des Überdrucks am Eintrittsquerschnitt") ||
        !feld_lesen(E_PL_NPSH, pL, "Fehler in des Luftdrucks am Eintrittsquerschnitt") ||
        !feld_lesen(E_Pd_NPSH, pd, "Fehler in des Verdampfungsdrucks am Eintrittsquerschnitt"))
        return;
    Real npsh = 0;
    if (!NPSH_Anlage(npsh, rho, Q, H, R, A, pe, pL, pd)) {
        Meldung_Zeigen(Rechenfehler_Text, Meldungsart::Fehler);
        return;
    }
    L_NPSH->setText(allgemein(npsh));
}

namespace {
void werte_holen(const Projekt& P, const QLineEdit* hoehe, QLineEdit* dichte, QLineEdit* menge,
                 QLineEdit* h, QLineEdit* reibung)
{
    dichte->setText(P.Strangtexte.DichteBetr);
    menge->setText(P.Strangtexte.QBetr);
    h->setText(hoehe->text());
    reibung->setText(P.Strangtexte.dp);
    if (reibung->text().isEmpty())
        reibung->setText(QStringLiteral("0"));
}
} // namespace

void TMainform::Werte_aus_Projekt_holen()
{
    werte_holen(P, E_Hoehe, E_Dichte, E_Q, E_H, E_R);
}

void TMainform::Werte_aus_Projekt_holen_NPSH()
{
    werte_holen(P, E_Hoehe, E_Dichte_NPSH, E_Q_NPSH, E_H_NPSH, E_R_NPSH);
}
