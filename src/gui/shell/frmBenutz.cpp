/*
 * Edits the program-wide user settings: language and standard, the two print fonts, the top and
 * left margins, the page height, the two data paths, and the architect's and author's contact
 * lines. Each editable field writes into session_.settings on every textChanged, so the settings
 * always hold what is typed, and Save only writes them out through SaveSettings. F2 on a font name
 * or path field opens the shell's font or folder dialog, which stores its choice and redisplays.
 * captions relabels everything in the current language on construction, on each activation and
 * after a new standard is chosen.
 */
#include "gui/shell/frmBenutz.h"

#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "app/project_info.h"
#include "app/settings_edit.h"
#include "gui/ui/dialogs.h"
#include "gui/ui/key_preview.h"
#include "gui/ui/message_lines.h"
#include "gui/ui/shell.h"
#include "gui/ui/text_qt.h"
#include "gui/ui/window_memory.h"
#include "model/numeric.h"
#include "model/project.h"
#include "qtprint/qt_printer.h"

namespace mirta::gui {

namespace {

// A fixed-pitch font for the contact lines. The TypeWriter hint lets Qt fall back to a monospace
// family when the named one is not installed.
QFont lucida() {
  QFont font(QStringLiteral("Lucida Console"));
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(9);
  return font;
}

}  // namespace

// The widgets are created and laid out first. Then the stored values are loaded, and only after
// that are the textChanged handlers connected, so loading does not write back into the settings.
frmBenutz::frmBenutz(Shell& shell, QWidget* parent)
    : QWidget(parent), shell_(shell), session_(shell.session()) {
  setObjectName(QStringLiteral("frmBenutz"));
  UserSettings& s = session_.settings;
  auto label = [this](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  // Every editable field gets this window as event filter, which drives the help line, the
  // selection on entry and the margin repair on leave.
  auto edit = [this](const char* name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->installEventFilter(this);
    return e;
  };
  // Read-only display fields: no focus, no frame, window-coloured background, so they read like
  // labels.
  auto shown = [this](const char* name) {
    QLineEdit* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    e->setFrame(false);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, palette().color(QPalette::Window));
    e->setPalette(p);
    return e;
  };

  lbSprak = label("lbSprak");
  lblSprak = label("lblSprak");
  lblSprak->setStyleSheet(QStringLiteral("font-weight: bold;"));
  lblSprak->setWordWrap(true);  // long standard titles do not widen the window
  cmdSprak = new QPushButton(this);
  cmdSprak->setObjectName(QStringLiteral("cmdSprak"));
  lblFont0 = label("lblFont0");
  lblFont1 = label("lblFont1");
  txtFona0 = edit("txtFona0");
  txtFona1 = edit("txtFona1");
  // The font names are changed only through the F2 chooser. They still take focus, so F2 can reach
  // them.
  for (QLineEdit* e : {txtFona0, txtFona1}) e->setReadOnly(true);
  txtFobo0 = shown("txtFobo0");
  txtFosi0 = shown("txtFosi0");
  txtFobo1 = shown("txtFobo1");
  txtFosi1 = shown("txtFosi1");
  // The widest text expected in each field, plus a 16-pixel margin, so the bold word and the size
  // are never cut.
  for (QLineEdit* e : {txtFobo0, txtFobo1})
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("Standard")) + 16);
  for (QLineEdit* e : {txtFosi0, txtFosi1})
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("10.5")) + 16);
  lblRando = label("lblRando");
  lblRandl = label("lblRandl");
  lblPglen = label("lblPglen");
  txtRando = edit("txtRando");
  txtRandL = edit("txtRandL");
  txtPglen = edit("txtPglen");
  for (QLineEdit* e : {txtRando, txtRandL, txtPglen}) e->setMaximumWidth(80);
  lblPathW = label("lblPathW");
  lblPathK = label("lblPathK");
  txtPathW = edit("txtPathW");
  txtPathK = edit("txtPathK");
  lblArch = label("lblArch");
  lblArch1 = label("lblArch1");
  lblArch2 = label("lblArch2");
  lblArch3 = label("lblArch3");
  lblArch5 = label("lblArch5");
  lblPv = label("lblPv");
  lblPv1 = label("lblPv1");
  lblPv2 = label("lblPv2");
  lblPv3 = label("lblPv3");
  lblPv5 = label("lblPv5");
  // No field is made for indices 4 and 10. party uses indices first to first+3 and first+5, which
  // for first 0 and 6 are exactly the ones made here.
  for (int i = 0; i < 12; ++i) {
    if (i == 4 || i == 10) continue;
    const QByteArray name = "txtArpv" + QByteArray::number(i);
    txtArpv[i] = edit(name.constData());
    txtArpv[i]->setFont(lucida());
    // As in frmObjekt: the field never cuts a character in half.
    const QString line = qs(CutToField(s.Arpv[i], ArpvFieldLength(i)));
    // The length limit never falls below the loaded text, so setText does not shorten a stored
    // line.
    txtArpv[i]->setMaxLength(std::max<int>(ArpvFieldLength(i), static_cast<int>(line.size())));
    txtArpv[i]->setText(line);
    // Each keystroke stores the line into the settings at once.
    connect(txtArpv[i], &QLineEdit::textChanged, this,
            [this, i](const QString& text) { session_.settings.Arpv[i] = ss(text); });
  }
  cmdSave = new QPushButton(this);
  cmdSave->setObjectName(QStringLiteral("cmdSave"));
  lblMeld = label("lblMeld");
  lblMeld->setWordWrap(true);
  lblHlz = makeHelpLine(this);
  cmdExit = new QPushButton(QStringLiteral("&X"), this);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));

  // Five columns: 0 for the labels, 1 to 4 for the fields. The paths and contact lines span
  // columns 1 to 4.
  auto* grid = new QGridLayout(this);
  int row = 0;
  grid->addWidget(lbSprak, row, 0);
  grid->addWidget(lblSprak, row, 1, 1, 3);
  grid->addWidget(cmdSprak, row++, 4);
  grid->addWidget(lblFont0, row, 0);
  grid->addWidget(txtFona0, row, 1);
  grid->addWidget(txtFobo0, row, 2);
  grid->addWidget(txtFosi0, row++, 3);
  grid->addWidget(lblFont1, row, 0);
  grid->addWidget(txtFona1, row, 1);
  grid->addWidget(txtFobo1, row, 2);
  grid->addWidget(txtFosi1, row++, 3);
  grid->addWidget(lblRando, row, 0);
  grid->addWidget(txtRando, row++, 1, Qt::AlignLeft);
  grid->addWidget(lblRandl, row, 0);
  grid->addWidget(txtRandL, row++, 1, Qt::AlignLeft);
  grid->addWidget(lblPglen, row, 0);
  grid->addWidget(txtPglen, row++, 1, Qt::AlignLeft);
  grid->addWidget(lblPathW, row, 0);
  grid->addWidget(txtPathW, row++, 1, 1, 4);
  grid->addWidget(lblPathK, row, 0);
  grid->addWidget(txtPathK, row++, 1, 1, 4);
  grid->setRowMinimumHeight(row++, 8);
  // Lays out one party's four rows plus a spacer. Phone takes column 1, the e-mail label column 2,
  // and the e-mail field columns 3 and 4. For first 6 this uses indices 6, 7, 8, 9 and 11.
  auto party = [&](QLabel* name, QLabel* person, QLabel* address, QLabel* phone, QLabel* mail, int first) {
    grid->addWidget(name, row, 0);
    grid->addWidget(txtArpv[first], row++, 1, 1, 4);
    grid->addWidget(person, row, 0);
    grid->addWidget(txtArpv[first + 1], row++, 1, 1, 4);
    grid->addWidget(address, row, 0);
    grid->addWidget(txtArpv[first + 2], row++, 1, 1, 4);
    grid->addWidget(phone, row, 0);
    grid->addWidget(txtArpv[first + 3], row, 1);
    grid->addWidget(mail, row, 2, Qt::AlignRight);
    grid->addWidget(txtArpv[first + 5], row++, 3, 1, 2);
    grid->setRowMinimumHeight(row++, 8);
  };
  party(lblArch, lblArch1, lblArch2, lblArch3, lblArch5, 0);
  party(lblPv, lblPv1, lblPv2, lblPv3, lblPv5, 6);
  grid->addWidget(cmdSave, row, 0);
  grid->addWidget(lblMeld, row++, 1, 1, 4);
  grid->addWidget(lblHlz, row++, 0, 1, 5);
  // Phone and e-mail share a row: the e-mail field is as wide as the phone field.
  const int column = QFontMetrics(lucida()).horizontalAdvance(QLatin1Char('M'));
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  grid->setColumnMinimumWidth(1, column * 38);
  grid->setColumnMinimumWidth(3, column * 38);

  // Loading: the current values.
  showFonts();
  txtRando->setText(QString::number(s.Rand[0]));
  txtRandL->setText(QString::number(s.Rand[1]));
  txtPglen->setText(qs(screenNumberText(s.Pglen, shell_.decimalSeparator())));
  txtPathW->setText(qs(s.PathW));
  txtPathK->setText(qs(s.PathK));
  // The margins at entry, renewed at each focus-in by eventFilter. MarginWhileEditing gets the
  // entry value together with the typed text.
  marginAtEntry_ = s.Rand;
  connect(txtRando, &QLineEdit::textChanged, this, [this](const QString& t) {
    session_.settings.Rand[0] = MarginWhileEditing(ss(t), marginAtEntry_[0]);
  });
  connect(txtRandL, &QLineEdit::textChanged, this, [this](const QString& t) {
    session_.settings.Rand[1] = MarginWhileEditing(ss(t), marginAtEntry_[1]);
  });
  connect(txtPglen, &QLineEdit::textChanged, this, [this](const QString& t) {
    // The page height is read with the shell's decimal separator, the same one it was shown with.
    session_.settings.Pglen = PageHeightFromText(ss(t), shell_.decimalSeparator());
  });
  connect(txtPathW, &QLineEdit::textChanged, this,
          [this](const QString& t) { session_.settings.PathW = ss(t); });
  connect(txtPathK, &QLineEdit::textChanged, this,
          [this](const QString& t) { session_.settings.PathK = ss(t); });
  connect(cmdSave, &QPushButton::clicked, this, &frmBenutz::save);
  connect(cmdSprak, &QPushButton::clicked, this, &frmBenutz::chooseStandard);

  // KeyPreview hands key presses to handleKey before the fields see them. cmdExit acts as the
  // cancel button.
  keys_ = new KeyPreview(this, [this](QWidget* target, QKeyEvent* e) { return handleKey(target, e); });
  keys_->setCancelButton(cmdExit);
  connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);
  shell_.windowMemory().keep(this, QStringLiteral("frmBenutz"), Remember::Position);
  captions();
}

frmBenutz::~frmBenutz() = default;

void frmBenutz::captions() {
  const int sprak = session_.settings.Sprak;
  setWindowTitle(qs(session_.app.Titel) + lang(sprak, "      Konfigurieren Programmbenutzung",
                                               "      Configurer l'utilisation du logiciel"));
  lbSprak->setText(lang(sprak, "Sprache / Standard", "Langue / Standard"));
  // With no standard loaded the label stays blank; otherwise it shows the first entry of Stdrd.
  lblSprak->setText(qs(session_.Stdrd.empty() ? std::string() : session_.Stdrd[0]));
  cmdSprak->setText(lang(sprak, "&Wahl", "&Choix"));
  lblFont0->setText(lang(sprak, "Normalschrift", "Caractères normaux"));
  lblFont1->setText(lang(sprak, "Titelschrift", "Caractères titres"));
  lblRando->setText(lang(sprak, "Rand oben", "Marge en haut"));
  lblRandl->setText(lang(sprak, "Rand links", "Marge à gauche"));
  lblPglen->setText(lang(sprak, "Seitenhöhe ", "Hauteur de la page"));
  lblPathW->setText(lang(sprak, "Pfad  MIRTA-Daten ", "Chemin d'accès MIRTA"));
  lblPathK->setText(lang(sprak, "Pfad Sia 380/1-Daten", "Chemin d'accès 380/1"));
  lblArch->setText(lang(sprak, "Architekt", "Architecte"));
  lblPv->setText(lang(sprak, "Verfasser", "Auteur"));
  for (QLabel* l : {lblArch1, lblPv1}) l->setText(lang(sprak, "Sachbearbeitung", "Personne en charge"));
  for (QLabel* l : {lblArch2, lblPv2}) l->setText(QStringLiteral("Adresse"));
  for (QLabel* l : {lblArch3, lblPv3}) l->setText(QStringLiteral("Tel"));
  for (QLabel* l : {lblArch5, lblPv5}) l->setText(QStringLiteral("E-mail"));
  cmdSave->setText(lang(sprak, "&Speichern", "Enregi&strer"));
  showFonts();  // the bold flag is a word of the language
  // The help line goes back to the default unless the focus sits on a field whose focus-in put an
  // F2 hint there. Relabelling on activation would otherwise wipe that hint.
  if (!focusWidget() || (focusWidget() != txtPathW && focusWidget() != txtPathK &&
                         focusWidget() != txtFona0 && focusWidget() != txtFona1))
    lblHlz->setText(defaultHelpText(sprak));
}

void frmBenutz::changeEvent(QEvent* e) {
  // Relabels each time the window becomes active, so a language changed elsewhere shows up here.
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) captions();
  QWidget::changeEvent(e);
}

// The sizes use the decimal separator and the bold flag a word in the current language, so
// captions calls this again.
void frmBenutz::showFonts() {
  const UserSettings& s = session_.settings;
  const char sep = shell_.decimalSeparator();
  txtFona0->setText(qs(s.Fona[0]));
  txtFobo0->setText(qs(BoldText(s.Fobo[0], s.Sprak)));
  txtFosi0->setText(shortestNumber(s.Fosi[0], sep));
  txtFona1->setText(qs(s.Fona[1]));
  txtFobo1->setText(qs(BoldText(s.Fobo[1], s.Sprak)));
  txtFosi1->setText(shortestNumber(s.Fosi[1], sep));
}

bool frmBenutz::eventFilter(QObject* watched, QEvent* e) {
  auto* field = qobject_cast<QLineEdit*>(watched);
  if (!field) return QWidget::eventFilter(watched, e);
  const int sprak = session_.settings.Sprak;
  if (e->type() == QEvent::FocusIn) {
    if (field == txtFona0 || field == txtFona1) {
      // Deferred to the event loop so it runs after Qt's own focus handling, which would otherwise
      // reset the selection. hasFocus is checked because the focus may have moved on by then. Only
      // the first character of a font name is selected.
      QTimer::singleShot(0, field, [field] {
        if (field->hasFocus()) field->setSelection(0, 1);
      });
      lblHlz->setText(helpText(sprak, "F2 = Schrift wählen", "F2 = Sélection caractères"));
    } else {
      // Snapshot of the margin as it stood when the field was entered.
      if (field == txtRando) marginAtEntry_[0] = session_.settings.Rand[0];
      if (field == txtRandL) marginAtEntry_[1] = session_.settings.Rand[1];
      QTimer::singleShot(0, field, [field] {
        if (field->hasFocus()) field->selectAll();
      });
      if (field == txtPathW || field == txtPathK)
        lblHlz->setText(helpText(sprak, "F2 = Pfade", "F2 = Chemins d'accès"));
    }
  } else if (e->type() == QEvent::FocusOut) {
    // A refused margin shows the margin that was kept.
    if (field == txtRando && !MarginFromText(ss(field->text())))
      field->setText(QString::number(session_.settings.Rand[0]));
    if (field == txtRandL && !MarginFromText(ss(field->text())))
      field->setText(QString::number(session_.settings.Rand[1]));
    if (field == txtFona0 || field == txtFona1 || field == txtPathW || field == txtPathK)
      lblHlz->setText(defaultHelpText(sprak));
  }
  // Always passed on, so the fields still get their own focus handling.
  return QWidget::eventFilter(watched, e);
}

bool frmBenutz::handleKey(QWidget* target, QKeyEvent* e) {
  // Ctrl and Alt combinations are left alone, so button mnemonics such as Alt+S still work.
  if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  if (e->key() == Qt::Key_F1) {
    shell_.showHelp("2_Administration.hlp", "2 Administration.hlp");
    return true;
  }
  if (e->key() != Qt::Key_F2) return false;
  if (target == txtFona0) chooseFont(0);
  if (target == txtFona1) chooseFont(1);
  if (target == txtPathW || target == txtPathK) chooseFolder(static_cast<QLineEdit*>(target));
  // F2 is consumed in every field, even where nothing opens.
  return true;
}

// Builds a FontRequest from the limits for this font slot and the offer that MakePrintFontOffer
// derives from the installed families. The offer also uses the family the reports would actually
// print the configured name with. A cancelled dialog changes nothing; a choice is stored through
// StorePrintFont and redisplayed.
void frmBenutz::chooseFont(int which) {
  const UserSettings& s = session_.settings;
  const FontLimits limits = PrintFontLimits(which);
  QFont initial(qs(s.Fona[which]));
  // A stored size of 0 or less keeps the QFont default size.
  if (s.Fosi[which] > 0) initial.setPointSizeF(s.Fosi[which]);
  initial.setBold(s.Fobo[which] != 0);
  // What is installed, and what the reports print the configured name with.
  std::vector<InstalledFont> installed;
  for (const QString& family : QFontDatabase::families())
    installed.push_back(InstalledFont{ss(family), QFontDatabase::isFixedPitch(family)});
  // An empty configured name stands for the printer's default font name.
  const std::string configured =
      s.Fona[which].empty() ? std::string(qtprint::kDefaultFontName) : s.Fona[which];
  const PrintFontOffer offer =
      MakePrintFontOffer(s, which, configured, installed, ss(qtprint::ReportFontFamily(configured)), s.Sprak);
  FontRequest request;
  request.title = which == 0 ? lblFont0->text() : lblFont1->text();
  request.minSize = limits.minSize;
  request.maxSize = limits.maxSize;
  request.fixedPitchOnly = limits.fixedPitchOnly;
  for (const std::string& family : offer.families) request.families.append(qs(family));
  for (float points : offer.sizes) request.sizes.append(points);
  request.family = qs(offer.family);
  request.size = offer.size;
  request.bold = offer.bold;
  request.note = qs(offer.note);
  request.sprak = s.Sprak;
  const std::optional<QFont> chosen = shell_.dialogs().chooseFont(this, initial, request);
  if (!chosen) return;
  StorePrintFont(session_.settings, which, ss(chosen->family()), chosen->bold(),
                 static_cast<float>(chosen->pointSizeF()));
  showFonts();
}

// Folder choice through a file dialog in folder mode, filtered for the file kind of each path. The
// chosen file's folder goes into the field, and its textChanged handler stores it as PathW or
// PathK.
void frmBenutz::chooseFolder(QLineEdit* field) {
  const int sprak = session_.settings.Sprak;
  const bool projects = field == txtPathW;
  FileRequest request;
  request.folderOnly = true;
  if (projects) {
    request.title = lang(sprak, "Suchen Pfad MIRTA-Daten", "Déterminer chemin d'accès MIRTA");
    request.filters = qtFilters(lang(sprak, "MIRTA-Dateien  *.dh|*.dh", "Fichiers MIRTA  *.dh|*.dh"));
  } else {
    request.title = lang(sprak, "Suchen Pfad Sia 380/1-Daten", "Déterminer chemin d'accès Sia 380/1");
    request.filters = qtFilters(lang(sprak, "DOLP-Dateien  *.dk|*.dk|Ostrel-Dateien  *.csv|*.csv",
                                     "Fichiers DOLP  *.dk|*.dk|Fichiers Ostrel  *.csv|*.csv"));
  }
  const std::string& current = projects ? session_.settings.PathW : session_.settings.PathK;
  // With no path set, the dialog starts in the program folder.
  const std::string folder = current.empty() ? session_.programDir : current;
  const QString name = projects ? QStringLiteral("x.dh") : QStringLiteral("x.x");
  // A separator is added only when the folder is non-empty and does not end in one. For example,
  // folder "proj" gives "proj/x.dh", and an empty folder gives just "x.dh".
  request.proposedPath =
      qs(folder) +
      (folder.empty() || folder.back() == '/' || folder.back() == '\\' ? QString() : QStringLiteral("/")) +
      name;
  const std::optional<QString> chosen = shell_.dialogs().openFile(this, request);
  if (!chosen) return;
  field->setText(qs(FolderOfChosenFile(ss(*chosen))));
}

// Success is reported quietly in the message line; a failure opens a critical dialog with the same
// message.
void frmBenutz::save() {
  const SettingsWriteResult result = SaveSettings(session_);
  if (result.ok)
    lblMeld->setText(qs(result.message));
  else
    shell_.dialogs().inform(this, qs(session_.app.Titel), qs(result.message), Icon::Critical);
}

// Opening a standard can change the standard's title and the language, so captions runs before the
// window is brought forward again.
void frmBenutz::chooseStandard() {
  shell_.OpenStandardFile();
  captions();
  // The main window refreshed its summary behind this window: it stays behind.
  raise();
  activateWindow();
}

}  // namespace mirta::gui
