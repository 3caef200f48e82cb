// Project information: field lengths, the architect and author defaults from
// the user's own lines, cutting long texts and the change fingerprint.
#include "app/project_info.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/text.h"

namespace mirta {
namespace {

TEST(ProjectInfo, PhoneAndMailFieldsTake38CharactersTheOthers90) {
  for (int i : kObjFields) {
    const bool shortField = i == 9 || i == 11 || i == 15 || i == 17 || i == 21 || i == 23;
    EXPECT_EQ(ObjFieldLength(i), shortField ? 38 : 90) << "Obj " << i;
  }
  for (int i = 0; i < 12; ++i) {
    const bool shortField = i == 3 || i == 5 || i == 9 || i == 11;
    EXPECT_EQ(ArpvFieldLength(i), shortField ? 38 : 90) << "Arpv " << i;
  }
}

TEST(ProjectInfo, EmptyArchitectAndAuthorLinesTakeTheUserLines) {
  auto p = std::make_unique<Project>();
  UserSettings s;
  for (int i = 0; i < 12; ++i) s.Arpv[i] = "Arpv " + std::to_string(i);
  p->Obj[0] = "Haus Muster";
  p->Obj[12] = "Eigener Architekt";  // a project's own architect stays
  p->Obj[11] = "";                   // the client's e-mail is no party line
  ApplyPartyDefaults(*p, s);
  EXPECT_EQ(p->Obj[0], "Haus Muster");
  EXPECT_EQ(p->Obj[11], "");
  EXPECT_EQ(p->Obj[12], "Eigener Architekt");
  for (int i = 13; i <= 23; ++i) EXPECT_EQ(p->Obj[i], "Arpv " + std::to_string(i - 12)) << i;
  EXPECT_EQ(p->Obj[24], "");
}

TEST(ProjectInfo, LongTextsAreCutAtCharactersNotBytes) {
  const std::string phone = std::string(37, '1') + "é2";  // 39 characters, 40 bytes
  EXPECT_EQ(CutToField(phone, 38), std::string(37, '1') + "é");
  const std::string emoji = std::string(37, 'x') + "\xF0\x9F\x98\x80" + "y";  // a 4-byte character at 38
  EXPECT_EQ(CutToField(emoji, 38), std::string(37, 'x') + "\xF0\x9F\x98\x80");
  EXPECT_EQ(CutToField("kurz", 38), "kurz");

  auto p = std::make_unique<Project>();
  p->Obj[9] = phone;
  p->Obj[8] = std::string(95, 'a');
  p->Obj[30] = std::string(120, 'b');  // no field: left alone
  CutObjToFields(*p);
  EXPECT_EQ(text::length(p->Obj[9]), 38u);
  EXPECT_EQ(p->Obj[8].size(), 90u);
  EXPECT_EQ(p->Obj[30].size(), 120u);
}

TEST(ProjectInfo, FingerprintSeesEveryEditedEntryAndOnlyThose) {
  auto p = std::make_unique<Project>();
  p->Obj[0] = "Haus";
  p->Obj[1] = "Weg 1";
  const std::string before = ObjFingerprint(*p);
  p->Obj[35] = "13.12.2026";  // the save date is not edited here
  EXPECT_EQ(ObjFingerprint(*p), before);
  p->Obj[0] = "Hau";
  p->Obj[1] = "sWeg 1";  // same concatenation, different fields
  EXPECT_NE(ObjFingerprint(*p), before);
  p->Obj[0] = "Haus";
  p->Obj[1] = "Weg 1";
  p->Obj[29] = "x";
  EXPECT_NE(ObjFingerprint(*p), before);
}

}  // namespace
}  // namespace mirta
