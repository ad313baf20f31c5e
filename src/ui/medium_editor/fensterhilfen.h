// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "eimage.h"
#include "projekt.h"
#include "zahlen.h"

#include <QHBoxLayout>
#include <QLineEdit>

// Runs a field's exit handler when the field loses the focus (or Return is pressed) and its
// text was changed since the handler last ran.
template <typename Handler> void Beim_Verlassen(QLineEdit* feld, QObject* kontext, Handler handler)
{
    QObject::connect(feld, &QLineEdit::editingFinished, kontext, [feld, handler] {
        if (!feld->isModified())
            return;
        feld->setModified(false);
        handler();
    });
}

// The conversion of grid cells and fill fields: the locale's decimal comma and a point alike.
inline bool Text_Umwandeln(const QString& text, Real& v)
{
    return Dateizahl_Lesen(text, v);
}

// Zahl_Lesen on an edit field: a text that is no number is replaced by the old value.
inline bool Feld_Lesen(const Projekt& P, QLineEdit* feld, Real& v)
{
    QString text = feld->text();
    const bool ok = Zahl_Lesen(P, text, v);
    if (text != feld->text())
        feld->setText(text);
    return ok;
}

// The button row of the two calculators.
inline QHBoxLayout* Rechnerknoepfe(TEImage*& OKBtn, TEImage*& B_Berechnen, TEImage*& HelpBtn,
                                   TEImage*& CancelBtn)
{
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(OKBtn = new TEImage(QStringLiteral("OK"), Symbol::Haken, {140, 50}));
    knoepfe->addWidget(B_Berechnen =
                           new TEImage(QStringLiteral("Berechnen"), Symbol::Rechner, {140, 50}));
    knoepfe->addWidget(HelpBtn =
                           new TEImage(QStringLiteral("Hilfe"), Symbol::Fragezeichen, {140, 50}));
    knoepfe->addWidget(CancelBtn =
                           new TEImage(QStringLiteral("Abbrechen"), Symbol::Tuer, {140, 50}));
    return knoepfe;
}
