/*
 * Shows the picture file named by session_.app.HlpPath on a white area, with buttons to step
 * through a picture series, print it, or save it as a PDF file. Picture2 is a child of Picture1,
 * so the scroll bars scroll by moving Picture2 to negative offsets while Picture1 clips it. load()
 * reads the file and sizes Picture2, and layoutArea() then places the view, the bars and the
 * buttons from the current window size. step() rewrites HlpPath and reloads. print() and
 * printPdf() both draw through paintPicture().
 */
#include "gui/shell/frmBmp.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>

#include "app/picture_view.h"
#include "gui/ui/dialogs.h"
#include "gui/ui/key_preview.h"
#include "gui/ui/shell.h"
#include "gui/ui/text_qt.h"
#include "gui/ui/window_memory.h"
#include "model/project.h"

namespace mirta::gui {

namespace {

// Key under which the shell's window memory keeps this window's position and size.
const QString kMemoryKey = QStringLiteral("frmBmp");
constexpr int kMargin = 4;
// Height kept free under the picture area for the button row; the buttons are 28 pixels high and
// start 4 pixels below its top.
constexpr int kButtonRow = 34;

}  // namespace

frmBmp::frmBmp(Shell& shell, QWidget* parent) : QWidget(parent), shell_(shell), session_(shell.session()) {
  setObjectName(QStringLiteral("frmBmp"));
  Picture1 = new QWidget(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setAutoFillBackground(true);
  QPalette white = Picture1->palette();
  white.setColor(QPalette::Window, Qt::white);
  Picture1->setPalette(white);
  Picture2 = new QLabel(Picture1);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture2->setAutoFillBackground(true);
  Picture2->setPalette(white);
  Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Picture2->setWordWrap(true);
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  HScroll1 = new QScrollBar(Qt::Horizontal, this);
  HScroll1->setObjectName(QStringLiteral("HScroll1"));
  for (QScrollBar* bar : {VScroll1, HScroll1}) {
    bar->setFocusPolicy(Qt::NoFocus);
    bar->setSingleStep(kPictureSmallStep);
    bar->setPageStep(kPictureLargeStep);
  }
  // A bar value v puts Picture2's edge at -v, so a value of 50 hides its first 50 rows or columns
  // behind Picture1's edge.
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { Picture2->move(Picture2->x(), -v); });
  connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { Picture2->move(-v, Picture2->y()); });

  auto button = [this](const char* name, const QString& text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  cmdPrev = button("cmdPrev", QStringLiteral("<"));
  cmdNext = button("cmdNext", QStringLiteral(">"));
  cmdPrint = button("cmdPrint", QString());
  cmdPdf = button("cmdPdf", QString());
  cmdExit = button("cmdExit", QStringLiteral("x"));
  // Fixed widths, because layoutArea() places these two buttons side by side by their current
  // width().
  for (QPushButton* b : {cmdPrev, cmdNext}) b->setFixedWidth(40);

  keys_ = new KeyPreview(this);
  keys_->setCancelButton(cmdExit);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdPrev, &QPushButton::clicked, this, [this] { step(-1); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { step(1); });
  connect(cmdPrint, &QPushButton::clicked, this, &frmBmp::print);
  connect(cmdPdf, &QPushButton::clicked, this, &frmBmp::printPdf);

  setMinimumSize(300, 200);
  // Loaded before the first size is computed, because the size below depends on Picture2's size
  // after loading.
  load();
  // First opening: as large as the picture, within the screen, but at least
  // the white area of a small picture (a remembered size replaces this when
  // the window is shown).
  const int bar = VScroll1->sizeHint().width();
  // The picture area plus both margins and one bar width, plus the button row in height; e.g. an
  // 800 x 600 area with a bar 17 wide asks for 825 x 659.
  QSize wanted(Picture2->width() + 2 * kMargin + bar, Picture2->height() + 2 * kMargin + kButtonRow + bar);
  // Without a primary screen the size is not bounded.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    wanted = wanted.boundedTo(screen->availableGeometry().size() * 9 / 10);
  // Never smaller than the white area of a small picture.
  wanted = wanted.expandedTo(
      QSize(kPictureMinWidth + 2 * kMargin + bar, kPictureMinHeight + 2 * kMargin + kButtonRow + bar));
  resize(wanted);
  // Registered only after the computed size is set.
  shell_.windowMemory().keep(this, kMemoryKey, Remember::PositionAndSize);
  captions();
}

frmBmp::~frmBmp() = default;

// Uses QImageReader instead of QPixmap::load so that errorString() can be shown. A failed read
// leaves picture_ null, so loaded() is false and both print buttons are disabled.
void frmBmp::load() {
  const QString path = qs(session_.app.HlpPath);
  QImageReader reader(path);
  const QImage image = reader.read();
  if (image.isNull()) {
    picture_ = QPixmap();
    // Said in the viewer itself, so that it is not mistaken for an empty picture.
    Picture2->setPixmap(QPixmap());
    Picture2->setText(QStringLiteral("Fehler beim Oeffnen: ") + reader.errorString() + QStringLiteral("\n") +
                      path);
    Picture2->setMargin(12);
    // The error text gets the same area as a small picture.
    Picture2->resize(kPictureMinWidth, kPictureMinHeight);
  } else {
    picture_ = QPixmap::fromImage(image);
    Picture2->setMargin(0);
    Picture2->setPixmap(picture_);
    Picture2->resize(PictureAreaWidth(picture_.width()), PictureAreaHeight(picture_.height()));
  }
  cmdPrint->setEnabled(loaded());
  cmdPdf->setEnabled(loaded());
  // "<" and ">" are shown only when the path belongs to a series.
  const PictureSeries series = SeriesOf(session_.app.HlpPath);
  cmdPrev->setVisible(series.isSeries);
  cmdNext->setVisible(series.isSeries);
  // Scrolls back to the top-left for the new picture.
  VScroll1->setValue(0);
  HScroll1->setValue(0);
  Picture2->move(0, 0);
  // Recomputes the bar ranges for the new Picture2 size.
  layoutArea();
}

void frmBmp::captions() {
  const int sprak = session_.settings.Sprak;
  setWindowTitle(qs(session_.app.Titel) + lang(sprak, "      Hilfe      ", "      Aide      ") +
                 qs(session_.app.HlpPath));
  cmdPrint->setText(lang(sprak, "&Drucken", "Im&primer"));
  cmdPdf->setText(lang(sprak, "PDF-Datei...", "Fichier PDF..."));
}

void frmBmp::changeEvent(QEvent* e) {
  // Rebuilt whenever this window becomes active, so a change of Sprak made elsewhere shows here.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) captions();
  QWidget::changeEvent(e);
}

void frmBmp::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  layoutArea();
}

// The free area is the window minus the margins and the button row, clamped at 0 for tiny windows.
// LayoutScrollBars decides the view size, which bars are shown and their maximum values. The
// ranges are set before Picture2 is moved, so the offset re-applied afterwards uses values already
// clamped to the new ranges.
void frmBmp::layoutArea() {
  const int bar = VScroll1->sizeHint().width();
  const int areaWidth = std::max(0, width() - 2 * kMargin);
  const int areaHeight = std::max(0, height() - 2 * kMargin - kButtonRow);
  const ScrollLayout l = LayoutScrollBars(Picture2->width(), Picture2->height(), areaWidth, areaHeight, bar);
  Picture1->setGeometry(kMargin, kMargin, l.viewWidth, l.viewHeight);
  VScroll1->setGeometry(kMargin + l.viewWidth, kMargin, bar, l.viewHeight);
  HScroll1->setGeometry(kMargin, kMargin + l.viewHeight, l.viewWidth, bar);
  VScroll1->setRange(0, l.verticalMax);
  HScroll1->setRange(0, l.horizontalMax);
  VScroll1->setVisible(l.vertical);
  HScroll1->setVisible(l.horizontal);
  Picture2->move(-HScroll1->value(), -VScroll1->value());

  // Top of the buttons: 4 pixels into the button row.
  const int y = height() - kMargin - kButtonRow + 4;
  int x = kMargin;
  // "<" and ">" run from the left edge, 4 pixels apart.
  for (QPushButton* b : {cmdPrev, cmdNext}) {
    b->setGeometry(x, y, b->width(), 28);
    x += b->width() + 4;
  }
  int right = width() - kMargin;
  // Print sits at the right edge and PDF to its left; each is at least 90 pixels wide.
  for (QPushButton* b : {cmdPrint, cmdPdf}) {
    const int w = std::max(90, b->sizeHint().width());
    right -= w;
    b->setGeometry(right, y, w, 28);
    right -= 4;
  }
}

// Does nothing outside a series. Otherwise the next or previous number is written into HlpPath, so
// the reload and the window title both follow the new path.
void frmBmp::step(int direction) {
  const PictureSeries series = SeriesOf(session_.app.HlpPath);
  if (!series.isSeries) return;
  const int number = direction > 0 ? SeriesNext(series) : SeriesPrevious(series);
  session_.app.HlpPath = SeriesPath(session_.app.HlpPath, number);
  load();
  captions();
}

// Draws the picture onto a white pixmap of Picture2's size, so a small picture keeps its white
// area on paper, then scales it to fit the page from its top-left corner. For example, a 1000 x
// 500 area on a 2000 x 2000 page is drawn 2000 x 1000 at the top.
void frmBmp::paintPicture(QPainter& painter, const QRect& page) const {
  // The picture area as shown (the picture on its white area), as large as
  // the page allows.
  QPixmap area(Picture2->size());
  area.fill(Qt::white);
  {
    QPainter p(&area);
    p.drawPixmap(0, 0, picture_);
  }
  const QSize fitted = area.size().scaled(page.size(), Qt::KeepAspectRatio);
  painter.drawPixmap(QRect(page.topLeft(), fitted), area);
}

void frmBmp::print() {
  // A cancelled printer dialog prints nothing.
  if (!shell_.dialogs().setupPrinter(this, shell_.printer())) return;
  QPrinter& device = shell_.printer();
  device.setDocName(QFileInfo(qs(session_.app.HlpPath)).fileName());
  QPainter painter;
  if (!painter.begin(&device)) {
    shell_.dialogs().inform(this, qs(session_.app.Titel), QStringLiteral("Fehler Drucker nicht bereit"),
                            Icon::Critical);
    return;
  }
  // The viewport is the whole printable page in device coordinates.
  paintPicture(painter, painter.viewport());
  painter.end();
}

// Proposes a file named after the picture's base name with .pdf, in PathW, or in the program
// folder when PathW is empty. A cancelled dialog writes nothing. The page is A4 at 300 dpi with 15
// mm margins.
void frmBmp::printPdf() {
  const int sprak = session_.settings.Sprak;
  FileRequest request;
  request.title = lang(sprak, "Speichern als PDF-Datei", "Enregistrer en fichier PDF");
  const QString folder = qs(session_.settings.PathW.empty() ? session_.programDir : session_.settings.PathW);
  request.proposedPath =
      QDir(folder).filePath(QFileInfo(qs(session_.app.HlpPath)).completeBaseName() + QStringLiteral(".pdf"));
  request.filters = qtFilters(lang(sprak, "PDF-Dateien  *.pdf|*.pdf", "Fichiers PDF  *.pdf|*.pdf"));
  const std::optional<QString> path = shell_.dialogs().saveFile(this, request);
  if (!path) return;
  QPdfWriter writer(*path);
  writer.setResolution(300);
  writer.setPageSize(QPageSize(QPageSize::A4));
  // Landscape when the area is wider than high, e.g. 1000 x 600.
  writer.setPageOrientation(Picture2->width() > Picture2->height() ? QPageLayout::Landscape
                                                                   : QPageLayout::Portrait);
  writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  writer.setTitle(QFileInfo(qs(session_.app.HlpPath)).fileName());
  QPainter painter;
  if (!painter.begin(&writer)) {
    shell_.dialogs().inform(this, qs(session_.app.Titel),
                            QStringLiteral("Fehler beim Speichern von ") + *path, Icon::Critical);
    return;
  }
  paintPicture(painter, painter.viewport());
  painter.end();
}

}  // namespace mirta::gui
