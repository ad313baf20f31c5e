// SPDX-License-Identifier: GPL-3.0-or-later
// Help pages from outside: the RTF reader never fails on an RTF text; a text it refuses
// leaves the document as it was and says why; an accepted one replaces the document wholly,
// so that reading it over another document gives the same as reading it into an empty one.

#include "pruefen.h"
#include "rtf_leser.h"

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>

namespace {

// Same text in the same blocks and fragments with the same formats (much cheaper than HTML).
bool gleich(const QTextDocument& a, const QTextDocument& b)
{
    if (a.blockCount() != b.blockCount() || a.characterCount() != b.characterCount())
        return false;
    for (QTextBlock x = a.begin(), y = b.begin(); x.isValid(); x = x.next(), y = y.next()) {
        if (x.blockFormat() != y.blockFormat() || x.charFormat() != y.charFormat())
            return false;
        auto i = x.begin(), j = y.begin();
        for (; !i.atEnd() && !j.atEnd(); ++i, ++j) {
            const QTextFragment f = i.fragment(), g = j.fragment();
            if (f.text() != g.text() || f.charFormat() != g.charFormat())
                return false;
        }
        if (!i.atEnd() || !j.atEnd())
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Documents lay out their text with fonts, which need a (windowless) application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: it would be torn down after Qt's own statics at exit.
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray rtf = eingabe(daten, groesse);
    static QTextDocument referenz;
    static const bool gefuellt =
        (referenz.setPlainText(QStringLiteral("vorher\nzwei Zeilen")), true);
    (void)gefuellt;
    QTextDocument vorher;
    vorher.setPlainText(QStringLiteral("vorher\nzwei Zeilen"));
    QString grund;
    if (!Rtf_Lesen(rtf, vorher, &grund)) {
        pruefen(!grund.isEmpty(), "abgelehnt ohne Grund");
        pruefen(gleich(vorher, referenz), "abgelehnter Text hat das Dokument verändert", grund);
        return 0;
    }
    QTextDocument leer;
    pruefen(Rtf_Lesen(rtf, leer, &grund), "angenommener Text wird beim zweiten Mal abgelehnt",
            grund);
    pruefen(gleich(leer, vorher), "Ergebnis hängt vom vorherigen Inhalt des Dokuments ab");
    return 0;
}
