/*
 * Builds the undoable changes that silence a plausibility finding or show it again. The label
 * names the room, line, component, zone or material the finding is about. Each change names only
 * the silenced-findings part, and its step calls lint::Silence or lint::Unsilence on the project.
 */
#include "document/edits_findings.h"

#include <utility>

#include "document/document_edits.h"
#include "lint/silencing.h"

namespace mirta::edits {

ChangeLabel silenceLabel(const lint::Finding& finding, bool silence) {
  // The literals are split after each hex escape, since an escape would otherwise take in
  // following letters that are hex digits.
  const std::string german = silence ? "Hinweis unterdr\xC3\xBC"
                                       "ckt"
                                     : "Hinweis wieder gezeigt";
  const std::string french = silence ? "Remarque masqu\xC3\xA9"
                                       "e"
                                     : "Remarque r\xC3\xA9"
                                       "affich\xC3\xA9"
                                       "e";
  // finding.number is read as the room, component, zone or material number, depending on the
  // subject.
  switch (finding.subject) {
    case lint::Subject::Room:
      return roomLabel(german, french, finding.number);
    case lint::Subject::Line:
      // A line finding carries the room number and the line number.
      return roomLabel(german, french, finding.number, finding.line);
    case lint::Subject::Component:
      return componentLabel(german, french, finding.number);
    case lint::Subject::Zone:
      return basicsLabel(german, french, finding.number);
    case lint::Subject::Material: {
      const std::string code = std::to_string(finding.number);
      return {german + ", Baustoff " + code, french + ", mat\xC3\xA9riau " + code};
    }
    // A project finding has no number, so it keeps the bare texts.
    case lint::Subject::Project:
      break;
  }
  return {german, french};
}

Change silenceFinding(const lint::Finding& finding, std::string reason) {
  return Change{
      silenceLabel(finding, true), {kSilencedPart}, [finding, reason = std::move(reason)](Session& s) {
        lint::Silence(s.project, finding, reason);
      }};
}

Change unsilenceFinding(const lint::Finding& finding) {
  return Change{silenceLabel(finding, false), {kSilencedPart}, [finding](Session& s) {
                  lint::Unsilence(s.project, finding);
                }};
}

}  // namespace mirta::edits
