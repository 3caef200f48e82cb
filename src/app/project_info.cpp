/*
 * Length rules and helpers of the project-information screen: field widths, the architect and
 * author defaults, cutting to width, and a fingerprint whose change signals an edit.
 */
#include "app/project_info.h"

#include "model/text.h"

namespace mirta {

int ObjFieldLength(int index) {
  switch (index) {
    case 9:
    case 11:
    case 15:
    case 17:
    case 21:
    case 23:
      return 38;
    default:
      return 90;
  }
}

int ArpvFieldLength(int index) {
  switch (index) {
    case 3:
    case 5:
    case 9:
    case 11:
      return 38;
    default:
      return 90;
  }
}

void ApplyPartyDefaults(Project& project, const UserSettings& settings) {
  // Obj 12 takes Arpv 0 and Obj 23 takes Arpv 11; non-empty entries stay.
  for (int i = 12; i <= 23; ++i)
    if (project.Obj[i].empty()) project.Obj[i] = settings.Arpv[i - 12];
}

std::string CutToField(const std::string& text, int maxChars) {
  if (maxChars < 0 || text::length(text) <= static_cast<size_t>(maxChars)) return text;
  return text::left(text, static_cast<size_t>(maxChars));
}

void CutObjToFields(Project& project) {
  for (int i : kObjFields) project.Obj[i] = CutToField(project.Obj[i], ObjFieldLength(i));
}

std::string ObjFingerprint(const Project& project) {
  std::string print;
  for (int i = 0; i < kObjEdited; ++i) {
    print += project.Obj[i];
    print += '\x1f';
  }
  return print;
}

}  // namespace mirta
