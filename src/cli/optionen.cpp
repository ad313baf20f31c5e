// SPDX-License-Identifier: GPL-3.0-or-later
// The options of flusszehrung-cli and its usage text.

#include "cli.h"
#include "ergebnisse_cli.h"
#include "programminfo.h"

#include <QCommandLineParser>
#include <QLocale>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Printed to stdout for --help and to stderr after every wrong call by Falscher_Aufruf. The text
// holds umlauts, so each use converts it with QString::fromUtf8.
const char* const Aufruf =
    "Aufruf:\n"
    "  flusszehrung-cli berechnen EINGABE.Pro [-o AUSGABE.Pro] [--daten ORDNER] [--strang N] "
    "[--json]\n"
    "                   [--csv DATEI [--csv-trenner ,]] [--konvergenz] [-j N]\n"
    "                   [--verfahren klassisch|heute|beide]\n"
    "  flusszehrung-cli drucken EINGABE.Pro -o AUSGABE.pdf [--strang N] [--berechnen]\n"
    "                   [--berichte uebersicht,strangdaten,teile,mediendaten,summen,vergleich]\n"
    "                   [--verfahren klassisch|heute] [--daten ORDNER]\n"
    "  flusszehrung-cli pruefen [--daten ORDNER] [-o Pruefbericht.pdf] [--json]\n"
    "  flusszehrung-cli auslegen EINGABE.Pro [--strang N] --enddruck P | --druckverlust DP\n"
    "                   [--json] [-o BERICHT.pdf] [--verfahren klassisch|heute] [--daten ORDNER]\n"
    "  flusszehrung-cli auslegen EINGABE.Pro [--strang N] --nennweite [--katalog NAME]\n"
    "                   [--reihe SERIE] [--gebraucht] [--v-max M/S] [--r-max PA/M]\n"
    "                   [--enddruck-min BAR] [--dp-max BAR] [-j N] [--json] [-o BERICHT.pdf]\n"
    "  flusszehrung-cli netz EINGABE.Pro [--json] [-o BERICHT.pdf] [--daten ORDNER]\n"
    "                   [--armatur NAME]\n"
    "  flusszehrung-cli --help | --version\n"
    "\n"
    "berechnen: berechnet die Stränge eines Projekts wie der Befehl \"Strang berechnen\" des "
    "Programms.\n"
    "  -o AUSGABE.Pro   schreibt das Projekt mit den Ergebnissen in eine Projektdatei\n"
    "  --daten ORDNER   Datenordner mit den Mediumsdateien\n"
    "  --strang N       berechnet nur Strang N\n"
    "  --json           gibt die Ergebnisse als JSON aus\n"
    "  --csv DATEI      schreibt die Ergebnisse aller Teile als CSV-Datei (Semikolon, Dezimal-\n"
    "                   trennzeichen der Ländereinstellung, UTF-8)\n"
    "  --csv-trenner ,  trennt die Felder mit Komma und schreibt Zahlen mit Punkt\n"
    "  --konvergenz     prüft Gasstränge mit doppelter Zahl der Berechnungsschleifen nach\n"
    "  -j N             berechnet N Stränge gleichzeitig (Vorgabe: einer je Prozessorkern);\n"
    "                   die Ausgabe ist dieselbe wie mit -j 1\n"
    "  --verfahren V    rechnet klassisch, nach heutigem Stand (heute) oder mit beiden Verfahren\n"
    "                   (beide: die Ergebnisse nach heutigem Stand stehen unter \"heute\" "
    "daneben);\n"
    "                   ohne die Angabe rechnet das Verfahren des Projekts wie das Fenster,\n"
    "                   mit den Hinweisen beider Verfahren; klassisch oder heute allein geben\n"
    "                   nur die eigenen Hinweise und rechnen schneller\n"
    "drucken: schreibt die Berichte eines Stranges (Vorgabe: Strang 1, die vier Berichte\n"
    "  strangdaten, teile, mediendaten, summen) als PDF-Datei, so wie sie der Druckdialog des\n"
    "  Programms druckt; \"uebersicht\" druckt alle Eingaben, den Verlauf und die "
    "Ergebnistabelle,\n"
    "  \"vergleich\" die Ergebnisse beider Rechenverfahren nebeneinander.\n"
    "  --berechnen      berechnet die Stränge vorher (wie berechnen)\n"
    "pruefen: rechnet die Prüfsammlung (Ordner Pruefung im Datenordner) nach beiden Verfahren und\n"
    "  zeigt je Fall Quelle, Sollwert, Ergebnisse, Abweichungen und Urteil (--json als JSON);\n"
    "  -o schreibt den Prüfbericht als PDF. Rückgabewert 0, wenn jeder Fall nach heutigem Stand\n"
    "  besteht, 1, wenn einer nicht besteht, 2, wenn die Sammlung nicht lesbar ist.\n"
    "auslegen: ermittelt für einen Strang (Vorgabe: Strang 1) nach dem Verfahren des Projekts\n"
    "  den Durchfluss, der den Enddruck P [bar Überdruck] ergibt oder den Druckverlust DP [bar]\n"
    "  aufbraucht, oder rechnet den Strang mit jeder Nennweite eines Rohrkatalogs (--katalog\n"
    "  wie die Datei in Daten/Rohre ohne .ROH; Vorgabe: der Katalog des Strangs, sonst die\n"
    "  Größenliste mit der Wanddickenreihe der Optionen) und markiert die kleinste, die jede\n"
    "  Grenze einhält (ohne Grenze: 1 m/s für Flüssigkeiten, 20 m/s für Gase);\n"
    "  -o schreibt den Bericht \"Auslegung\" als PDF. Rückgabewert 1, wenn kein Durchfluss\n"
    "  gefunden wird oder keine Nennweite jede Grenze einhält.\n"
    "netz: berechnet die verknüpften Stränge als Netz nach heutigem Stand: je Strang Anfang und\n"
    "  Ende, je Verbraucher verfügbarer Differenzdruck, Verlust, Drosselung, kv und Autorität,\n"
    "  den ungünstigsten Strang, die Pumpe und den Wasserinhalt; --armatur NAME liest die\n"
    "  Voreinstellungen aus der Armaturtabelle NAME.ARM (Ordner Armaturen im Datenordner);\n"
    "  -o schreibt den Bericht \"Netz\" als PDF (bei einem Netz, das nicht berechnet werden\n"
    "  kann, mit den Gründen).\n"
    "  Rückgabewert 1, wenn das Netz nicht berechnet werden kann (Gründe unter \"meldungen\").\n"
    "-h, --help: zeigt diese Hilfe; --version: zeigt Version und Lizenz.\n"
    "Rückgabewert: 0 alles erledigt, 1 mindestens ein Strang fehlgeschlagen bzw. Medium nicht\n"
    "lesbar, 2 falscher Aufruf oder Projektdatei nicht lesbar.\n";

// Reads "uebersicht,strangdaten,teile,mediendaten,summen" (any subset, any order).
bool berichte_lesen(const QString& text, Berichtsauswahl& a)
{
    // Starting from an empty selection means a given list replaces the whole selection. For
    // example, "uebersicht" alone turns on only Uebersicht and none of the other reports.
    a = Berichtsauswahl{};
    // SkipEmptyParts drops the empty pieces of "teile,,summen" or of a trailing comma. A text of
    // only commas yields no words, so the selection stays empty.
    for (const QString& w : text.split(u',', Qt::SkipEmptyParts)) {
        // Trimming and lowering make " Teile" match "teile". Any word that is not one of the six
        // names refuses the whole list.
        const QString wort = w.trimmed().toLower();
        if (wort == QStringLiteral("strangdaten"))
            a.Strangdaten = true;
        else if (wort == QStringLiteral("teile"))
            a.Teiledaten = true;
        else if (wort == QStringLiteral("mediendaten"))
            a.Mediendaten = true;
        else if (wort == QStringLiteral("summen"))
            a.Strangsummen = true;
        else if (wort == QStringLiteral("uebersicht"))
            a.Uebersicht = true;
        else if (wort == QStringLiteral("vergleich"))
            a.Vergleich = true;
        else
            return false;
    }
    // A list that names no report, such as ",", is refused like an unknown word.
    return !a.keine();
}

// An option of the call: the commands that take it (none named: every command), what is said
// when its value is missing or unusable, and how the value is taken over (false: unusable).
struct Angabe {
    // Its names are what angabe_finden matches against the names QCommandLineParser reports.
    QCommandLineOption option;
    // An empty list lets the option through for every command; otherwise Optionen_Lesen treats the
    // option as unknown for any other command.
    QStringList befehle;
    // Empty for the flags, whose setzen never refuses. For those, a parse failure falls back to
    // Qt's own error text.
    QString fehlt;
    // Called only after the command is known, with the last value given, or an empty string for a
    // flag. A false return ends the call with fehlt.
    std::function<bool(const QString& wert, Optionen& o)> setzen;
};

// A number of the design task (a point or a comma as decimal separator).
Angabe zahlangabe(const QString& name, const QString& wert, const QString& fehlt,
                  std::optional<double> Optionen::Auslegung::*feld)
{
    // Every number option is accepted only by auslegen. The member pointer feld chooses which
    // optional of Optionen::Auslegung receives the value.
    return {QCommandLineOption(name, QString(), wert),
            {QStringLiteral("auslegen")},
            fehlt,
            [feld](const QString& w, Optionen& o) {
                bool ok = false;
                // The C locale makes parsing independent of the user's settings, and the comma
                // replacement makes "1,5" and "1.5" both give 1.5. A grouped "1.234,5" becomes
                // "1.234.5" and fails. The copy is needed because replace changes its string.
                const double x = QLocale::c().toDouble(QString(w).replace(u',', u'.'), &ok);
                // Besides unparsable text, a result that is not finite is refused, so the stored
                // optional always holds a finite number.
                if (!ok || !std::isfinite(x))
                    return false;
                o.auslegung.*feld = x;
                return true;
            }};
}

const std::vector<Angabe>& angaben()
{
    // Built once on the first call and kept for the program's life, so angabe_finden can hand out
    // pointers into it. Optionen_Lesen applies the options in this list order, not in the order
    // they were typed.
    static const std::vector<Angabe> liste = {
        {QCommandLineOption(QStringLiteral("o"), QString(), QStringLiteral("AUSGABE")),
         {},
         QStringLiteral("Nach -o fehlt der Name der Ausgabedatei."),
         [](const QString& w, Optionen& o) {
             o.ausgabe = w;
             return !w.isEmpty(); // an empty name would write nothing and still report success
         }},
        {QCommandLineOption(QStringLiteral("daten"), QString(), QStringLiteral("ORDNER")),
         {},
         QStringLiteral("Nach --daten fehlt der Ordner."),
         [](const QString& w, Optionen& o) {
             // Any value, even an empty one, is taken over.
             o.daten = w;
             return true;
         }},
        {QCommandLineOption(QStringLiteral("strang"), QString(), QStringLiteral("N")),
         {},
         QStringLiteral("Nach --strang fehlt die Nummer des Strangs."),
         [](const QString& w, Optionen& o) {
             bool ok = false;
             // toInt accepts only a whole number: "3" gives 3, "3a" or "1.5" fails. No range is
             // checked here.
             o.strang = w.toInt(&ok);
             return ok;
         }},
        {QCommandLineOption(QStringLiteral("j"), QString(), QStringLiteral("N")),
         {QStringLiteral("berechnen"), QStringLiteral("auslegen")},
         QStringLiteral("Nach -j folgt die Anzahl der Stränge, die gleichzeitig berechnet werden "
                        "(mindestens 1)."),
         [](const QString& w, Optionen& o) {
             bool ok = false;
             o.arbeiter = w.toInt(&ok);
             // The value is stored before the check, so "-j 0" parses and is then refused by the
             // lower bound of 1.
             return ok && *o.arbeiter >= 1;
         }},
        {QCommandLineOption(QStringLiteral("json")),
         {QStringLiteral("berechnen"), QStringLiteral("pruefen"), QStringLiteral("auslegen"),
          QStringLiteral("netz")},
         {},
         [](const QString&, Optionen& o) {
             // A flag; the value passed in is ignored.
             o.json = true;
             return true;
         }},
        {QCommandLineOption(QStringLiteral("armatur"), QString(), QStringLiteral("NAME")),
         {QStringLiteral("netz")},
         QStringLiteral("Nach --armatur fehlt der Name der Armaturtabelle."),
         [](const QString& w, Optionen& o) {
             o.armatur = w;
             // An empty table name is refused, like the other name options below.
             return !w.isEmpty();
         }},
        {QCommandLineOption(QStringLiteral("konvergenz")),
         {QStringLiteral("berechnen")},
         {},
         [](const QString&, Optionen& o) {
             // A flag for berechnen only; the value passed in is ignored.
             o.konvergenz = true;
             return true;
         }},
        {QCommandLineOption(QStringLiteral("berichte"), QString(), QStringLiteral("LISTE")),
         {QStringLiteral("drucken")},
         QStringLiteral(
             "Nach --berichte folgen Berichte aus: uebersicht, strangdaten, teile, mediendaten, "
             "summen, vergleich (mit Komma getrennt)."),
         [](const QString& w, Optionen& o) { return berichte_lesen(w, o.berichte); }},
        {QCommandLineOption(QStringLiteral("berechnen")),
         {QStringLiteral("drucken")},
         {},
         [](const QString&, Optionen& o) {
             // Flag of drucken: the strings are calculated before printing.
             o.berechnen = true;
             return true;
         }},
        {QCommandLineOption(QStringLiteral("csv"), QString(), QStringLiteral("DATEI")),
         {QStringLiteral("berechnen")},
         QStringLiteral("Nach --csv fehlt der Name der CSV-Datei."),
         [](const QString& w, Optionen& o) {
             // An empty file name is refused.
             o.csv = w;
             return !w.isEmpty();
         }},
        {QCommandLineOption(QStringLiteral("verfahren"), QString(), QStringLiteral("VERFAHREN")),
         {QStringLiteral("berechnen"), QStringLiteral("drucken"), QStringLiteral("auslegen")},
         QStringLiteral(
             "Nach --verfahren folgt klassisch, heute oder beide (beide nur bei berechnen)."),
         [](const QString& w, Optionen& o) {
             using V = Optionen::Verfahren;
             // Unlike the report names, these words must match exactly in lower case. "beide"
             // relies on o.befehl, which Optionen_Lesen sets before any setzen runs; with drucken
             // or auslegen "beide" is refused.
             if (w == QStringLiteral("klassisch"))
                 o.verfahren = V::Klassisch;
             else if (w == QStringLiteral("heute"))
                 o.verfahren = V::Heute;
             else if (w == QStringLiteral("beide") && o.befehl == QStringLiteral("berechnen"))
                 o.verfahren = V::Beide;
             else
                 return false;
             // Both single methods are accepted for every command this option allows.
             return true;
         }},
        zahlangabe(QStringLiteral("enddruck"), QStringLiteral("P"),
                   QStringLiteral("Nach --enddruck folgt der geforderte Enddruck in bar "
                                  "(Überdruck)."),
                   &Optionen::Auslegung::enddruck),
        zahlangabe(QStringLiteral("druckverlust"), QStringLiteral("DP"),
                   QStringLiteral("Nach --druckverlust folgt der verfügbare Druckverlust in bar."),
                   &Optionen::Auslegung::druckverlust),
        zahlangabe(QStringLiteral("v-max"), QStringLiteral("M/S"),
                   QStringLiteral("Nach --v-max folgt die höchste Geschwindigkeit in m/s."),
                   &Optionen::Auslegung::w_max),
        zahlangabe(QStringLiteral("r-max"), QStringLiteral("PA/M"),
                   QStringLiteral("Nach --r-max folgt das höchste Druckgefälle in Pa/m."),
                   &Optionen::Auslegung::R_max),
        zahlangabe(QStringLiteral("enddruck-min"), QStringLiteral("BAR"),
                   QStringLiteral("Nach --enddruck-min folgt der kleinste Enddruck in bar "
                                  "(Überdruck)."),
                   &Optionen::Auslegung::enddruck_min),
        zahlangabe(QStringLiteral("dp-max"), QStringLiteral("BAR"),
                   QStringLiteral("Nach --dp-max folgt der höchste Druckverlust in bar."),
                   &Optionen::Auslegung::dp_max),
        {QCommandLineOption(QStringLiteral("nennweite")),
         {QStringLiteral("auslegen")},
         {},
         [](const QString&, Optionen& o) {
             // A flag; it switches auslegen from finding a flow to trying the catalogue's sizes.
             o.auslegung.nennweite = true;
             return true;
         }},
        {QCommandLineOption(QStringLiteral("gebraucht")),
         {QStringLiteral("auslegen")},
         {},
         [](const QString&, Optionen& o) {
             // A flag of auslegen; the value passed in is ignored.
             o.auslegung.gebraucht = true;
             return true;
         }},
        {QCommandLineOption(QStringLiteral("katalog"), QString(), QStringLiteral("NAME")),
         {QStringLiteral("auslegen")},
         QStringLiteral("Nach --katalog fehlt der Name des Rohrkatalogs."),
         [](const QString& w, Optionen& o) {
             // An empty catalogue name is refused.
             o.auslegung.katalog = w;
             return !w.isEmpty();
         }},
        {QCommandLineOption(QStringLiteral("reihe"), QString(), QStringLiteral("SERIE")),
         {QStringLiteral("auslegen")},
         QStringLiteral("Nach --reihe fehlt die Reihe des Rohrkatalogs."),
         [](const QString& w, Optionen& o) {
             // An empty series name is refused.
             o.auslegung.reihe = w;
             return !w.isEmpty();
         }},
        {QCommandLineOption(QStringLiteral("csv-trenner"), QString(), QStringLiteral("ZEICHEN")),
         {QStringLiteral("berechnen")},
         QStringLiteral("Nach --csv-trenner folgt ein einzelnes Trennzeichen, etwa „,“."),
         [](const QString& w, Optionen& o) { return Csv_Trenner_Lesen(w, o.csv_trenner); }},
    };
    // The same static list on every call, so the parser setup and the later checks see identical
    // options.
    return liste;
}

const Angabe* angabe_finden(const QString& name)
{
    // A linear search over the list. The help and version options are not in it, so their names
    // give nullptr, which the command check lets through.
    for (const Angabe& a : angaben())
        if (a.option.names().contains(name))
            return &a;
    // nullptr for any name not in the list.
    return nullptr;
}

QString mit_strichen(const QString& name)
{
    // Qt reports option names without dashes. For example, "j" becomes "-j" and "csv" becomes
    // "--csv".
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString unbekannt(const QString& angabe)
{
    // Shared by unknown options, options not taken by the command, and surplus words.
    return QStringLiteral("Unbekannte Angabe „%1“.").arg(angabe);
}

void ausgeben(const QString& text)
{
    // A fresh stream on stdout, flushed when it is destroyed at the end of the function.
    QTextStream aus(stdout);
    aus << text;
}

} // namespace

QTextStream& Fehlerausgabe()
{
    // One stream on stderr shared by every caller. Text can sit in its buffer until it is flushed,
    // as Falscher_Aufruf does.
    static QTextStream s(stderr);
    return s;
}

// With an empty reason only the usage text is printed. The result 2 is the "falscher Aufruf" exit
// code of the usage text.
int Falscher_Aufruf(const QString& grund)
{
    if (!grund.isEmpty())
        Fehlerausgabe() << grund << "\n\n";
    Fehlerausgabe() << QString::fromUtf8(Aufruf);
    Fehlerausgabe().flush();
    return 2;
}

// Returns the exit code when the program should stop right away: 0 after help or version, 2 after
// a wrong call. It returns nullopt when o is filled and the command should run.
std::optional<int> Optionen_Lesen(const QStringList& args, Optionen& o)
{
    QCommandLineParser parser;
    // Help and version are kept out of angaben(), so they work without a command and pass every
    // per-command check.
    const QCommandLineOption hilfe(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(hilfe);
    parser.addOption(version);
    for (const Angabe& a : angaben())
        parser.addOption(a.option);

    // parse rather than process, so Qt neither prints its messages nor exits on its own.
    if (!parser.parse(args)) {
        // Qt's own messages are English; say it in the words of the program.
        if (!parser.unknownOptionNames().isEmpty())
            return Falscher_Aufruf(unbekannt(mit_strichen(parser.unknownOptionNames().first())));
        // A missing value: the option without it is the last one found.
        const Angabe* a =
            parser.optionNames().isEmpty() ? nullptr : angabe_finden(parser.optionNames().last());
        // For example, a trailing "-o" gives "Nach -o fehlt der Name der Ausgabedatei."; for a
        // flag or an unknown name, Qt's text is used.
        return Falscher_Aufruf(a && !a->fehlt.isEmpty() ? a->fehlt : parser.errorText());
    }
    // Checked before the command, so "--help" alone works. With both options given, help wins.
    if (parser.isSet(hilfe)) {
        ausgeben(QString::fromUtf8(Aufruf));
        return 0;
    }
    if (parser.isSet(version)) {
        ausgeben(QStringLiteral("flusszehrung-cli (Flusszehrung) %1\n%2\n")
                     .arg(Programmversion(), Lizenzhinweis()));
        return 0;
    }

    // The words that are not options: the command first, then the project file for commands that
    // need one.
    const QStringList woerter = parser.positionalArguments();
    // No command at all: only the usage text, with exit code 2.
    if (woerter.isEmpty())
        return Falscher_Aufruf({});
    const Befehl* befehl = Befehl_Finden(woerter.first());
    if (!befehl)
        return Falscher_Aufruf(QStringLiteral("Unbekannter Befehl „%1“.").arg(woerter.first()));
    // Set before any value is taken over, because the --verfahren check reads it.
    o.befehl = befehl->name;

    // Every given option is checked against the command before any value is applied. For example,
    // "pruefen --csv x" reports "Unbekannte Angabe „--csv“".
    for (const QString& name : parser.optionNames()) {
        const Angabe* a = angabe_finden(name);
        if (a && !a->befehle.isEmpty() && !a->befehle.contains(o.befehl))
            return Falscher_Aufruf(unbekannt(mit_strichen(name)));
    }
    // Each set option is applied once, with parser.value, in list order. The first refusal ends
    // the call with that option's fehlt text.
    for (const Angabe& a : angaben())
        if (parser.isSet(a.option) && !a.setzen(parser.value(a.option), o))
            return Falscher_Aufruf(a.fehlt);

    // Commands that need a project take exactly one extra word after the command.
    const int projekte = befehl->braucht_projekt ? 1 : 0;
    // For example, "berechnen a.Pro b.Pro" reports b.Pro as unknown, and so does a second word
    // after "pruefen".
    if (woerter.size() > 1 + projekte)
        return Falscher_Aufruf(unbekannt(woerter[1 + projekte]));
    if (projekte) {
        // For example, "berechnen" with no file.
        if (woerter.size() < 2)
            return Falscher_Aufruf(QStringLiteral("Die Projektdatei fehlt."));
        o.eingabe = woerter[1];
    }
    // o now holds the command, its options and, if needed, the project file.
    return std::nullopt;
}
