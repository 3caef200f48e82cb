// Basics and zones: the derived climate and air values, the validation
// CheckBasics, the defaults the basics screen applies before display and the
// change fingerprint.
#pragma once

#include "model/messages.h"
#include "model/project.h"
#include "rooms/standard_tables.h"

namespace mirta {

// Validates the basics and zones of the session's project and derives rho*cp,
// dTh, StationName and (depending on the station and standard) hRef, Te,Ref and
// Te,m; sets BasicsOk (-1 = no error) and ZoneCount. The station list is built
// from the standard text as the basics screen builds it (StationBase is set).
// Errors replace the sink's error line, warnings are appended; a run-time
// failure (no station table, for instance) adds the notice "Fehler " + description.
// Te,Ref 0 with a station that gives no design temperature of its own (every
// Austrian place, the free-entry row) is warned about; a Te,Ref carried over
// from another standard file and not yet confirmed is an error.
void CheckBasics(Session& session, MessageSink& sink);

// Highest zone number 1..150 with R2 > 0, 0 when none.
int16_t HighestUsedZone(const Project& project);

// Defaults applied before the basics are shown: shielding 0 -> 2, the station
// clamped to the list (stationCount - 1, -1 for an empty list), fi-z 0 -> 0.8
// (standards 0, 1) or 0.5 (2, 3), and zone 1 "..." with rooms 1..5000 and Ceff
// 30 (standards 0, 1) or 15 (2, 3) where its values are empty. True when a
// value changed.
bool ApplyBasicsDefaults(Session& session, int stationCount);

// Sum of the values whose change invalidates the room and building results.
double BasicsFingerprint(const Project& project);

// After a committed basics field: when the fingerprint moved by more than
// 0.001 the project is marked modified and every room and the building
// results lose their validity. Returns true when that happened.
bool ApplyBasicsChange(Session& session, double snapshot);
// Marks the project modified and clears the room and building results.
void MarkBasicsChanged(Session& session);

// The user confirmed Te,Ref (left its field) or typed it: a value carried
// over from another standard file counts as the user's from now on.
void ConfirmDesignTemperature(Basics& basics);

}  // namespace mirta
