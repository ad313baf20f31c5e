#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the shipped pipe catalogues Daten/Rohre/*.ROH.

The dimensions are those of the standards each file names; roughness and thermal conductivity
are typical values of the material. Every source is listed in Daten/QUELLEN.md. The pressure
ratings of the plastic pipes follow from the SDR and the material's MRS with the design
coefficient C:  PN = 20 * MRS / (C * (SDR - 1))  (bar; MRS in MPa).
Run: /usr/bin/python3 scripts/rohre_erzeugen.py Daten
"""
import os
import sys


def zahl(x):
    """A number with a decimal comma, as the program writes it in a German locale."""
    if x is None:
        return "-"
    return ("%.15g" % x).replace(".", ",")


def schreiben(pfad, kopf, kommentar, reihen, zeilen):
    text = ["Katalog=" + kopf[0], "Material=" + kopf[1], "Reihen=" + "; ".join(reihen)]
    text += ["# " + z if z else "#" for z in kommentar]
    text += ["# Nennweite; da [mm]; " + "; ".join("s %s [mm]" % r for r in reihen)
             + "; k neu [mm]; k gebraucht [mm]; Wärmeleitfähigkeit [W/(m·K)]"
             + ("; PN [bar] je Reihe" if any(len(z) > 2 + len(reihen) for z in zeilen) else "")]
    for z in zeilen:
        text.append("; ".join([z[0]] + [zahl(x) for x in z[1:]]))
    with open(pfad, "wb") as f:
        f.write(("\r\n".join(text) + "\r\n").encode("cp1252"))


KOPF_KOMMENTAR = [
    "Rohrkatalog von Flusszehrung. Zeilen mit # am Anfang sind Kommentare.",
    "Felder durch Semikolon getrennt, Dezimalzeichen Komma oder Punkt;",
    "\"-\" für eine Größe, die es in einer Reihe nicht gibt, oder eine fehlende Druckstufe.",
]

# The twenty outside diameters of EN 10220 series 1 with their DN and the five wall series of
# the options (ISO 4200, DIN 2458, three of DIN 2448), as the program's own lists have them.
STAHL_REIHEN = ["Reihe 1 - Nach ISO 4200", "Reihe 2 - Nach DIN 2458",
                "Reihe 3 - Nach DIN 2448 ehemals Reihe 1",
                "Reihe 4 - Nach DIN 2448 ehemals Reihe 2",
                "Reihe 5 - Nach DIN 2448 ehemals Reihe 3"]
STAHL = [
    ("DN 10", 17.2, 1.6, 1.8, 2.0, 2.0, 4.0), ("DN 15", 21.3, 1.6, 2.0, 2.0, 3.2, 4.0),
    ("DN 20", 26.9, 1.6, 2.0, 2.3, 3.2, 4.0), ("DN 25", 33.7, 2.0, 2.0, 2.6, 3.2, 4.0),
    ("DN 32", 42.4, 2.0, 2.3, 2.6, 3.6, 4.0), ("DN 40", 48.3, 2.0, 2.3, 2.6, 4.0, 5.0),
    ("DN 50", 60.3, 2.0, 2.3, 2.9, 4.5, 5.6), ("DN 65", 76.1, 2.3, 2.6, 2.9, 5.0, 7.1),
    ("DN 80", 88.9, 2.3, 2.9, 3.2, 5.6, 8.0), ("DN 100", 114.3, 2.6, 3.2, 3.6, 6.3, 8.8),
    ("DN 125", 139.7, 2.6, 3.6, 4.0, 6.3, 10.0), ("DN 150", 168.3, 2.6, 4.0, 4.5, 7.1, 11.0),
    ("DN 200", 219.1, 2.9, 4.5, 6.3, 8.0, 12.5), ("DN 250", 273.0, 2.9, 5.0, 6.3, 8.8, 12.5),
    ("DN 300", 323.9, 2.9, 5.6, 7.1, 10.0, 12.5), ("DN 350", 355.6, 3.2, 5.6, 8.0, 11.0, 12.5),
    ("DN 400", 406.4, 3.2, 6.3, 8.8, 12.5, 12.5), ("DN 450", 457.0, 4.0, 6.3, 10.0, 12.5, 12.5),
    ("DN 500", 508.0, 4.0, 6.3, 11.0, 12.5, 12.5), ("DN 600", 610.0, 5.0, 6.3, 12.5, 12.5, 12.5),
]
LAMBDA_STAHL = 50.0  # unalloyed steel, W/(m K)


def stahl(ordner, name, titel, k_neu, k_gebraucht, kommentar):
    zeilen = [z + (k_neu, k_gebraucht, LAMBDA_STAHL) for z in STAHL]
    schreiben(os.path.join(ordner, name), (titel, "C-Stahl"), KOPF_KOMMENTAR + kommentar,
              STAHL_REIHEN, zeilen)


# EN 10255 (formerly DIN 2440 / DIN 2441): DN, thread, outside diameter, walls of the medium
# series M and the heavy series H.
GEWINDE = [
    ("DN 6 (1/8\")", 10.2, 2.0, 2.6), ("DN 8 (1/4\")", 13.5, 2.3, 2.9),
    ("DN 10 (3/8\")", 17.2, 2.3, 2.9), ("DN 15 (1/2\")", 21.3, 2.6, 3.2),
    ("DN 20 (3/4\")", 26.9, 2.6, 3.2), ("DN 25 (1\")", 33.7, 3.2, 4.0),
    ("DN 32 (1 1/4\")", 42.4, 3.2, 4.0), ("DN 40 (1 1/2\")", 48.3, 3.2, 4.0),
    ("DN 50 (2\")", 60.3, 3.6, 4.5), ("DN 65 (2 1/2\")", 76.1, 3.6, 4.5),
    ("DN 80 (3\")", 88.9, 4.0, 5.0), ("DN 100 (4\")", 114.3, 4.5, 5.4),
    ("DN 125 (5\")", 139.7, 5.0, 5.4), ("DN 150 (6\")", 165.1, 5.0, 5.4),
]

# EN ISO 1127, outside diameters of series 1 with two walls of the standard's wall list that
# are commonly stocked for piping (the standard itself assigns no wall to a DN).
EDELSTAHL = [
    ("DN 10", 17.2, 1.6, 2.0), ("DN 15", 21.3, 1.6, 2.0), ("DN 20", 26.9, 1.6, 2.0),
    ("DN 25", 33.7, 2.0, 2.6), ("DN 32", 42.4, 2.0, 2.6), ("DN 40", 48.3, 2.0, 2.6),
    ("DN 50", 60.3, 2.0, 2.9), ("DN 65", 76.1, 2.0, 2.9), ("DN 80", 88.9, 2.0, 3.2),
    ("DN 100", 114.3, 2.0, 3.2), ("DN 125", 139.7, 2.0, 3.6), ("DN 150", 168.3, 2.0, 3.6),
    ("DN 200", 219.1, 2.0, 4.0), ("DN 250", 273.0, 2.6, 4.0), ("DN 300", 323.9, 2.6, 4.5),
]

# EN 1057: outside diameter x wall of the sizes common in building services.
KUPFER = [
    (10, 1.0), (12, 1.0), (15, 1.0), (18, 1.0), (22, 1.0), (28, 1.0), (28, 1.5), (35, 1.2),
    (35, 1.5), (42, 1.2), (42, 1.5), (54, 1.5), (54, 2.0), (64, 2.0), (76.1, 2.0), (88.9, 2.0),
    (108, 2.5), (133, 3.0), (159, 3.0),
]

# EN 12201-2, PE 100: outside diameter and the walls of SDR 17, SDR 11 and SDR 7,4.
PE_SDR = [17, 11, 7.4]
PE = [
    (20, None, 2.0, 3.0), (25, None, 2.3, 3.5), (32, None, 2.9, 4.4), (40, 2.4, 3.7, 5.5),
    (50, 3.0, 4.6, 6.9), (63, 3.8, 5.8, 8.6), (75, 4.5, 6.8, 10.3), (90, 5.4, 8.2, 12.3),
    (110, 6.6, 10.0, 15.1), (125, 7.4, 11.4, 17.1), (140, 8.3, 12.7, 19.2),
    (160, 9.5, 14.6, 21.9), (180, 10.7, 16.4, 24.6), (200, 11.9, 18.2, 27.4),
    (225, 13.4, 20.5, 30.8), (250, 14.8, 22.7, 34.2), (280, 16.6, 25.4, None),
    (315, 18.7, 28.6, None), (355, 21.1, 32.2, None), (400, 23.7, 36.3, None),
    (450, 26.7, 40.9, None), (500, 29.7, 45.4, None), (560, 33.2, 50.8, None),
    (630, 37.4, 57.2, None),
]

# ISO 4065 / EN ISO 15874-2, PP-R: outside diameter and the walls of SDR 11, SDR 7,4 and SDR 6.
PP_SDR = [11, 7.4, 6]
PP = [
    (16, 1.8, 2.2, 2.7), (20, 1.9, 2.8, 3.4), (25, 2.3, 3.5, 4.2), (32, 2.9, 4.4, 5.4),
    (40, 3.7, 5.5, 6.7), (50, 4.6, 6.9, 8.3), (63, 5.8, 8.6, 10.5), (75, 6.8, 10.3, 12.5),
    (90, 8.2, 12.3, 15.0), (110, 10.0, 15.1, 18.3), (125, 11.4, 17.1, None),
    (160, 14.6, 21.9, None),
]


def druckstufe(mrs, c, sdr):
    """PN in bar from MRS (MPa), design coefficient C and SDR, to 0.1 bar."""
    return round(20 * mrs / (c * (sdr - 1)), 1)


def sdr_name(sdr):
    return "SDR " + zahl(sdr)


def kunststoff(pfad, titel, material, sdrs, groessen, k_neu, k_gebraucht, lam, mrs, c,
               kommentar):
    pn = [druckstufe(mrs, c, sdr) for sdr in sdrs]
    # The nominal size of a plastic pipe is its outside diameter.
    zeilen = [("d " + zahl(g[0]),) + g + (k_neu, k_gebraucht, lam) + tuple(pn) for g in groessen]
    schreiben(pfad, (titel, material), KOPF_KOMMENTAR + kommentar,
              [sdr_name(s) for s in sdrs], zeilen)


def main():
    daten = sys.argv[1] if len(sys.argv) > 1 else "Daten"
    ordner = os.path.join(daten, "Rohre")
    os.makedirs(ordner, exist_ok=True)

    stahl(ordner, "Stahlrohr_nahtlos.ROH", "Stahlrohr nahtlos, EN 10220", 0.04, 0.15, [
        "Aussendurchmesser: EN 10220, Reihe 1. Wanddicken: die fünf Reihen der Optionen.",
        "Rauhigkeit: neu 0,02 bis 0,06 mm, gebraucht (leicht angerostet) 0,1 bis 0,2 mm;",
        "hier typische Werte. Wärmeleitfähigkeit: unlegierter Stahl, typisch 50 W/(m·K).",
        "Druckstufe: die Norm gibt keine (sie hängt vom Werkstoff und der Temperatur ab).",
    ])
    stahl(ordner, "Stahlrohr_geschweisst.ROH", "Stahlrohr geschweißt, EN 10220", 0.07, 0.15, [
        "Aussendurchmesser: EN 10220, Reihe 1. Wanddicken: die fünf Reihen der Optionen.",
        "Rauhigkeit: neu 0,04 bis 0,1 mm, gebraucht (leicht angerostet) 0,1 bis 0,2 mm;",
        "hier typische Werte. Wärmeleitfähigkeit: unlegierter Stahl, typisch 50 W/(m·K).",
        "Druckstufe: die Norm gibt keine (sie hängt vom Werkstoff und der Temperatur ab).",
    ])
    schreiben(os.path.join(ordner, "Gewinderohr.ROH"),
              ("Gewinderohr verzinkt, EN 10255", "Stahl verzinkt"),
              KOPF_KOMMENTAR + [
                  "Maße: EN 10255 (früher DIN 2440 mittelschwer und DIN 2441 schwer).",
                  "Rauhigkeit: verzinkt neu 0,1 bis 0,16 mm; gebraucht typisch 0,4 mm",
                  "(Ablagerungen, Rost an den Gewinden). Wärmeleitfähigkeit: Stahl, typisch.",
                  "Druckstufe: die Norm gibt keine.",
              ], ["mittelschwer (M)", "schwer (H)"],
              [z + (0.15, 0.4, LAMBDA_STAHL) for z in GEWINDE])
    schreiben(os.path.join(ordner, "Edelstahlrohr.ROH"),
              ("Edelstahlrohr, EN ISO 1127", "Edelstahl 1.4301"),
              KOPF_KOMMENTAR + [
                  "Aussendurchmesser: EN ISO 1127, Reihe 1. Wanddicken: zwei im Rohrleitungsbau",
                  "übliche Werte aus der Wanddickenreihe der Norm (die Norm ordnet einer",
                  "Nennweite keine Wanddicke zu).",
                  "Rauhigkeit: gezogen neu typisch 0,015 mm; gebraucht mit leichten",
                  "Ablagerungen typisch 0,05 mm. Wärmeleitfähigkeit: 1.4301 und 1.4404 bei",
                  "20 °C 15 W/(m·K) (EN 10088-1). Druckstufe: die Norm gibt keine.",
              ], ["dünnwandig", "dickwandig"],
              [z + (0.015, 0.05, 15.0) for z in EDELSTAHL])
    schreiben(os.path.join(ordner, "Kupferrohr.ROH"),
              ("Kupferrohr, EN 1057", "Kupfer Cu-DHP"),
              KOPF_KOMMENTAR + [
                  "Maße: EN 1057, die in der Haustechnik üblichen Abmessungen da x s.",
                  "Rauhigkeit: gezogen neu 0,0015 mm; gebraucht mit Ablagerungen typisch",
                  "0,01 mm. Wärmeleitfähigkeit: Cu-DHP typisch 305 W/(m·K).",
                  "Druckstufe: die Norm gibt keine feste (sie hängt vom Festigkeitszustand ab).",
              ], ["EN 1057"],
              [("%s x %s" % (zahl(da), zahl(s)), da, s, 0.0015, 0.01, 305.0)
               for da, s in KUPFER])
    kunststoff(os.path.join(ordner, "PE100.ROH"), "PE-HD-Rohr PE 100, EN 12201", "PE 100",
               PE_SDR, PE, 0.007, 0.02, 0.4, 10.0, 1.25, [
                   "Maße: EN 12201-2, Reihen SDR 17, SDR 11 und SDR 7,4; Nennweite = da.",
                   "Druckstufe für Wasser bei 20 °C und 50 Jahren: PN = 20·MRS/(C·(SDR-1))",
                   "mit MRS = 10 MPa (PE 100) und C = 1,25 (EN 12201-1); bei höherer",
                   "Temperatur geringer. Rauhigkeit: neu typisch 0,007 mm, gebraucht mit",
                   "Ablagerungen typisch 0,02 mm. Wärmeleitfähigkeit: PE-HD typisch 0,4 W/(m·K).",
               ])
    kunststoff(os.path.join(ordner, "PP-R.ROH"), "PP-R-Rohr, ISO 4065 / EN ISO 15874",
               "PP-R", PP_SDR, PP, 0.007, 0.02, 0.24, 8.0, 1.25, [
                   "Maße: Rohrreihen nach ISO 4065 (EN ISO 15874-2), SDR 11, SDR 7,4, SDR 6;",
                   "Nennweite = da. Druckstufe für Wasser bei 20 °C und 50 Jahren:",
                   "PN = 20·MRS/(C·(SDR-1)) mit MRS = 8 MPa (PP-R) und C = 1,25 (ISO 12162);",
                   "bei höherer Temperatur deutlich geringer (Zeitstandkurven, EN ISO 15874).",
                   "Rauhigkeit: neu typisch 0,007 mm, gebraucht mit Ablagerungen typisch",
                   "0,02 mm. Wärmeleitfähigkeit: PP-R typisch 0,24 W/(m·K).",
               ])


if __name__ == "__main__":
    main()
