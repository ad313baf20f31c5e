// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// How a message is shown: the icon of its box.
enum class Meldungsart { Hinweis, Information, Warnung, Fehler };

// The sound of a refusal: the system's default beep or its warning sound.
enum class Signalton { Standard, Warnung };

// What the core hands to whoever shows messages: the program shows message boxes, the
// command-line tool and the tests collect them. Details are an optional second text
// that explains the message (for example the line of a file that could not be read).
struct Meldung {
    QString text;
    Meldungsart art = Meldungsart::Hinweis;
    QString details;
};

// The answer to a question with the buttons Ja / Nein / Abbrechen (or Ja / Nein).
enum class Antwort { Ja, Nein, Abbrechen };

class Meldungsausgabe {
  public:
    virtual ~Meldungsausgabe() = default;
    virtual void melden(const Meldung& m) = 0;
    virtual void piepen(Signalton ton) = 0;
    virtual Antwort fragen(const QString& text, bool mit_abbrechen) = 0;
};

// Collects every message and beep; used by the command-line tool and by tests.
class Meldungssammler : public Meldungsausgabe {
  public:
    void melden(const Meldung& m) override { meldungen.push_back(m); }
    void piepen(Signalton ton) override { toene.push_back(ton); }
    Antwort fragen(const QString& text, bool) override
    {
        fragen_gestellt << text;
        return antwort;
    }
    QStringList texte() const;
    void leeren()
    {
        meldungen.clear();
        toene.clear();
        fragen_gestellt.clear();
    }

    std::vector<Meldung> meldungen;
    std::vector<Signalton> toene;
    QStringList fragen_gestellt;
    Antwort antwort = Antwort::Nein; // what the collector answers to every question
};

// Installs the output that receives the core's messages in the calling thread; nullptr restores
// the default, which drops them (a question is answered "Nein"). Returns the one installed
// before (nullptr for the default). Every thread has its own output: messages of a calculation
// in another thread never reach this one.
Meldungsausgabe* Meldungsausgabe_Setzen(Meldungsausgabe* ausgabe);

void Meldung_Zeigen(const QString& text, Meldungsart art, const QString& details = {});
void Signal_Geben(Signalton ton = Signalton::Standard);
Antwort Frage_Stellen(const QString& text, bool mit_abbrechen);

// Installs a collector in the calling thread for the lifetime of the object (tests, the
// command-line tool, calculations in other threads).
class Meldungen_Sammeln : public Meldungssammler {
  public:
    Meldungen_Sammeln() : vorher_(Meldungsausgabe_Setzen(this)) {}
    ~Meldungen_Sammeln() override { Meldungsausgabe_Setzen(vorher_); }
    Meldungen_Sammeln(const Meldungen_Sammeln&) = delete;
    Meldungen_Sammeln& operator=(const Meldungen_Sammeln&) = delete;

  private:
    Meldungsausgabe* vorher_;
};
