// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf_leser.h"

#include "textdatei.h"

#include <QColor>
#include <QList>
#include <QSet>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextOption>

#include <algorithm>
#include <vector>

namespace {

// Groups nested deeper than this are skipped whole: no real document comes near it, and it
// keeps the state stack small on garbage.
constexpr int Hoechste_Tiefe = 100;
// Colour table entries past this count are dropped, and \cf is clamped to it.
constexpr int Hoechste_Farben = 1024;
// Tab stops past this count in one paragraph are ignored.
constexpr int Hoechste_Tabstopps = 64;
// Parameters of control words are clamped here while they are read, so that a run of digits
// can never overflow.
constexpr qint64 Zahlengrenze = 1000000000;
// Lengths beyond 22 inches are cut; 1440 twips per inch, 96 pixels per inch.
constexpr int Hoechste_Twips = 31680;
// 1440 twips per inch divided by 96 pixels per inch gives 15: \li720 becomes a 48-pixel margin.
constexpr double Twips_je_Pixel = 15;

// Where the current group's content goes: into the document, nowhere, or into the colour
// components of the colour table.
enum class Ziel { Text, Ueberspringen, Farbtabelle };

// Compared as a whole to decide when buffered text must be written out; 24 half-points is the
// 12-point size also used when \fs has no number.
struct Zeichenformat {
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    bool durchgestrichen = false;
    int halbpunkte = 24;
    int farbe = -1; // index into the colour table; -1 = the default colour

    bool operator==(const Zeichenformat&) const = default;
};

struct Tabstopp {
    int twips = 0;
    QTextOption::TabType art = QTextOption::LeftTab;
};

struct Absatzformat {
    Qt::Alignment ausrichtung = Qt::AlignLeft;
    int links = 0; // twips
    int rechts = 0;
    int erste_zeile = 0;
    int davor = 0;
    int danach = 0;
    int zeilenabstand = 0; // \sl: 0 single, > 0 at least, < 0 exactly; twips or 240ths
    bool mehrfach = false; // \slmult1: \sl counts in 240ths of a single line
    std::vector<Tabstopp> tabs;
    // Set by \tqr, \tqc or \tqdec; it applies only to the next \tx, which resets it to a left tab.
    QTextOption::TabType naechste_tabart = QTextOption::LeftTab;
};

// A copy of the top state is pushed at each '{' and dropped at its '}', so formats and
// destinations set inside a group end with it.
struct Zustand {
    Zeichenformat zeichen;
    Absatzformat absatz;
    int uc = 1; // characters of the plain-text fallback that follow a \uN
    Ziel ziel = Ziel::Text;
};

// Destinations whose contents are never shown.
const QSet<QByteArray>& Uebersprungene_Ziele()
{
    // clang-format off
    static const QSet<QByteArray> ziele = {
        "fonttbl",   "stylesheet", "info",      "pict",     "header",     "headerl",
        "headerr",   "headerf",    "footer",    "footerl",  "footerr",    "footerf",
        "object",    "listtable",  "listoverridetable",     "generator",  "filetbl",
        "revtbl",    "rsidtbl",    "xmlnstbl",  "themedata", "colorschememapping",
        "latentstyles", "datastore", "pgdsctbl", "mmathPr", "nonshppict", "shp",
        "shpinst",   "fldinst",    "footnote",  "annotation", "atnid",    "atnauthor",
        "bkmkstart", "bkmkend",    "xe",        "tc",       "txe",        "private",
        "pn",        "pntxta",     "pntxtb",    "ftnsep",   "ftnsepc",    "aftnsep",
        "aftnsepc",  "do",         "template",  "userprops", "docvar",    "wgrffmtfilter"};
    // clang-format on
    return ziele;
}

const QSet<QByteArray>& Unterstreichungen()
{
    static const QSet<QByteArray> arten = {"ul",      "uld",   "uldash",   "uldashd",   "uldashdd",
                                           "uldb",    "ulth",  "ulw",      "ulwave",    "ulhwave",
                                           "ulldash", "ulthd", "ulthdash", "ululdbwave"};
    return arten;
}

// Narrows a clamped 64-bit parameter to int: begrenzt(5000, 0, 255) is 255.
int begrenzt(qint64 wert, int unten, int oben)
{
    return static_cast<int>(std::clamp<qint64>(wert, unten, oben));
}

bool ist_buchstabe(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool ist_ziffer(char c)
{
    return c >= '0' && c <= '9';
}

// -1 marks a byte that is no hex digit, which ends a \'hh escape early.
int hexwert(char c)
{
    if (ist_ziffer(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Reads the bytes in one pass: groups push and pop states, control words change the top state, and
// text is buffered per character format and written through one cursor.
class Leser {
  public:
    // The first state is the one outside the document; the '{' of "{\rtf" pushes the document's
    // own state on top of it.
    Leser(const QByteArray& daten, QTextDocument& dokument) : daten_(daten), cursor_(&dokument)
    {
        stapel_.emplace_back();
    }

    // pos is the index of the opening brace. Bare CR and LF bytes are skipped; paragraphs end only
    // through \par and the other control words that end them.
    void lesen(qsizetype pos)
    {
        const qsizetype n = daten_.size();
        while (pos < n) {
            const char c = daten_[pos++];
            if (c == '{') {
                gruppe_auf();
            } else if (c == '}') {
                if (!gruppe_zu())
                    break;
            } else if (c == '\\') {
                pos = steuerung(pos);
            } else if (c != '\r' && c != '\n') {
                textbyte(c);
            }
        }
        // Text still buffered is written out; a last paragraph not ended by \par gets the format
        // in force at the end.
        ausgeben();
        if (!neuer_absatz_faellig_)
            cursor_.setBlockFormat(blockformat(oben().absatz));
    }

  private:
    Zustand& oben() { return stapel_.back(); }

    void gruppe_auf()
    {
        ueberspringen_ = 0;
        // Past the depth limit groups are only counted and no state is pushed; every later token
        // is swallowed until the count is back at zero.
        if (ueberlauf_ > 0 || stapel_.size() > Hoechste_Tiefe) {
            ++ueberlauf_;
            return;
        }
        stapel_.push_back(stapel_.back());
    }

    // False when the outermost group closed: the document ends there, and its state stays on
    // top for the last paragraph.
    bool gruppe_zu()
    {
        ueberspringen_ = 0;
        if (ueberlauf_ > 0) {
            --ueberlauf_;
            return true;
        }
        // Two states mean the document's own group closes here; reading stops, and bytes after it
        // are ignored.
        if (stapel_.size() <= 2)
            return false;
        stapel_.pop_back();
        return true;
    }

    // Reads the control word or symbol after a backslash; returns the position after it.
    qsizetype steuerung(qsizetype pos)
    {
        const qsizetype n = daten_.size();
        if (pos >= n)
            return pos;
        const char c = daten_[pos];
        if (ist_buchstabe(c)) {
            const qsizetype anfang = pos;
            while (pos < n && ist_buchstabe(daten_[pos]))
                ++pos;
            // At most 32 bytes are kept; a longer word matches no known control word and is
            // ignored.
            const QByteArray wort = daten_.mid(anfang, std::min<qsizetype>(pos - anfang, 32));
            bool negativ = false;
            // A minus only counts when a digit follows; otherwise the hyphen is read as the next
            // text byte.
            if (pos + 1 < n && daten_[pos] == '-' && ist_ziffer(daten_[pos + 1])) {
                negativ = true;
                ++pos;
            }
            bool hat_zahl = false;
            qint64 zahl = 0;
            while (pos < n && ist_ziffer(daten_[pos])) {
                hat_zahl = true;
                // Clamped at each digit, so "\fs99999999999" stops at 1000000000, which begrenzt
                // narrows further.
                zahl = std::min(zahl * 10 + (daten_[pos] - '0'), Zahlengrenze);
                ++pos;
            }
            if (negativ)
                zahl = -zahl;
            // One space after a control word is its delimiter and not text.
            if (pos < n && daten_[pos] == ' ')
                ++pos;
            // The data of \bin is raw bytes and must not be read as RTF.
            if (wort == "bin") {
                // The raw bytes are jumped over, never past the end of the data; this happens
                // before verbraucht, so \bin itself does not count as a fallback character.
                if (zahl > 0)
                    pos += std::min<qint64>(zahl, n - pos);
                return pos;
            }
            if (!verbraucht())
                steuerwort(wort, hat_zahl, zahl);
            return pos;
        }
        ++pos;
        // \'hh takes up to two hex digits and is decoded as Windows-1252; with fewer than two
        // digits nothing is shown.
        if (c == '\'') {
            int wert = 0;
            int ziffern = 0;
            while (ziffern < 2 && pos < n && hexwert(daten_[pos]) >= 0) {
                wert = wert * 16 + hexwert(daten_[pos++]);
                ++ziffern;
            }
            if (ziffern == 2 && !verbraucht()) {
                if (oben().ziel == Ziel::Text)
                    zeichen(Windows1252_Dekodieren(QByteArray(1, static_cast<char>(wert)))[0]);
            }
            return pos;
        }
        if (!verbraucht())
            steuersymbol(c);
        return pos;
    }

    // True when the token is swallowed: inside a group beyond the depth limit, or one of the
    // fallback characters after a \uN.
    bool verbraucht()
    {
        if (ueberlauf_ > 0)
            return true;
        if (ueberspringen_ > 0) {
            --ueberspringen_;
            return true;
        }
        return false;
    }

    // Inside the colour table only ';' matters, as it ends an entry; in other destinations text
    // bytes are dropped.
    void textbyte(char c)
    {
        if (verbraucht())
            return;
        Zustand& z = oben();
        if (z.ziel == Ziel::Farbtabelle) {
            if (c == ';')
                farbe_abschliessen();
            return;
        }
        if (z.ziel != Ziel::Text)
            return;
        // ASCII bytes pass straight through; bytes from 0x80 up are decoded as Windows-1252.
        if (static_cast<unsigned char>(c) < 0x80)
            zeichen(QChar(static_cast<char16_t>(c)));
        else
            zeichen(Windows1252_Dekodieren(QByteArray(1, c))[0]);
    }

    void steuersymbol(char c)
    {
        Zustand& z = oben();
        // \* marks the rest of the group as skipped, whether or not the destination that follows
        // would be known.
        if (c == '*') {
            z.ziel = Ziel::Ueberspringen;
            return;
        }
        if (z.ziel != Ziel::Text)
            return;
        switch (c) {
        case '{':
        case '}':
        // Escaped braces and backslash are literal text.
        case '\\': zeichen(QChar(static_cast<char16_t>(c))); break;
        case '~': zeichen(QChar(0x00A0)); break;
        case '_': zeichen(QChar(0x2011)); break;
        case '\t': zeichen(QChar(u'\t')); break;
        // A backslash before a line break ends the paragraph like \par.
        case '\r':
        case '\n': absatz_beenden(); break;
        default: break; // \- (optional hyphen) and the rest show nothing
        }
    }

    void steuerwort(const QByteArray& w, bool hat_zahl, qint64 zahl)
    {
        Zustand& z = oben();
        // Within a skipped destination even formatting words change nothing.
        if (z.ziel == Ziel::Ueberspringen)
            return;
        if (z.ziel == Ziel::Farbtabelle) {
            farbanteil(w, zahl);
            return;
        }
        // Only the current group's state is marked, so skipping ends at that group's '}'.
        if (Uebersprungene_Ziele().contains(w)) {
            z.ziel = Ziel::Ueberspringen;
            return;
        }
        // A second colour table replaces the first, as the list is cleared here.
        if (w == "colortbl") {
            z.ziel = Ziel::Farbtabelle;
            farben_.clear();
            rot_ = gruen_ = blau_ = -1;
            return;
        }
        if (zeichenformat_setzen(z.zeichen, w, hat_zahl, zahl))
            return;
        if (absatzformat_setzen(z.absatz, w, hat_zahl, zahl))
            return;
        if (w == "uc") {
            z.uc = hat_zahl ? begrenzt(zahl, 0, 1000) : 1;
        } else if (w == "u") {
            if (hat_zahl)
                unicode(zahl < 0 ? zahl + 65536 : zahl);
            ueberspringen_ = z.uc;
        } else if (w == "par" || w == "sect" || w == "page" || w == "row") {
            absatz_beenden();
        } else if (w == "line") {
            zeichen(QChar(0x2028));
        } else if (w == "tab" || w == "cell" || w == "nestcell") {
            zeichen(QChar(u'\t'));
        } else {
            sonderzeichen(w);
        }
    }

    static bool zeichenformat_setzen(Zeichenformat& f, const QByteArray& w, bool hat_zahl,
                                     qint64 zahl)
    {
        // A flag word without a number, or with a nonzero one, switches on: \b and \b1 set bold,
        // \b0 clears it.
        const bool an = !hat_zahl || zahl != 0;
        if (w == "b")
            f.fett = an;
        else if (w == "i")
            f.kursiv = an;
        else if (w == "ulnone")
            f.unterstrichen = false;
        else if (Unterstreichungen().contains(w))
            f.unterstrichen = an;
        else if (w == "strike")
            f.durchgestrichen = an;
        else if (w == "plain")
            f = Zeichenformat{};
        else if (w == "fs")
            f.halbpunkte = hat_zahl ? begrenzt(zahl, 2, 400) : 24;
        else if (w == "cf")
            f.farbe = hat_zahl ? begrenzt(zahl, -1, Hoechste_Farben) : -1;
        else
            return false;
        return true;
    }

    static bool absatzformat_setzen(Absatzformat& a, const QByteArray& w, bool hat_zahl,
                                    qint64 zahl)
    {
        // Computed once for every word; words that take no length ignore it.
        const int twips = begrenzt(zahl, -Hoechste_Twips, Hoechste_Twips);
        // \pard also clears the tab stops and the pending tab type.
        if (w == "pard")
            a = Absatzformat{};
        else if (w == "ql")
            a.ausrichtung = Qt::AlignLeft;
        else if (w == "qc")
            a.ausrichtung = Qt::AlignHCenter;
        else if (w == "qr")
            a.ausrichtung = Qt::AlignRight;
        else if (w == "qj")
            a.ausrichtung = Qt::AlignJustify;
        else if (w == "li")
            a.links = twips;
        else if (w == "ri")
            a.rechts = twips;
        else if (w == "fi")
            a.erste_zeile = twips;
        else if (w == "sb")
            a.davor = std::max(twips, 0);
        else if (w == "sa")
            a.danach = std::max(twips, 0);
        else if (w == "sl")
            a.zeilenabstand = twips;
        else if (w == "slmult")
            a.mehrfach = !hat_zahl || zahl != 0;
        else if (w == "tqr")
            a.naechste_tabart = QTextOption::RightTab;
        else if (w == "tqc")
            a.naechste_tabart = QTextOption::CenterTab;
        else if (w == "tqdec")
            a.naechste_tabart = QTextOption::DelimiterTab;
        else if (w == "tx") {
            // Stops at 0 or less are ignored; either way the pending tab type is used up.
            if (a.tabs.size() < Hoechste_Tabstopps && twips > 0)
                a.tabs.push_back({twips, a.naechste_tabart});
            a.naechste_tabart = QTextOption::LeftTab;
        } else
            return false;
        return true;
    }

    // Named punctuation characters; any other unknown control word ends here without effect.
    void sonderzeichen(const QByteArray& w)
    {
        static const QList<std::pair<QByteArray, char16_t>> zeichenwoerter = {
            {"emdash", 0x2014},  {"endash", 0x2013},    {"bullet", 0x2022},    {"lquote", 0x2018},
            {"rquote", 0x2019},  {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
            {"enspace", 0x2002}, {"qmspace", 0x2005}};
        for (const auto& [wort, code] : zeichenwoerter)
            if (w == wort) {
                zeichen(QChar(code));
                return;
            }
    }

    void farbanteil(const QByteArray& w, qint64 zahl)
    {
        // Components are clamped to 0–255; words other than red, green and blue are ignored.
        const int wert = begrenzt(zahl, 0, 255);
        if (w == "red")
            rot_ = wert;
        else if (w == "green")
            gruen_ = wert;
        else if (w == "blue")
            blau_ = wert;
    }

    void farbe_abschliessen()
    {
        // An entry without any component is the default colour.
        if (farben_.size() < Hoechste_Farben) {
            // A missing component counts as 0 once another is set: "\red255;" gives (255, 0, 0). A
            // bare ";" gives an invalid colour, which leaves such text in the default colour.
            const bool gesetzt = rot_ >= 0 || gruen_ >= 0 || blau_ >= 0;
            farben_.push_back(
                gesetzt ? QColor(std::max(rot_, 0), std::max(gruen_, 0), std::max(blau_, 0))
                        : QColor());
        }
        rot_ = gruen_ = blau_ = -1;
    }

    void unicode(qint64 code)
    {
        if (oben().ziel != Ziel::Text)
            return;
        // Code points above 0xFFFF are written as a surrogate pair: 0x1F600 becomes D83D DE00.
        // Values past 0x10FFFF or below 0 are dropped.
        if (code >= 0 && code <= 0xFFFF) {
            zeichen(QChar(static_cast<char16_t>(code)));
        } else if (code > 0xFFFF && code <= 0x10FFFF) {
            const auto c = static_cast<char32_t>(code);
            zeichen(QChar(QChar::highSurrogate(c)));
            zeichen(QChar(QChar::lowSurrogate(c)));
        }
    }

    void zeichen(QChar c)
    {
        const char16_t u = c.unicode();
        // Control characters would end blocks or show as boxes.
        if ((u < 0x20 && u != u'\t') || (u >= 0x7F && u <= 0x9F) || u == 0x2029)
            return;
        // The break owed by the last \par is inserted only when visible text follows.
        if (neuer_absatz_faellig_) {
            cursor_.insertBlock();
            neuer_absatz_faellig_ = false;
        }
        const Zeichenformat& f = oben().zeichen;
        // A change of format writes the buffered text out; runs of the same format join into one
        // insertText.
        if (!puffer_.isEmpty() && !(puffer_format_ == f))
            ausgeben();
        puffer_format_ = f;
        puffer_ += c;
    }

    // A \par ends the paragraph it stands in; the next one begins with its first character, so
    // that a document ending in \par has no empty paragraph at its end.
    void absatz_beenden()
    {
        // A second \par in a row inserts the first one's break now: "a\par\par b" gives the
        // paragraphs "a", an empty one, and "b".
        if (neuer_absatz_faellig_)
            cursor_.insertBlock();
        ausgeben();
        // A paragraph takes the format in force at the \par that ends it.
        cursor_.setBlockFormat(blockformat(oben().absatz));
        neuer_absatz_faellig_ = true;
    }

    void ausgeben()
    {
        if (puffer_.isEmpty())
            return;
        cursor_.insertText(puffer_, zeichenformat(puffer_format_));
        puffer_.clear();
    }

    QTextCharFormat zeichenformat(const Zeichenformat& z) const
    {
        QTextCharFormat f;
        f.setFontWeight(z.fett ? QFont::Bold : QFont::Normal);
        f.setFontItalic(z.kursiv);
        f.setFontUnderline(z.unterstrichen);
        f.setFontStrikeOut(z.durchgestrichen);
        // Half-points to points: 24 becomes 12 pt.
        f.setFontPointSize(z.halbpunkte / 2.0);
        // Only an index inside the table with a valid entry sets a colour; otherwise the
        // document's default stays.
        if (z.farbe >= 0 && z.farbe < farben_.size() && farben_[z.farbe].isValid())
            f.setForeground(farben_[z.farbe]);
        return f;
    }

    static QTextBlockFormat blockformat(const Absatzformat& a)
    {
        QTextBlockFormat f;
        f.setAlignment(a.ausrichtung);
        f.setLeftMargin(a.links / Twips_je_Pixel);
        f.setRightMargin(a.rechts / Twips_je_Pixel);
        f.setTextIndent(a.erste_zeile / Twips_je_Pixel);
        f.setTopMargin(a.davor / Twips_je_Pixel);
        f.setBottomMargin(a.danach / Twips_je_Pixel);
        // With \slmult1, \sl360 gives 360 × 100 / 240 = 150 % of a single line.
        if (a.mehrfach && a.zeilenabstand > 0)
            f.setLineHeight(a.zeilenabstand * 100.0 / 240, QTextBlockFormat::ProportionalHeight);
        else if (a.zeilenabstand > 0)
            f.setLineHeight(a.zeilenabstand / Twips_je_Pixel, QTextBlockFormat::MinimumHeight);
        else if (a.zeilenabstand < 0)
            f.setLineHeight(-a.zeilenabstand / Twips_je_Pixel, QTextBlockFormat::FixedHeight);
        if (!a.tabs.empty()) {
            QList<QTextOption::Tab> tabs;
            for (const Tabstopp& t : a.tabs)
                tabs.append(QTextOption::Tab(t.twips / Twips_je_Pixel, t.art));
            f.setTabPositions(tabs);
        }
        return f;
    }

    const QByteArray& daten_;
    QTextCursor cursor_;
    std::vector<Zustand> stapel_; // [0] is the state outside the document's group
    int ueberlauf_ = 0;           // open groups beyond Hoechste_Tiefe
    int ueberspringen_ = 0;       // fallback characters of a \uN still to swallow
    bool neuer_absatz_faellig_ = false;
    QList<QColor> farben_;
    int rot_ = -1;
    int gruen_ = -1;
    int blau_ = -1;
    QString puffer_; // text of one format not yet in the document
    Zeichenformat puffer_format_;
};

// Position of the opening brace of "{\rtf", after blanks and a UTF-8 byte-order mark.
qsizetype Rtf_Anfang(const QByteArray& rtf)
{
    // A UTF-8 byte-order mark and leading blanks are skipped; -1 when "{\rtf" does not follow.
    qsizetype pos = rtf.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (pos < rtf.size() &&
           (rtf[pos] == ' ' || rtf[pos] == '\t' || rtf[pos] == '\r' || rtf[pos] == '\n'))
        ++pos;
    return rtf.mid(pos, 5) == "{\\rtf" ? pos : -1;
}

} // namespace

// Returns false only when the start is not "{\rtf"; then the document is left untouched, and
// grund, if given, says why. Damaged RTF after a valid start is read as far as it goes.
bool Rtf_Lesen(const QByteArray& rtf, QTextDocument& dokument, QString* grund)
{
    const qsizetype anfang = Rtf_Anfang(rtf);
    if (anfang < 0) {
        if (grund)
            *grund = rtf.trimmed().isEmpty()
                         ? QStringLiteral("Die Datei ist leer.")
                         : QStringLiteral("Die Datei ist kein RTF-Text: sie beginnt nicht mit "
                                          "„{\\rtf“.");
        return false;
    }
    // Undo is off while filling, so the load does not become an undoable step; the previous
    // setting is restored afterwards.
    const bool rueckgaengig = dokument.isUndoRedoEnabled();
    dokument.setUndoRedoEnabled(false);
    dokument.clear();
    // One edit block: the document is laid out once at the end, not after every run of text.
    QTextCursor block(&dokument);
    block.beginEditBlock();
    Leser(rtf, dokument).lesen(anfang);
    block.endEditBlock();
    dokument.setUndoRedoEnabled(rueckgaengig);
    return true;
}
