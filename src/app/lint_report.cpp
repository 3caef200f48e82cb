/*
 * Reads a project file into a temporary session through OpenProject and runs the lint rules on it.
 * It then renders the findings as text or as a JSON member. LintProjectFile fills a LintReport,
 * and LintText and AppendLintJson only read it, each counting findings through lint::Count. The
 * session is owned by a unique_ptr and destroyed on return, so only the report outlives the call.
 */
#include "app/lint_report.h"

#include <memory>

#include "app/json_writer.h"
#include "app/open_project.h"
#include "lint/lint.h"
#include "model/messages.h"

namespace mirta {

LintReport LintProjectFile(const std::string& path, const UserSettings& settings) {
  LintReport report;
  // The session exists for this call only; the settings copied into it decide the language of the
  // reader's messages.
  auto session = std::make_unique<Session>();
  session->settings = settings;
  MessageSink sink;
  OpenProjectResult opened = OpenProject(*session, path, sink);
  // Notices are copied before the result is checked, so an unreadable file still reports what the
  // reader said.
  report.notices = sink.notices;
  if (!opened.read.ok) {
    report.error = sink.error;
    return report;
  }
  report.ok = true;
  // Read after OpenProject, which has moved the read copy into this session.
  report.sprak = session->settings.Sprak;
  // Only -1 counts as current; 0, which the recalculation of old files sets, marks the load rules'
  // input as stale.
  report.resultsCurrent = session->project.basics.ResultsOk == -1;
  report.findings = lint::Lint(*session);
  return report;
}

std::string LintText(const LintReport& report) {
  const lint::FindingCounts n = lint::Count(report.findings);
  // For example, "lint: 2 warnings, 1 hints, 0 silenced", followed by the note when results are
  // not current.
  std::string out = "lint: " + std::to_string(n.warnings) + " warnings, " + std::to_string(n.hints) +
                    " hints, " + std::to_string(n.silenced) + " silenced";
  if (!report.resultsCurrent) out += " (building results not current: run calc for the load rules)";
  out += "\n";
  for (const lint::Finding& f : report.findings) {
    out += f.silenced ? "silenced " : "";
    out += std::string(lint::severityName(f.severity)) + " " + f.rule + " " + lint::subjectName(f.subject);
    if (f.subject != lint::Subject::Project) out += " " + std::to_string(f.number);
    if (f.subject == lint::Subject::Line) out += "." + std::to_string(f.line);
    out += ": " + f.text(report.sprak);
    if (f.silenced) out += " [" + f.reason + "]";
    out += "\n";
  }
  return out;
}

void AppendLintJson(JsonWriter& j, const LintReport& report) {
  const lint::FindingCounts n = lint::Count(report.findings);
  j.key("lint");
  j.open('{');
  j.field("standard", report.sprak);
  j.flag("resultsCurrent", report.resultsCurrent);
  j.field("warnings", n.warnings);
  j.field("hints", n.hints);
  j.field("silenced", n.silenced);
  j.key("findings");
  j.open('[');
  for (const lint::Finding& f : report.findings) {
    j.open('{');
    j.field("rule", f.rule);
    j.field("severity", lint::severityName(f.severity));
    j.field("subject", lint::subjectName(f.subject));
    // Unlike the text form, number and line are written for every subject, and both language texts
    // are written whatever sprak is.
    j.field("number", f.number);
    j.field("line", f.line);
    j.field("value", static_cast<float>(f.value));
    j.field("unit", f.unit);
    j.field("de", f.german);
    j.field("fr", f.french);
    j.flag("silenced", f.silenced);
    j.field("reason", f.reason);
    j.close('}');
  }
  j.close(']');
  j.close('}');
}

}  // namespace mirta
