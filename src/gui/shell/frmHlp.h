// frmHlp: the help viewer. Shows the help text named by HlpPath (its first 380
// lines, runs of empty lines shortened to four), switches between two text
// sizes and prints the text on the printer or into a PDF file.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QPlainTextEdit;
class QPushButton;

namespace mirta {
struct Session;
}

namespace mirta::gui {

class KeyPreview;
class Shell;

class frmHlp final : public QWidget {
 public:
  explicit frmHlp(Shell& shell, QWidget* parent = nullptr);
  ~frmHlp() override;

  QPlainTextEdit* txtHlp = nullptr;
  QPushButton* cmdZoom = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdPdf = nullptr;
  QPushButton* cmdExit = nullptr;

  // The text size in points (9 or 10).
  double textSize() const { return textSize_; }
  // true when the file could be read.
  bool loaded() const { return loaded_; }

 protected:
  void changeEvent(QEvent* e) override;

 private:
  void load();
  void captions();
  void applyTextSize(double points);
  void zoom();
  void print();
  void printPdf();

  Shell& shell_;
  Session& session_;
  KeyPreview* keys_ = nullptr;
  std::vector<std::string> lines_;
  double textSize_ = 9;
  bool loaded_ = false;
};

}  // namespace mirta::gui
