/*
 * Clears the project in memory part by part for New, Open and import. The catalog, settings and
 * each room's RoomZone are left in place. ResetProjectData runs the helpers in order, then empties
 * texts, silenced findings and file names.
 */
#include "app/reset_project.h"

#include "components/component_calc.h"

namespace mirta {

namespace {

void clearComponents(Project& project, bool keep) {
  for (int i = 1; i <= kMaxComponent; ++i) {
    if (!keep) sCopVar(project, i, 0);
    Component& c = project.components[i];
    // Building totals and FTann are cleared even for kept components, since they come from the
    // building calculation.
    c.Asum = 0;
    c.Lsum = 0;
    c.Qtsum = 0;
    c.FTann = 0;
  }
}

void clearBasics(Project& project) {
  Basics& b = project.basics;
  b.StationName.clear();
  b.BasicsOk = b.ResultsOk = b.Glage = 0;
  b.Cpvol = b.Gleinat = b.N50 = 0;
  b.Station = b.StationBase = b.Humst = 0;
  b.Tenorm = b.Te0 = b.Dthum = 0;
  b.TenormUnconfirmed = false;
  b.ZoneCount = 0;
  BuildingResults& r = project.building;
  r.AnzRme = 0;
  for (float& a : r.Aori) a = 0;
  r.Temin = r.Temax = r.Tem = r.Tumin = r.Tumax = r.Tjmin = r.Tjmax = 0;
  r.Qhl = 0;
  project.zones[0].Vsuz = 0;
  project.zones[0].Vmecz = 0;
}

void clearZones(Project& project) {
  for (Zone& z : project.zones) {
    // Arz, Vrz and Qhlz keep their values; they count only while ResultsOk is set.
    const float arz = z.Arz, vrz = z.Vrz, qhlz = z.Qhlz;
    // The zone is rebuilt from defaults, then the three saved values are put back.
    z = Zone{};
    z.Arz = arz;
    z.Vrz = vrz;
    z.Qhlz = qhlz;
  }
}

void clearRooms(Project& project) {
  for (Room& room : project.rooms) {
    const int16_t zone = room.RoomZone;
    room = Room{};
    room.RoomZone = zone;
  }
}

}  // namespace

void ResetProjectData(Session& session, bool keepComponents, bool roomsCleared) {
  Project& project = session.project;
  for (std::string& line : project.Obj) line.clear();
  project.basics.Hum = 0;
  clearComponents(project, keepComponents);
  clearBasics(project);
  clearZones(project);
  // Skipped when the caller already installed a table of empty rooms, so the largest table is not
  // cleared twice.
  if (!roomsCleared) clearRooms(project);
  for (std::string& line : project.Abwei) line.clear();
  project.silenced.clear();
  session.app.DlgPath.clear();
  session.app.ProjectPath.clear();
  session.app.FileTitle.clear();
  session.app.Modified = 0;
}

}  // namespace mirta
