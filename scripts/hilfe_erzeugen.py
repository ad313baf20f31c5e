#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the help pages of the data folder as RTF (Windows-1252, as word processors save it).

One page per topic of the help viewer; the file name is the topic text followed by ".RTF".
Run: /usr/bin/python3 scripts/hilfe_erzeugen.py Daten
"""
import os
import re
import sys

from iapws.iapws97 import _PSat_T

# Twips (1/1440 inch); the viewer shows the page about 665 pixels = 9975 twips wide.
FELDSPALTE = 2835
KOPF = (r"{\rtf1\ansi\ansicpg1252\deff0\deflang1031"
        r"{\fonttbl{\f0\fswiss\fcharset0 Arial;}{\f1\fmodern\fcharset0 Courier New;}}"
        "\r\n"
        r"{\colortbl ;\red0\green64\blue128;\red0\green112\blue112;}"
        "\r\n"
        r"{\*\generator Flusszehrung hilfe_erzeugen.py;}\viewkind4\uc1"
        "\r\n")


# ------------------------------------------------------------------- RTF

def zeichen(text):
    """Plain text as RTF: Windows-1252 as \\'hh, everything else as \\uN with a '?' fallback."""
    aus = []
    for c in text:
        if c in "\\{}":
            aus.append("\\" + c)
        elif c == "\t":
            aus.append(r"\tab ")
        elif ord(c) < 0x80:
            aus.append(c)
        else:
            try:
                b = c.encode("cp1252")
                aus.append("\\'%02x" % b[0])
            except UnicodeEncodeError:
                n = ord(c)
                aus.append("\\u%d?" % (n if n < 0x8000 else n - 0x10000))
    return "".join(aus)


def inline(text):
    """**bold** and *italic* inside a paragraph."""
    aus = []
    for teil in re.split(r"(\*\*.+?\*\*|\*[^*]+?\*)", text):
        if teil.startswith("**"):
            aus.append(r"\b " + zeichen(teil[2:-2]) + r"\b0 ")
        elif teil.startswith("*") and len(teil) > 1:
            aus.append(r"\i " + zeichen(teil[1:-1]) + r"\i0 ")
        else:
            aus.append(zeichen(teil))
    return "".join(aus)


def absatz(format_, inhalt):
    return r"\pard" + format_ + " " + inhalt + "\\par\r\n"


def titel(text):
    return absatz(r"\sa160\cf1\b\fs32", zeichen(text) + r"\cf0\b0\fs20")


def U(text):
    """Subheading."""
    return absatz(r"\sb200\sa80\keepn\cf1\b\fs24", zeichen(text) + r"\cf0\b0\fs20")


def T(text):
    """Paragraph."""
    return absatz(r"\sa120", inline(text))


def F(name, text):
    """A field or term with its explanation, in two columns; a name too wide for its column
    stands on a line of its own."""
    trenner = r"\line " if len(name) > 26 else r"\tab "
    return absatz(r"\li%d\fi-%d\tx%d\sa80" % (FELDSPALTE, FELDSPALTE, FELDSPALTE),
                  r"\b " + zeichen(name) + r"\b0" + trenner + inline(text))


def L(*punkte):
    return "".join(absatz(r"\li360\fi-360\tx360\sa60", r"\'95\tab " + inline(p)) for p in punkte)


def N(*schritte):
    return "".join(absatz(r"\li360\fi-360\tx360\sa60", "%d.\\tab " % (i + 1) + inline(s))
                   for i, s in enumerate(schritte))


def M(*formeln):
    """Formulas, indented."""
    return "".join(absatz(r"\li567\sa60\cf2", inline(f) + r"\cf0") for f in formeln)


def H(text):
    """A note the user should not miss."""
    return absatz(r"\li284\sa120\cf2", r"\b Hinweis:\b0  " + inline(text) + r"\cf0")


def TAB(spalten, zeilen):
    """A table aligned on tab stops; spalten are the stop positions in twips, row 1 is bold."""
    stopps = "".join(r"\tx%d" % s for s in spalten)
    aus = []
    for i, zeile in enumerate(zeilen):
        letzte = i == len(zeilen) - 1
        text = r"\tab ".join(zeichen(z) for z in zeile)
        if i == 0:
            text = r"\b " + text + r"\b0"
        aus.append(absatz(r"\li113" + stopps + (r"\sa160" if letzte else r"\sa20"), text))
    return "".join(aus)


def seite(name, *bloecke):
    return name, KOPF + titel(name) + "".join(bloecke) + "}\r\n"


# ------------------------------------------------------------------ data

WANDDICKEN = [  # outer diameter, series 1 to 5 (mm)
    ("17,2", "1,6", "1,8", "2,0", "2,0", "4,0"), ("21,3", "1,6", "2,0", "2,0", "3,2", "4,0"),
    ("26,9", "1,6", "2,0", "2,3", "3,2", "4,0"), ("33,7", "2,0", "2,0", "2,6", "3,2", "4,0"),
    ("42,4", "2,0", "2,3", "2,6", "3,6", "4,0"), ("48,3", "2,0", "2,3", "2,6", "4,0", "5,0"),
    ("60,3", "2,0", "2,3", "2,9", "4,5", "5,6"), ("76,1", "2,3", "2,6", "2,9", "5,0", "7,1"),
    ("88,9", "2,3", "2,9", "3,2", "5,6", "8,0"), ("114,3", "2,6", "3,2", "3,6", "6,3", "8,8"),
    ("139,7", "2,6", "3,6", "4,0", "6,3", "10,0"), ("168,3", "2,6", "4,0", "4,5", "7,1", "11,0"),
    ("219,1", "2,9", "4,5", "6,3", "8,0", "12,5"), ("273", "2,9", "5,0", "6,3", "8,8", "12,5"),
    ("323,9", "2,9", "5,6", "7,1", "10,0", "12,5"), ("355,6", "3,2", "5,6", "8,0", "11,0", "12,5"),
    ("406,4", "3,2", "6,3", "8,8", "12,5", "12,5"), ("457", "4,0", "6,3", "10,0", "12,5", "12,5"),
    ("508", "4,0", "6,3", "11,0", "12,5", "12,5"), ("610", "5,0", "6,3", "12,5", "12,5", "12,5"),
]


def dampfdruck_wasser():
    """Saturation pressure of water in bar (IAPWS-IF97)."""
    zeilen = [("Temperatur [°C]", "Dampfdruck [bar abs.]")]
    for t in (10, 20, 30, 40, 50, 60, 70, 80, 90, 100):
        zeilen.append(("%d" % t, ("%.4f" % (_PSat_T(t + 273.15) * 10)).replace(".", ",")))
    return zeilen


def schwellen():
    """The thresholds of the notes as the program has them (src/hinweise/hinweise.h), German."""
    kopf = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "hinweise", "hinweise.h")
    with open(kopf, encoding="utf-8") as f:
        text = f.read()
    block = text[text.index("namespace Hinweisschwelle"):]
    w = {n: float(v) for n, v in re.findall(r"constexpr Real (\w+) = ([0-9.e+-]+);", block)}

    def de(x):
        return ("%g" % x).replace(".", ",")

    return {"re_l": de(w["Re_Laminar"]), "re_t": de(w["Re_Turbulent"]),
            "abstand": de(w["Grenze_Abstand"] * 100), "dp_teil": de(w["Dp_Teil"] * 100),
            "dp_strang": de(w["Dp_Strang"] * 100), "mach_h": de(w["Mach_Hinweis"]),
            "mach_w": de(w["Mach_Warnung"]), "konvergenz": de(w["Konvergenz"] * 100),
            "verfahren": de(w["Verfahren"] * 100)}


def mit_schwellen(seite_):
    """A page whose %(name)s fields stand for the thresholds of the notes."""
    name, rtf = seite_
    return name, rtf % schwellen()


# ----------------------------------------------------------------- pages

def seiten():
    s = []
    s.append(seite(
        "Allgemeines über das Programm",
        T("**Flusszehrung** berechnet den Druckverlust (die *Flusszehrung*) und den "
          "Temperaturverlust entlang von Rohrleitungen, in denen eine Flüssigkeit oder ein Gas "
          "strömt: Heizungs- und Kühlwasserleitungen, Sole- und Ölleitungen, Druckluft-, "
          "Stickstoff- oder Gasleitungen. Dazu kommen kleine Rechner für den hydrostatischen "
          "Druck, die Pumpenleistung und den NPSH-Wert einer Anlage."),
        U("Begriffe"),
        F("Strang", "Eine Rohrleitung mit *einem* Innendurchmesser und *einem* Medium, vom "
          "Anfang bis zum Ende in Fließrichtung. Ändert sich der Durchmesser, beginnt ein neuer "
          "Strang. Ein Projekt enthält bis zu 50 Stränge."),
        F("Teil", "Ein Stück des Stranges in Fließrichtung: gerades Rohr (Länge in m), Armatur, "
          "Bogen oder Winkel, T-Stück, Erweiterung, Verengung oder ein Sonderelement mit eigenem "
          "Zetawert. Ein Strang hat bis zu 100 Teile."),
        F("Medium", "Die Stoffwerte der Flüssigkeit oder des Gases. Sie stehen in kleinen "
          "Dateien im Datenordner: Flüssigkeiten mit der Endung .FLU (Tabelle der Dichte und "
          "kinematischen Viskosität über der Temperatur), Gase mit der Endung .GAS "
          "(Normdichte, Viskosität im Normzustand, Sutherlandkonstante, Wärmekapazität)."),
        F("Projekt", "Alle Stränge mit ihren Teilen und Ergebnissen, dazu die Anzahl der "
          "Berechnungsschleifen, das Rechenverfahren, der Emissionsgrad und die üblichen "
          "Strömungsgeschwindigkeiten. Es wird als Textdatei mit der Endung .Pro gespeichert "
          "(siehe *Die Projektdatei* unten). Ein Strang merkt sich sein Medium nur über den "
          "Dateinamen."),
        U("Das Hauptfenster"),
        T("Das Hauptfenster hat sechs Seiten, die Sie über die Reiter oben wählen:"),
        F("Eingabe der Strangdaten", "Strang wählen, anlegen, kopieren, umbenennen und löschen; "
          "Medium wählen; Rohrdaten, Menge, Druck, Temperatur und Wärmeverluste eingeben."),
        F("Strangdaten", "Die daraus berechneten Werte am Stranganfang: Innendurchmesser, "
          "Geschwindigkeit, Reynoldszahl, Rohrreibungszahl, Strömungsbereich, Wärmeverlust und "
          "die Stoffwerte des Mediums."),
        F("Eingabe der Teile", "Die Teile des Stranges in Fließrichtung."),
        F("Flusszehrungberechnung", "Die Berechnung des Stranges mit den Ergebnissen je Teil "
          "und für den ganzen Strang, dazu der hydrostatische Druck einer Höhendifferenz."),
        F("Verlauf und Tabelle", "Druck, Temperatur und Geschwindigkeit längs des Stranges als "
          "Bild und alle Ergebnisse je Teil als sortierbare Tabelle."),
        F("Pumpenauslegung", "Wellen- und Motorleistung einer Pumpe und der NPSH-Wert der "
          "Anlage."),
        T("Die Menüs:"),
        F("Datei", "**Neues Projekt** (Strg+N) beginnt ein leeres Projekt mit einem Strang, "
          "gerechnet nach heutigem Stand (bei ungespeicherten Änderungen fragt das Programm "
          "vorher), **Projektdatei laden** (Strg+O), **Zuletzt geöffnet** mit den acht "
          "zuletzt geöffneten oder gespeicherten Projekten (eine Datei, die es nicht mehr gibt, "
          "nimmt das Programm mit einer Meldung von der Liste), **Projektdatei Speichern** "
          "(Strg+S), **Projektdatei Speichern unter**, **Drucken** (Strg+P) öffnet den "
          "Druckdialog, **Ergebnisse exportieren…** schreibt Ergebnisse als CSV-Datei, "
          "**Mitgelieferte Dateien wiederherstellen…** (siehe *Der Datenordner*), **Beenden**. "
          "Die Dateidialoge für Projekte beginnen im Ordner des geöffneten Projekts, sonst im "
          "zuletzt benutzten Projektordner, sonst im Dokumente-Ordner des Benutzers (liegt der "
          "Datenordner neben dem Programm, wie früher dort). Ein geladenes Projekt beginnt immer "
          "bei Strang 1."),
        F("Bearbeiten", "**Mediendateien bearbeiten** öffnet den Mediendialog zum Anlegen und "
          "Ändern der Mediendateien; **Strang kopieren** legt eine Kopie des gewählten Stranges "
          "an (siehe *Eingeben der Strangdaten*); **Vergleich der Verfahren** rechnet den Strang "
          "mit beiden Rechenverfahren und zeigt sie nebeneinander (siehe *Optionendialog*)."),
        F("Berechnen", "**Strang berechnen** (F9) rechnet den gewählten Strang, **Alle Stränge "
          "berechnen** (Umschalt+F9) alle Stränge des Projekts, von jeder Seite aus (siehe "
          "*Flusszehrungberechnung*); **Durchfluss ermitteln…** sucht den Durchfluss, den der "
          "Strang bei einem geforderten Enddruck trägt (siehe *Durchfluss ermitteln*), "
          "**Nennweite ermitteln…** rechnet den Strang mit jeder Nennweite eines Rohrkatalogs "
          "(siehe *Nennweite ermitteln*), **Netz berechnen** (Strg+F9) rechnet die verknüpften "
          "Stränge als Netz (siehe *Netz und hydraulischer Abgleich*)."),
        F("Optionen", "Wanddickenreihe, Anzahl der Berechnungsschleifen, Rechenverfahren, "
          "Emissionsgrad und übliche Strömungsgeschwindigkeiten."),
        F("Hilfe", "**Hilfe zur Seite** (F1) zeigt die Hilfe zur Seite, die vorn liegt; "
          "**Prüfbericht…** rechnet die Prüfsammlung (siehe *Prüfsammlung und Prüfbericht*); "
          "**Über Flusszehrung…** nennt Version und Lizenz und zeigt die Herkunft der "
          "mitgelieferten Stoffwerte."),
        T("Jede Seite und jeder Dialog hat einen Knopf **Hilfe zur Seite**. Den Text der Hilfe "
          "können Sie markieren (mit der Maus oder mit Umschalt und den Pfeiltasten) und mit "
          "Strg+C kopieren; ändern lässt er sich nicht. Die Knöpfe **Projekt laden**, **Projekt "
          "speichern**, **Projekt speichern unter** und **Mediendatei bearbeiten** rechts auf der "
          "ersten Seite tun dasselbe wie die Menüeinträge; **Beenden** (auf der Seite "
          "*Flusszehrungberechnung* **ENDE**) beendet das Programm."),
        U("So arbeiten Sie"),
        N("Auf der Seite *Eingabe der Strangdaten* den Strang benennen, den Aggregatzustand "
          "(flüssig oder gasförmig) wählen und ein Medium aus der Liste übernehmen.",
          "Aussendurchmesser und Wanddicke, Menge, Rauhigkeit, Überdruck und Temperatur am "
          "Stranganfang eingeben; bei Bedarf die Wärmeverluste einschalten.",
          "Auf der Seite *Strangdaten* prüfen, ob Geschwindigkeit und Strömungsbereich "
          "plausibel sind.",
          "Auf der Seite *Eingabe der Teile* die Teile in Fließrichtung anhängen.",
          "Auf der Seite *Flusszehrungberechnung* **Strang berechnen** drücken (oder F9 auf "
          "jeder Seite).",
          "Für weitere Leitungen mit **NEU** einen Strang anlegen oder mit **Strang kopieren** "
          "einen ähnlichen Strang als Vorlage nehmen; zum Schluss das Projekt speichern und bei "
          "Bedarf drucken."),
        H("Wurde das Projekt seit dem letzten Speichern geändert, fragt das Programm beim "
          "Beenden und vor dem Laden eines anderen Projekts „Das Projekt wurde geändert. Sollen "
          "die Änderungen gespeichert werden?“ **Ja** speichert (ein noch unbenanntes Projekt "
          "über *Speichern unter*), **Nein** verwirft die Änderungen, **Abbrechen** lässt alles, "
          "wie es ist. Auch eine Berechnung ändert das Projekt, denn es speichert die "
          "Ergebnisse."),
        U("Eingaben"),
        L("Eine Eingabe wird übernommen, wenn Sie das Feld verlassen (Tabulatortaste, "
          "Eingabetaste oder Klick in ein anderes Feld). Danach werden die abhängigen Werte "
          "sofort neu berechnet. Die Befehle zum Laden, Speichern, Drucken, Exportieren und "
          "Berechnen (auch mit ihren Tasten wie F9) und das Beenden übernehmen die Eingabe im "
          "Feld, bevor sie ausgeführt werden.",
          "Als Dezimalzeichen gelten Komma und Punkt: 1,5 und 1.5 sind gleich. Einheiten und "
          "Tausenderpunkte dürfen nicht eingegeben werden.",
          "Ist eine Eingabe keine Zahl („abc“, „0,05 mm“, ein leeres Feld), oder ist eine "
          "Länge, Stückzahl, Menge, Windgeschwindigkeit oder Wärmeleitfähigkeit negativ, wird "
          "sie nicht übernommen: der bisherige Wert bleibt und wird wieder angezeigt, das Feld "
          "wird rot markiert, und die Statuszeile unten im Fenster sagt, was falsch war und "
          "welcher Wert bleibt, z. B. „„abc“ ist keine Zahl – der bisherige Wert 4,0000 "
          "bleibt.“ Eine negative Zahl gibt zusätzlich den Warnton. Die Markierung verschwindet, "
          "sobald Sie das Feld ändern.",
          "Namen (von Strängen, Sonderelementen und Medien) nehmen nur Zeichen an, die die "
          "Dateien des Programms speichern können (Windows-1252); ein anderes Zeichen wird mit "
          "dem Warnton und einem kurzen Hinweis am Feld abgewiesen.",
          "Ein Wert gilt erst ab 0,0000000001 als vorhanden; fehlende Werte (etwa eine "
          "Rauhigkeit von 0) verhindern die Berechnung der Strömung."),
        U("Einheiten"),
        TAB((3400, 6200), [
            ("Größe", "Einheit", "Hinweis"),
            ("Durchmesser, Wanddicke", "mm", "auch Rauhigkeit k"),
            ("Länge eines Rohres", "m", ""),
            ("Volumenstrom", "m³/h", "Nm³/h Norm-, Bm³/h Betriebszustand"),
            ("Massestrom", "kg/h", ""),
            ("Druck", "bar", "Überdruck; absolut = Überdruck + 1 bar"),
            ("Temperatur", "°C", "in Formeln T [K] = t [°C] + 273"),
            ("Dichte", "kg/m³", ""),
            ("kinematische Viskosität", "cSt = mm²/s", "Flüssigkeiten"),
            ("dynamische Viskosität", "cP = mPa·s", "Gase"),
            ("Wärmekapazität cp", "kJ/(kg·K)", ""),
            ("Geschwindigkeit", "m/s", ""),
        ]),
        U("Der Datenordner"),
        T("Der Datenordner enthält die Mediendateien, diese Hilfeseiten, im Unterordner "
          "*Beispiele* zwei Beispielprojekte und im Unterordner *Pruefung* die Prüfsammlung. "
          "Der Mediendialog speichert eigene Medien dort, und die Dialoge zum Laden und "
          "Speichern von Projekten beginnen dort. Das Programm nimmt als Datenordner"),
        L("den Ordner nach **--daten ORDNER** beim Aufruf des Programms,",
          "sonst den Ordner aus der Umgebungsvariablen FLUSSZEHRUNG_DATEN,",
          "sonst den Ordner *Daten* neben dem Programm, wenn Sie darin schreiben dürfen,",
          "sonst einen eigenen Ordner des Benutzers (unter Linux "
          "~/.local/share/Flusszehrung/Daten)."),
        T("Die mitgelieferten Dateien – Medien, Hilfeseiten und Beispiele – kommen aus dem "
          "Ordner *Daten* neben dem Programm oder, installiert, aus /usr/share/flusszehrung. "
          "Bei jedem Start bringt das Programm den eigenen Datenordner des Benutzers auf ihren "
          "Stand:"),
        L("Eine mitgelieferte Datei, die Sie nicht geändert haben, folgt einer neuen Version "
          "des Programms.",
          "Eine mitgelieferte Datei, die Sie geändert haben, bleibt, wie sie ist. Eine Meldung "
          "nennt sie einmal und sagt, wo die neue Version liegt.",
          "Ihre eigenen Dateien, etwa selbst angelegte Medien und Projekte, rührt das Programm "
          "nie an."),
        T("**Datei → Mitgelieferte Dateien wiederherstellen…** listet die mitgelieferten "
          "Dateien, deren Kopie im Datenordner geändert oder gelöscht wurde. Die Dateien, die "
          "Sie ankreuzen, legt das Programm wieder in der mitgelieferten Fassung hin; die "
          "anderen bleiben, wie sie sind."),
        T("Wer das Programm selbst baut, bekommt den Ordner *Daten* neben den Programmen vom "
          "Build. Der Build bringt ihn auf dieselbe Weise auf den Stand der mitgelieferten "
          "Dateien: ein Medium, das Sie dort gespeichert haben, bleibt erhalten."),
        T("Die Beispiele sind *Heizungsleitung.Pro* (Heizwasser mit Dämmung und Wärmeverlust) "
          "und *Druckluftleitung.Pro* (Druckluft mit T-Stücken und Armaturen). Laden Sie eines "
          "davon mit **Projekt laden**, wechseln Sie zur Seite *Flusszehrungberechnung* und "
          "drücken Sie **Strang berechnen**. Die Herkunft der mitgelieferten Stoffwerte "
          "beschreibt die Datei *QUELLEN.md* im Datenordner; **Hilfe → Über Flusszehrung…** "
          "zeigt sie."),
        U("Die Projektdatei"),
        T("Projekt- und Mediendateien sind Textdateien mit einem Wert je Zeile, in "
          "Windows-1252 mit CR LF, so dass sie unverändert zwischen Windows- und "
          "Linux-Rechnern wandern. Zahlen schreibt das Programm mit dem Dezimalzeichen der "
          "Ländereinstellung; beim Lesen gelten Komma und Punkt gleich."),
        T("Hinter den Teilen des letzten Stranges kann ein Abschnitt **[Flusszehrung]** stehen, "
          "eine Angabe je Zeile: das Rechenverfahren (etwa Rechenverfahren=heute), der "
          "Emissionsgrad und die üblichen Strömungsgeschwindigkeiten. Das Programm schreibt ihn "
          "nur, wenn diese Einstellungen von ihren Vorgaben abweichen; ein klassisch gerechnetes "
          "Projekt sieht dann aus wie von älteren Versionen geschrieben, und ältere Versionen "
          "lesen Dateien mit dem Abschnitt weiter."),
        L("Zeilen des Abschnitts, die das Programm nicht versteht – Angaben einer neueren "
          "Version oder ein Schreibfehler –, nennt beim Laden eine Warnung mit ihrer "
          "Zeilennummer: „Einige Zeilen am Ende der Projektdatei wurden nicht verstanden. Das "
          "Projekt rechnet ohne sie; beim Speichern bleiben sie unverändert erhalten.“ Beim "
          "Speichern schreibt das Programm sie unverändert zurück, ebenso Abschnitte anderer "
          "Programme hinter den Teilen.",
          "Ein ungültiger Wert einer bekannten Angabe (etwa ein Emissionsgrad über 1) "
          "verhindert das Laden. Eine Datei, die sich nicht vollständig lesen lässt, ändert "
          "nichts am geöffneten Projekt; die Meldung nennt Zeile und Inhalt.",
          "Gespeichert wird erst in eine neue Datei, die die alte ersetzt, wenn sie vollständig "
          "geschrieben ist: schlägt das Speichern fehl, bleibt die alte Datei erhalten.",
          "Eine schreibgeschützte Projektdatei wird nicht überschrieben: das Speichern meldet "
          "„Die Datei „…“ kann nicht geschrieben werden: Keine Berechtigung.“, und die Datei "
          "bleibt, wie sie ist. Wählen Sie dann mit *Speichern unter* einen anderen Namen.",
          "Zeichen, die Windows-1252 nicht kennt, speichert das Programm als „?“; eine Meldung "
          "nennt sie vorher."),
        U("Grenzen des Programms"),
        L("Höchstens 50 Stränge je Projekt, 100 Teile je Strang und 1 000 000 "
          "Berechnungsschleifen.",
          "Eine Flüssigkeitstabelle hat höchstens 49 Zeilen. Zwischen den Zeilen wird linear "
          "interpoliert, über die Tabelle hinaus **nie** extrapoliert: liegt eine Temperatur "
          "außerhalb der Tabelle, bricht die Berechnung mit einer Meldung ab. Ergänzen Sie dann "
          "die Mediendatei.",
          "Gase werden als ideale Gase gerechnet; in den Mengenumrechnungen ist der Normzustand "
          "0 °C und 1 bar.",
          "Die Zetawerte der Armaturen und Formstücke sind feste Richtwerte; sie hängen nicht "
          "vom Durchmesser ab.",
          "Der Wärmeverlust wird nur in geraden Rohren gerechnet. Das klassische Verfahren "
          "rechnet keinen Wärmegewinn (Medium kälter als die Luft); das Verfahren nach heutigem "
          "Stand rechnet ihn."),
    ))

    s.append(seite(
        "Eingeben der Strangdaten",
        T("Auf dieser Seite wählen Sie den Strang, sein Medium und geben die Daten des "
          "Stranganfangs ein. Jede Eingabe wird beim Verlassen des Feldes (oder mit der "
          "Eingabetaste) übernommen, und der Zustand am Stranganfang wird sofort neu berechnet; "
          "die Ergebnisse stehen auf der Seite *Strangdaten*."),
        U("Strang auswählen"),
        F("Name", "Der Name des gewählten Stranges, höchstens 30 Zeichen. Zum Umbenennen "
          "überschreiben und das Feld verlassen."),
        F("Strangliste", "Alle Stränge des Projekts. Ein Klick wählt den Strang, ebenso die "
          "Pfeiltasten, Bild auf/ab, Pos1 und Ende in der Liste; seine Mediendatei wird dabei "
          "neu gelesen."),
        F("NEU", "Hängt einen neuen, leeren Strang an das Ende der Liste an. Gewählt wird "
          "danach der Strang, der auf den bisher gewählten folgt; war das der letzte, ist es der "
          "neue."),
        F("Strang kopieren", "Hängt einen neuen Strang mit allen Daten und Teilen des gewählten "
          "Stranges an das Ende der Liste an und wählt ihn. Sein Name ist der bisherige mit "
          "„ (Kopie)“ dahinter; ein langer Name wird dafür hinten so gekürzt, dass alles in 30 "
          "Zeichen passt. Derselbe Befehl steht im Menü **Bearbeiten**."),
        F("Löschen", "Fragt zuerst „Soll der Strang „…“ mit 3 Teilen gelöscht werden?“ (mit "
          "dem Namen und der Zahl seiner Teile). **Ja** löscht den gewählten Strang mit allen "
          "Teilen; danach ist Strang 1 gewählt. **Nein** oder die Esc-Taste lassen ihn stehen. "
          "Der einzige Strang eines Projekts kann nicht gelöscht werden: es ertönt nur ein "
          "Signalton."),
        T("Ein Projekt hat höchstens 50 Stränge. Sind es schon 50, melden **NEU** und **Strang "
          "kopieren** „Ein Projekt kann höchstens 50 Stränge enthalten.“ und legen nichts an."),
        U("Medium auswählen"),
        F("Aggregatzustand", "*flüssig* oder *gasförmig*. Ein Wechsel löscht die Mediumwahl "
          "(„Kein Medium“) und setzt die Temperatur auf 20 °C und den Überdruck auf 1 bar."),
        F("Dateiliste", "Die Mediendateien des Datenordners: .FLU bei Flüssigkeiten, .GAS bei "
          "Gasen. Wählen Sie eine Datei und drücken Sie den Knopf mit dem Haken (*Medium "
          "übernehmen*), oder doppelklicken Sie die Datei."),
        F("Medium", "Das gewählte Medium."),
        T("Bei einer **Flüssigkeit** werden die Normdichte (Dichte bei 20 °C), die Dichte und die "
          "kinematische Viskosität bei der Anfangstemperatur aus der Tabelle der Datei "
          "genommen, dazu cp. Bei einem **Gas** werden Normdichte, Viskosität im Normzustand, "
          "Sutherlandkonstante und cp übernommen."),
        U("Rohr aus dem Katalog"),
        T("Statt Aussendurchmesser, Wanddicke, Rauhigkeit und Wärmeleitfähigkeit der Rohrwand "
          "einzeln einzugeben, können Sie ein Rohr aus einem Rohrkatalog wählen: erst den "
          "Katalog, dann die Nennweite, dann die Reihe."),
        F("Katalog", "Die Rohrkataloge im Ordner *Rohre* des Datenordners. „(kein Katalog)“ "
          "löst die Wahl; die Werte des Stranges bleiben, wie sie sind."),
        F("Nennweite", "Alle Größen des Katalogs, vom kleinsten Aussendurchmesser an. Die Wahl "
          "übernimmt Aussendurchmesser, Wanddicke, Rauhigkeit, Rohrmaterial und "
          "Wärmeleitfähigkeit der Rohrwand, und alles, was aus ihnen folgt, wird neu berechnet. "
          "Hat die gewählte Reihe die Größe nicht, gilt die erste Reihe, die sie hat. Der "
          "Tooltip nennt den Innendurchmesser und die Druckstufe."),
        F("Reihe", "Die Wanddickenreihen oder SDR-Reihen des Katalogs. Reihen ohne die gewählte "
          "Größe sind grau."),
        F("gebraucht", "Angekreuzt gilt die Rauhigkeit eines gebrauchten Rohres (leichter Rost "
          "oder Ablagerungen) statt der eines neuen."),
        T("Alle übernommenen Werte bleiben änderbar. Tippen Sie einen anderen Aussendurchmesser "
          "oder eine andere Wanddicke ein, ist das Rohr keine Größe des Katalogs mehr: die "
          "Nennweite wird leer, Katalog und Reihe bleiben. Die Wahl gehört zum Strang: Kopieren, "
          "Löschen und Speichern nehmen sie mit (im Abschnitt [Flusszehrung] am Ende der "
          "Projektdatei); die klassischen Felder der Projektdatei behalten ihre Bedeutung, ältere "
          "Programmversionen lesen das Projekt wie bisher."),
        T("Mitgeliefert werden diese Kataloge (k: Rauhigkeit neu / gebraucht; λ: "
          "Wärmeleitfähigkeit der Rohrwand):"),
        F("Stahlrohr_nahtlos", "EN 10220, DN 10 bis DN 600 mit den fünf Wanddickenreihen der "
          "Optionen; k 0,04 / 0,15 mm; λ 50 W/(m·K)."),
        F("Stahlrohr_geschweisst", "Dieselben Maße; k 0,07 / 0,15 mm; λ 50 W/(m·K)."),
        F("Gewinderohr", "EN 10255, DN 6 bis DN 150, mittelschwer und schwer, verzinkt; "
          "k 0,15 / 0,4 mm; λ 50 W/(m·K)."),
        F("Edelstahlrohr", "EN ISO 1127, DN 10 bis DN 300, zwei übliche Wanddicken; "
          "k 0,015 / 0,05 mm; λ 15 W/(m·K)."),
        F("Kupferrohr", "EN 1057, 10 x 1 bis 159 x 3; k 0,0015 / 0,01 mm; λ 305 W/(m·K)."),
        F("PE100", "EN 12201-2, d 20 bis d 630 in SDR 17, 11 und 7,4 mit PN 10, 16 und 25 bar; "
          "k 0,007 / 0,02 mm; λ 0,4 W/(m·K)."),
        F("PP-R", "ISO 4065, d 16 bis d 160 in SDR 11, 7,4 und 6 mit PN 12,8, 20 und 25,6 bar; "
          "k 0,007 / 0,02 mm; λ 0,24 W/(m·K)."),
        T("Die Maße sind die der genannten Normen. Rauhigkeit und Wärmeleitfähigkeit sind "
          "typische Werte des Werkstoffs: Rauhigkeiten nach dem VDI-Wärmeatlas und den Tabellen "
          "der Lehrbücher (Bohl/Elmendorf, *Technische Strömungslehre*; Wagner, *Strömung und "
          "Druckverlust*), Wärmeleitfähigkeiten nach VDI-Wärmeatlas, EN 10088-1, Deutschem "
          "Kupferinstitut und Herstellerangaben. Die Druckstufe der Kunststoffrohre gilt für "
          "Wasser bei 20 °C und 50 Jahren: PN = 20 · MRS / (C · (SDR − 1)) mit MRS in MPa "
          "(PE 100: 10, PP-R: 8) und C = 1,25; bei höherer Temperatur ist sie geringer. Die Normen "
          "der Stahl- und Kupferrohre nennen keine Druckstufe. Alle Quellen stehen in der Datei "
          "QUELLEN.md des Datenordners."),
        U("Eigene Rohrkataloge"),
        T("Ein Rohrkatalog ist eine Textdatei *NAME.ROH* im Ordner *Rohre* des Datenordners, "
          "geschrieben wie die Mediendateien (Windows-1252). Sie wird beim Programmstart "
          "gelesen. Am einfachsten kopieren Sie einen mitgelieferten Katalog unter neuem Namen "
          "und ändern ihn."),
        L("Zeilen mit # am Anfang und leere Zeilen sind Kommentare.",
          "Der Kopf steht vor der ersten Größe: **Katalog=** der Titel in der Auswahl, "
          "**Material=** der Rohrwerkstoff für das Feld *Rohrmaterial* (darf fehlen), "
          "**Reihen=** die Namen der Reihen, durch Semikolon getrennt.",
          "Eine Zeile je Größe, die Felder durch Semikolon getrennt: Nennweite; "
          "Aussendurchmesser [mm]; eine Wanddicke je Reihe [mm]; Rauhigkeit neu [mm]; "
          "Rauhigkeit gebraucht [mm]; Wärmeleitfähigkeit [W/(m·K)]; Druckstufe [bar]. Die "
          "Druckstufe darf fehlen, einmal für alle Reihen oder einmal je Reihe stehen. „-“ "
          "steht für eine Größe, die es in einer Reihe nicht gibt, oder eine fehlende "
          "Druckstufe. Dezimalzeichen Komma oder Punkt."),
        M("Reihen=leicht; schwer",
          "DN 50; 60,3; 2,9; 4,5; 0,04; 0,15; 50",
          "DN 80; 88,9; -; 5,6; 0,04; 0,15; 50; -; 40"),
        T("Eine Zeile, die nicht passt – zu wenige oder zu viele Felder, ein Wert, der keine "
          "Zahl ist, eine Wanddicke ab dem halben Aussendurchmesser, eine negative Rauhigkeit, "
          "eine gebrauchte Rauhigkeit unter der neuen, eine Nennweite zum zweiten Mal –, fehlt in "
          "der Auswahl. Bei der ersten Wahl eines Katalogs nennt das Programm jede solche Zeile "
          "mit Datei, Zeilennummer und Grund. Eine Datei ohne Kopf oder ohne eine gültige Größe "
          "fehlt ganz."),
        H("Ändern Sie einen mitgelieferten Katalog, bleibt Ihre Fassung auch bei einer neuen "
          "Programmversion erhalten. Eigene Größen stehen besser in einer eigenen Datei; dann "
          "bekommen Sie Verbesserungen der mitgelieferten Kataloge mit."),
        U("Eingabe der Strangdaten"),
        F("Aussendurchmesser [mm]", "Wählen Sie eine der 20 Normgrößen von 17,2 bis 610 mm; "
          "die Wanddicke wird dann aus der Wanddickenreihe der Optionen vorgeschlagen. Sie "
          "können auch einen anderen Durchmesser eintippen; die Wanddicke wird dann 0 und ist "
          "von Hand einzugeben. Gehen Sie nur durch das Feld, ohne es zu ändern, bleibt die "
          "Wanddicke."),
        F("Wanddicke [mm]", "Innendurchmesser D = Aussendurchmesser − 2 · Wanddicke. Eine "
          "Wanddicke, die nicht kleiner als der halbe Aussendurchmesser ist, wird 0."),
        F("Menge im Normzustand [Nm³/h]", "Flüssigkeit: Volumenstrom bei 20 °C. Gas: "
          "Volumenstrom bei 0 °C und 1 bar."),
        F("Menge im Betriebszustand [Bm³/h]", "Volumenstrom bei Druck und Temperatur am "
          "Stranganfang."),
        F("Massestrom [kg/h]", "Massestrom = Normdichte · Normvolumenstrom."),
        T("Geben Sie **eine** der drei Mengen ein; die beiden anderen werden umgerechnet. Eine "
          "Menge von 0 leert alle drei, eine negative Menge wird abgewiesen. Die Mengen "
          "verlangen ein gewähltes Medium, sonst erscheint „Sie haben noch kein Medium "
          "gewählt“."),
        F("Rauhigkeitsfaktor k", "Die absolute Rauhigkeit der Rohrwand in mm. Richtwerte: "
          "gezogene Rohre aus Kupfer oder Edelstahl 0,0015; neue nahtlose Stahlrohre 0,02 bis "
          "0,05; geschweißte Stahlrohre 0,05 bis 0,1; Stahlrohre nach längerem Betrieb 0,15 "
          "bis 0,5; verkrustete Rohre 1 bis 3. Ein neuer Strang hat 0,3. Mit k = 0 kann die "
          "Strömung nicht berechnet werden."),
        F("Überdruck am Stranganfang [bar]", "Überdruck gegenüber der Atmosphäre; das Programm "
          "rechnet mit dem absoluten Druck = Überdruck + 1 bar."),
        F("Temperatur am Stranganfang [°C]", "Bei Flüssigkeiten muss die Temperatur in der "
          "Tabelle der Mediendatei liegen; sonst meldet das Programm „Für … °C liegt kein "
          "Dichtewert vor“ und Sie müssen die Mediendatei ergänzen."),
        T("Unter den Eingaben steht der Satz zum Strömungsbereich (siehe *Anzeige der "
          "Strangdaten*). „Die Berechnung der Stroemung ist unmöglich“ heißt: es fehlt noch "
          "eine Eingabe (Medium, Durchmesser, Menge oder Rauhigkeit)."),
        U("Wärmeverluste"),
        F("Berechnen", "Eingeschaltet kühlt das Medium in den geraden Rohren ab; der "
          "Wärmeverlust wird je Teilschritt der Berechnung gerechnet. Ausgeschaltet sind "
          "Wärmestrom und Temperaturabfall 0."),
        F("Aussen", "Ein Klick setzt die Vorgaben für die Verlegung: angekreuzt eine Leitung "
          "im Freien mit Aussentemperatur −20 °C und Windgeschwindigkeit 5 m/s, nicht "
          "angekreuzt eine Leitung im Gebäude mit +10 °C und 0,1 m/s. Beide Werte stehen danach "
          "in ihren Feldern und lassen sich ändern. Beim Wechsel des Stranges bleiben die "
          "eingegebenen Werte jedes Stranges erhalten; nur ein Klick auf **Aussen** setzt sie "
          "neu."),
        F("Isolierdicke [mm]", "Dicke der Dämmung. Bei 0 wird ohne Dämmung die Rohrwand "
          "gerechnet. Eine negative Dicke wird mit dem Warnton 0."),
        F("Aussentemperatur [°C]", "Temperatur der Luft um die Leitung."),
        F("Windgeschwindigkeit [m/s]", "Geschwindigkeit der Luft an der Leitung; sie bestimmt "
          "den äußeren Wärmeübergang. Bei 0 rechnet das klassische Verfahren keinen "
          "Wärmeverlust; nach heutigem Stand bleiben freie Konvektion und Strahlung."),
        F("Isoliermaterial", "Name der Dämmung, höchstens 30 Zeichen, nur zur Beschreibung "
          "(Strangdaten, Berichte)."),
        F("Wärmeleitfähigkeit Isol. [W/(m·K)]", "Wärmeleitfähigkeit der Dämmung; Glaswolle "
          "und Mineralwolle etwa 0,035 bis 0,06."),
        F("Rohrmaterial", "Name des Rohrwerkstoffs, höchstens 30 Zeichen, nur zur "
          "Beschreibung."),
        F("Wärmeleitfähigkeit Rohr [W/(m·K)]", "Wärmeleitfähigkeit der Rohrwand; Stahl etwa "
          "50, nichtrostender Stahl etwa 15, Kupfer etwa 380."),
        T("Ein neuer Strang beginnt mit *Berechnen* und *Aussen* angekreuzt, −20 °C, 5 m/s, "
          "Glaswolle mit 0,06 W/(m·K) und C-Stahl mit 50 W/(m·K). Das klassische Verfahren "
          "rechnet mit Dämmung nur die Dämmschicht, ohne Dämmung nur die Rohrwand; das "
          "Verfahren nach heutigem Stand rechnet Rohrwand und Dämmung hintereinander (siehe "
          "*Anzeige der Strangdaten* und *Optionendialog*)."),
        U("Abgewiesene Eingaben"),
        T("Ist eine Eingabe keine Zahl („abc“, „0,05 mm“, ein leeres Feld), oder ist eine Menge, "
          "Windgeschwindigkeit oder Wärmeleitfähigkeit negativ, bleibt der bisherige Wert. Das "
          "Feld wird rot markiert, bis Sie es ändern, und die Statuszeile unten im Fenster sagt, "
          "was falsch war und welcher Wert bleibt, z. B. „„abc“ ist keine Zahl – der bisherige "
          "Wert 4,0000 bleibt.“ Negative Werte geben zusätzlich den Warnton."),
        U("Wie der Zustand am Stranganfang berechnet wird"),
        M("Temperatur in K:  T = t + 273      absoluter Druck:  p = pü + 1 bar",
          "Querschnitt:  A = (D/1000)² · 3,1417 / 4  [m²]",
          "Geschwindigkeit:  w = Q_B / A / 3600  [m/s]"),
        T("**Flüssigkeiten:** Dichte ρ_B und kinematische Viskosität ν aus der Tabelle bei der "
          "Anfangstemperatur; Q_B = Q_N · ρ_N / ρ_B."),
        T("**Gase:** ideales Gas mit dem Normzustand 0 °C (273 K) und 1 bar:"),
        M("Betriebsdichte:  ρ_B = p · 270 / T · ρ_N   (der Faktor ist 270)",
          "Betriebsmenge:  Q_B = Q_N · (1 / p) · T / 273",
          "Viskosität (Sutherland):  η = η_N · √(T / 273) · (1 + C / 273) / (1 + C / T)"),
        T("Mit w, ρ und ν bzw. η folgen Reynoldszahl, Strömungsbereich und Rohrreibungszahl; "
          "die Formeln stehen auf der Hilfeseite *Anzeige der Strangdaten*."),
        H("Geben Sie zuerst das Medium ein, dann Durchmesser, Menge, Druck und Temperatur. Nach "
          "einem Wechsel des Mediums geben Sie die Menge neu ein, damit alle drei Mengen "
          "zusammenpassen."),
    ))

    s.append(seite(
        "Anzeige der Strangdaten",
        T("Diese Seite zeigt die Werte, die das Programm aus den Eingaben für den Anfang des "
          "gewählten Stranges berechnet hat. Eingeben können Sie hier nichts."),
        U("Strömungsdaten"),
        F("Innendurchm.[mm]", "D = Aussendurchmesser − 2 · Wanddicke."),
        F("Geschwindigkeit [m/s]", "w = Q_B / A / 3600 mit dem Querschnitt A in m²."),
        F("Renoldszahl RE", "Flüssigkeit: Re = w · D / ν; Gas: Re = w · D · ρ / η (D in m, ν in "
          "m²/s, η in Pa·s)."),
        F("Lamdawert", "Die Rohrreibungszahl λ."),
        F("Strömungsbereich", "Der Satz unter den Werten."),
        T("Der Strömungsbereich und λ werden mit den folgenden Grenzen und Formeln bestimmt "
          "(D und k beide in mm, lg = Zehnerlogarithmus). Es wird nicht iteriert."),
        TAB((2600, 5400), [
            ("Bereich", "Bedingung", "Rohrreibungszahl λ"),
            ("laminar", "Re < 2320", "64 / Re"),
            ("hydraulisch glatt", "Re < 65 · D / k", "0,309 / (lg(Re / 7))²"),
            ("Übergangsbereich", "Re ≤ 1300 · D / k", "0,0055 · (1 + (20000 · k/D + 10⁶/Re)^⅓)"),
            ("hydraulisch rauh", "Re > 1300 · D / k", "0,25 / (lg(3,715 · D / k))²"),
        ]),
        T("„Die Stroemung ist unberechenbar“ erscheint, wenn die Rechnung keinen Zahlenwert "
          "ergibt; „Die Berechnung der Stroemung ist unmöglich“, solange eine Eingabe fehlt: "
          "Medium, Durchmesser, Menge, Dichte, Viskosität oder eine Rauhigkeit über 0."),
        U("Wärmeverlust des Stranges"),
        F("Wärmestrom [W/lfm]", "Wärme, die je Meter Rohr bei der Anfangstemperatur an die "
          "Luft abgegeben wird."),
        F("Temperaturabfall [°K/m]", "Abkühlung des Mediums je Meter Rohr bei der "
          "Anfangstemperatur."),
        F("Windgeschwindigkeit [m/s], Aussentemperatur [°C]", "Die Werte, die auf der Seite "
          "*Eingabe der Strangdaten* unter *Wärmeverluste* stehen; **Aussen** schlägt 5 m/s und "
          "−20 °C (im Freien) oder 0,1 m/s und +10 °C (im Gebäude) vor."),
        F("Isoliermaterial, Wärmeleitfähigkeit Isol. [WmK]", "Name und Wärmeleitfähigkeit "
          "der Dämmung in W/(m·K), wie eingegeben (Vorgabe Glaswolle, 0,06)."),
        F("Rohrmaterial, Wärmeleitfähigkeit [WmK]", "Name und Wärmeleitfähigkeit der "
          "Rohrwand in W/(m·K), wie eingegeben (Vorgabe C-Stahl, 50)."),
        T("Das klassische Verfahren rechnet eine Schicht: mit Dämmung die Dämmschicht (innen "
          "der Aussendurchmesser d_a des Rohres, aussen d_a + 2 · Isolierdicke, λ = "
          "Wärmeleitfähigkeit der Isolierung), ohne Dämmung die Rohrwand (innen D, aussen d_a, "
          "λ = Wärmeleitfähigkeit des Rohres). Durchmesser in m, Temperaturen in K:"),
        M("äußerer Wärmeübergang:  α = 4,16 · w_Wind^0,8 / d_aussen^0,2   [W/(m²·K)]",
          "Wärmestrom:  q = π · (T_Medium − T_Luft) / ( ln(d_aussen / d_innen) / (2 · λ) "
          "+ 1 / (α · d_aussen) )   [W/m]",
          "Temperaturabfall:  ΔT = q / (cp · 1000 · ṁ / 3600)   [K/m], ṁ in kg/h"),
        T("Ist das Medium nicht wärmer als die Luft, oder fehlen cp, der Massestrom, die "
          "Windgeschwindigkeit oder die Wärmeleitfähigkeit, ist der Temperaturabfall 0; "
          "ebenso, wenn *Berechnen* unter *Wärmeverluste* nicht angekreuzt ist. Der Massestrom "
          "des Stranganfangs gilt für den ganzen Strang. Die Werte folgen jeder Eingabe sofort. "
          "Wie das Verfahren nach heutigem Stand den Wärmeverlust rechnet, steht auf der Seite "
          "*Optionendialog*."),
        U("Medium"),
        F("Mediumname", "Der Name der Mediendatei ohne Endung."),
        F("Viskosität im Normzustand", "Flüssigkeit: kinematische Viskosität bei 20 °C in cSt. "
          "Gas: dynamische Viskosität bei 0 °C in cP (mPa·s)."),
        F("Viskosität im Betriebszustand", "Flüssigkeit: kinematische Viskosität bei der "
          "Anfangstemperatur in cSt. Gas: dynamische Viskosität nach Sutherland in cP."),
        F("Dichte im Normzustand [kg/m³]", "Flüssigkeit: bei 20 °C. Gas: bei 0 °C und "
          "1,01325 bar, wie in der Mediendatei."),
        F("Dichte im Betriebszustand [kg/m³]", "Bei Druck und Temperatur am Stranganfang."),
        F("Spezifischer Wärmeinhalt [kj / kg °K]", "cp des Mediums in kJ/(kg·K)."),
    ))

    s.append(seite(
        "Eingeben der Teile",
        T("Hier stellen Sie den Strang aus seinen Teilen zusammen, **in Fließrichtung** vom "
          "Stranganfang an. Jeder Knopf hängt ein Teil an das Ende der Liste an; ein Strang hat "
          "höchstens 100 Teile (sonst: „Ein Strang kann höchstens 100 Teile enthalten.“). Die "
          "Zetawerte sind feste Richtwerte, bezogen auf die Geschwindigkeit im Rohr des "
          "Stranges."),
        T("Die **Eingabetaste** in einem Feld der Gruppen *Rohre*, *Armaturen*, *Bögen, Winkel* "
          "und *Sonderelemente* hängt das Teil an wie der OK-Knopf der Gruppe; in der Gruppe "
          "*Bögen, Winkel* ist das ein Bogen mit 90 Grad. T-Stücke hängen Sie mit einem Klick auf "
          "das Bild ihrer Anordnung an."),
        U("Rohre"),
        F("Meter", "Länge des geraden Rohres in m; **OK** hängt ein Teil „Rohr“ an. Der "
          "Druckverlust folgt aus λ (siehe *Flusszehrungberechnung*)."),
        U("Armaturen"),
        F("Stück", "Anzahl gleicher Armaturen hintereinander."),
        T("Wählen Sie die Armatur in der Liste und drücken Sie **OK**:"),
        TAB((3200, 6000), [
            ("Armatur", "ζ", ""),
            ("Geradesitzventil", "6,0", ""),
            ("Schrägsitzventil", "2,0", ""),
            ("Eckventil", "4,0", ""),
            ("Hahn", "1,2", ""),
            ("Eckhahn", "3,0", ""),
            ("Kugelhahn", "0,5", ""),
            ("Schieber", "0,5", ""),
            ("Klappe", "1,0", ""),
            ("Rückschlagklappe", "1,5", ""),
            ("Rückschlagventil", "8,0", ""),
            ("Schmutzfänger", "2,0", ""),
        ]),
        U("Bögen, Winkel"),
        F("Stück", "Anzahl gleicher Bögen oder Winkel."),
        T("Wählen Sie die Form in der Liste (vorgewählt ist r = 1,5 x d) und drücken Sie "
          "**90 Grad** oder **45 Grad**; das Teil heißt dann etwa „Bogen 90° r = 1,5 x d“:"),
        TAB((3200, 5000), [
            ("Form", "ζ bei 45°", "ζ bei 90°"),
            ("Bogen r = 1 x d", "0,30", "0,50"),
            ("Bogen r = 1,5 x d", "0,24", "0,40"),
            ("Bogen r = 3 x d", "0,18", "0,30"),
            ("Bogen r = 5 x d", "0,15", "0,25"),
            ("Bogen r = 10 x d", "0,12", "0,20"),
            ("Winkel", "0,50", "1,50"),
        ]),
        U("T-Stücke"),
        F("D2 [mm]", "Aussendurchmesser des Abzweigs; bei einer Normgröße wird die Wanddicke "
          "aus der Wanddickenreihe vorgeschlagen."),
        F("Wanddicke Abzw. [mm]", "Wanddicke des Abzweigs; Innendurchmesser d2 = D2 − 2 · "
          "Wanddicke."),
        F("Stück", "Anzahl gleicher T-Stücke."),
        F("Q2, Abzweigmenge", "Die Menge des Zweiges, der im Bild mit Q2 bezeichnet ist, in "
          "Nm³/h, Bm³/h oder kg/h."),
        F("Abzweigwinkel", "45°, 60° oder 90° zwischen Abzweig und Rohr."),
        T("Dann drücken Sie das Bild der passenden Anordnung. *Qges* ist die Gesamtmenge des "
          "Stranges, der Pfeil *dp* zeigt den Strömungsweg, dessen Druckverlust gerechnet "
          "wird:"),
        F("T1", "Trennung, Weg in den Abzweig: Qges kommt im Rohr von links, Q2 biegt in den "
          "Abzweig d2 ab."),
        F("T2", "Trennung, Durchgang: Qges kommt von links, Q2 strömt geradeaus weiter, der "
          "Rest biegt in den Abzweig d2 ab."),
        F("T3", "Vereinigung, Weg aus dem Abzweig: Q2 kommt aus dem Abzweig d2 und biegt nach "
          "links in das Rohr ein."),
        F("T4", "Vereinigung, Durchgang: Q2 strömt im Rohr von rechts nach links durch, aus dem "
          "Abzweig d2 kommt der Rest dazu."),
        F("T5", "Gegenlauf-Trennung: der Strom kommt aus dem Abzweig und teilt sich nach links "
          "und rechts; gerechnet wird der Weg nach links (d2, Q2)."),
        F("T6", "Gegenlauf-Vereinigung: Ströme von beiden Seiten vereinigen sich und steigen in "
          "den Abzweig; gerechnet wird der Weg von links (d2, Q2)."),
        T("Das Teil heißt dann zum Beispiel „T-Stück 90° , Type T1“. Ein T-Stück ändert die "
          "Menge der folgenden Teile **nicht**: der ganze Strang wird mit seiner Anfangsmenge "
          "gerechnet. Soll hinter einer Abzweigung mit der kleineren Menge gerechnet werden, "
          "legen Sie dafür einen eigenen Strang an."),
        U("Sonderelemente"),
        F("Name, Zetawert, Stück", "Ein Teil mit eigenem Namen (höchstens 60 Zeichen) und "
          "eigenem Zetawert, etwa ein Wärmetauscher, ein Filter oder ein Zähler; **OK** hängt "
          "es an."),
        F("Erweiterung", "„Erweiterung stetig“ mit ζ = 0,6."),
        F("Verengung", "„Verengung stetig“ mit ζ = 0,02."),
        T("Erweiterung und Verengung haben kein eigenes Durchmesserverhältnis: der Strang "
          "behält seinen Durchmesser. Eine Leitung mit anderem Durchmesser ist ein neuer Strang. "
          "Einen Übergang mit bekanntem zweitem Durchmesser geben Sie als Sonderelement mit der "
          "Angabe *Querschnitt D2* ein (siehe unten)."),
        U("Gewähltes Teil: Höhe und Kennwerte"),
        T("Die Gruppe gilt für das in der Teileliste gewählte Teil; **Übernehmen** speichert "
          "die Werte beim Teil. Sie wandern mit dem Teil, wenn es kopiert, eingefügt oder "
          "gelöscht wird, und stehen in der Projektdatei im Abschnitt [Flusszehrung] (etwa "
          "Hoehe.1.3=2.5 für Teil 3 von Strang 1, in m; Kv.1.4=40 in m³/h; Cv, Blende und "
          "Querschnitt in US gpm und mm, Winkel in Grad). Wie beide Verfahren Höhen und "
          "Kennwerte rechnen, steht zusammen auf der Seite *Höhen und Formstücke nach "
          "Handbuch*."),
        F("Höhenänderung Δz [m]", "Um wie viel das Teil steigt (positiv) oder fällt (negativ). "
          "Ein Rohr steigt höchstens um seine Länge; Armaturen haben die Höhe 0, solange Sie "
          "keine eingeben. Beide Verfahren rechnen das Gewicht der Säule ρ · g · Δz in jedem "
          "Teilschritt mit der Dichte dort: das Verfahren nach heutigem Stand mit g = 9,80665 "
          "m/s² (bei Gasen mit der Dichte in der Mitte jedes Teilschritts, so dass auch eine "
          "lange Gassteigleitung stimmt), das klassische Verfahren mit seinem g = 9,81 m/s². "
          "Höhen sind eine neue Eingabe, die das ursprüngliche Programm nicht kannte; ohne "
          "Höhen rechnet das klassische Verfahren genau wie bisher. Der Differenzdruck eines "
          "Teils enthält den statischen Anteil, der in der Ergebnistabelle als eigene Spalte "
          "*statisch [bar]* steht; ein fallendes Teil kann Druck gewinnen (negativer "
          "Differenzdruck). Ein Strang mit Höhen zeigt im Kasten *Hydrostatischer Druck* seine "
          "gesamte Steigung, und die Pumpenauslegung nimmt sie als Höhe und nur die Reibung als "
          "Verlust, so dass keine Höhe doppelt zählt. Der Verlauf zeigt das Höhenprofil auf "
          "einer eigenen Achse."),
        F("Zetawert aus", "Nur für Sonderelemente: *Eingabe* nimmt den eingegebenen Zetawert. "
          "Die anderen Angaben rechnen ihn für das Rohr des Stranges aus (bei jeder Berechnung "
          "neu, so dass er einem geänderten Rohr folgt), bezogen auf die Geschwindigkeit im "
          "Rohr, in beiden Verfahren gleich:"),
        F("Kv [m³/h]", "Durchfluss von Wasser (1000 kg/m³) bei 1 bar Druckverlust: "
          "ζ = 2 · 10⁵ / 1000 · (3600 · A)² / Kv² mit dem Rohrquerschnitt A in m²."),
        F("Cv [US gpm]", "Wie Kv, mit Kv = Cv · 0,2271247 / √0,06894757 = 0,865 · Cv."),
        F("Blende, Bohrung [mm]", "Bleibender Druckverlust einer Normblende nach ISO 5167: "
          "ζ = (√(1 − β⁴ (1 − C²)) / (C · β²) − 1)² mit β = d / D und der Durchflusszahl C "
          "nach Reader-Harris/Gallagher für Eckentnahme bei großer Reynoldszahl. Die Bohrung "
          "muss kleiner sein als der Innendurchmesser."),
        F("Querschnitt D2 [mm]", "Verengung oder Erweiterung auf den Innendurchmesser D2 nach "
          "Crane (TP-410), mit dem Kegelwinkel (0 = plötzlich): Verengung ζ = 0,8 · sin(θ/2) · "
          "(1 − β²) / β⁴ bis 45°, sonst 0,5 · √sin(θ/2) · (1 − β²) / β⁴; Erweiterung "
          "ζ = 2,6 · sin(θ/2) · (1 − β²)² bis 45°, sonst (1 − β²)²; β ist das Verhältnis des "
          "kleineren zum größeren Durchmesser."),
        U("Die Teileliste"),
        F("Spalten", "Stück (bei Rohren die Länge in m), Benennung, Zetawert. „-“ steht bei "
          "Rohren und T-Stücken, solange noch nicht gerechnet wurde."),
        F("In Ablage kopieren", "Kopiert das Teil der gewählten Zeile (ohne gewählte Zeile: „Der "
          "Eintrag ist leer“)."),
        F("Aus Ablage einfügen", "Fügt die Kopie hinter der gewählten Zeile ein, ohne gewählte "
          "Zeile am Ende; mehrfach möglich, auch in einen anderen Strang."),
        F("Eintrag löschen", "Löscht das Teil der gewählten Zeile ohne Rückfrage."),
        F("Stückzahlen übernehmen", "Sie können die Zahlen der Spalte *Stück* in der Liste "
          "ändern (Doppelklick oder einfach lostippen); dieser Knopf übernimmt sie. Eine "
          "Stückzahl, die keine Zahl oder negativ ist, bleibt, wie sie war; die Statuszeile "
          "nennt die erste, etwa „Teil 3: „x“ ist keine Zahl – die bisherige Stückzahl 2,0000 "
          "bleibt.“ Änderungen in den anderen Spalten werden nicht übernommen."),
        U("Abgewiesene Eingaben"),
        T("Ist eine Länge, Stückzahl, Abzweigmenge, Wanddicke oder ein Zetawert keine Zahl, oder "
          "ist eine Länge, Stückzahl oder Abzweigmenge negativ, wird das Teil nicht angehängt. "
          "Das falsche Feld wird rot markiert, bis Sie es ändern, die Statuszeile unten im "
          "Fenster sagt, warum, etwa „„abc“ ist keine Zahl – das Teil wird nicht angehängt.“, "
          "und der Warnton ertönt. Das Stückfeld (bei Rohren das Meterfeld) steht danach wieder "
          "auf 1; beim Sonderelement auch der Zetawert, beim T-Stück die Wanddicke, während "
          "D2 und Q2 geleert werden. Ein T-Stück ohne lesbaren Durchmesser D2 wird ebenso "
          "abgewiesen, aber nur mit dem Warnton."),
        T("Beim Seitenwechsel werden die Eingabefelder zurückgesetzt (Stück und Meter auf 1, "
          "Zetawert, Wanddicke und Q2 auf 0)."),
    ))

    s.append(seite(
        "Flusszehrungberechnung",
        T("Auf dieser Seite berechnen Sie den gewählten Strang. **Strang berechnen** geht die "
          "Teile in ihrer Reihenfolge durch und zeigt danach die Ergebnisse je Teil und für den "
          "ganzen Strang."),
        U("Das Menü Berechnen"),
        F("Strang berechnen", "Taste F9: dasselbe wie der Knopf dieser Seite, von jeder Seite "
          "aus. Eine Eingabe, die noch im Feld steht, wird vorher übernommen."),
        F("Alle Stränge berechnen", "Umschalt+F9: rechnet alle Stränge des Projekts, mehrere "
          "gleichzeitig auf allen Prozessorkernen, jeden nach denselben Regeln wie **Strang "
          "berechnen**. Stränge, die nicht berechnet werden konnten, nennt danach eine einzige "
          "Meldung „… von … Strängen konnten nicht berechnet werden:“ mit Nummer, Name und "
          "Meldungen jedes Stranges; sie bleiben, wie sie vorher waren."),
        T("Dauert eine Berechnung länger als 0,3 s, erscheint ein Fenster mit dem Stand, etwa "
          "„Strang „Vorlauf“ wird berechnet … Teil 12 von 40“ oder „Alle Stränge werden "
          "berechnet … 3 von 8 Strängen fertig“. Das Hauptfenster friert dabei nicht ein, aber "
          "solange dieses Fenster offen ist, lässt sich nichts bearbeiten. **Abbrechen** hält "
          "die Berechnung "
          "an: der Strang bleibt, wie er vor der Berechnung war, wie nach einem Fehler, nur "
          "ohne Meldung. Bei *Alle Stränge berechnen* behalten die schon fertigen Stränge ihre "
          "Ergebnisse, und eine Meldung sagt, wie viele berechnet sind."),
        U("Anzeigen"),
        F("Eingaben", "Die Teile mit Stück, Benennung, Zetawert, Innendurchmesser und Menge "
          "des Abzweigs und deren Einheit."),
        F("Einzelergebnisse", "Je Teil: Anfangsdruck [bar Überdruck], Anfangstemperatur [°C], "
          "Differenzdruck [bar] und Differenztemperatur [K] über das Teil."),
        F("Strangendtemp. [°C]", "Temperatur am Ende des Stranges."),
        F("Strangenddruck [bar]", "Überdruck am Ende des Stranges."),
        F("Strangtemp.verlust [°C]", "Anfangstemperatur − Endtemperatur."),
        F("Strangflusszehrung [bar]", "Anfangsdruck − Enddruck: der Druckverlust des Stranges."),
        F("Ergebnis", "Darunter steht, wozu die angezeigten Ergebnisse gehören: „berechnet“ "
          "(in dieser Sitzung, mit Rechenverfahren und Zeitpunkt), „berechnet (aus der Datei)“ "
          "(die Projektdatei bestätigt, dass sie zu den Eingaben gehören), „aus der Datei, nicht "
          "geprüft“ (eine Datei einer älteren Version), „Eingaben geändert“ (seit der Berechnung "
          "wurden Strang, Teile, die Mediumdatei oder die Optionen geändert), „mit dem anderen "
          "Verfahren berechnet“, „Berechnung fehlgeschlagen: …“ mit dem Grund, oder „nicht "
          "berechnet“. Ist das Feld gelb hinterlegt, sind die Werte nicht die Ergebnisse der "
          "jetzigen Eingaben: rechnen Sie den Strang neu. Jede gedruckte Seite nennt denselben "
          "Stand, die Programmversion und das Rechenverfahren."),
        T("Nach einem Seitenwechsel sind die Ergebnisfelder leer, bis Sie wieder rechnen; die "
          "Ergebnisse bleiben aber im Projekt gespeichert. Nach der Berechnung zeigt die Spalte "
          "Zetawert bei Rohren den mittleren Wert λ / d in 1/m und bei T-Stücken den "
          "berechneten Zetawert."),
        U("Verlauf und Tabelle"),
        T("Die Seite *Verlauf und Tabelle* daneben zeigt den Strang nach jeder Berechnung als "
          "Bild: Überdruck (linke Achse), Temperatur (rechte Achse) und, mit **Geschwindigkeit "
          "zeigen**, die Geschwindigkeit über dem Weg vom Stranganfang. Rohre zählen mit ihrer "
          "Länge, Armaturen und T-Stücke sind Punkte; unter der Wegachse stehen die "
          "Teilnummern. Zeigen Sie mit der Maus auf einen Punkt, erscheinen seine Werte. Ein "
          "rotes Zeichen markiert das Teil, an dem eine Berechnung abbrach. Gestrichelt "
          "zeigt das Bild Überdruck und Temperatur nach dem anderen Rechenverfahren (siehe "
          "*Optionen*); die Legende nennt bei jeder Kurve ihr Verfahren."),
        T("Die Tabelle darunter hat eine Zeile je Teil mit Stück oder Länge, Zetawert, "
          "Anfangsdruck und -temperatur, Differenzdruck und -temperatur, dem Massenstrom durch "
          "das Teil (nach heutigem Stand hinter einem T-Stück ohne den Abzweig), der "
          "Geschwindigkeit am Eintritt und am Austritt sowie Reynoldszahl und λ am Eintritt. "
          "Die Seite *Ergebnisse* nennt die Geschwindigkeit am Strangende, bei einem Gas die "
          "höchste des Stranges. Ein Klick auf einen Spaltenkopf sortiert; **Tabelle "
          "kopieren** oder Strg+C legt die gewählten Zeilen (ohne Auswahl alle) als "
          "tabulatorgetrennten Text in die Zwischenablage. Massenstrom, Geschwindigkeiten, "
          "Reynoldszahl und λ kennt das Programm erst nach einer Berechnung; aus der Datei geladene Ergebnisse "
          "zeigen dort „-“. **Datei → Ergebnisse exportieren…** schreibt den aktuellen Strang "
          "oder alle Stränge als CSV-Datei für eine Tabellenkalkulation."),
        T("Jede Berechnung prüft ihre Ergebnisse auf die Grenzen der Rechenregeln, etwa eine "
          "Strömung im Umschlagbereich, eine hohe Machzahl oder eine Geschwindigkeit über dem "
          "üblichen Wert. Teile mit einem Hinweis haben in der Tabelle ein Zeichen und eine "
          "farbige Zeile (gelb: Hinweis, orange: Warnung); die Liste darunter nennt jeden Hinweis "
          "mit Teil, Art, Verfahren und Text. Unter den Einzelergebnissen dieser Seite steht, "
          "wie viele Hinweise die Berechnung gab. Was die Hinweise bedeuten und was Sie tun "
          "können, steht im Thema *Hinweise zur Berechnung*."),
        U("Wie gerechnet wird"),
        T("So rechnet das klassische Verfahren (das Verfahren älterer Projektdateien); wie das "
          "Verfahren nach heutigem Stand "
          "rechnet, steht auf der Seite *Optionendialog*."),
        N("Das erste Teil beginnt mit Überdruck und Temperatur des Stranganfangs; der Zustand "
          "am Ende eines Teils ist der Anfang des nächsten.",
          "Jedes Teil wird in N gleiche Teilschritte zerlegt, N = *Anzahl der "
          "Berechnungschleifen* (Optionen, Vorgabe 100). Nach jedem Teilschritt werden Dichte, "
          "Geschwindigkeit, Viskosität, Reynoldszahl und λ für den neuen Druck und die neue "
          "Temperatur bestimmt.",
          "Alle Teile werden mit dem Normvolumenstrom des Stranganfangs gerechnet; T-Stücke "
          "ändern ihn nicht."),
        T("Zustand in einem Punkt mit dem absoluten Druck p [bar] und der Temperatur t [°C]:"),
        M("Flüssigkeit:  ρ und ν aus der Tabelle des Mediums bei t",
          "Gas:  ρ = p · 270 / (t + 273) · ρ_N;  η = η_N · √(T/273) · (1 + C/273) / (1 + C/T)",
          "Q = ρ_N / ρ · Q_N;   w = Q / A / 3600;   A = π / 4 · (D/1000)²"),
        T("**Gerades Rohr** der Länge L [m], D in mm, je Teilschritt:"),
        M("Flüssigkeit:  Δp = L · λ / D · w² / 19,62 · 0,102 · ρ / N   [bar]",
          "Gas:  X = λ · (1000 / D) · (ρ / 19,62) · (2 · w² / (p · 10000));  "
          "Δp = (1 − √(1 − X)) · L · p · 1,02 / N"),
        T("Bei eingeschaltetem Wärmeverlust sinkt die Temperatur je Teilschritt um "
          "ΔT = (Temperaturabfall je Meter bei der örtlichen Temperatur) · L / N."),
        T("**Armatur, Bogen, Sonderelement** mit dem Zetawert ζ und der Stückzahl n, je "
          "Teilschritt (für Flüssigkeiten und Gase gleich, ohne Temperaturverlust):"),
        M("X = (2 · w² / (p · 10000)) · (ρ / 19,62) · ζ;   Δp = (1 − √(1 − X)) · n · p · 1,02 / N"),
        T("**T-Stück:** zuerst wird sein Zetawert aus der Anordnung bestimmt, dann wird es wie "
          "eine Armatur gerechnet. w ist die Geschwindigkeit der Gesamtmenge Q im Rohr "
          "(Querschnitt A), A2 der Querschnitt des Abzweigs, r = A2 / A, δ der Abzweigwinkel "
          "(π = 3,14). Q2 wird vorher in Betriebs-m³/h umgerechnet (Nm³/h: · ρ_N / ρ; kg/h: / ρ). "
          "Jede Geschwindigkeit ist eine Menge in m³/h, geteilt durch einen Querschnitt in m² "
          "und durch 3600."),
        TAB((700,), [
            ("Type", "Zetawert"),
            ("T1", "K · (w² + w2² − 2 · w · w2 · cos δ) / w²,  w2 = Q2/A2;  K = 0,9 bei w2/w > 0,8, "
                   "sonst 1"),
            ("T2", "0,35 · (w/wx − 1)² · (wx/w)²,  wx = Q2/A"),
            ("T3", "K · (1 + (w/w2)² − 2 · (w3/w2)² − 2 · r · cos δ) · (w2/w)²,  w3 = (Q − Q2)/A"),
            ("T4", "((w/wx)² − (1 + 2 · (wy/wx)² · r · cos δ)) · (wx/w)²,  wy = (Q − Q2)/A2"),
            ("T5", "((w/w2)² + 0,3) · (w2/w)²"),
            ("T6", "((1 + r²) · (Q/Q2)² + 3 · (1 − Q/Q2)) · (w2/w)²"),
        ]),
        T("K bei T3 nach r: bis 0,02: 1,4; bis 0,05: 1,2; bis 0,1: 1,1; bis 0,2: 1,0; bis 0,3: "
          "0,87; bis 0,4: 0,8; bis 0,5: 0,75; bis 0,6: 0,67; bis 0,7: 0,66; bis 0,8: 0,64; bis "
          "0,9: 0,62; bis 1: 0,6. Bei Abzweigwinkeln unter 90° ist K = 1."),
        U("Wenn die Berechnung abbricht"),
        T("Schlägt ein Teil fehl, erscheint zuerst die Meldung des Teils und dann "
          "„Berechnungsfehler bei Teil Nr.:“ mit der Nummer des Teils; die zweite Zeile dieser "
          "Meldung sagt, was nicht ging, etwa „Die Temperatur 210 °C liegt außerhalb der "
          "Tabelle des Mediums „Wasser“ (0 bis 200 °C).“ oder „Für die Rauhigkeit k = 0 mm gibt "
          "es keine Reibungszahl.“ Der Strang und alle Teile bleiben, wie sie vor der "
          "Berechnung waren; die Seite *Verlauf und Tabelle* markiert das Teil. Häufige "
          "Ursachen:"),
        L("„Für … °C liegt kein Dichtewert vor“ (oder Viskositätswert): die Temperatur liegt "
          "außerhalb der Tabelle der Flüssigkeit – oft, weil das Medium durch den Wärmeverlust "
          "unter die kleinste Tabellentemperatur abkühlt. Die Tabelle wird nie extrapoliert; "
          "ergänzen Sie die Mediendatei im Mediendialog.",
          "„Der Flusszehrung im gerade berechnetem Teil ist grösser als der vorhandene Druck“: "
          "der Druck reicht für die Menge nicht aus. Größeren Durchmesser, höheren Anfangsdruck "
          "oder kleinere Menge wählen.",
          "„Das gerade berechnete T-Stück kann nicht berechnet werden …“: Abzweigdurchmesser "
          "oder Abzweigmenge fehlen oder passen nicht zur Anordnung.",
          "Eine Rauhigkeit von 0, eine fehlende Menge oder ein fehlendes Medium.",
          "Eine negative Länge, Stückzahl oder Abzweigmenge aus einer Projektdatei: das Projekt "
          "lässt sich laden, aber die Berechnung weist das Teil mit Grund ab.",
          "„Es wurden keine Teile eingegeben !“: der Strang hat noch keine Teile."),
        U("Hydrostatischer Druck"),
        F("Höhendifferenz [m]", "Höhenunterschied zwischen Anfang und Ende der Leitung."),
        F("Flusszehrung [bar]", "Δp = ρ_B · 9,81 · h / 100000 mit der Betriebsdichte des "
          "Stranganfangs; **Berechnen**, die Eingabetaste oder das Verlassen des Feldes rechnet "
          "ihn aus."),
        T("Dieser Druck wird nicht zur Strangflusszehrung addiert: steigt die Leitung, geht er "
          "zusätzlich verloren, fällt sie, wird er gewonnen."),
        T("Hat der Strang Höhen je Teil, zeigt der Kasten stattdessen seine gesamte Steigung und "
          "deren statischen Anteil, nur zum Lesen; die Flusszehrung enthält ihn dann schon "
          "(siehe *Höhen und Formstücke nach Handbuch*)."),
        U("Weitere Knöpfe"),
        F("Ansicht aller Ergebnisse", "Tabelle der Anfangswerte und Verluste aller Stränge."),
        F("Drucken", "Der Druckdialog."),
        F("ENDE", "Beendet das Programm wie *Datei → Beenden*."),
    ))

    s.append(seite(
        "Pumpenauslegung",
        T("Die Seite enthält zwei voneinander unabhängige Rechner. Sie ändern nichts am Projekt. "
          "Komma und Punkt gelten als Dezimalzeichen. Wenn Sie aus einem anderen Fenster des "
          "Programms (einem Dialog oder der Hilfe) in das Hauptfenster zurückkehren, werden alle "
          "Felder dieser Seite auf ihre Anfangswerte zurückgesetzt, ebenso die Höhendifferenz "
          "der Seite *Flusszehrungberechnung*; nach einer Meldung bleiben sie stehen."),
        U("Berechnung der Pumpen und Pumpenmotorleistung"),
        F("Dichte des Fördermediums [kg/m³]", "ρ, die Dichte bei der Fördertemperatur."),
        F("Förderstrom [m³/h]", "Q, der Volumenstrom."),
        F("Höhendiff. der Ltg [m]", "H, die geodätische Förderhöhe."),
        F("Reibungsverlust [bar]", "R, der Druckverlust der Leitung."),
        F("Wirkungsgrad der Pumpe [%]", "η_P, Vorgabe 70."),
        F("Wirkungsgrad des Motors [%]", "η_M, Vorgabe 90."),
        M("Reibungshöhe:  H_R = R · 100000 / (9,81 · ρ)  [m];   Förderhöhe:  H_g = H_R + H",
          "Leistungsbedarf an der Welle:  P_W = ρ · 9,81 · (Q / 3600) · H_g / (η_P / 100)  [W]",
          "Leistungsbedarf Pumpenmotor:  P_M = P_W / (η_M / 100)  [W]"),
        T("Beispiel: ρ = 1000 kg/m³, Q = 36 m³/h, H = 10 m, R = 1 bar, η_P = 70 %, η_M = 90 % "
          "ergibt P_W ≈ 2830 W und P_M ≈ 3144 W."),
        U("Errechnen des vorhandenen NPSH - Wertes einer Anlage"),
        F("Dichte, Förderstrom", "wie oben."),
        F("Höhendiff. zwischen Eintritt der Anlage und Saugstutzen [m]", "H: positiv, wenn der "
          "Eintritt (z. B. der Flüssigkeitsspiegel des Behälters) über dem Saugstutzen der "
          "Pumpe liegt (Zulauf), negativ bei Saugbetrieb."),
        F("Reibungsverlust in der Saugleitung [bar]", "R, der Druckverlust der Saugleitung bis "
          "zum Saugstutzen."),
        F("Eintrittsquerschnitt der Anlage", "Als Durchmesser in m (*Eingabe als Durchmesser "
          "[m]*, vorgewählt) oder als Fläche in m² (*Eingabe als Fläche [m²]*)."),
        F("Überdruck am Eintrittsquerschnitt der Anlage [bar ü]", "p_e, etwa durch eine "
          "Vordruckpumpe (Boosterpumpe); bei atmosphärischem Druck 0."),
        F("Luftdruck am Eintrittsquerschnitt der Anlage [bar abs.]", "p_L, Vorgabe 1,013."),
        F("Verdampfungsdruck des Fördermediums [bar abs.]", "p_d bei der Fördertemperatur."),
        M("w = Q / A / 3600;   H_R = R · 100000 / (9,81 · ρ)",
          "NPSH = (p_e + p_L − p_d) · 100000 / (ρ · 9,81) + H + w² / 19,62 − H_R   [m]"),
        T("Der vorhandene NPSH-Wert muss über dem NPSH-Wert liegen, den der Pumpenhersteller "
          "für den Betriebspunkt angibt; üblich ist ein Zuschlag von mindestens 0,5 m. "
          "Dampfdruck von Wasser (IAPWS-IF97):"),
        TAB((2600,), dampfdruck_wasser()),
        U("Werte aus Projekt"),
        T("Die Knöpfe **Werte aus Projekt** übernehmen vom gewählten Strang die Betriebsdichte, "
          "die Betriebsmenge und den Druckverlust der letzten Berechnung, dazu die "
          "Höhendifferenz der Seite *Flusszehrungberechnung*. Wurde der Strang noch nicht "
          "berechnet, ist der Druckverlust 0."),
        T("Die Ergebnisse stehen in *Leistungsbedarf an der Welle [W]*, *Leistungsbedarf "
          "Pumpenmotor [W]* und *NPSH der Anlage [m]*; **Berechnen** in der jeweiligen Gruppe "
          "rechnet sie aus."),
        U("Meldungen"),
        L("„Fehler in der Eingabe der …“: das genannte Feld enthält keine Zahl (auch ein leeres "
          "Feld oder eine Zahl mit Einheit).",
          "„Fehler in der Berechnung der erforderlichen Pumpenleistung“: die Rechnung ist nicht "
          "möglich, etwa bei einer Dichte, einem Wirkungsgrad oder einem Querschnitt von 0."),
    ))

    s.append(seite(
        "Druckendialog",
        T("Der Druckdialog (**Datei → Drucken**, Strg+P, oder der Knopf **Drucken**) druckt "
          "Berichte über den gewählten Strang (oben steht „Strangnummer:“ mit seiner Nummer) und "
          "über das ganze Projekt. Wählen Sie die Berichte unter *Druckauswahl* mit den Kreuzen "
          "aus; beim ersten Öffnen ist keiner angekreuzt:"),
        F("Übersicht drucken", "Alle Eingaben des Stranges, die zum Prüfen gebraucht werden "
          "(Rohr, Menge in drei Einheiten, Anfangszustand, Medium, Wärmeverlust mit Einheiten "
          "und Verlegung, Berechnungsschleifen), Endzustand, Strömungsbereich, Rechenverfahren, "
          "Druckdatum und Herkunft der Ergebnisse, der Verlauf als Bild und die Ergebnistabelle; "
          "so viele Seiten wie nötig. Sie kommt immer zuerst."),
        F("Strangdaten drucken", "Name und Medium des Stranges, Stoffwerte, Mengen, Rohrdaten, "
          "Druck und Temperatur am Anfang, Enddruck, die Daten des Wärmeverlusts (oder den "
          "Hinweis, dass er nicht gerechnet wird) und die Strangflusszehrung."),
        F("Teiledaten drucken", "Jedes Teil mit Stück, Benennung, Temperatur und Druck am "
          "Anfang, Zetawert, Druck- und Temperaturverlust; T-Stücke mit den Daten des Abzweigs "
          "und einer kleinen Skizze; am Schluss das Strangende. Dieser Bericht kann mehrere "
          "Seiten lang sein."),
        F("Mediendaten drucken", "Die Stoffwerte des Mediums des Stranges: bei Flüssigkeiten "
          "die Tabelle, bei Gasen die vier Kennwerte."),
        F("Strangsummen drucken", "Alle Stränge mit Anfangstemperatur, Anfangsdruck, "
          "Temperatur- und Druckverlust und deren Summen."),
        F("Vergleich der Verfahren drucken", "Der Strang mit beiden Rechenverfahren, klassisch "
          "und nach heutigem Stand: je Teil und für den ganzen Strang Druck- und "
          "Temperaturverlust und die Abweichung in Prozent, dazu das gewählte Verfahren, der "
          "Emissionsgrad und das Strangende nach beiden Verfahren."),
        F("Netz drucken", "Nur bei einem Projekt mit verknüpften Strängen: das Netz, für den "
          "Druck nach heutigem Stand berechnet, mit dem Schema, den Verbrauchern und ihrem "
          "Abgleich, der Pumpe, dem Wasserinhalt und allen Strängen (siehe *Netz und "
          "hydraulischer Abgleich*). Er kommt als letzter."),
        T("Die Berichte erscheinen immer in dieser Reihenfolge, jeder auf einer neuen Seite. Jede "
          "Seite trägt oben Datum, Dateiname und Ordner des Projekts und die Seitenzahl."),
        F("OK", "Öffnet den Druckerdialog; dort wählen Sie Drucker und Einstellungen und starten "
          "den Druck. Der Druckerdialog kann die Seiten auch als PDF-Datei ablegen. Ist kein "
          "Bericht angekreuzt, wird nichts gedruckt."),
        F("Vorschau", "Zeigt die Seiten vor dem Drucken auf dem Bildschirm (*Druckvorschau*); "
          "von dort können Sie auch drucken."),
        F("Beenden", "Schließt den Dialog; die Kreuze bleiben für das nächste Mal erhalten."),
        H("Gedruckt werden die Werte der letzten Berechnung. Rechnen Sie den Strang nach "
          "Änderungen zuerst neu."),
    ))

    zeilen = [("D [mm]", "Reihe 1", "Reihe 2", "Reihe 3", "Reihe 4", "Reihe 5")] + WANDDICKEN
    s.append(seite(
        "Optionendialog",
        T("Die Optionen (Menü **Optionen** oder der Knopf **Optionen** auf der ersten Seite) "
          "gelten für das ganze Projekt. Der Dialog hat zwei Seiten, *Rohrart* und "
          "*Berechnung*."),
        U("Seite Rohrart: Wanddickenreihe"),
        T("Wenn Sie einen Aussendurchmesser aus der Liste wählen (für den Strang oder den "
          "Abzweig eines T-Stücks), schlägt das Programm die Wanddicke aus dieser Reihe vor:"),
        L("Reihe 1 - Nach ISO 4200",
          "Reihe 2 - Nach DIN 2458",
          "Reihe 3 - Nach DIN 2448 ehemals Reihe 1 (Vorgabe)",
          "Reihe 4 - Nach DIN 2448 ehemals Reihe 2",
          "Reihe 5 - Nach DIN 2448 ehemals Reihe 3"),
        TAB((1300, 2500, 3700, 4900, 6100), zeilen),
        T("Die Reihe gilt ab der nächsten Wahl eines Durchmessers; schon eingegebene Wanddicken "
          "bleiben. Sie gilt nur, solange das Programm läuft, und wird nicht im Projekt "
          "gespeichert."),
        U("Seite Berechnung: Anzahl der Berechnungschleifen"),
        T("In so viele gleiche Teilschritte wird jedes Teil bei der Berechnung zerlegt "
          "(Vorgabe 100, mindestens 1, höchstens 1 000 000). Eine größere Zahl weist der Dialog "
          "mit der Meldung „Die Anzahl der Berechnungsschleifen darf höchstens 1000000 sein.“ "
          "ab, eine Zahl unter 1 oder ein Text ohne Meldung; es bleibt der vorige Wert. Nach "
          "jedem Teilschritt werden Dichte, Geschwindigkeit "
          "und λ neu bestimmt; mehr Schritte rechnen genauer, vor allem bei Gasen mit großem "
          "Druckverlust und bei langen Rohren mit Wärmeverlust, aber langsamer. Die Zahl wird "
          "im Projekt gespeichert und gilt ab der nächsten Berechnung."),
        U("Seite Berechnung: Rechenverfahren"),
        T("Das Rechenverfahren gehört zum Projekt und wird mit ihm gespeichert. **klassisch** "
          "rechnet nach den Regeln des ursprünglichen Programms, so dass alte Projekte und "
          "Berichte dieselben Zahlen ergeben; es gilt für jede Projektdatei, die kein Verfahren "
          "nennt (ältere Dateien und Dateien des klassischen Programms), und für neue Projekte "
          "des Kommandozeilenprogramms. **nach heutigem Stand** rechnet dieselben Eingaben und "
          "Mediendateien nach den heute üblichen Formeln; ein im Fenster begonnenes Projekt "
          "(beim Programmstart und mit *Datei → Neues Projekt*) rechnet so, denn das klassische "
          "Verfahren rechnet den Wärmeverlust eines blanken Rohrs in Gebäuden ohne freie "
          "Konvektion und Strahlung rund zehnmal zu klein. Mit diesem Verfahren "
          "zeigen die Ergebnisse der Berechnung (Seiten *Flusszehrungberechnung* und *Verlauf "
          "und Tabelle*), die Summen, die Berichte und die gespeicherten Ergebnisse seine "
          "Zahlen, und jede Berichtsseite nennt es oben rechts. Die Seite *Strangdaten* zeigt "
          "den Zustand am Stranganfang (Reynoldszahl, λ, Wärmestrom) immer nach den klassischen "
          "Formeln. Die Ansicht und der Bericht *Vergleich der Verfahren* zeigen immer beide "
          "Verfahren nebeneinander."),
        U("Die Formeln nach heutigem Stand"),
        F("Einheiten", "SI innen; Absolutdruck = Überdruck + 1,01325 bar; 1 bar = 100 000 Pa, "
          "ohne die technischen Einheiten (kp/m², at) des klassischen Verfahrens, die jeden "
          "Druckverlust um etwa 4 % erhöhen."),
        F("Menge", "Fest ist der Massenstrom des Stranges (Normmenge mal Normdichte); er "
          "ändert sich nur an T-Stücken. Die Anzahl der Berechnungschleifen spielt für dieses "
          "Verfahren keine Rolle."),
        F("Rohre", "Darcy–Weisbach: Δp = λ · L / D · ρ · w² / 2."),
        F("Elemente", "Δp = K · ρ · w² / 2 (mal Stückzahl). Einträge der Listen *Armaturen* und "
          "*Bögen, Winkel*, die das Handbuch Crane, *Flow of Fluids Through Valves, Fittings, "
          "and Pipe* (TP-410, 2009) führt, nehmen dessen K = n · f_T mit f_T, der Reibungszahl "
          "von sauberem Stahlrohr bei voll turbulenter Strömung für den Innendurchmesser des "
          "Stranges (Colebrook–White bei Re = 7,5·10⁶ · D/m mit der Rauhigkeit nach Farshad "
          "2006, wie fluids' ft_Crane): Geradesitzventil 340, Schrägsitzventil 55, Eckventil "
          "150, Hahn 18, Kugelhahn 3, Schieber 8, Rückschlagklappe 100, Rückschlagventil 600, "
          "Klappe 45 (bis 8\"), 35 (10\" bis 14\"), 25 (ab 16\"); Bögen nach r/d und Winkel "
          "(90°: r = 1 d 20, 1,5 d 14, 3 d 12 f_T; kleinere Winkel nach Cranes Formel für "
          "mehrere 90°-Bögen), Winkel (Gehrung) 45° 15 und 90° 60 f_T. Die Tabelle der Ergebnisse "
          "zeigt bei diesen Teilen den K-Wert, der gerechnet wurde. Eckhahn, Schmutzfänger, "
          "eigene Sonderelemente und Listeneinträge mit geändertem Zetawert behalten ihr ζ. "
          "Für Ein- und Auslauf gelten nach demselben Handbuch K = 0,5 (scharfkantiger Einlauf "
          "aus einem Behälter, gerundet bis 0,04), 0,78 (hineinragendes Rohr) und 1,0 (Auslauf "
          "in einen Behälter). Die Gleichungen der T-Stücke, alle Zahlen n und die Formeln "
          "der Kennwerte stehen auf der Seite *Höhen und Formstücke nach Handbuch*."),
        F("Reibungszahl", "λ = 64 / Re unter Re = 2320; ab Re = 4000 Colebrook–White, exakt "
          "gelöst (Verfahren von Clamond 2009): 1/√λ = −2 · lg(2,51 / (Re · √λ) + k / (3,71 · D)). "
          "Dazwischen wird linear in Re zwischen beiden Gesetzen übergeblendet; dieser Bereich "
          "ist unsicher und wird als solcher gekennzeichnet. λ springt nirgends, weder in Re "
          "noch in k; k = 0 (hydraulisch glatt) ist erlaubt."),
        F("Umschlagbereich", "Der Hinweis zu einem Rohr im Bereich 2320 ≤ Re < 4000 nennt "
          "zusätzlich den Druckverlust des Teils, wenn die Strömung dort schon turbulent wäre "
          "(Colebrook–White beim selben Re), und wie viel größer er wäre: die Überblendung liegt "
          "unter Colebrook–White und damit nicht auf der sicheren Seite."),
        F("Flüssigkeiten", "inkompressibel: der Druckverlust hängt nicht vom Absolutdruck ab. "
          "Dichte und Viskosität folgen der Temperatur entlang des Stranges (Tabelle der "
          "Mediendatei; Viskosität logarithmisch zwischen den Zeilen)."),
        F("Gase", "ideales Gas: ρ = ρN · (p / 1,01325 bar) · (273,15 K / T); Viskosität nach "
          "Sutherland. Enthält die Mediendatei die kritischen Daten (Abschnitt [Flusszehrung] "
          "mit Tkrit= in K, pkrit= in bar absolut und omega=, wie alle mitgelieferten Gase), "
          "gilt das Realgas nach Peng–Robinson (1976), oberhalb der kritischen Temperatur mit "
          "α nach Boston–Mathias (1980): ρ = ρN · (p / 1,01325 bar) · (273,15 K / T) · "
          "Z(1,01325 bar; 273,15 K) / Z(p; T). Für Luft zwischen −23 und 227 °C bis 100 bar "
          "weicht Z höchstens 0,8 % von der Referenzgleichung nach Lemmon (2000) ab; nahe am "
          "kritischen Punkt gilt das nicht. Ein Hinweis nennt Z am Anfang und am Ende des "
          "Stranges. Rohre kompressibel mit Beschleunigungsglied, schrittweise isotherm bei "
          "der örtlichen Temperatur: p1² − p2² = G² · R · T · (λ · L / D + 2 · ln(p1 / p2)), "
          "G = Massenstrom / Querschnitt. Die Schritte werden verfeinert, bis sich das Ergebnis "
          "um weniger als ein Millionstel ändert. Elemente und T-Stücke rechnen dieselbe Formel "
          "mit ζ statt λ · L / D. Erreicht die Geschwindigkeit die isotherme "
          "Schallgeschwindigkeit √(p / ρ), bricht die Rechnung mit einer Meldung ab, die das "
          "Teil nennt."),
        F("T-Stücke", "T1 bis T4 nach den T-Stück-Gleichungen des Handbuchs Crane (TP-410) "
          "mit Abzweigwinkel, Querschnittsverhältnis (d2/D)² und Mengenverhältnis; K bezieht "
          "sich auf die Gesamtmenge im Strangrohr, wie das klassische ζ: T1 teilender Abzweig, "
          "T2 teilender Durchgang (er kann Druck zurückgewinnen: negatives K), T3 vereinigender "
          "Abzweig, T4 vereinigender Durchgang. Für T5 und T6, bei denen sich der Strom im "
          "Abzweig teilt oder vereinigt, hat das Handbuch keine Gleichung: sie rechnen ζ nach "
          "der Formel des klassischen Verfahrens, und ein Hinweis sagt das. Die Menge hinter dem T-Stück "
          "folgt seinem Bild: **T1** und **T5 teilen** (der Abzweig nimmt Q2 ab), **T2 teilt** "
          "(geradeaus fließt Q2 weiter, der Abzweig nimmt den Rest), **T3** und **T6 vereinigen** "
          "(Q2 kommt hinzu), **T4 vereinigt**, nennt aber nur den geraden Zufluss Q2: dort gilt "
          "die Strangmenge als Gesamtmenge Qges und bleibt unverändert."),
        F("Wärmeverlust", "Rohrwand und Dämmung hintereinander (klassisch nur eine Schicht), "
          "innen der Wärmeübergang des Mediums, außen Konvektion und Strahlung. Innen: "
          "Nu = 3,66 bis Re = 2300 (ausgebildet, konstante Wandtemperatur), ab Re = 4000 "
          "Gnielinski (1976) mit der Reibungszahl nach Petukhov, gültig für 0,5 ≤ Pr ≤ 2000, "
          "dazwischen linear in Re (Gnielinski 2013); α_i = Nu · λ / D. Wärmeleitfähigkeit λ: "
          "Wasser nach IAPWS 2011 (ohne den Anteil am kritischen Punkt, bis 200 °C höchstens "
          "0,3 % Abweichung) bei der Dichte der Tabelle; Gase nach der modifizierten Eucken-"
          "Beziehung λ = η · cv · (1,32 + 1,77 · R / cv) mit cv = cp − R, R aus der Molmasse "
          "der Normdichte (Luft: etwa 2 – 3 % über den Messwerten); andere Flüssigkeiten aus "
          "der Mediendatei (Abschnitt [Flusszehrung], Waermeleitfaehigkeit= mit einem Wert je "
          "Tabellenzeile in W/(m·K), Punkt als Dezimaltrennzeichen, Werte durch Semikolon "
          "getrennt). Fehlen die Werte, bleibt der innere Übergang weg (der Wärmeverlust fällt "
          "etwas zu groß aus), und ein Hinweis sagt das. "
          "Außen: Konvektion erzwungen nach Churchill–Bernstein, frei "
          "nach Churchill–Chu, kombiniert als Nu = (Nu_erzw³ + Nu_frei³)^(1/3); Stoffwerte der "
          "Luft bei der Filmtemperatur. Strahlung: α = ε · σ · (Ts² + Ta²) · (Ts + Ta). Ein "
          "Medium, das kälter ist als die Luft, erwärmt sich "
          "(negativer Temperaturverlust)."),
        U("Seite Berechnung: Emissionsgrad"),
        T("Der *Emissionsgrad der Außenfläche* ε (Vorgabe 0,9, über 0 und höchstens 1) gilt "
          "nur für das Verfahren nach heutigem Stand und wird mit dem Projekt gespeichert. Eine "
          "andere Eingabe ersetzt der Dialog ohne Meldung durch den vorigen Wert. "
          "Anhaltswerte:"),
        TAB((3400,), [("Oberfläche", "ε"),
                      ("Aluminiumblech blank (Dämmungsmantel)", "0,05 – 0,1"),
                      ("Verzinktes Stahlblech, neu", "0,25"),
                      ("Edelstahl, blank", "0,15 – 0,3"),
                      ("Verzinktes Blech, angewittert", "0,3 – 0,5"),
                      ("Stahl, oxidiert oder verzundert", "0,8"),
                      ("Lackiert, Kunststoffmantel, Dämmung mit Folie", "0,9 – 0,95")]),
        U("Seite Berechnung: Übliche Strömungsgeschwindigkeit"),
        T("Über diesen Geschwindigkeiten gibt jede Berechnung einen Hinweis an dem Teil, in dem "
          "sie überschritten werden (siehe *Hinweise zur Berechnung*). Vorgabe: **3 m/s** für "
          "Flüssigkeiten und **30 m/s** für Gase. Erlaubt ist jede positive Zahl; eine andere "
          "Eingabe wird mit einer Meldung abgewiesen und der vorige Wert bleibt. Beide Werte "
          "werden mit dem Projekt gespeichert und gelten ab der nächsten Berechnung. Die "
          "Hinweise halten nichts an: sie sagen nur, wo die Auslegung zu prüfen ist."),
        U("Knöpfe"),
        F("OK", "Übernimmt Wanddickenreihe, Anzahl der Schleifen, Rechenverfahren, Emissionsgrad "
          "und die üblichen Strömungsgeschwindigkeiten und schließt den Dialog. Die Knöpfe "
          "stehen unter beiden Seiten; OK übernimmt, was auf beiden Seiten eingetragen ist. "
          "Emissionsgrad und Geschwindigkeiten zeigen das Dezimaltrennzeichen der "
          "Ländereinstellung."),
        F("Beenden", "Schließt den Dialog, ohne etwas zu übernehmen."),
        H("Ein Seitenwechsel zeigt wieder die gespeicherte Wanddickenreihe. Jedes Mal, wenn "
          "der Dialog wieder aktiv wird – beim Öffnen oder nach einem Klick in ein anderes "
          "Fenster –, zeigt er die gespeicherten Werte: nicht mit OK bestätigte Änderungen "
          "gehen dabei verloren."),
        U("Vergleich der Verfahren"),
        T("**Bearbeiten → Vergleich der Verfahren** rechnet den gewählten Strang mit beiden "
          "Verfahren, ohne etwas am Projekt zu ändern, und zeigt sie nebeneinander. Oben stehen "
          "Nummer und Name des Stranges, das gewählte Rechenverfahren und der Emissionsgrad; "
          "die Tabelle hat je Teil eine Zeile mit Nr, Benennung, Δp klassisch [bar], Δp heute "
          "[bar], Abw. [%], ΔT klassisch [K], ΔT heute [K] und Abw. [%], die Abweichung des "
          "heutigen vom klassischen Wert in Prozent. Die letzte Zeile, *Strang gesamt*, gilt "
          "für den ganzen Strang. Bricht ein Verfahren ab, steht dort „-“ und darunter seine "
          "Meldung. Die Ansicht rechnet jedes Mal neu, wenn sie aktiv wird. **Hilfe zur Seite** "
          "zeigt diese Seite, **OK** schließt die Ansicht. Der Druckdialog druckt dasselbe mit "
          "*Vergleich der Verfahren drucken*."),
    ))

    s.append(seite(
        "Mediendialog für Flüssigkeiten",
        T("Der Mediendialog „Medien ändern oder erzeugen“ (**Bearbeiten → Mediendateien "
          "bearbeiten** oder der Knopf **Mediendatei bearbeiten**) hat die Seiten "
          "*Flüssigkeiten* und *Gase*. Solange er offen ist, warten die anderen Fenster. Auf "
          "dieser Seite legen Sie Flüssigkeitsdateien (.FLU) an und ändern sie. Eine "
          "Flüssigkeit ist eine Tabelle der kinematischen Viskosität und der Dichte über der "
          "Temperatur, dazu ihre Wärmekapazität und, wenn bekannt, ihre Wärmeleitfähigkeit. Der "
          "Dialog beginnt bei jedem Öffnen leer; er "
          "ändert die Medien der Stränge erst, wenn diese die Datei das nächste Mal lesen. Beim "
          "Schließen zeigt die Dateiliste des Hauptfensters neu gespeicherte Dateien."),
        U("Felder"),
        F("Medium", "Name der Flüssigkeit ohne Endung, höchstens 30 Zeichen; gespeichert wird "
          "als *Name.FLU* im Datenordner. Pfadangaben (etwa „/“ oder „..“) weist der Dialog "
          "mit einer Meldung ab."),
        F("Dateiliste", "Die Flüssigkeitsdateien des Datenordners; ein Klick lädt eine Datei."),
        F("Spezifischer Wärmeinhalt [kj / kg °K]", "cp in kJ/(kg·K); nötig für den "
          "Wärmeverlust."),
        F("Tabelle", "Temperatur [°C], Kin. Viskosität [cStoke] und Dichte [kg/m³], höchstens 49 "
          "Zeilen, nach steigender Temperatur. Die Tabelle **muss 20 °C enthalten** (daraus "
          "folgt die Normdichte) und alle Temperaturen überdecken, die das Medium im Betrieb "
          "erreicht, auch nach der Abkühlung entlang des Stranges."),
        F("Wärmeleitfähigkeit [W/(m K)]", "Die vierte Spalte, freiwillig: die Wärmeleitfähigkeit "
          "λ je Tabellenzeile, mit der das Verfahren nach heutigem Stand den inneren "
          "Wärmeübergang rechnet (siehe *Höhen und Formstücke nach Handbuch*). Sie gilt nur mit "
          "einem Wert über 0 in jeder Zeile; eine Lücke weist **Mediendatei Speichern** mit "
          "einer Meldung ab. Bleibt die Spalte leer, schreibt der Dialog nichts dazu, und die "
          "Datei bleibt so, wie das klassische Programm sie schreibt. Gespeichert wird sie als "
          "Zeile Waermeleitfaehigkeit= im Abschnitt [Flusszehrung] nach der letzten Zeile der "
          "Datei, den die klassischen Leser nicht lesen; andere Zeilen dieses Abschnitts bleiben "
          "beim Speichern erhalten. **Sortieren** nimmt die Werte mit ihrer Zeile mit. Wasser "
          "braucht sie nicht: seine Wärmeleitfähigkeit kommt aus IAPWS."),
        U("Tabelle füllen"),
        F("Temperaturen", "*Unterste Temperatur*, *Oberste Temperatur* und *Schrittweite* "
          "eingeben (Vorgabe 0, 100 und 5), dann **Füllen mit akt. Einstellungen**: die "
          "Temperaturspalte wird neu gefüllt, und die beiden Temperaturen stehen auch in "
          "*Temp. unten* und *Temp. oben*."),
        F("Gleiche Werte", "Eine Zelle anklicken und **Füllen mit akt. Wert** unter der Spalte "
          "drücken: der Wert dieser Zelle kommt in alle Zeilen der Spalte."),
        F("Viskosität interpolieren", "Zwei bekannte Punkte *Temp. unten*/*Visk. unten* und "
          "*Temp. oben*/*Visk. oben* eingeben, dann **Zwischenwerte Interpolieren**. "
          "Dazwischen gilt ln(ln ν) linear in der Temperatur (wie im Ubbelohde-Walther-"
          "Diagramm). Beide Viskositäten müssen größer als 1 cSt sein, und alle Temperaturen "
          "der Tabelle müssen zwischen den beiden Punkten liegen. Erste und letzte Zeile "
          "erhalten die beiden Endwerte. Der Knopf **Extrapolieren** tut dasselbe; über die "
          "beiden Punkte hinaus rechnet er nicht."),
        F("Dichte aus Ausdehnungszahl", "Die *Ausdehnungszahl* β in kg/m³ je K eingeben oder "
          "mit **Berechnen der Ausdehnungszahl** aus zwei Dichten bestimmen; dann **Füllen mit "
          "Ausdehnungszahl**. Bezug ist die erste Zeile mit einer Dichte: ρ(t) = ρ_Bezug + "
          "β · (t_Bezug − t)."),
        F("Sortieren", "Übernimmt die Tabelle, sortiert nach steigender Temperatur und prüft "
          "sie: doppelte Temperaturen und Zeilen mit Viskosität oder Dichte nicht über 0 "
          "beenden die Tabelle an dieser Stelle."),
        U("Weitere Knöpfe"),
        F("Mediendatei Speichern", "Übernimmt die Tabelle und schreibt die Datei. Ein Medium "
          "ohne Namen („Keines“) wird nicht gespeichert („Die Datei ist Leer“). Eine "
          "vorhandene Datei gleichen Namens wird ohne Rückfrage ersetzt."),
        F("Zurücksetzen", "Leert die Seite: Name „Keines“, cp 0, eine Tabelle aus Nullen und "
          "die Temperaturen 0, 100 und 10 zum Füllen."),
        F("Drucken", "Druckt die Flüssigkeit direkt auf den Standarddrucker; gibt es keinen, "
          "erscheint die Druckvorschau. Fehlt die Zeile für 20 °C, sagt das vorher eine "
          "Meldung."),
        F("Beenden", "Schließt den Dialog ohne Rückfrage."),
        U("So legen Sie eine Flüssigkeit an"),
        N("Namen eingeben und das Feld verlassen; cp eingeben.",
          "Temperaturbereich und Schrittweite eingeben, **Füllen mit akt. Einstellungen**.",
          "Viskositäten eintippen oder aus zwei Punkten interpolieren.",
          "Dichten eintippen oder über die Ausdehnungszahl füllen.",
          "**Sortieren**, prüfen, **Mediendatei Speichern**."),
        H("Änderungen in der Tabelle werden erst beim Sortieren oder Speichern übernommen; ein "
          "Seitenwechsel verwirft sie. Zwischen den Zeilen rechnet das Programm linear, über "
          "die Tabelle hinaus nie: fehlt eine Temperatur, bricht die Berechnung ab."),
    ))

    s.append(seite(
        "Mediendialog für Gase",
        T("Auf der Seite *Gase* des Mediendialogs legen Sie Gasdateien (.GAS) an und ändern "
          "sie. Ein Gas wird durch vier Werte beschrieben; das klassische Verfahren rechnet es als "
          "ideales Gas, das Verfahren nach heutigem Stand als reales Gas, wenn die drei Werte "
          "des kritischen Punktes angegeben sind. Der Dialog beginnt bei jedem Öffnen leer."),
        U("Felder"),
        F("Medium", "Name des Gases ohne Endung, höchstens 30 Zeichen; gespeichert wird als "
          "*Name.GAS* im Datenordner. Pfadangaben weist der Dialog ab."),
        F("Dateiliste", "Die Gasdateien des Datenordners; ein Klick lädt eine Datei."),
        F("Dichte im Normzustand [kg/m³]", "Dichte bei 0 °C und 1,01325 bar."),
        F("Dyn Viskosität im Normzustand [cPoise]", "Dynamische Viskosität bei 0 °C in cP "
          "(= mPa·s); Luft etwa 0,0172."),
        F("Spez. Waermeinhalt cv [kj/kg °K]", "Tragen Sie hier die Wärmekapazität bei "
          "konstantem Druck cp ein; sie dient dem Wärmeverlust."),
        F("Sutterlandkonstante c", "Sutherlandkonstante in K für die Temperaturabhängigkeit "
          "der Viskosität."),
        T("Ein Wert wird übernommen, wenn Sie das Feld verlassen; ein Text, der keine Zahl "
          "ist, wird durch den vorigen Wert ersetzt."),
        F("Kritischer Punkt", "*Kritische Temperatur Tkrit [K]*, *Kritischer Druck pkrit [bar "
          "abs.]* und *Azentrischer Faktor omega [-]*: mit allen drei rechnet das Verfahren nach "
          "heutigem Stand die Dichte nach Peng–Robinson (siehe *Höhen und Formstücke nach "
          "Handbuch*). Alle drei oder keiner: **Mediendatei Speichern** weist eine "
          "unvollständige Angabe, einen Text ohne Zahl und einen Druck oder eine Temperatur "
          "nicht über 0 mit einer Meldung ab. Leere Felder schreiben nichts, und das Gas bleibt "
          "ideal. Gespeichert werden die Werte als Tkrit=, pkrit= und omega= im Abschnitt "
          "[Flusszehrung] nach der letzten Zeile der Datei; andere Zeilen dieses Abschnitts "
          "bleiben erhalten. Die mitgelieferten Gase haben die Werte (Quellen in QUELLEN.md)."),
        U("Wie das Programm die Werte verwendet"),
        M("Betriebsdichte:  ρ = p · 270 / (t + 273) · ρ_N   (p absolut in bar)",
          "Viskosität:  η = η_N · √(T / 273) · (1 + C / 273) / (1 + C / T),  T = t + 273",
          "Mengen:  Q_B = Q_N · (1 / p) · T / 273   (Normzustand 0 °C und 1 bar)"),
        U("Knöpfe"),
        F("Berechnen der Sutterlandkonstante", "Öffnet den Rechner für C aus einem zweiten "
          "Viskositätswert."),
        F("Mediendatei Speichern", "Schreibt die Datei. Sutherlandkonstante und cp müssen "
          "mindestens 0,01 sein, sonst erscheint eine Meldung bzw. es wird nicht gespeichert."),
        F("Zurücksetzen", "Setzt alle Werte auf 0 und den Namen auf „Keines“."),
        F("Drucken", "Druckt die Gasdaten direkt auf den Standarddrucker; gibt es keinen, "
          "erscheint die Druckvorschau."),
        F("Beenden", "Schließt den Dialog ohne Rückfrage."),
        U("Mitgelieferte Gase"),
        TAB((2200, 4000, 5700, 7600), [
            ("Gas", "ρ_N [kg/m³]", "η_N [cP]", "C [K]", "cp [kJ/(kg·K)]"),
            ("Luft", "1,2930", "0,01716", "111", "1,005"),
            ("Stickstoff", "1,2504", "0,01663", "107", "1,040"),
            ("Sauerstoff", "1,4290", "0,01919", "139", "0,918"),
            ("Kohlendioxid", "1,9768", "0,01370", "222", "0,844"),
            ("Argon", "1,7837", "0,02125", "144", "0,520"),
            ("Methan", "0,7175", "0,01026", "174", "2,222"),
            ("Wasserstoff", "0,08988", "0,008411", "97", "14,304"),
        ]),
    ))

    s.append(seite(
        "Berechnen der Ausdehnungskonstante für Flüssigkeiten",
        T("Dieser Rechner bestimmt die Ausdehnungszahl einer Flüssigkeit aus zwei bekannten "
          "Dichten. Der Mediendialog für Flüssigkeiten füllt damit die Dichtespalte seiner "
          "Tabelle (**Füllen mit Ausdehnungszahl**). Sie öffnen ihn dort mit **Berechnen der "
          "Ausdehnungszahl**."),
        U("Felder"),
        F("Punkt 1", "Temperatur [°C] und Dichte [kg/m³] bei der niedrigeren Temperatur."),
        F("Punkt 2", "Temperatur [°C] und Dichte [kg/m³] bei der höheren Temperatur."),
        F("Ausdehnungskonstante", "Das Ergebnis β in kg/m³ je K."),
        T("Der Rechner heißt im Fenstertitel „Berechnen der Ausdehnungskonstante“. Beim Öffnen "
          "stehen als Temperaturen die unterste und die oberste Temperatur des Mediendialogs in "
          "den Feldern, die Dichten sind 0. Alle Werte zeigt er mit vier Nachkommastellen."),
        M("β = −(ρ2 − ρ1) / (t2 − t1)"),
        T("β ist die Dichteabnahme je Kelvin und bei normalen Flüssigkeiten positiv. "
          "Beispiel: 998,2 kg/m³ bei 20 °C und 983,2 kg/m³ bei 60 °C ergeben β = 15 / 40 = "
          "0,375 kg/(m³·K)."),
        U("Knöpfe"),
        F("Berechnen", "Rechnet β aus. Die erste Temperatur muss kleiner als die zweite sein, "
          "und die Dichten müssen sich unterscheiden."),
        F("OK", "Übergibt β an den Mediendialog und schließt den Rechner."),
        F("Abbrechen", "Schließt den Rechner, ohne etwas zu übergeben."),
        H("Die Ausdehnungszahl beschreibt eine gerade Linie. Für große Temperaturbereiche – "
          "bei Wasser schon über 20 K – weicht die wirkliche Dichte davon ab; geben Sie dann "
          "die Dichten aus einer Stofftabelle ein."),
    ))

    s.append(seite(
        "Berechnen der Sutterlandkonstante",
        T("Dieser Rechner bestimmt die Sutherlandkonstante C eines Gases aus seiner Viskosität "
          "im Normzustand (0 °C) und einer zweiten Viskosität bei einer anderen Temperatur. Sie "
          "öffnen ihn im Mediendialog für Gase mit **Berechnen der Sutterlandkonstante**; die "
          "Viskosität im Normzustand kommt aus dem Feld des Mediendialogs, so wie es beim "
          "Öffnen dasteht. Bei jedem Öffnen beginnen die Felder des Rechners mit 0."),
        U("Felder"),
        F("Temperatur in Punkt 2", "t2 in °C, am besten deutlich über 0 °C, etwa 100 °C."),
        F("Dyn. Viskosität im Punkt 2", "η2 in cP bei t2."),
        F("Sutterlandkonstante c", "Das Ergebnis in K."),
        F("Berechnungsstatus", "„Die Berechnung ist OK“ oder „Die Berechnung ist noch nicht "
          "möglich“."),
        U("Rechenweg"),
        M("η(T) = η_N · √(T / 273) · (1 + C / 273) / (1 + C / T),  T = t2 + 273"),
        T("C wird schrittweise erhöht, bis η(T) den Wert η2 erreicht; das Ergebnis ist auf "
          "0,1 K genau. Beispiel: η_N = 0,0171 cP und η2 = 0,0218 cP bei 100 °C ergeben "
          "C = 122,7 K."),
        U("Knöpfe"),
        F("Berechnen", "Rechnet C aus."),
        F("OK", "Übernimmt C in den Mediendialog und schließt den Rechner."),
        F("Hilfe", "Zeigt diese Seite."),
        F("Abbrechen", "Schließt den Rechner ohne Übernahme."),
        H("Fehlt die Viskosität im Normzustand, oder kann η2 mit keinem C erreicht werden, "
          "bleibt C = 0 und der Status zeigt „noch nicht möglich“. OK würde dann 0 übernehmen. "
          "Geben Sie im Mediendialog zuerst die Viskosität im Normzustand ein."),
    ))

    s.append(seite(
        "Ansicht aller Ergebnisse",
        T("Der Knopf **Ansicht aller Ergebnisse** auf der Seite *Flusszehrungberechnung* öffnet "
          "das Fenster „Summe aller Strangverluste“. Seine Tabelle zeigt für jeden Strang des "
          "Projekts die Werte seiner letzten Berechnung. Sie rechnet selbst nichts."),
        F("Strang", "Name des Stranges."),
        F("Anfangstemperatur", "Temperatur am Stranganfang [°C]."),
        F("Anfangsdruck", "Überdruck am Stranganfang [bar]."),
        F("Temperaturverlust", "Temperaturverlust des Stranges [K]."),
        F("Flusszehrung", "Druckverlust des Stranges [bar]."),
        F("Summe", "Die Summen der Temperatur- und Druckverluste der Stränge mit gültigen "
          "Ergebnissen. Die Zeile darunter sagt, über wie viele Stränge summiert ist und nach "
          "welchem Rechenverfahren, und nennt die Stränge, die nicht in der Summe stehen, mit "
          "ihrem Stand (nicht berechnet, Eingaben geändert, Berechnung fehlgeschlagen, mit dem "
          "anderen Verfahren berechnet)."),
        T("Ein Strang ohne gültige Ergebnisse ist gelb hinterlegt, ein nie gerechneter zeigt "
          "„-“ statt Verlusten; der Tipp einer Zeile nennt ihren Stand. Die Tabelle wird "
          "jedes Mal neu aufgebaut, wenn Sie in den Dialog klicken; rechnen Sie einen anderen "
          "Strang, während der Dialog offen ist, sehen Sie das neue Ergebnis nach einem Klick "
          "in den Dialog."),
        H("Die Summen sind nur sinnvoll, wenn die Stränge hintereinander durchströmt werden, "
          "etwa ein Vorlauf aus mehreren Abschnitten verschiedener Durchmesser."),
        F("OK, Abbrechen", "Schließen den Dialog."),
        F("Hilfe zum akt. Eintrag", "Zeigt diese Seite."),
    ))
    s.append(mit_schwellen(seite(
        "Hinweise zur Berechnung",
        T("Ein Ergebnis mit vier Nachkommastellen ist nur so gut wie die Regeln, nach denen es "
          "gerechnet wurde. Jede Berechnung – **Strang berechnen** (F9) und **Alle Stränge "
          "berechnen** (Umschalt+F9) – prüft deshalb an jedem Teilschritt, ob der Strang die "
          "Grenzen dieser Regeln verlässt, und gibt dann einen **Hinweis** oder eine "
          "**Warnung**. Hinweise halten keine Berechnung an und ändern kein Ergebnis; sie sagen, "
          "wo es unsicher ist."),
        U("Wo die Hinweise stehen"),
        L("Seite *Verlauf und Tabelle*: ein Zeichen neben der Teilnummer und eine farbige Zeile "
          "(gelb: Hinweis, orange: Warnung); zeigen Sie mit der Maus auf die Zeile, erscheinen "
          "ihre Hinweise. Die Liste unter der Tabelle nennt jeden Hinweis mit Teil, Art, "
          "Verfahren und Text; „Strang“ steht dort bei einem Hinweis auf den ganzen Strang.",
          "Seite *Flusszehrungberechnung*: die Zeilen der Einzelergebnisse sind ebenso gefärbt, "
          "und darunter steht die Zahl der Hinweise.",
          "Berichte *Teiledaten* und *Übersicht*: ein Block **Hinweise zur Berechnung** nach den "
          "Teilen. Ohne Hinweise entfällt er.",
          "Kommandozeile: *flusszehrung-cli berechnen* schreibt die Hinweise unter jeden Strang, "
          "mit *--json* als Feld *hinweise*; *drucken --berechnen* druckt sie in die Berichte."),
        T("Die Hinweise gehören zur letzten Berechnung eines Stranges in diesem Programmlauf. "
          "Sie werden nicht im Projekt gespeichert: nach dem Laden eines Projekts zeigt ein "
          "Strang erst nach seiner Berechnung Hinweise. Jede neue Berechnung ersetzt sie."),
        U("Die Hinweise im Einzelnen"),
        F("Umschlagbereich", "Reynoldszahl zwischen %(re_l)s und %(re_t)s. Zwischen laminarer und "
          "turbulenter Strömung gibt es kein sicheres Gesetz für λ; der Druckverlust kann "
          "spürbar anders sein. Nach heutigem Stand nennt der Hinweis den Druckverlust des "
          "Rohres bei turbulenter Strömung (Colebrook–White beim selben Re) und wie viel größer "
          "er ist: das ist der Wert für eine Auslegung auf der sicheren Seite. *Was tun:* einen "
          "anderen Durchmesser oder eine andere Menge prüfen, oder mit Reserve auslegen."),
        F("Bereichsgrenze", "Nur klassisch: Re liegt weniger als %(abstand)s %% neben einer "
          "Grenze 65 · D/k oder 1300 · D/k, an der das klassische Verfahren die Formel für λ "
          "wechselt. Dort springt λ; ein wenig mehr oder weniger Menge ändert das Ergebnis "
          "sprunghaft. *Was tun:* das Ergebnis mit dem Verfahren nach heutigem Stand "
          "vergleichen (*Vergleich der Verfahren*)."),
        F("Druckverlust Gas", "Ein Teil verliert mehr als %(dp_teil)s %% seines absoluten "
          "Eingangsdrucks, oder der ganze Strang mehr als %(dp_strang)s %% seines absoluten "
          "Anfangsdrucks (dann als Warnung). Die Formeln des klassischen Verfahrens gelten "
          "für kleine Druckverluste; bei großen werden sie ungenau. *Was tun:* einen größeren "
          "Durchmesser wählen, das Rohr in mehrere Teile zerlegen oder nach heutigem Stand "
          "rechnen."),
        F("Machzahl", "Über %(mach_h)s (Hinweis) oder über %(mach_w)s (Warnung), bezogen auf "
          "die isotherme Schallgeschwindigkeit. Das Gas ist dann deutlich kompressibel, es "
          "wird laut, und nahe 1 ist die Leitung gedrosselt. *Was tun:* größerer Durchmesser "
          "oder höherer Druck."),
        F("Geschwindigkeit", "Über der üblichen Auslegungsgeschwindigkeit, Vorgabe 3 m/s für "
          "Flüssigkeiten und 30 m/s für Gase (einstellbar unter *Optionen → Berechnung*, mit "
          "dem Projekt gespeichert). Höhere Geschwindigkeiten bedeuten Geräusche, Erosion und "
          "Druckstöße. *Was tun:* Durchmesser prüfen, oder die Grenze der Anlage anpassen."),
        F("Stofftabelle", "Die Temperatur verlässt die Tabelle der Mediendatei. Das klassische "
          "Verfahren bricht dort ab; der Hinweis nennt Temperatur und Tabellenbereich. *Was "
          "tun:* die Tabelle des Mediums im Mediendialog erweitern."),
        F("Dampfdruck", "Nur Wasser und wässrige Medien: der absolute Druck fällt unter den "
          "Dampfdruck bei der örtlichen Temperatur (IAPWS-IF97). Das Wasser kann kavitieren "
          "oder ausdampfen, und die Rechnung für eine Flüssigkeit gilt nicht mehr. *Was tun:* "
          "Druck erhöhen, Temperatur senken oder Druckverluste verringern."),
        F("Schleifenzahl", "Nur Gasstränge, einmal je Berechnung im Programm: mit doppelt so "
          "vielen Berechnungsschleifen ändert sich der Druckverlust des Stranges um mehr als "
          "%(konvergenz)s %%. *Was tun:* die *Anzahl der Berechnungschleifen* in den Optionen "
          "erhöhen."),
        F("Formel", "Nur nach heutigem Stand: welche Formel die Daten zulassen. Ein T-Stück T5 "
          "oder T6 rechnet mit der Formel des klassischen Verfahrens (das Handbuch hat für sie "
          "keine Gleichung); eine Flüssigkeit ohne Wärmeleitfähigkeit in ihrer Mediendatei "
          "rechnet den Wärmeverlust ohne den inneren Übergang; ein Gas mit kritischen Daten "
          "rechnet als Realgas, der Hinweis nennt den Realgasfaktor Z am Anfang und am Ende. "
          "*Was tun:* bei der Flüssigkeit die Wärmeleitfähigkeit je Tabellenzeile ergänzen."),
        F("Verfahrensvergleich", "Beide Verfahren weichen im Druckverlust eines Teils oder im "
          "Temperaturverlust des Stranges um mehr als %(verfahren)s %% voneinander ab (nur wo "
          "beide Werte über 1e-6 bar bzw. 1e-3 K liegen). *Was tun:* mit *Vergleich der "
          "Verfahren* nachsehen, wo der Unterschied entsteht; das Verfahren nach heutigem "
          "Stand folgt den heute üblichen Formeln."),
        U("Schwellen"),
        TAB((2600, 6000), [
            ("Art", "Schwelle", "Stufe"),
            ("Umschlagbereich", "%(re_l)s < Re < %(re_t)s" , "Hinweis"),
            ("Bereichsgrenze", "± %(abstand)s %% um 65·D/k, 1300·D/k", "Hinweis"),
            ("Druckverlust Gas", "Teil > %(dp_teil)s %%, Strang > %(dp_strang)s %%", "Hinweis, Warnung"),
            ("Machzahl", "> %(mach_h)s, > %(mach_w)s", "Hinweis, Warnung"),
            ("Geschwindigkeit", "> 3 m/s bzw. > 30 m/s (Optionen)", "Hinweis"),
            ("Stofftabelle", "außerhalb der Tabelle", "Warnung"),
            ("Dampfdruck", "p < p_s(t)", "Warnung"),
            ("Schleifenzahl", "> %(konvergenz)s %% bei doppelter Schleifenzahl", "Hinweis"),
            ("Formel", "T5, T6; keine Wärmeleitfähigkeit; Realgas", "Hinweis"),
            ("Verfahrensvergleich", "> %(verfahren)s %%", "Hinweis"),
        ]),
        H("Ein Ergebnis ohne Hinweis ist nicht automatisch richtig: die Hinweise prüfen die "
          "Grenzen der Rechenregeln, nicht die Eingaben. Prüfen Sie Ergebnisse vor ihrer "
          "Verwendung fachlich."),
    )))

    s.append(seite(
        "Prüfsammlung und Prüfbericht",
        T("Die Prüfsammlung zeigt, wie genau Flusszehrung rechnet. Sie liegt im Ordner "
          "**Pruefung** des Datenordners: Jeder Fall ist ein kleines Projekt (Datei .Pro) mit "
          "einer Falldatei (.fall), die den Sollwert, seine Toleranz und seine Quelle nennt; "
          "Pumpenleistung und NPSH stehen mit Eingaben und Sollwerten in der Datei "
          "Pumpe_NPSH.txt."),
        U("Die Fälle"),
        L("Rohre laminar, im Übergangsbereich, hydraulisch glatt und rauh (Flüssigkeiten), "
          "eines im Umschlagbereich zwischen Re = 2320 und 4000,",
          "Wasser bei einer Temperatur zwischen zwei Zeilen seiner Tabelle, gegen IAPWS-95,",
          "Gasleitungen bei drei Druckverhältnissen p2/p1 (0,95, 0,7 und 0,3), bei 0 °C, 20 °C "
          "und 60 °C, eine nahe der Schallgrenze (98 % der größten Menge),",
          "Steigleitungen für Wasser und Druckluft (Höhen je Teil),",
          "Armaturen mit festem Zetawert in Wasser und in Druckluft, nach Handbuch (K = n · f_T) "
          "und ein Ventil nach seinem Kv-Wert,",
          "T-Stücke, die Menge abführen oder zuführen, der Zetawert eines T-Stücks und T1 bis T4 "
          "nach Crane,",
          "Wärmeverlust im Freien und in Räumen, isoliert und blank, mit innerem Übergang für "
          "Wasser und für Druckluft,",
          "Wellen- und Motorleistung einer Pumpe und die NPSH der Anlage."),
        U("Woher die Sollwerte kommen"),
        T("Kein Sollwert stammt aus Flusszehrung selbst. Jeder ist entweder ein Wert der "
          "Bibliothek **fluids** oder **iapws**, mit dem Aufruf, der ihn lieferte (etwa "
          "friction_factor(Re=…, eD=…, Method='Colebrook')), oder eine Handrechnung, deren "
          "Schritte in der Falldatei unter „Rechnung“ stehen. So kann jeder Leser einen "
          "Sollwert nachrechnen. Die Stoffwerte der Fälle kommen aus den mitgelieferten "
          "Mediendateien."),
        U("Prüfbericht"),
        T("**Hilfe → Prüfbericht…** rechnet jeden Fall nach beiden Verfahren, dem klassischen "
          "und dem nach heutigem Stand, und zeigt den Bericht in einer Druckvorschau. Von dort "
          "drucken Sie ihn oder speichern ihn mit **Als PDF speichern…** als PDF-Datei."),
        F("Sollwert", "Der erwartete Wert mit seiner Einheit; die Quelle steht in der Zeile "
          "darunter."),
        F("Tol.", "Die Toleranz des Falls in Prozent des Sollwerts."),
        F("Ergebnis", "Das Ergebnis des Verfahrens."),
        F("Abw.", "Die Abweichung (Ergebnis − Sollwert) / |Sollwert| in Prozent."),
        F("Urteil", "i. O., wenn der Betrag der Abweichung die Toleranz nicht übersteigt, "
          "sonst n. i. O."),
        T("Am Ende stehen die Rechenwege aller Fälle mit Handrechnung. Bewertet wird das "
          "Verfahren nach heutigem Stand; die Spalten des klassischen Verfahrens zeigen, wie "
          "weit es mit seinen Vereinfachungen von den Sollwerten abweicht."),
        U("Kommandozeile"),
        M("flusszehrung-cli pruefen [--daten ORDNER] [-o Pruefbericht.pdf] [--json]"),
        T("Das Werkzeug gibt den Bericht als Text oder JSON aus und schreibt ihn mit -o als "
          "PDF-Datei. Rückgabewert 0, wenn jeder Fall nach heutigem Stand besteht, 1 sonst, "
          "2, wenn die Sammlung nicht gelesen werden kann."),
        H("Ändern Sie Sollwerte nicht von Hand. Das Skript scripts/pruefung_erzeugen.py des "
          "Quelltexts schreibt die Sammlung mit den Bibliotheken neu."),
    ))

    s.append(seite(
        "Durchfluss ermitteln",
        T("**Berechnen → Durchfluss ermitteln…** beantwortet die Frage andersherum: Wie viel "
          "trägt der gewählte Strang, wenn an seinem Ende ein bestimmter Druck bleiben soll "
          "oder ein bestimmter Druckverlust zur Verfügung steht? Das Programm rechnet dazu den "
          "ganzen Strang so, wie **Strang berechnen** es tut – mit allen Teilen, Höhen und dem "
          "Wärmeverlust, nach dem Rechenverfahren des Projekts – für immer neue Durchflüsse, "
          "bis der Druckverlust auf ein Millionstel genau dem geforderten entspricht."),
        F("Enddruck [bar Überdruck]", "Der Druck, der am Ende des Stranges bleiben soll."),
        F("Verfügbarer Druckverlust [bar]", "Der Druckverlust, den der Strang aufbrauchen "
          "darf; der Enddruck ist dann der Anfangsdruck weniger diesem Wert."),
        F("Ermitteln", "Sucht den Durchfluss und zeigt ihn in der Mengeneinheit des Stranges "
          "(Nm³/h, Bm³/h oder kg/h wie die Abzweigmengen seiner T-Stücke), dazu den "
          "Massestrom, den Enddruck und den Druckverlust, die er ergibt."),
        F("In den Strang übernehmen", "Trägt den gefundenen Durchfluss als Massestrom in den "
          "Strang ein; Norm- und Betriebsmenge folgen wie bei der Eingabe."),
        F("Drucken…", "Druckt den Bericht „Auslegung“ mit der Vorgabe, dem Verfahren und dem "
          "Ergebnis."),
        U("Was die Suche beachtet"),
        L("Die Abzweigmengen der T-Stücke behalten ihren Anteil am Durchfluss des Stranges: "
          "führt ein Abzweig bei 20 m³/h 5 m³/h ab, so führt er bei 30 m³/h 7,5 m³/h ab.",
          "Ein Gas kann höchstens so viel durch den Strang schieben, bis die Strömung die "
          "Schallgeschwindigkeit erreicht oder der Druck aufgebraucht ist. Liegt der "
          "geforderte Enddruck jenseits davon, nennt das Programm die größte Menge, die sich "
          "noch rechnen lässt, und warum mehr nicht geht.",
          "Das klassische Verfahren wechselt die Rohrreibungszahl an den Grenzen seiner "
          "Strömungsbereiche sprunghaft. Liegt der geforderte Enddruck genau in einem solchen "
          "Sprung, gibt es keinen Durchfluss, der ihn trifft: das Programm nennt die Mengen "
          "und Enddrücke auf beiden Seiten des Sprungs.",
          "Zehren die Höhen des Stranges schon ohne Durchfluss mehr Druck, als der Anfang "
          "hergibt, gibt es keine Lösung; das Programm sagt es."),
        U("Kommandozeile"),
        M("flusszehrung-cli auslegen X.Pro --strang N --enddruck P [--json] [-o BERICHT.pdf]",
          "flusszehrung-cli auslegen X.Pro --strang N --druckverlust DP [--json]"),
        T("Die JSON-Ausgabe nennt unter \"qkg\" den gefundenen Massestrom in kg/h und unter "
          "\"enddruck\" den Enddruck in bar Überdruck; ohne Ergebnis ist der Rückgabewert 1, "
          "und \"meldungen\" nennt den Grund."),
    ))

    s.append(seite(
        "Nennweite ermitteln",
        T("**Berechnen → Nennweite ermitteln…** rechnet den gewählten Strang mit seinem "
          "Durchfluss und allen Teilen mit jeder Nennweite eines Rohrkatalogs, mehrere "
          "gleichzeitig wie **Alle Stränge berechnen**, und markiert die kleinste Nennweite, "
          "die jede gewählte Grenze einhält."),
        F("Katalog, Reihe, gebraucht", "Der Rohrkatalog (Dateien im Ordner Rohre des "
          "Datenordners, siehe *Eingeben der Strangdaten*) und seine Reihe; vorgewählt ist der "
          "Katalog des Stranges. **Größenliste** nimmt die zwanzig Außendurchmesser der Liste "
          "mit der Wanddickenreihe der Optionen und der Rauhigkeit und Wärmeleitfähigkeit des "
          "Stranges. **gebraucht** rechnet mit der Rauhigkeit gebrauchter Rohre."),
        F("Geschwindigkeit höchstens [m/s]", "Die größte Geschwindigkeit im Strang. Übliche "
          "Richtwerte der Planungspraxis (Taschenbücher der Heizungs-, Sanitär- und "
          "Drucklufttechnik; sie ersetzen nicht die Regeln Ihres Fachs): "
          "0,5 m/s in Anbindeleitungen von Heizkörpern, 1 m/s für Flüssigkeiten in Gebäuden "
          "(Vorgabe), 2 m/s für Trinkwasser-Verteilleitungen, 3 m/s für Flüssigkeiten in Industrieanlagen, 6 bis "
          "10 m/s für Druckluft in Verteil- und Hauptleitungen, 20 m/s für Gase (Vorgabe), "
          "30 m/s für Dampf und Gase in Anlagen."),
        F("Druckgefälle R höchstens [Pa/m]", "Der Reibungsverlust je Meter Rohr ohne "
          "Formstücke und Höhen, der größte über die Rohre des Stranges. Üblich für "
          "Heizungsanlagen 100 Pa/m (Vorgabe für Flüssigkeiten), in Verteilleitungen 50 bis "
          "200 Pa/m."),
        F("Enddruck mindestens [bar]", "Der Druck, der am Ende des Stranges mindestens bleiben "
          "soll."),
        F("Druckverlust höchstens [bar]", "Der größte Druckverlust des ganzen Stranges."),
        F("Berechnen", "Rechnet den Strang mit jeder Nennweite der Reihe."),
        U("Die Tabelle"),
        T("Je Nennweite von der kleinsten an: Innendurchmesser, größte Geschwindigkeit, "
          "größtes Druckgefälle R, Druckverlust und Enddruck, der Wärmeverlust des Mediums, der "
          "Wasserinhalt je Meter und der Rohre des Stranges (für das Ausdehnungsgefäß), die "
          "Druckstufe PN des Katalogs und, welche Grenzen die Nennweite einhält. „PN“ unter "
          "den nicht eingehaltenen heißt: der höchste Druck im Strang liegt über der "
          "Druckstufe (bei Kunststoffrohren gilt die Druckstufe für 20 °C; bei wärmeren Medien "
          "mindern die Normen sie, und das Programm prüft sie nicht, sondern sagt „PN gilt bei "
          "20 °C, nicht geprüft“). Eine Nennweite, die sich nicht rechnen lässt (der Druck "
          "reicht nicht), nennt den Grund. „kleiner als ein Abzweig“ heißt: ein T-Stück des "
          "Stranges hat einen größeren Abzweig; die Abzweige behalten ihre Durchmesser."),
        T("Fett und grün ist die kleinste Nennweite, die jede Grenze einhält; eine größere, "
          "die eine Grenze verletzt (etwa die Druckstufe), wird übersprungen. "
          "**Gewählte Nennweite übernehmen** (oder ein Doppelklick auf eine Zeile) trägt die "
          "gewählte Zeile mit Außendurchmesser, Wanddicke, Rauhigkeit und Wärmeleitfähigkeit "
          "in den Strang ein. **Drucken…** druckt den Bericht „Auslegung“ mit den Grenzen und "
          "der Tabelle."),
        U("Kommandozeile"),
        M("flusszehrung-cli auslegen X.Pro --strang N --nennweite [--katalog NAME] "
          "[--reihe SERIE] [--gebraucht] [--v-max M/S] [--r-max PA/M] [--enddruck-min BAR] "
          "[--dp-max BAR] [-j N] [--json] [-o BERICHT.pdf]"),
        T("Ohne Grenze gilt 1 m/s für Flüssigkeiten und 20 m/s für Gase. Die JSON-Ausgabe "
          "nennt unter \"groessen\" je Nennweite \"da\" und \"s\" in mm, \"dp\" in bar, "
          "\"w_max\" in m/s und \"erfuellt\", unter \"gewaehlt\" die Nummer der markierten "
          "Zeile (von 0 an) oder null."),
    ))

    s.append(seite(
        "Höhen und Formstücke nach Handbuch",
        T("Diese Seite fasst zusammen, wie Flusszehrung Höhen entlang eines Stranges rechnet und "
          "wie das Verfahren nach heutigem Stand Formstücke, Armaturen mit Kennwerten, den "
          "inneren Wärmeübergang und reale Gase behandelt. Die Eingaben stehen auf der Seite "
          "*Eingeben der Teile* (Gruppe *Gewähltes Teil*), das Rechenverfahren wählen Sie im "
          "*Optionendialog*."),
        U("Höhen"),
        F("Eingabe", "Jedes Teil hat eine Höhenänderung Δz in m, positiv aufwärts. Ein Rohr "
          "steigt oder fällt höchstens um seine Länge (|Δz| ≤ L); Armaturen, Bögen und T-Stücke "
          "haben Δz = 0, solange Sie nichts eingeben. In der Projektdatei steht je Teil mit "
          "Höhe eine Zeile Hoehe.S.T=Δz im Abschnitt [Flusszehrung] (Strang S, Teil T, m, "
          "Punkt als Dezimaltrennzeichen); ein Projekt ohne Höhen bleibt Zeile für Zeile, wie "
          "es war."),
        F("Nach heutigem Stand", "Der statische Anteil wird über die Teilschritte integriert: "
          "Δp_stat = ∫ ρ(T, p) · g · dz mit g = 9,80665 m/s². Flüssigkeiten nehmen die Dichte "
          "der Tabelle bei der örtlichen Temperatur, Gase die Dichte in der Mitte jedes "
          "Teilschritts (als Realgas, wenn die Mediendatei die kritischen Daten hat), so dass "
          "auch eine lange Gassteigleitung richtig gerechnet wird. Eine Armatur hat keine "
          "Länge: sie nimmt die Dichte an ihrem Eintritt."),
        F("Klassisch", "ρ · g · Δz je Teilschritt mit der örtlichen Betriebsdichte und dem "
          "g = 9,81 m/s² des klassischen Verfahrens. Das ursprüngliche Programm kannte keine "
          "Höhen je Teil: diese Eingabe ist neu. Ohne Höhen rechnet das klassische Verfahren "
          "genau wie bisher."),
        F("Differenzdruck", "Der Differenzdruck eines Teils ist die ganze Druckänderung über "
          "das Teil, Reibung und Höhe zusammen; der Enddruck ist der Anfangsdruck minus der "
          "Summe. Den Höhenanteil zeigt die Spalte **statisch [bar]** (Tabelle, CSV, JSON "
          "dp_statisch, in den Berichten „Δp stat.“), je Teil und für den Strang. Ein fallendes "
          "Teil kann Druck gewinnen: sein Differenzdruck ist dann negativ."),
        F("Hydrostatischer Druck", "Der Kasten auf der Seite *Flusszehrungberechnung* rechnet "
          "für einen Strang ohne Höhen wie bisher aus der Höhendifferenz des Projekts "
          "(Δp = ρ_B · 9,81 · h, nicht zur Flusszehrung addiert). Hat der Strang Höhen, zeigt "
          "er die gesamte Steigung des Stranges und ihren statischen Anteil, nur zum Lesen. Die "
          "*Pumpenauslegung* nimmt dann diese Steigung als Höhe und nur die Reibung als "
          "Verlust: keine Höhe zählt doppelt."),
        U("T-Stücke nach Crane"),
        T("Nach heutigem Stand rechnen T1 bis T4 mit den T-Stück-Gleichungen des Handbuchs "
          "Crane, *Flow of Fluids Through Valves, Fittings, and Pipe* (TP-410, 2009), so wie "
          "sie die Bibliothek fluids als K_branch_diverging_Crane, K_run_diverging_Crane, "
          "K_branch_converging_Crane und K_run_converging_Crane führt (die Tests vergleichen "
          "auf 1e-6). Darin ist q = Q_Abzweig / Q_gesamt, b = (d2 / D)² das Verhältnis der "
          "Querschnitte und α der Abzweigwinkel. K bezieht sich wie das klassische ζ auf die "
          "Geschwindigkeit der Gesamtmenge im Strangrohr; negative Werte sind erlaubt."),
        F("T1 teilend, Abzweig", "K = G · (1 + H · (q/b)² − J · (q/b) · cos α); H = 1, J = 2 "
          "bei α < 60° oder d2/D ≤ 2/3, sonst H = 0,3, J = 0. Für α < 75°: G = 1,1 − 0,7 · q "
          "(q ≤ 0,4) bzw. 0,85 bei b ≤ 0,35, sonst G = 1 − 0,6 · q (q ≤ 0,6) bzw. 0,6; für "
          "α ≥ 75°: G = 1 bei b ≤ 2/3, sonst 1 + 0,3 · q²."),
        F("T2 teilend, Durchgang", "K = M · q² mit M = 0,4 bei b ≤ 0,4, sonst M = 2 · (2q − 1) "
          "für q ≤ 0,5 und 0,3 · (2q − 1) darüber. Bei gleichem Durchmesser wird K für kleine "
          "Abzweigmengen negativ: der Durchgang gewinnt Druck zurück."),
        F("T3 vereinigend, Abzweig", "K = C · (1 + (q/b)² − 2 · (1 − q)² − F/b · q²) mit C = 1 "
          "bei b ≤ 0,35, sonst 0,9 · (1 − q) für q ≤ 0,4 und 0,55 darüber; F = 1,74 (30°), "
          "1,41 (45°), 1,0 (60°), 0 (90°), linear dazwischen."),
        F("T4 vereinigend, Durchgang", "K = 1,55 · q − q² ab α = 75°, darunter "
          "K = 1 − (1 − q)² − F/b · q² mit F wie bei T3."),
        F("T5 und T6", "Hier teilt oder vereinigt sich der Strom im Abzweig; dafür hat das "
          "Handbuch keine Gleichung, und eine belegte Korrelation für diese Anordnung liegt "
          "nicht vor. Beide Verfahren rechnen deshalb die Formel des klassischen Programms, "
          "T5: ζ = ((w/w2)² + 0,3) · (w2/w)², T6: ζ = ((1 + r²) · (Q/Q2)² + 3 · (1 − Q/Q2)) · "
          "(w2/w)² mit r = A2/A; ein Hinweis „Formel“ sagt das."),
        U("Armaturen und Bögen: K = n · f_T"),
        T("Ein Eintrag der Listen *Armaturen* und *Bögen, Winkel*, den das Handbuch führt, "
          "nimmt nach heutigem Stand K = n · f_T. f_T ist die Reibungszahl von sauberem "
          "Stahlrohr in voll turbulenter Strömung für den Innendurchmesser des Stranges, wie "
          "fluids' ft_Crane sie bestimmt (Colebrook–White bei Re = 7,5·10⁶ · D/m mit der "
          "Rauhigkeit nach Farshad & Rieke 2006), etwa 0,022 bei D = 27 mm, 0,019 bei 55 mm, "
          "0,016 bei 107 mm, 0,014 bei 207 mm und 0,013 bei 313 mm. Die Tabelle der Ergebnisse "
          "zeigt bei diesen Teilen das gerechnete K."),
        TAB((2800, 5300), [
            ("Eintrag", "n = K / f_T", "im Handbuch"),
            ("Geradesitzventil", "340", "Ventil, gerader Sitz"),
            ("Schrägsitzventil", "55", "Y-Ventil"),
            ("Eckventil", "150", "Eckventil"),
            ("Hahn", "18", "Kükenhahn, Durchgang"),
            ("Kugelhahn", "3", "Kugelhahn, voller Durchgang"),
            ("Schieber", "8", "Keilschieber, voller Durchgang"),
            ("Klappe", "45 / 35 / 25", "Absperrklappe: bis 8\", 10\"–14\", ab 16\""),
            ("Rückschlagklappe", "100", "Rückschlagklappe"),
            ("Rückschlagventil", "600", "Rückschlagventil, Ventilform"),
            ("Bogen r = 1 x d", "14,6 (45°), 20 (90°)", "Bogen nach r/d"),
            ("Bogen r = 1,5 x d", "10,0 (45°), 14,1 (90°)", "Bogen nach r/d"),
            ("Bogen r = 3 x d", "7,9 (45°), 12,1 (90°)", "Bogen nach r/d"),
            ("Bogen r = 5 x d", "9,5 (45°), 15,3 (90°)", "Bogen nach r/d"),
            ("Bogen r = 10 x d", "18,6 (45°), 30 (90°)", "Bogen nach r/d"),
            ("Winkel 45°, 90°", "15, 60", "Gehrung"),
        ]),
        T("Bögen: n des 90°-Bogens aus Cranes Tabelle über r/d (als glatte Kurve wie fluids' "
          "bend_rounded_Crane), andere Winkel nach Cranes Formel für mehrere 90°-Bögen "
          "K = (n − 1) · (0,25 · π · f_T · r/d + 0,5 · K90) + K90 mit n = Winkel / 90°. "
          "Eckhahn, Schmutzfänger, eigene Sonderelemente und Listeneinträge, deren Zetawert Sie "
          "geändert haben, behalten ihr ζ; das klassische Verfahren rechnet immer mit ζ."),
        T("Welches K ein Formstück bekam, zeigen nach einer Berechnung nach heutigem Stand die "
          "Spalten **K verwendet** und **K nach** der Ergebnistabelle, der Übersicht, der "
          "CSV-Datei und des JSON (\"K\", \"K_nach\"): „8·f_T“ für ein Formstück nach "
          "Handbuch, „ζ“ für den Zetawert der Liste oder den eigenen, „Kv“, „Cv“, „Blende“, "
          "„Querschnitt“ für eine Angabe, „Crane“ und „Formel“ für T-Stücke. Auf der Seite "
          "„Eingabe der Teile“ nennt der Tooltip der Zetawert-Zelle dasselbe."),
        U("Armaturen nach Kennwert"),
        T("Für Sonderelemente kann der Zetawert aus einer Angabe folgen; er wird bei jeder "
          "Berechnung für das Rohr des Stranges neu bestimmt (bezogen auf die Geschwindigkeit "
          "im Rohr) und gilt in beiden Verfahren. Die Angabe steht im Abschnitt [Flusszehrung] "
          "der Projektdatei."),
        F("Kv.S.T= [m³/h]", "ζ = 2 · 10⁵ / 1000 · (3600 · A)² / Kv², A der Rohrquerschnitt in "
          "m²; gleichbedeutend mit Δp = (Q / Kv)² · ρ / 1000 bar."),
        F("Cv.S.T= [US gpm]", "Kv = Cv · 0,2271247 / √0,06894757 = 0,865 · Cv."),
        F("Blende.S.T= [mm]", "Bohrung d einer Normblende mit Eckentnahme, bleibender "
          "Druckverlust nach ISO 5167: ζ = (√(1 − β⁴ · (1 − C²)) / (C · β²) − 1)², β = d / D, "
          "C = 0,5961 + 0,0261 · β² − 0,216 · β⁸ (+ 0,011 · (0,75 − β) · (2,8 − D / 25,4 mm) "
          "unter D = 71,12 mm) nach Reader-Harris/Gallagher bei großer Reynoldszahl. Bei "
          "kleineren Reynoldszahlen ist C größer: bei Re = 1,3 · 10⁵ und β = 0,6 liegt der "
          "Druckverlust so etwa 3 % über dem Wert mit C beim tatsächlichen Re (auf der sicheren "
          "Seite)."),
        F("Vorlage", "Die Liste **Vorlage** der Sonderelemente bietet die Ein- und Ausläufe "
          "nach Crane (TP-410, A-29): Einlauf scharfkantig ζ = 0,5, Einlauf gerundet "
          "(r/d ≥ 0,15) ζ = 0,04, Einlauf vorstehend ζ = 0,78, Auslauf in Behälter ζ = 1,0, "
          "und danach die eigenen Elemente der Datei **Elemente.ELE** im Datenordner: eine "
          "Zeile je Element, „Name; Zeta; 0.5“ oder „Name; Kv; 6.3“, je Nennweite „Name; Kv; "
          "DN15=2.5; DN20=4“ (es gilt die Nennweite, die dem Innendurchmesser des Stranges am "
          "nächsten liegt). So halten Sie die Werte Ihrer Hersteller bereit. Ein Element mit "
          "Kv behält seinen Kv-Wert (Kv.S.T=), sein ζ folgt dem Rohr des Stranges."),
        F("Querschnitt.S.T= [mm]", "Der zweite Innendurchmesser D2 einer Verengung oder "
          "Erweiterung, mit Winkel.S.T= dem Kegelwinkel θ in Grad (ohne Winkel: plötzlich). "
          "Nach Crane mit β = kleinerer / größerer Durchmesser, bezogen auf die Geschwindigkeit "
          "vor dem Übergang: Verengung ζ = 0,8 · sin(θ/2) · (1 − β²) / β⁴ bis 45°, sonst "
          "0,5 · √sin(θ/2) · (1 − β²) / β⁴; Erweiterung ζ = 2,6 · sin(θ/2) · (1 − β²)² bis 45°, "
          "sonst (1 − β²)²."),
        U("Innerer Wärmeübergang"),
        T("Nach heutigem Stand liegt der Wärmeübergang vom Medium an die Rohrwand in Reihe mit "
          "Rohrwand, Dämmung und äußerem Übergang: R' = 1/(π · D · α_i) + … mit α_i = Nu · λ / D."),
        F("Nusselt-Zahl", "Nu = 3,66 bis Re = 2300 (ausgebildete laminare Strömung, konstante "
          "Wandtemperatur); ab Re = 4000 Gnielinski (1976) mit der Reibungszahl nach Petukhov, "
          "f = (0,790 · ln Re − 1,64)⁻², Nu = f/8 · (Re − 1000) · Pr / (1 + 12,7 · √(f/8) · "
          "(Pr^(2/3) − 1)), gültig für 0,5 ≤ Pr ≤ 2000; dazwischen linear in Re (Gnielinski "
          "2013)."),
        F("Wärmeleitfähigkeit", "Wasser nach der IAPWS-Formulierung 2011 für die "
          "Wärmeleitfähigkeit von gewöhnlichem Wasser (ohne den Anteil am kritischen Punkt, "
          "bis 200 °C unter 0,3 %); Gase nach der modifizierten Eucken-Beziehung "
          "λ = η · cv · (1,32 + 1,77 · R / cv), cv = cp − R, R aus der Molmasse der Normdichte; "
          "andere Flüssigkeiten aus ihrer Mediendatei (Waermeleitfaehigkeit= mit einem Wert je "
          "Tabellenzeile in W/(m·K), im Mediendialog die vierte Spalte), linear zwischen den "
          "Zeilen. Ohne Werte entfällt der innere Übergang, und ein Hinweis sagt das."),
        U("Reales Gas"),
        T("Hat eine Gasdatei im Abschnitt [Flusszehrung] die kritische Temperatur Tkrit= (K), "
          "den kritischen Druck pkrit= (bar absolut) und den azentrischen Faktor omega= (im "
          "Mediendialog für Gase einzugeben), rechnet das Verfahren nach heutigem Stand die "
          "Dichte nach Peng–Robinson (1976), oberhalb der kritischen Temperatur mit α nach "
          "Boston–Mathias (1980): ρ = ρN · (p / 1,01325 bar) · (273,15 K / T) · "
          "Z(1,01325 bar; 273,15 K) / Z(p; T). Ein Hinweis nennt Z am Anfang und am Ende des "
          "Stranges. Ohne die drei Werte bleibt es beim idealen Gas."),
        F("Genauigkeit", "Gegen die Referenzgleichungen (Luft nach Lemmon 2000, Methan nach "
          "Setzmann & Wagner 1991, Stickstoff nach Span 2000, Kohlendioxid nach Span & Wagner "
          "1996) liegt Z bis 100 bar innerhalb 1 %, wenn das Gas weit genug vom kritischen "
          "Punkt ist: ab der 1,8-fachen kritischen Temperatur oder bis zum halben kritischen "
          "Druck; Kohlendioxid ab 400 K überall. Kälteres Methan und kälterer Stickstoff bei "
          "höherem Druck kommen zu dicht heraus (Z zu klein): Methan bei 250 K und 75 bar um "
          "2,7 %, bei 10 °C und 40 bar um 1,4 %; der Druckverlust ist dann um etwa so viel zu "
          "klein."),
        U("Übergangsbereich"),
        T("Zwischen Re = 2320 und 4000 blendet das Verfahren nach heutigem Stand λ linear in Re "
          "von 64/Re zu Colebrook–White über. Das ist stetig, liegt aber im Mittel (Median) "
          "rund 25 % unter Colebrook–White und damit nicht auf der sicheren Seite. Der Hinweis "
          "„Umschlagbereich“ nennt deshalb den Druckverlust des Teils bei turbulenter Strömung "
          "(Colebrook–White beim selben Re) und wie viel größer er ist: diesen Wert nehmen Sie "
          "für eine Auslegung auf der sicheren Seite."),
        H("Die Prüfsammlung (siehe *Prüfsammlung und Prüfbericht*) enthält Fälle zu Höhen, "
          "T-Stücken nach Crane, Armaturen nach Handbuch und Kv, innerem Wärmeübergang und "
          "Gasen bei anderen Temperaturen als 0 °C."),
    ))

    s.append(seite(
        "Netz und hydraulischer Abgleich",
        T("Stränge lassen sich zu einem Netz verknüpfen: ein Heizungsvorlauf mit seinen "
          "Steigsträngen und Rückläufen, eine Druckluftverteilung mit ihren Abzweigen. Das "
          "Programm rechnet dann das ganze Netz auf einmal: es verteilt die Mengen, gibt jedem "
          "Strang Druck und Temperatur an seinem Anfang, sucht den ungünstigsten Strang und die "
          "Förderhöhe der Pumpe und nennt für jeden anderen Verbraucher, was sein Ventil drosseln "
          "muss. Jeder Strang wird dabei so gerechnet wie mit **Strang berechnen**, nur mit dem "
          "Anfangszustand und der Menge, die ihm das Netz gibt."),
        T("Ein Beispiel ist *Heizungsnetz.Pro* im Ordner Beispiele: ein Zweirohrnetz mit drei "
          "Verbrauchern, Wärmeverlust und Pumpe."),
        H("Netze rechnet das Programm nur nach heutigem Stand (**Optionen → Rechenverfahren**). "
          "Bei einem Projekt mit dem klassischen Verfahren sagt **Netz berechnen** das; seine "
          "Stränge lassen sich weiter einzeln rechnen."),
        U("Wie Stränge verknüpft werden"),
        F("T-Stück", "Ein T-Stück nennt den Strang an seinem anderen Schenkel. An einem "
          "teilenden T-Stück (T1, T2, T5) beginnt dieser Strang, an einem vereinigenden (T3, "
          "T6) endet er. Welcher Schenkel zum Strang gehört und welcher zum Abzweig, legt das "
          "Bild des T-Stücks fest (siehe *Eingeben der Teile*). T4 kennt nur den geraden "
          "Zufluss und lässt sich nicht verknüpfen. Im Netz muss jedes T-Stück eines Stranges "
          "verknüpft sein."),
        F("weiter in Strang", "Das Ende des Stranges geht in den Anfang eines anderen über, "
          "etwa bei einem Wechsel der Nennweite."),
        F("Verbraucher", "Ein Strang, dessen Ende nirgends weitergeht, endet an einem "
          "Verbraucher (Heizkörper, Lufterhitzer, Maschine). Er hat einen Namen und seine "
          "Menge: als **Menge** in kg/h oder als **Leistung** in kW mit der **Spreizung** in K; "
          "dann ist ṁ = Leistung / (cp · Spreizung) mit der Wärmekapazität cp des Mediums der "
          "Wurzel, und das Medium verlässt den Verbraucher um die Spreizung kälter. Sein "
          "eigener Druckverlust "
          "bei dieser Menge ist als **Verlust** in bar gegeben oder folgt aus seinem **kv**: "
          "Δp = (V / kv)² · ρ / 1000 kg/m³ mit dem Volumenstrom V in m³/h und Δp in bar."),
        F("Rücklauf in Strang", "Der Strang, an dessen Anfang der Verbraucher abgibt. Ohne "
          "Rücklauf gibt er ins Freie ab (0 bar Überdruck, mit Pumpe auf den Saugdruck), wie "
          "eine Druckluftmaschine."),
        F("Wurzel", "Der Strang, an dessen Anfang das Netz gespeist wird. Ohne Pumpe gelten "
          "sein Anfangsdruck und seine Anfangstemperatur, mit Pumpe nur die Temperatur."),
        F("Pumpe", "Das Ende des Rücklaufs führt über die Pumpe zurück zur Wurzel. "
          "**Saugdruck** ist der Druck an ihrer Saugseite in bar Überdruck (der Druck der "
          "Druckhaltung), **Reserve** ein Zuschlag auf den Förderdruck in Prozent, "
          "**Wirkungsgrad** der Wirkungsgrad der Pumpe, der aus der hydraulischen Leistung die "
          "Wellenleistung macht."),
        U("Was abgelehnt wird"),
        T("Verknüpfungen, die keinen Baum ergeben, lehnt **Netz berechnen** mit einer Meldung "
          "ab, die die Stränge nennt:"),
        L("ein Kreis, also ein vermaschtes Netz oder eine Ringleitung („Die Stränge … bilden "
          "einen Kreis. Vermaschte Netze (Ringe) werden noch nicht berechnet; nur Bäume.“);",
          "ein Strang, der mehrfach gespeist wird (etwa als Wurzel und von einem anderen "
          "Strang);",
          "ein Strang, der an einem Strang mit einem anderen Medium hängt: verknüpfte Stränge "
          "führen dasselbe Medium;",
          "ein vereinigendes T-Stück, dem nichts zufließt, und ein teilendes, das mit keinem "
          "Strang verknüpft ist und so aus dem Netz führt;",
          "ein Verbraucher ohne Menge (weder Menge noch Leistung mit Spreizung);",
          "ein Strangende mit mehr als einer Verknüpfung, ein Rücklauf, der einen Verbraucher "
          "speisen soll, ein Strang, der in einen anderen mündet, ohne von einem Verbraucher "
          "zu kommen, und ein teilendes T-Stück in einem Rücklauf."),
        T("Stränge, die von der Wurzel aus nicht erreicht werden, gehören nicht zum Netz."),
        U("Wie gerechnet wird"),
        N("Die Mengen werden von den Verbrauchern aufwärts bis zur Wurzel summiert. Jedes "
          "verknüpfte T-Stück bekommt so seine Abzweigmenge Q2; sie ersetzt die eingegebene "
          "(die Tabelle **T-Stücke** zeigt beide; in der Projektdatei bleibt die Eingabe "
          "stehen).",
          "Die Zustände gehen von der Wurzel in Fließrichtung. Ein Strang, der an einem "
          "T-Stück beginnt, beginnt mit Druck und Temperatur dieses Schenkels hinter dem "
          "Verlust des T-Stücks für diesen Weg; ein Strang nach „weiter in Strang“ mit dem "
          "Endzustand des vorigen. Wo Ströme zusammenfließen, mischen sich die Temperaturen "
          "nach ṁ · cp: θ = (ṁ1 · θ1 + ṁ2 · θ2) / (ṁ1 + ṁ2); ab dem T-Stück rechnet der "
          "Strang mit der Mischtemperatur weiter.",
          "Die Rückläufe werden von ihrem Ende her gegen die Fließrichtung gelöst: ihr "
          "Anfangsdruck wird nachgestellt, bis ihr Ende den Druck trifft, den es dort gibt – "
          "den Saugdruck der Pumpe, den Druck am T-Stück, in das sie münden, oder ohne Pumpe "
          "0 bar Überdruck.",
          "Mit Pumpe beginnt die Wurzel bei Saugdruck + Förderdruck; der Förderdruck wird "
          "nachgestellt, bis dem ungünstigsten Verbraucher genau sein eigener Verlust bleibt."),
        U("Ungünstigster Strang und Pumpe"),
        T("Für jeden Verbraucher nennt das Programm den verfügbaren Differenzdruck (den Druck "
          "an seinem Eintritt, dem Ende seines Stranges, weniger dem Druck an seinem Austritt, "
          "dem Anfang seines Rücklaufs), seinen eigenen Verlust und den Überschuss. Der "
          "Verbraucher mit dem kleinsten Überschuss ist der **ungünstigste Strang**: er "
          "bestimmt den Förderdruck Δp und wird nicht gedrosselt. Ohne Pumpe ist der "
          "Anfangsdruck der Wurzel gegeben; ein negativer Überschuss heißt dann, dass der "
          "Druck für diesen Verbraucher nicht reicht."),
        M("Förderdruck mit Reserve: Δp_P = Δp · (1 + Reserve / 100)",
          "Förderhöhe: H = Δp_P / (ρ · g), ρ an der Saugseite bei der Temperatur der Wurzel, "
          "g = 9,81 m/s²",
          "hydraulische Leistung: P = V · Δp_P mit dem Volumenstrom V (wie auf der Seite "
          "*Pumpenauslegung*); "
          "Wellenleistung: P / Wirkungsgrad"),
        T("Der Wasserinhalt des Netzes ist der Inhalt aller Rohre seiner Stränge "
          "(π/4 · d² · L; Formstücke und Armaturen zählen nicht mit), etwa für das "
          "Ausdehnungsgefäß."),
        U("Hydraulischer Abgleich"),
        T("Jeder andere Verbraucher hat mehr Druck, als er braucht. Sein Ventil "
          "(Strangregulierventil, voreinstellbares Thermostatventil) muss den Überschuss "
          "Δp_V = Δp_verfügbar − Δp_Verbraucher drosseln. Der kv-Wert, der das tut:"),
        M("Flüssigkeiten: kv = V · √((ρ / 1000 kg/m³) / (Δp_V / 1 bar)), V in m³/h",
          "Gase nach IEC 60534-2-1 ohne Verblockung: kv = W / (N6 · Y · √(x · p1 · ρ1)) mit "
          "N6 = 31,6, x = Δp_V / p1, Y = 1 − x / (3 · F_γ · x_T), x_T = 0,72, F_γ = 1"),
        T("Darin ist W der Massestrom in kg/h, p1 der absolute Druck am Eintritt in bar und ρ "
          "die Dichte dort in kg/m³. Die **Autorität** ist der Anteil des verfügbaren "
          "Differenzdrucks, den das Ventil drosselt: a = Δp_V / Δp_verfügbar."),
        U("Armaturtabellen und Voreinstellung"),
        T("Eine Armaturtabelle nennt für ein Ventil den kv-Wert jeder Voreinstellung. Die "
          "Tabellen sind Textdateien mit der Endung .ARM im Ordner Armaturen des Datenordners; "
          "mitgeliefert ist ein Beispiel ohne Herstellerangaben. Eine eigene Tabelle schreiben "
          "Sie aus dem Datenblatt des Herstellers mit einem Texteditor:"),
        L("Zeilen mit # am Anfang sind Kommentare, leere Zeilen zählen nicht;",
          "vor der ersten Stufe steht die Kopfzeile „Armatur=“ mit dem Namen des Ventils;",
          "dann eine Zeile je Stufe: „Voreinstellung; kv“ (kv in m³/h), mit Komma oder Punkt "
          "als Dezimalzeichen, beide von Zeile zu Zeile steigend."),
        M("Armatur=Strangregulierventil DN 15", "1; 0,10", "2; 0,20", "2,5; 0,30"),
        T("Ist unter **Armaturtabelle** eine Tabelle gewählt, nennt das Programm für jeden "
          "gedrosselten Verbraucher die Voreinstellung, die seinen kv ergibt, zwischen zwei "
          "Stufen linear gelesen, mit einer Nachkommastelle; liegt der kv außerhalb der "
          "Tabelle, steht dort „kv unter der kleinsten Stufe“ oder „kv über der größten "
          "Stufe“. Zeilen, die sich nicht lesen lassen, nennt das Programm mit ihrer Nummer."),
        U("Die Seite Netz"),
        F("Wurzel", "Der Strang, an dessen Anfang das Netz gespeist wird; „keine“: kein Netz."),
        F("Pumpe", "Angekreuzt: der Rücklauf führt über die Pumpe zurück zur Wurzel."),
        F("Saugdruck [bar]", "Der Druck an der Saugseite der Pumpe, Überdruck."),
        F("Reserve [%]", "Der Zuschlag auf den Förderdruck."),
        F("Wirkungsgrad [%]", "Der Wirkungsgrad der Pumpe für ihre Wellenleistung; leer: nur "
          "die hydraulische Leistung."),
        F("Armaturtabelle", "Die Tabelle für die Voreinstellungen, oder keine."),
        F("Verknüpfungen", "Eine Zeile je Strang: **Strang**, **weiter in Strang**, "
          "**Verbraucher**, **Menge [kg/h]**, **Leistung [kW]**, **Spreizung [K]**, "
          "**Verlust [bar]**, **kv [m³/h]** und **Rücklauf in Strang**, wie oben beschrieben."),
        F("T-Stücke", "Jedes T-Stück der Stränge mit **Strang**, **Teil** und **Typ**; unter "
          "**anderer Strang** tragen Sie den Strang an seinem anderen Schenkel ein. Daneben "
          "stehen die eingegebene Abzweigmenge und die des Netzes."),
        F("Netz berechnen", "Der Knopf und **Berechnen → Netz berechnen** (Strg+F9) rechnen "
          "das Netz; was nicht geht, steht mit Gründen über dem Schema. Solange die Seite offen "
          "ist, rechnet sie das Netz nach jeder Änderung neu."),
        F("Schema", "Das Netz als Bild: jeder Strang eine Linie in Fließrichtung mit Nummer und "
          "Namen, verknüpfte T-Stücke als Knoten, Verbraucher und Pumpe als Zeichen, der Weg "
          "des ungünstigsten Stranges rot. Bleibt die Maus auf einem Knoten stehen, zeigt ein "
          "Hinweis Druck, Temperatur und Menge dort; ein Klick auf einen Strang wählt ihn auf "
          "den anderen Seiten, ein Doppelklick zeigt seine Teile."),
        F("Verbraucher und Abgleich", "Je Verbraucher Strang, Menge, verfügbarer "
          "Differenzdruck, eigener Verlust, Drosselung, kv, Autorität und Voreinstellung; der "
          "ungünstigste Strang ist markiert. Darunter die Pumpe und der Wasserinhalt."),
        F("Stränge im Netz", "Jeder Strang mit Druck und Temperatur an Anfang und Ende, Menge, "
          "Druck- und Temperaturverlust und Inhalt."),
        F("Teile des Strangs", "Die Teile des gewählten Stranges, wie das Netz sie gerechnet "
          "hat: Druck und Temperatur am Eintritt, Druck- und Temperaturverlust, Menge, "
          "Geschwindigkeit und Reynoldszahl."),
        F("Verlauf zum Verbraucher", "Druck und Temperatur über dem Weg von der Wurzel durch "
          "die Stränge zum gewählten Verbraucher, mit seinem Rücklauf bis zur Pumpe."),
        U("Bericht und Kommandozeile"),
        T("Der Bericht **Netz** (im Druckdialog **Netz drucken**) zeigt das Schema, die "
          "Verbraucher mit ihrem Abgleich, die Pumpe mit Förderdruck, Förderhöhe, "
          "Volumenstrom und Leistung, den Wasserinhalt und jeden Strang mit Anfang und Ende. "
          "Kann das Netz nicht berechnet werden, nennt er die Gründe."),
        M("flusszehrung-cli netz X.Pro [--json] [-o BERICHT.pdf] [--daten ORDNER] "
          "[--armatur NAME]"),
        T("--armatur NAME nimmt die Voreinstellungen aus der Armaturtabelle NAME.ARM; -o "
          "schreibt den Bericht als PDF. Die JSON-Ausgabe nennt unter \"straenge\" jeden "
          "Strang mit \"anfang\" und \"ende\" (p in bar Überdruck, T in °C, m in kg/h) und "
          "den Abzweigmengen \"Q2\" seiner verknüpften T-Stücke, unter \"verbraucher\" jeden "
          "Verbraucher, unter \"unguenstigster\" dessen Nummer in dieser Liste (von 0 an) und "
          "unter \"pumpe\" Förderdruck, Förderhöhe und Leistung. Kann das Netz nicht berechnet "
          "werden, ist der Rückgabewert 1, und \"meldungen\" nennt die Gründe."),
    ))
    return s


def main():
    ordner = sys.argv[1] if len(sys.argv) > 1 else "Daten"
    os.makedirs(ordner, exist_ok=True)
    for name, rtf in seiten():
        with open(os.path.join(ordner, name + ".RTF"), "wb") as f:
            f.write(rtf.encode("ascii"))


if __name__ == "__main__":
    main()
