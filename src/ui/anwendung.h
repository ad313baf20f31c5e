// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "meldungen.h"

#include <QApplication>

class QMessageBox;
class QTranslator;

// Fills a message box with a message as the program shows it (caption, text, icon, OK).
void Meldungsbox_Fuellen(QMessageBox& box, const Meldung& m);

// Shows the core's messages in message boxes and sounds the system beep.
class Meldungsfenster : public Meldungsausgabe {
  public:
    void melden(const Meldung& m) override;
    void piepen(Signalton ton) override;
    Antwort fragen(const QString& text, bool mit_abbrechen) override;
};

// The program's application object: every error that reaches the event loop is shown in a
// critical message box, and the program goes on.
class Anwendung : public QApplication {
  public:
    Anwendung(int& argc, char** argv);
    bool notify(QObject* empfaenger, QEvent* ereignis) override;
};

// Names the program and loads Qt's German texts for the standard dialogs (file, printer, colour)
// from the Qt installation. Returns the translation installed (owned by app), or nullptr when
// it is not installed: the dialogs then stay English.
QTranslator* Anwendung_Einrichten(QApplication& app);
