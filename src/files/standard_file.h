// The standard data file: the national default data loaded into the standard
// text Stdrd (lines up to and including "==="), its section lookup by key
// prefix and the data side of "Oeffnen Standard...".
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "model/messages.h"
#include "model/project.h"

namespace mirta {

// File name of the standard data file of a language/standard 0..3 ("" otherwise).
std::string StandardFileName(int sprak);

// Loading rule: line i (0..8500) of the bytes goes into stdrd[i], stopping
// after the line "===". Lines above the end line keep what they held. After
// 8501 lines without "===" the rest is ignored (success). Reaching the end of
// the bytes before "===" is a read error (false, description); the lines read
// so far stay. stdrd must hold kStdrdLines lines.
// The description is in the language of sprak (1 French, else German).
bool LoadStandardLines(std::string_view cp1252Bytes, std::vector<std::string>& stdrd,
                       std::string& description, int sprak = 0);
bool LoadStandardFile(const std::string& path, std::vector<std::string>& stdrd, std::string& description,
                      int sprak = 0);

// The language/standard number of a standard text (numeric value of line 1);
// false when it is not one of 0..3.
bool StandardSprak(const std::vector<std::string>& stdrd, int16_t& sprak);

// Section lookup: the index of the first line (0..lastLine) that begins with
// the key, -1 when none. The comparison is by prefix: "A.2.1" also matches
// "A.2.10...", so a file must put "A.2.1" ahead of "A.2.10".
int FindSection(const std::vector<std::string>& stdrd, std::string_view key, int lastLine = kStdrdLines - 1);
// The first line that begins with any of the keys ("A.4.2" or "D.2").
int FindSection(const std::vector<std::string>& stdrd, std::initializer_list<std::string_view> keys,
                int lastLine = kStdrdLines - 1);

// A table section: the title line (key line + 1) and the rows up to the first
// "---" (also ending at "===" or at the end of the text). Rows start at key
// line + 2; for the station table "A.4.R" at key line + 3.
struct StandardTable {
  int keyLine = -1;   // -1: the key was not found (title and rows empty)
  std::string title;  // the column heading
  int firstRow = -1;  // index in Stdrd of the first row
  std::vector<std::string> rows;
};
StandardTable ReadStandardTable(const std::vector<std::string>& stdrd, std::string_view key);
StandardTable ReadStandardTable(const std::vector<std::string>& stdrd,
                                std::initializer_list<std::string_view> keys);
// Index of the first row of a table section (key line + 2, "A.4.R": + 3), -1 when absent.
int FirstRowOf(std::string_view key, int keyLine);

// Picture request: program folder + the file named on the line after the key
// line (scan over lines 0..8499); "" when the key is absent or the name empty.
// Backslashes in the name are taken as folder separators.
std::string StandardPicturePath(const Session& session, std::string_view key);

struct StandardOpenResult {
  bool ok = false;                  // false: sink.error holds "Fehler beim Öffnen von " + path + ": " + ...
  std::string fileLine;             // success: text for the main window's file line
  bool unloadBasicsWindow = false;  // frmGrundlagen lists the stations of the old text: close it
};

// OpenStandardFile once the user has chosen the file: empties all 8501 lines,
// unsets the station (StationBase = Station = 0), loads the file, Sprak = its
// line 1, the file line, the notice about the basics when N50 > 0, BasicsOk =
// ResultsOk = 0. On a read error the lines read so far stay and Sprak is not
// changed; the station stays unset and BasicsOk = ResultsOk = 0 all the same,
// because the text the basics were chosen from is gone. The caller refreshes
// the summary and unloads the basics window.
StandardOpenResult OpenStandardFile(Session& session, const std::string& path, MessageSink& sink);
StandardOpenResult OpenStandardBytes(Session& session, std::string_view cp1252Bytes, const std::string& path,
                                     MessageSink& sink);

}  // namespace mirta
