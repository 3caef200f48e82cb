/*
 * Builds the history entries of the basics window and the project information window as Change
 * objects. Value edits wrap their step so that the window's defaults and the basics check run
 * after it, all inside basicsEdit, whose fingerprint rule decides whether rooms and building
 * results go stale. Zone row inserts and deletes follow their own order: a range check, a note of
 * whether used rows will shift, the table operation, then the check. Labels are built here in
 * German and French. Project information edits write Obj lines and name only that part.
 */
#include "document/edits_basics.h"

#include <utility>

#include "app/project_info.h"
#include "rooms/basics.h"

namespace mirta::edits {

namespace {

// Defaults and check: the values shown are the values checked.
void defaultsAndCheck(Session& s, int stationCount, MessageSink* sink) {
  ApplyBasicsDefaults(s, stationCount);
  // Messages are dropped when the caller gives no sink, but the check still writes its derived
  // values.
  MessageSink own;
  CheckBasics(s, sink ? *sink : own);
}

void checkOnly(Session& s, MessageSink* sink) {
  MessageSink own;
  CheckBasics(s, sink ? *sink : own);
}

// Rows 1..kMaxZone are accepted, and row 0 is not.
bool validZone(int z) { return z >= 1 && z <= kMaxZone; }

// The rows in use from c on move: the rooms' zones change with them.
Change zoneRowChange(ChangeLabel label, int c, bool (*operation)(Project&, int), MessageSink* sink) {
  Change change{std::move(label), {kBasicsPart, kZonesPart, kRoomFlagsPart}, {}};
  change.apply = [c, operation, sink](Session& s) {
    if (!validZone(c)) return;
    // Read before the operation, since it shifts the used rows. For example, with zones used up to
    // 4 and c = 6, no used row moves, so MarkBasicsChanged is skipped and only the check runs.
    const bool movesZones = HighestUsedZone(s.project) >= c;
    // A refused operation ends the apply before the check, so nothing is written at all.
    if (!operation(s.project, c)) return;
    if (movesZones) MarkBasicsChanged(s);
    checkOnly(s, sink);
  };
  return change;
}

}  // namespace

// The zone comes first, and the French form keeps a space before the colon: zone 3 with "hr" gives
// "Zone 3: hr" and "Zone 3 : hr".
ChangeLabel zoneLabel(const std::string& german, const std::string& french, int z) {
  const std::string zone = "Zone " + std::to_string(z);
  return {zone + ": " + german, zone + " : " + french};
}

ChangeLabel basicsFieldLabel(BasicsField field, int sprak) {
  switch (field) {
    case BasicsField::Hum:
      return {"Standorthöhe hBuild", "Altitude hBuild"};
    case BasicsField::Humst:
      return {"hRef", "hRef"};
    case BasicsField::Tenorm:
      return {"Te,Ref", "Te,Ref"};
    case BasicsField::Te0:
      return {"Te,m", "Te,m"};
    case BasicsField::Gleinat:
      return {"f i-z", "f i-z"};
    case BasicsField::N50:
      return sprak == 2 ? ChangeLabel{"q env,50", "q env,50"} : ChangeLabel{"n50", "n50"};
  }
  // Reached only for a value outside the enumerators, and it returns the generic basics name.
  return {"Grundlagen", "Bases"};
}

ChangeLabel zoneFieldLabel(ZoneColumn column, int z) {
  switch (column) {
    case ZoneColumn::Zon:
      return zoneLabel("Bezeichnung", "désignation", z);
    case ZoneColumn::R1:
      return zoneLabel("R1", "R1", z);
    case ZoneColumn::R2:
      return zoneLabel("R2", "R2", z);
    case ZoneColumn::Hub:
      return zoneLabel("Hg,z", "Hg,z", z);
    case ZoneColumn::Cda:
      return zoneLabel("Ceff", "Ceff", z);
    case ZoneColumn::Hr:
      return zoneLabel("hr", "hr", z);
    case ZoneColumn::Dh:
      return zoneLabel("dh", "dh", z);
  }
  return zoneLabel("", "", z);
}

Change basicsValueEdit(ChangeLabel label, Step step, int stationCount, MessageSink* sink) {
  // The defaults and the check run inside basicsEdit's step, so the fingerprint comparison in
  // ApplyBasicsChange also sees the values they derive.
  return basicsEdit(std::move(label), [step = std::move(step), stationCount, sink](Session& s) {
    if (step) step(s);
    defaultsAndCheck(s, stationCount, sink);
  });
}

Change applyBasicsDefaults(int stationCount, MessageSink* sink) {
  // Names only basics and zones and calls no ApplyBasicsChange, so RoomOk flags and ResultsOk stay
  // as they are.
  return Change{{"Vorgaben der Grundlagen", "Valeurs par défaut des bases"},
                {kBasicsPart, kZonesPart},
                [stationCount, sink](Session& s) { defaultsAndCheck(s, stationCount, sink); }};
}

Change checkBasics(MessageSink* sink) {
  return Change{{"Grundlagen prüfen", "Contrôler les bases"}, {kBasicsPart, kZonesPart}, [sink](Session& s) {
                  checkOnly(s, sink);
                }};
}

Change chooseStation(int index, int stationCount, MessageSink* sink) {
  return basicsValueEdit(
      {"Referenzort", "Lieu de référence"},
      [index](Session& s) { s.project.basics.Station = static_cast<int16_t>(index < 0 ? 0 : index); },
      stationCount, sink);
}

Change chooseShielding(int glage, int stationCount, MessageSink* sink) {
  return basicsValueEdit(
      {"Abschirmung", "Exposition"},
      [glage](Session& s) { s.project.basics.Glage = static_cast<int16_t>(glage); }, stationCount, sink);
}

Change confirmDesignTemperature(int stationCount, MessageSink* sink) {
  return basicsValueEdit(
      {"Te,Ref bestätigen", "Confirmer Te,Ref"},
      [](Session& s) { ConfirmDesignTemperature(s.project.basics); }, stationCount, sink);
}

Change insertZoneRow(int c, MessageSink* sink) {
  return zoneRowChange(zoneLabel("Zeile einfügen", "insérer une ligne", c), c, &InsertZoneRow, sink);
}

Change deleteZoneRow(int c, MessageSink* sink) {
  return zoneRowChange(zoneLabel("Zeile löschen", "supprimer la ligne", c), c, &DeleteZoneRow, sink);
}

Change moveZoneRow(int c, ZoneMove move, int* row) {
  return Change{
      zoneLabel("Zonen durchgehen", "parcourir les zones", c), {kBasicsPart}, [c, move, row](Session& s) {
        const int to = MoveZoneRow(s.project, c, move);
        if (row) *row = to;
      }};
}

ChangeLabel projectInfoLineLabel(int index) {
  struct Party {
    int first;
    const char* german;
    const char* french;
  };
  static const Party kParties[] = {{6, "Bauherrschaft", "Maître de l'ouvrage"},
                                   {12, "Architekt", "Architecte"},
                                   {18, "Verfasser", "Auteur"}};
  if (index == 0) return {"Objekt", "Objet"};
  if (index == 1) return {"Objekt: Adresse", "Objet : emplacement"};
  for (const Party& p : kParties) {
    const int k = index - p.first;
    // The offset within a party runs 0..5, and offset 4 has no name of its own. For example, index
    // 16 falls through to "Objekt, Zeile 16", while index 13 gives "Architekt: Sachbearbeitung".
    if (k < 0 || k > 5) continue;
    const std::string g = p.german, f = p.french;
    switch (k) {
      case 0:
        return {g, f};
      case 1:
        return {g + (p.first == 6 ? ": Vertretung" : ": Sachbearbeitung"),
                f + (p.first == 6 ? " : représentant" : " : personne en charge")};
      case 2:
        return {g + ": Adresse", f + " : adresse"};
      case 3:
        return {g + ": Tel", f + " : tél."};
      case 5:
        return {g + ": E-mail", f + " : e-mail"};
      default:
        break;
    }
  }
  if (index >= 24 && index <= 29) {
    const std::string n = std::to_string(index - 23);
    return {"Bemerkung " + n, "Remarque " + n};
  }
  const std::string n = std::to_string(index);
  return {"Objekt, Zeile " + n, "Objet, ligne " + n};
}

Change setProjectInfoLine(int index, std::string text) {
  return projectInfoEdit(projectInfoLineLabel(index), [index, text = std::move(text)](Session& s) {
    // An index outside 0..kObjCount-1 still yields a history entry, but its apply writes nothing.
    if (index >= 0 && index < kObjCount) s.project.Obj[static_cast<size_t>(index)] = text;
  });
}

Change applyPartyDefaults() {
  return projectInfoEdit({"Vorgaben Architekt und Verfasser", "Valeurs par défaut architecte et auteur"},
                         [](Session& s) {
                           // The defaults go in first, so CutObjToFields also trims the lines just
                           // filled from the settings.
                           ApplyPartyDefaults(s.project, s.settings);
                           CutObjToFields(s.project);
                         });
}

}  // namespace mirta::edits
