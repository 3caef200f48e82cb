// The page of plausibility findings after the title page: what the checks
// found, warnings first, and the silenced findings with their reasons, so that
// whoever signs the report sees them.
#include <string>
#include <vector>

#include "lint/lint.h"
#include "model/text.h"
#include "reports/reports.h"

namespace mirta::reports {
namespace {

// Column where the wrapped finding text starts. The label is printed in front of it.
constexpr int kLabelWidth = 11;  // "Warnung", "Hinweis", "Attention", "Remarque"
// The text fills what is left of a 90-column line.
constexpr int kTextWidth = 90 - kLabelWidth;

// Words of text on lines of at most width characters (a longer word gets a line of its own).
std::vector<std::string> wrap(const std::string& text, size_t width) {
  // Splits only at single blanks, and empty words from repeated blanks are dropped. With width 10,
  // "aa bbb cccc" gives "aa bbb", because adding " cccc" would make 11. Empty text gives no lines.
  std::vector<std::string> lines;
  std::string current;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    start = end + 1;
    if (word.empty()) continue;
    if (!current.empty() && text::length(current) + 1 + text::length(word) > width) {
      lines.push_back(current);
      current.clear();
    }
    current += (current.empty() ? "" : " ") + word;
  }
  if (!current.empty()) lines.push_back(current);
  return lines;
}

class FindingsPage {
 public:
  // The checks run once, when the page is built. run and entry only read the stored findings.
  explicit FindingsPage(ReportJob& job) : j_(job), findings_(lint::Lint(job.session())) {}
  void run();

 private:
  void entry(const lint::Finding& f);
  void block(std::string_view label, const std::vector<std::string>& lines);

  ReportJob& j_;
  std::vector<lint::Finding> findings_;
};

void FindingsPage::block(std::string_view label, const std::vector<std::string>& lines) {
  // Keeps the label with up to its first four lines. For example, 6 lines ask for 5, and a single
  // line asks for 2.
  j_.NeedLines(static_cast<double>(std::min<size_t>(lines.size(), 4)) + 1);
  bool first = true;
  for (const std::string& line : lines) {
    j_.NeedLines(1);
    // The label stands only on the first line of a finding.
    if (first) j_.at(0, label);
    j_.at(kLabelWidth, line);
    j_.endLine();
    first = false;
  }
}

void FindingsPage::entry(const lint::Finding& f) {
  const bool warning = f.severity == lint::Severity::Warning;
  std::vector<std::string> lines = wrap(f.text(j_.french() ? 1 : 0), kTextWidth);
  // A silenced finding's reason is wrapped separately and added after its text.
  if (f.silenced) {
    for (const std::string& line :
         wrap(std::string(j_.tr("Begründung: ", "Justification: ")) + f.reason, kTextWidth))
      lines.push_back(line);
  }
  // Only open warnings are bold. A silenced warning keeps its label but is printed normal.
  j_.bold(warning && !f.silenced);
  block(warning ? j_.tr("Warnung", "Attention") : j_.tr("Hinweis", "Remarque"), lines);
  j_.boldOff();
}

void FindingsPage::run() {
  j_.printer().newPage();
  j_.PageHead();
  j_.endLine();
  j_.title();
  j_.bold(true);
  j_.at(0, j_.tr("Plausibilitätsprüfung", "Contrôle de plausibilité"));
  j_.endLine();
  j_.normal();
  j_.endLine();

  const lint::FindingCounts n = lint::Count(findings_);
  auto count = [this](int k, const char* de1, const char* deN, const char* fr1, const char* frN) {
    return std::to_string(k) + " " + (k == 1 ? j_.tr(de1, fr1) : j_.tr(deN, frN));
  };
  j_.at(0, count(n.warnings, "Warnung", "Warnungen", "avertissement", "avertissements") + ", " +
               count(n.hints, "Hinweis", "Hinweise", "remarque", "remarques") + ", " +
               count(n.silenced, "unterdrückt", "unterdrückt", "masquée", "masquées"));
  j_.endLine();
  j_.endLine();
  // Silenced findings do not count here. If all findings are silenced, the message still appears
  // before their list.
  if (n.warnings + n.hints == 0) {
    j_.at(0, j_.tr("Keine offenen Befunde.", "Aucune remarque ouverte."));
    j_.endLine();
  }
  // Warnings first, then hints, each in the order the checks list them.
  for (lint::Severity severity : {lint::Severity::Warning, lint::Severity::Hint}) {
    for (const lint::Finding& f : findings_) {
      if (f.silenced || f.severity != severity) continue;
      entry(f);
    }
  }
  // The silenced list is printed in stored order, with warnings and hints mixed.
  if (n.silenced > 0) {
    j_.endLine();
    j_.NeedLines(3);
    j_.at(0);
    j_.bold(true);
    j_.put(j_.tr("Unterdrückt, mit Begründung", "Masquées, avec justification"));
    j_.boldOff();
    j_.endLine();
    for (const lint::Finding& f : findings_)
      if (f.silenced) entry(f);
  }
  j_.endLine();
  j_.NeedLines(2);
  // The closing note is smaller. normalSize restores the size for what follows.
  j_.smaller();
  j_.at(0,
        j_.tr("Die Befunde weisen auf mögliche Eingabefehler hin; sie ändern die Berechnung nicht.",
              "Les remarques signalent des erreurs de saisie possibles; elles ne modifient pas le calcul."));
  j_.endLine();
  j_.normalSize();
}

}  // namespace

void PrintFindingsPages(ReportJob& job) { FindingsPage(job).run(); }

}  // namespace mirta::reports
