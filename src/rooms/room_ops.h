// Deleting and copying rooms, and copying lines from one room into another.
#pragma once

#include <string>

#include "model/messages.h"
#include "model/project.h"

namespace mirta {

// Clears room r (1..5000) and the supply temperature of its zone; RoomZone stays.
void DelRaum(Project& project, int r);

// Copies room source into room target (both 1..5000). Heights equal to the
// source zone's reference (within 0.005 m) become the target zone's reference:
// room heights against Hr, wall heights of lines against Hr + Dh.
void CopVar(Project& project, int target, int source);

// Height adaptation used by CopVar and the copy of lines.
float AdaptHeight(float value, float sourceReference, float targetReference);

// The copy-lines dialog: lines n0..n1 of room source into room target from line targetLine on.
struct LineCopyRequest {
  int target = 0;      // T: the room being edited
  int targetLine = 0;  // L: first target line
  int source = 0;      // S
  int n0 = 0, n1 = 0;  // first and last source line
};

// Checks (and corrects) the request as the dialog does on leaving N0 or N1:
// N0 <= 0 becomes 1, N1 above the source's LineMax becomes LineMax. The sink
// gets the error or the overwrite warnings; label receives the target text
// " R = T      N = L - last" when the request may be copied. Returns true then.
bool CheckLineCopy(const Session& session, LineCopyRequest& request, MessageSink& sink, std::string& label);

// Copies the lines when the request passes the check (does nothing and
// returns false otherwise) and raises the target's LineMax.
bool CopyLines(Session& session, LineCopyRequest request);

}  // namespace mirta
