// SPDX-License-Identifier: GPL-3.0-or-later
// Pages "Strangdaten", "Eingabe der Teile", "Flusszehrungberechnung" and "Pumpenauslegung",
// and the refresh that brings every page into line with the current run.

#include "hauptfenster.h"

#include "ergebnisse.h"
#include "meldungen.h"
#include "programm.h"
#include "seite_berechnung.h"
#include "seite_eingabe.h"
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
    // The heat flow comes first, so that the pages show the values of the current entries.
    Waermeverlust_am_Anfang(P);
    Strangtexte_Fuellen(P, P.Akt_Strang);
    // The entry page may run this refresh once more from inside its own update (see there);
    // the pages after it then show what that inner refresh left.
    Eingabe_Strangdaten->Aktualisieren();
    TabSheet2->Aktualisieren();
    L_Strang_3->setText(P.Akt().Strangname);
    Teilegitter_Fuellen();
    TabSheet4->Aktualisieren();
    Seite_Verlauf->Aktualisieren();
}
