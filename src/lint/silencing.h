// Silencing a finding for a project, with the reason (saved with the project).
#pragma once

#include <string>

#include "lint/finding.h"
#include "model/project.h"

namespace mirta::lint {

// Silences the finding in the project, or changes the reason of one already
// silenced. False (nothing changes) when the reason is blank: a silenced
// finding always says why. The caller marks the project modified.
bool Silence(Project& project, const Finding& finding, const std::string& reason);

// Takes the silencing back; false when the finding was not silenced.
bool Unsilence(Project& project, const Finding& finding);

// Silenced findings follow the rooms and lines they are about. A room
// operation calls these in the same change (which then names the silenced
// findings among its parts). Each returns true when the list changed.
//
// Line c of room r inserted: the findings of lines c and after move one line down.
bool LineInserted(Project& project, int r, int c);
// Line c of room r deleted: its findings go, those of the lines after move one line up.
bool LineDeleted(Project& project, int r, int c);
// Room r cleared, or overwritten by the copy of another room: its findings go
// (a room typed or copied there is checked afresh; a copy does not take the
// reasons of its source).
bool RoomCleared(Project& project, int r);

// True when the rule is about a room or one of its lines (its number is the room number).
bool AboutRoom(const std::string& rule);

}  // namespace mirta::lint
