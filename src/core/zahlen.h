// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "projekt.h"

#include <QString>
#include <QStringView>

// Reads a number by the input grammar: leading blanks, an optional sign, digits with at most
// one point (either side may be empty, a lone point is 0), an optional exponent. Nothing may
// follow. Takes the point only; callers turn commas into points first.
bool Zahl_Parsen(QStringView text, Real& v);

// Reads a signed 32-bit integer: leading blanks, optional sign, decimal digits or hexadecimal
// digits after "$" or "0x".
bool Ganzzahl_Parsen(QStringView text, std::int32_t& v);

// Readers of an input field's text. A number is stored and the text stays as typed; anything
// else keeps the old value and writes it back into the text.
bool Zahl_Lesen(const Projekt& P, QString& text, Real& v);
bool Ganzzahl_Lesen(const Projekt& P, QString& text, std::int32_t& v);

// The text a reader writes back: digit limit m, n decimals, always with a point.
QString Zahl_Formatieren(Real x, int m, int n);

// A value for display: fixed with n decimals and the decimal separator of QLocale().
QString Anzeigezahl(Real x, int n);
// A number inside a sentence (notes, messages) or a newer entry field: n decimals, or with 'g'
// n significant digits, the regional decimal separator like every number the program shows, no
// grouping.
QString Textzahl(Real x, int n, char format = 'f');
// The same with n decimals for a table of results: what rounds to 0 shows as 0, never as
// "-0,0000".
QString Tabellenzahl(double x, int n);

// Why a part's rise dz cannot be calculated (a pipe rises at most by its length); empty when it
// can.
QString Hoehenfehler(int typ, Real laenge, Real dz);

// Fills P.Strangtexte with the display texts of run s.
void Strangtexte_Fuellen(Projekt& P, int s);

// The folder part of a path including its final separator ("\" or "/").
QString Pfad_Abschneiden(const QString& t);

QString Komma_Zu_Punkt(const QString& t);

// Real numbers in medium and project files: written as the shortest text with at most
// 15 significant digits and the separator of QLocale(); read with a comma or a point.
// Writing a value that is not finite fails.
bool Dateizahl_Schreiben(Real x, QString& text);
bool Dateizahl_Lesen(QStringView text, Real& v);

// The medium name shown for a medium file: cut before the first "." and with a capital first
// letter a..z ("glykol.FLU" shows as "Glykol").
QString Mediumname_Kurz(const QString& Mediumdatei);
