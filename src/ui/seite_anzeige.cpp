// SPDX-License-Identifier: GPL-3.0-or-later
// Pages "Strangdaten", "Eingabe der Teile", "Flusszehrungberechnung" and "Pumpenauslegung",
// and the refresh that brings every page into line with the current run.

#include "hauptfenster.h"

#include "ergebnisse.h"
#include "meldungen.h"
#include "programm.h"
#include "seite_berechnung.h"
#include "seite_strangdaten.h"
#include "seitenhilfen.h"
#include "strang.h"
#include "strang_hinweise.h"
#include "vergleich.h"
#include "verlaufsseite.h"
#include "waerme.h"
#include "zahlen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

void TMainform::Teilegitter_Fuellen()
{
    const int s = P.Akt_Strang;
    const int n = P.Straenge[s].Anz_Teile;
    Teilezeilen_Setzen(SG_Teile, n);
    for (int i = 1; i <= n; ++i)
        Teilspalten_Setzen(SG_Teile, i - 1, P.Teile[s][i], P.Nachkommastellen);
}

void TMainform::Dialog_Strangdaten_Schreiben()
{
    StrangRecord& r = P.Akt();
    // The heat flow comes first, so that the page shows the values of the current entries.
    Waermeverlust_am_Anfang(P);
    Strangtexte_Fuellen(P, P.Akt_Strang);
    const Stringrecord& t = P.Strangtexte;
    const bool gas = r.ist_Gas();

    schreibt_ = true;
    LB_Strang_1->clear();
    for (int s = 1; s <= P.Anzahl_Straenge; ++s)
        LB_Strang_1->addItem(P.Straenge[s].Strangname);
    E_Strang_1->setText(r.Strangname);
    L_Strang_3->setText(r.Strangname);
    LB_Strang_1->setCurrentRow(P.Akt_Strang - 1);
    (gas ? RB_Gase_1 : RB_Fluessigkeiten_1)->setChecked(true);

    L_Menge_Betrieb->setText(gas ? QStringLiteral("Menge im Betriebszustand Bm3/h")
                                 : QStringLiteral("Menge im Betriebszustand [Bm3/h]"));
    L_Menge_Norm->setText(gas ? QStringLiteral("Menge im Normzustand Nm3/h")
                              : QStringLiteral("Menge im Normzustand (20°C) [Nm3/h]"));
    L_Medium_1->setText(Mediumname_Kurz(r.Mediumdatei));
    E_Menge_Betrieb->setText(t.QBetr);
    Mediumdateien_Zeigen();

    E_Rauhigkeitsfaktor->setText(t.k);
    CB_Durchmesser->setEditText(t.Ad);
    durchmesser_geaendert_ = false;
    E_Wanddicke->setText(t.Wanddicke);
    E_Isolierdicke->setText(t.Isolierdicke);
    schreibt_ = false;

    // Showing a state different from the one shown runs the check box's handler.
    CBOX_Aussen->setChecked(r.Aussen);

    E_Aussentemperatur->setText(P.Strangtexte.Taussen);
    E_Windgeschwindigkeit->setText(P.Strangtexte.wWind);
    E_Isoliermaterial->setText(P.Akt().Isoliermaterial);
    E_Waermeleitfaehigkeit_Isolierung->setText(P.Strangtexte.waermeleitfaehigkeit_Isolierung);
    E_Rohrmaterial->setText(P.Akt().Rohrmaterial);
    E_Waermeleitfaehigkeit_Rohr->setText(P.Strangtexte.waermeleitfaehigkeit_Rohr);

    if (const QString satz = Stroemungssatz(P.Akt().Stroemungsbereich); !satz.isEmpty())
        L_Stroemung_1->setText(satz);

    E_Druck->setText(P.Strangtexte.Prel);
    E_Temperatur->setText(P.Strangtexte.Trel);
    E_Menge_Norm->setText(P.Strangtexte.QNorm);
    E_Massestrom->setText(P.Strangtexte.QKg);

    CBOX_Berechnen->setChecked(P.Akt().Waerme_berechnen);
    TabSheet2->Aktualisieren();

    Teilegitter_Fuellen();

    TabSheet4->Aktualisieren();
    Seite_Verlauf->Aktualisieren();
}
