/*
 * Turns the trace that a calculation left in a TraceSink into JSON for one room, one zone or the
 * whole building. Each entry point looks up its trace and opens an object. It writes the shared
 * header (kind and standard title), then nested objects and arrays through one JsonWriter, and
 * returns the text with a trailing newline. Room and zone return an empty string when the sink has
 * no trace for that number. The building view skips listed zones that have no trace, and merges
 * the standard values cited by the rooms into its own without repeats.
 */
#include "app/derivation_json.h"

#include "app/json_writer.h"

namespace mirta {

namespace {

using namespace trace;

// Values of LineTerm::method that choose the keys a line's quantity and coefficient are written
// under; any other method is written as an area with U values.
constexpr int kPsi = 3, kChi = 4;

// A value outside the enum gives an empty string.
const char* placeName(Place p) {
  switch (p) {
    case Place::Basics:
      return "basics";
    case Place::Zone:
      return "zone";
    case Place::Component:
      return "component";
    case Place::Room:
      return "room";
    case Place::Line:
      return "line";
  }
  return "";
}

// None and any value outside the enum both give "none".
const char* infiltrationName(InfiltrationPath p) {
  switch (p) {
    case InfiltrationPath::Envelope:
      return "envelope";
    case InfiltrationPath::ZoneShare:
      return "zone_share";
    case InfiltrationPath::Fallback:
      return "fallback";
    case InfiltrationPath::None:
      break;
  }
  return "none";
}

// Every document begins with these two keys, right after its opening brace.
void header(JsonWriter& j, const TraceSink& sink, const char* kind) {
  j.field("kind", kind);
  j.field("standard_title", sink.standardTitle);
}

// One object per value, in the order of the vector, as the array "standard_values".
void standardValues(JsonWriter& j, const std::vector<StandardValue>& values) {
  j.key("standard_values");
  j.open('[');
  for (const StandardValue& v : values) {
    j.open('{');
    j.field("symbol", v.symbol);
    j.field("section", v.section);
    j.field("row", v.row);
    j.field("value", v.value);
    j.close('}');
  }
  j.close(']');
}

void inputs(JsonWriter& j, const std::vector<Input>& values) {
  j.key("inputs");
  j.open('[');
  for (const Input& v : values) {
    j.open('{');
    j.field("symbol", v.symbol);
    j.field("place", placeName(v.place));
    j.field("index", v.index);
    // Only inputs placed on a line carry a line number, so inputs of other places have one key
    // fewer.
    if (v.place == Place::Line) j.field("line", v.line);
    j.field("value", v.value);
    j.close('}');
  }
  j.close(']');
}

// One line term as an object. Method 3 writes l.quantity and l.U as quantity_m and psi_W_mK, and
// method 4 as quantity_pieces and chi_W_K. Any other method writes them as area_m2 and u_W_m2K,
// together with the component U, the window correction and delta U.
void line(JsonWriter& j, const LineTerm& l) {
  j.open('{');
  j.field("line", l.line);
  j.field("orientation", l.orientation);
  j.field("component", l.component);
  j.field("component_name", l.componentName);
  j.field("method", l.method);
  j.field("length_m", l.L);
  j.field("height_m", l.H);
  j.field("count", l.n);
  j.field("deduction_m2", l.deduction);
  if (l.method == kPsi) {
    j.field("quantity_m", l.quantity);
    j.field("psi_W_mK", l.U);
  } else if (l.method == kChi) {
    j.field("quantity_pieces", l.quantity);
    j.field("chi_W_K", l.U);
  } else {
    j.field("area_m2", l.quantity);
    j.field("u_component_W_m2K", l.componentU);
    j.field("u_W_m2K", l.U);
    j.flag("window_size_corrected", l.windowSizeCorrected);
    j.field("delta_u_tb_W_m2K", l.dU);
  }
  j.field("b", l.b);
  j.field("f_T_ann", l.fT);
  // The ground depth and its standard row appear only when groundRow is zero or more; a negative
  // row leaves both keys out.
  if (l.groundRow >= 0) {
    j.field("ground_depth_m", l.groundDepth);
    j.field("ground_standard_value", l.groundRow);
  }
  j.field("theta_inside_C", l.thetaInside);
  // A non-zero b writes the outside temperature; b exactly 0 writes theta_j and theta_n instead,
  // so each line has one form or the other.
  if (l.b != 0) {
    j.field("theta_outside_C", l.thetaOutside);
  } else {
    j.field("theta_j_C", l.Tj);
    j.field("theta_n_C", l.Tn);
  }
  j.field("phi_T_W", l.Qt);
  j.field("phi_T_n_W", l.Qtn);
  j.field("thermal_bridge_W", l.bridge);
  j.flag("floor", l.floor);
  j.close('}');
}

}  // namespace

// Room r from sink.rooms, or an empty string when the sink holds no trace for r.
std::string RoomDerivationJson(const TraceSink& sink, int r) {
  auto it = sink.rooms.find(r);
  if (it == sink.rooms.end()) return {};
  const RoomTrace& t = it->second;
  JsonWriter j;
  j.open('{');
  header(j, sink, "room");
  j.field("room", t.room);
  j.field("designation", t.name);
  j.field("zone", t.zone);
  j.field("error", t.error);
  j.field("failure", t.failure);
  j.flag("complete", t.complete);

  j.key("temperatures");
  j.open('{');
  j.field("theta_int_C", t.Ti);
  j.field("delta_theta_i_star_K", t.dTistern);
  j.field("theta_e_ref_C", t.thetaEref);
  j.field("delta_theta_altitude_K", t.dThum);
  j.field("delta_theta_tau_K", t.dTtau);
  j.field("theta_e_C", t.Te);
  j.field("theta_m_e_C", t.Te0);
  j.close('}');

  j.key("geometry");
  j.open('{');
  // Both bounds are inclusive, so dims[0] through dims[8] give nine numbers.
  j.floats("dimensions_m", t.dims, 0, 8);
  j.field("floor_area_m2", t.Ar);
  j.field("volume_m3", t.Vr);
  j.close('}');

  j.key("lines");
  j.open('[');
  // Lines appear in the order the trace holds them.
  for (const LineTerm& l : t.lines) line(j, l);
  j.close(']');

  j.key("transmission");
  j.open('{');
  j.flag("lines_complete", t.linesComplete);
  j.field("phi_T_W", t.Qt);
  j.field("phi_T_n_W", t.Qtn);
  j.field("thermal_bridges_W", t.Qtb);
  j.field("thermal_bridge_share_percent", t.Ftb);
  j.field("floor_lines_area_m2", t.floorArea);
  j.field("floor_heat_flow_W", t.Qar);
  j.close('}');

  j.key("ventilation");
  j.open('{');
  j.field("infiltration_path", infiltrationName(t.infiltration));
  j.field("n50_per_h", t.n50);
  j.field("f_qv_z", t.fqvz);
  j.field("zone_volume_m3", t.Vz);
  j.field("zone_envelope_m2", t.Aenvz);
  j.field("envelope_m2", t.Aenv);
  j.field("q_v_inf_m3_h", t.Vinf);
  j.field("n_min_per_h", t.nmin);
  j.flag("n_min_default", t.nminDefault);
  j.field("q_v_min_m3_h", t.Vmin);
  j.field("q_v_sup_m3_h", t.Vsu);
  j.field("theta_sup_C", t.Tsu);
  j.field("q_v_sup_effective_m3_h", t.Vsufv);
  j.field("q_v_transfer_m3_h", t.Vsuj);
  j.field("theta_transfer_C", t.Tsuj);
  j.field("q_v_transfer_effective_m3_h", t.Vsujfv);
  j.flag("opening", t.opening);
  j.field("q_v_mech_inf_m3_h", t.Vmecinf);
  j.field("q_opening_m3_h", t.qOpening);
  j.field("q_minimum_m3_h", t.qMinimum);
  j.field("q_m3_h", t.q);
  j.field("q_v_th_m3_h", t.qvth);
  j.field("rho_cp_Wh_m3K", t.cp);
  j.field("delta_theta_K", t.dT);
  j.field("phi_V_W", t.Qvr);
  j.close('}');

  j.key("result");
  j.open('{');
  j.field("f_RH_W_m2", t.frh);
  j.field("phi_RH_W", t.Qrh);
  j.field("gain_W_m2", t.gain);
  j.field("phi_gain_W", t.Qgain);
  j.field("phi_HL_W", t.Qhr);
  j.field("phi_HL_n_W", t.Qhrn);
  j.close('}');

  standardValues(j, t.standard);
  inputs(j, t.inputs);
  j.close('}');
  // The newline ends the document, so several can be joined one per line.
  return j.out + "\n";
}

// Zone z from sink.zones, or an empty string when the sink holds no trace for z.
std::string ZoneDerivationJson(const TraceSink& sink, int z) {
  auto it = sink.zones.find(z);
  if (it == sink.zones.end()) return {};
  const ZoneTrace& t = it->second;
  JsonWriter j;
  j.open('{');
  header(j, sink, "zone");
  j.field("zone", t.zone);
  j.field("designation", t.name);
  j.field("first_room", t.R1);
  j.field("last_room", t.R2);
  // The stop comes from the building trace, not from the zone, since a zone trace has no stop of
  // its own.
  j.field("stop", sink.building.stop);
  j.field("floor_area_m2", t.Arz);
  j.field("volume_m3", t.Vrz);
  j.field("envelope_m2", t.Aenvz);
  j.field("q_v_sup_m3_h", t.Vsuz);
  j.field("q_v_mech_m3_h", t.Vmecz);
  j.field("rooms", t.rooms);
  j.field("exposed_facades", t.exposedFacades);
  j.field("height_m", t.height);
  j.field("leakage_row", t.leakRow);
  j.field("leakage_column", t.leakColumn);
  j.field("f_qv_z", t.fqvz);
  j.field("f_i_z", t.fiz);
  j.field("heat_loss_coefficient_W_K", t.H);
  j.field("time_constant_rule", t.timeConstantRule);
  j.field("reduction_f", t.f);
  j.field("c_eff_Wh_m3K", t.Cda);
  j.field("tau_h", t.tau);
  j.field("delta_theta_tau_K", t.dTtau);
  j.field("rho_cp_Wh_m3K", t.cp);
  j.key("rooms_ventilation");
  j.open('[');
  // One object per room term of the zone, in trace order.
  for (const ZoneRoomTerm& r : t.roomTerms) {
    j.open('{');
    j.field("room", r.room);
    j.flag("opening", r.opening);
    j.field("q_v_inf_m3_h", r.Vinf);
    j.field("q_v_mech_inf_m3_h", r.Vmecinf);
    j.field("q_v_min_m3_h", r.Vmin);
    j.field("q_v_sup_m3_h", r.Vsu);
    j.field("q_v_transfer_m3_h", r.Vsuj);
    j.field("q_v_sup_effective_m3_h", r.Vsufv);
    j.field("q_v_transfer_effective_m3_h", r.Vsujfv);
    j.field("q_m3_h", r.q);
    j.field("q_v_th_m3_h", r.qvth);
    j.field("delta_theta_K", r.dT);
    j.field("phi_T_n_W", r.Qtn);
    j.field("phi_V_W", r.Qv);
    j.close('}');
  }
  j.close(']');
  j.field("q_v_th_m3_h", t.Vvrz);
  j.field("phi_V_W", t.Qvz);
  j.field("phi_HL_W", t.Qhlz);
  j.close('}');
  return j.out + "\n";
}

// Unlike room and zone, this never returns an empty string: the building trace is always present
// in the sink.
std::string BuildingDerivationJson(const TraceSink& sink) {
  const BuildingTrace& b = sink.building;
  JsonWriter j;
  j.open('{');
  header(j, sink, "building");
  j.field("stop", b.stop);
  j.field("failure", b.failure);
  j.flag("complete", b.complete);
  j.key("zones");
  j.open('[');
  // Zones follow the order of b.zones; one without a trace in sink.zones is skipped, so the array
  // can be shorter than the list.
  for (int z : b.zones) {
    auto it = sink.zones.find(z);
    if (it == sink.zones.end()) continue;
    j.open('{');
    j.field("zone", z);
    j.field("phi_V_W", it->second.Qvz);
    j.field("phi_HL_W", it->second.Qhlz);
    j.close('}');
  }
  j.close(']');
  j.field("phi_T_n_W", b.Qtn);
  j.field("phi_V_W", b.Qvz);
  j.field("phi_RH_W", b.Qrh);
  j.field("phi_gain_W", b.Qgain);
  j.field("phi_HL_W", b.Qhl);
  // Starts from the building's own values and appends each room value not yet present.
  std::vector<StandardValue> all = b.standard;
  for (const auto& [r, t] : sink.rooms)
    for (const StandardValue& v : t.standard) {
      bool seen = false;
      for (const StandardValue& a : all)
        seen = seen || (a.section == v.section && a.row == v.row && a.symbol == v.symbol);
      if (!seen) all.push_back(v);
    }
  standardValues(j, all);
  inputs(j, b.inputs);
  j.close('}');
  return j.out + "\n";
}

}  // namespace mirta
