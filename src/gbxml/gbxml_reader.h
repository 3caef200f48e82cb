// The gbXML reader: a file's bytes (UTF-8 or UTF-16) to a Document, or a
// failure naming the element and the line. Nothing is guessed: a file that is
// not XML, not gbXML, of a version not known here, with an element missing
// its id, with a surface or opening without geometry, with a unit or a number
// that cannot be read, or larger than the limits is refused as a whole.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "gbxml/gbxml_document.h"

namespace mirta::gbxml {

struct ReadLimits {
  size_t maxBytes = size_t{256} << 20;  // 256 MiB
  size_t maxPointsPerPolygon = 10000;
};

// Why a file was refused: the line (0 when the whole file is meant), the
// element (with its id when it has one) and the reason in both languages.
struct ReadFailure {
  int line = 0;
  std::string element;
  std::string german, french;
};

struct ReadResult {
  bool ok = false;
  Document document;
  ReadFailure failure;
};

ReadResult ReadGbxml(std::string_view bytes, const ReadLimits& limits = {});
// Reads the file at path; a file larger than limits.maxBytes is refused
// before it is read.
ReadResult ReadGbxmlFile(const std::string& path, const ReadLimits& limits = {});

// "Zeile 12, Surface "su-3": ..." / "ligne 12, Surface "su-3": ...".
std::string FailureText(const ReadFailure& failure, int sprak);

}  // namespace mirta::gbxml
