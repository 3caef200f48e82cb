/*
 * Main window of the program, showing the scaled background picture with a summary panel of the
 * project in memory and the menus that open the editor windows through the WindowManager.
 * Captions, menu enablement and the summary are set together by refreshCaptions on show and on
 * each activation; ShowSummary recalls refreshCaptions when the language has changed since. A file
 * line is fitted to two lines of the fixed-width panel by fitFileLine. Closing unloads every
 * editor window first, then asks, and for a modified project writes it through writeProject as an
 * autosave before accepting.
 */
#include "gui/shell/frmSelect.h"

#include <QAction>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTime>
#include <cmath>

#include "app/import_gbxml.h"
#include "gui/ui/dialogs.h"
#include "gui/ui/key_preview.h"
#include "gui/ui/styles.h"
#include "gui/ui/text_qt.h"
#include "gui/ui/window_manager.h"
#include "gui/ui/window_memory.h"
#include "model/project.h"

// The resources of the static GUI library (the background picture).
static void initResources() { Q_INIT_RESOURCE(mirta); }

namespace mirta::gui {

namespace {

// The central area: our background picture, scaled to cover the window.
class Backdrop final : public QWidget {
 public:
  // The picture comes from the resources, so initResources must have run before the first Backdrop
  // is built.
  explicit Backdrop(QWidget* parent) : QWidget(parent), picture_(QStringLiteral(":/mirta/background.png")) {}

 protected:
  // Without a picture the area is filled with a flat colour. Otherwise the picture is scaled to
  // cover the window and centred, and the overflow is cut off by a negative offset: a 1000×500
  // picture in an 840×560 window becomes 1120×560 and is drawn at x = −140.
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (picture_.isNull()) {
      painter.fillRect(rect(), QColor(236, 241, 246));
      return;
    }
    const QPixmap scaled = picture_.scaled(size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
  }

 private:
  QPixmap picture_;
};

// Child label whose object name allows lookup by name; the text is optional.
QLabel* label(QWidget* parent, const char* name, const QString& text = QString()) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  return l;
}

void setRed(QLabel* l) { l->setStyleSheet(styles::redText()); }

// Scans indexes 1 to kMaxComponent; index 0 is not checked.
bool anyComponent(const Project& project) {
  for (int i = 1; i <= kMaxComponent; ++i)
    if (project.components[i].isDefined()) return true;
  return false;
}

// Same scan as anyComponent, over rooms 1 to kMaxRoom and their isUsed.
bool anyRoom(const Project& project) {
  for (int r = 1; r <= kMaxRoom; ++r)
    if (project.rooms[r].isUsed()) return true;
  return false;
}

// The file line in at most two lines of `width` pixels. A line too long keeps
// its head word and its end (what happened, the object) readable: the path,
// between the first two double blanks, is elided in the middle, and what
// follows it goes to the second line when both do not fit on one.
QString fitFileLine(const QString& text, const QFontMetrics& fm, int width) {
  // A text that fits is returned unchanged; a text without a double blank is elided in the middle
  // as a whole.
  if (fm.horizontalAdvance(text) <= width) return text;
  const QString gap = QStringLiteral("  ");
  const qsizetype pathStart = text.indexOf(gap);
  if (pathStart < 0) return fm.elidedText(text, Qt::ElideMiddle, width);
  // head keeps the two blanks. The path runs up to the next double blank or to the end, and what
  // follows is trimmed as the tail.
  const qsizetype from = pathStart + gap.size();
  qsizetype pathEnd = text.indexOf(gap, from);
  if (pathEnd < 0) pathEnd = text.size();
  const QString head = text.left(from);
  const QString path = text.mid(from, pathEnd - from);
  const QString tail = text.mid(pathEnd).trimmed();
  // The path gets only the width left after the head.
  const QString first = head + fm.elidedText(path, Qt::ElideMiddle, width - fm.horizontalAdvance(head));
  if (tail.isEmpty()) return first;
  // With a tail, it stays on the first line when first + two blanks + tail fit; otherwise it goes
  // to a second line, elided at its right end.
  const QString oneLine = first + gap + tail;
  if (fm.horizontalAdvance(oneLine) <= width) return oneLine;
  return first + QLatin1Char('\n') + fm.elidedText(tail, Qt::ElideRight, width);
}

}  // namespace

frmSelect::frmSelect(Session& session, DialogProvider& dialogs, QWidget* parent)
    : QMainWindow(parent),
      session_(session),
      dialogs_(dialogs),
      windows_(std::make_unique<WindowManager>(*this)),
      memory_(std::make_unique<WindowMemory>()),
      decimalSep_(userDecimalSeparator()) {
  // Must precede buildWidgets, whose Backdrop loads its picture from these resources.
  initResources();
  setObjectName(QStringLiteral("frmSelect"));
  // The windows are registered before the menus and captions are built, because refreshCaptions
  // ends with refreshMenus, which asks the WindowManager which windows are available.
  registerWindows(*windows_);
  buildWidgets();
  buildMenus();
  // The window sees keys first; cmdExit is the cancel button.
  keys_ =
      new KeyPreview(this, [this](QWidget* target, QKeyEvent* event) { return handleKey(target, event); });
  keys_->setCancelButton(cmdExit);
  refreshCaptions();
}

// UnloadAll is -1 while the WindowManager and its windows are destroyed and 0 afterwards, as in
// CloseEditors.
frmSelect::~frmSelect() {
  document_.unsubscribe(documentListener_);
  session_.app.UnloadAll = -1;
  windows_.reset();
  session_.app.UnloadAll = 0;
}

QPrinter& frmSelect::printer() {
  // Created once on first use and then shared by every caller of printer().
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

int frmSelect::minuteOfDay() const {
  // A clock set by setClock takes precedence; otherwise hour × 60 + minute, so 14:35 gives 875.
  if (clock_) return clock_();
  const QTime now = QTime::currentTime();
  return now.hour() * 60 + now.minute();
}

void frmSelect::buildWidgets() {
  auto* backdrop = new Backdrop(this);
  setCentralWidget(backdrop);
  auto* outer = new QGridLayout(backdrop);
  outer->setContentsMargins(24, 18, 24, 10);

  lblTitel = label(backdrop, "lblTitel");
  QFont big = lblTitel->font();
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  lblTitel->setFont(big);
  setRed(lblTitel);
  lblTitel2 = label(backdrop, "lblTitel2");
  setRed(lblTitel2);
  outer->addWidget(lblTitel, 0, 0, 1, 2);
  outer->addWidget(lblTitel2, 1, 0, 1, 2);
  outer->setRowMinimumHeight(2, 18);

  // The summary on a light panel over the picture.
  auto* panel = new QWidget(backdrop);
  panel->setObjectName(QStringLiteral("summaryPanel"));
  panel->setAttribute(Qt::WA_StyledBackground);
  panel->setStyleSheet(
      QStringLiteral("#summaryPanel { background-color: rgba(255, 255, 255, 215); border-radius: 6px; }"));
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(16, 12, 16, 12);
  grid->setHorizontalSpacing(18);
  grid->setVerticalSpacing(6);
  lbZusfassung = label(panel, "lbZusfassung");
  QFont bold = lbZusfassung->font();
  bold.setBold(true);
  lbZusfassung->setFont(bold);
  grid->addWidget(lbZusfassung, 0, 0, 1, 2);
  lbStdrd = label(panel, "lbStdrd", QStringLiteral("Standard"));
  lblStdrd = label(panel, "lblStdrd");
  lblStdrd->setFont(bold);
  lblStdrd->setWordWrap(true);
  // Two lines of the bold font plus 4 pixels, so a standard name wrapping onto a second line does
  // not move the rows below.
  lblStdrd->setMinimumHeight(2 * QFontMetrics(bold).lineSpacing() + 4);
  lbStation = label(panel, "lbStation");
  lblStation = label(panel, "lblStation");
  lbTe = label(panel, "lbTe", QStringLiteral("Te"));
  lblTe = label(panel, "lblTe");
  lbQh = label(panel, "lbQh", QString::fromUtf8("Øhl"));
  lblQh = label(panel, "lblQh");
  lbDatum = label(panel, "lbDatum");
  lblDatum = label(panel, "lblDatum");
  int row = 1;
  // Captions go in column 0 and values in column 1, on rows 1 to 5.
  for (auto [caption, value] :
       {std::pair{lbStdrd, lblStdrd}, std::pair{lbStation, lblStation}, std::pair{lbTe, lblTe},
        std::pair{lbQh, lblQh}, std::pair{lbDatum, lblDatum}}) {
    grid->addWidget(caption, row, 0);
    grid->addWidget(value, row, 1);
    ++row;
  }
  grid->setRowMinimumHeight(row++, 8);
  lbDateiinfo = label(panel, "lbDateiinfo");
  lbDateiinfo->setFont(bold);
  grid->addWidget(lbDateiinfo, row++, 0, 1, 2);
  lblDatei = label(panel, "lblDatei");
  lblDatei->setWordWrap(false);  // fitFileLine breaks it; a wrapped path would push its end out of sight
  lblDatei->setTextFormat(Qt::PlainText);
  lblDatei->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // Two lines high because fitFileLine returns at most two lines.
  lblDatei->setMinimumHeight(2 * lblDatei->fontMetrics().lineSpacing() + 4);
  lblDatei->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  grid->addWidget(lblDatei, row++, 0, 1, 2);
  grid->setColumnStretch(1, 1);
  // The fixed width is what showFileLine falls back to before the label has been laid out.
  panel->setFixedWidth(560);
  outer->addWidget(panel, 3, 0, 1, 2, Qt::AlignLeft);
  outer->setRowStretch(4, 1);

  lblSoftware = label(backdrop, "lblSoftware", QStringLiteral("Zelmorik"));
  QFont software = lblSoftware->font();
  software.setBold(true);
  software.setItalic(true);
  software.setPointSizeF(software.pointSizeF() * 1.3);
  lblSoftware->setFont(software);
  setRed(lblSoftware);
  lblCopyright = label(backdrop, "lblCopyright");
  lblCopyright->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  outer->addWidget(lblSoftware, 5, 0);
  outer->addWidget(lblCopyright, 5, 1);
  lblHlz = label(backdrop, "lblHlz");
  outer->addWidget(lblHlz, 6, 0, 1, 2);

  cmdExit = new QPushButton(QStringLiteral("Exit"), backdrop);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);

  resize(840, 560);
}

void frmSelect::buildMenus() {
  // The shortcut is set only when it is non-empty, and the slot is connected only when it is
  // non-null; the actions given nullptr are connected to lambdas right after.
  auto action = [this](const char* name, const QKeySequence& shortcut, void (frmSelect::*slot)()) {
    auto* a = new QAction(this);
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    if (slot) connect(a, &QAction::triggered, this, slot);
    return a;
  };
  QMenuBar* bar = menuBar();
  mnuFile = bar->addMenu(QString());
  mnuFile->setObjectName(QStringLiteral("mnuFile"));
  mnuNeu = action("mnuNeu", QKeySequence(Qt::CTRL | Qt::Key_N), &frmSelect::newProject);
  mnuFOpenW = action("mnuFOpenW", QKeySequence(Qt::CTRL | Qt::Key_O), &frmSelect::openProject);
  mnuFOpenStandard = action("mnuFOpenStandard", {}, &frmSelect::OpenStandardFile);
  mnuFOpenK = action("mnuFOpenK", {}, nullptr);
  connect(mnuFOpenK, &QAction::triggered, this, [this] { windows_->runImport(); });
  mnuFOpenGbxml = action("mnuFOpenGbxml", {}, &frmSelect::importGbxml);
  mnuFSave = action("mnuFSave", QKeySequence(Qt::CTRL | Qt::Key_S), &frmSelect::saveProject);
  mnuFSaveUnter = action("mnuFSaveUnter", {}, &frmSelect::saveProjectAs);
  mnuPrint = action("mnuPrint", QKeySequence(Qt::CTRL | Qt::Key_P), &frmSelect::printProject);
  mnuExport = action("mnuExport", {}, &frmSelect::exportRoomSchedule);
  mnuCompare = action("mnuCompare", {}, &frmSelect::compareStandard);
  mnuExit = action("mnuExit", QKeySequence(Qt::CTRL | Qt::Key_B), nullptr);
  connect(mnuExit, &QAction::triggered, this, &QWidget::close);
  mnuFile->addActions({mnuNeu, mnuFOpenW, mnuFOpenStandard, mnuFOpenK, mnuFOpenGbxml});
  mnuFile->addSeparator();
  mnuFile->addActions({mnuFSave, mnuFSaveUnter});
  mnuFile->addSeparator();
  mnuFile->addActions({mnuPrint, mnuExport, mnuCompare});
  // The schedule needs current building results; they change in other windows.
  connect(mnuFile, &QMenu::aboutToShow, this,
          [this] { mnuExport->setEnabled(session_.project.basics.ResultsOk == -1); });
  mnuFile->addSeparator();
  mnuFile->addAction(mnuExit);
  buildEditMenu();

  mnuObjekt = action("mnuObjekt", {}, nullptr);
  connect(mnuObjekt, &QAction::triggered, this, [this] { windows_->show(WindowId::frmObjekt); });
  mnuBauteile = action("mnuBauteile", {}, nullptr);
  connect(mnuBauteile, &QAction::triggered, this, [this] {
    // The list window opens when any component is defined or the single window is unavailable,
    // provided the list exists; otherwise frmKwert. With no components and frmKwert available,
    // frmKwert opens; with components but no frmBauteile, frmKwert opens too.
    const bool list = anyComponent(session_.project) || !windows_->isAvailable(WindowId::frmKwert);
    windows_->show(list && windows_->isAvailable(WindowId::frmBauteile) ? WindowId::frmBauteile
                                                                        : WindowId::frmKwert);
  });
  mnuGrundlagen = action("mnuGrundlagen", {}, nullptr);
  connect(mnuGrundlagen, &QAction::triggered, this, [this] { windows_->show(WindowId::frmGrundlagen); });
  mnuRaeume = action("mnuRaeume", {}, nullptr);
  connect(mnuRaeume, &QAction::triggered, this, [this] {
    // Same choice as for the components, between frmRaeume and frmRaum, decided by whether any
    // room is used.
    const bool list = anyRoom(session_.project) || !windows_->isAvailable(WindowId::frmRaum);
    windows_->show(list && windows_->isAvailable(WindowId::frmRaeume) ? WindowId::frmRaeume
                                                                      : WindowId::frmRaum);
  });
  mnuWlbgeb = action("mnuWlbgeb", {}, nullptr);
  connect(mnuWlbgeb, &QAction::triggered, this, [this] { windows_->show(WindowId::frmWlbgeb); });
  mnuHinweise = action("mnuHinweise", {}, nullptr);
  connect(mnuHinweise, &QAction::triggered, this, [this] { windows_->show(WindowId::frmHinweise); });
  bar->addActions({mnuObjekt, mnuBauteile, mnuGrundlagen, mnuRaeume, mnuWlbgeb, mnuHinweise});

  mnuKonfig = bar->addMenu(QString());
  mnuKonfig->setObjectName(QStringLiteral("mnuKonfig"));
  mnuBenutz = action("mnuBenutz", {}, nullptr);
  connect(mnuBenutz, &QAction::triggered, this, [this] { windows_->show(WindowId::frmBenutz); });
  mnuBaukat = action("mnuBaukat", {}, nullptr);
  connect(mnuBaukat, &QAction::triggered, this, [this] { windows_->show(WindowId::frmBaukat); });
  mnuManual = action("mnuManual", {}, &frmSelect::showManual);
  mnuAbout = action("mnuAbout", {}, &frmSelect::showAbout);
  mnuKonfig->addActions({mnuBenutz, mnuBaukat, mnuManual});
  mnuKonfig->addSeparator();
  mnuKonfig->addAction(mnuAbout);
}

// An item that can open either of two windows is enabled when at least one of them is available.
void frmSelect::refreshMenus() {
  const WindowManager& w = *windows_;
  mnuFOpenK->setEnabled(w.hasImportCommand());
  mnuPrint->setEnabled(w.isAvailable(WindowId::frmPrint));
  mnuCompare->setEnabled(w.isAvailable(WindowId::frmVergleich));
  mnuObjekt->setEnabled(w.isAvailable(WindowId::frmObjekt));
  mnuBauteile->setEnabled(w.isAvailable(WindowId::frmKwert) || w.isAvailable(WindowId::frmBauteile));
  mnuGrundlagen->setEnabled(w.isAvailable(WindowId::frmGrundlagen));
  mnuRaeume->setEnabled(w.isAvailable(WindowId::frmRaum) || w.isAvailable(WindowId::frmRaeume));
  mnuWlbgeb->setEnabled(w.isAvailable(WindowId::frmWlbgeb));
  mnuHinweise->setEnabled(w.isAvailable(WindowId::frmHinweise));
  mnuBenutz->setEnabled(w.isAvailable(WindowId::frmBenutz));
  mnuBaukat->setEnabled(w.isAvailable(WindowId::frmBaukat));
  mnuManual->setEnabled(w.isAvailable(WindowId::frmHlp) || w.isAvailable(WindowId::frmBmp));
}

void frmSelect::refreshCaptions() {
  const int sprak = session_.settings.Sprak;
  // Recorded before ShowSummary runs at the end, so its language check matches and does not call
  // back here.
  captionsSprak_ = sprak;
  qtTranslations_.apply(sprak);
  const QString titel = qs(session_.app.Titel);
  lblTitel->setText(titel + lang(sprak, "   NORM-HEIZLAST VON GEBÄUDEN EN 12831-1",
                                 "   CHARGE THERMIQUE NOMINALE EN 12831-1"));
  lblTitel2->setText(lang(sprak, "mit nationalen Ergänzungen   Schweiz (de + fr),  Deutschland,  Österreich",
                          "avec suppléments nationaux   Suisse (fr + de),  Allemagne,  Autriche"));
  lbZusfassung->setText(lang(sprak, "Zusammenfassung", "Résumé"));
  lbStation->setText(lang(sprak, "Referenzort", "Lieu de référence"));
  lbDatum->setText(lang(sprak, "Speicherdatum", "Enregistrement"));
  lbDateiinfo->setText(lang(sprak, "Datei-Info", "Info fichier"));
  lblHlz->setText(lang(sprak, "F1 = Hilfe", "F1 = Aide"));

  mnuFile->setTitle(lang(sprak, "&Datei", "&Fichier"));
  mnuNeu->setText(lang(sprak, "&Neu...", "&Nouveau..."));
  mnuFOpenW->setText(lang(sprak, "&Oeffnen MIRTA...", "&Ouvrir MIRTA..."));
  mnuFOpenStandard->setText(lang(sprak, "Oeffnen Standard...", "Ouvrir Standard..."));
  mnuFOpenK->setText(lang(sprak, "Oeffnen Si&a 380/1...", "Ouvrir Si&a 380/1..."));
  mnuFOpenGbxml->setText(qs(GbxmlMenuText(sprak)));
  mnuFSave->setText(lang(sprak, "&Speichern", "Enregi&strer"));
  mnuFSaveUnter->setText(lang(sprak, "Speichern &unter...", "Enregistrer so&us..."));
  mnuPrint->setText(lang(sprak, "&Drucken...", "Im&primer..."));
  mnuExport->setText(lang(sprak, "&Export Raumliste...", "E&xporter liste des locaux..."));
  mnuCompare->setText(
      lang(sprak, "&Vergleichen mit Standard-Datei...", "&Comparer avec fichier standard..."));
  mnuExit->setText(lang(sprak, "&Beenden", "F&ermer"));
  mnuObjekt->setText(lang(sprak, "&Objekt", "&Objet"));
  mnuBauteile->setText(lang(sprak, "&Bauteile", "&Eléments"));
  mnuGrundlagen->setText(lang(sprak, "&Grundlagen/Zonen", "&Bases/zones"));
  mnuRaeume->setText(lang(sprak, "&Räume", "&Locaux"));
  mnuWlbgeb->setText(lang(sprak, "Gebä&ude", "Bâ&timent"));
  mnuHinweise->setText(lang(sprak, "&Hinweise", "&Remarques"));
  mnuKonfig->setTitle(lang(sprak, "&Konfigurieren", "Conf&igurer"));
  mnuBenutz->setText(lang(sprak, "Programm&benutzung", "&Utilisation logiciel"));
  mnuBaukat->setText(lang(sprak, "Baustoff&katalog", "&Catalogue matériaux"));
  mnuManual->setText(lang(sprak, "&Handbuch...", "&Manuel..."));
  mnuAbout->setText(lang(sprak, "Ü&ber MIRTA-54...", "À pr&opos de MIRTA-54..."));
  // Runs after the texts are set: menus, then the edit menu, then the summary.
  refreshMenus();
  refreshEditMenu();
  ShowSummary();
}

void frmSelect::ShowSummary() {
  // A standard of the other language (opened, or brought by a project file)
  // changes every caption at once, not at the next activation.
  if (session_.settings.Sprak != captionsSprak_) {
    refreshCaptions();
    return;
  }
  const AppState& app = session_.app;
  const Basics& basics = session_.project.basics;
  const BuildingResults& building = session_.project.building;
  setWindowTitle(qs(app.Titel) + QStringLiteral("      ") + qs(app.FileTitle));
  // First entry of Stdrd, or empty text when there is none.
  lblStdrd->setText(qs(session_.Stdrd.empty() ? std::string() : session_.Stdrd[0]));
  // The station name is shown only when StationBase > 0; otherwise a dot.
  lblStation->setText(basics.StationBase > 0 ? qs(basics.StationName) : QStringLiteral("."));
  // Temperature and load are shown only when ResultsOk is -1; otherwise dots.
  if (basics.ResultsOk == -1) {
    lblTe->setText(QString::number(building.Tem) + QString::fromUtf8(" °C"));
    // Qhl / 10, rounded half up, / 100: 12345 gives 1234.5 + 0.5 = 1235, so 12.35 kW.
    const double kw = std::floor(static_cast<double>(building.Qhl) / 10.0 + 0.5) / 100.0;
    lblQh->setText(shortestNumber(kw, decimalSep_) + QStringLiteral(" kW"));
  } else {
    lblTe->setText(QStringLiteral("."));
    lblQh->setText(QStringLiteral("."));
  }
  // Obj[35] holds the save date; empty shows a dot.
  const std::string& date = session_.project.Obj[35];
  lblDatum->setText(date.empty() ? QStringLiteral(".") : qs(date));
}

void frmSelect::setFileLine(const std::string& text) {
  fileLine_ = qs(text);
  showFileLine();
}

void frmSelect::showFileLine() {
  // The panel has a fixed width; the label's own width counts once it is laid out.
  const QMargins margins = lblDatei->parentWidget()->layout()->contentsMargins();
  // Before layout, or while the label is hidden, its own width is not used: the panel width minus
  // the grid margins is, for example 560 − 16 − 16 = 528.
  const int width = lblDatei->width() > 1 && lblDatei->isVisible()
                        ? lblDatei->contentsRect().width()
                        : lblDatei->parentWidget()->width() - margins.left() - margins.right();
  lblDatei->setText(fitFileLine(fileLine_, lblDatei->fontMetrics(), width));
  // The full text becomes the tooltip only when fitting changed it.
  lblDatei->setToolTip(lblDatei->text() == fileLine_ ? QString() : fileLine_);
}

bool frmSelect::handleKey(QWidget*, QKeyEvent* event) {
  // Only Ctrl, Alt and Shift are compared, so another modifier does not stop the match.
  const auto mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  if (event->key() == Qt::Key_F1 && mods == Qt::NoModifier) {
    showHelp("1_Info.hlp", "1 Info.hlp");
    return true;
  }
  // Ctrl+Alt+B only; the Ctrl+B of mnuExit is a different key combination.
  if (event->key() == Qt::Key_B && mods == (Qt::ControlModifier | Qt::AltModifier)) {
    loadOtherCatalog();
    return true;
  }
  return false;
}

void frmSelect::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) refreshCaptions();
  QMainWindow::changeEvent(event);
}

// Sets captions and the summary before the first paint, ahead of any activation.
void frmSelect::showEvent(QShowEvent* event) {
  refreshCaptions();
  QMainWindow::showEvent(event);
}

void frmSelect::CloseEditors() {
  // UnloadAll is -1 while every window id from 0 to kWindowCount − 1 is unloaded, and 0 again
  // afterwards.
  session_.app.UnloadAll = -1;
  for (int id = 0; id < kWindowCount; ++id) windows_->unload(static_cast<WindowId>(id));
  session_.app.UnloadAll = 0;
}

void frmSelect::closeEvent(QCloseEvent* event) {
  AppState& app = session_.app;
  // When start-up failed the window closes without a question.
  if (app.StartFailed == -1) {
    event->accept();
    return;
  }
  // Editors are unloaded before the question, so they are gone even if the user then chooses to
  // stay.
  CloseEditors();
  const int sprak = session_.settings.Sprak;
  Question question;
  question.title = qs(app.Titel) + lang(sprak, "      Beenden", "      Fermer");
  // A modified project gets a critical question with No as the default; Yes writes it as an
  // autosave before closing.
  if (app.Modified == -1) {
    question.text = lang(sprak, "Achtung, nicht gespeicherte Daten gehen verloren.  Beenden?",
                         "Attention, les données non enregistrées seront perdues.  Fermer?");
    question.defaultAnswer = Answer::No;
    question.icon = Icon::Critical;
    if (dialogs_.ask(this, question) != Answer::Yes) {
      event->ignore();
      return;
    }
    // AutosaveRun is -1 during the write and is reset to 0 only when the write fails; on success
    // it stays -1 as the window closes.
    app.AutosaveRun = -1;
    if (!writeProject(true)) {
      // The data could not be saved: the program stays open, nothing is lost.
      app.AutosaveRun = 0;
      event->ignore();
      return;
    }
    event->accept();
    return;
  }
  // An unmodified project gets a plain question with Yes as the default.
  question.text = lang(sprak, "Beenden ?", "Fermer ?");
  question.defaultAnswer = Answer::Yes;
  question.icon = Icon::None;
  if (dialogs_.ask(this, question) == Answer::Yes)
    event->accept();
  else
    event->ignore();
}

}  // namespace mirta::gui
