// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QTextDocument>

// Reads the common subset of RTF into the document (replacing what it held): groups,
// paragraphs and line breaks, tabs and tab stops, bold, italic, underline, font size,
// text colour, alignment, indents and spacing, Windows-1252 and Unicode characters.
// Tables of fonts, styles, pictures and other destinations are skipped; unknown control
// words are ignored. Malformed input is read as far as it goes. Returns false with a German
// reason only when the data is not RTF at all.
bool Rtf_Lesen(const QByteArray& rtf, QTextDocument& dokument, QString* grund = nullptr);
