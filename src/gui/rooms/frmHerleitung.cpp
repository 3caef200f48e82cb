/*
 * Shows, read-only in a fixed-pitch view, the derivation of one room's heat load in the scope of
 * the room, its zone or the building, and prints it or saves it as a PDF file. Nothing is derived
 * until showRoom receives a valid room; after that showRoom, showScope and every document notice
 * other than Saved go through refresh. refresh asks DeriveForRoom for the title, the room load and
 * the text lines, and fills the label and the view. printTo builds a page from the file title, the
 * label and the view's text. The constructor subscribes to the document, and the destructor
 * unsubscribes with the stored id.
 */
#include "gui/rooms/frmHerleitung.h"

#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>

#include "document/project_document.h"
#include "files/project_file.h"
#include "gui/ui/dialogs.h"
#include "gui/ui/key_preview.h"
#include "gui/ui/shell.h"
#include "gui/ui/window_memory.h"
#include "model/project.h"

namespace mirta::gui {
namespace {

// QString::fromStdString reads the bytes as UTF-8.
QString qs(const std::string& s) { return QString::fromStdString(s); }
// Both literals are read as UTF-8, so the German and French texts must be saved in UTF-8 source.
QString tr2(bool french, const char* german, const char* fr) {
  return QString::fromUtf8(french ? fr : german);
}

}  // namespace

frmHerleitung::frmHerleitung(Shell& shell, QWidget* parent)
    : QWidget(parent), shell_(shell), session_(shell.session()) {
  setObjectName(QStringLiteral("frmHerleitung"));
  auto* grid = new QGridLayout(this);
  // Buttons get only a parent and an object name here, because setCaptions sets their texts in the
  // current language.
  auto button = [this](const char* name) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  lblTitel = new QLabel(this);
  lblTitel->setObjectName(QStringLiteral("lblTitel"));
  QFont bold = lblTitel->font();
  bold.setBold(true);
  lblTitel->setFont(bold);
  txtHerleitung = new QPlainTextEdit(this);
  txtHerleitung->setObjectName(QStringLiteral("txtHerleitung"));
  txtHerleitung->setReadOnly(true);
  txtHerleitung->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The derivation's columns line up only in a fixed-pitch font, and NoWrap keeps long steps on
  // one line.
  txtHerleitung->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Read-only, but the keyboard scrolls and selects for copying.
  txtHerleitung->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  cmdRaum = button("cmdRaum");
  cmdZone = button("cmdZone");
  cmdGebaeude = button("cmdGebaeude");
  cmdDrucken = button("cmdDrucken");
  cmdPdf = button("cmdPdf");
  cmdExit = button("cmdExit");

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {cmdRaum, cmdZone, cmdGebaeude}) buttons->addWidget(b);
  buttons->addStretch(1);
  for (QPushButton* b : {cmdDrucken, cmdPdf}) buttons->addWidget(b);
  grid->addWidget(lblTitel, 0, 0);
  grid->addWidget(txtHerleitung, 1, 0);
  grid->addLayout(buttons, 2, 0);
  // Wide enough for the aligned steps of a room.
  const QFontMetrics fm(txtHerleitung->font());
  // The size is 124 digit widths by 40 lines; with an 8 px digit and a 16 px line spacing, that is
  // 992 by 640 px.
  resize(fm.horizontalAdvance(QLatin1Char('0')) * 124, fm.lineSpacing() * 40);

  keys_ = new KeyPreview(this);
  keys_->setCancelButton(cmdExit);
  // Both the key preview and a click on cmdExit reach close, so Escape and the button act the
  // same.
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  connect(cmdRaum, &QPushButton::clicked, this, [this] { showScope(DerivationScope::Room); });
  connect(cmdZone, &QPushButton::clicked, this, [this] { showScope(DerivationScope::Zone); });
  connect(cmdGebaeude, &QPushButton::clicked, this, [this] { showScope(DerivationScope::Building); });
  connect(cmdDrucken, &QPushButton::clicked, this, [this] { printTo(false); });
  connect(cmdPdf, &QPushButton::clicked, this, [this] { printTo(true); });

  shell_.windowMemory().keep(this, QStringLiteral("frmHerleitung"), Remember::PositionAndSize);
  // The lambda captures this, so the subscription must end in the destructor before the widget is
  // gone.
  subscription_ = shell_.document().subscribe([this](const DocumentNotice& n) { documentChanged(n); });
  setCaptions();
  txtHerleitung->setFocus(Qt::OtherFocusReason);
}

frmHerleitung::~frmHerleitung() { shell_.document().unsubscribe(subscription_); }

bool frmHerleitung::event(QEvent* e) {
  // Captions are set again on each activation so a language or file change made elsewhere shows
  // when the window comes to the front.
  if (e->type() == QEvent::WindowActivate) setCaptions();
  return QWidget::event(e);
}

void frmHerleitung::setCaptions() {
  const bool fr = session_.french();
  setWindowTitle(qs(session_.app.Titel) + tr2(fr, "      Herleitung      ", "      Dérivation      ") +
                 qs(session_.app.FileTitle));
  cmdRaum->setText(tr2(fr, "&Raum", "&Local"));
  cmdZone->setText(QStringLiteral("&Zone"));
  cmdGebaeude->setText(tr2(fr, "&Gebäude", "&Bâtiment"));
  cmdDrucken->setText(tr2(fr, "&Drucken", "&Imprimer"));
  cmdPdf->setText(tr2(fr, "Als &PDF speichern", "Enregistrer en &PDF"));
  cmdExit->setText(QStringLiteral("&X"));
}

void frmHerleitung::showRoom(int r) {
  // A number outside 1..kMaxRoom is ignored, and the previous room and its text stay shown.
  if (r < 1 || r > kMaxRoom) return;
  r_ = r;
  refresh();
}

void frmHerleitung::showScope(DerivationScope scope) {
  scope_ = scope;
  refresh();
}

void frmHerleitung::documentChanged(const DocumentNotice& notice) {
  // A save changes nothing in the project, so it needs no new derivation.
  if (notice.kind == NoticeKind::Saved) return;
  // A zone or the building depends on every room; a room on its own lines,
  // the zones and the components: what is shown is calculated again.
  refresh();
}

void frmHerleitung::refresh() {
  setCaptions();
  // r_ is 0 until showRoom has accepted a room; until then only the captions are set.
  if (r_ < 1) return;
  const DerivationView v = DeriveForRoom(session_, r_, scope_);
  QString title = qs(v.title);
  // The load is appended only when DeriveForRoom gives one, for example "… ΦHL = 1234 W".
  if (!v.roomLoad.empty()) title += QStringLiteral("      ΦHL = ") + qs(v.roomLoad) + QStringLiteral(" W");
  lblTitel->setText(title);
  QString text;
  for (const std::string& line : v.lines) text += qs(line) + QLatin1Char('\n');
  // The place read stays when the same view is calculated again.
  const int scrolled = txtHerleitung->verticalScrollBar()->value();
  txtHerleitung->setPlainText(text);
  // If the new text is shorter, the scroll bar clamps the old value to its new maximum.
  txtHerleitung->verticalScrollBar()->setValue(scrolled);
  // rooms is indexed with the room number itself. The zone button stays usable while the zone is
  // shown, even if the room has since lost its zone.
  cmdZone->setEnabled(session_.project.rooms[static_cast<size_t>(r_)].RoomZone > 0 ||
                      scope_ == DerivationScope::Zone);
}

void frmHerleitung::printTo(bool pdf) {
  const bool fr = session_.french();
  // The page: the file and the title over the derivation, in the fixed-pitch font.
  QTextDocument page;
  // The page uses the view's font, so the printed columns line up as on screen.
  page.setDefaultFont(txtHerleitung->font());
  page.setPlainText(qs(session_.app.FileTitle) + QStringLiteral("\n") + lblTitel->text() +
                    QStringLiteral("\n\n") + txtHerleitung->toPlainText());
  if (pdf) {
    FileRequest request;
    request.title = tr2(fr, "Speichern als PDF-Datei", "Enregistrer en fichier PDF");
    request.proposedPath = qs(ProposedPdfPath(session_));
    request.filters = qtFilters(tr2(fr, "PDF-Dateien  *.pdf|*.pdf", "Fichiers PDF  *.pdf|*.pdf"));
    request.defaultSuffix = QStringLiteral("pdf");
    auto chosen = shell_.dialogs().saveFile(this, request);
    // A cancelled dialog writes nothing.
    if (!chosen) return;
    QString path = *chosen;
    // The suffix check ignores case: "Heizlast.PDF" is kept, and "Heizlast" becomes
    // "Heizlast.pdf".
    if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(qs(session_.app.FileTitle));
    page.print(&printer);
    // Success is judged only by whether the file exists after printing.
    if (!QFile::exists(path))
      shell_.dialogs().inform(this, qs(session_.app.Titel),
                              QStringLiteral("Fehler beim Speichern von ") + path, Icon::Critical);
    return;
  }
  // The shell's shared printer is used as it is set, with no print dialog here; only the document
  // name changes.
  QPrinter& device = shell_.printer();
  device.setDocName(qs(session_.app.FileTitle));
  page.print(&device);
}

}  // namespace mirta::gui
