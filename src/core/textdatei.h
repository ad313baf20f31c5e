// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

// Line files as medium and project files are kept: Windows-1252 with CR LF on writing;
// on reading a UTF-8 or UTF-16 byte-order mark is honoured, any other file is Windows-1252,
// and CR, LF or CR LF end a line.
QString Windows1252_Dekodieren(const QByteArray& bytes);
QByteArray Windows1252_Kodieren(const QString& text);
// Position of the first character that Windows-1252 cannot hold (it would be written as "?"),
// or -1 when there is none.
qsizetype Fremdzeichen_Stelle(QStringView text);
// The character at `stelle` for a message: „ł“ (U+0142); unprintable ones by number only.
QString Zeichen_Beschreiben(QStringView text, qsizetype stelle);
QStringList Zeilen_Zerlegen(const QByteArray& inhalt);

// "<was> „<text>“: „ł“ (U+0142)" for a text with a character Windows-1252 cannot hold, else empty.
QString Fremdzeichen_Zeile(const QString& was, const QString& text);
// Before `pfad` is written: a warning that names every such text (`funde`, from
// Fremdzeichen_Zeile) and says that those characters are saved as "?". Nothing when empty.
void Fremdzeichen_Warnen(const QString& pfad, const QStringList& funde);

// The lines of a line file one after the other, as views into the decoded text.
class Zeilenfolge {
  public:
    explicit Zeilenfolge(const QByteArray& inhalt);
    // The next line; false after the last one. The view lives as long as the Zeilenfolge.
    bool naechste(QStringView& zeile);
    // Lines handed out so far.
    qsizetype gelesen() const { return nr_; }
    // All lines of the file.
    qsizetype anzahl() const;

  private:
    QString text_;
    qsizetype pos_ = 0;
    qsizetype nr_ = 0;
};

// The bytes of a line file: each line encoded and ended by CR LF.
QByteArray Zeilen_Kodieren(const QStringList& zeilen);

// Reads all lines of a file. On failure returns false with a German reason.
bool Zeilen_Lesen(const QString& pfad, QStringList& zeilen, QString& grund);

// Writes the lines atomically: the old file stays intact when the write fails.
// Throws Fehler with a German reason on failure.
void Zeilen_Schreiben(const QString& pfad, const QStringList& zeilen);

// A medium file name is a bare name inside the data folder. Returns an empty text for a
// valid name, otherwise the German reason for refusing it.
QString Mediumname_Pruefen(const QString& name);
