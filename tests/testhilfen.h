// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

#include <QLocale>
#include <QString>
#include <QTemporaryDir>
#include <memory>

// A fresh project as the program has it after start.
std::unique_ptr<Projekt> neues_projekt();

// Sets the locale for the lifetime of the object.
class Gebietsschema {
  public:
    explicit Gebietsschema(QLocale::Language sprache, QLocale::Territory land)
    {
        QLocale::setDefault(QLocale(sprache, land));
    }
    ~Gebietsschema() { QLocale::setDefault(QLocale::c()); }
};

inline Gebietsschema deutsch()
{
    return Gebietsschema(QLocale::German, QLocale::Germany);
}
inline Gebietsschema englisch()
{
    return Gebietsschema(QLocale::English, QLocale::UnitedStates);
}

// Whether a started program takes its number format from LC_ALL, as on POSIX systems. On
// Windows the user's regional settings count, which a test does not change.
constexpr bool gebietsschema_aus_lc_all()
{
#if defined(Q_OS_WIN)
    return false;
#else
    return true;
#endif
}

// Writes bytes to a file (for hand-made medium and project files).
void datei_schreiben(const QString& pfad, const QByteArray& inhalt);
QByteArray datei_lesen(const QString& pfad);

// A QCoreApplication for the tests that start programs, made once when there is none.
void kernanwendung();

// Runs one test case of this test program again as the user nobody (for a test that means
// nothing to root) and gives its exit code; its output goes to ausgabe.
int unprivilegiert_wiederholen(const char* testfall, QString& ausgabe);

// The folder with the small test files.
QString testdaten();
// The shipped data folder of the sources, and the programs of this build.
QString daten_pfad();
QString cli_pfad();
QString programm_pfad();
