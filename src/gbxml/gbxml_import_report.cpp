/*
 * Builds the plain-text import report from an ImportReport, in German or French. A Writer collects
 * lines, each ended by a newline, while helper functions turn skip reasons and component and room
 * notes into text. ReportText writes, in this order: the header, a table of read, taken and
 * skipped counts, the skipped elements, the zones, the components, the area check and the rooms to
 * check.
 */
#include "gbxml/gbxml_import_report.h"

#include <cstdio>

#include "model/messages.h"
#include "model/text.h"

namespace mirta::gbxml {

namespace {

std::string fixed(double v, int decimals) {
  char buf[64];
  // The value is always written in fixed-point form with the given decimals, so fixed(7.5, 2)
  // gives "7.50".
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  return buf;
}

class Writer {
 public:
  explicit Writer(int sprak) : sprak_(sprak) {}
  // Chooses between the German and French text by sprak_, through tr.
  const std::string& t(const std::string& de, const std::string& fr) const { return tr(sprak_, de, fr); }
  void line(const std::string& s = {}) { out_ += s + "\n"; }
  // Only the final newline is dropped, so the report does not end on an empty line while blank
  // lines inside it stay.
  std::string text() {
    if (!out_.empty() && out_.back() == '\n') out_.pop_back();
    return out_;
  }

 private:
  int sprak_;
  std::string out_;
};

std::string reasonText(const Writer& w, SkipReason r) {
  switch (r) {
    case SkipReason::ShadingSurface:
      return w.t("Beschattungsfläche, keine Raumbegrenzung", "surface d'ombrage, ne limite aucun local");
    case SkipReason::AirBoundary:
      return w.t("Luftgrenze ohne Bauteil", "limite d'air sans élément");
    case SkipReason::UnknownType:
      return w.t("unbekannter Typ", "type inconnu");
    case SkipReason::NoSpace:
      return w.t("grenzt an keinen Space", "ne limite aucun Space");
    case SkipReason::UnheatedOnly:
      return w.t("grenzt nur an unbeheizte Spaces", "ne limite que des Spaces non chauffés");
    case SkipReason::InsideOneSpace:
      return w.t("beide Seiten im selben Space", "les deux côtés dans le même Space");
    case SkipReason::AirOpening:
      return w.t("Öffnung ohne Füllung: abgezogen, keine eigene Zeile",
                 "ouverture sans remplissage: déduite, sans ligne propre");
    case SkipReason::UnheatedSpace:
      return w.t("unbeheizt: kein Raum, B-Faktor der angrenzenden Bauteile",
                 "non chauffé: pas de local, facteur B des éléments adjacents");
  }
  // Reached only for a value outside the listed cases, which gives an empty reason.
  return {};
}

std::string componentNoteText(const Writer& w, ComponentNote n) {
  switch (n) {
    case ComponentNote::NoUValue:
      return w.t("kein U-Wert in der Datei: ergänzen", "pas de valeur U dans le fichier: à compléter");
    case ComponentNote::UnheatedFactor:
      return w.t("gegen unbeheizt: B = 0.5 angenommen, prüfen",
                 "contre non chauffé: B = 0.5 admis, à vérifier");
    case ComponentNote::GroundContact:
      return w.t("gegen Erdreich: U des Aufbaus eingegeben, Erdreich (6.x) prüfen",
                 "contre terrain: U de la construction entré, terrain (6.x) à vérifier");
    case ComponentNote::GlazedFraction:
      return w.t("Glasanteil Ff = 0.75 angenommen", "part vitrée Ff = 0.75 admise");
    case ComponentNote::NoSolarGain:
      return w.t("kein g-Wert in der Datei", "pas de valeur g dans le fichier");
  }
  return {};
}

std::string roomNoteText(const Writer& w, RoomNote n, const RoomEntry& r) {
  switch (n) {
    case RoomNote::AreaDiffers:
      return w.t("Bodenfläche ", "surface du sol ") + fixed(r.spaceArea, 2) +
             w.t(" m2, Bodenzeilen ", " m2, lignes du sol ") + fixed(r.floorLineArea, 2) + " m2";
    case RoomNote::VolumeDiffers:
      return w.t("Volumen ", "volume ") + fixed(r.spaceVolume, 1) +
             w.t(" m3, aus der Geometrie ", " m3, selon la géométrie ") + fixed(r.shellVolume, 1) + " m3";
    case RoomNote::AreaFromGeometry:
      return w.t("keine Fläche in der Datei: aus der Geometrie",
                 "pas de surface dans le fichier: selon la géométrie");
    case RoomNote::VolumeAssumed:
      return w.t("kein Volumen in der Datei: aus der Geometrie",
                 "pas de volume dans le fichier: selon la géométrie");
    case RoomNote::OpeningsTooLarge:
      return w.t("Öffnungen grösser als ihre Fläche", "ouvertures plus grandes que leur surface");
    case RoomNote::TemperatureAssumed:
      return w.t("keine Auslegungstemperatur: Ti = 20 °C angenommen",
                 "pas de température de dimensionnement: Ti = 20 °C admise");
    case RoomNote::OpenInteriorSurface:
      return w.t("Innenfläche mit nur einer Seite: als gegen aussen übernommen",
                 "surface intérieure d'un seul côté: reprise contre l'extérieur");
    case RoomNote::NotRectangular:
      return w.t("Fläche nicht rechteckig: Höhe = Fläche / Länge",
                 "surface non rectangulaire: hauteur = surface / longueur");
    case RoomNote::UnusualHeight:
      // The mean height is volume over floor area, or 0 when the area is 0. For example, 75 m3
      // over 30 m2 shows "2.50 m ?".
      return w.t("mittlere Höhe ", "hauteur moyenne ") +
             fixed(r.spaceArea > 0 ? r.spaceVolume / r.spaceArea : 0, 2) + " m ?";
  }
  return {};
}

void skippedList(Writer& w, const std::vector<Skipped>& list) {
  // Writes one line per element with its line in the file, its name and the reason for skipping
  // it.
  for (const Skipped& s : list)
    w.line("  " + w.t("Zeile ", "ligne ") + std::to_string(s.line) + "  " + s.element + ": " +
           reasonText(w, s.reason));
}

}  // namespace

std::string ReportText(const ImportReport& r, int sprak) {
  Writer w(sprak);
  w.line(w.t("Import gbXML", "Import gbXML") + (r.file.empty() ? "" : "  " + r.file));
  w.line(w.t("gbXML-Version ", "Version gbXML ") + r.version + "   " +
         (r.newProject ? w.t("neues Projekt", "nouveau projet")
                       : w.t("ins aktuelle Projekt", "dans le projet actuel")));
  w.line();
  w.line(w.t("                 gelesen  übernommen  übersprungen",
             "                  lus     repris      ignorés"));
  // Right-aligns the three counts in widths of 7, 11 and 13 after a label padded to 16 characters,
  // so they sit under the column heading above.
  auto count = [&](const std::string& label, int read, int taken, size_t skipped) {
    char buf[64];
    std::snprintf(buf, sizeof buf, " %7d %11d %13zu", read, taken, skipped);
    w.line(text::padRight(label, 16) + buf);
  };
  count(w.t("Spaces", "Spaces"), r.spacesRead, r.roomsMade, r.skippedSpaces.size());
  count(w.t("Flächen", "Surfaces"), r.surfacesRead, r.surfacesTaken, r.skippedSurfaces.size());
  count(w.t("Öffnungen", "Ouvertures"), r.openingsRead, r.openingsTaken, r.skippedOpenings.size());
  if (r.roomsMade > 0) {
    // The range reads the first and last entries of rooms, so rooms must be filled whenever
    // roomsMade is positive.
    w.line(w.t("Räume ", "Locaux ") + std::to_string(r.rooms.front().number) + w.t(" bis ", " à ") +
           std::to_string(r.rooms.back().number) + w.t(" mit ", " avec ") + std::to_string(r.linesMade) +
           w.t(" Zeilen", " lignes"));
  }

  // This section appears only when some element was skipped. Spaces, surfaces and openings follow
  // in that order.
  if (!r.skippedSpaces.empty() || !r.skippedSurfaces.empty() || !r.skippedOpenings.empty()) {
    w.line();
    w.line(w.t("Übersprungen", "Ignorés"));
    skippedList(w, r.skippedSpaces);
    skippedList(w, r.skippedSurfaces);
    skippedList(w, r.skippedOpenings);
  }

  w.line();
  w.line(w.t("Zonen", "Zones"));
  if (!r.existingZonesUsed.empty()) {
    std::string list;
    // Joins the zone numbers with commas, so zones 2 and 5 give "2, 5".
    for (int z : r.existingZonesUsed) list += (list.empty() ? "" : ", ") + std::to_string(z);
    w.line(w.t("  die neuen Räume liegen in der bestehenden Zone ",
               "  les nouveaux locaux sont dans la zone existante ") +
           list + w.t(": Zonen prüfen", ": vérifier les zones"));
  }
  // Every zone gets the same label, taken from the file or formed from a storey, chosen by the
  // single flag zonesFromFile.
  for (const ZoneEntry& z : r.zones)
    w.line("  " + std::to_string(z.number) + "  " + z.designation + w.t("  Räume ", "  locaux ") +
           std::to_string(z.firstRoom) + "-" + std::to_string(z.lastRoom) +
           (r.zonesFromFile ? w.t("  (Zone der Datei)", "  (zone du fichier)")
                            : w.t("  (Geschoss)", "  (étage)")));

  w.line();
  w.line(w.t("Bauteile", "Eléments"));
  int toComplete = 0;
  for (const ComponentEntry& c : r.components) {
    w.line("  " + std::to_string(c.number) + "  " + c.designation +
           (c.valid ? "" : w.t("  ** ergänzen **", "  ** à compléter **")));
    for (ComponentNote n : c.notes) w.line("        " + componentNoteText(w, n));
    // Counts the components flagged for completion. The total is printed even when it is 0.
    if (!c.valid) ++toComplete;
  }
  w.line(w.t("  zu ergänzen: ", "  à compléter: ") + std::to_string(toComplete));

  w.line();
  w.line(w.t("Flächenkontrolle (Bodenfläche des Space / Bodenzeilen)",
             "Contrôle des surfaces (surface du Space / lignes du sol)"));
  for (const RoomEntry& room : r.rooms) {
    // Every room is listed with the Space's floor area next to the sum of its floor lines, so the
    // two can be compared by eye.
    w.line("  " + text::padLeft(std::to_string(room.number), 5) + "  " +
           text::padRight(room.designation, 24) + " " + text::padLeft(fixed(room.spaceArea, 2), 9) + " m2 " +
           text::padLeft(fixed(room.floorLineArea, 2), 9) + " m2");
  }

  w.line();
  w.line(w.t("Zu prüfende Räume", "Locaux à vérifier"));
  int checked = 0;
  for (const RoomEntry& room : r.rooms) {
    // Only rooms with notes are listed here, each with its Space id so it can be found in the
    // file.
    if (room.notes.empty()) continue;
    ++checked;
    w.line("  " + std::to_string(room.number) + "  " + room.designation + "  (Space \"" + room.spaceId +
           "\")");
    for (RoomNote n : room.notes) w.line("        " + roomNoteText(w, n, room));
  }
  // An empty section still gets a line, so the heading never stands alone.
  if (checked == 0) w.line(w.t("  keine", "  aucun"));
  if (r.basicsToComplete) {
    w.line();
    w.line(w.t("Grundlagen ergänzen: Referenzort, Höhe, n50; Zonen prüfen.",
               "Compléter les bases: lieu de référence, altitude, n50; vérifier les zones."));
  }
  return w.text();
}

}  // namespace mirta::gbxml
