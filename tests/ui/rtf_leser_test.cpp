// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf_leser.h"
#include "testhilfen.h"

#include "pruefhilfen.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <gtest/gtest.h>

#include <random>

using namespace Qt::StringLiterals;

namespace {

// The document as text with its formatting runs: "<b>", "<i>", "<u>" (combined as "<bi>")
// open a run, "</>" closes it, "|" separates paragraphs. Runs that differ only in what is
// not shown here are joined.
QString laeufe(const QTextDocument& d)
{
    QStringList absaetze;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        QString text;
        QString offen;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat c = f.charFormat();
            QString art;
            // Bold is judged by weight threshold, so any weight at or above QFont::Bold counts as
            // "b", not only exactly Bold.
            if (c.fontWeight() >= QFont::Bold)
                art += u'b';
            if (c.fontItalic())
                art += u'i';
            if (c.fontUnderline())
                art += u'u';
            // A tag is written only when the set of flags changes, so adjacent fragments that
            // differ only in size or colour merge into one run. For example, plain "a ", bold
            // "fett" and plain " b" give "a <b>fett</> b".
            if (art != offen) {
                if (!offen.isEmpty())
                    text += QStringLiteral("</>");
                if (!art.isEmpty())
                    text += u'<' + art + u'>';
                offen = art;
            }
            text += f.text();
        }
        // The open run is closed at each paragraph's end, so every paragraph's tags are balanced
        // on their own and a run never spans a "|".
        if (!offen.isEmpty())
            text += QStringLiteral("</>");
        absaetze << text;
    }
    // Each block contributes one entry even when empty, so an empty middle paragraph shows as
    // "||".
    return absaetze.join(u'|');
}

QString lesen(const QByteArray& rtf, QTextDocument& d)
{
    QString grund;
    // EXPECT rather than ASSERT, because ASSERT can only return from a void function. A failed
    // read is reported with the reader's reason, and the runs are still returned for comparison.
    EXPECT_TRUE(Rtf_Lesen(rtf, d, &grund)) << grund.toStdString();
    return laeufe(d);
}

// Each call gets a fresh document, so no earlier content or format can leak into the result.
QString lesen(const QByteArray& rtf)
{
    QTextDocument d;
    return lesen(rtf, d);
}

// One table row: the name labels failures through SCOPED_TRACE, the RTF bytes are the input, and
// the expected string uses the notation of laeufe.
struct Fall {
    const char* name;
    QByteArray rtf;
    QString erwartet;
};

// Every case runs under its own trace, so a failing case is named and the remaining cases still
// run.
void pruefen(const std::vector<Fall>& faelle)
{
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(lesen(f.rtf), f.erwartet);
    }
}

// ---------------------------------------------------------------- text and runs

TEST(Rtf_Lesen, TextRunsAndParagraphs)
{
    // Expected strings use the run notation. Formatting set inside a group is undone at its
    // closing brace, as the nested case shows. \line becomes U+2028, which QTextDocument keeps as
    // a line break inside one block. \cell becomes a tab and \row a new paragraph. Unknown control
    // words, with or without a numeric parameter, vanish together with their delimiting space.
    pruefen({
        {"plain text", "{\\rtf1 Hallo Welt}", "Hallo Welt"},
        {"bold run", "{\\rtf1 a \\b fett\\b0  b}", "a <b>fett</> b"},
        {"bold with parameter", "{\\rtf1 \\b1 x\\b0 y}", "<b>x</>y"},
        {"italic", "{\\rtf1 \\i schr\\i0\\'e4g}", u"<i>schr</>äg"_s},
        {"underline", "{\\rtf1 \\ul unter\\ulnone  normal \\uldb doppelt\\ul0 .}",
         "<u>unter</> normal <u>doppelt</>."},
        {"plain resets", "{\\rtf1\\b\\i\\ul a\\plain  b}", "<biu>a</> b"},
        {"nested groups restore", "{\\rtf1 x{\\b y{\\i z}y}{\\ul u}w}",
         "x<b>y</><bi>z</><b>y</><u>u</>w"},
        {"paragraphs", "{\\rtf1 eins\\par zwei\\par}", "eins|zwei"},
        {"empty paragraph", "{\\rtf1 eins\\par\\par drei}", "eins||drei"},
        {"backslash and line end", "{\\rtf1 a\\\r\nb}", "a|b"},
        {"line break", "{\\rtf1 a\\line b}", u"a\u2028b"_s},
        {"tab and table cells", "{\\rtf1 a\\tab b\\cell c\\row d}", "a\tb\tc|d"},
        {"escaped characters", "{\\rtf1 \\{x\\} \\\\}", "{x} \\"},
        {"special spaces and hyphens", "{\\rtf1 a\\~b Silben\\-trennung x\\_y}",
         u"a\u00A0b Silbentrennung x\u2011y"_s},
        {"line ends in the file are no text", "{\\rtf1 ein\r\nWort}", "einWort"},
        {"typographic words", "{\\rtf1 \\ldblquote a\\rdblquote\\emdash\\bullet}", u"“a”—•"_s},
        {"unknown control words", "{\\rtf1 a\\foo12 b\\bar-3 c\\quux d\\|e}", "abcde"},
    });
}

TEST(Rtf_Lesen, CharactersOfTheCodePageAndUnicode)
{
    pruefen({
        {"umlauts as hex", "{\\rtf1 M\\'e4rz \\'c4\\'d6\\'dc\\'df}", u"März ÄÖÜß"_s},
        {"Windows-1252 above 0x80", "{\\rtf1 \\'80 \\'84a\\'93 \\'96}", u"€ „a“ –"_s},
        {"upper-case hex", "{\\rtf1 \\'E4\\'B0C}", u"ä°C"_s},
        {"8-bit byte in the text", "{\\rtf1 gr\xFC\xDF}", u"grüß"_s},
        {"unicode with fallback", "{\\rtf1 M\\u228?rz}", u"März"_s},
        {"fallback as hex", "{\\rtf1 \\u8222\\'84a\\u8220\\'93}", u"„a“"_s},
        {"uc 2 skips two", "{\\rtf1\\uc2 a\\u8364 EUb}", u"a€b"_s},
        {"uc 0 skips none", "{\\rtf1\\uc0 a\\u8364 b}", u"a€b"_s},
        {"uc is scoped", "{\\rtf1 {\\uc2 \\u228 xx}\\u228 yz}", u"ääz"_s},
        {"skipping ends at a group", "{\\rtf1\\uc3 {\\u228 a}b}", u"äb"_s},
        {"negative code and surrogates", "{\\rtf1 \\u-10179?\\u-8704?!}", u"😀!"_s},
        {"control characters dropped", "{\\rtf1 a\\u0?b\\u13?c\\'0ad\\'81e}", "abcde"},
    });
}

// Destinations give no text, including everything nested inside them. In the \bin case, \bin3
// takes the three bytes "}}}" after its space as raw data. The fourth "}" then closes the picture
// group and "b" is text again. Of a field, only \fldrslt is shown, while \listtext is kept as
// ordinary text.
TEST(Rtf_Lesen, SkippedDestinations)
{
    pruefen({
        {"tables, info, generator",
         "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
         "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Titel}{\\author Wer}}"
         "{\\*\\generator Riched20;}Text}",
         "Text"},
        {"any starred group", "{\\rtf1 a{\\*\\unbekannt geheim{\\b tief}}b}", "ab"},
        {"header and footer", "{\\rtf1{\\header Kopf}{\\footerr Fuss}{\\headerf K1}Rumpf}",
         "Rumpf"},
        {"picture and object", "{\\rtf1 a{\\pict\\wmetafile8 0102ff}{\\object{\\objdata 01}}b}",
         "ab"},
        {"list tables", "{\\rtf1{\\*\\listtable{\\list x}}{\\*\\listoverridetable{\\lo y}}z}", "z"},
        {"binary data is not read as RTF", "{\\rtf1 a{\\pict\\bin3 }}}}b}", "ab"},
        {"field shows its result",
         "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt Verweis}}}", "Verweis"},
        {"list text stays", "{\\rtf1{\\listtext\\'b7\\tab}Punkt}", u"·\tPunkt"_s},
    });
}

// ------------------------------------------------------ paragraph formats

TEST(Rtf_Lesen, ParagraphFormats)
{
    // absatz is the block index checked. Lengths are in pixels, where RTF twips are divided by 15
    // (96 dpi). For example, \li720 gives 48, \ri1440 gives 96, \fi-360 gives -24 and \li150 gives
    // 10. A paragraph takes the format in force at its \par, or at the end of the text for the
    // last paragraph; that is why "\qc" after the first \par centres only the second.
    const struct {
        const char* name;
        QByteArray rtf;
        int absatz;
        Qt::Alignment ausrichtung;
        double links, rechts, einzug; // pixels
    } faelle[] = {
        {"centred", "{\\rtf1\\qc Mitte\\par}", 0, Qt::AlignHCenter, 0, 0, 0},
        {"right, then pard", "{\\rtf1\\qr rechts\\par\\pard links\\par}", 0, Qt::AlignRight, 0, 0,
         0},
        {"pard resets", "{\\rtf1\\qr\\li300 rechts\\par\\pard links\\par}", 1, Qt::AlignLeft, 0, 0,
         0},
        {"justified with indents", "{\\rtf1\\qj\\li720\\ri1440\\fi-360 x\\par}", 0,
         Qt::AlignJustify, 48, 96, -24},
        {"left after justified", "{\\rtf1\\qj a\\par\\ql b}", 1, Qt::AlignLeft, 0, 0, 0},
        {"format at the \\par counts", "{\\rtf1 a\\par\\qc b}", 0, Qt::AlignLeft, 0, 0, 0},
        {"last paragraph without \\par", "{\\rtf1 a\\par\\qc b}", 1, Qt::AlignHCenter, 0, 0, 0},
        {"paragraph format is scoped", "{\\rtf1{\\qc\\li150 a\\par}b\\par}", 1, Qt::AlignLeft, 0, 0,
         0},
        {"inside the group", "{\\rtf1{\\qc\\li150 a\\par}b\\par}", 0, Qt::AlignHCenter, 10, 0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QTextDocument d;
        lesen(f.rtf, d);
        // ASSERT ends the whole test, not only this case, when the paragraph does not exist.
        const QTextBlock b = d.findBlockByNumber(f.absatz);
        ASSERT_TRUE(b.isValid());
        const QTextBlockFormat a = b.blockFormat();
        // Only the horizontal bits are compared, so a vertical flag the reader might add does not
        // matter.
        EXPECT_EQ(a.alignment() & Qt::AlignHorizontal_Mask, f.ausrichtung);
        EXPECT_DOUBLE_EQ(a.leftMargin(), f.links);
        EXPECT_DOUBLE_EQ(a.rightMargin(), f.rechts);
        EXPECT_DOUBLE_EQ(a.textIndent(), f.einzug);
    }
}

// Worked conversions: \sb150 gives 150/15 = 10 px and \sa300 gives 20 px. \sl276 with \slmult1
// gives 276/240 = 1.15, so 115 % proportional height. \tx2880 gives a left tab at 192. \tqr marks
// the following \tx5760 as a right tab at 384. In the second paragraph, \pard clears the tabs, and
// the negative \sl-300 means an exact height of 20 px.
TEST(Rtf_Lesen, SpacingLineHeightAndTabStops)
{
    QTextDocument d;
    lesen("{\\rtf1\\sb150\\sa300\\sl276\\slmult1\\tx2880\\tqr\\tx5760 a\\tab b\\tab c\\par"
          "\\pard\\sl-300 d\\par}",
          d);
    const QTextBlockFormat a = d.firstBlock().blockFormat();
    EXPECT_DOUBLE_EQ(a.topMargin(), 10);
    EXPECT_DOUBLE_EQ(a.bottomMargin(), 20);
    EXPECT_EQ(a.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    EXPECT_DOUBLE_EQ(a.lineHeight(), 115);
    const QList<QTextOption::Tab> tabs = a.tabPositions();
    ASSERT_EQ(tabs.size(), 2);
    EXPECT_DOUBLE_EQ(tabs[0].position, 192);
    EXPECT_EQ(tabs[0].type, QTextOption::LeftTab);
    EXPECT_DOUBLE_EQ(tabs[1].position, 384);
    EXPECT_EQ(tabs[1].type, QTextOption::RightTab);

    const QTextBlockFormat genau = d.lastBlock().blockFormat();
    EXPECT_EQ(genau.lineHeightType(), QTextBlockFormat::FixedHeight);
    EXPECT_DOUBLE_EQ(genau.lineHeight(), 20);
    EXPECT_TRUE(genau.tabPositions().isEmpty());
}

// Entry 0 of the colour table is empty, so \cf0 gives the default colour. \cf1 is red and \cf2 is
// blue, while \cf9 is beyond the table and also gives the default. \fs counts half-points, so
// \fs32 is 16 pt. The group {\cf1 g} restores the colour for "h" but keeps size 10, and \plain
// returns to 12 pt.
TEST(Rtf_Lesen, FontSizeAndColourTable)
{
    QTextDocument d;
    lesen("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
          "a\\fs32 b\\fs20\\cf1 c\\cf2 d\\cf0 e\\cf9 f{\\cf1 g}h\\plain i}",
          d);
    ASSERT_EQ(d.toPlainText(), QStringLiteral("abcdefghi"));
    // A cursor reports the format of the character before it, hence the position plus one.
    const auto format = [&d](int pos) {
        QTextCursor c(&d);
        c.setPosition(pos + 1);
        return c.charFormat();
    };
    const struct {
        char zeichen;
        double punkte;
        QColor farbe; // invalid: the default colour
    } faelle[] = {
        {'a', 12, {}}, {'b', 16, {}},      {'c', 10, Qt::red}, {'d', 10, Qt::blue}, {'e', 10, {}},
        {'f', 10, {}}, {'g', 10, Qt::red}, {'h', 10, {}},      {'i', 12, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.zeichen);
        // The plain text is exactly "abcdefghi", so a letter minus 'a' is its position.
        const QTextCharFormat c = format(f.zeichen - 'a');
        EXPECT_DOUBLE_EQ(c.fontPointSize(), f.punkte);
        // An invalid expected colour demands that no foreground brush was set at all, not merely a
        // black one.
        if (f.farbe.isValid())
            EXPECT_EQ(c.foreground().color(), f.farbe);
        else
            EXPECT_FALSE(c.hasProperty(QTextFormat::ForegroundBrush));
    }
}

// --------------------------------------------- pages as word processors save them

// WordPad (RichEdit 10): font and colour table, generator, \viewkind, \uc1, \lang.
const QByteArray WordPad_Seite =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset0 "
    "Calibri;}{\\f1\\fswiss\\fprq2\\fcharset0 Arial;}}\r\n"
    "{\\colortbl ;\\red0\\green77\\blue187;}\r\n"
    "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
    "\\pard\\sa200\\sl276\\slmult1\\qc\\b\\f1\\fs32\\lang7 Pr\\'fcfbericht\\par\r\n"
    "\r\n"
    "\\pard\\sa200\\sl276\\slmult1\\b0\\f0\\fs22 Die Anlage wurde am 3.\\~M\\'e4rz "
    "gepr\\'fcft. \\cf1\\ul Alle\\ulnone\\cf0  Werte sind \\i in Ordnung\\i0 .\\par\r\n"
    "\\pard\\li720\\sa200\\sl276\\slmult1\\tx2880 Druck:\\tab 4,5 bar\\par\r\n"
    "}\r\n";

// LibreOffice Writer: style sheet, info with dates, \*\pgdsctbl, rtlch/ltrch runs,
// \u with a hex fallback.
const QByteArray LibreOffice_Seite =
    "{\\rtf1\\ansi\\deff4\\adeflang1025\r\n"
    "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}{\\f4\\fswiss\\fprq2\\fcharset0 "
    "Liberation Sans{\\*\\falt Arial};}}\r\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red128\\green128\\blue128;}\r\n"
    "{\\stylesheet{\\s0\\snext0\\dbch\\af7\\langfe2052\\dbch\\af8\\afs24\\alang1081\\loch\\f3"
    "\\hich\\af3\\fs24\\lang1031 Normal;}\r\n"
    "{\\s1\\sbasedon15\\snext16\\ql\\outlinelevel0\\sb240\\sa120\\b\\fs36 Heading 1;}}\r\n"
    "{\\*\\generator LibreOffice/7.4.7.2$Linux_X86_64 LibreOffice_project/40$Build-2}"
    "{\\info{\\creatim\\yr2024\\mo3\\dy1\\hr10\\min5}{\\revtim\\yr2024\\mo3\\dy1\\hr10\\min6}"
    "{\\printim\\yr0\\mo0\\dy0\\hr0\\min0}}{\\*\\userprops}\\deftab709\r\n"
    "\\hyphauto1\\viewscale100\r\n"
    "{\\*\\pgdsctbl\r\n"
    "{\\pgdsc0\\pgdscuse451\\pgwsxn11906\\pghsxn16838\\marglsxn1134\\margrsxn1134"
    "\\margtsxn1134\\margbsxn1134\\pgdscnxt0 Default Page Style;}}\r\n"
    "\\formshade\\paperh16838\\paperw11906\\margl1134\\margr1134\\margt1134\\margb1134"
    "\\sectd\\sbknone\\pgndec\\sftnnar\\saftnnrlc\\sectunlocked1\\pgwsxn11906\\pghsxn16838"
    "\\marglsxn1134\\margrsxn1134\\margtsxn1134\\margbsxn1134\\ftnbj\\ftnstart1\\ftnrstcont"
    "\\ftnnar\\aenddoc\\aftnrstcont\\aftnstart1\\aftnnrlc\r\n"
    "{\\*\\ftnsep\\chftnsep}\\pgndec\\pard\\plain \\s1\\ql\\outlinelevel0\\sb240\\sa120\\keepn"
    "\\dbch\\af5\\dbch\\af6\\afs36\\ab\\loch\\f4\\fs36\\b{\\loch\r\n"
    "\\u220\\'dcberschrift}\r\n"
    "\\par \\pard\\plain \\s0\\qj\\widctlpar\\dbch\\af7\\langfe2052\\dbch\\af8\\afs24\\alang1081"
    "\\loch\\f3\\hich\\af3\\fs24\\lang1031{\\rtlch \\ltrch\\loch\r\n"
    "Erster Absatz mit }{\\rtlch \\ltrch\\loch\\b\\loch\r\n"
    "fettem}{\\rtlch \\ltrch\\loch\r\n"
    " Wort und Gr\\u246\\'f6\\u223\\'dfe.}\r\n"
    "\\par }";

// Word: \rsid tables, theme data, latent styles, \uc1 with \u fallbacks, \insrsid runs.
const QByteArray Word_Seite =
    "{\\rtf1\\adeflang1025\\ansi\\ansicpg1252\\uc1\\adeff31507\\deff0\\stshfdbch31505"
    "\\deflang1031\\deflangfe1031\\themelang1031{\\fonttbl{\\f0\\fbidi \\froman\\fcharset0"
    "\\fprq2{\\*\\panose 02020603050405020304}Times New Roman;}"
    "{\\f37\\fbidi \\fswiss\\fcharset0\\fprq2{\\*\\panose 020f0502020204030204}Calibri;}}\r\n"
    "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
    "{\\*\\defchp \\fs22\\loch\\af31506\\hich\\af31506\\dbch\\af31505 }"
    "{\\*\\defpap \\ql \\li0\\ri0\\sa160\\sl259\\slmult1\\widctlpar\\wrapdefault\\aspalpha"
    "\\aspnum\\faauto\\adjustright\\rin0\\lin0\\itap0 }\r\n"
    "{\\stylesheet{\\ql \\li0\\ri0\\sa160\\sl259\\slmult1 \\rtlch\\fcs1 \\af31507\\afs22"
    "\\alang1025 \\ltrch\\fcs0 \\f31506\\fs22\\lang1031 \\snext0 \\sqformat \\spriority0 Normal;}"
    "{\\*\\cs10 \\additive \\ssemihidden \\sunhideused \\spriority1 Default Paragraph Font;}}\r\n"
    "{\\*\\rsidtbl \\rsid1707329\\rsid9452371}{\\mmathPr\\mmathFont34\\mbrkBin0}"
    "{\\info{\\author Anwender}{\\operator Anwender}{\\creatim\\yr2024\\mo3\\dy1\\hr9\\min12}"
    "{\\version2}{\\edmins1}{\\nofpages1}{\\nofwords5}{\\nofchars34}{\\*\\company Firma}"
    "{\\vern87}}{\\*\\xmlnstbl {\\xmlns1 http://schemas.microsoft.com/office/word/2003/wordml}}"
    "\r\n\\paperw11906\\paperh16838\\margl1417\\margr1417\\margt1417\\margb1134\\gutter0"
    "\\ltrsect \r\n"
    "\\sectd \\ltrsect\\linex0\\headery708\\footery708\\colsx708\\endnhere\\sectlinegrid360"
    "\\sectdefaultcl\\sftnbj {\\*\\pnseclvl1\\pnucrm\\pnstart1\\pnindent720\\pnhang "
    "{\\pntxta .}}\r\n"
    "\\pard\\plain \\ltrpar\\qr \\li0\\ri0\\sa160\\sl259\\slmult1\\widctlpar\\wrapdefault"
    "\\aspalpha\\aspnum\\faauto\\adjustright\\rin0\\lin0\\itap0 \\rtlch\\fcs1 \\af31507\\afs22"
    "\\alang1025 \\ltrch\\fcs0 \\f31506\\fs22\\lang1031\\langfe1031\\cgrid\\langnp1031"
    "\\langfenp1031 {\\rtlch\\fcs1 \\af31507 \\ltrch\\fcs0 \\b\\insrsid9452371 \\hich\\af31506"
    "\\dbch\\af31505\\loch\\f31506 Stra\\hich\\f31506 \\'df\\loch\\f31506 e}"
    "{\\rtlch\\fcs1 \\af31507 \\ltrch\\fcs0 \\insrsid9452371 \\hich\\af31506\\dbch\\af31505"
    "\\loch\\f31506  und \\ldblquote Platz\\rdblquote  \\endash  \\u8364\\'80 5}"
    "{\\rtlch\\fcs1 \\af31507 \\ltrch\\fcs0 \\insrsid1707329 \\par }"
    "{\\*\\themedata 504b030414000600080000002100e9de0fbfff0000001c020000130000005b436f6e74}"
    "{\\*\\colorschememapping 3c3f786d6c2076657273696f6e3d22312e30}"
    "{\\*\\latentstyles\\lsdstimax376\\lsdlockeddef0{\\lsdlocked0 Normal;}}"
    "{\\*\\datastore 01050000}}";

// Real pages carry many control words and destinations that must leave no trace in the text. The
// expected runs check that only the visible words and their bold, italic and underline survive.
TEST(Rtf_Lesen, PagesAsWordProcessorsSaveThem)
{
    pruefen({
        {"WordPad", WordPad_Seite,
         u"<b>Prüfbericht</>|Die Anlage wurde am 3.\u00A0März geprüft. <u>Alle</> Werte sind "
         u"<i>in Ordnung</>.|Druck:\t4,5 bar"_s},
        {"LibreOffice", LibreOffice_Seite,
         u"<b>Überschrift</>|Erster Absatz mit <b>fettem</> Wort und Größe."_s},
        {"Word", Word_Seite, u"<b>Straße</> und “Platz” – € 5"_s},
    });

    // The WordPad page is read again to check paragraph and character formats that the run
    // notation does not show.
    QTextDocument d;
    lesen(WordPad_Seite, d);
    EXPECT_EQ(d.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    // The third paragraph has \li720, which is 720/15 = 48 px.
    EXPECT_DOUBLE_EQ(d.findBlockByNumber(2).blockFormat().leftMargin(), 48);
    QTextCursor c(d.findBlockByNumber(1));
    // The count uses an ordinary space where the page has a no-break space, which is still one
    // character. The cursor thus sits just after the "A" of "Alle", and its format is that of the
    // "A": \cf1 from the colour table and \fs22, i.e. 11 pt.
    c.setPosition(c.position() + QStringLiteral("Die Anlage wurde am 3. März geprüft. A").size());
    EXPECT_EQ(c.charFormat().foreground().color(), QColor(0, 77, 187));
    EXPECT_DOUBLE_EQ(c.charFormat().fontPointSize(), 11);

    // The same document is reused, which relies on the reader replacing earlier content; the Word
    // page's \qr must show as right alignment.
    lesen(Word_Seite, d);
    EXPECT_EQ(d.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

// The help pages of the data folder: each one opens with its topic as a bold heading, and
// nothing of the RTF syntax shows in the text.
TEST(Rtf_Lesen, ShippedHelpPages)
{
    // The folder is expected to hold exactly 16 pages. Each page's first paragraph must equal the
    // file name up to its last dot and start bold, and the text must be longer than 500
    // characters.
    const QDir daten(daten_pfad());
    const QStringList seiten = daten.entryList({QStringLiteral("*.RTF")}, QDir::Files);
    EXPECT_EQ(seiten.size(), 16);
    for (const QString& seite : seiten) {
        SCOPED_TRACE(seite.toStdString());
        QFile datei(daten.filePath(seite));
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        QTextDocument d;
        QString grund;
        ASSERT_TRUE(Rtf_Lesen(datei.readAll(), d, &grund)) << grund.toStdString();
        const QTextBlock kopf = d.firstBlock();
        EXPECT_EQ(kopf.text(), QFileInfo(seite).completeBaseName());
        EXPECT_EQ(kopf.begin().fragment().charFormat().fontWeight(), QFont::Bold);
        const QString text = d.toPlainText();
        EXPECT_GT(text.size(), 500);
        // A backslash, brace or U+FFFD in the text would show RTF syntax or an undecodable byte
        // leaking through.
        for (const char16_t c : {u'\\', u'{', u'}', u'\uFFFD'})
            EXPECT_FALSE(text.contains(QChar(c))) << int(c);
    }
}

// ------------------------------------------------------------- malformed input

TEST(Rtf_Lesen, MalformedInputIsReadAsFarAsItGoes)
{
    // The 100000 nested groups go deeper than the reader descends. The expected "ab" shows that
    // the "x" at the bottom is dropped while the text around it survives.
    const QByteArray tief =
        QByteArray("{\\rtf1 a") + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "b}";
    pruefen({
        {"group not closed", "{\\rtf1 a{\\b b", "a<b>b</>"},
        {"text after the document", "{\\rtf1 a}}} b", "a"},
        {"hex cut off", "{\\rtf1 a\\'e", "a"},
        {"hex missing", "{\\rtf1 a\\'", "a"},
        {"hex not hex", "{\\rtf1 a\\'zz b}", "azz b"},
        {"backslash at the end", "{\\rtf1 a\\", "a"},
        {"minus without digits", "{\\rtf1 a\\li- b}", "a- b"},
        {"huge numbers",
         "{\\rtf1\\fs99999999999999999999 a\\li-99999999999999999 b\\u99999999999?c"
         "\\cf99999999999 d\\uc99999999999 \\u228 xyz}",
         u"abcdä"_s},
        {"huge binary length", "{\\rtf1 a\\bin99999999999 xyz}", "a"},
        {"negative binary length", "{\\rtf1 a\\bin-5 b}", "ab"},
        {"very long control word", "{\\rtf1 \\" + QByteArray(5000, 'a') + " x}", "x"},
        {"nesting beyond the limit", tief, "ab"},
        {"zero bytes and control codes",
         QByteArray("{\\rtf1 a") + QByteArray(1, '\0') +
             "b\x01"
             "c\x7f}",
         "abc"},
        {"colour table without end", "{\\rtf1{\\colortbl\\red999\\green-4 x", ""},
        {"colour index out of range", "{\\rtf1\\cf-5 a\\cf2000000 b}", "ab"},
    });
}

// Each rejected input must fail, give a non-empty reason, and also fail when no reason pointer is
// passed. The document is prefilled so a read that touches it could be noticed.
TEST(Rtf_Lesen, RefusesWhatIsNotRtf)
{
    const QByteArray faelle[] = {
        "", "   \r\n", "Hallo", "{\\rt", "{rtf1 x}", "\\rtf1 x", "<html>{\\rtf1}</html>"};
    for (const QByteArray& f : faelle) {
        SCOPED_TRACE(f.toStdString());
        QTextDocument d;
        d.setPlainText(QStringLiteral("vorher"));
        QString grund;
        EXPECT_FALSE(Rtf_Lesen(f, d, &grund));
        EXPECT_FALSE(grund.isEmpty());
        EXPECT_FALSE(Rtf_Lesen(f, d));
    }
    // Blanks and a byte-order mark before the group are allowed.
    EXPECT_EQ(lesen("\xEF\xBB\xBF \r\n{\\rtf1 x}"), QStringLiteral("x"));
}

// The first read leaves two centred, bold paragraphs. After the second read there must be one
// left-aligned paragraph, so block formats do not survive a new read.
TEST(Rtf_Lesen, ReplacesWhatTheDocumentHeld)
{
    QTextDocument d;
    lesen("{\\rtf1\\qc\\b alt\\par zwei}", d);
    EXPECT_EQ(lesen("{\\rtf1 neu}", d), QStringLiteral("neu"));
    EXPECT_EQ(d.blockCount(), 1);
    EXPECT_EQ(d.firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
}

// Garbage and damaged pages: the reader must return, and the document must hold no control
// characters and lay itself out.
TEST(Rtf_Lesen, FuzzedInputAlwaysGivesADocument)
{
    // A fixed seed makes every run produce the same inputs, and the Base64 trace lets a failing
    // input be reproduced exactly.
    std::mt19937 zufall(20240301);
    // Returns an integer from 0 to n-1; n must be at least 1, which is why the damage loop stops
    // on an empty array.
    const auto wahl = [&zufall](int n) {
        return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(zufall));
    };
    const QList<QByteArray> bausteine = {"{",
                                         "}",
                                         "\\",
                                         "\\par ",
                                         "\\b",
                                         "\\b0 ",
                                         "\\i ",
                                         "\\ul",
                                         "\\ulnone",
                                         "\\plain",
                                         "\\pard",
                                         "\\fs",
                                         "\\cf",
                                         "\\'",
                                         "\\'e4",
                                         "\\u",
                                         "\\u-",
                                         "\\uc",
                                         "\\bin",
                                         "{\\*",
                                         "\\tab",
                                         "\\line",
                                         "\\~",
                                         "\\-",
                                         "\\_",
                                         "\\{",
                                         "\\}",
                                         "\\\\",
                                         "\\qc",
                                         "\\qj",
                                         "\\li",
                                         "\\fi-",
                                         "\\tx",
                                         "\\tqr",
                                         "\\sl",
                                         "\\slmult1",
                                         "{\\colortbl;",
                                         "\\red",
                                         ";",
                                         "{\\pict ",
                                         "{\\fonttbl",
                                         "\\field",
                                         "{\\fldrslt ",
                                         "99999999999",
                                         "0",
                                         "7",
                                         "-",
                                         " ",
                                         "a",
                                         "\xE4",
                                         "\r\n",
                                         QByteArray(1, 0)};
    const QList<QByteArray> seiten = {WordPad_Seite, LibreOffice_Seite, Word_Seite};

    for (int n = 0; n < 3000; ++n) {
        QByteArray rtf;
        // The inputs take turns: token soup, random bytes after a header, and damaged real pages.
        // In the token soup, about one input in ten has no header at all.
        if (n % 3 == 0) {
            // Tokens of the language in random order.
            rtf = wahl(10) == 0 ? QByteArray() : QByteArray("{\\rtf1 ");
            const int laenge = 1 + wahl(200);
            for (int i = 0; i < laenge; ++i)
                rtf += bausteine[wahl(bausteine.size())];
        } else if (n % 3 == 1) {
            // Random bytes behind the header.
            rtf = "{\\rtf1";
            const int laenge = wahl(400);
            for (int i = 0; i < laenge; ++i)
                rtf += static_cast<char>(wahl(256));
        } else {
            // A damaged page: bytes changed, removed, repeated, cut off.
            rtf = seiten[wahl(seiten.size())];
            const int schaeden = 1 + wahl(8);
            for (int s = 0; s < schaeden && !rtf.isEmpty(); ++s) {
                const int pos = wahl(rtf.size());
                switch (wahl(4)) {
                case 0: rtf[pos] = static_cast<char>(wahl(256)); break;
                case 1: rtf.remove(pos, 1 + wahl(40)); break;
                // Inserts a copy of up to 40 bytes found at pos, so a stretch appears twice; near
                // the end, mid returns fewer bytes.
                case 2: rtf.insert(pos, rtf.mid(pos, 1 + wahl(40))); break;
                default: rtf.truncate(pos); break;
                }
            }
        }
        SCOPED_TRACE(rtf.toBase64().toStdString());
        QTextDocument d;
        // A fixed width lets the layout give a positive document width, checked at the end.
        d.setTextWidth(600);
        const bool gelesen = Rtf_Lesen(rtf, d);
        // Only inputs starting with the RTF header must be accepted. Others may be refused, but
        // the document must still meet the checks below.
        if (rtf.startsWith("{\\rtf")) {
            EXPECT_TRUE(gelesen);
        }
        ASSERT_GE(d.blockCount(), 1);
        const QString text = d.toPlainText();
        for (QChar c : text)
            ASSERT_TRUE(c.unicode() >= 0x20 || c == u'\t' || c == u'\n') << int(c.unicode());
        // Asking for the size forces a full layout of whatever the reader produced.
        EXPECT_GT(d.documentLayout()->documentSize().width(), 0);
    }
}

} // namespace
