/*
 * Turns a parsed gbXML document into rooms, room lines, zones and components of the session's
 * project, and fills an ImportReport along the way. One Mapper runs fixed steps in order. It
 * indexes the spaces and lookup tables, numbers the heated spaces group by group, and makes zones
 * for the groups. It then sorts surfaces into the heated spaces they bound and builds each room
 * with its lines, which creates components on demand. Last, it calculates those components.
 * Components are shared across rooms by source, kind of neighbour and part. A model with no heated
 * space, or one that overflows a capacity, throws ReadFailure; run turns that into a failed
 * MapResult that carries the report as filled so far.
 */
#include "gbxml/gbxml_mapping.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "components/component_calc.h"
#include "files/cp1252.h"
#include "gbxml/gbxml_geometry.h"
#include "model/calc_method.h"
#include "model/text.h"
#include "rooms/basics.h"

namespace mirta::gbxml {

namespace {

// The kind of neighbour sets a component's B factor, its designation suffix and its report notes.
// Its integer value, and that of Part, forms part of the component key.
enum class Neighbour { Outside, Ground, Unheated, Heated };
enum class Part { Construction, Window, Door };

bool isOneOf(const std::string& s, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&](const char* n) { return s == n; });
}
bool groundType(const std::string& t) {
  return isOneOf(t, {"UndergroundWall", "SlabOnGrade", "UndergroundSlab", "UndergroundCeiling"});
}
bool upType(const std::string& t) { return isOneOf(t, {"Roof", "Ceiling", "UndergroundCeiling"}); }
bool downType(const std::string& t) {
  return isOneOf(t, {"InteriorFloor", "ExposedFloor", "RaisedFloor", "SlabOnGrade", "UndergroundSlab"});
}
bool wallType(const std::string& t) {
  return isOneOf(t, {"ExteriorWall", "InteriorWall", "UndergroundWall"});
}
bool knownSurfaceType(const std::string& t) { return upType(t) || downType(t) || wallType(t); }
bool windowOpening(const std::string& t) {
  return isOneOf(t, {"FixedWindow", "OperableWindow", "FixedSkylight", "OperableSkylight"});
}
bool doorOpening(const std::string& t) { return isOneOf(t, {"SlidingDoor", "NonSlidingDoor"}); }

// Rounds to whole millimetres before narrowing to float, e.g. 2.34567 m becomes 2.346.
float mm(double metres) { return static_cast<float>(std::round(metres * 1000.0) / 1000.0); }

// A name the project file can hold: Windows-1252 characters, no line breaks,
// no double quotes, blanks trimmed.
std::string safeName(const std::string& s) {
  std::string clean;
  clean.reserve(s.size());
  for (char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || c == '"') {
      clean.push_back(' ');
    } else {
      clean.push_back(c);
    }
  }
  // The encode and decode round trip leaves only characters Windows-1252 can hold, because
  // unmappable ones are replaced.
  return text::trim(cp1252::decode(cp1252::encode(clean, cp1252::Unmappable::Replace)));
}

struct LinePlan {
  RoomLine line;
  // Length times height of the already rounded line, so sums match what the project stores.
  double grossArea = 0;
};

class Mapper {
 public:
  Mapper(const Document& d, Session& s, ImportTarget target)
      : d_(d), s_(s), p_(s.project), sprak_(s.settings.Sprak), target_(target) {}

  // The step order matters: numberRooms fills existingZonesUsed, which makeZones reads, and
  // finishComponents must come after every makeRoom, since rooms create the components.
  MapResult run() {
    MapResult result;
    try {
      rep_.version = d_.version;
      rep_.newProject = target_ == ImportTarget::NewProject;
      rep_.spacesRead = static_cast<int>(d_.spaces.size());
      rep_.surfacesRead = static_cast<int>(d_.surfaces.size());
      rep_.openingsRead = d_.openingCount;
      indexSpaces();
      numberRooms();
      makeZones();
      classifySurfaces();
      // Rooms are built group by group in the order numberRooms numbered them, so room numbers
      // rise through the loop.
      for (const Group& g : groups_)
        for (size_t i : g.spaces) makeRoom(i);
      finishComponents();
      if (target_ == ImportTarget::NewProject) {
        const std::string title = safeName(!d_.buildingName.empty() ? d_.buildingName : d_.campusName);
        p_.Obj[0] = title;
        rep_.basicsToComplete = true;
      }
      // Reset in both targets, because rooms and components have changed.
      p_.basics.ResultsOk = 0;
      result.ok = true;
    } catch (const ReadFailure& failure) {
      result.failure = failure;
    }
    // The report is returned on failure too, holding everything gathered up to the throw.
    result.report = std::move(rep_);
    return result;
  }

 private:
  struct Group {
    std::string name;
    double level = 0;
    bool hasLevel = false;
    std::vector<size_t> spaces;
  };

  const std::string& tr(const std::string& german, const std::string& french) const {
    return mirta::tr(sprak_, german, french);
  }
  [[noreturn]] void fail(int line, std::string element, std::string german, std::string french) {
    throw ReadFailure{line, std::move(element), std::move(german), std::move(french)};
  }

  void indexSpaces() {
    heated_.resize(d_.spaces.size());
    for (size_t i = 0; i < d_.spaces.size(); ++i) {
      const Space& sp = d_.spaces[i];
      spaceIndex_[sp.id] = i;
      heated_[i] = !isOneOf(sp.conditionType, {"Unconditioned", "Vented", "NaturallyVentedOnly"});
      if (!heated_[i])
        rep_.skippedSpaces.push_back(
            {"Space \"" + sp.id + "\" " + sp.name, sp.line, SkipReason::UnheatedSpace});
    }
    for (size_t i = 0; i < d_.zones.size(); ++i) zoneIndex_[d_.zones[i].id] = i;
    for (size_t i = 0; i < d_.storeys.size(); ++i) storeyIndex_[d_.storeys[i].id] = i;
    for (const Construction& c : d_.constructions) constructions_[c.id] = &c;
    for (const WindowType& w : d_.windowTypes) windowTypes_[w.id] = &w;
  }

  // Heated spaces grouped by the file's zones when every one names a zone of
  // the file, else by storey (ordered by level); within a group in file order.
  void numberRooms() {
    std::vector<size_t> heated;
    for (size_t i = 0; i < d_.spaces.size(); ++i)
      if (heated_[i]) heated.push_back(i);
    if (heated.empty())
      fail(0, "", "das Modell enthält keinen beheizten Space", "le modèle ne contient aucun Space chauffé");
    // A single heated space with an unknown or missing zone reference switches the whole import to
    // storey grouping.
    const bool byZone = std::all_of(heated.begin(), heated.end(),
                                    [&](size_t i) { return zoneIndex_.count(d_.spaces[i].zoneRef) > 0; });
    rep_.zonesFromFile = byZone;
    if (byZone) {
      groups_.resize(d_.zones.size());
      for (size_t z = 0; z < d_.zones.size(); ++z)
        groups_[z].name = d_.zones[z].name.empty() ? d_.zones[z].id : d_.zones[z].name;
      for (size_t i : heated) groups_[zoneIndex_.at(d_.spaces[i].zoneRef)].spaces.push_back(i);
    } else {
      // One group per storey plus a last catch-all group for spaces whose storey reference matches
      // no storey.
      groups_.resize(d_.storeys.size() + 1);
      for (size_t k = 0; k < d_.storeys.size(); ++k) {
        groups_[k].name = d_.storeys[k].name.empty() ? d_.storeys[k].id : d_.storeys[k].name;
        groups_[k].level = d_.storeys[k].level;
        groups_[k].hasLevel = true;
      }
      groups_.back().name = !d_.buildingName.empty() ? d_.buildingName : tr("Gebäude", "Bâtiment");
      for (size_t i : heated) {
        auto it = storeyIndex_.find(d_.spaces[i].storeyRef);
        groups_[it == storeyIndex_.end() ? d_.storeys.size() : it->second].spaces.push_back(i);
      }
      // The catch-all group is left out of the sort so it stays last; stable_sort keeps file order
      // among storeys of equal level.
      std::stable_sort(groups_.begin(), groups_.end() - 1,
                       [](const Group& a, const Group& b) { return a.level < b.level; });
    }
    // Groups without heated spaces are dropped so that makeZones can read front and back of every
    // group.
    groups_.erase(
        std::remove_if(groups_.begin(), groups_.end(), [](const Group& g) { return g.spaces.empty(); }),
        groups_.end());

    const int count = static_cast<int>(heated.size());
    const int first = firstRoomNumber(count);
    if (first + count - 1 > kMaxRoom)
      fail(0, "",
           std::to_string(count) + " Räume haben ab Nr. " + std::to_string(first) +
               " keinen Platz (höchstens " + std::to_string(kMaxRoom) + ")",
           std::to_string(count) + " locaux n'ont pas de place à partir du n° " + std::to_string(first) +
               " (au plus " + std::to_string(kMaxRoom) + ")");
    // Unheated spaces keep room number 0. Numbers run consecutively across groups, so each group
    // covers one unbroken range.
    roomOf_.assign(d_.spaces.size(), 0);
    int number = first;
    for (const Group& g : groups_)
      for (size_t i : g.spaces) roomOf_[i] = number++;
    // Computed for every space, unheated ones included; only heated ones are later read as Tj of a
    // neighbour.
    for (size_t i = 0; i < d_.spaces.size(); ++i) tiOf_.push_back(designTemperature(i));
  }

  // After the last used room. In the current project the new rooms either lie
  // all within one zone of the user's (they join it), or after every zone range
  // they would cut into, so that no room is left without a zone.
  int firstRoomNumber(int count) {
    if (target_ == ImportTarget::NewProject) return 1;
    int first = 1;
    // Scans down from the top, so gaps below the highest used room are never filled.
    for (int r = kMaxRoom; r >= 1; --r)
      if (p_.rooms[static_cast<size_t>(r)].isUsed()) {
        first = r + 1;
        break;
      }
    for (int z = 1; z <= kMaxZone; ++z) {
      const mirta::Zone& zone = p_.zones[static_cast<size_t>(z)];
      // Only the first zone, in zone number order, that wholly holds the new range is taken. Zones
      // with R2 of 0 are passed over.
      if (zone.R2 > 0 && zone.R1 <= first && first + count - 1 <= zone.R2) {
        rep_.existingZonesUsed.push_back(z);
        return first;
      }
    }
    // Repeats until no zone overlaps. For example, with room 12 the last used and 5 rooms to
    // import, the range 13..17 overlaps a zone 10..15, so it moves to 16..20. If that overlaps a
    // zone 18..25, it moves on to 26..30.
    for (bool moved = true; moved;) {
      moved = false;
      for (int z = 1; z <= kMaxZone; ++z) {
        const mirta::Zone& zone = p_.zones[static_cast<size_t>(z)];
        if (zone.R2 > 0 && zone.R1 <= first + count - 1 && zone.R2 >= first) {
          first = zone.R2 + 1;
          moved = true;
        }
      }
    }
    return first;
  }

  int designTemperature(size_t i) {
    const Space& sp = d_.spaces[i];
    std::optional<double> t;
    // The zone's design temperature wins. The space's own temperature is used only when the zone
    // gives none, not when the zone's value is out of range.
    if (auto z = zoneIndex_.find(sp.zoneRef); z != zoneIndex_.end()) t = d_.zones[z->second].designHeatT;
    if (!t) t = sp.temperature;
    // The negated test also rejects NaN. A value outside 0..40 degrees falls back to kDefaultTi
    // and is noted for the room.
    if (!t || !(*t >= 0 && *t <= 40)) {
      assumedTi_.insert(i);
      return kDefaultTi;
    }
    return static_cast<int>(std::nearbyint(*t));  // halves to even
  }

  void makeZones() {
    if (!rep_.existingZonesUsed.empty()) return;  // the rooms join the zone the user set
    // In the current project, new zones start after the highest used zone, whatever the room
    // numbers.
    const int first = target_ == ImportTarget::NewProject ? 1 : HighestUsedZone(p_) + 1;
    const int count = static_cast<int>(groups_.size());
    if (first + count - 1 > kMaxZone)
      fail(0, "", std::to_string(count) + " Zonen haben ab Nr. " + std::to_string(first) + " keinen Platz",
           std::to_string(count) + " zones n'ont pas de place à partir du n° " + std::to_string(first));
    const bool swiss = sprak_ == 0 || sprak_ == 1;
    for (int k = 0; k < count; ++k) {
      const Group& g = groups_[static_cast<size_t>(k)];
      mirta::Zone& zone = p_.zones[static_cast<size_t>(first + k)];
      zone = mirta::Zone{};
      // Zone names are cut to 7 characters; an empty result falls back to the zone number as text.
      zone.Zon = text::left(safeName(g.name), 7);
      if (zone.Zon.empty()) zone.Zon = std::to_string(first + k);
      zone.R1 = static_cast<int16_t>(roomOf_[g.spaces.front()]);
      zone.R2 = static_cast<int16_t>(roomOf_[g.spaces.back()]);
      // Cda is 30 for sprak 0 and 1 and 15 otherwise.
      zone.Cda = swiss ? 30.0f : 15.0f;
      // Only storey groups carry a level; it is rounded and held within -100..1000.
      if (g.hasLevel) zone.Hub = static_cast<int16_t>(std::clamp(std::nearbyint(g.level), -100.0, 1000.0));
      rep_.zones.push_back({first + k, zone.Zon, zone.R1, zone.R2});
    }
    // ZoneCount is raised to cover the new zones, never lowered.
    p_.basics.ZoneCount = static_cast<int16_t>(std::max<int>(p_.basics.ZoneCount, first + count - 1));
  }

  // Which surfaces become lines, and of which rooms; the rest is listed.
  void classifySurfaces() {
    surfacesOfSpace_.resize(d_.spaces.size());
    for (size_t k = 0; k < d_.surfaces.size(); ++k) {
      const Surface& sf = d_.surfaces[k];
      for (size_t a = 0; a < sf.adjacent.size(); ++a)
        allSurfacesOfSpace_[spaceIndex_.at(sf.adjacent[a].spaceId)].push_back({k, a});
      const std::string element = "Surface \"" + sf.id + "\" (" + sf.type + ")";
      auto skip = [&](SkipReason reason) { rep_.skippedSurfaces.push_back({element, sf.line, reason}); };
      if (sf.type == "Shade") {
        skip(SkipReason::ShadingSurface);
        continue;
      }
      if (sf.type == "Air") {
        skip(SkipReason::AirBoundary);
        continue;
      }
      if (!knownSurfaceType(sf.type)) {
        skip(SkipReason::UnknownType);
        continue;
      }
      if (sf.adjacent.empty()) {
        skip(SkipReason::NoSpace);
        continue;
      }
      // Only checked when there are exactly two adjacencies.
      if (sf.adjacent.size() == 2 && sf.adjacent[0].spaceId == sf.adjacent[1].spaceId) {
        skip(SkipReason::InsideOneSpace);
        continue;
      }
      bool any = false;
      for (size_t a = 0; a < sf.adjacent.size(); ++a) {
        const size_t i = spaceIndex_.at(sf.adjacent[a].spaceId);
        // A surface between two heated spaces is listed under both, so it becomes lines in each
        // room, but it is counted once in surfacesTaken.
        if (heated_[i]) {
          surfacesOfSpace_[i].push_back({k, a});
          any = true;
        }
      }
      if (!any) {
        skip(SkipReason::UnheatedOnly);
        continue;
      }
      ++rep_.surfacesTaken;
      for (const Opening& o : sf.openings) {
        const std::string oe = "Opening \"" + o.id + "\" (" + o.type + ")";
        // Air openings are listed as skipped, yet addSurfaceLines still deducts their area from
        // the host.
        if (o.type == "Air") {
          rep_.skippedOpenings.push_back({oe, o.line, SkipReason::AirOpening});
        } else if (!windowOpening(o.type) && !doorOpening(o.type)) {
          rep_.skippedOpenings.push_back({oe, o.line, SkipReason::UnknownType});
        } else {
          ++rep_.openingsTaken;
        }
      }
    }
  }

  // --- components ---
  std::string neighbourLabel(Neighbour n, Part part) const {
    const bool door = part == Part::Door;
    switch (n) {
      case Neighbour::Outside:
        return door ? tr("Tür aussen", "porte ext.") : tr("aussen", "extérieur");
      case Neighbour::Ground:
        return door ? tr("Tür Erdreich", "porte terrain") : tr("Erdreich", "terrain");
      case Neighbour::Unheated:
        return door ? tr("Tür unbeheizt", "porte non chauffé") : tr("unbeheizt", "non chauffé");
      case Neighbour::Heated:
        return door ? tr("Tür beheizt", "porte chauffé") : tr("beheizt", "chauffé");
    }
    return {};
  }

  struct Source {
    std::string key, name;
    std::optional<double> u, g;
  };

  Source constructionSource(const std::string& ref) const {
    if (auto it = constructions_.find(ref); it != constructions_.end())
      return {"c:" + ref, it->second->name.empty() ? ref : it->second->name, it->second->uValue,
              std::nullopt};
    // Every surface with an empty construction reference shares the key "c:" and so shares one
    // component per neighbour and part.
    return {"c:" + ref, ref.empty() ? tr("ohne Konstruktion", "sans construction") : ref, std::nullopt,
            std::nullopt};
  }

  Source openingSource(const Opening& o) const {
    if (auto it = windowTypes_.find(o.windowTypeRef); it != windowTypes_.end()) {
      const WindowType& w = *it->second;
      // The window type's U wins over the opening's own; g comes only from the window type.
      return {"w:" + w.id, w.name.empty() ? w.id : w.name, w.uValue ? w.uValue : o.uValue, w.solarHeatGain};
    }
    // An opening that names a known construction shares its key with that construction, but the
    // Part in the component key keeps its component apart from the wall's.
    if (constructions_.count(o.constructionRef)) {
      Source s = constructionSource(o.constructionRef);
      if (!s.u) s.u = o.uValue;
      return s;
    }
    // An opening without a known type: one component per opening type and U.
    const bool door = doorOpening(o.type);
    std::string name = door ? tr("Tür", "Porte") : tr("Fenster", "Fenêtre");
    std::string key = std::string("o:") + (door ? "door" : "window");
    if (o.uValue) {
      char u[32];
      // The U is formatted to two places, so 1.234 gives name "Fenster U=1.23" and key "o:window
      // U=1.23". Openings of 1.229 and 1.231 then share one component carrying the first one's U.
      std::snprintf(u, sizeof u, " U=%.2f", *o.uValue);
      name += u;
      key += u;
    }
    return {key, name, o.uValue, std::nullopt};
  }

  int component(const Source& src, Neighbour n, Part part) {
    // For example, "c:wall1|0|0" is wall1 towards outside as a construction, and "c:wall1|3|0" is
    // the same construction towards a heated space.
    const std::string key =
        src.key + "|" + std::to_string(static_cast<int>(n)) + "|" + std::to_string(static_cast<int>(part));
    if (auto it = componentOf_.find(key); it != componentOf_.end()) return it->second;
    // The start number is fixed on the first call only: 1 for a new project, otherwise after the
    // highest defined component. Gaps below that component are not reused.
    if (nextComponent_ == 0) {
      nextComponent_ = 1;
      if (target_ == ImportTarget::CurrentProject)
        for (int c = kMaxComponent; c >= 1; --c)
          if (p_.components[static_cast<size_t>(c)].isDefined()) {
            nextComponent_ = c + 1;
            break;
          }
    }
    if (nextComponent_ > kMaxComponent)
      fail(0, "", "die Bauteile haben keinen Platz (höchstens " + std::to_string(kMaxComponent) + ")",
           "les éléments n'ont pas de place (au plus " + std::to_string(kMaxComponent) + ")");
    const int number = nextComponent_++;
    componentOf_[key] = number;
    Component& c = p_.components[static_cast<size_t>(number)];
    sCopVar(p_, number, 0);
    const std::string suffix = " (" + neighbourLabel(n, part) + ")";
    const std::string name = safeName(src.name);
    // The name is cut so that name and suffix together stay within 81 characters. For example, "
    // (aussen)" has 9 characters, leaving 72 for the name.
    c.Bauteilbez = text::left(name, 81 - std::min<size_t>(80, text::length(suffix))) + suffix;
    setMethod(c, CalcMethod::EnteredU);
    // B is 0 towards heated, kUnheatedB towards unheated, and 1 towards outside and ground.
    c.B = n == Neighbour::Heated ? 0.0f : n == Neighbour::Unheated ? kUnheatedB : 1.0f;
    ComponentEntry entry;
    entry.number = number;
    entry.designation = c.Bauteilbez;
    // Only U strictly between 0 and 99 is taken, rounded to 4 decimals; otherwise K stays as reset
    // and NoUValue is noted.
    if (src.u && *src.u > 0 && *src.u < 99) {
      c.K = static_cast<float>(std::round(*src.u * 10000.0) / 10000.0);
    } else {
      entry.notes.push_back(ComponentNote::NoUValue);
    }
    if (part == Part::Window) {
      // g must lie in (0, 1]. Doors get neither g nor a g note.
      if (src.g && *src.g > 0 && *src.g <= 1) {
        c.G = static_cast<float>(std::round(*src.g * 100.0) / 100.0);
        c.Fa1 = 0.75f;
        entry.notes.push_back(ComponentNote::GlazedFraction);
      } else {
        entry.notes.push_back(ComponentNote::NoSolarGain);
      }
    }
    if (n == Neighbour::Unheated) entry.notes.push_back(ComponentNote::UnheatedFactor);
    if (n == Neighbour::Ground) entry.notes.push_back(ComponentNote::GroundContact);
    rep_.components.push_back(std::move(entry));
    return number;
  }

  void finishComponents() {
    MessageSink sink;
    for (ComponentEntry& e : rep_.components) {
      Ncalc(s_, e.number, sink, CalcMode::Batch);
      // A component counts as valid when Ncalc leaves its Status at -1.
      e.valid = p_.components[static_cast<size_t>(e.number)].Status == -1;
    }
  }

  // --- rooms ---
  void makeRoom(size_t i) {
    const Space& sp = d_.spaces[i];
    const int number = roomOf_[i];
    Room& room = p_.rooms[static_cast<size_t>(number)];
    // The room's zone assignment survives the reset of the room.
    const int16_t zone = room.RoomZone;
    room = Room{};
    room.RoomZone = zone;
    room.Rbez = safeName(sp.name.empty() ? sp.id : sp.name);
    room.Ti = static_cast<int16_t>(tiOf_[i]);
    RoomEntry entry;
    entry.number = number;
    entry.designation = room.Rbez;
    entry.spaceId = sp.id;
    // Adds a note only once, even when several surfaces raise it.
    auto note = [&entry](RoomNote n) {
      if (std::find(entry.notes.begin(), entry.notes.end(), n) == entry.notes.end()) entry.notes.push_back(n);
    };
    if (assumedTi_.count(i)) note(RoomNote::TemperatureAssumed);

    std::vector<LinePlan> lines;
    for (const auto& [k, role] : surfacesOfSpace_[i]) addSurfaceLines(d_.surfaces[k], role, i, lines, note);
    if (lines.size() > static_cast<size_t>(kMaxLine))
      fail(sp.line, "Space \"" + sp.id + "\"",
           std::to_string(lines.size()) + " Zeilen (Flächen und Öffnungen), ein Raum hat höchstens " +
               std::to_string(kMaxLine),
           std::to_string(lines.size()) + " lignes (surfaces et ouvertures), un local en a au plus " +
               std::to_string(kMaxLine));
    // Room lines are stored from index 1; index 0 is left untouched.
    for (size_t j = 0; j < lines.size(); ++j) room.lines[j + 1] = lines[j].line;
    room.LineMax = static_cast<int16_t>(lines.size());
    rep_.linesMade += static_cast<int>(lines.size());

    double floorLines = 0;
    const LinePlan* onlyFloor = nullptr;
    int floorCount = 0;
    for (const LinePlan& l : lines)
      if (l.line.Ori == 10) {
        floorLines += l.grossArea;
        onlyFloor = &l;
        ++floorCount;
      }
    double area = 0;
    if (sp.area && *sp.area > 0) {
      area = *sp.area;
    } else {
      // Without a positive Area, the floor geometry's area is preferred, then the sum of the
      // downward lines.
      area = sp.floor ? sp.floor->area : floorLines;
      note(RoomNote::AreaFromGeometry);
    }
    const double shell = shellVolume(i);
    double volume = 0;
    if (sp.volume && *sp.volume > 0) {
      volume = *sp.volume;
    } else {
      // With no Volume and no computable shell, a 40 m2 space gets 40 x 2.5 = 100 m3.
      volume = shell > 0 ? shell : area * 2.5;
      note(RoomNote::VolumeAssumed);
    }
    entry.spaceArea = area;
    entry.floorLineArea = floorLines;
    entry.spaceVolume = volume;
    entry.shellVolume = shell;
    // For example, area 40 and floor lines of 42.5 differ by 2.5, which is more than 2, so
    // AreaDiffers is noted.
    if (area > 0 && std::fabs(floorLines - area) > 0.05 * area) note(RoomNote::AreaDiffers);
    if (shell > 0 && std::fabs(shell - volume) > 0.1 * volume) note(RoomNote::VolumeDiffers);
    // 100 m3 over 40 m2 gives a mean height of 2.5 m, which is within range.
    if (area > 0 && (volume / area < 1.5 || volume / area > 20)) note(RoomNote::UnusualHeight);

    // Length and width of the floor when it is a rectangle of the room's area.
    double length = area, width = 1;
    // A side pair fits when its product is within 1 % of the area. Area 0 never fits, because the
    // tolerance is then 0.
    auto fits = [area](double w, double h) {
      return w > 0 && h > 0 && std::fabs(w * h - area) <= 0.01 * area;
    };
    // The space's own rectangular floor is tried first, then the single downward line. Otherwise
    // the floor stays area by 1 m, which keeps the product equal to the area.
    if (sp.floor && sp.floor->rectangle && fits(sp.floor->width, sp.floor->height)) {
      length = sp.floor->width;
      width = sp.floor->height;
    } else if (floorCount == 1 && fits(onlyFloor->line.Lt, onlyFloor->line.Bh)) {
      length = onlyFloor->line.Lt;
      width = onlyFloor->line.Bh;
    }
    room.Ll[0] = mm(length);
    room.Ll[1] = mm(width);
    // The height is taken from the rounded floor sides. For example, 8 x 5 for 100 m3 gives 2.5;
    // with a zero base the height is 0.
    const double base = static_cast<double>(room.Ll[0]) * room.Ll[1];
    room.Ll[2] = base > 0 ? mm(volume / base) : 0.0f;
    rep_.rooms.push_back(std::move(entry));
    ++rep_.roomsMade;
  }

  template <class Note>
  void addSurfaceLines(const Surface& sf, size_t role, size_t self, std::vector<LinePlan>& lines,
                       Note&& note) {
    const bool hasOther = sf.adjacent.size() == 2;
    // role is this space's position in adjacent; the other position names the neighbour.
    const size_t other = hasOther ? spaceIndex_.at(sf.adjacent[1 - role].spaceId) : 0;
    Neighbour n = Neighbour::Outside;
    // Ground types count as ground even when a second space is named.
    if (groundType(sf.type)) {
      n = Neighbour::Ground;
    } else if (hasOther) {
      n = heated_[other] ? Neighbour::Heated : Neighbour::Unheated;
    } else if (isOneOf(sf.type, {"InteriorWall", "Ceiling", "InteriorFloor"})) {
      note(RoomNote::OpenInteriorSurface);
    }
    (void)self;
    // Orientation as seen from this room: the normal points away from the first space.
    const std::string& own = sf.adjacent[role].surfaceType;
    int16_t ori = 0;
    // The adjacency's own surfaceType, when it is up or down, decides directly: 9 up, 10 down.
    if (!own.empty() && (upType(own) || downType(own))) {
      ori = upType(own) ? 9 : 10;
    } else if (upType(sf.type) || downType(sf.type)) {
      // The surface type applies to the first space and is flipped for the second. For example, a
      // Ceiling seen from role 1 becomes a floor, 10.
      const bool up = upType(sf.type) != (role == 1);
      ori = up ? 9 : 10;
    } else {
      // Walls seen from the second space face the opposite way, hence the 180 degrees added.
      ori = static_cast<int16_t>(SectorOfAzimuth(sf.geometry.azimuth + (role == 1 ? 180.0 : 0.0)));
    }
    // Tj and Tn carry the heated neighbour's design temperature and stay 0 for other neighbours.
    const int16_t tj = n == Neighbour::Heated ? static_cast<int16_t>(tiOf_[other]) : 0;
    if (!sf.geometry.rectangle) note(RoomNote::NotRectangular);

    LinePlan host;
    host.line.Ori = ori;
    host.line.Art =
        static_cast<int16_t>(component(constructionSource(sf.constructionRef), n, Part::Construction));
    host.line.Lt = mm(sf.geometry.width);
    host.line.Bh = mm(sf.geometry.height);
    host.line.Anz = 1;
    host.line.Tj = host.line.Tn = tj;
    host.grossArea = static_cast<double>(host.line.Lt) * host.line.Bh;
    double deducted = 0;
    std::vector<LinePlan> openings;
    for (const Opening& o : sf.openings) {
      const bool door = doorOpening(o.type);
      // Openings of unknown type are neither deducted nor made into lines.
      if (!door && !windowOpening(o.type) && o.type != "Air") continue;
      LinePlan l;
      l.line.Ori = ori;
      l.line.Lt = mm(o.geometry.width);
      l.line.Bh = mm(o.geometry.height);
      l.line.Anz = 1;
      l.line.Tj = l.line.Tn = tj;
      l.grossArea = static_cast<double>(l.line.Lt) * l.line.Bh;
      deducted += l.grossArea;
      if (o.type == "Air") continue;
      l.line.Art = static_cast<int16_t>(component(openingSource(o), n, door ? Part::Door : Part::Window));
      openings.push_back(l);
    }
    // Aab is the sum of the rounded gross opening areas, rounded to 4 decimals.
    host.line.Aab = static_cast<float>(std::round(deducted * 10000.0) / 10000.0);
    // The small relative margin keeps rounding from raising the note when openings fill the host
    // exactly.
    if (deducted > host.grossArea * (1 + 1e-6)) note(RoomNote::OpeningsTooLarge);
    // The host line comes first, directly followed by its own openings.
    lines.push_back(host);
    lines.insert(lines.end(), openings.begin(), openings.end());
  }

  // The volume enclosed by the polygons of every surface around the space
  // (0 when one of them has no polygon or the shell is not closed).
  double shellVolume(size_t i) const {
    auto it = allSurfacesOfSpace_.find(i);
    // Fewer than four surfaces cannot close a volume, so the result is 0.
    if (it == allSurfacesOfSpace_.end() || it->second.size() < 4) return 0;
    double v = 0;
    for (const auto& [k, role] : it->second) {
      const Geometry& g = d_.surfaces[k].geometry;
      if (g.polygon.size() < 3) return 0;
      // Terms from the second space's side are subtracted, because the polygon's normal points
      // away from the first space.
      v += (role == 0 ? 1.0 : -1.0) * VolumeTerm(g.polygon);
    }
    return v > 0 ? v : 0;
  }

  const Document& d_;
  Session& s_;
  Project& p_;
  int sprak_;
  ImportTarget target_;
  ImportReport rep_;
  // heated_ has one flag per space, in file order.
  std::vector<bool> heated_;
  std::map<std::string, size_t> spaceIndex_, zoneIndex_, storeyIndex_;
  std::map<std::string, const Construction*> constructions_;
  std::map<std::string, const WindowType*> windowTypes_;
  std::vector<Group> groups_;
  // roomOf_ holds the room number per space, 0 when unheated; tiOf_ holds the design temperature
  // per space.
  std::vector<int> roomOf_, tiOf_;
  std::set<size_t> assumedTi_;
  // For each space, the pairs of surface index and adjacency position of surfaces taken as lines;
  // filled only for heated spaces.
  std::vector<std::vector<std::pair<size_t, size_t>>> surfacesOfSpace_;
  // All adjacencies per space, whatever the surface type, used only for shellVolume.
  std::map<size_t, std::vector<std::pair<size_t, size_t>>> allSurfacesOfSpace_;
  std::map<std::string, int> componentOf_;
  // 0 until the first component is made; after that, the next free component number.
  int nextComponent_ = 0;
};

}  // namespace

// A fresh Mapper per call, so no lookup table or component key carries over between imports.
MapResult MapIntoProject(const Document& document, Session& session, ImportTarget target) {
  return Mapper(document, session, target).run();
}

}  // namespace mirta::gbxml
