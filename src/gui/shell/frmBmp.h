// frmBmp: the picture viewer. Shows the picture named by HlpPath on a white
// area of at least 760 x 534 pixels, with scroll bars only where the picture
// does not fit; "<" and ">" step through a series of pictures ("Bild2-3.bmp"
// is picture 2 of 3). The picture can be printed or saved as a PDF file.
#pragma once

#include <QPixmap>
#include <QWidget>

class QLabel;
class QPushButton;
class QScrollBar;

namespace mirta {
struct Session;
}

namespace mirta::gui {

class KeyPreview;
class Shell;

class frmBmp final : public QWidget {
 public:
  explicit frmBmp(Shell& shell, QWidget* parent = nullptr);
  ~frmBmp() override;

  QWidget* Picture1 = nullptr;  // the white view area
  QLabel* Picture2 = nullptr;   // the picture, at least 760 x 534
  QScrollBar* VScroll1 = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QPushButton* cmdPrev = nullptr;
  QPushButton* cmdNext = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdPdf = nullptr;
  QPushButton* cmdExit = nullptr;

  bool loaded() const { return !picture_.isNull(); }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void load();
  void captions();
  void layoutArea();
  void step(int direction);
  void paintPicture(class QPainter& painter, const QRect& page) const;
  void print();
  void printPdf();

  Shell& shell_;
  Session& session_;
  KeyPreview* keys_ = nullptr;
  QPixmap picture_;
};

}  // namespace mirta::gui
