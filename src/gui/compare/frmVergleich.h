// frmVergleich: the project beside its recalculation under another standard
// data file. The head lines name both standards, the station and the inputs
// that differ; the table holds the rooms, the zones and the building, ordered
// by the choice of cboSort (or by a click on a difference column's heading),
// and can be printed and exported (CSV, XLSX, JSON). The main window computes
// the comparison and hands it over with setComparison.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "compare/standard_comparison.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace mirta {
struct Session;
}

namespace mirta::gui {

class KeyPreview;
class Shell;

class frmVergleich final : public QWidget {
 public:
  explicit frmVergleich(Shell& shell, QWidget* parent = nullptr);
  ~frmVergleich() override;

  void setComparison(StandardComparison comparison);
  const std::optional<StandardComparison>& comparison() const { return comparison_; }

  QLabel* lblKopf = nullptr;
  QLabel* lbSort = nullptr;
  QComboBox* cboSort = nullptr;
  QTableWidget* lstVergleich = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdExport = nullptr;
  QPushButton* cmdX = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void setCaptions();
  void fill();
  void print();
  void exportTable();

  Shell& shell_;
  Session& session_;
  std::optional<StandardComparison> comparison_;
  std::vector<const ComparedRow*> rows_;  // in the order shown
  KeyPreview* keys_ = nullptr;
};

}  // namespace mirta::gui
