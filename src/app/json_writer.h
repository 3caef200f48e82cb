// A small JSON writer: objects, arrays, keys and values appended to `out`
// with the commas between them.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace mirta {

// Appends JSON to out; first_ decides whether the next item needs a leading comma.
class JsonWriter {
 public:
  std::string out;

  // A comma goes before the bracket when needed; the first item inside then gets none.
  void open(char c) {
    comma();
    out += c;
    first_ = true;
  }
  // Closing never writes a comma, but clears first_ so the next sibling gets one.
  void close(char c) {
    out += c;
    first_ = false;
  }
  // Setting first_ after the colon keeps the value that follows from getting a comma.
  void key(const char* k) {
    comma();
    string(k);
    out += ':';
    first_ = true;
  }
  // NaN and infinities become null; to_chars writes the shortest form that reads back as the same
  // float.
  void value(float v) {
    comma();
    if (!std::isfinite(v)) {
      out += "null";
      return;
    }
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
  }
  void value(int v) {
    comma();
    out += std::to_string(v);
  }
  void value(const std::string& s) {
    comma();
    string(s);
  }
  template <class T>
  void field(const char* k, const T& v) {
    key(k);
    value(v);
  }
  // An int16_t is written as an int, so it goes through value(int).
  void field(const char* k, int16_t v) { field(k, static_cast<int>(v)); }
  // The comma call writes nothing here, because key has just set first_.
  void flag(const char* k, bool v) {
    key(k);
    comma();
    out += v ? "true" : "false";
  }
  void field(const char* k, const char* v) { field(k, std::string(v)); }
  // Both bounds are inclusive: from 0 to 8 writes nine values.
  void floats(const char* k, const float* v, int from, int to) {
    key(k);
    open('[');
    for (int i = from; i <= to; ++i) value(v[i]);
    close(']');
  }
  void strings(const char* k, const std::vector<std::string>& v) {
    key(k);
    open('[');
    for (const auto& s : v) value(s);
    close(']');
  }

 private:
  void comma() {
    if (!first_) out += ',';
    first_ = false;
  }
  void string(const std::string& s) {
    out += '"';
    for (unsigned char c : s) {
      if (c == '"' || c == '\\') {
        out += '\\';
        out += static_cast<char>(c);
      } else if (c < 0x20) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "\\u%04x", c);
        out += buf;
      } else {
        out += static_cast<char>(c);
      }
    }
    out += '"';
  }
  bool first_ = true;
};

}  // namespace mirta
