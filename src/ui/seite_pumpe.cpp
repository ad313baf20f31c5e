// SPDX-License-Identifier: GPL-3.0-or-later
// Page "Pumpenauslegung": pump power and the available NPSH of a plant.

#include "seite_pumpe.h"

#include "ergebnisse.h"
#include "meldungen.h"
#include "pumpe.h"
#include "zahlen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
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

Seite_Pumpe::Seite_Pumpe(Projekt& projekt, const QLineEdit* hoehe) : Seite(projekt), E_Hoehe(hoehe)
{
    auto* haupt = new QHBoxLayout(this);
    // A caption that may wrap, and its field of fixed width beside it.
    auto zeile = [](QGridLayout* g, const QString& text, QWidget* feld) {
        auto* l = new QLabel(text);
        l->setWordWrap(true);
        const int z = g->rowCount();
        g->addWidget(l, z, 0);
        feld->setFixedWidth(130);
        g->addWidget(feld, z, 1);
        return feld;
    };
    auto feld = [](const QString& text) { return new QLineEdit(text); };
    auto ergebnis = [] {
        auto* l = new QLabel(QStringLiteral("0"));
        l->setStyleSheet(
            QStringLiteral("QLabel { color: black; background: white; padding: 1px 4px; }"));
        return l;
    };

    auto* gb_pumpe = new QGroupBox(QStringLiteral("Berechnung der Pumpen und Pumpenmotorleistung"));
    auto* pumpe = new QGridLayout(gb_pumpe);
    E_Dichte = static_cast<QLineEdit*>(zeile(
        pumpe, QStringLiteral("Dichte des Fördermediums [kg/m³]:"), feld(QStringLiteral("0"))));
    E_Q = static_cast<QLineEdit*>(
        zeile(pumpe, QStringLiteral("Förderstrom [m³/h]:"), feld(QStringLiteral("0"))));
    E_H = static_cast<QLineEdit*>(
        zeile(pumpe, QStringLiteral("Höhendiff. der Ltg [m]:"), feld(QStringLiteral("0"))));
    E_R = static_cast<QLineEdit*>(
        zeile(pumpe, QStringLiteral("Reibungsverlust [bar]:"), feld(QStringLiteral("0"))));
    E_N_Pumpe = static_cast<QLineEdit*>(
        zeile(pumpe, QStringLiteral("Wirkungsgrad der Pumpe [%]"), feld(QStringLiteral("70"))));
    E_N_Motor = static_cast<QLineEdit*>(
        zeile(pumpe, QStringLiteral("Wirkungsgrad des Motors [%]"), feld(QStringLiteral("90"))));
    L_P_Welle = static_cast<QLabel*>(
        zeile(pumpe, QStringLiteral("Leistungsbedarf an der Welle [W]:"), ergebnis()));
    L_P_Motor = static_cast<QLabel*>(
        zeile(pumpe, QStringLiteral("Leistungsbedarf Pumpenmotor [W]:"), ergebnis()));
    auto* pk = new QHBoxLayout;
    pk->addWidget(B_Berechnung_Pumpe =
                      new TEImage(QStringLiteral("Berechnen"), Symbol::Rechner, {140, 50}));
    pk->addWidget(B_Werte_Holen =
                      new TEImage(QStringLiteral("Werte aus Projekt"), Symbol::Ordner, {140, 50}));
    pumpe->addLayout(pk, pumpe->rowCount(), 0, 1, 2);

    auto* gb_npsh =
        new QGroupBox(QStringLiteral("Errechnen des vorhandenen NPSH - Wertes einer Anlage"));
    auto* npsh = new QGridLayout(gb_npsh);
    E_Dichte_NPSH = static_cast<QLineEdit*>(zeile(
        npsh, QStringLiteral("Dichte des Fördermediums [kg/m³]:"), feld(QStringLiteral("0"))));
    E_Q_NPSH = static_cast<QLineEdit*>(
        zeile(npsh, QStringLiteral("Förderstrom [m³/h]:"), feld(QStringLiteral("0"))));
    E_H_NPSH = static_cast<QLineEdit*>(
        zeile(npsh, QStringLiteral("Höhendiff. zwischen Eintritt der Anlage und Saugstutzen [m]:"),
              feld(QStringLiteral("0"))));
    E_R_NPSH = static_cast<QLineEdit*>(
        zeile(npsh, QStringLiteral("Reibungsverlust in der Saugleitung [bar]:"),
              feld(QStringLiteral("0"))));
    auto* gb_eintritt = new QGroupBox(QStringLiteral("Eintrittsquerschnitt der Anlage"));
    auto* eintritt = new QGridLayout(gb_eintritt);
    eintritt->addWidget(
        RB_Durchmesser = new QRadioButton(QStringLiteral("Eingabe als Durchmesser [m]")), 0, 0);
    eintritt->addWidget(RB_Flaeche = new QRadioButton(QStringLiteral("Eingabe als Fläche [m²]")), 1,
                        0);
    eintritt->addWidget(E_Eintritt_NPSH = feld(QStringLiteral("0")), 0, 1, 2, 1);
    E_Eintritt_NPSH->setFixedWidth(130);
    RB_Durchmesser->setChecked(true);
    npsh->addWidget(gb_eintritt, npsh->rowCount(), 0, 1, 2);
    E_Pe_NPSH = static_cast<QLineEdit*>(
        zeile(npsh,
              QStringLiteral("Überdruck am Eintrittsquerschnitt der Anlage (zb. boosterpumpe, bei "
                             "atm. Druck 0) [bar ü]:"),
              feld(QStringLiteral("0"))));
    E_PL_NPSH = static_cast<QLineEdit*>(
        zeile(npsh, QStringLiteral("Luftdruck am Eintrittsquerschnitt der Anlage [bar abs.]:"),
              feld(QStringLiteral("1,013"))));
    E_Pd_NPSH = static_cast<QLineEdit*>(
        zeile(npsh, QStringLiteral("Verdampfungsdruck des Fördermediums [bar abs.]:"),
              feld(QStringLiteral("0"))));
    L_NPSH = static_cast<QLabel*>(zeile(npsh, QStringLiteral("NPSH der Anlage [m]:"), ergebnis()));
    auto* nk = new QHBoxLayout;
    nk->addWidget(B_Berechnen_NPSH =
                      new TEImage(QStringLiteral("Berechnen"), Symbol::Rechner, {140, 50}));
    nk->addWidget(B_Werte_aus_Projekt_NPSH =
                      new TEImage(QStringLiteral("Werte aus Projekt"), Symbol::Ordner, {140, 50}));
    npsh->addLayout(nk, npsh->rowCount(), 0, 1, 2);
    npsh->setRowStretch(npsh->rowCount(), 1);

    auto* links = new QVBoxLayout;
    links->addWidget(gb_pumpe);
    links->addStretch();
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(B_Hilfe_5 = new TEImage(QStringLiteral("Hilfe zur Seite"),
                                               Symbol::Fragezeichen, {140, 50}));
    knoepfe->addWidget(B_Beenden = new TEImage(QStringLiteral("Beenden"), Symbol::Tuer, {140, 50}));
    links->addLayout(knoepfe);
    haupt->addLayout(links, 1);
    haupt->addWidget(gb_npsh, 1);

    connect(B_Berechnung_Pumpe, &TEImage::clicked, this, &Seite_Pumpe::Pumpenleistung_Rechnen);
    connect(B_Berechnen_NPSH, &TEImage::clicked, this, &Seite_Pumpe::NPSH_Rechnen);
    connect(B_Werte_Holen, &TEImage::clicked, this, &Seite_Pumpe::Werte_aus_Projekt_holen);
    connect(B_Werte_aus_Projekt_NPSH, &TEImage::clicked, this,
            &Seite_Pumpe::Werte_aus_Projekt_holen_NPSH);
}

void Seite_Pumpe::Leeren()
{
    for (QLineEdit* e : {E_Dichte, E_Q, E_H, E_R, E_Dichte_NPSH, E_Q_NPSH, E_H_NPSH, E_R_NPSH,
                         E_Eintritt_NPSH, E_Pe_NPSH, E_Pd_NPSH})
        e->setText(QStringLiteral("0"));
    for (QLabel* l : {L_P_Welle, L_P_Motor, L_NPSH})
        l->setText(QStringLiteral("0"));
    E_N_Pumpe->setText(QStringLiteral("70"));
    E_N_Motor->setText(QStringLiteral("90"));
    E_PL_NPSH->setText(QStringLiteral("1,013"));
}

void Seite_Pumpe::Pumpenleistung_Rechnen()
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

void Seite_Pumpe::NPSH_Rechnen()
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
    // A run with heights shows its rise as the height; its friction is the loss without the
    // static share, so that the height does not count twice.
    if (const std::optional<Real> statisch =
            Strang_Hat_Hoehen(P, P.Akt_Strang)
                ? Strangwert(P, P.Akt_Strang, Ergebnisspalte::dp_statisch)
                : std::nullopt)
        reibung->setText(Anzeigezahl(P.Akt().dp - *statisch, P.Nachkommastellen));
    if (reibung->text().isEmpty())
        reibung->setText(QStringLiteral("0"));
}
} // namespace

void Seite_Pumpe::Werte_aus_Projekt_holen()
{
    werte_holen(P, E_Hoehe, E_Dichte, E_Q, E_H, E_R);
}

void Seite_Pumpe::Werte_aus_Projekt_holen_NPSH()
{
    werte_holen(P, E_Hoehe, E_Dichte_NPSH, E_Q_NPSH, E_H_NPSH, E_R_NPSH);
}
