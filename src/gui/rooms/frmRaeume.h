// frmRaeume (room list): one row per existing room with its main results;
// opens a room in the room editor, deletes a range of rooms, or copies a
// range of rooms to new room numbers (R0, R1, R0neu and Wahl).
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QScrollArea;
class QStringListModel;

namespace mirta {
struct Session;
}

namespace mirta::gui {

class KeyPreview;
class Shell;

class frmRaeume final : public QWidget {
 public:
  explicit frmRaeume(Shell& shell, QWidget* parent = nullptr);
  ~frmRaeume() override;

  // The activation step: captions, zone assignment, the list and its scroll position.
  void activate();
  // Fills the list from the project (keeps the selected room selected).
  void fillList();
  // cmdWahl, Enter and a double click on the list.
  void choose();

  QLabel* lblKopf = nullptr;     // column heads
  QLabel* lblEinheit = nullptr;  // unit line
  QListView* lstRaeume = nullptr;
  QStringListModel* rows = nullptr;
  QLabel* lblR0 = nullptr;
  QLabel* lblR1 = nullptr;
  QLabel* lblR0neu = nullptr;
  QLineEdit* txtR0 = nullptr;
  QLineEdit* txtR1 = nullptr;
  QLineEdit* txtR0neu = nullptr;
  QPushButton* cmdWahl = nullptr;
  QLabel* lblHlz = nullptr;
  QPushButton* cmdExit = nullptr;

 protected:
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  bool handleKey(QWidget* target, QKeyEvent* e);
  void limitField(QLineEdit* box);
  int selectedRoom() const;
  void rememberScroll();

  Shell& shell_;
  Session& session_;
  KeyPreview* keys_ = nullptr;
  QScrollArea* heads_ = nullptr;
  int subscription_ = 0;
};

}  // namespace mirta::gui
