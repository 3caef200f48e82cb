// What the document tests share: a project read from a file as Open reads
// it, and the bytes a save would write.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "files/project_file.h"
#include "model/project.h"

namespace mirta::testing {

inline std::unique_ptr<Session> loadProject(const std::string& path) {
  auto s = std::make_unique<Session>();
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  MessageSink sink;
  s->app.DlgPath = path;
  EXPECT_TRUE(ReadProjectBytes(*s, bytes.str(), sink).ok) << sink.error;
  return s;
}

// The delivered sample house.
inline std::unique_ptr<Session> loadSample() { return loadProject(std::string(MIRTA_DATA) + "/Beispiel.dh"); }

inline std::string saved(const Session& s) {
  std::string bytes, description;
  EXPECT_TRUE(WriteProjectBytes(s, bytes, description)) << description;
  return bytes;
}

}  // namespace mirta::testing
