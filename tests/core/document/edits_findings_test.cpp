// Silencing a plausibility finding and taking it back, as document changes:
// undone and redone byte for byte in the saved file.
#include "document/edits_findings.h"
#include "document_test_support.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "files/project_file.h"
#include "lint/lint.h"

namespace mirta {
namespace {

using testing::loadSample;
using testing::saved;

lint::Finding lineFinding() {
  lint::Finding f;
  f.rule = lint::rule::kLineTooLarge;
  f.subject = lint::Subject::Line;
  f.number = 2;
  f.line = 3;
  return f;
}

// Unlike the basics tests, this fixture uses the shared sample loader and applies no defaults
// first.
class SilenceEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s = loadSample();
    doc = std::make_unique<ProjectDocument>(*s);
    doc->setVerifyParts(true);
  }
  std::unique_ptr<Session> s;
  std::unique_ptr<ProjectDocument> doc;
};

TEST_F(SilenceEditTest, SilenceIsUndoneAndRedoneByteForByte) {
  const std::string before = saved(*s);
  ASSERT_TRUE(doc->apply(edits::silenceFinding(lineFinding(), "Wand zum Treppenhaus, so geplant")));
  EXPECT_TRUE(doc->modified());
  const std::string after = saved(*s);
  ASSERT_NE(after, before);
  // The reason is stored as given, so its text must appear verbatim in the saved bytes.
  EXPECT_NE(after.find("Wand zum Treppenhaus, so geplant"), std::string::npos);

  ASSERT_TRUE(doc->undo());
  EXPECT_EQ(saved(*s), before);
  EXPECT_FALSE(doc->modified());
  ASSERT_TRUE(doc->redo());
  EXPECT_EQ(saved(*s), after);
}

TEST_F(SilenceEditTest, NewReasonReplacesTheOldAndUnsilenceTakesItBack) {
  const std::string before = saved(*s);
  ASSERT_TRUE(doc->apply(edits::silenceFinding(lineFinding(), "erste")));
  const std::string first = saved(*s);
  // Silencing the same finding again replaces its reason rather than adding a second entry, so
  // silenced keeps exactly one.
  ASSERT_TRUE(doc->apply(edits::silenceFinding(lineFinding(), "zweite")));
  ASSERT_EQ(s->project.silenced.size(), 1u);
  EXPECT_EQ(s->project.silenced[0].reason, "zweite");

  ASSERT_TRUE(doc->apply(edits::unsilenceFinding(lineFinding())));
  EXPECT_TRUE(s->project.silenced.empty());
  // Unsilencing returns the bytes of the opened file, and modified follows the bytes, not the
  // three entries in the history.
  EXPECT_EQ(saved(*s), before);
  EXPECT_FALSE(doc->modified()) << "back at the saved state";

  ASSERT_TRUE(doc->undo());
  // The first undo restores the reason "zweite", the second the reason "erste", whose bytes were
  // kept in first.
  ASSERT_TRUE(doc->undo());
  EXPECT_EQ(saved(*s), first);
}

TEST_F(SilenceEditTest, BlankReasonOrUnknownFindingChangesNothing) {
  // A reason of whitespace alone counts as blank, and unsilencing a finding that was never
  // silenced finds nothing to remove; neither keeps an entry.
  EXPECT_FALSE(doc->apply(edits::silenceFinding(lineFinding(), " \t\n ")));
  EXPECT_FALSE(doc->apply(edits::unsilenceFinding(lineFinding())));
  EXPECT_FALSE(doc->canUndo());
  EXPECT_FALSE(doc->modified());
}

TEST(SilenceLabelTest, NamesWhatTheFindingIsAbout) {
  lint::Finding f = lineFinding();
  // The second argument chooses silencing (true) or taking back (false); a Component finding names
  // only its number, a Project finding names nothing.
  EXPECT_EQ(edits::silenceLabel(f, true).german,
            "Hinweis unterdr\xC3\xBC"
            "ckt Zeile 3, Raum 2");
  EXPECT_EQ(edits::silenceLabel(f, false).french,
            "Remarque r\xC3\xA9"
            "affich\xC3\xA9"
            "e ligne 3, local 2");
  f.subject = lint::Subject::Component;
  f.number = 7;
  EXPECT_EQ(edits::silenceLabel(f, true).french,
            "Remarque masqu\xC3\xA9"
            "e, \xC3\xA9l\xC3\xA9ment 7");
  f.subject = lint::Subject::Project;
  EXPECT_EQ(edits::silenceLabel(f, true).german,
            "Hinweis unterdr\xC3\xBC"
            "ckt");
}

}  // namespace
}  // namespace mirta
