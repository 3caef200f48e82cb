// Changes of the silenced plausibility findings: a finding silenced with its
// reason, or taken back. They write only the list of silenced findings.
#pragma once

#include <string>

#include "document/project_document.h"
#include "lint/finding.h"

namespace mirta::edits {

// "Hinweis unterdrückt, Raum 12" / "Remarque masquée, local 12", naming what the finding is about.
ChangeLabel silenceLabel(const lint::Finding& finding, bool silence);

// The finding silenced with the reason (or its reason replaced). A blank
// reason changes nothing: a silenced finding always says why.
Change silenceFinding(const lint::Finding& finding, std::string reason);
// The finding shown again.
Change unsilenceFinding(const lint::Finding& finding);

}  // namespace mirta::edits
