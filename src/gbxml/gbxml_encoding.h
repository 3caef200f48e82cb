// The bytes of a gbXML file as UTF-8 text. Exports come as UTF-8 (with or
// without a byte-order mark) and as UTF-16 (with a byte-order mark, or
// recognised by the zero bytes of "<?"); a declaration naming ISO-8859-1 or
// windows-1252 is decoded too. The parser then works on UTF-8 only, so that
// offsets into the text give the line numbers of the messages.
#pragma once

#include <string>
#include <string_view>

namespace mirta::gbxml {

enum class EncodingProblem {
  None,
  BadUtf16,        // odd length or a broken surrogate pair
  BadUtf8,         // a byte sequence that is not UTF-8
  UnknownEncoding  // the declaration names an encoding the reader does not know
};

struct Utf8Text {
  std::string text;
  EncodingProblem problem = EncodingProblem::None;
  std::string encodingName;  // the declared name when it was not understood
};

Utf8Text ToUtf8(std::string_view bytes);

}  // namespace mirta::gbxml
