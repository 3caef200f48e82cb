/*
 * Keeps each bound line edit and its model value in step. The bind calls register a Field that
 * holds the edit, a typed accessor and a rule. show and showAs put text in the edit and remember
 * it in shown. commitField reads the text back, converts and limits it, and stores it through the
 * document as one Change. Focus-out events, edits of Change fields and the explicit commit calls
 * all end in commitField, and finish then runs the field's own after-commit step or the
 * binder-wide one.
 */
#include "gui/ui/field_binding.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <cmath>

#include "gui/ui/message_lines.h"
#include "gui/ui/text_qt.h"
#include "model/numeric.h"
#include "model/project.h"

namespace mirta::gui {

// The binder is the window's child, so it is deleted with the window; session_ is the document's
// session, read in eventFilter.
FieldBinder::FieldBinder(QWidget* window, ProjectDocument& document, char decimalSep)
    : QObject(window), window_(window), document_(document), session_(document.session()), sep_(decimalSep) {}

// Edits that are already destroyed are null through QPointer and are skipped.
FieldBinder::~FieldBinder() {
  for (Field& field : fields_)
    if (field.edit) field.edit->removeEventFilter(this);
}

namespace {
// This dynamic property is set on every bound edit and points back at its binder, so of() can find
// the binder from the edit alone.
constexpr char kBinderProperty[] = "mirtaFieldBinder";
}

FieldBinder* FieldBinder::of(const QLineEdit* edit) {
  if (!edit) return nullptr;
  // The result is null for an edit that was never bound, and also when the property holds some
  // other kind of object, thanks to the dynamic_cast.
  return dynamic_cast<FieldBinder*>(edit->property(kBinderProperty).value<QObject*>());
}

QLineEdit* FieldBinder::add(QLineEdit* edit, Field field) {
  field.edit = edit;
  edit->setProperty(kBinderProperty, QVariant::fromValue(static_cast<QObject*>(this)));
  if (field.rule.maxLength > 0) edit->setMaxLength(field.rule.maxLength);
  edit->installEventFilter(this);
  // Change fields commit on every textEdited signal, which Qt emits for typing but not for
  // setText. There is no redisplay, so the text being typed is not replaced. The edit is looked up
  // again each time because the Field elements move when the vector grows.
  if (field.rule.commitOn == CommitOn::Change) {
    connect(edit, &QLineEdit::textEdited, this, [this, edit] {
      if (Field* f = find(edit)) finish(*f, commitField(*f, false, false));
    });
  }
  fields_.push_back(std::move(field));
  return edit;
}

QLineEdit* FieldBinder::bindFloat(QLineEdit* edit, std::function<float&()> target, FieldRule rule) {
  Field field;
  field.kind = Kind::Float;
  field.f = std::move(target);
  field.rule = std::move(rule);
  return add(edit, std::move(field));
}

QLineEdit* FieldBinder::bindInt(QLineEdit* edit, std::function<int16_t&()> target, FieldRule rule) {
  Field field;
  field.kind = Kind::Int;
  field.i = std::move(target);
  field.rule = std::move(rule);
  return add(edit, std::move(field));
}

QLineEdit* FieldBinder::bindText(QLineEdit* edit, std::function<std::string&()> target, FieldRule rule) {
  Field field;
  field.kind = Kind::Text;
  field.s = std::move(target);
  // A text field is always read as text, whatever conversion the caller's rule names.
  rule.conversion = Conversion::Text;
  field.rule = std::move(rule);
  return add(edit, std::move(field));
}

void FieldBinder::setAfterCommit(QLineEdit* edit, AfterCommit step) {
  if (Field* f = find(edit)) f->after = std::move(step);
}

// This is a linear search, so if an edit were bound twice, the first binding wins here and in
// displayText.
FieldBinder::Field* FieldBinder::find(QObject* edit) {
  for (Field& field : fields_)
    if (field.edit == edit) return &field;
  return nullptr;
}

QString FieldBinder::displayText(QLineEdit* edit, double value) const {
  for (const Field& field : fields_) {
    if (field.edit != edit) continue;
    // With blankWhenZero, which is the default, a stored 0 shows as "". That is why an empty text
    // must not count as pending.
    if (value == 0 && field.rule.blankWhenZero) return QString();
    if (field.rule.format) return field.rule.format(value);
    break;
  }
  // The shortest text that reads back to the stored single value.
  return qs(screenNumberText(value, sep_));
}

QString FieldBinder::storedText(const Field& field) const {
  switch (field.kind) {
    case Kind::Text:
      return qs(field.s());
    case Kind::Float:
      return displayText(field.edit, field.f());
    case Kind::Int:
      return displayText(field.edit, field.i());
  }
  return {};
}

void FieldBinder::showField(Field& field) {
  if (!field.edit) return;
  // shown is recorded before setText so that isPending can tell this text apart from anything
  // typed later.
  field.shown = storedText(field);
  field.edit->setText(field.shown);
}

void FieldBinder::show(QLineEdit* edit) {
  if (Field* f = find(edit)) showField(*f);
}

void FieldBinder::showAll() {
  for (Field& field : fields_) showField(field);
}

void FieldBinder::showAs(QLineEdit* edit, const QString& text) {
  Field* field = find(edit);
  if (!field) return;
  field->shown = text;
  if (edit->text() != text) edit->setText(text);
  // Setting the same text leaves the modified flag of a typed text: clear it.
  edit->setModified(false);
}

// A field is pending when Qt's modified flag is set, or when its text matches neither shown nor
// the stored value's text. Example: stored 0 and shown "", then the window sets "5" with setText;
// the flag stays false, but "5" matches neither, so the field is pending.
bool FieldBinder::isPending(Field& field) {
  if (!field.edit) return false;
  if (field.edit->isModified()) return true;
  const QString text = field.edit->text();
  return text != field.shown && text != storedText(field);
}

bool FieldBinder::pending(QLineEdit* edit) {
  Field* field = find(edit);
  return field && isPending(*field);
}

CommitResult FieldBinder::commitField(Field& field, bool closing, bool redisplay) {
  CommitResult result;
  result.closing = closing;
  QLineEdit* edit = field.edit;
  if (!edit) return result;

  // Nothing typed and nothing proposed: the stored value stays as it is (a
  // value shown rounded, or blank because it does not apply, is not read back).
  if (!isPending(field)) return result;

  if (field.kind == Kind::Text) {
    std::string text = ss(edit->text());
    // The text is stored through the document even when it equals the stored string; changed tells
    // the two cases apart.
    result.changed = field.s() != text;
    store(field, [&field, &text] { field.s() = text; });
    return result;
  }

  const FieldRule& rule = field.rule;
  double value = 0;
  bool ok = false;
  switch (rule.conversion) {
    case Conversion::Number:
    case Conversion::Text:
      ok = parseScreenNumber(ss(edit->text()), value);
      break;
    case Conversion::LeadingNumber:
      // LeadingNumber never fails to convert.
      value = leadingScreenNumber(ss(edit->text()));
      ok = true;
      break;
    case Conversion::Expression: {
      const std::string evaluated = EvalExpr(ss(edit->text()), static_cast<int16_t>(rule.decimals), sep_);
      // The evaluated text replaces the typed text unless the window is closing, and an empty
      // result counts as not converted.
      if (!closing) edit->setText(qs(evaluated));
      ok = !evaluated.empty() && parseNumber(evaluated, value, sep_);
      break;
    }
    case Conversion::Custom:
      if (rule.custom) {
        const auto v = rule.custom(edit->text());
        ok = v.has_value();
        if (ok) value = *v;
      }
      break;
  }
  // An infinite or NaN value counts as not converted, as does Custom without a function.
  if (ok && !std::isfinite(value)) ok = false;
  result.converted = ok;
  // When conversion fails during closing or with invalidKeeps set, the code returns before any
  // store. Otherwise the value becomes 0 and still goes through the limits, so with min 1 and
  // Clamp an unreadable text stores 1.
  if (!ok) {
    if (closing || rule.invalidKeeps) return result;
    value = 0;
  }

  bool keep = false;
  // Example with min 0, max 100 and 120 typed: Clamp stores 100, Zero stores 0, and Keep stores
  // nothing and leaves 120 in the field.
  if ((rule.min && value < *rule.min) || (rule.max && value > *rule.max)) {
    result.outOfRange = true;
    switch (rule.outOfRange) {
      case OutOfRange::Clamp:
        if (rule.min && value < *rule.min) value = *rule.min;
        if (rule.max && value > *rule.max) value = *rule.max;
        break;
      case OutOfRange::Zero:
        value = 0;
        break;
      case OutOfRange::Keep:
        keep = true;
        break;
    }
  }

  if (!keep) {
    if (field.kind == Kind::Int) {
      int16_t stored = 0;
      // An integer field stores only a value that toInt16 accepts.
      if (toInt16(value, stored)) {
        result.changed = field.i() != stored;
        store(field, [&field, stored] { field.i() = stored; });
      } else {
        result.outOfRange = true;  // no 16-bit integer: the stored value stays
        keep = true;
      }
    } else {
      // The value is narrowed to float first, so changed compares against what is actually stored.
      const float stored = static_cast<float>(value);
      result.changed = field.f() != stored;
      store(field, [&field, stored] { field.f() = stored; });
    }
  }

  // Limits are applied by replacing the text; a field left shows what it stores.
  if (redisplay || (result.outOfRange && !keep)) showField(field);
  return result;
}

void FieldBinder::store(Field& field, const std::function<void()>& write) {
  std::function<void(Session&)> step = [&write](Session&) { write(); };
  // Without an edit context, the change holds only the write step.
  Change change = editContext_ ? editContext_(field.edit, std::move(step)) : Change{{}, {}, std::move(step)};
  document_.apply(std::move(change));
}

void FieldBinder::finish(Field& field, const CommitResult& result) {
  // The field's own step replaces the binder-wide one, and neither step runs for a closing commit.
  const AfterCommit& step = field.after ? field.after : afterCommit_;
  if (step && !result.closing) step(field.edit, result);
}

CommitResult FieldBinder::commit(QLineEdit* edit) {
  Field* field = find(edit);
  if (!field) return {};
  const CommitResult result = commitField(*field, false, true);
  // The after-commit step may rebind or redisplay; look the field up again.
  if (Field* again = find(edit)) finish(*again, result);
  return result;
}

CommitResult FieldBinder::commitClosing(QLineEdit* edit) {
  Field* field = find(edit);
  if (!field) return {};
  return commitField(*field, true, false);
}

// Unlike commitAll, this takes every pending field whatever its commitOn. It counts the pending
// fields it finds, not the values that changed. Indices are used because an after-commit step may
// bind fields and move the vector.
int FieldBinder::commitPending(bool closing) {
  int count = 0;
  for (std::size_t k = 0; k < fields_.size(); ++k) {
    if (!isPending(fields_[k])) continue;
    ++count;
    QLineEdit* edit = fields_[k].edit;
    if (closing) {
      commitField(fields_[k], true, false);
    } else {
      const CommitResult result = commitField(fields_[k], false, true);
      // The after-commit step may rebind or redisplay; look the field up again.
      if (Field* again = find(edit)) finish(*again, result);
    }
  }
  return count;
}

void FieldBinder::commitAll(bool closing) {
  for (std::size_t k = 0; k < fields_.size(); ++k) {
    // Every focus-loss field goes through commitField, even when it is not pending. So when not
    // closing, each such field's after-commit step runs, with a default result for fields that
    // stored nothing.
    if (fields_[k].rule.commitOn != CommitOn::FocusLoss) continue;
    const CommitResult result = commitField(fields_[k], closing, !closing);
    // This check guards against fields_ having become shorter during an earlier step.
    if (k < fields_.size()) finish(fields_[k], result);
  }
}

bool FieldBinder::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::FocusIn && type != QEvent::FocusOut) return false;
  // A line edit being destroyed is no longer a QLineEdit: nothing to commit.
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (!edit) return false;
  Field* field = find(edit);
  if (!field) return false;
  const int sprak = session_.settings.Sprak;

  if (type == QEvent::FocusIn) {
    // Select at once, so that a key typed right after Tab or Enter replaces the
    // old text; a click places the cursor after this event, so a field entered
    // by the mouse selects once the click is done.
    edit->selectAll();
    // The deferred selectAll has edit as its context, so it is dropped if the edit is deleted
    // first.
    if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
      QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
    if (helpLine_) helpLine_->setText(helpText(sprak, field->rule.hintGerman, field->rule.hintFrench));
    return false;
  }

  // Losing the focus to a popup neither commits nor changes the help line.
  if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason) return false;
  // The help line returns to the default text only when this field had put its own keys there.
  if (helpLine_ && (field->rule.hintGerman || field->rule.hintFrench))
    helpLine_->setText(defaultHelpText(sprak));
  // committing_ blocks re-entry when an after-commit step moves the focus and so raises another
  // FocusOut during commit.
  if (suspended_ || committing_ || session_.app.UnloadAll != 0) return false;
  if (field->rule.commitOn != CommitOn::FocusLoss) return false;
  committing_ = true;
  commit(edit);
  committing_ = false;
  // The filter always returns false, so the edit still handles its focus events itself.
  return false;
}

}  // namespace mirta::gui
