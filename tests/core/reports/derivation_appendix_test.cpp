// The appendix "Herleitung" / "Dérivation" of the rooms report: chosen per
// print job, one derivation per room of the range with the room's result,
// the list of the standard data values at the end, the rooms pages unchanged.
#include <gtest/gtest.h>

#include <string>

#include "../../fixtures/rooms/test_project.h"
#include "building/building_calc.h"
#include "reports/recording_printer.h"
#include "reports/reports.h"
#include "rooms/room_calc.h"
#include "trace/derivation_text.h"

namespace mirta::reports {
namespace {

using namespace mirta::testing;

// Two rooms, one with a ground floor (a value from the standard data), calculated.
Session calculatedProject(int sprak) {
  Session s = makeSession(sprak);
  opaque(s, 1, 0.30f);
  opaque(s, 2, 0.40f, 1, 5).Zue = 1.2f;
  window(s, 3);
  room(s, 1, "Wohnen", 4, 5, 2.5f);
  line(s, 1, 1, 4, 1, 4, 2.5f, 1, 1.8f);
  line(s, 1, 2, 4, 3, 1.2f, 1.5f);
  line(s, 1, 3, 10, 2, 4, 5);
  room(s, 2, "Zimmer", 3, 4, 2.5f);
  line(s, 2, 1, 2, 1, 3, 2.5f);
  MessageSink sink;
  NcalcRa(s, 1, sink);
  NcalcRa(s, 2, sink);
  NcalcGeb(s, sink);
  // ResultsOk must come out as -1 after the room and building calculations; otherwise the sink's
  // error is printed, because the appendix is built from these results.
  EXPECT_EQ(s.project.basics.ResultsOk, -1) << sink.error;
  return s;
}

// The ranges are passed as {1, 150, first room, last room}, so the default covers every room.
std::vector<std::string> roomsPages(const Session& s, bool withDerivation,
                                    PrintRanges ranges = {1, 150, 1, 5000}) {
  RecordingPrinter printer;
  ReportJob job(printer, s, ranges, "15.03.2024 09:30");
  job.withDerivation = withDerivation;
  PrintRooms(job);
  TextRenderOptions opt;
  opt.showFontMarks = false;
  opt.showPositions = false;
  std::vector<std::string> pages(1);
  // Only the first recorded job is rendered, without font marks and positions, so pages with and
  // without the appendix compare as plain text.
  const std::string text = renderJob(printer.jobs().at(0), opt);
  size_t start = 0;
  // The text is cut at each "--- page" marker, and each piece keeps its marker. For "--- page 1
  // A--- page 2 B" this gives "", "--- page 1 A" and "--- page 2 B". The empty lead piece is
  // dropped below.
  for (size_t at = text.find("--- page"); at != std::string::npos; at = text.find("--- page", at + 1)) {
    pages.back() += text.substr(start, at - start);
    pages.emplace_back();
    start = at;
  }
  pages.back() += text.substr(start);
  if (pages.front().empty()) pages.erase(pages.begin());
  return pages;
}

TEST(DerivationAppendix, FollowsTheRoomsWithEachRoomAndTheStandardValues) {
  for (int sprak : {0, 1}) {
    SCOPED_TRACE(sprak);
    const Session s = calculatedProject(sprak);
    const auto plain = roomsPages(s, false);
    const auto with = roomsPages(s, true);
    ASSERT_GT(with.size(), plain.size());
    // The last plain page is left out, because only the pages before it must be identical; the
    // appendix starts on the pages after them.
    for (size_t i = 0; i + 1 < plain.size(); ++i) EXPECT_EQ(with[i], plain[i]) << "rooms page " << i + 1;
    std::string appendix;
    // Every page past the plain report's page count belongs to the appendix.
    for (size_t i = plain.size(); i < with.size(); ++i) appendix += with[i];
    const bool french = sprak == 1;
    EXPECT_NE(appendix.find(french ? "DÉRIVATION" : "HERLEITUNG"), std::string::npos) << appendix;
    for (int r : {1, 2}) {
      const std::string head =
          std::string(french ? "Dérivation local " : "Herleitung Raum ") + std::to_string(r);
      const size_t at = appendix.find(head);
      ASSERT_NE(at, std::string::npos) << appendix;
      // The room's result closes its derivation.
      const std::string result = "= " + trace::fixed(s.project.rooms[static_cast<size_t>(r)].Qhr, 1) + " W";
      EXPECT_NE(appendix.find(result, at), std::string::npos) << result << "\n" << appendix;
    }
    // rfind takes the last heading, so the file title and the table number below must both appear
    // inside the closing list of standard values.
    const size_t list = appendix.rfind(french ? "Valeurs des données normatives" : "Werte aus den Normdaten");
    ASSERT_NE(list, std::string::npos);
    EXPECT_NE(appendix.find("Test-Standard " + std::to_string(sprak), list), std::string::npos)
        << "the file's title";
    EXPECT_NE(appendix.find("A.2.3", list), std::string::npos) << "the ground factor's table";
  }
}

TEST(DerivationAppendix, OnlyTheRoomsOfTheRange) {
  const Session s = calculatedProject(0);
  std::string appendix;
  // The room range 2..2 leaves room 1 out of both the report and its appendix.
  for (const std::string& page : roomsPages(s, true, {1, 150, 2, 2})) appendix += page;
  EXPECT_EQ(appendix.find("Herleitung Raum 1"), std::string::npos);
  EXPECT_NE(appendix.find("Herleitung Raum 2"), std::string::npos);
}

}  // namespace
}  // namespace mirta::reports
