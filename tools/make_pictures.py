#!/usr/bin/env python3
"""Draws the explanatory pictures of data/ (Windows bitmaps) with ImageMagick.

Each picture is a list of drawing primitives turned into an ImageMagick MVG
script and rendered by /usr/bin/convert (ImageMagick 6) into an 8-bit
palette BMP. Figures shown in a picture come from data/SOURCES.md and say
where they come from.

Usage: python3 tools/make_pictures.py [DATA_DIR]
"""
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "..", "data")
CONVERT = "/usr/bin/convert"  # ImageMagick itself, not a wrapper earlier on PATH
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
W, H = 800, 560

BLACK, GREY, LIGHT = "#000000", "#7f7f7f", "#d9d9d9"
RED, BLUE, GREEN = "#c00000", "#0050b0", "#207020"
WARM, COLD, GLASS = "#ffd8c8", "#d0e4ff", "#bfe6f2"
INSUL, EARTH, CONCRETE = "#fff08a", "#c8a878", "#b8b8b8"


def quote(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


class Picture:
    def __init__(self, title):
        self.cmds = []
        self.text(20, 36, title, 22, bold=True)
        self.line(20, 48, W - 20, 48, GREY, 1)

    def rect(self, x0, y0, x1, y1, fill="none", stroke=BLACK, width=1.5):
        self.cmds.append("push graphic-context fill '%s' stroke '%s' stroke-width %g rectangle %g,%g %g,%g "
                         "pop graphic-context" % (fill, stroke, width, x0, y0, x1, y1))

    def poly(self, points, fill="none", stroke=BLACK, width=1.5):
        pts = " ".join("%g,%g" % p for p in points)
        self.cmds.append("push graphic-context fill '%s' stroke '%s' stroke-width %g polygon %s "
                         "pop graphic-context" % (fill, stroke, width, pts))

    def line(self, x0, y0, x1, y1, color=BLACK, width=1.5, dash=None):
        dash_cmd = ("stroke-dasharray %s " % dash) if dash else ""
        self.cmds.append("push graphic-context fill none stroke '%s' stroke-width %g %sline %g,%g %g,%g "
                         "pop graphic-context" % (color, width, dash_cmd, x0, y0, x1, y1))

    def arrow(self, x0, y0, x1, y1, color=RED, width=3, head=10):
        import math
        self.line(x0, y0, x1, y1, color, width)
        a = math.atan2(y1 - y0, x1 - x0)
        p1 = (x1 - head * math.cos(a - 0.45), y1 - head * math.sin(a - 0.45))
        p2 = (x1 - head * math.cos(a + 0.45), y1 - head * math.sin(a + 0.45))
        self.poly([(x1, y1), p1, p2], fill=color, stroke=color, width=1)

    def text(self, x, y, text, size=15, color=BLACK, bold=False, anchor="start"):
        self.cmds.append("push graphic-context font '%s' font-size %g fill '%s' stroke none text-anchor %s "
                         "text %g,%g %s pop graphic-context"
                         % (FONT_BOLD if bold else FONT, size, color, anchor, x, y, quote(text)))

    def lines(self, x, y, rows, size=15, step=None, color=BLACK):
        step = step or size + 6
        for i, row in enumerate(rows):
            bold = row.startswith("*")
            self.text(x, y + i * step, row.lstrip("*"), size, color, bold)

    def table(self, x, y, rows, cols, size=15, step=21):
        """Rows of cells; cell i starts at x + cols[i]."""
        for r, row in enumerate(rows):
            for c, cell in enumerate(row):
                self.text(x + cols[c], y + r * step, cell, size, BLACK, r == 0 and c > 0)

    def dim_h(self, x0, x1, y, label, color=BLUE, below=False):
        self.line(x0, y, x1, y, color, 1.2)
        self.line(x0, y - 6, x0, y + 6, color, 1.2)
        self.line(x1, y - 6, x1, y + 6, color, 1.2)
        self.text((x0 + x1) / 2, y + (18 if below else -6), label, 15, color, True, "middle")

    def dim_v(self, x, y0, y1, label, color=BLUE, left=False):
        self.line(x, y0, x, y1, color, 1.2)
        self.line(x - 6, y0, x + 6, y0, color, 1.2)
        self.line(x - 6, y1, x + 6, y1, color, 1.2)
        self.text(x + (-8 if left else 8), (y0 + y1) / 2 + 5, label, 15, color, True, "end" if left else "start")

    def earth(self, x0, y0, x1, y1):
        self.rect(x0, y0, x1, y1, EARTH, "none", 0)
        step = 14
        x = x0 - (y1 - y0)
        while x < x1:
            xa, ya, xb, yb = x, y1, x + (y1 - y0), y0
            if xa < x0:
                ya -= x0 - xa
                xa = x0
            if xb > x1:
                yb += xb - x1
                xb = x1
            if ya >= yb:
                self.line(xa, ya, xb, yb, "#a08050", 1)
            x += step

    def save(self, name):
        # The drawing goes in as an argument: ImageMagick's default policy refuses "@file".
        subprocess.run([CONVERT, "-size", "%dx%d" % (W, H), "xc:white", "-draw", " ".join(self.cmds),
                        "-colors", "64", "-type", "Palette", "-compress", "RLE",
                        "BMP3:" + os.path.join(DATA, name)], check=True)


# ---------------------------------------------------------------------------

def thermal_bridges(fr):
    p = Picture("Supplément pour ponts thermiques  dU  (ΔU_TB)" if fr
                else "Wärmebrückenzuschlag  dU  (ΔU_TB)")
    # Section through an external wall with a floor slab passing through the insulation.
    p.rect(60, 80, 100, 470, CONCRETE)          # masonry
    p.rect(100, 80, 140, 250, INSUL)             # insulation above the slab
    p.rect(100, 290, 140, 470, INSUL)            # insulation below the slab
    p.rect(60, 250, 330, 290, CONCRETE)          # slab through the wall
    p.rect(140, 250, 150, 290, CONCRETE)
    p.text(80, 75, "innen" if not fr else "intérieur", 13, GREY, anchor="middle")
    p.text(35, 75, "", 13)
    p.text(170, 75, "aussen" if not fr else "extérieur", 13, GREY, anchor="middle")
    for y in (255, 270, 285):
        p.arrow(200, y - 5, 280, y - 5, RED, 3)
    p.arrow(180, 150, 215, 150, RED, 1.5, 7)
    p.arrow(180, 380, 215, 380, RED, 1.5, 7)
    p.text(175, 330, "Wärmebrücke" if not fr else "pont thermique", 14, RED, True)
    x = 360
    if fr:
        rows = ["*Méthode simplifiée:", "U corrigé = U + dU  (par ligne du local)",
                "Programme: colonne dU, 0 … 0.15 W/m²K", "",
                "*Valeurs par défaut  dU  [W/m²K]:",
                "0.02  construction neuve, ponts thermiques",
                "         minimisés au-delà des règles de l'art",
                "0.05  construction neuve selon les règles de l'art",
                "0.10  tous les autres bâtiments",
                "0.15  isolation intérieure interrompue par",
                "         des dalles massives", "",
                "Ou bien: ponts thermiques un à un comme",
                "éléments Psi [W/mK] / Chi [W/K], alors dU = 0."]
        src = "Valeurs: EN 12831-1:2017 tableau B.1 (l'annexe nationale peut différer)"
    else:
        rows = ["*Vereinfachtes Verfahren:", "U korrigiert = U + dU  (je Raumzeile)",
                "Programm: Spalte dU, 0 … 0.15 W/m²K", "",
                "*Vorgabewerte  dU  [W/m²K]:",
                "0.02  Neubau, Wärmebrücken über die anerkannten",
                "         Regeln hinaus minimiert",
                "0.05  Neubau nach anerkannten Regeln",
                "0.10  alle übrigen Gebäude",
                "0.15  überwiegend Innendämmung, durch",
                "         Massivdecken unterbrochen", "",
                "Oder: Wärmebrücken einzeln als Bauteile",
                "Psi [W/mK] / Chi [W/K] erfassen, dann dU = 0."]
        src = "Werte: EN 12831-1:2017 Tabelle B.1 (der nationale Anhang kann abweichen)"
    p.lines(x, 90, rows, 15)
    p.text(20, 540, src, 13, GREY)
    p.save("b Ponts thermiques.bmp" if fr else "b_Waermebrueckenzuschlag.bmp")


def correction_b(fr):
    p = Picture("Facteur de correction de température  B" if fr else "Temperatur-Korrekturfaktor  B")
    # plan: outside (left), heated room (centre), unheated space (right), heated neighbour (below)
    p.rect(20, 70, 70, 330, COLD, "none")
    p.text(45, 200, "Te", 18, BLUE, True, "middle")
    p.rect(70, 90, 250, 250, WARM)
    p.text(160, 160, "Ti", 20, RED, True, "middle")
    p.text(160, 185, "local chauffé" if fr else "beheizter Raum", 13, anchor="middle")
    p.rect(250, 90, 340, 250, LIGHT)
    p.text(295, 160, "θu", 18, BLACK, True, "middle")
    p.text(295, 185, "non chauffé" if fr else "unbeheizt", 12, anchor="middle")
    p.rect(70, 250, 250, 330, "#ffe9b0")
    p.text(160, 285, "Tj / Tn", 16, BLACK, True, "middle")
    p.text(160, 305, "voisin chauffé" if fr else "beheizter Nachbar", 12, anchor="middle")
    p.line(70, 90, 70, 250, BLACK, 5)
    p.text(75, 82, "B = 1", 14, BLUE, True)
    p.text(255, 82, "0 < B < 1", 14, BLACK, True)
    p.text(75, 345, "B = 0", 14, GREEN, True)
    p.text(20, 385, "B = (Ti − θu) / (Ti − Te)", 17, BLACK, True)
    if fr:
        notes = ["B = 1: air extérieur", "0 < B < 1: local non chauffé",
                 "B = 0: local voisin chauffé, saisir", "Tj et Tn dans la ligne du local"]
        head = "*Valeurs par défaut b_u pour locaux non chauffés:"
        rows = [("local avec 1 paroi extérieure", "0.4"), ("2 parois ext., sans porte ext.", "0.5"),
                ("2 parois ext. avec portes ext. (hall, garage)", "0.6"),
                ("3 parois ext. et plus (escalier ext.)", "0.8"), ("sous-sol sans fenêtres/portes ext.", "0.5"),
                ("sous-sol avec fenêtres/portes ext.", "0.8"), ("comble très ventilé (tuiles sans sous-toit)", "1.0"),
                ("autre comble non isolé", "0.9"), ("comble isolé", "0.7"),
                ("circulation intérieure sans paroi ext., n ≤ 0.5/h", "0 (*)"),
                ("circulation librement ventilée", "1.0"), ("plancher sur vide sanitaire", "0.8")]
        foot = ["sous-sol: plus de 70 % des parois ext. contre terre.",
                "(*) B = 0 signifie dans le programme local voisin chauffé: saisir Tj = Tn = θu."]
        src = "Valeurs: EN 12831-1:2017 tableau B.2 (l'annexe nationale peut différer)"
    else:
        notes = ["B = 1: Aussenluft", "0 < B < 1: unbeheizter Raum",
                 "B = 0: beheizter Nachbarraum, Tj und", "Tn in der Raumzeile eingeben"]
        head = "*Vorgabewerte b_u für unbeheizte Räume:"
        rows = [("Raum mit 1 Aussenwand", "0.4"), ("2 Aussenwände, ohne Aussentüren", "0.5"),
                ("2 Aussenwände mit Aussentüren (Halle, Garage)", "0.6"),
                ("3 und mehr Aussenwände (Treppenhaus aussen)", "0.8"),
                ("Keller ohne Fenster/Aussentüren", "0.5"), ("Keller mit Fenstern/Aussentüren", "0.8"),
                ("Dachraum, stark belüftet (Ziegel ohne Unterdach)", "1.0"),
                ("anderer ungedämmter Dachraum", "0.9"), ("gedämmter Dachraum", "0.7"),
                ("innere Verkehrsfläche ohne Aussenwand, n ≤ 0.5/h", "0 (*)"),
                ("frei belüftete Verkehrsfläche", "1.0"), ("aufgeständerter Boden (Kriechkeller)", "0.8")]
        foot = ["Keller: mehr als 70 % der Aussenwandfläche erdberührt.",
                "(*) B = 0 heisst im Programm beheizter Nachbarraum: Tj = Tn = θu eingeben."]
        src = "Werte: EN 12831-1:2017 Tabelle B.2 (der nationale Anhang kann abweichen)"
    p.lines(20, 412, notes, 14, 20)
    p.text(360, 78, head.lstrip("*"), 15, BLACK, True)
    for i, (label, value) in enumerate(rows):
        y = 104 + i * 24
        p.text(360, y, label, 13)
        p.text(780, y, value, 14, BLACK, True, "end")
    p.lines(20, 500, foot, 13, 19, GREY)
    p.text(20, 545, src, 13, GREY)
    p.save("b Facteur de correction B.bmp" if fr else "b_Korrekturfaktor B.bmp")


def surcharges(fr):
    p = Picture("Suppléments de température  dTi*  et  dTk*" if fr else "Temperaturzuschläge  dTi*  und  dTk*")
    # high room: warm air at the ceiling, design temperature in the occupied zone
    x0, x1, y0, y1 = 30, 310, 90, 470
    steps = ["#ffb8a0", "#ffc8b4", "#ffd8c8", "#ffe6da", "#fff0e8"]
    h = (y1 - y0) / len(steps)
    for i, c in enumerate(steps):
        p.rect(x0, y0 + i * h, x1, y0 + (i + 1) * h, c, "none", 0)
    p.rect(x0, y0, x1, y1, "none", BLACK, 4)
    p.dim_v(x1 + 18, y0, y1, "")
    p.text(x1 + 26, y0 + 20, "h ≥ 4 m", 15, BLUE, True)
    p.rect(x0 + 20, y1 - 40, x0 + 110, y1 - 8, "#f0f0f0", GREY)
    p.text(x0 + 65, y1 - 19, "Heizung" if not fr else "chauffage", 12, GREY, anchor="middle")
    p.arrow(x0 + 65, y1 - 50, x0 + 65, y0 + 40, RED, 2, 9)
    p.text(x0 + 80, y0 + 30, "Ti + dTk*  (Dach)" if not fr else "Ti + dTk*  (toiture)", 15, RED, True)
    p.text(x0 + 130, (y0 + y1) / 2, "Ti + dTi*  (Luft)" if not fr else "Ti + dTi*  (air)", 15, BLACK, True)
    p.text(x0 + 130, y1 - 20, "Ti", 16, BLACK, True)
    x = 425
    if fr:
        rows = ["*Locaux hauts (hauteur moyenne ≥ 4 m):",
                "l'air est plus chaud sous le plafond que dans",
                "la zone d'occupation.", "",
                "*dTk*  par ligne du local:",
                "la transmission de l'élément est calculée",
                "avec Ti + dTk*.", "",
                "*dTi*  par local:",
                "la ventilation est calculée avec Ti + dTi*.", "",
                "Au-dessous de 4 m le programme met dTi* et",
                "dTk* à 0.", "",
                "Valeurs selon le mode de chauffage et la",
                "hauteur: EN 12831-1 annexe B (B.2.6) et",
                "annexe nationale."]
    else:
        rows = ["*Hohe Räume (mittlere Raumhöhe ≥ 4 m):",
                "unter der Decke ist die Luft wärmer als im",
                "Aufenthaltsbereich.", "",
                "*dTk*  je Raumzeile:",
                "die Transmission des Bauteils wird mit",
                "Ti + dTk* gerechnet.", "",
                "*dTi*  je Raum:",
                "die Lüftung wird mit Ti + dTi* gerechnet.", "",
                "Unter 4 m setzt das Programm dTi* und dTk*",
                "auf 0.", "",
                "Werte je nach Heizsystem und Raumhöhe:",
                "EN 12831-1 Anhang B (B.2.6) und nationaler",
                "Anhang."]
    p.lines(x, 90, rows, 14, 21)
    p.save("b Supplements de temperature.bmp" if fr else "b_Temperaturzuschlaege.bmp")


def capacity(fr):
    p = Picture("Capacité thermique effective  Ceff  [Wh/(m³K)]" if fr
                else "Wirksame Wärmespeicherfähigkeit  Ceff  [Wh/(m³K)]")
    # light and heavy construction side by side
    def house(x, fill, label, value):
        p.poly([(x, 230), (x + 110, 140), (x + 220, 230)], fill, BLACK, 2)
        p.rect(x + 10, 230, x + 210, 380, "white", BLACK, 2)
        p.rect(x + 10, 230, x + 10 + (8 if fill == LIGHT else 22), 380, fill, BLACK, 1)
        p.rect(x + 210 - (8 if fill == LIGHT else 22), 230, x + 210, 380, fill, BLACK, 1)
        p.rect(x + 10, 300, x + 210, 300 + (4 if fill == LIGHT else 14), fill, BLACK, 1)
        p.text(x + 110, 410, label, 15, BLACK, True, "middle")
        p.text(x + 110, 435, value, 15, BLUE, True, "middle")
    if fr:
        house(40, LIGHT, "léger (ossature bois)", "env. 10 … 15")
        house(300, CONCRETE, "lourd (béton, maçonnerie)", "env. 50")
        rows = ["*Effet:", "Ceff fixe la constante de", "temps τ de la zone et donc",
                "la correction dTτ de la", "température extérieure", "(CH, D; pas en A).", "",
                "*Domaine admis:", "2.5 … 100 Wh/(m³K)"]
        src = ["Valeurs indicatives DIN V 4108-6: léger 15, lourd 50 Wh/(m³K) - à vérifier.",
               "Constructions mixtes: valeur intermédiaire."]
    else:
        house(40, LIGHT, "leicht (Holzbau)", "ca. 10 … 15")
        house(300, CONCRETE, "schwer (Beton, Mauerwerk)", "ca. 50")
        rows = ["*Wirkung:", "Ceff bestimmt die Zeit-", "konstante τ der Zone und",
                "damit die Korrektur dTτ", "der Aussentemperatur", "(CH, D; nicht A).", "",
                "*Zulässig:", "2.5 … 100 Wh/(m³K)"]
        src = ["Richtwerte DIN V 4108-6: leicht 15, schwer 50 Wh/(m³K) - prüfen.",
               "Gemischte Bauweise: Zwischenwert."]
    p.lines(570, 110, rows, 15)
    p.lines(20, 490, src, 14, 22, GREY)
    p.save("b Capacite thermique Ceff.bmp" if fr else "b_Waermespeicherfaehigkeit Ceff.bmp")


def tightness(fr, q50=False):
    if q50:
        title = "Luftdurchlässigkeit  q env,50  [m³/(h·m²)]"
    else:
        title = ("Perméabilité à l'air  n50  [1/h]" if fr else "Luftdichtheit  n50  [1/h]")
    p = Picture(title)
    # house with a blower-door fan in the door
    p.poly([(60, 220), (190, 110), (320, 220)], LIGHT, BLACK, 2)
    p.rect(70, 220, 310, 400, "white", BLACK, 2)
    p.rect(160, 300, 220, 400, "#f0f0f0", BLACK, 2)
    p.cmds.append("push graphic-context fill '%s' stroke black stroke-width 2 circle 190,345 190,370 "
                  "pop graphic-context" % COLD)
    p.arrow(200, 345, 260, 345, BLUE, 3)
    p.arrow(260, 345, 330, 345, BLUE, 3)
    p.text(190, 430, "50 Pa", 16, BLUE, True, "middle")
    x = 370
    if q50:
        rows = ["*Messung (Blower-Door) bei 50 Pa:",
                "q env,50 = V50 / A_E", "V50  Luftvolumenstrom bei 50 Pa [m³/h]",
                "A_E  Hüllfläche des Gebäudes [m²]", "",
                "Umrechnung: q env,50 = n50 · V / A_E", "",
                "Eingabe: Messwert oder Wert nach",
                "DIN/TS 12831-1 (prüfen).",
                "Programm: zulässig 0.4 … 12."]
        src = "Richtwerte n50 (GEG): ≤ 3.0 ohne, ≤ 1.5 1/h mit Lüftungsanlage - prüfen."
    elif fr:
        rows = ["*Mesure (Blower-Door) à 50 Pa:",
                "n50 = V50 / V", "V50  débit d'air à 50 Pa [m³/h]",
                "V    volume intérieur [m³]", "",
                "*Valeurs indicatives n50 [1/h]:", "", "", "", "",
                "Minergie-P, maison passive: ≤ 0.6",
                "Programme: admis 0.4 … 12."]
        src = "Valeurs: EN 12831:2003 tableau D.7 (valeurs typiques, à vérifier)."
    else:
        rows = ["*Messung (Blower-Door) bei 50 Pa:",
                "n50 = V50 / V", "V50  Luftvolumenstrom bei 50 Pa [m³/h]",
                "V    Innenvolumen [m³]", "",
                "*Richtwerte n50 [1/h]:", "", "", "", "",
                "Minergie-P, Passivhaus: ≤ 0.6",
                "Programm: zulässig 0.4 … 12."]
        src = "Werte: EN 12831:2003 Tabelle D.7 (typische Werte, prüfen)."
    p.lines(x, 100, rows, 15)
    if not q50:
        table = ([["étanchéité", "élevée", "moyenne", "faible"], ["maison individuelle", "< 4", "4 … 10", "> 10"],
                  ["autres bâtiments", "< 2", "2 … 5", "> 5"]] if fr else
                 [["Dichtheit", "hoch", "mittel", "gering"], ["Einfamilienhaus", "< 4", "4 … 10", "> 10"],
                  ["andere Gebäude", "< 2", "2 … 5", "> 5"]])
        p.table(x, 226, table, [0, 165, 235, 320])
    p.text(20, 540, src, 13, GREY)
    if q50:
        name = "b_Luftdichtheit q50.bmp"
    else:
        name = "b Permeabilite n50.bmp" if fr else "b_Luftdichtheit n50.bmp"
    p.save(name)


def window():
    p = Picture("Fensterberechnung  (calcul des fenêtres)  EN ISO 10077-1")
    # front view, two panes side by side: opening 1.6 m x 1.4 m at 200 px per metre
    s = 200
    ox, oy = 80, 110
    bw, hw = 1.60, 1.40
    frame, mullion = 0.04, 0.12
    bg = (bw - 2 * frame - mullion) / 2
    hg = hw - 0.14
    p.rect(ox, oy, ox + bw * s, oy + hw * s, "#9a9a9a", BLACK, 2)
    gy0 = oy + 0.07 * s
    for i in range(2):
        gx0 = ox + (frame + i * (bg + mullion)) * s
        p.rect(gx0, gy0, gx0 + bg * s, gy0 + hg * s, GLASS, RED, 3)
    p.dim_h(ox, ox + bw * s, oy - 22, "Bw")
    p.dim_v(ox + bw * s + 25, oy, oy + hw * s, "Hw")
    gx0 = ox + frame * s
    p.dim_h(gx0, gx0 + bg * s, oy + hw * s + 25, "Bg", below=True)
    p.dim_v(ox - 25, gy0, gy0 + hg * s, "Hg", left=True)
    p.text(ox + (frame + bg / 2) * s, gy0 + hg * s / 2, "Ug", 18, BLUE, True, "middle")
    p.text(ox + (frame + bg * 1.5 + mullion) * s, gy0 + hg * s / 2, "Ug", 18, BLUE, True, "middle")
    p.text(ox + bw * s / 2, oy + hw * s + 62, "ng = 2 Glasfelder nebeneinander (vitrages)", 14, BLACK, anchor="middle")
    x = 470
    rows = ["*Rahmen (cadre)  Uf", "  grau: Rahmenfläche Af",
            "*Glas (vitrage)  Ug", "  blau: Glasfläche Ag",
            "*Glasrandverbund (intercalaire)", "  Psig, rot: Glasrand Lg", "",
            "Aw = Bw · Hw", "Ag = Bg · Hg · ng", "Af = Aw − Ag",
            "Lg = 2 · (Bg + Hg) · ng", "",
            "*U = (Uf·Af + Ug·Ag + Psig·Lg) / Aw", "",
            "Vorschläge (propositions):",
            "Bg = (Bw − 0.08 − (ng−1)·0.12) / ng",
            "Hg = Hw − 0.14     Psig = 0.05 W/mK"]
    p.lines(x, 95, rows, 14, 22)
    p.text(20, 540, "Bw, Hw: Mauerlicht (ouverture mur).  Bg, Hg: sichtbare Glasmasse (dimensions visibles du vitrage).",
           12, GREY)
    p.save("b_Fenster.bmp")


def ground():
    p = Picture("Boden/Wand gegen Erdreich ISO 13370  (sol/mur contre terre)")
    gl = 200  # ground level

    def panel(x0, title):
        p.text(x0 + 110, 78, title, 14, BLACK, True, "middle")

    # 6.2: slab on ground with horizontal edge insulation (width D)
    x0 = 20
    panel(x0, "6.2 Randdämmung waagrecht")
    p.earth(x0, gl, x0 + 240, 440)
    p.rect(x0 + 60, 120, x0 + 90, gl + 50, CONCRETE)        # wall
    p.rect(x0 + 90, gl - 10, x0 + 240, gl + 15, CONCRETE)    # slab
    p.rect(x0 + 90, gl + 15, x0 + 190, gl + 35, INSUL)       # horizontal edge insulation
    p.dim_h(x0 + 90, x0 + 190, gl + 62, "D", below=True)
    p.dim_v(x0 + 205, gl + 15, gl + 35, "dn")
    p.text(x0 + 140, gl + 31, "Rn", 13, BLACK, True, "middle")
    p.dim_h(x0 + 60, x0 + 90, 110, "w")
    p.line(x0, gl, x0 + 60, gl, GREEN, 2)
    # 6.3: slab on ground with vertical edge insulation (depth D)
    x0 = 280
    panel(x0, "6.3 Randdämmung senkrecht")
    p.earth(x0, gl, x0 + 240, 440)
    p.rect(x0 + 60, 120, x0 + 90, gl + 110, CONCRETE)
    p.rect(x0 + 40, gl, x0 + 60, gl + 90, INSUL)             # vertical edge insulation
    p.rect(x0 + 90, gl - 10, x0 + 240, gl + 15, CONCRETE)
    p.dim_v(x0 + 25, gl, gl + 90, "D", left=True)
    p.dim_h(x0 + 40, x0 + 60, gl + 120, "dn", below=True)
    p.dim_h(x0 + 60, x0 + 90, 110, "w")
    p.line(x0, gl, x0 + 40, gl, GREEN, 2)
    # 6.1 / 6.4: basement, floor at depth z
    x0 = 540
    panel(x0 + 10, "6.1 / 6.4 Untergeschoss")
    p.earth(x0, gl, x0 + 240, 440)
    p.rect(x0 + 90, gl, x0 + 240, 400, "white", "none")
    p.rect(x0 + 60, 120, x0 + 90, 420, CONCRETE)             # basement wall (6.4)
    p.rect(x0 + 90, 400, x0 + 240, 420, CONCRETE)            # basement floor (6.1)
    p.line(x0, gl, x0 + 60, gl, GREEN, 2)
    p.dim_v(x0 + 110, gl, 400, "z")
    p.text(x0 + 165, 390, "Boden 6.1", 13, BLACK, True, "middle")
    p.text(x0 + 120, 250, "Wand 6.4", 13, BLACK, True)
    p.dim_h(x0 + 60, x0 + 90, 110, "w")
    rows = ["Erdreich: letzte Schicht des Bauteils mit Dicke 0 (λ des Bodens) - terrain: dernière couche, épaisseur 0.",
            "L, B, P: Länge, Breite, exponierter Umfang des Bodens;  B' = 2·L·B / P.   z: Tiefe des Bodens unter Terrain.",
            "D: Breite (6.2) bzw. Tiefe (6.3) der Randdämmung;  dn: Dicke;  Rn: Wärmedurchlasswiderstand der Randdämmung.",
            "6.4: Wand mit df (äquivalente Dicke des Kellerbodens 6.1) und Tiefe z.   Grün: Terrain (niveau du terrain)."]
    p.lines(20, 470, rows, 12, 20)
    p.save("b_Erdreich ISO13370.bmp")


if __name__ == "__main__":
    for fr in (False, True):
        thermal_bridges(fr)
        correction_b(fr)
        surcharges(fr)
        capacity(fr)
        tightness(fr)
    tightness(False, q50=True)
    window()
    ground()
