// A read gbXML model taken into the project as an engineer would type it:
// heated spaces become rooms (numbered zone by zone), the surfaces around each
// room its lines with their openings deducted and listed as lines of their
// own, constructions and window types the components (one per construction
// and kind of neighbour: outside, ground, unheated, heated), zones from the
// file's zones or one per storey.
#pragma once

#include "gbxml/gbxml_document.h"
#include "gbxml/gbxml_import_report.h"
#include "gbxml/gbxml_reader.h"
#include "model/project.h"

namespace mirta::gbxml {

enum class ImportTarget {
  NewProject,      // the project is empty: rooms, zones and components from 1
  CurrentProject,  // after the last used room, zone and component
};

// B of a component towards an unheated space, until the user enters the
// standard's factor.
constexpr float kUnheatedB = 0.5f;
// Ti of a heated space whose zone gives no design temperature.
constexpr int kDefaultTi = 20;

struct MapResult {
  bool ok = false;
  ReadFailure failure;  // when the model does not fit the project (capacities)
  ImportReport report;
};

// Writes the model into session.project. On failure the project may be half
// written: the caller works on a copy and drops it.
MapResult MapIntoProject(const Document& document, Session& session, ImportTarget target);

}  // namespace mirta::gbxml
