/*
 * Takes an Ostrel CSV export, whose values sit at fixed 1-based line numbers, into
 * session.project. CsvReader walks the sections in file order through CsvSource. A missing line, a
 * non-number or an out-of-range integer throws CsvReadError, which ReadCsvLines turns into an
 * incomplete report while keeping what was read. ImportCsvBytes decodes the bytes and reads them,
 * then cleans the catalog, reports refused materials and, only after a complete read, recalculates
 * every component and marks some as not valid. One LayerTaker serves the whole read, so its list
 * of refused materials grows across all layered components.
 */
#include "import/csv_import.h"

#include "components/component_calc.h"
#include "files/cp1252.h"
#include "files/file_io.h"
#include "import/layer_block.h"
#include "model/calc_method.h"
#include "model/numeric.h"

namespace mirta {
namespace {

// Project information: file line, field width, index in Obj.
struct ObjLine {
  size_t line;
  size_t width;
  int obj;
};
// Each entry is read into s_.project.Obj[obj]; a line without a field leaves that Obj text
// unchanged.
constexpr ObjLine kObjLines[] = {
    {17, 91, 18}, {18, 91, 20}, {19, 39, 21}, {20, 39, 22}, {21, 39, 23}, {22, 91, 19}, {29, 91, 0},
    {31, 91, 1},  {33, 91, 6},  {34, 39, 9},  {35, 39, 10}, {36, 39, 11}, {37, 91, 7},  {38, 91, 8},
    {39, 91, 12}, {40, 91, 13}, {41, 91, 14}, {42, 39, 15}, {43, 39, 16}, {44, 39, 17},
};

constexpr size_t kDesignationWidth = 82;
// A value counts only when its ";" is among a line's first 9 characters.
constexpr size_t kValueWidth = 9;
constexpr size_t kShortFileEnd = 881;

class CsvReader {
 public:
  CsvReader(Session& session, const CsvSource& source, CsvReadReport& report)
      : s_(session), src_(source), report_(report), taker_(session.project.materials) {}

  void readAll() {
    // ImportOpt 2 skips the project information and Hum, so the current project keeps its own.
    if (s_.app.ImportOpt <= 1) readProjectInformation();
    readPointValues();  // 92..109: components 41..46
    readImportFlags();  // 116..155
    // Each single-section layered block takes 38 lines: component 3 starts at 161 + 2 * 38 = 237.
    for (int c = 1; c <= 14; ++c) readLayered(c, 161 + (c - 1) * 38, false, LayerNumbering::Consecutive);
    for (int c = 15; c <= 16; ++c) readWindowValues(c, 693 + (c - 15) * 7);
    readComponents36To40();  // 707..740
    for (int c = 17; c <= 18; ++c) readEnteredU(c, 741 + (c - 17) * 5);
    // Component 19 has two sections and spans 751..824.
    readLayered(19, 751, true, LayerNumbering::Consecutive);
    readComponents20To31();  // 826..861
    for (int c = 32; c <= 35; ++c) readComponent32To35(c, 862 + (c - 32) * 5);
    // Fails with CsvReadError when the file has fewer than 881 lines.
    src_.line(kShortFileEnd);  // a file ending before here ends too early
    // Any non-blank line from 882 on selects the longer form.
    if (src_.goesOnAfter(kShortFileEnd)) {
      report_.layeredTwentyOne = true;
      // fresh is false: components 20 and 21 were already replaced at 826..861, so values read
      // there stay unless these lines hold their own.
      readLayered(20, 882, true, LayerNumbering::ByRow, false);
      readLayered(21, 956, true, LayerNumbering::ByRow, false);
    }
  }

 private:
  Component& comp(int c) { return s_.project.components[c]; }
  // The file describes component c: nothing of the old component stays.
  void replace(int c) { comp(c) = Component{}; }

  void text(size_t line, size_t width, std::string& target) {
    // A missing field leaves target as it was, and so does a line whose ";" lies beyond width.
    if (auto f = src_.field(line, width)) target = *f;
  }
  void value(size_t line, size_t width, float& target) {
    // numberOf already rejects magnitudes above the float maximum, so this narrowing stays finite.
    if (auto v = src_.number(line, width)) target = static_cast<float>(*v);
  }
  void integer(size_t line, size_t width, int16_t& target) {
    if (auto v = src_.number(line, width)) {
      // A value outside the int16 range stops the whole read.
      if (!toInt16(*v, target))
        throw CsvReadError("Zeile " + std::to_string(line) + ": Wert ausserhalb des Bereichs");
    }
  }
  void designationOnlyWithValue(int c) {
    // A point value without K keeps no designation.
    if (comp(c).K == 0) comp(c).Bauteilbez.clear();
  }

  void readProjectInformation() {
    for (const ObjLine& o : kObjLines) text(o.line, o.width, s_.project.Obj[o.obj]);
    integer(61, kValueWidth, s_.project.basics.Hum);
  }

  void readPointValues() {
    for (int c = 41; c <= 46; ++c) {
      size_t l = 92 + static_cast<size_t>(c - 41) * 3;
      replace(c);
      Component& k = comp(c);
      text(l, kDesignationWidth, k.Bauteilbez);
      value(l + 2, kValueWidth, k.K);
      // Component 46 takes a chi value; 41..45 take psi values.
      setMethod(k, c == 46 ? CalcMethod::EnteredChi : CalcMethod::EnteredPsi);
      k.B = 1;
      designationOnlyWithValue(c);
    }
  }

  void readImportFlags() {
    for (int c = 1; c <= kImportFlagCount; ++c)
      integer(115 + static_cast<size_t>(c), kValueWidth, report_.flags[c]);
  }

  void takeLayers(int c, int section, const LayerBlock& block, LayerNumbering numbering) {
    // The taker's list spans the whole import; only what this call appends is reported, tied to c.
    size_t before = taker_.refused().size();
    taker_.take(comp(c), section, block, numbering);
    for (size_t i = before; i < taker_.refused().size(); ++i)
      report_.refused.push_back({c, taker_.refused()[i]});
  }

  // Layered component: not used; designation; layer block of section 0; for two
  // sections Fa1 in percent, not used, layer block of section 1; K; B.
  void readLayered(int c, size_t l, bool twoSections, LayerNumbering numbering, bool fresh = true) {
    if (fresh) replace(c);
    Component& k = comp(c);
    setMethod(k, CalcMethod::Layers);
    text(l + 1, kDesignationWidth, k.Bauteilbez);
    LayerBlock first = readLayerBlock(src_, l + 2);
    // Rsi and Rse come from section 0 only.
    k.R[0][0] = first.rsi;
    k.R[10][0] = first.rse;
    takeLayers(c, 0, first, numbering);
    size_t next = l + 36;
    if (twoSections) {
      // Given in percent and stored as a fraction: 25 becomes 0.25.
      if (auto v = src_.number(l + 36, kValueWidth)) k.Fa1 = static_cast<float>(*v / 100.0);
      takeLayers(c, 1, readLayerBlock(src_, l + 38), numbering);
      next = l + 72;
    }
    // K and B follow the blocks: at l + 36 for one section, at l + 72 for two.
    value(next, kValueWidth, k.K);
    value(next + 1, kValueWidth, k.B);
  }

  // 15, 16: not used; designation; not used; K; G; Fa1; B.
  void readWindowValues(int c, size_t l) {
    replace(c);
    Component& k = comp(c);
    setMethod(k, CalcMethod::EnteredU);
    text(l + 1, kDesignationWidth, k.Bauteilbez);
    value(l + 3, kValueWidth, k.K);
    value(l + 4, kValueWidth, k.G);
    value(l + 5, kValueWidth, k.Fa1);
    value(l + 6, kValueWidth, k.B);
  }

  // 36: designation; K; G; Fa1; not used; B. 37..40: the same with a line not
  // used after the designation.
  void readComponents36To40() {
    size_t l = 707;
    for (int c = 36; c <= 40; ++c) {
      replace(c);
      Component& k = comp(c);
      setMethod(k, CalcMethod::EnteredU);
      text(l, kDesignationWidth, k.Bauteilbez);
      // Only 36 lacks the unused line: 36 starts at 707 (B on 712), 37 at 713, 38 at 720, 39 at
      // 727 and 40 at 734, with B on 740.
      size_t v = c == 36 ? l + 1 : l + 2;
      value(v, kValueWidth, k.K);
      value(v + 1, kValueWidth, k.G);
      value(v + 2, kValueWidth, k.Fa1);
      value(v + 4, kValueWidth, k.B);
      designationOnlyWithValue(c);
      // The next component starts right after B.
      l = v + 5;
    }
  }

  // 17, 18: not used; designation; not used; K; B.
  void readEnteredU(int c, size_t l) {
    replace(c);
    Component& k = comp(c);
    setMethod(k, CalcMethod::EnteredU);
    text(l + 1, kDesignationWidth, k.Bauteilbez);
    value(l + 3, kValueWidth, k.K);
    value(l + 4, kValueWidth, k.B);
    designationOnlyWithValue(c);
  }

  // 20..31: twelve designations, twelve K fields (width 14), twelve B fields.
  void readComponents20To31() {
    // All twelve are cleared first because the file lists them column-wise: designations, then K
    // values, then B values.
    for (int c = 20; c <= 31; ++c) replace(c);
    for (int c = 20; c <= 31; ++c)
      text(826 + static_cast<size_t>(c - 20), kDesignationWidth, comp(c).Bauteilbez);
    for (int c = 20; c <= 31; ++c) value(838 + static_cast<size_t>(c - 20), 14, comp(c).K);
    for (int c = 20; c <= 31; ++c) {
      value(850 + static_cast<size_t>(c - 20), kValueWidth, comp(c).B);
      setMethod(comp(c), CalcMethod::EnteredU);
    }
  }

  // 32..35: not used; designation; K; not used; B.
  void readComponent32To35(int c, size_t l) {
    replace(c);
    Component& k = comp(c);
    setMethod(k, CalcMethod::EnteredU);
    text(l + 1, kDesignationWidth, k.Bauteilbez);
    value(l + 2, kValueWidth, k.K);
    value(l + 4, kValueWidth, k.B);
  }

  Session& s_;
  const CsvSource& src_;
  CsvReadReport& report_;
  LayerTaker taker_;
};

void removeQuotesFromCatalog(Project& project) {
  // Runs over every catalog entry, not only over materials this import added.
  for (int code = 1; code <= kMaxMaterial; ++code) std::erase(project.materials[code].Mat, '"');
}

std::string refusedNotice(int sprak, const std::vector<CsvReadReport::Refused>& refused) {
  std::string list;
  for (const auto& r : refused) {
    if (!list.empty()) list += ", ";
    list += r.designation + tr(sprak, " (Bauteil ", " (élément ") + std::to_string(r.component) + ")";
  }
  return tr(sprak,
            "Baustoffkatalog voll, nicht aufgenommen: ", "Catalogue des matériaux plein, non enregistré: ") +
         list +
         tr(sprak, ". Diese Bauteile sind als ungültig markiert.",
            ". Ces éléments sont marqués non valables.");
}

}  // namespace

// complete is set only when readAll returns; any exception other than CsvReadError is not caught
// here.
CsvReadReport ReadCsvLines(Session& session, const CsvSource& source) {
  CsvReadReport report;
  try {
    CsvReader(session, source, report).readAll();
    report.complete = true;
  } catch (const CsvReadError& e) {
    report.error = e.what();
  }
  return report;
}

CsvImportResult ImportCsvBytes(Session& session, std::string_view cp1252Bytes, const std::string& path,
                               char decimalSep, MessageSink& sink) {
  CsvImportResult result;
  CsvSource source(splitLines(cp1252::decode(cp1252Bytes)), decimalSep);
  result.report = ReadCsvLines(session, source);
  Project& project = session.project;
  // Runs even after a failed read, since the partly read data stays in the project.
  removeQuotesFromCatalog(project);
  project.basics.ResultsOk = 0;
  const int sprak = session.settings.Sprak;
  // Refused materials are reported before the error check, so they are shown on failure too.
  if (!result.report.refused.empty()) sink.notify(refusedNotice(sprak, result.report.refused));
  if (!result.report.complete) {
    sink.setError("Fehler beim Öffnen von " + path + ": " + result.report.error);
    return result;
  }
  result.ok = true;
  result.fileLine = tr(sprak, "Datei  " + path + "  geöffnet      " + project.Obj[0],
                       "Fichier  " + path + "  ouvert      " + project.Obj[0]);
  // The option is cleared here only on success; the other path returns above.
  session.app.ImportOpt = 0;

  MessageSink quiet;
  // Each component is recalculated in batch mode, and the notices collected in quiet are passed on
  // to sink.
  for (int c = 1; c <= kMaxComponent; ++c) {
    Ncalc(session, c, quiet, CalcMode::Batch);
    for (const auto& n : quiet.notices) sink.notify(n);
  }
  // These marks are set after the recalculation loop, as the last step.
  for (int c = 1; c <= kImportFlagCount; ++c)
    if (result.report.flags[c] > 1) project.components[c].Status = 0;
  for (const auto& r : result.report.refused) project.components[r.component].Status = 0;
  return result;
}

CsvImportResult ImportCsv(Session& session, const std::string& path, char decimalSep, MessageSink& sink) {
  std::string bytes, description;
  // On a read failure the session is not touched, and the default result has ok false.
  if (!readWholeFile(path, bytes, description, session.settings.Sprak)) {
    sink.setError("Fehler beim Öffnen von " + path + ": " + description);
    return {};
  }
  return ImportCsvBytes(session, bytes, path, decimalSep, sink);
}

}  // namespace mirta
