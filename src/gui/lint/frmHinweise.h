// frmHinweise ("Hinweise" / "Remarques"): the findings of the plausibility
// checks of the open project, listed again after every change of the project.
// Enter or a double click opens the window of what a finding is about; Delete
// asks for the reason and silences it, Delete in the list of silenced
// findings shows it again. Both are changes of the document (undo, redo).
#pragma once

#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "lint/finding.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace mirta {
struct Session;
}

namespace mirta::gui {

class KeyPreview;
class Shell;

class frmHinweise final : public QWidget {
 public:
  explicit frmHinweise(Shell& shell, QWidget* parent = nullptr);
  ~frmHinweise() override;

  // Runs the checks now and lists their findings (the selection stays on the same finding).
  void refresh();
  // Opens the window of the current finding (of the list that has the focus).
  void openCurrent();
  // Asks for the reason of silencing the current open finding: the focus goes to the reason field.
  void askReason();
  // Silences the finding asked for with the typed reason; a blank reason asks again.
  void silenceAsked();
  // Shows the current silenced finding again.
  void unsilenceCurrent();

  // The findings listed, open ones in the order of lstOffen, then the silenced ones.
  const std::vector<lint::Finding>& findings() const { return findings_; }
  // How many times the checks ran (a burst of changes runs them once).
  int lintRuns() const { return lintRuns_; }

  QLabel* lblCount = nullptr;
  QTreeWidget* lstOffen = nullptr;
  QLabel* lblSilenced = nullptr;
  QTreeWidget* lstSilenced = nullptr;
  QLabel* lblDetail = nullptr;
  QLabel* lblReason = nullptr;
  QLineEdit* txtReason = nullptr;
  QPushButton* cmdOpen = nullptr;
  QPushButton* cmdSilence = nullptr;
  QPushButton* cmdUnsilence = nullptr;
  QPushButton* cmdExit = nullptr;

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void setCaptions();
  void fill(QTreeWidget* list, bool silenced, const std::optional<lint::Finding>& keep);
  const lint::Finding* findingOf(const QTreeWidgetItem* item) const;
  const lint::Finding* current(QTreeWidget* list) const;
  void cancelReason();
  void showDetail(QTreeWidget* list);
  bool keyPressed(QWidget* target, class QKeyEvent* e);

  Shell& shell_;
  Session& session_;
  KeyPreview* keys_ = nullptr;
  QTimer* pending_ = nullptr;  // one run of the checks for a burst of notices
  int listener_ = 0;
  int captionsSprak_ = -1;
  int lintRuns_ = 0;
  std::vector<lint::Finding> findings_;
  std::optional<lint::Finding> asked_;  // the finding whose reason is being typed
};

}  // namespace mirta::gui
