// The project information Obj(0..29) as its screen edits it: which entries
// have a field, their lengths, the architect and author defaults taken from
// the user's own lines Arpv, and the fingerprint that detects a change. The
// same length rule serves the user's own lines Arpv on the settings screen.
#pragma once

#include <array>
#include <string>

#include "model/project.h"

namespace mirta {

// Obj indexes with a field on the screen, top to bottom (phone and e-mail
// share a row: 9/11, 15/17, 21/23).
constexpr std::array<int, 23> kObjFields = {0,  1,  6,  7,  8,  9,  11, 12, 13, 14, 15, 17,
                                            18, 19, 20, 21, 23, 24, 25, 26, 27, 28, 29};
constexpr int kObjEdited = 30;  // Obj(0..29) make up the fingerprint

// Characters a field of Obj(index) accepts: 38 for the phone and e-mail fields
// (9, 11, 15, 17, 21, 23), 90 for the others.
int ObjFieldLength(int index);
// Characters a field of Arpv(index) accepts: 38 for phone and e-mail (3, 5, 9, 11), 90 for the others.
int ArpvFieldLength(int index);

// Obj(12..23) that are empty take Arpv(0..11), so that a project carries the
// user's architect and author lines until they are edited.
void ApplyPartyDefaults(Project& project, const UserSettings& settings);

// A text cut to at most maxChars characters (never inside a character).
std::string CutToField(const std::string& text, int maxChars);
// Every Obj entry with a field cut to its field's length.
void CutObjToFields(Project& project);

// The concatenation of Obj(0..29). Entries are separated by a character that
// cannot be typed, so that moving text from one field to the next is a change.
std::string ObjFingerprint(const Project& project);

}  // namespace mirta
