// SPDX-License-Identifier: GPL-3.0-or-later
// Page "Strangdaten": the derived values of the current run.

#include "seite_strangdaten.h"

#include "ergebnisse.h"
#include "seitenhilfen.h"
#include "zahlen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

Seite_Strangdaten::Seite_Strangdaten(Projekt& projekt) : Seite(projekt)
{
    auto* haupt = new QGridLayout(this);
    auto* kopf = new QHBoxLayout;
    auto* akt = new QLabel(QStringLiteral("Akt. Strang : "));
    L_Strang_2 = new QLabel;
    L_Strang_2->setStyleSheet(QStringLiteral("color: yellow; font-size: 12pt;"));
    kopf->addWidget(akt);
    kopf->addWidget(L_Strang_2);
    kopf->addStretch();
    haupt->addLayout(kopf, 0, 0, 1, 2);

    auto* gb_stroemung = new QGroupBox(QStringLiteral("Strömungsdaten"));
    auto* stroemung = new QGridLayout(gb_stroemung);
    L_Innendurchmesser = Wertzeile(stroemung, QStringLiteral("Innendurchm.[mm]"));
    L_Geschwindigkeit = Wertzeile(stroemung, QStringLiteral("Geschwindigkeit [m/s]"));
    L_Renoldszahl = Wertzeile(stroemung, QStringLiteral("Renoldszahl RE"));
    L_Lamdawert = Wertzeile(stroemung, QStringLiteral("Lamdawert"));
    L_Stroemung = new QLabel(QStringLiteral("Keine Strömungsinformation verfügbar"));
    L_Stroemung->setWordWrap(true);
    stroemung->addWidget(L_Stroemung, stroemung->rowCount(), 0, 1, 2);
    haupt->addWidget(gb_stroemung, 1, 0);

    auto* gb_medium = new QGroupBox(QStringLiteral("Medium"));
    auto* medium = new QGridLayout(gb_medium);
    L_Medium_2 = Wertzeile(medium, QStringLiteral("Mediumname:"));
    L_Medium_2->setText(QStringLiteral("Keines gewählt"));
    L_Visk_Norm = new QLabel;
    L_Visk_Norm_2 = Wertzeile(medium, QString(), L_Visk_Norm);
    L_Visk_Betrieb = new QLabel;
    L_Visk_Betrieb_2 = Wertzeile(medium, QString(), L_Visk_Betrieb);
    L_Dichte_Norm = new QLabel;
    L_Dichte_Norm_2 = Wertzeile(medium, QString(), L_Dichte_Norm);
    L_Dichte_Betrieb_2 = Wertzeile(medium, QStringLiteral("Dichte im Betriebszustand [kg/m³]"));
    L_Spez_Waermeinhalt_2 =
        Wertzeile(medium, QStringLiteral("Spezifischer Wärmeinhalt [kj / kg °K]"));
    haupt->addWidget(gb_medium, 2, 0);

    auto* gb_waerme = new QGroupBox(QStringLiteral("Wärmeverlust des Stranges"));
    auto* waerme = new QGridLayout(gb_waerme);
    L_Waermestrom = Wertzeile(waerme, QStringLiteral("Wärmestrom [W/lfm]"));
    L_Temperaturabfall = Wertzeile(waerme, QStringLiteral("Temperaturabfall [°K/m]"));
    L_Windgeschwindigkeit = Wertzeile(waerme, QStringLiteral("Windgeschwindigkeit [m/s]"));
    L_Aussentemperatur = Wertzeile(waerme, QStringLiteral("Aussentemperatur [°C]"));
    L_Isoliermaterial = Wertzeile(waerme, QStringLiteral("Isoliermaterial"));
    L_Waermeleitfaehigkeit_Isolierung =
        Wertzeile(waerme, QStringLiteral("Wärmeleitfähigkeit Isol. [WmK]"));
    L_Rohrmaterial = Wertzeile(waerme, QStringLiteral("Rohrmaterial"));
    L_Waermeleitfaehigkeit_Rohr = Wertzeile(waerme, QStringLiteral("Wärmeleitfähigkeit [WmK]"));
    haupt->addWidget(gb_waerme, 1, 1, 2, 1);

    auto* knoepfe = new QHBoxLayout;
    B_Hilfe2 = new TEImage(QStringLiteral("Hilfe zur Seite"), Symbol::Fragezeichen, {140, 50});
    B_Ende2 = new TEImage(QStringLiteral("Beenden"), Symbol::Tuer, {140, 50});
    knoepfe->addStretch();
    knoepfe->addWidget(B_Hilfe2);
    knoepfe->addWidget(B_Ende2);
    haupt->addLayout(knoepfe, 3, 0, 1, 2);
    haupt->setRowStretch(4, 1);
}

void Seite_Strangdaten::Aktualisieren()
{
    const StrangRecord& r = P.Akt();
    const Stringrecord& t = P.Strangtexte;
    const bool gas = r.ist_Gas();

    L_Strang_2->setText(r.Strangname);
    L_Visk_Norm->setText(gas ? QStringLiteral("Dyn Viskosität im Normzustand cSt")
                             : QStringLiteral("Kin Viskosität im Normzustand (20°C) [cSt]"));
    L_Dichte_Norm->setText(gas ? QStringLiteral("Dichte im Normzustand kg/m3")
                               : QStringLiteral("Dichte im Normzustand (20°C) [kg/m3]"));
    L_Medium_2->setText(Mediumname_Kurz(r.Mediumdatei));
    L_Geschwindigkeit->setText(t.W);
    L_Renoldszahl->setText(t.Re);
    L_Lamdawert->setText(t.La);
    L_Innendurchmesser->setText(t.D);
    L_Spez_Waermeinhalt_2->setText(t.cp);

    L_Windgeschwindigkeit->setText(t.wWind);
    L_Waermestrom->setText(t.Waermestrom);
    L_Temperaturabfall->setText(t.dtJeMeter);
    L_Aussentemperatur->setText(t.Taussen);
    L_Isoliermaterial->setText(r.Isoliermaterial);
    L_Rohrmaterial->setText(r.Rohrmaterial);
    L_Waermeleitfaehigkeit_Isolierung->setText(t.waermeleitfaehigkeit_Isolierung);
    L_Waermeleitfaehigkeit_Rohr->setText(t.waermeleitfaehigkeit_Rohr);
    if (const QString satz = Stroemungssatz(r.Stroemungsbereich); !satz.isEmpty())
        L_Stroemung->setText(satz);

    L_Dichte_Betrieb_2->setText(t.DichteBetr);
    L_Dichte_Norm_2->setText(t.DichteNorm);
    L_Visk_Betrieb_2->setText(gas ? t.VdynBetr : t.VkinBetr);
    L_Visk_Betrieb->setText(gas ? QStringLiteral("Dyn Viskosität im Betriebszustand [cPoise]")
                                : QStringLiteral("Kin Viskosität im Betriebszustand [cSt]"));
    L_Visk_Norm_2->setText(gas ? t.VdynNorm : t.VkinNorm);
}
