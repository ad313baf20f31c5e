// flusszehrung-cli: calculates the runs of a project file without windows.

#include "berichte.h"
#include "datenordner.h"
#include "maler.h"
#include "fehler.h"
#include "meldungen.h"
#include "projektdatei.h"
#include "strang.h"
#include "zahlen.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QSaveFile>
#include <cstring>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

const char* const Aufruf =
    "Aufruf:\n"
    "  flusszehrung-cli berechnen EINGABE.Pro [-o AUSGABE.Pro] [--daten ORDNER] [--strang N] [--json]\n"
    "  flusszehrung-cli drucken EINGABE.Pro -o AUSGABE.pdf [--strang N]\n"
    "                   [--berichte strangdaten,teile,mediendaten,summen] [--daten ORDNER]\n"
    "\n"
    "berechnen: berechnet die Stränge eines Projekts wie der Befehl \"Strang berechnen\" des Programms.\n"
    "  -o AUSGABE.Pro   schreibt das Projekt mit den Ergebnissen in eine Projektdatei\n"
    "  --daten ORDNER   Datenordner mit den Mediumsdateien\n"
    "  --strang N       berechnet nur Strang N\n"
    "  --json           gibt die Ergebnisse als JSON aus\n"
    "drucken: schreibt die Berichte eines Stranges (Vorgabe: Strang 1, alle vier Berichte)\n"
    "  als PDF-Datei, so wie sie der Druckdialog des Programms druckt.\n"
    "Rückgabewert: 0 alles erledigt, 1 mindestens ein Strang fehlgeschlagen bzw. Medium nicht\n"
    "lesbar, 2 falscher Aufruf oder Projektdatei nicht lesbar.\n";

struct Optionen {
    QString befehl, eingabe, ausgabe, daten;
    std::optional<int> strang;
    bool json = false;
    Berichtsauswahl berichte{true, true, true, true};
};

// Reads "strangdaten,teile,mediendaten,summen" (any subset, any order).
bool berichte_lesen(const QString& text, Berichtsauswahl& a)
{
    a = Berichtsauswahl{};
    for (const QString& w : text.split(u',', Qt::SkipEmptyParts)) {
        const QString wort = w.trimmed().toLower();
        if (wort == QStringLiteral("strangdaten"))
            a.Strangdaten = true;
        else if (wort == QStringLiteral("teile"))
            a.Teiledaten = true;
        else if (wort == QStringLiteral("mediendaten"))
            a.Mediendaten = true;
        else if (wort == QStringLiteral("summen"))
            a.Strangsummen = true;
        else
            return false;
    }
    return !a.keine();
}

QTextStream& fehlerausgabe()
{
    static QTextStream s(stderr);
    return s;
}

int falscher_aufruf(const QString& grund)
{
    if (!grund.isEmpty())
        fehlerausgabe() << grund << "\n\n";
    fehlerausgabe() << QString::fromUtf8(Aufruf);
    fehlerausgabe().flush();
    return 2;
}

// Reads the arguments; returns an exit code when the call is not usable.
std::optional<int> optionen_lesen(const QStringList& args, Optionen& o)
{
    if (args.size() < 2 || (args[1] != QStringLiteral("berechnen") && args[1] != QStringLiteral("drucken")))
        return falscher_aufruf(args.size() < 2 ? QString() : QStringLiteral("Unbekannter Befehl „%1“.").arg(args[1]));
    o.befehl = args[1];
    const bool drucken = o.befehl == QStringLiteral("drucken");
    for (int i = 2; i < args.size(); ++i) {
        const QString& a = args[i];
        auto wert = [&](QString& ziel) {
            if (i + 1 >= args.size())
                return false;
            ziel = args[++i];
            return true;
        };
        QString w;
        if (a == QStringLiteral("-o")) {
            if (!wert(o.ausgabe))
                return falscher_aufruf(QStringLiteral("Nach -o fehlt der Name der Ausgabedatei."));
        } else if (a == QStringLiteral("--daten")) {
            if (!wert(o.daten))
                return falscher_aufruf(QStringLiteral("Nach --daten fehlt der Ordner."));
        } else if (a == QStringLiteral("--strang")) {
            bool ok = false;
            if (!wert(w) || (o.strang = w.toInt(&ok), !ok))
                return falscher_aufruf(QStringLiteral("Nach --strang fehlt die Nummer des Strangs."));
        } else if (a == QStringLiteral("--json") && !drucken) {
            o.json = true;
        } else if (a == QStringLiteral("--berichte") && drucken) {
            if (!wert(w) || !berichte_lesen(w, o.berichte))
                return falscher_aufruf(QStringLiteral("Nach --berichte folgen Berichte aus: strangdaten, teile, "
                                                      "mediendaten, summen (mit Komma getrennt)."));
        } else if (a.startsWith(u'-') || !o.eingabe.isEmpty()) {
            return falscher_aufruf(QStringLiteral("Unbekannte Angabe „%1“.").arg(a));
        } else {
            o.eingabe = a;
        }
    }
    if (o.eingabe.isEmpty())
        return falscher_aufruf(QStringLiteral("Die Projektdatei fehlt."));
    if (drucken && o.ausgabe.isEmpty())
        return falscher_aufruf(QStringLiteral("Die PDF-Datei fehlt: drucken braucht -o AUSGABE.pdf."));
    return std::nullopt;
}

struct Strangergebnis {
    int nr = 0;
    bool berechnet = false;
    QStringList meldungen;
};

// Calculates run s as the program does when the run is chosen and "Strang berechnen" clicked.
Strangergebnis strang_berechnen(Projekt& P, const QString& ordner, int s, Meldungssammler& sammler)
{
    sammler.leeren();
    Strangergebnis e;
    e.nr = s;
    Aktuelle_Medien_Leeren(P);
    try {
        e.berechnet = Strang_Auswaehlen(P, ordner, s) && Strang_Berechnen(P);
    } catch (const Fehler& f) {
        Meldung_Zeigen(f.text(), Meldungsart::Fehler);
        e.berechnet = false;
    }
    for (const Meldung& m : sammler.meldungen)
        e.meldungen << m.text;
    for (const Meldung& m : sammler.meldungen)
        if (!m.details.isEmpty())
            fehlerausgabe() << QStringLiteral("Strang %1: %2\n").arg(s).arg(m.details);
    return e;
}

double d(Real x)
{
    return static_cast<double>(x);
}

QJsonObject als_json(const Projekt& P, const Strangergebnis& e)
{
    const StrangRecord& r = P.Straenge[e.nr];
    QJsonArray teile;
    for (int i = 1; i <= r.Anz_Teile; ++i) {
        const TeilRecord& t = P.Teile[e.nr][i];
        teile.append(QJsonObject{{"nr", i},
                                 {"Typ", t.Typ},
                                 {"Benennung", t.Benennung.str()},
                                 {"Stueck", d(t.Stueck)},
                                 {"Zeta", d(t.Zeta)},
                                 {"T_Anfang", d(t.T_Anfang)},
                                 {"P_Anfang", d(t.P_Anfang)},
                                 {"dp_Teil", d(t.dp_Teil)},
                                 {"dt_Teil", d(t.dt_Teil)},
                                 {"Q2_Norm", d(t.Q2_Norm)},
                                 {"Q2_Betr", d(t.Q2_Betr)},
                                 {"Q2_Kg", d(t.Q2_Kg)}});
    }
    return QJsonObject{{"nr", e.nr},
                       {"name", r.Strangname.str()},
                       {"berechnet", e.berechnet},
                       {"meldungen", QJsonArray::fromStringList(e.meldungen)},
                       {"Tende", d(r.Tende)},
                       {"Pende", d(r.Pende)},
                       {"dt", d(r.dt)},
                       {"dp", d(r.dp)},
                       {"teile", teile}};
}

void als_tabelle(QTextStream& aus, const Projekt& P, const Strangergebnis& e)
{
    const StrangRecord& r = P.Straenge[e.nr];
    const int n = P.Nachkommastellen;
    auto z = [n](Real x) { return Anzeigezahl(x, n); };
    aus << QStringLiteral("Strang %1: %2\n").arg(e.nr).arg(r.Strangname.str());
    aus << QStringLiteral("  Medium:                    %1\n").arg(Mediumname_Kurz(r.Mediumdatei));
    for (const QString& m : e.meldungen)
        aus << QStringLiteral("  Meldung: %1\n").arg(QString(m).replace(u'\r', u' '));
    if (!e.berechnet) {
        aus << QStringLiteral("  Nicht berechnet.\n\n");
        return;
    }
    aus << QStringLiteral("  Strangendtemp. [°C]:       %1\n").arg(z(r.Tende));
    aus << QStringLiteral("  Strangenddruck [bar]:      %1\n").arg(z(r.Pende));
    aus << QStringLiteral("  Strangtemp.verlust [°C]:   %1\n").arg(z(r.dt));
    aus << QStringLiteral("  Strangflusszehrung [bar]:  %1\n").arg(z(r.dp));
    aus << QStringLiteral("  %1 %2 %3 %4 %5 %6 %7 %8\n")
               .arg(QStringLiteral("Nr"), 3)
               .arg(QStringLiteral("Stück"), 10)
               .arg(QStringLiteral("Benennung"), -30)
               .arg(QStringLiteral("Zetawert"), 10)
               .arg(QStringLiteral("Anfangsdruck"), 13)
               .arg(QStringLiteral("Anfangstemperatur"), 18)
               .arg(QStringLiteral("Differenzdruck"), 15)
               .arg(QStringLiteral("Differenztemperatur"), 20);
    for (int i = 1; i <= r.Anz_Teile; ++i) {
        const TeilRecord& t = P.Teile[e.nr][i];
        aus << QStringLiteral("  %1 %2 %3 %4 %5 %6 %7 %8\n")
                   .arg(i, 3)
                   .arg(z(t.Stueck), 10)
                   .arg(t.Benennung.str(), -30)
                   .arg(t.Zeta == -1 ? QStringLiteral("-") : z(t.Zeta), 10)
                   .arg(z(t.P_Anfang), 13)
                   .arg(z(t.T_Anfang), 18)
                   .arg(z(t.dp_Teil), 15)
                   .arg(z(t.dt_Teil), 20);
    }
    aus << "\n";
}

// Loads the project of the call; returns an exit code when that fails.
std::optional<int> projekt_laden(const Optionen& o, Projekt& P)
{
    Projekt_Neu(P);
    P.Projektdateiname = QFileInfo(o.eingabe).absoluteFilePath();
    QString grund;
    if (!Projekt_Laden(P, &grund)) {
        fehlerausgabe() << grund << "\n";
        return 2;
    }
    if (o.strang && (*o.strang < 1 || *o.strang > P.Anzahl_Straenge)) {
        return falscher_aufruf(QStringLiteral("Das Projekt hat keinen Strang %1; es hat %2 Stränge.")
                                   .arg(*o.strang)
                                   .arg(P.Anzahl_Straenge));
    }
    return std::nullopt;
}

int drucken(const Optionen& o)
{
    auto P = std::make_unique<Projekt>();
    if (auto code = projekt_laden(o, *P))
        return *code;
    const QString ordner = Datenordner_Bestimmen(o.daten);
    Meldungen_Sammeln sammler;
    Aktuelle_Medien_Leeren(*P);
    const bool medium_gelesen = Strang_Auswaehlen(*P, ordner, o.strang.value_or(1));
    Strangtexte_Fuellen(*P, P->Akt_Strang);

    QSaveFile datei(o.ausgabe);
    auto nicht_schreibbar = [&] {
        fehlerausgabe() << QStringLiteral("Die Datei „%1“ kann nicht geschrieben werden: %2\n")
                               .arg(o.ausgabe, datei.errorString());
        return 2;
    };
    // Unbuffered, so that a failing write is seen before the file replaces an older one.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return nicht_schreibbar();
    {
        QPdfWriter pdf(&datei);
        pdf.setTitle(QStringLiteral("Flusszehrung für Windows"));
        pdf.setCreator(QStringLiteral("Flusszehrung"));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        pdf.setResolution(1200);
        Malerflaeche flaeche(pdf);
        Berichte_Drucken(flaeche, *P, o.berichte);
    }
    if (datei.error() != QFileDevice::NoError || !datei.commit())
        return nicht_schreibbar();
    for (const Meldung& m : sammler.meldungen)
        fehlerausgabe() << QString(m.text).replace(u'\r', u' ') << (m.details.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(m.details)) << "\n";
    return medium_gelesen ? 0 : 1;
}

int berechnen(const Optionen& o)
{
    auto P = std::make_unique<Projekt>();
    if (auto code = projekt_laden(o, *P))
        return *code;
    const QString ordner = Datenordner_Bestimmen(o.daten);

    Meldungen_Sammeln sammler;
    std::vector<Strangergebnis> ergebnisse;
    const int von = o.strang.value_or(1);
    const int bis = o.strang.value_or(P->Anzahl_Straenge);
    for (int s = von; s <= bis; ++s)
        ergebnisse.push_back(strang_berechnen(*P, ordner, s, sammler));

    if (!o.ausgabe.isEmpty()) {
        P->Projektdateiname = o.ausgabe;
        try {
            if (!Projekt_Speichern(*P)) {
                fehlerausgabe() << QStringLiteral("Das Projekt enthält einen ungültigen Zahlenwert "
                                                  "und wurde nicht gespeichert.\n");
                return 2;
            }
        } catch (const Fehler& f) {
            fehlerausgabe() << f.text() << "\n";
            return 2;
        }
    }

    QTextStream aus(stdout);
    if (o.json) {
        QJsonArray straenge;
        for (const auto& e : ergebnisse)
            straenge.append(als_json(*P, e));
        aus << QJsonDocument(QJsonObject{{"straenge", straenge}}).toJson(QJsonDocument::Indented);
    } else {
        for (const auto& e : ergebnisse)
            als_tabelle(aus, *P, e);
    }
    aus.flush();
    for (const auto& e : ergebnisse)
        if (!e.berechnet)
            return 1;
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Printing needs fonts and a paint device, but never a window.
    const bool drucken_befehl = argc > 1 && std::strcmp(argv[1], "drucken") == 0;
    if (drucken_befehl && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app;
    if (drucken_befehl)
        app = std::make_unique<QGuiApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Flusszehrung"));
    try {
        Optionen o;
        if (auto code = optionen_lesen(QCoreApplication::arguments(), o))
            return *code;
        return drucken_befehl ? drucken(o) : berechnen(o);
    } catch (const Fehler& f) {
        fehlerausgabe() << f.text() << "\n";
        return 2;
    } catch (const std::exception& e) {
        fehlerausgabe() << QString::fromLocal8Bit(e.what()) << "\n";
        return 2;
    }
}
