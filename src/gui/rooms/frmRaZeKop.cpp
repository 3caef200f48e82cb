/*
 * A modal dialog that copies lines N0..N1 of a source room to the room and line it was opened
 * with. Typing in the three fields stores the rounded numbers straight into the request q_.
 * Leaving N0 or N1 runs check, which lets CheckLineCopy correct q_ and then shows the corrected
 * numbers, the target label and the messages. The copy button checks a copy of q_ first. It
 * applies a line copy wrapped in a room calculation only when that check passes, and then accepts
 * the dialog.
 */
#include "gui/rooms/frmRaZeKop.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "document/edits_rooms.h"
#include "gui/rooms/frmRaum.h"
#include "gui/ui/key_preview.h"
#include "gui/ui/message_lines.h"
#include "gui/ui/shell.h"
#include "gui/ui/text_qt.h"
#include "model/messages.h"
#include "model/numeric.h"
#include "model/project.h"

namespace mirta::gui {

namespace {

// The rounded leading number of a text when it is below 30000.
void storeNumber(const QString& text, int& target) {
  // roundHalfEven sends halves to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14.
  const double v = roundHalfEven(leadingScreenNumber(ss(text)));
  // A value of 30000 or more in magnitude leaves target unchanged; typing 40000 keeps the number
  // stored before.
  if (std::fabs(v) < 30000) target = static_cast<int>(v);
}

}  // namespace

frmRaZeKop::frmRaZeKop(Shell& shell, QWidget* editor, int targetRoom, int targetLine)
    : QDialog(editor), shell_(shell), session_(shell.session()) {
  setObjectName(QStringLiteral("frmRaZeKop"));
  const int sprak = session_.settings.Sprak;
  setWindowTitle(lang(sprak, "Zeilen kopieren", "Copier lignes"));
  auto* grid = new QGridLayout(this);
  auto box = [this](const char* name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    // Each box is six digit widths plus 12 px wide, which is enough for a room or line number.
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 6 + 12);
    // The filter selects the text on focus and runs the check when N0 or N1 is left.
    e->installEventFilter(this);
    return e;
  };
  txtR = box("txtR");
  txtKop[0] = box("txtKop_0");
  txtKop[1] = box("txtKop_1");
  lblKopierziel = new QLabel(this);
  lblKopierziel->setObjectName(QStringLiteral("lblKopierziel"));
  lblMeld = makeErrorLine(this);
  lblMelo = makeWarningLine(this);
  cmdKop = new QPushButton(lang(sprak, "&Kopieren", "&Copier"), this);
  cmdKop->setObjectName(QStringLiteral("cmdKop"));
  // With auto-default off, Return does not press Copy; the key preview moves to the next field
  // instead.
  cmdKop->setAutoDefault(false);
  cmdExit = new QPushButton(QStringLiteral("&x"), this);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));
  cmdExit->setAutoDefault(false);

  grid->addWidget(new QLabel(lang(sprak, "von Raum R", "du local R"), this), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("N0"), this), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("N1"), this), 0, 2);
  grid->addWidget(new QLabel(lang(sprak, "Kopieren auf", "Copier sur"), this), 0, 3);
  grid->addWidget(txtR, 1, 0);
  grid->addWidget(txtKop[0], 1, 1);
  grid->addWidget(txtKop[1], 1, 2);
  grid->addWidget(lblKopierziel, 1, 3);
  grid->addWidget(cmdKop, 1, 4);
  grid->addWidget(lblMeld, 2, 0, 1, 5);
  grid->addWidget(lblMelo, 3, 0, 1, 5);
  // The column is sized for a sample target text, so a new lblKopierziel text does not shift the
  // layout.
  grid->setColumnMinimumWidth(3,
                              fontMetrics().horizontalAdvance(QStringLiteral(" R = 5000      N = 50 - 50 ")));

  q_.target = targetRoom;
  q_.targetLine = targetLine;
  // The source starts as the target room, which copies within the same room unless R is changed.
  q_.source = q_.target;
  txtR->setText(QString::number(q_.target));
  txtKop[0]->setText(QStringLiteral("0"));
  txtKop[1]->setText(QStringLiteral("0"));

  // textEdited fires only on the user's typing, not on setText, so the corrected numbers that
  // check writes back do not feed into q_ again.
  connect(txtR, &QLineEdit::textEdited, this, [this](const QString& t) { storeNumber(t, q_.source); });
  connect(txtKop[0], &QLineEdit::textEdited, this, [this](const QString& t) { storeNumber(t, q_.n0); });
  connect(txtKop[1], &QLineEdit::textEdited, this, [this](const QString& t) { storeNumber(t, q_.n1); });
  connect(cmdKop, &QPushButton::clicked, this, [this] { copy(); });
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  keys_ = new KeyPreview(this, [this](QWidget* target, QKeyEvent* e) {
    // Return in a field moves the focus on; leaving N0 or N1 this way runs the check.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && qobject_cast<QLineEdit*>(target)) {
      focusNextChild();
      return true;
    }
    return false;
  });
  keys_->setCancelButton(cmdExit);

  // Beside the editor's line table.
  if (auto* raum = dynamic_cast<frmRaum*>(editor)) {
    const QPoint at = raum->txtQt->mapToGlobal(QPoint(raum->txtQt->width() + 60, -40));
    move(at);
  }
}

frmRaZeKop::~frmRaZeKop() = default;

bool frmRaZeKop::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::FocusIn) {
    // Selecting all on focus lets a typed number replace the old one.
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) edit->selectAll();
  } else if (e->type() == QEvent::FocusOut && (watched == txtKop[0] || watched == txtKop[1]) &&
             static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
    check();
  }
  return QDialog::eventFilter(watched, e);
}

void frmRaZeKop::check() {
  MessageSink sink;
  std::string label;
  // CheckLineCopy writes into q_ and label, so the shown numbers and text follow its corrections.
  CheckLineCopy(session_, q_, sink, label);
  // The corrected line numbers are shown back.
  txtKop[0]->setText(QString::number(q_.n0));
  txtKop[1]->setText(QString::number(q_.n1));
  lblKopierziel->setText(qs(label));
  showMessages(lblMeld, lblMelo, sink);
}

void frmRaZeKop::copy() {
  MessageSink sink;
  std::string label;
  // The check runs on a copy here; on failure, check() runs on q_ to show its messages and
  // corrections.
  LineCopyRequest checked = q_;
  if (!CheckLineCopy(session_, checked, sink, label)) {
    check();  // the entries failed the check: its message, nothing copied
    return;
  }
  // The lines copied and the room calculated: one change.
  shell_.document().apply(edits::calculatingRoom(edits::copyLines(q_)));
  // Accepting happens after the change is applied, so whoever opened the dialog sees the copied
  // lines.
  accept();
}

}  // namespace mirta::gui
