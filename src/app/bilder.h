// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class TMainform;

// Shows the main window and saves PNG pictures of its pages, of the medium editor, the dialogs
// and a few messages in `ordner`; with a project among `argumente` its pages once more, each
// calculated.
void Fenster_Abbilden(TMainform& hauptfenster, const QString& ordner, const QStringList& argumente);
