#include "files/standard_file.h"

namespace mirta {

std::string StandardFileName(int) { return {}; }
bool LoadStandardLines(std::string_view, std::vector<std::string>&, std::string&) { return false; }
bool LoadStandardFile(const std::string&, std::vector<std::string>&, std::string&) { return false; }
bool StandardSprak(const std::vector<std::string>&, int16_t&) { return false; }
int FindSection(const std::vector<std::string>&, std::string_view, int) { return -1; }
int FindSection(const std::vector<std::string>&, std::initializer_list<std::string_view>, int) { return -1; }
StandardTable ReadStandardTable(const std::vector<std::string>&, std::string_view) { return {}; }
StandardTable ReadStandardTable(const std::vector<std::string>&, std::initializer_list<std::string_view>) {
  return {};
}
int FirstRowOf(std::string_view, int) { return -1; }
std::string StandardPicturePath(const Session&, std::string_view) { return {}; }
StandardOpenResult OpenStandardFile(Session&, const std::string&, MessageSink&) { return {}; }
StandardOpenResult OpenStandardBytes(Session&, std::string_view, const std::string&, MessageSink&) {
  return {};
}

}  // namespace mirta
