// frmBauteile ("Bauteile-Verzeichnis"): the defined components with their
// values and building totals; opens one in the editor and removes the
// components that no room uses.
#pragma once

#include <QWidget>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace mirta {
struct Session;
}

namespace mirta::gui {

class KeyPreview;
class Shell;

class frmBauteile final : public QWidget {
 public:
  explicit frmBauteile(Shell& shell, QWidget* parent = nullptr);
  ~frmBauteile() override;

  void activate();
  // Builds the list (header, rows, removal button) for the current width.
  void rebuild();
  // "&Wahl": opens the typed number, else the selected line's component.
  void choose();
  // "&Ueberzählige": asks for every defined component that no room uses.
  void removeUnused();

  QLabel* lblTabko = nullptr;
  QListWidget* lstBauteile = nullptr;
  QLabel* lblAr = nullptr;
  QLineEdit* txtAr = nullptr;
  QPushButton* cmdWahl = nullptr;
  QPushButton* cmdDelete = nullptr;
  QLabel* lblHlz = nullptr;
  QPushButton* cmdExit = nullptr;

 protected:
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void numberTyped(const QString& text);

  Shell& shell_;
  Session& session_;
  KeyPreview* keys_ = nullptr;
  // Follows the document's notices (on) or no more (off).
  void listen(bool on);

  std::optional<int> chosen_;  // a number typed since the list was built
  int scroll_ = 0;
  int subscription_ = 0;
  int builtWidth_ = -1;
};

}  // namespace mirta::gui
