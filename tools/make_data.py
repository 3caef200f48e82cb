#!/usr/bin/env python3
"""Writes the program-folder text files of data/ (standard data files, material
catalogs, user settings) from the tables below.

Every figure carries its provenance; data/SOURCES.md lists the sources. The
files are Windows-1252 with CR LF line ends; a character without a
Windows-1252 form stops the script.

Usage: python3 tools/make_data.py [DATA_DIR]
"""
import os
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "data")


def write_cp1252(name, lines):
    text = "".join(line + "\r\n" for line in lines)
    data = text.encode("cp1252")  # strict: refuses characters without a cp1252 form
    with open(os.path.join(DATA, name), "wb") as f:
        f.write(data)


# ---------------------------------------------------------------------------
# Reference stations
# ---------------------------------------------------------------------------

# Switzerland, SIA 2028 set of 40 stations.
# (German name, French name, altitude m, altitude tag, Te,Ref, Te,m, altitude in the SIA 2028 data)
# altitude: WMO/SYNOP station list [S]; "SIA": no WMO altitude, the one of the SIA 2028 climate data.
# Te,Ref and Te,m: SIA 2028:2010 (C1:2015) compact climate data, two public transcriptions that agree
# on every value (secondary source [S2]: check against the printed SIA 2028).
SWISS_STATIONS = [
    ("Adelboden", "Adelboden", 1320, "S", -10, 6.1, 1320),
    ("Aigle", "Aigle", 381, "S", -6, 10.1, 381),
    ("Altdorf", "Altdorf", 449, "S", -6, 9.9, 449),
    ("Basel-Binningen", "Bâle-Binningen", 316, "S", -7, 10.5, 316),
    ("Bern-Liebefeld", "Berne-Liebefeld", 565, "S", -7, 9.1, 565),
    ("Buchs-Aarau", "Buchs-Aarau", 387, "S", -7, 9.7, 387),
    ("La Chaux-de-Fonds", "La Chaux-de-Fonds", 1018, "S", -10, 6.5, 1019),
    ("Chur", "Coire", 556, "S", -7, 9.6, 555),
    ("Davos", "Davos", 1590, "S", -13, 3.6, 1590),
    ("Disentis", "Disentis", 1190, "S", -10, 6.7, 1190),
    ("Engelberg", "Engelberg", 1036, "S", -11, 6.4, 1035),
    ("La Frétaz", "La Frétaz", 1202, "S", -10, 6.0, 1202),
    ("Glarus", "Glaris", 515, "S", -8, 8.8, 515),
    ("Grand-St-Bernard", "Grand-St-Bernard", 2472, "S", -15, -0.5, 2472),
    ("Güttingen", "Güttingen", 440, "S", -7, 9.2, 440),
    ("Genève-Cointrin", "Genève-Cointrin", 420, "S", -4, 10.7, 420),
    ("Interlaken", "Interlaken", 580, "S", -7, 8.7, 580),
    ("Zürich-Kloten", "Zurich-Kloten", 436, "S", -8, 9.4, 425),
    ("Lugano", "Lugano", 273, "S", -1, 12.4, 273),
    ("Luzern", "Lucerne", 456, "S", -6, 9.7, 456),
    ("Magadino", "Magadino", 197, "SIA", -3, 11.7, 197),
    ("Montana", "Montana", 1508, "S", -10, 5.9, 1508),
    ("Neuchâtel", "Neuchâtel", 485, "S", -5, 10.3, 485),
    ("Locarno-Monti", "Locarno-Monti", 367, "S", -1, 12.3, 366),
    ("Payerne", "Payerne", 490, "S", -7, 9.4, 490),
    ("Piotta", "Piotta", 990, "S", -7, 7.8, 1007),
    ("Pully", "Pully", 461, "S", -4, 10.9, 461),
    ("Robbia", "Robbia", 1078, "S", -8, 7.0, 1078),
    ("Rünenberg", "Rünenberg", 611, "S", -8, 9.1, 610),
    ("Samedan", "Samedan", 1709, "S", -18, 1.8, 1705),
    ("San Bernardino", "San Bernardino", 1639, "S", -11, 3.9, 1639),
    ("Scuol", "Scuol", 1298, "S", -12, 5.5, 1298),
    ("Schaffhausen", "Schaffhouse", 437, "S", -8, 9.4, 437),
    ("Sion", "Sion", 482, "S", -6, 10.1, 482),
    ("Zürich-MeteoSchweiz", "Zurich-Fluntern", 556, "S", -8, 9.4, 556),
    ("St. Gallen", "Saint-Gall", 779, "S", -9, 8.2, 779),
    ("Ulrichen", "Ulrichen", 1346, "S", -16, 3.7, 1345),
    ("Vaduz", "Vaduz", 460, "S", -8, 10.0, 460),
    ("Wynau", "Wynau", 422, "S", -7, 9.0, 422),
    ("Zermatt", "Zermatt", 1638, "S", -11, 4.3, 1638),
]

# Germany: (Land, PLZ, place, mean altitude of the postcode area m, Te, Te,m), DIN/TS 12831-1:2020-04
# postcode values (DWD data 1995-2012) as two public data sets give them; they agree on the check value
# Paderborn 33098 = -9.6 / 10.1 [S2]. Places of which no such value was found are not listed.
LAENDER = {
    "BW": "Baden-Württemberg", "BY": "Bayern", "BE": "Berlin", "BB": "Brandenburg",
    "HB": "Bremen", "HH": "Hamburg", "HE": "Hessen", "MV": "Mecklenburg-Vorpommern",
    "NI": "Niedersachsen", "NW": "Nordrhein-Westfalen", "RP": "Rheinland-Pfalz",
    "SL": "Saarland", "SN": "Sachsen", "ST": "Sachsen-Anhalt", "SH": "Schleswig-Holstein",
    "TH": "Thüringen",
}
GERMAN_LOCATIONS = [
    ("BE", "10115", "Berlin", 33, -11.1, 11.0),
    ("HH", "20095", "Hamburg", 6, -8.2, 10.6),
    ("BY", "80331", "München", 522, -11.1, 10.2),
    ("NW", "50667", "Köln", 61, -7.0, 12.0),
    ("HE", "60311", "Frankfurt am Main", 101, -9.2, 11.2),
    ("BW", "70173", "Stuttgart", 256, -9.3, 11.5),
    ("NW", "40213", "Düsseldorf", 43, -6.9, 11.8),
    ("SN", "04109", "Leipzig", 113, -11.7, 10.9),
    ("NW", "44135", "Dortmund", 98, -7.5, 11.4),
    ("NW", "45127", "Essen", 87, -7.1, 11.6),
    ("HB", "28195", "Bremen", 17, -8.6, 10.1),
    ("SN", "01067", "Dresden", 112, -12.3, 10.5),
    ("NI", "30159", "Hannover", 57, -10.0, 10.9),
    ("BY", "90402", "Nürnberg", 309, -11.3, 10.6),
    ("NW", "47051", "Duisburg", 41, -7.8, 11.2),
    ("NW", "53111", "Bonn", 65, -7.4, 11.7),
    ("NW", "48143", "Münster", 65, -7.9, 11.3),
    ("BW", "68159", "Mannheim", 100, -10.5, 11.3),
    ("BW", "76133", "Karlsruhe", 117, -9.3, 11.6),
    ("BY", "86150", "Augsburg", 495, -13.5, 9.1),
    ("HE", "65183", "Wiesbaden", 125, -8.8, 11.5),
    ("SH", "24103", "Kiel", 31, -7.9, 9.6),
    ("NW", "52062", "Aachen", 171, -7.1, 11.5),
    ("BW", "79098", "Freiburg im Breisgau", 272, -9.7, 11.4),
    ("MV", "18055", "Rostock", 0, -10.7, 9.3),
    ("HE", "34117", "Kassel", 184, -10.1, 10.3),
    ("TH", "99084", "Erfurt", 200, -11.9, 10.2),
    ("ST", "39104", "Magdeburg", 41, -12.0, 9.9),
    ("BY", "93047", "Regensburg", 341, -11.8, 10.0),
    ("NW", "33098", "Paderborn", 140, -9.6, 10.1),
    ("BY", "95028", "Hof", 511, -14.6, 7.8),
    ("BY", "82467", "Garmisch-Partenkirchen", 972, -15.3, 7.0),
    ("BY", "87561", "Oberstdorf", 892, -16.7, 6.5),
]

# Austria: place names only (no design temperature could be sourced).
AUSTRIAN_PLACES = [
    "Wien (W)", "Eisenstadt (B)", "Neusiedl am See (B)", "Oberwart (B)",
    "St. Pölten (NÖ)", "Wiener Neustadt (NÖ)", "Krems an der Donau (NÖ)", "Amstetten (NÖ)",
    "Zwettl (NÖ)", "Linz (OÖ)", "Wels (OÖ)", "Steyr (OÖ)", "Freistadt (OÖ)",
    "Salzburg (S)", "Zell am See (S)", "Bischofshofen (S)", "Graz (St)", "Leoben (St)",
    "Liezen (St)", "Klagenfurt (K)", "Villach (K)", "Spittal an der Drau (K)",
    "Innsbruck (T)", "Kufstein (T)", "Landeck (T)", "Lienz (T)", "Bregenz (V)",
    "Dornbirn (V)", "Feldkirch (V)", "Bludenz (V)",
]


def sort_key(text):
    """Alphabetical order ignoring accents and umlauts."""
    return unicodedata.normalize("NFKD", text).encode("ascii", "ignore").decode().lower()


def fnum(value, width, decimals=None):
    """Right-aligned number in a fixed column width (point as separator)."""
    if decimals is None:
        text = ("%d" % value) if float(value).is_integer() else ("%g" % value)
    else:
        text = "%.*f" % (decimals, value)
    if len(text) > width:
        raise ValueError("%s does not fit %d columns" % (text, width))
    return text.rjust(width)


def fixed(text, width):
    if len(text) > width:
        raise ValueError("'%s' longer than %d" % (text, width))
    return text.ljust(width)


def swiss_station_section(french):
    if french:
        key = ("A.4.R Stations de référence (40 stations SIA 2028). Altitude: liste WMO/MétéoSuisse; "
               "Te,Ref et Te,m: données climatiques SIA 2028 (2010, C1:2015), transcriptions "
               "publiques concordantes - à vérifier avec la SIA 2028 imprimée")
        head = fixed("Station", 28) + "   href" + " Te,Ref" + "   Te,m" + "  provenance"
        units = " " * 28 + "      m" + "     °C" + "     °C"
        first = "Saisie libre"
        remark = "Te,Ref/Te,m SIA 2028 (source secondaire), à vérifier"
        alt_sia = "; altitude selon SIA 2028"
        alt_other = "; SIA 2028: %d m"
    else:
        key = ("A.4.R Referenzstationen (40 Stationen SIA 2028). Höhe: WMO/MeteoSchweiz-Stationsliste; "
               "Te,Ref und Te,m: Klimadaten SIA 2028 (2010, C1:2015), übereinstimmende öffentliche "
               "Abschriften - mit der gedruckten SIA 2028 prüfen")
        head = fixed("Station", 28) + "   href" + " Te,Ref" + "   Te,m" + "  Herkunft"
        units = " " * 28 + "      m" + "     °C" + "     °C"
        first = "Eingabe von Hand"
        remark = "Te,Ref/Te,m SIA 2028 (Sekundärquelle), prüfen"
        alt_sia = "; Höhe nach SIA 2028"
        alt_other = "; SIA 2028: %d m"
    rows = [first]
    stations = sorted(SWISS_STATIONS, key=lambda s: sort_key(s[1] if french else s[0]))
    for de, fr, alt, alt_tag, te, tem, sia_alt in stations:
        name = fr if french else de
        row = fixed(name, 28) + fnum(alt, 7) + fnum(te, 7) + fnum(tem, 7, 1) + "  " + remark
        if alt_tag == "SIA":
            row += alt_sia
        elif sia_alt != alt:
            row += alt_other % sia_alt
        rows.append(row)
    return [key, head, units] + rows + ["---"]


def german_station_section():
    key = ("A.4.R Auslegungsorte. Te und Te,m nach DIN/TS 12831-1 (PLZ-Werte aus DWD-Daten, "
           "Sekundärquelle), Höhe = mittlere Höhe des PLZ-Gebiets: vor Gebrauch mit DIN/TS 12831-1 prüfen")
    head = (fixed("Land", 6) + fixed("PLZ", 5) + fixed(" Ort", 26) + fixed("Bundesland", 42)
            + "     Te" + " " * 8 + "   Te,m" + " " * 3 + "   href")
    units = " " * 79 + "     °C" + " " * 8 + "     °C" + " " * 3 + "      m"
    rows = [" " * 6 + " " * 5 + "Eingabe von Hand"]
    for land, plz, name, alt, te, tem in sorted(GERMAN_LOCATIONS, key=lambda r: sort_key(r[2])):
        row = (fixed(land, 6) + plz + fixed(name, 25) + fixed(" " + LAENDER[land], 43)
               + fnum(te, 7, 1) + " " * 8 + fnum(tem, 7, 1) + " " * 3 + fnum(alt, 7))
        assert len(row) == 111, row
        row += "  DIN/TS 12831-1 PLZ-Wert (Sekundärquelle), prüfen"
        rows.append(row)
    return [key, head, units] + rows + ["---"]


def austrian_station_section():
    key = ("A.4.R Orte - OHNE Norm-Außentemperatur: keine zitierfähige Quelle verfügbar. Te,Ref "
           "nach ÖNORM B 8110-5 bzw. OIB selbst eingeben (Eintrag 'Eingabe von Hand')")
    head = "Ort (Bundesland)"
    units = ""
    rows = ["Eingabe von Hand"] + sorted(AUSTRIAN_PLACES, key=sort_key)
    return [key, head, units] + rows + ["---"]


# ---------------------------------------------------------------------------
# Tables of the room calculation and the lookup lists
# ---------------------------------------------------------------------------

def ground_section(lang):
    # One depth limit covering every depth; the factor is fg1 = 1.45 (EN 12831:2003
    # Annex D, typical value [K]); no depth-dependent table could be sourced.
    if lang == "fr":
        key = ("A.2.3 Facteur de correction terrain fT,ann selon profondeur z - valeur indicative "
               "fg1 = 1.45 (EN 12831 annexe D), sans table par profondeur, à vérifier; eau "
               "souterraine non comprise")
        head = "z max  fT,ann"
    else:
        key = ("A.2.3 Temperatur-Korrekturfaktor Erdreich fT,ann nach Tiefe z - Richtwert "
               "fg1 = 1.45 (EN 12831 Anhang D), keine Tiefentabelle verfügbar, prüfen; "
               "Grundwasser nicht enthalten")
        head = "z bis  fT,ann"
    row = fnum(100.0, 7, 1) + fnum(1.45, 7, 2)
    return [key, head, row, "---"]


MIN_AIR = [  # EN 12831:2003 Table D.5a, typical values [K]
    ("Wohnraum (Standardwert)", "Pièce d'habitation (valeur standard)", 0.5),
    ("Küche oder Bad mit Fenster", "Cuisine ou salle de bains avec fenêtre", 1.5),
    ("Büroraum", "Bureau", 1.0),
    ("Besprechungsraum, Schulzimmer", "Salle de réunion, salle de classe", 2.0),
]


def min_air_section(lang):
    if lang == "fr":
        key = "A.2.11 Renouvellement d'air minimum nmin - valeurs typ. EN 12831:2003 tab. D.5a, à vérifier"
        head = fixed("Affectation du local", 56) + " nmin 1/h"
    else:
        key = "A.2.11 Mindestluftwechsel nmin - typische Werte EN 12831:2003 Tab. D.5a, mit Landesnorm prüfen"
        head = fixed("Raumart", 56) + " nmin 1/h"
    rows = [fixed(fr if lang == "fr" else de, 56) + fnum(n, 5, 1) for de, fr, n in MIN_AIR]
    return [key, head] + rows + ["---"]


INTERNAL_EN = [  # EN 12831-1:2017 Table B.14 (= EN 12831:2003 Table D.2) [S]
    ("Wohnraum", "Local d'habitation", 20),
    ("Badezimmer", "Salle de bains", 24),
    ("Einzelbüro", "Bureau individuel", 20),
    ("Grossraumbüro", "Bureau paysager", 20),
    ("Konferenzraum", "Salle de conférence", 20),
    ("Auditorium", "Auditoire", 20),
    ("Cafeteria, Restaurant", "Cafétéria, restaurant", 20),
    ("Schulzimmer", "Salle de classe", 20),
    ("Kinderkrippe", "Crèche", 20),
    ("Warenhaus", "Grand magasin", 16),
    ("Kirche", "Église", 15),
    ("Museum, Galerie", "Musée, galerie", 16),
]
INTERNAL_DIN = [  # DIN/TS 12831-1 style values from a secondary source [S2]
    ("Wohn- und Schlafraum (DIN/TS, prüfen)", 20),
    ("Büroraum (DIN/TS, prüfen)", 20),
    ("Bad, Dusche, Umkleideraum (DIN/TS, prüfen)", 24),
    ("beheizter Nebenraum, Treppenraum (DIN/TS,prüfen)", 15),
]


def internal_section(key_name, lang, with_din=False):
    if lang == "fr":
        key = key_name + " Températures intérieures - EN 12831-1:2017 tab. B.14 (l'annexe nationale peut différer)"
        head = fixed("Affectation", 49) + "Ti °C"
        rows = [fixed(fr, 49) + str(t) for de, fr, t in INTERNAL_EN]
    else:
        if with_din:
            key = key_name + " Norm-Innentemperaturen - EN 12831-1 Tab. B.14; Zeilen 'DIN/TS': Sekundärquelle, prüfen"
        else:
            key = key_name + " Norm-Innentemperaturen - EN 12831-1:2017 Tab. B.14 (nationaler Anhang kann abweichen)"
        head = fixed("Raumart", 49) + "Ti °C"
        rows = []
        if with_din:
            rows += [fixed(de, 49) + str(t) for de, t in INTERNAL_DIN]
        rows += [fixed(de, 49) + str(t) for de, fr, t in INTERNAL_EN]
    return [key, head] + rows + ["---"]


PICTURES = {
    "de": {
        "A.2.1": ("Wärmebrückenzuschlag dU", "b_Waermebrueckenzuschlag.bmp"),
        "A.2.4": ("Temperatur-Korrekturfaktor B", "b_Korrekturfaktor B.bmp"),
        "A.2.6": ("Temperaturzuschläge dTi* und dTk*", "b_Temperaturzuschlaege.bmp"),
        "A.2.7": ("Wärmespeicherfähigkeit Ceff", "b_Waermespeicherfaehigkeit Ceff.bmp"),
        "A.2.10": ("Luftdichtheit n50", "b_Luftdichtheit n50.bmp"),
    },
    "fr": {
        "A.2.1": ("Supplément pour ponts thermiques dU", "b Ponts thermiques.bmp"),
        "A.2.4": ("Facteur de correction de température B", "b Facteur de correction B.bmp"),
        "A.2.6": ("Suppléments de température dTi* et dTk*", "b Supplements de temperature.bmp"),
        "A.2.7": ("Capacité thermique Ceff", "b Capacite thermique Ceff.bmp"),
        "A.2.10": ("Perméabilité à l'air n50", "b Permeabilite n50.bmp"),
    },
}


def picture_section(lang, key, override=None):
    title, name = override or PICTURES[lang][key]
    return [key + " " + title + " (Bild)" if lang == "de" else key + " " + title + " (image)", name, "---"]


def standard_file(name, title, number, lang, stations, internal_key, din=False, n50_override=None):
    lines = [title, str(number)]
    lines += picture_section(lang, "A.2.1")
    lines += ground_section(lang)
    lines += picture_section(lang, "A.2.4")
    lines += picture_section(lang, "A.2.6")
    lines += picture_section(lang, "A.2.7")
    lines += picture_section(lang, "A.2.10", n50_override)
    lines += min_air_section(lang)
    lines += internal_section(internal_key, lang, with_din=din)
    lines += stations
    lines += ["==="]
    for line in lines:
        assert "SIA 384.201 " not in line and "Deutschland DIN EN 12831 Bbl 1:2008" not in line
    write_cp1252(name, lines)


def write_standard_files():
    standard_file(
        "Standard-SIA-d.txt",
        "Schweiz SN EN 12831-1 (SIA 384/2) - Richtwerte, vor Gebrauch prüfen",
        0, "de", swiss_station_section(False), "A.4.2")
    standard_file(
        "Standard-SIA-f.txt",
        "Suisse SN EN 12831-1 (SIA 384/2) - valeurs indicatives, à vérifier avant usage",
        1, "fr", swiss_station_section(True), "A.4.2")
    standard_file(
        "Standard-DIN.txt",
        "Deutschland DIN EN 12831-1 - Richtwerte aus Sekundärquellen, vor Gebrauch prüfen",
        2, "de", german_station_section(), "D.2", din=True,
        n50_override=("Luftdichtheit q env,50", "b_Luftdichtheit q50.bmp"))
    standard_file(
        "Standard-ÖNORM.txt",
        "Österreich ÖNORM EN 12831-1 - Te,Ref selbst eingeben, Richtwerte vor Gebrauch prüfen",
        3, "de", austrian_station_section(), "D.2")


# ---------------------------------------------------------------------------
# Material catalogs
# ---------------------------------------------------------------------------

# Remarks (German, French) naming the source; at most 25 characters so that
# the printed catalog shows them whole.
SRC = {
    "S": ("Quelle: BuildingSystems", "Source: BuildingSystems"),
    "T": ("Quelle: TEASER (RWTH)", "Source: TEASER (RWTH)"),
    "B": ("Quelle: BuildSysPro (EDF)", "Source: BuildSysPro (EDF)"),
    "S2": ("Sekundärquelle, prüfen", "Source second., vérifier"),
    "ISO": ("ISO 10456 typ., prüfen", "ISO 10456 typ., vérifier"),
    "DIN": ("DIN 4108-4 typ., prüfen", "DIN 4108-4 typ., vérifier"),
    "PRD": ("Richtwert, Produkt prüfen", "valeur typ., voir produit"),
    "SOIL": ("ISO 13370 Kat., prüfen", "ISO 13370 cat., vérifier"),
    "AIR": ("ISO 6946: R berechnet", "ISO 6946: R calculé"),
}

# Groups: (first code, German heading, French heading, materials)
# material: (German, French, rho, lambda, source)
CATALOG = [
    (1, "Mauerwerk", "Maçonnerie", [
        ("Vollziegel", "Brique pleine", 1800, 0.81, "S"),
        ("Vollziegel", "Brique pleine", 2000, 0.96, "DIN"),
        ("Hochlochziegel", "Brique perforée", 1200, 0.40, "S2"),
        ("Kalksandstein", "Brique silico-calcaire", 1000, 0.50, "DIN"),
        ("Kalksandstein", "Brique silico-calcaire", 1400, 0.70, "DIN"),
        ("Kalksandstein", "Brique silico-calcaire", 1800, 0.99, "DIN"),
        ("Kalksandstein", "Brique silico-calcaire", 2000, 1.1, "DIN"),
        ("Porenbeton-Mauerwerk", "Maçonnerie en béton cellulaire", 350, 0.09, "DIN"),
        ("Porenbeton-Mauerwerk", "Maçonnerie en béton cellulaire", 500, 0.13, "DIN"),
        ("Porenbeton-Mauerwerk", "Maçonnerie en béton cellulaire", 600, 0.16, "DIN"),
        ("Porenbeton-Mauerwerk", "Maçonnerie en béton cellulaire", 800, 0.21, "DIN"),
        ("Leichtbeton-Mauerwerk", "Maçonnerie en béton léger", 1200, 0.50, "S2"),
        ("Bims-Hohlblockstein", "Bloc creux en pierre ponce", 800, 0.32, "S2"),
        ("Bimsbeton", "Béton de pierre ponce", 672, 0.14, "T"),
        ("Lehmbaustoff", "Terre crue", 500, 0.14, "DIN"),
        ("Lehmbaustoff", "Terre crue", 1000, 0.35, "DIN"),
        ("Lehmbaustoff", "Terre crue", 2000, 1.1, "DIN"),
    ]),
    (51, "Naturstein", "Pierre naturelle", [
        ("Kristallines Gestein", "Roche cristalline", 2800, 3.5, "ISO"),
        ("Sedimentgestein", "Roche sédimentaire", 2600, 2.3, "ISO"),
        ("Sedimentgestein, leicht", "Roche sédimentaire légère", 1500, 0.85, "ISO"),
        ("Poröses Gestein (Lava)", "Roche poreuse (lave)", 1600, 0.55, "ISO"),
        ("Basalt (rho 2700-3000)", "Basalte (rho 2700-3000)", 2850, 3.5, "ISO"),
        ("Gneis (rho 2400-2700)", "Gneiss (rho 2400-2700)", 2550, 3.5, "ISO"),
        ("Granit (rho 2500-2700)", "Granit (rho 2500-2700)", 2600, 2.8, "ISO"),
        ("Marmor", "Marbre", 2800, 3.5, "ISO"),
        ("Schiefer (rho 2000-2800)", "Ardoise (rho 2000-2800)", 2400, 2.2, "ISO"),
        ("Kalkstein, extra weich", "Calcaire extra tendre", 1600, 0.85, "ISO"),
        ("Kalkstein, weich", "Calcaire tendre", 1800, 1.1, "ISO"),
        ("Kalkstein, halbhart", "Calcaire demi-dur", 2000, 1.4, "ISO"),
        ("Kalkstein, hart", "Calcaire dur", 2200, 1.7, "ISO"),
        ("Kalkstein, extra hart", "Calcaire extra dur", 2600, 2.3, "ISO"),
        ("Sandstein (Quarzit)", "Grès (quartzite)", 2600, 2.3, "ISO"),
        ("Sandstein", "Grès", 1980, 1.7, "T"),
        ("Naturbims", "Pierre ponce naturelle", 400, 0.12, "ISO"),
        ("Kunststein", "Pierre reconstituée", 1750, 1.3, "ISO"),
    ]),
    (101, "Beton", "Béton", [
        ("Beton mittlerer Rohdichte", "Béton de densité moyenne", 1800, 1.15, "ISO"),
        ("Beton mittlerer Rohdichte", "Béton de densité moyenne", 2000, 1.35, "ISO"),
        ("Beton mittlerer Rohdichte", "Béton de densité moyenne", 2200, 1.65, "ISO"),
        ("Beton hoher Rohdichte", "Béton haute densité", 2400, 2.00, "ISO"),
        ("Stahlbeton, 1 % Stahl", "Béton armé, 1 % d'acier", 2300, 2.3, "ISO"),
        ("Stahlbeton, 2 % Stahl", "Béton armé, 2 % d'acier", 2400, 2.5, "ISO"),
        ("Stahlbeton", "Béton armé", 2400, 2.3, "S2"),
        ("Normalbeton", "Béton normal", 2200, 2.1, "S2"),
        ("Beton", "Béton", 2300, 1.6, "T"),
        ("Leichtbeton", "Béton léger", 1200, 0.50, "S2"),
    ]),
    (151, "Mörtel und Putze", "Mortiers et enduits", [
        ("Kalkputz, Kalkzementputz", "Enduit chaux, chaux-ciment", 1800, 1.0, "DIN"),
        ("Kalkgipsputz, Gipsputz, Anhydritputz", "Enduit plâtre-chaux, plâtre, anhydrite", 1400, 0.70, "DIN"),
        ("Gipsputz ohne Zuschlag", "Enduit plâtre pur", 1200, 0.51, "DIN"),
        ("Leichtputz (rho < 1300)", "Enduit léger (rho < 1300)", 1300, 0.56, "DIN"),
        ("Leichtputz (rho < 1000)", "Enduit léger (rho < 1000)", 1000, 0.38, "DIN"),
        ("Leichtputz (rho < 700)", "Enduit léger (rho < 700)", 700, 0.25, "DIN"),
        ("Kunstharzputz", "Enduit synthétique", 1100, 0.70, "DIN"),
        ("Zementmörtel", "Mortier de ciment", 2000, 1.6, "DIN"),
        ("Gips-Dämmputz", "Enduit plâtre isolant", 600, 0.18, "ISO"),
        ("Gipsputz", "Enduit plâtre", 1000, 0.40, "ISO"),
        ("Gipsputz", "Enduit plâtre", 1300, 0.57, "ISO"),
        ("Gips-Sand-Putz", "Enduit plâtre-sable", 1600, 0.80, "ISO"),
        ("Kalk-Sand-Putz", "Enduit chaux-sable", 1600, 0.80, "ISO"),
        ("Zement-Sand-Putz", "Enduit ciment-sable", 1800, 1.00, "ISO"),
    ]),
    (201, "Estriche", "Chapes", [
        ("Zementestrich", "Chape ciment", 2000, 1.4, "DIN"),
        ("Calciumsulfat-Estrich (Anhydrit)", "Chape sulfate de calcium (anhydrite)", 2100, 1.2, "DIN"),
        ("Magnesiaestrich", "Chape magnésienne", 1400, 0.47, "DIN"),
        ("Magnesiaestrich", "Chape magnésienne", 2300, 0.70, "DIN"),
        ("Gussasphaltestrich", "Chape asphalte coulé", 2300, 0.90, "DIN"),
    ]),
    (251, "Wärmedämmstoffe", "Isolants thermiques", [
        ("EPS Polystyrol expandiert", "Polystyrène expansé (PSE)", 20, 0.035, "S2"),
        ("XPS Polystyrol extrudiert", "Polystyrène extrudé (XPS)", 35, 0.035, "S2"),
        ("Mineralwolle", "Laine minérale", 30, 0.035, "S2"),
        ("Glaswolle", "Laine de verre", 20, 0.035, "PRD"),
        ("Steinwolle", "Laine de roche", 60, 0.036, "PRD"),
        ("PUR/PIR-Hartschaum", "Polyuréthane / polyisocyanurate", 35, 0.025, "S2"),
        ("Phenolharz-Hartschaum", "Mousse phénolique", 40, 0.022, "PRD"),
        ("Holzfaserdämmplatte", "Panneau isolant en fibre de bois", 160, 0.040, "S2"),
        ("Holzfaserdämmstoff 040", "Isolant en fibre de bois 040", 110, 0.040, "S"),
        ("Holzfaserdämmplatte", "Panneau isolant en fibre de bois", 200, 0.045, "PRD"),
        ("Zellulose, eingeblasen", "Ouate de cellulose insufflée", 50, 0.040, "S2"),
        ("Korkplatte expandiert", "Liège expansé", 120, 0.042, "PRD"),
        ("Schaumglas", "Verre cellulaire", 130, 0.040, "PRD"),
        ("Schafwolle", "Laine de mouton", 20, 0.040, "PRD"),
        ("Hanf, Flachs", "Chanvre, lin", 40, 0.042, "PRD"),
        ("Perlite expandiert, lose", "Perlite expansée en vrac", 90, 0.050, "PRD"),
        ("Blähton, lose", "Argile expansée en vrac", 350, 0.13, "PRD"),
        ("Blähton", "Argile expansée", 719, 0.13, "T"),
        ("Calciumsilikatplatte", "Panneau de silicate de calcium", 270, 0.069, "T"),
        ("Basaltfaser-Dämmstoff", "Isolant en fibre de basalte", 53, 0.043, "T"),
        ("Vakuum-Isolationspaneel (Bemessungswert)", "Panneau isolant sous vide (valeur de calcul)", 200, 0.008, "PRD"),
        ("Aerogel-Dämmmatte", "Matelas d'aérogel", 150, 0.017, "PRD"),
    ]),
    (351, "Holz und Holzwerkstoffe", "Bois et panneaux à base de bois", [
        ("Nadelholz (Vollholz)", "Bois résineux (bois massif)", 500, 0.13, "B"),
        ("Brettschichtholz", "Bois lamellé-collé", 500, 0.13, "S2"),
        ("Holz", "Bois", 450, 0.12, "ISO"),
        ("Holz", "Bois", 700, 0.18, "ISO"),
        ("Sperrholz", "Contreplaqué", 300, 0.09, "ISO"),
        ("Sperrholz", "Contreplaqué", 500, 0.13, "ISO"),
        ("Sperrholz", "Contreplaqué", 700, 0.17, "ISO"),
        ("Sperrholz", "Contreplaqué", 1000, 0.24, "ISO"),
        ("Zementgebundene Spanplatte", "Panneau de particules liées au ciment", 1200, 0.23, "ISO"),
        ("Spanplatte", "Panneau de particules", 300, 0.10, "ISO"),
        ("Spanplatte", "Panneau de particules", 600, 0.14, "ISO"),
        ("Spanplatte", "Panneau de particules", 900, 0.18, "ISO"),
        ("OSB-Platte", "Panneau OSB", 650, 0.13, "ISO"),
        ("Holzfaserplatte, MDF", "Panneau de fibres, MDF", 250, 0.07, "ISO"),
        ("Holzfaserplatte, MDF", "Panneau de fibres, MDF", 400, 0.10, "ISO"),
        ("Holzfaserplatte, MDF", "Panneau de fibres, MDF", 600, 0.14, "ISO"),
        ("Holzfaserplatte, MDF", "Panneau de fibres, MDF", 800, 0.18, "ISO"),
    ]),
    (401, "Gips und Gipsplatten", "Plâtre et plaques de plâtre", [
        ("Gipskartonplatte", "Plaque de plâtre cartonnée", 800, 0.25, "S"),
        ("Gipskartonplatte", "Plaque de plâtre cartonnée", 700, 0.21, "ISO"),
        ("Gips", "Plâtre", 600, 0.18, "ISO"),
        ("Gips", "Plâtre", 900, 0.30, "ISO"),
        ("Gips", "Plâtre", 1200, 0.43, "ISO"),
        ("Gips", "Plâtre", 1500, 0.56, "ISO"),
    ]),
    (451, "Metalle", "Métaux", [
        ("Aluminiumlegierung", "Alliage d'aluminium", 2800, 160, "ISO"),
        ("Bronze", "Bronze", 8700, 65, "ISO"),
        ("Messing", "Laiton", 8400, 120, "ISO"),
        ("Kupfer", "Cuivre", 8900, 380, "ISO"),
        ("Gusseisen", "Fonte", 7500, 50, "ISO"),
        ("Stahl", "Acier", 7800, 50, "ISO"),
        ("Nichtrostender Stahl, austenitisch", "Acier inoxydable austénitique", 7900, 17, "ISO"),
        ("Nichtrostender Stahl, ferritisch", "Acier inoxydable ferritique", 7900, 30, "ISO"),
        ("Zink", "Zinc", 7200, 110, "ISO"),
    ]),
    (501, "Glas", "Verre", [
        ("Kalk-Natronglas (Floatglas)", "Verre sodocalcique (float)", 2500, 1.00, "ISO"),
        ("Quarzglas", "Verre de quartz", 2200, 1.40, "ISO"),
        ("Glasmosaik", "Mosaïque de verre", 2000, 1.20, "ISO"),
    ]),
    (551, "Bodenbeläge und Fliesen", "Revêtements de sol et carrelages", [
        ("Gummi", "Caoutchouc", 1200, 0.17, "ISO"),
        ("Kunststoffbelag", "Revêtement plastique", 1700, 0.25, "ISO"),
        ("Unterlage, Schaumgummi/Schaumkunststoff", "Sous-couche alvéolaire", 270, 0.10, "ISO"),
        ("Unterlage, Filz", "Sous-couche feutre", 120, 0.05, "ISO"),
        ("Unterlage, Wolle", "Sous-couche laine", 200, 0.06, "ISO"),
        ("Unterlage, Kork (rho < 200)", "Sous-couche liège (rho < 200)", 200, 0.05, "ISO"),
        ("Korkfliesen (rho > 400)", "Dalles de liège (rho > 400)", 400, 0.065, "ISO"),
        ("Teppich, Textilbelag", "Moquette, revêtement textile", 200, 0.06, "ISO"),
        ("Linoleum", "Linoléum", 1200, 0.17, "ISO"),
        ("Keramik-/Porzellanfliesen", "Carrelage céramique / grès", 2300, 1.3, "ISO"),
        ("Kunststofffliesen", "Carreaux plastiques", 1000, 0.20, "ISO"),
    ]),
    (601, "Dach und Abdichtung", "Toiture et étanchéité", [
        ("Dachziegel, Ton", "Tuile en terre cuite", 2000, 1.0, "ISO"),
        ("Dachstein, Beton", "Tuile en béton", 2100, 1.5, "ISO"),
        ("Asphalt", "Asphalte", 2100, 0.70, "ISO"),
        ("Bitumen, rein", "Bitume pur", 1050, 0.17, "ISO"),
        ("Bitumenbahn", "Membrane bitumineuse", 1100, 0.23, "ISO"),
    ]),
    (651, "Kunststoffe, Gummi, Dichtstoffe", "Plastiques, caoutchoucs, mastics", [
        ("Acryl", "Acrylique", 1050, 0.20, "ISO"),
        ("Polycarbonat", "Polycarbonate", 1200, 0.20, "ISO"),
        ("PTFE", "PTFE", 2200, 0.25, "ISO"),
        ("PVC hart", "PVC rigide", 1390, 0.17, "ISO"),
        ("PMMA", "PMMA", 1180, 0.18, "ISO"),
        ("Polyamid", "Polyamide", 1150, 0.25, "ISO"),
        ("Polyamid 6.6 mit 25 % Glasfasern", "Polyamide 6.6 chargé 25 % verre", 1450, 0.30, "ISO"),
        ("Polyethylen hoher Dichte", "Polyéthylène haute densité", 980, 0.50, "ISO"),
        ("Polyethylen niedriger Dichte", "Polyéthylène basse densité", 920, 0.33, "ISO"),
        ("Polystyrol, kompakt", "Polystyrène compact", 1050, 0.16, "ISO"),
        ("Polypropylen", "Polypropylène", 910, 0.22, "ISO"),
        ("Polyurethan, kompakt", "Polyuréthane compact", 1200, 0.25, "ISO"),
        ("Epoxidharz", "Résine époxy", 1200, 0.20, "ISO"),
        ("Phenolharz", "Résine phénolique", 1300, 0.30, "ISO"),
        ("Polyesterharz", "Résine polyester", 1400, 0.19, "ISO"),
        ("Naturkautschuk", "Caoutchouc naturel", 910, 0.13, "ISO"),
        ("Neopren", "Néoprène", 1240, 0.23, "ISO"),
        ("Butylkautschuk", "Caoutchouc butyle", 1200, 0.24, "ISO"),
        ("EPDM", "EPDM", 1150, 0.25, "ISO"),
        ("Schaumgummi", "Caoutchouc mousse", 70, 0.06, "ISO"),
        ("Silikon ohne Füllstoff", "Silicone sans charge", 1200, 0.35, "ISO"),
        ("Silikon mit Füllstoff", "Silicone chargé", 1450, 0.50, "ISO"),
        ("PU-Schaum (Fugenschaum)", "Mousse PU (joints)", 70, 0.05, "ISO"),
        ("PE-Schaum", "Mousse polyéthylène", 70, 0.05, "ISO"),
    ]),
    # The heading carries none of the three marks: a heading code entered as a
    # layer must not pass for an air layer.
    (701, "Ruhende Luftschichten (Richtung des Wärmestroms am Zeilenende)",
     "Lames d'air non ventilées (sens du flux en fin de ligne)", [
        ("Luftschicht ruhend, Wärmestrom aufwärts -'-", "Lame d'air non ventilée, flux montant -'-", 1, 0, "AIR"),
        ("Luftschicht ruhend, Wärmestrom horizontal <->", "Lame d'air non ventilée, flux horizontal <->", 1, 0, "AIR"),
        ("Luftschicht ruhend, Wärmestrom abwärts -.-", "Lame d'air non ventilée, flux descendant -.-", 1, 0, "AIR"),
    ]),
    (751, "Erdreich (letzte Schicht erdberührter Bauteile, Dicke 0)",
     "Terrain (dernière couche des éléments contre terre, épaisseur 0)", [
        ("Erdreich Ton oder Schluff (rho 1200-1800)", "Terrain argile ou limon (rho 1200-1800)", 1500, 1.5, "SOIL"),
        ("Erdreich Sand oder Kies (rho 1700-2200)", "Terrain sable ou gravier (rho 1700-2200)", 1950, 2.0, "SOIL"),
        ("Erdreich homogener Fels", "Terrain roche homogène", 2800, 3.5, "SOIL"),
    ]),
]


def fmt_la(la):
    text = repr(float(la))
    return text[:-2] if text.endswith(".0") else text


def write_catalogs():
    for name, fr in (("Baukat.txt", False), ("Catmat.txt", True)):
        lines = ["BAUSTOFF-KATALOG", "", "", '"Code","Baustoff","rho[kg/m3]","lamda[W/mK]"', ""]
        for first, head_de, head_fr, materials in CATALOG:
            code = first
            lines.append('%d,"%s",0,0,""' % (code, head_fr if fr else head_de))
            for de, fr_name, rho, la, src in materials:
                code += 1
                assert code < first + 50, head_de
                mat = fr_name if fr else de
                rem = SRC[src][1 if fr else 0]
                assert '"' not in mat and '"' not in rem and len(rem) <= 25, (mat, rem)
                if len(mat) > 50:
                    raise ValueError("designation longer than 50: " + mat)
                lines.append('%d,"%s",%d,%s,"%s"' % (code, mat, rho, fmt_la(la), rem))
        write_cp1252(name, lines)


# ---------------------------------------------------------------------------
# User settings
# ---------------------------------------------------------------------------

def write_settings():
    lines = [
        "0,0",                      # 1: 0, Sprak
        '"Courier New",0,9',        # 2: normal print font (fixed pitch; 9 pt fits 100 columns on A4)
        '"Courier New",-1,12',      # 3: title print font
        "3,5",                      # 4: top margin in lines, left margin in columns
        "11.2",                     # 5: usable page height in inches (A4 11.69 less a bottom margin)
        '""',                       # 6: folder of project files (empty: program folder)
        '""',                       # 7: folder of import files
        '""',                       # 8: empty
        "",                         # 9: reserved
        "",                         # 10: reserved
    ] + [""] * 12                   # 11-22: default project-party lines
    write_cp1252("Userh.txt", lines)


if __name__ == "__main__":
    os.makedirs(DATA, exist_ok=True)
    write_standard_files()
    write_catalogs()
    write_settings()
