// The changes of the basics window (climate and air values, the zone table)
// and of the project information window. Each is one entry of the history:
// a typed value with the checks and derived values that follow it, a zone
// row inserted, deleted or reached by the move buttons, a station or a
// shielding chosen, Te,Ref confirmed, the defaults applied when the window
// opens, a project information line, the architect and author defaults.
#pragma once

#include <string>

#include "document/document_edits.h"
#include "model/messages.h"
#include "rooms/zone_table.h"

namespace mirta::edits {

// ---- Names ----------------------------------------------------------------

// "Zone <z>: <what>" / "Zone <z> : <what>".
ChangeLabel zoneLabel(const std::string& german, const std::string& french, int z);

// The fields of the basics window, named as the window names them.
enum class BasicsField { Hum, Humst, Tenorm, Te0, Gleinat, N50 };
enum class ZoneColumn { Zon, R1, R2, Hub, Cda, Hr, Dh };
// "n50" ("q env,50" under the German standard, sprak 2), "Te,Ref", ...
ChangeLabel basicsFieldLabel(BasicsField field, int sprak);
// "Zone 3: hr" / "Zone 3 : hr".
ChangeLabel zoneFieldLabel(ZoneColumn column, int z);

// ---- Basics and zones -----------------------------------------------------

// A value of the basics or of zone row stored: the step, the defaults of the
// window (stationCount entries in the station list), the check with its
// derived values (rho*cp, dTh, the station's values, BasicsOk, ZoneCount);
// when the values that the calculation uses changed, every room and the
// building results are no longer current. sink (may be null, must outlive
// the apply) receives the check's messages.
Change basicsValueEdit(ChangeLabel label, Step step, int stationCount, MessageSink* sink = nullptr);

// The defaults and the check run when the window opens or validates: a
// change only where they write something (a new project's zone of all rooms,
// shielding normal, f i-z; the values a station gives). The room and building
// results stay as they are.
Change applyBasicsDefaults(int stationCount, MessageSink* sink = nullptr);

// The check alone (after a row inserted or deleted by key or button): a
// change only where its derived values differ.
Change checkBasics(MessageSink* sink = nullptr);

// The station (index in the window's list) or the shielding (1..3) chosen.
Change chooseStation(int index, int stationCount, MessageSink* sink = nullptr);
Change chooseShielding(int glage, int stationCount, MessageSink* sink = nullptr);
// Te,Ref carried over from another standard file confirmed by the user.
Change confirmDesignTemperature(int stationCount, MessageSink* sink = nullptr);

// Zone row c inserted (an empty row before c) or deleted; then checked. When
// rows in use moved, the rooms' zones changed: every room and the building
// results are no longer current. Nothing changes where the table refuses it
// (row 150).
Change insertZoneRow(int c, MessageSink* sink = nullptr);
Change deleteZoneRow(int c, MessageSink* sink = nullptr);
// A move button: row receives the row reached (may be null). A change only
// where the upward moves raise the number of zones.
Change moveZoneRow(int c, ZoneMove move, int* row);

// ---- Project information ----------------------------------------------------

// The name of project information line index ("Architekt: Tel", "Bemerkung 2").
ChangeLabel projectInfoLineLabel(int index);
// Line index of the project information set to text.
Change setProjectInfoLine(int index, std::string text);
// The architect and author lines that are empty take the user's own lines,
// every line is cut to its field: run when the window opens, a change only
// where it writes something.
Change applyPartyDefaults();

}  // namespace mirta::edits
