// SPDX-License-Identifier: GPL-3.0-or-later
// The verification report as text, as JSON and on paper.
#include "aufzeichnung.h"
#include "druckflaeche.h"
#include "maler.h"
#include "programminfo.h"
#include "pruefung.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// Builds a German locale with digit grouping turned off, so 1234.5 prints as "1234,5" with a
// decimal comma and no thousands separator. Each call builds a new locale.
QLocale deutsch()
{
    QLocale de(QLocale::German, QLocale::Germany);
    de.setNumberOptions(QLocale::OmitGroupSeparator);
    return de;
}

// Decimals that show five significant digits of the expected value; a case's numbers share them.
int stellen(double erwartet)
{
    const double a = std::abs(erwartet);
    // The decimals are 4 minus the floor of the magnitude's decimal exponent, clamped to 0..9. For
    // 0.0123, log10 is about -1.91 and its floor is -2, which gives 6 decimals ("0,012300"). For
    // 12345 the floor is 4, which gives 0 decimals. An expected value of 0 falls back to 4.
    return a > 0 ? std::clamp(4 - int(std::floor(std::log10(a))), 0, 9) : 4;
}

QString zahl_text(const std::optional<double>& x, int n)
{
    // An empty optional prints as a dash, so a missing result still fills its cell in the text and
    // the printed table.
    return x ? deutsch().toString(*x, 'f', n) : QStringLiteral("–");
}

QString prozent_text(const std::optional<double>& x)
{
    if (!x)
        return QStringLiteral("–");
    // The value is rounded to two decimals before the zero test, so -0.004 becomes exactly 0 and
    // prints as "0,00 %" without a sign. Positive values get an explicit plus; negative ones get
    // their minus from the formatting.
    const double gerundet = std::round(*x * 100) / 100;
    if (gerundet == 0)
        return QStringLiteral("0,00 %");
    return (gerundet > 0 ? QStringLiteral("+") : QString()) + deutsch().toString(gerundet, 'f', 2) +
           QStringLiteral(" %");
}

QString toleranz_text(double t)
{
    // Uses the locale's shortest form, so 0.5 becomes "±0,5 %". The printed table drops the
    // leading ± with mid(1).
    return QStringLiteral("±") + deutsch().toString(t) + QStringLiteral(" %");
}

QString einzeilig(QString t)
{
    // Replaces carriage returns and line feeds with spaces and collapses whitespace runs, so a
    // multi-line message fits into one report line or paragraph.
    return t.replace(u'\r', u' ').replace(u'\n', u' ').simplified();
}

// What the reader needs beside the numbers: the source and, where a method did not calculate,
// its message.
QString quellenzeile(const Pruefergebnis& e)
{
    // Pieces are appended in a fixed order: quantity and unit, the single-formula note, the
    // messages of methods that did not calculate, the source, and the appendix pointer.
    QString t = QStringLiteral("%1 in %2").arg(e.groesse, e.einheit);
    if (!e.zwei_verfahren)
        t += QStringLiteral(" (eine Formel für beide Verfahren)");
    if (!e.meldung_klassisch.isEmpty())
        t += QStringLiteral(". Klassisch nicht berechnet: ") + einzeilig(e.meldung_klassisch);
    // Today's message is skipped when it equals the classic one. Both are set to the same text
    // when the project or its medium could not be loaded.
    if (!e.meldung_heute.isEmpty() && e.meldung_heute != e.meldung_klassisch)
        t += QStringLiteral(". Nach heutigem Stand nicht berechnet: ") + einzeilig(e.meldung_heute);
    t += QStringLiteral(". Quelle: ") + e.quelle;
    // The appendix pointer is added only for cases with derivation lines, the same test rechenwege
    // uses to decide what to print.
    return e.rechnung.isEmpty() ? t : t + QStringLiteral(" (Rechenweg im Anhang)");
}

QString zusammenfassung(const Pruefbericht& b)
{
    // %2 occurs twice, so the one case count fills both places. Both pass counts re-run each
    // case's tolerance test.
    return QStringLiteral(
               "Nach heutigem Stand: %1 von %2 Fällen bestanden. Klassisch: %3 von %2 Fällen "
               "innerhalb der Toleranz.")
        .arg(b.bestanden_heute())
        .arg(b.faelle.size())
        .arg(b.bestanden_klassisch());
}

// The explanation paragraph under the summary on the first printed page; it is wrapped to the
// printable width at print time.
const QString Erklaerung =
    QStringLiteral("Jeder Fall ist ein kleines Projekt mit einem Sollwert aus einer nachprüfbaren "
                   "Quelle: dem Aufruf der "
                   "Bibliothek fluids oder iapws, der ihn lieferte, oder einer Handrechnung, deren "
                   "Schritte in der Falldatei "
                   "stehen. Abweichung = (Ergebnis − Sollwert) / |Sollwert|; ein Fall besteht (i. "
                   "O.), wenn der Betrag der "
                   "Abweichung die Toleranz (Tol.) des Falls nicht übersteigt, sonst n. i. O. "
                   "Bewertet wird das Verfahren nach "
                   "heutigem Stand; die Spalten des klassischen Verfahrens zeigen zum Vergleich, "
                   "wie weit es mit seinen "
                   "Vereinfachungen von den Sollwerten abweicht.");

} // namespace

QString Pruefbericht_Text(const Pruefbericht& b)
{
    QString t = QStringLiteral("Prüfbericht der Prüfsammlung %1\n").arg(b.ordner);
    // When the collection failed, the text holds only the title and the error, even if some cases
    // were already calculated.
    if (!b.fehler.isEmpty())
        return t + b.fehler + u'\n';
    t += u'\n';
    int nr = 0;
    for (const Pruefergebnis& e : b.faelle) {
        // One decimal count per case, taken from its expected value, is used for the expected
        // value and both results, so their digits line up.
        const int n = stellen(e.erwartet);
        t += QStringLiteral("%1. %2: %3 in %4, Toleranz %5\n")
                 .arg(++nr)
                 .arg(e.name, e.groesse, e.einheit, toleranz_text(e.toleranz));
        t += QStringLiteral("   Quelle: %1\n").arg(e.quelle);
        t += QStringLiteral("   Sollwert             %1\n").arg(zahl_text(e.erwartet, n), 12);
        const auto zeile = [&](const QString& verfahren, const std::optional<double>& wert,
                               const std::optional<double>& abw, bool bestanden,
                               const QString& meldung) {
            // The negative width -20 pads the method name on the right. The widths 12 and 10 pad
            // numbers on the left, so they right-align in columns.
            t +=
                QStringLiteral("   %1 %2 %3  %4%5\n")
                    .arg(verfahren, -20)
                    .arg(zahl_text(wert, n), 12)
                    .arg(prozent_text(abw), 10)
                    .arg(
                        bestanden ? QStringLiteral("bestanden") : QStringLiteral("nicht bestanden"),
                        meldung.isEmpty() ? QString() : QStringLiteral(" – ") + einzeilig(meldung));
        };
        zeile(QStringLiteral("klassisch"), e.klassisch, e.abweichung_klassisch(),
              e.klassisch_bestanden(), e.meldung_klassisch);
        zeile(QStringLiteral("nach heutigem Stand"), e.heute, e.abweichung_heute(),
              e.heute_bestanden(), e.meldung_heute);
    }
    return t + u'\n' + zusammenfassung(b) + u'\n';
}

QByteArray Pruefbericht_Json(const Pruefbericht& b)
{
    // A missing result becomes JSON null instead of being left out, so every case object has the
    // same keys.
    auto wert = [](const std::optional<double>& x) { return x ? QJsonValue(*x) : QJsonValue(); };
    QJsonArray faelle;
    for (const Pruefergebnis& e : b.faelle) {
        QJsonObject o{{"fall", e.name},
                      {"groesse", e.groesse},
                      {"einheit", e.einheit},
                      {"quelle", e.quelle},
                      {"erwartet", e.erwartet},
                      {"toleranz_prozent", e.toleranz},
                      {"ein_verfahren", !e.zwei_verfahren},
                      {"klassisch", wert(e.klassisch)},
                      {"abweichung_klassisch_prozent", wert(e.abweichung_klassisch())},
                      {"klassisch_bestanden", e.klassisch_bestanden()},
                      {"heute", wert(e.heute)},
                      {"abweichung_heute_prozent", wert(e.abweichung_heute())},
                      {"heute_bestanden", e.heute_bestanden()}};
        // Messages appear only when non-empty, unlike the result keys, which are always present.
        if (!e.meldung_klassisch.isEmpty())
            o.insert("meldung_klassisch", e.meldung_klassisch);
        if (!e.meldung_heute.isEmpty())
            o.insert("meldung_heute", e.meldung_heute);
        faelle.append(o);
    }
    QJsonObject wurzel{{"ordner", b.ordner},
                       {"faelle", faelle},
                       {"bestanden_heute", b.bestanden_heute()},
                       {"bestanden_klassisch", b.bestanden_klassisch()},
                       {"alle_heute_bestanden", b.alle_heute_bestanden()}};
    // The error key appears only when collecting failed. Cases calculated before the failure stay
    // in "faelle".
    if (!b.fehler.isEmpty())
        wurzel.insert("fehler", b.fehler);
    return QJsonDocument(wurzel).toJson(QJsonDocument::Indented);
}

namespace {

const QRgb Schwarz = qRgb(0, 0, 0), Grau = qRgb(90, 90, 90), Gruen = qRgb(0, 110, 0),
           Rot = qRgb(190, 0, 0);

// Column positions in fractions of the printable width: right edges of numbers, left edges of
// texts.
struct Spalten {
    int nr, fall, fall_ende, soll, tol, k_wert, k_abw, k_urteil, h_wert, h_abw, h_urteil, rechts;
};

Spalten spalten(int b)
{
    // Integer per-mille of the printable width b. For b = 18000, x(365) = 18000 * 365 / 1000 =
    // 6570. Number columns use these as right edges, text columns as left edges.
    auto x = [b](int promille) { return b * promille / 1000; };
    return {x(24),  x(35),  x(365), x(468), x(527), x(622),
            x(700), x(709), x(848), x(927), x(937), b};
}

// Draws the report onto one drawing surface, keeping a running vertical position y_ and a page
// counter seite_. zeichnen starts at page 1 and advances seite_ on every break, so each instance
// draws the report only once.
class Bericht {
  public:
    Bericht(Druckflaeche& F, const Pruefbericht& b, int seiten) : F(F), b(b), seiten_(seiten)
    {
        // Pixels times 2540 divided by dots per inch gives hundredths of a millimetre; all
        // positions and heights below use this unit. Widening to qint64 keeps pixels * 2540 from
        // overflowing int. Subtracting 1 measures up to the last pixel rather than past it.
        breite_ = int((qint64(F.Pixelbreite()) - 1) * 2540 / F.DpiX());
        hoehe_ = int((qint64(F.Pixelhoehe()) - 1) * 2540 / F.DpiY());
        s_ = spalten(breite_);
    }

    int zeichnen()
    {
        seitenkopf();
        einleitung();
        // On an error the report ends after the title and introduction; there is no table and no
        // appendix.
        if (!b.fehler.isEmpty()) {
            schrift(9, Schriftstil::Fett);
            F.Farbe_Setzen(Rot);
            absatz(b.fehler, 0, breite_, 9);
            F.Farbe_Setzen(Schwarz);
            return seite_;
        }
        tabellenkopf();
        int nr = 0;
        for (const Pruefergebnis& e : b.faelle)
            fall(++nr, e);
        rechenwege();
        // The returned page number is the last page drawn. Pruefbericht_Drucken uses it from the
        // first pass as the total for the second pass.
        return seite_;
    }

  private:
    Druckflaeche& F;
    // Both references are stored, so the surface and the report must outlive the Bericht.
    const Pruefbericht& b;
    // A value of 0 means the total is unknown, and the page header then shows only the current
    // page.
    int seiten_;
    int seite_ = 1;
    int breite_ = 0, hoehe_ = 0, y_ = 0;
    Spalten s_{};

    void schrift(int punkte, Schriftstil stil) { F.Schrift_Setzen(punkte, stil); }
    void rechts(int x, int y, const QString& t) { F.Text(x - F.Textbreite(t), y, t); }

    // The text wrapped between x and x_ende at word breaks; returns the number of lines.
    int absatz(QString t, int x, int x_ende, int punkte, bool zeichnen = true)
    {
        int zeilen = 0;
        while (!t.isEmpty()) {
            qsizetype n = t.size();
            // Each pass shortens the candidate line to the last blank before n, or by one
            // character when there is none. So a single word wider than the column is split
            // between characters. Since n stays at least 1, every line consumes text and the loop
            // ends.
            while (n > 1 && F.Textbreite(t.left(n)) > x_ende - x) {
                const qsizetype blank = t.lastIndexOf(u' ', n - 1);
                n = blank > 0 ? blank : n - 1;
            }
            // With zeichnen false the method only counts lines; fall and rechenwege use this to
            // measure a block before deciding on a page break. Widths depend on the current font,
            // so it must already be set.
            if (zeichnen)
                F.Text(x, y_ + zeilen * zeilenhoehe(punkte), t.left(n));
            // trimmed drops the blank at which the line broke, so the next line does not start
            // with a space.
            t = t.mid(n).trimmed();
            ++zeilen;
        }
        return zeilen;
    }

    // Font height plus 6 units per point; 8-point text gets Schrifthoehe(8) + 48.
    static int zeilenhoehe(int punkte) { return Schrifthoehe(punkte) + punkte * 6; }

    void seitenkopf()
    {
        // y_ goes back to the top because this runs at the start of every page.
        y_ = 0;
        schrift(13, Schriftstil::Fett);
        F.Text(0, y_, QStringLiteral("Flusszehrung – Prüfbericht"));
        schrift(8, Schriftstil::Normal);
        const QString seite = seiten_ > 0
                                  ? QStringLiteral("Seite %1 von %2").arg(seite_).arg(seiten_)
                                  : QStringLiteral("Seite %1").arg(seite_);
        // The small page label is lowered by the difference of the two font heights, so it ends at
        // the same height as the large title.
        rechts(breite_, y_ + Schrifthoehe(13) - Schrifthoehe(8), seite);
        y_ += Schrifthoehe(13) + 150;
        F.Stift_Setzen(25);
        F.Linie(0, y_, breite_, y_);
        y_ += 200;
    }

    void einleitung()
    {
        schrift(8, Schriftstil::Normal);
        F.Text(0, y_,
               QStringLiteral("Erstellt am %1 mit Flusszehrung %2")
                   .arg(deutsch().toString(QDate::currentDate(), QStringLiteral("dd.MM.yyyy")),
                        Programmversion()));
        y_ += zeilenhoehe(8);
        // The folder path can be long, so it is wrapped, and y_ advances by the lines it took.
        y_ += absatz(QStringLiteral("Prüfsammlung: ") + b.ordner, 0, breite_, 8) * zeilenhoehe(8);
        y_ += 150;
        if (b.fehler.isEmpty()) {
            schrift(10, Schriftstil::Fett);
            // Green only when every case passed with today's method; the colour is reset to black
            // right after.
            F.Farbe_Setzen(b.alle_heute_bestanden() ? Gruen : Rot);
            F.Text(0, y_,
                   b.alle_heute_bestanden()
                       ? QStringLiteral("Alle Fälle nach heutigem Stand bestanden.")
                       : QStringLiteral("Nicht alle Fälle nach heutigem Stand bestanden."));
            F.Farbe_Setzen(Schwarz);
            y_ += zeilenhoehe(10);
            schrift(8, Schriftstil::Normal);
            F.Text(0, y_, zusammenfassung(b));
            y_ += zeilenhoehe(8) + 150;
            y_ += absatz(Erklaerung, 0, breite_, 8) * zeilenhoehe(8) + 250;
        }
    }

    void tabellenkopf()
    {
        schrift(8, Schriftstil::Fett);
        const int y1 = y_, y2 = y_ + zeilenhoehe(8);
        // Centres a text between two x positions on the upper header row y1.
        auto mitte = [&](int von, int bis, const QString& t) {
            F.Text((von + bis - F.Textbreite(t)) / 2, y1, t);
        };

        // the two methods' names over their columns
        const int wert = (s_.h_wert - s_.k_wert) * 8 / 22; // the width of a result
        // The classic title spans from one result width left of its value column to just past the
        // start of its verdict column. With b = 18000, k_wert is 11196 and h_wert is 15264, so
        // wert = 4068 * 8 / 22 = 1479. Today's title spans from its value column minus wert to the
        // right edge.
        const int k_von = s_.k_wert - wert, k_bis = s_.k_urteil + wert * 6 / 10;
        const int h_von = s_.h_wert - wert;
        mitte(k_von, k_bis, QStringLiteral("Klassisch"));
        mitte(h_von, s_.rechts, QStringLiteral("Nach heutigem Stand"));
        rechts(s_.nr, y2, QStringLiteral("Nr"));
        F.Text(s_.fall, y2, QStringLiteral("Fall"));
        rechts(s_.soll, y2, QStringLiteral("Sollwert"));
        rechts(s_.tol, y2, QStringLiteral("Tol."));
        // The same three headings are drawn at each method's own columns: value and deviation
        // right-aligned, verdict left-aligned.
        for (const auto& [wert, abw, urteil] : {std::tuple{s_.k_wert, s_.k_abw, s_.k_urteil},
                                                std::tuple{s_.h_wert, s_.h_abw, s_.h_urteil}}) {
            rechts(wert, y2, QStringLiteral("Ergebnis"));
            rechts(abw, y2, QStringLiteral("Abw."));
            F.Text(urteil, y2, QStringLiteral("Urteil"));
        }
        y_ = y2 + zeilenhoehe(8);
        F.Stift_Setzen(15);
        F.Linie(0, y_, breite_, y_);
        y_ += 100;
    }

    void fall(int nr, const Pruefergebnis& e)
    {
        schrift(7, Schriftstil::Normal);
        const QString quelle = quellenzeile(e);
        // Measures the table row and the wrapped source line without drawing, plus 120 of spacing,
        // so a case is not split across pages. The 7-point font is set first because the
        // measurement depends on it.
        const int hoehe =
            zeilenhoehe(8) + absatz(quelle, s_.fall, breite_, 7, false) * zeilenhoehe(7) + 120;
        // A new page repeats the table header before the case is drawn.
        if (y_ + hoehe > hoehe_) {
            neue_seite();
            tabellenkopf();
        }
        const int n = stellen(e.erwartet);
        schrift(8, Schriftstil::Normal);
        rechts(s_.nr, y_, QString::number(nr));
        QString name = e.name;
        // A name wider than the Fall column loses one character at a time until it fits with an
        // ellipsis; at least one character is kept.
        if (F.Textbreite(name) > s_.fall_ende - s_.fall) {
            while (name.size() > 1 && F.Textbreite(name + u'…') > s_.fall_ende - s_.fall)
                name.chop(1);
            name += u'…';
        }
        F.Text(s_.fall, y_, name);
        rechts(s_.soll, y_, zahl_text(e.erwartet, n));
        // The tolerance cell drops the leading ±, since the column is headed Tol.
        rechts(s_.tol, y_, toleranz_text(e.toleranz).mid(1));
        ergebnis(s_.k_wert, s_.k_abw, s_.k_urteil, e.klassisch, e.abweichung_klassisch(),
                 e.klassisch_bestanden(), n);
        ergebnis(s_.h_wert, s_.h_abw, s_.h_urteil, e.heute, e.abweichung_heute(),
                 e.heute_bestanden(), n);
        y_ += zeilenhoehe(8);
        schrift(7, Schriftstil::Normal);
        F.Farbe_Setzen(Grau);
        // The source line is drawn in grey from the Fall column to the right edge, and y_ advances
        // by the lines it took.
        y_ += absatz(quelle, s_.fall, breite_, 7) * zeilenhoehe(7);
        F.Farbe_Setzen(Schwarz);
        y_ += 120;
    }

    void neue_seite()
    {
        F.Neue_Seite();
        ++seite_;
        // Only the page header is drawn here; fall adds the table header itself, while the
        // appendix continues without one.
        seitenkopf();
    }

    // The appendix: every case's way to its expected value, as its case file holds it.
    void rechenwege()
    {
        y_ += 300;
        bool ueberschrift = false;
        int nr = 0;
        for (const Pruefergebnis& e : b.faelle) {
            ++nr;
            // Cases without derivation lines are skipped but still counted, so appendix numbers
            // match the table numbers.
            if (e.rechnung.isEmpty())
                continue;
            schrift(7, Schriftstil::Normal);
            // The measured block includes the case title and all its lines, and, before the first
            // printed case, the appendix heading. This keeps the heading from ending alone at the
            // bottom of a page.
            int hoehe = zeilenhoehe(8) + 100;
            for (const QString& z : e.rechnung)
                hoehe += absatz(z, s_.fall, breite_, 7, false) * zeilenhoehe(7);
            if (!ueberschrift)
                hoehe += zeilenhoehe(10) + 150;
            if (y_ + hoehe > hoehe_)
                neue_seite();
            if (!ueberschrift) {
                schrift(10, Schriftstil::Fett);
                F.Text(0, y_, QStringLiteral("Rechenwege zu den Sollwerten"));
                y_ += zeilenhoehe(10) + 150;
                ueberschrift = true;
            }
            schrift(8, Schriftstil::Fett);
            rechts(s_.nr, y_, QString::number(nr));
            // Unlike in the table, the name is not shortened here.
            F.Text(s_.fall, y_, e.name);
            y_ += zeilenhoehe(8);
            schrift(7, Schriftstil::Normal);
            for (const QString& z : e.rechnung)
                y_ += absatz(z, s_.fall, breite_, 7) * zeilenhoehe(7);
            y_ += 100;
        }
    }

    void ergebnis(int x_wert, int x_abw, int x_urteil, const std::optional<double>& wert,
                  const std::optional<double>& abw, bool bestanden, int n)
    {
        schrift(8, Schriftstil::Normal);
        rechts(x_wert, y_, zahl_text(wert, n));
        rechts(x_abw, y_, prozent_text(abw));
        // A failed verdict is bold red and a passed one normal green. Font and colour are restored
        // afterwards, so later text is not affected.
        schrift(8, bestanden ? Schriftstil::Normal : Schriftstil::Fett);
        F.Farbe_Setzen(bestanden ? Gruen : Rot);
        F.Text(x_urteil, y_, bestanden ? QStringLiteral("i. O.") : QStringLiteral("n. i. O."));
        F.Farbe_Setzen(Schwarz);
        schrift(8, Schriftstil::Normal);
    }
};

} // namespace

void Pruefbericht_Drucken(Druckflaeche& F, const Pruefbericht& b)
{
    // A first pass on a recording of the same page counts the pages for "Seite n von m".
    Aufzeichnung probe(int((qint64(F.Pixelbreite()) - 1) * 2540 / F.DpiX()),
                       int((qint64(F.Pixelhoehe()) - 1) * 2540 / F.DpiY()));
    // The first pass draws onto a recording the same size in hundredths of a millimetre, so its
    // page breaks fall where the real ones will. With 0 as total, its headers print only the page
    // number.
    const int seiten = Bericht(probe, b, 0).zeichnen();
    // The second pass draws onto the real surface, knowing the total page count.
    Bericht(F, b, seiten).zeichnen();
}

QByteArray Pruefbericht_Pdf(const Pruefbericht& b)
{
    // The callback runs the same two-pass printing on the surface Pdf_Erzeugen provides; b is
    // captured by reference and is used only during this call.
    return Pdf_Erzeugen(QStringLiteral("Flusszehrung – Prüfbericht"), QMarginsF(12, 12, 10, 12),
                        [&b](Druckflaeche& F) { Pruefbericht_Drucken(F, b); });
}
