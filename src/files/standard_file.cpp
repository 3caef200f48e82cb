/*
 * Loads the standard text Stdrd from Windows-1252 bytes, line by line up to the end line "===",
 * and looks up its sections by key prefix. FindSection finds a key line, and tableAt, through
 * FirstRowOf, turns that line into a title and rows. StandardPicturePath reads the file name on
 * the line after a key. OpenStandardFile reads the file and passes the bytes to OpenStandardBytes,
 * which resets the station and the validity flags before loading, so a failed load never leaves
 * basics pointing into the old text.
 */
#include "files/standard_file.h"

#include <cmath>

#include "files/file_io.h"
#include "files/file_places.h"
#include "files/itemline.h"
#include "model/text.h"

namespace mirta {
namespace {

// The station table has one more line between its key line and its first row than the other
// tables, and FirstRowOf compares keys against this one.
const char* const kStationKey = "A.4.R";

}  // namespace

std::string StandardFileName(int sprak) {
  switch (sprak) {
    case 0:
      return "Standard-SIA-d.txt";
    case 1:
      return "Standard-SIA-f.txt";
    case 2:
      return "Standard-DIN.txt";
    case 3:
      return "Standard-\xC3\x96NORM.txt";  // Standard-ÖNORM.txt
    default:
      return {};
  }
}

bool LoadStandardLines(std::string_view cp1252Bytes, std::vector<std::string>& stdrd,
                       std::string& description, int sprak) {
  // The vector is only ever grown, so a longer one keeps its extra lines, and lines the bytes do
  // not reach keep their old contents.
  if (stdrd.size() < static_cast<size_t>(kStdrdLines)) stdrd.resize(kStdrdLines);
  ItemReader r(cp1252Bytes, sprak);
  for (int i = 0; i < kStdrdLines; ++i) {
    if (r.atEnd()) {
      description = tr(sprak, "Dateiende vor der Endzeile \"===\" erreicht (Zeile ",
                       "fin du fichier avant la ligne finale \"===\" (ligne ") +
                    std::to_string(i + 1) + ")";
      return false;
    }
    r.readLine(stdrd[i]);
    // The end line is stored before the loop stops, so "===" stays in the text and tableAt can end
    // a table at it.
    if (stdrd[i] == "===") break;
  }
  return true;  // more than 8501 lines before "===": the rest is not read
}

bool LoadStandardFile(const std::string& path, std::vector<std::string>& stdrd, std::string& description,
                      int sprak) {
  std::string bytes;
  if (!readWholeFile(path, bytes, description, sprak)) return false;
  return LoadStandardLines(bytes, stdrd, description, sprak);
}

bool StandardSprak(const std::vector<std::string>& stdrd, int16_t& sprak) {
  if (stdrd.size() < 2) return false;
  const double v = leadingValue(stdrd[1]);
  const double r = std::nearbyint(v);
  if (r < 0 || r > 3) return false;
  sprak = static_cast<int16_t>(r);
  return true;
}

int FindSection(const std::vector<std::string>& stdrd, std::string_view key, int lastLine) {
  return FindSection(stdrd, {key}, lastLine);
}

int FindSection(const std::vector<std::string>& stdrd, std::initializer_list<std::string_view> keys,
                int lastLine) {
  // The scan is capped at the last existing line, so a short vector is never indexed past its end.
  // An empty key never matches, and the earliest matching line wins whatever the order of the
  // keys.
  const int last = std::min(lastLine, static_cast<int>(stdrd.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    const std::string_view line = stdrd[i];
    for (std::string_view key : keys) {
      if (!key.empty() && line.starts_with(key)) return i;
    }
  }
  return -1;
}

int FirstRowOf(std::string_view key, int keyLine) {
  if (keyLine < 0) return -1;
  return keyLine + (key == kStationKey ? 3 : 2);
}

namespace {

StandardTable tableAt(const std::vector<std::string>& stdrd, std::string_view key, int keyLine) {
  StandardTable t;
  if (keyLine < 0) return t;
  const int n = static_cast<int>(stdrd.size());
  t.keyLine = keyLine;
  if (keyLine + 1 < n) t.title = stdrd[keyLine + 1];
  t.firstRow = FirstRowOf(key, keyLine);
  for (int i = t.firstRow; i < n; ++i) {
    if (stdrd[i] == "---" || stdrd[i] == "===") break;
    t.rows.push_back(stdrd[i]);
  }
  return t;
}

}  // namespace

StandardTable ReadStandardTable(const std::vector<std::string>& stdrd, std::string_view key) {
  return tableAt(stdrd, key, FindSection(stdrd, key));
}

StandardTable ReadStandardTable(const std::vector<std::string>& stdrd,
                                std::initializer_list<std::string_view> keys) {
  const int i = FindSection(stdrd, keys);
  if (i < 0) return {};
  // The row offset follows the key the line actually begins with.
  std::string_view matched = *keys.begin();
  // The first key in list order that the line begins with decides the offset. With {"A.4",
  // "A.4.R"}, a station line is read with the offset of "A.4".
  for (std::string_view key : keys) {
    if (!key.empty() && std::string_view(stdrd[i]).starts_with(key)) {
      matched = key;
      break;
    }
  }
  return tableAt(stdrd, matched, i);
}

std::string StandardPicturePath(const Session& session, std::string_view key) {
  // Scanning only up to the next-to-last line keeps the name line i + 1 inside the text.
  const int i = FindSection(session.Stdrd, key, kStdrdLines - 2);
  if (i < 0 || i + 1 >= static_cast<int>(session.Stdrd.size())) return {};
  std::string name = text::trim(session.Stdrd[i + 1]);
  if (name.empty()) return {};
  for (char& c : name) {
    if (c == '\\') c = '/';
  }
  while (!name.empty() && name.front() == '/') name.erase(0, 1);
  return ProgramFilePath(session, name);
}

StandardOpenResult OpenStandardFile(Session& session, const std::string& path, MessageSink& sink) {
  std::string bytes;
  std::string description;
  if (!readWholeFile(path, bytes, description, session.settings.Sprak)) {
    // The text is emptied and the station unset all the same.
    OpenStandardBytes(session, {}, path, sink);
    sink.setError(
        "Fehler beim \xC3\x96"
        "ffnen von " +
        path + ": " + description);
    // A fresh result is returned, so ok stays false and only the request to close the basics
    // window is passed on.
    StandardOpenResult result;
    result.unloadBasicsWindow = true;
    return result;
  }
  return OpenStandardBytes(session, bytes, path, sink);
}

StandardOpenResult OpenStandardBytes(Session& session, std::string_view cp1252Bytes, const std::string& path,
                                     MessageSink& sink) {
  StandardOpenResult result;
  // This is set before any step can fail, so the caller closes the basics window on every path.
  result.unloadBasicsWindow = true;
  Basics& b = session.project.basics;
  // Empty the text; the reference station must be chosen again.
  session.Stdrd.assign(kStdrdLines, std::string());
  b.StationBase = 0;
  b.Station = 0;
  // A design temperature typed or read under the previous standard is not
  // used silently under the new one.
  if (b.Tenorm != 0) b.TenormUnconfirmed = true;
  // Basics and results are invalid even when loading fails: they refer to the old text.
  b.BasicsOk = 0;
  b.ResultsOk = 0;
  // Load the file.
  std::string description;
  if (!LoadStandardLines(cp1252Bytes, session.Stdrd, description, session.settings.Sprak)) {
    sink.setError(
        "Fehler beim \xC3\x96"
        "ffnen von " +
        path + ": " + description);
    return result;
  }
  // The country of the standard, from its first line.
  int16_t sprak = 0;
  if (StandardSprak(session.Stdrd, sprak)) session.settings.Sprak = sprak;
  const int lang = session.settings.Sprak;
  // The main window's file line.
  result.fileLine = tr(lang, "Datei  ", "Fichier  ") + path +
                    tr(lang,
                       "  ge\xC3\xB6"
                       "ffnet      ",
                       "  ouvert      ") +
                    session.Stdrd[0];
  // Basics already entered must be checked against the new standard.
  if (b.N50 > 0) {
    sink.notify(tr(lang, "Kontrollieren Sie die Eingaben von Men\xC3\xBC Grundlagen !",
                   "Contr\xC3\xB4lez les entr\xC3\xA9"
                   "es du menu Bases !"));
  }
  result.ok = true;
  return result;
}

}  // namespace mirta
