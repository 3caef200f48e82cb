// What the rules stand on: room kinds from designations, material groups
// against the delivered catalogs, silencing with a reason.
#include <gtest/gtest.h>

#include "files/catalog_file.h"
#include "files/standard_file.h"
#include "lint/material_groups.h"
#include "lint/room_kind.h"
#include "lint/silencing.h"
#include "lint_project.h"

namespace mirta::testing {
namespace {

using lint::RoomKind;

// A part inside a compound word is enough, as Elternbad and Kinderzimmer show, while Sdbx stays
// Unknown.
TEST(RoomKind, DesignationsInGermanAndFrench) {
  const struct {
    const char* designation;
    RoomKind kind;
  } cases[] = {
      {"Bad", RoomKind::Bath},
      {"Elternbad OG", RoomKind::Bath},
      {"Dusche/WC", RoomKind::Bath},
      {"Badezimmer", RoomKind::Bath},
      {"Salle de bains", RoomKind::Bath},
      {"SdB parents", RoomKind::Bath},
      {"Wohnzimmer", RoomKind::Living},
      {"Esszimmer", RoomKind::Living},
      {"Séjour", RoomKind::Living},
      {"Küche", RoomKind::Kitchen},
      {"Cuisine", RoomKind::Kitchen},
      {"Büro", RoomKind::Office},
      {"Bureau 2", RoomKind::Office},
      {"Schlafzimmer", RoomKind::Bedroom},
      {"Kinderzimmer", RoomKind::Bedroom},
      {"Chambre 1", RoomKind::Bedroom},
      {"Korridor", RoomKind::Unknown},
      {"Sdbx", RoomKind::Unknown},
      {"Treppenhaus", RoomKind::Unknown},
  };
  for (const auto& c : cases) EXPECT_EQ(lint::KindOfDesignation(c.designation), c.kind) << c.designation;
}

TEST(RoomKind, TemperatureFromTheDeliveredStandardFiles) {
  // The German-Swiss and the French-Swiss files list "Badezimmer" / "Salle de
  // bains" with 24 °C and "Wohnraum" / "Local d'habitation" with 20 °C; the
  // German file's first bath row is the DIN/TS one (24 °C).
  for (const char* file : {"Standard-SIA-d.txt", "Standard-SIA-f.txt", "Standard-DIN.txt"}) {
    std::vector<std::string> stdrd(kStdrdLines);
    std::string description;
    // The files are read from the delivered data directory into a text of kStdrdLines lines.
    ASSERT_TRUE(LoadStandardFile(std::string(MIRTA_DATA) + "/" + file, stdrd, description)) << description;
    // ExpectedTiOf gives the temperature and the designation of the table row it came from.
    const auto bath = lint::ExpectedTiOf(RoomKind::Bath, stdrd);
    ASSERT_TRUE(bath.has_value()) << file;
    EXPECT_EQ(bath->ti, 24) << file;
    EXPECT_FALSE(bath->row.empty()) << file << ": taken from the table";
    // The row text holds no double blank and no 24, so it is the designation alone, without the
    // column padding and the value.
    EXPECT_EQ(bath->row.find("  "), std::string::npos) << bath->row;
    EXPECT_EQ(bath->row.find("24"), std::string::npos) << bath->row;
    const auto bedroom = lint::ExpectedTiOf(RoomKind::Bedroom, stdrd);
    ASSERT_TRUE(bedroom.has_value()) << file;
    EXPECT_EQ(bedroom->ti, 20) << file;
  }
}

// Every named material with a positive λ, headings and free codes being left out, must fall into a
// group whose λ range holds it; more than 150 checks per catalog show the file was read.
TEST(MaterialGroups, EveryMaterialOfTheDeliveredCatalogsLiesInItsGroup) {
  for (const char* file : {"Baukat.txt", "Catmat.txt"}) {
    Project p;
    std::string description;
    ASSERT_TRUE(ReadCatalogFile(std::string(MIRTA_DATA) + "/" + file, p.materials, description))
        << description;
    int checked = 0;
    for (int code = 1; code <= kMaxMaterial; ++code) {
      const Material& m = p.materials[static_cast<size_t>(code)];
      if (m.Mat.empty() || m.La <= 0) continue;
      // GroupOfMaterial takes the whole project, since the group can come from a heading at a
      // lower code.
      const auto group = lint::GroupOfMaterial(p, code);
      ASSERT_TRUE(group.has_value()) << file << " " << code << " " << m.Mat;
      EXPECT_GE(m.La, static_cast<float>(group->lambdaMin))
          << file << " " << code << " " << m.Mat << " in " << group->german;
      EXPECT_LE(m.La, static_cast<float>(group->lambdaMax))
          << file << " " << code << " " << m.Mat << " in " << group->german;
      ++checked;
    }
    EXPECT_GT(checked, 150) << file;
  }
}

// A group word in the material's own name wins over the heading above it: Mineralwolle under
// Mauerwerk is an insulation material, a name without a group word takes the heading's group, and
// an air layer with λ 0 gets no group.
TEST(MaterialGroups, OwnDesignationBeforeTheHeading) {
  Project p;
  p.materials[1].Mat = "Mauerwerk";  // heading: density and λ 0
  p.materials[2] = Material{"Mineralwolle Dämmplatte", 30, 0.036f, ""};
  p.materials[3] = Material{"Produkt ohne Gruppenwort", 1200, 0.5f, ""};
  p.materials[4] = Material{"ruhende Luftschicht 4 cm", 1, 0, ""};
  EXPECT_STREQ(lint::GroupOfMaterial(p, 2)->german, "Wärmedämmstoff");
  EXPECT_STREQ(lint::GroupOfMaterial(p, 3)->german, "Mauerwerk");
  EXPECT_FALSE(lint::GroupOfMaterial(p, 4).has_value());
}

// Silence needs a reason that is not only blanks, stores one entry per finding with the reason put
// on one line, and Unsilence reports whether an entry was removed.
TEST(Silencing, AReasonIsRequiredAndTheFindingIsMarkedWithIt) {
  auto s = lintProject();
  calculate(*s);
  s->project.rooms[2].Ti = 20;  // a bath at 20 °C
  auto findings = lint::Lint(*s);
  const auto it = std::find_if(findings.begin(), findings.end(),
                               [](const lint::Finding& f) { return f.rule == lint::rule::kTiUnusual; });
  ASSERT_NE(it, findings.end());
  const lint::Finding bath = *it;
  // The bath at 20 is the only warning before silencing.
  EXPECT_EQ(lint::Count(findings).warnings, 1);

  EXPECT_FALSE(lint::Silence(s->project, bath, "  \t "));
  EXPECT_TRUE(s->project.silenced.empty());

  ASSERT_TRUE(lint::Silence(s->project, bath, "Gästebad,\nselten benutzt"));
  ASSERT_EQ(s->project.silenced.size(), 1u);
  // The line break becomes a single space.
  EXPECT_EQ(s->project.silenced[0].reason, "Gästebad, selten benutzt") << "one line in the file";
  findings = lint::Lint(*s);
  const lint::FindingCounts n = lint::Count(findings);
  EXPECT_EQ(n.warnings, 0);
  EXPECT_EQ(n.silenced, 1);
  for (const auto& f : findings) {
    if (f.rule != lint::rule::kTiUnusual) continue;
    EXPECT_TRUE(f.silenced);
    EXPECT_EQ(f.reason, "Gästebad, selten benutzt");
  }

  // Silencing again changes the reason; taking it back lets it fire again.
  ASSERT_TRUE(lint::Silence(s->project, bath, "Sauna-Vorraum"));
  ASSERT_EQ(s->project.silenced.size(), 1u);
  EXPECT_EQ(s->project.silenced[0].reason, "Sauna-Vorraum");
  EXPECT_TRUE(lint::Unsilence(s->project, bath));
  // A second Unsilence finds nothing left and answers false.
  EXPECT_FALSE(lint::Unsilence(s->project, bath));
  EXPECT_EQ(lint::Count(lint::Lint(*s)).warnings, 1);
}

// Silencing matches the room number: the entry for room 3 leaves the warning of room 2 counted.
TEST(Silencing, ASilencedFindingOfAnotherRoomStaysOpen) {
  auto s = lintProject();
  calculate(*s);
  s->project.rooms[2].Ti = 20;
  s->project.silenced.push_back(SilencedFinding{lint::rule::kTiUnusual, 3, 0, "anderer Raum"});
  EXPECT_EQ(lint::Count(lint::Lint(*s)).warnings, 1);
}

}  // namespace
}  // namespace mirta::testing
