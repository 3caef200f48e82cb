// The operations of the catalog editor frmBaukat on the material catalog:
// the list rows, storing an entry with its checks, the take-over of a code
// range from a second catalog ("catalog B"), and the insert and delete shifts.
// The window asks the questions; these functions decide and change the data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/project.h"

namespace mirta::catalog {

// The list lstBaukat: for every code with a designation, in code order. A
// group heading (Rho <= 0) gives an empty row and "code Mat"; a material gives
// code 4.0, Mat dotted to 50 characters, Rho 6.0, La 8.3, two blanks, the
// remark, and a second row "     " + characters 51.. of a longer designation.
// decimalSep: the user's decimal separator.
std::vector<std::string> CatalogListRows(const std::vector<Material>& catalog, char decimalSep = '.');
// The code of a list row: the number in its first four characters (0 for the
// empty and continuation rows).
int CodeOfListRow(std::string_view row);

// A code typed into txtCo after leaving it: a value <= 0 gives 0 (the field is
// cleared), a value above 1200 gives 1200.
int NormalizeCodeField(std::string_view text, char decimalSep = '.');

// Value of a typed text as the fields read it (a point or a comma, whatever
// the user's separator; 0 when it is not a number).
double FieldNumber(std::string_view text, char decimalSep, bool& isNumber);

// OK with a code: true when txtCo holds a code other than 0 (store), false
// when the command is a take-over from catalog B.
bool IsStoreCommand(std::string_view codeText, char decimalSep = '.');

enum class StoreProblem {
  None,
  CodeInvalid,       // "Code unzulässig"
  Quotes,            // "Anführungsstriche unzulässig"
  ImpossibleValues,  // "unmögliche Stoffwerte"
};

struct StoreRequest {
  StoreProblem problem = StoreProblem::None;
  int code = 0;
  Material entry;
  bool emptyDesignation = false;  // ask "Keine Baustoffbezeichnung: ..." first
  bool overwrites = false;        // the code is used: ask "Sie überschreiben ..."
};

// The checks of storing the edit fields, in their order. An empty density or
// conductivity is 0; a text that is not a number is an impossible value.
StoreRequest CheckStore(const std::vector<Material>& catalog, std::string_view codeText, std::string_view mat,
                        std::string_view rhoText, std::string_view laText, std::string_view matbem,
                        char decimalSep = '.');

// The components 1..150 whose layers 1..Anzschicht of either section use code.
std::vector<int> ComponentsUsingCode(const Project& project, int code);

// Stores the checked entry. When it overwrites a used code, every component
// using the code gets Status 0 (it must be recalculated) and the rooms using
// such a component and the building results become invalid. The project is
// marked modified (the catalog travels in the project file).
void ApplyStore(Session& session, const StoreRequest& request);

// Take-over of a range from catalog B.
struct TakeOverRange {
  int CoBvon = 0, CoBbis = 0, CoAvon = 0;
  int CoAbis() const { return CoAvon + CoBbis - CoBvon; }
};
enum class TakeOverCheck {
  Nothing,   // CoBvon is 0
  BadRange,  // "Code ??"
  Occupied,  // "Bereits belegter Code " + firstUsed
  Ok,
};
struct TakeOverResult {
  TakeOverCheck check = TakeOverCheck::Nothing;
  int firstUsed = 0;
};
TakeOverResult CheckTakeOver(const std::vector<Material>& catalog, const TakeOverRange& range);
// Copies B(CoBvon + k) to code CoAvon + k (after a successful check); marks the project modified.
void ApplyTakeOver(Session& session, const std::vector<Material>& catalogB, const TakeOverRange& range);
// A take-over field while typing: a value above 1200 becomes 0 (blank).
int TakeOverFieldValue(std::string_view text, char decimalSep = '.');

// Delete key: entries code+1..1200 move down by one code; code 1200 becomes
// free (it would otherwise hold the same entry as 1199). Insert key: entries
// code..1199 move up by one (the entry at 1200 is lost) and code gets the
// placeholder ">" with Rho 1. Codes stored in the component layers are not
// changed. false when code is not 1..1200 (nothing happens).
bool DeleteShift(std::vector<Material>& catalog, int code);
bool InsertShift(std::vector<Material>& catalog, int code);
// The keys' commands on the project: the shift, then every component whose
// layers use a code whose material changed gets Status 0 (its layer codes
// stay, but they now name other materials), with the rooms using it and the
// building results; the project is marked modified. false when nothing moved.
bool ApplyDelete(Session& session, int code);
bool ApplyInsert(Session& session, int code);

// The texts of the editor's messages and questions in the language.
struct CatalogTexts {
  static std::string storeTitle(bool french);  // "Modifizieren Baustoffkatalog"
  static std::string storeProblem(StoreProblem problem, bool french);
  static std::string emptyDesignation(bool french);
  static std::string overwrite(bool french);
  static std::string takeOver(const TakeOverResult& result, bool french);
  static std::string deleteQuestion(bool french);
  static std::string insertQuestion(bool french);
  static std::string saveTitle(bool french);
  static std::string saveQuestion(bool french);
  static std::string saved(const std::string& path, bool french);
  static std::string catalogBOpened(const std::string& path, bool french);
};

}  // namespace mirta::catalog
