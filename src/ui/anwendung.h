#pragma once

#include "meldungen.h"

#include <QApplication>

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
