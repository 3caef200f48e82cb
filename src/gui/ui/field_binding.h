// Field binding: each input field of a window is declared once — the model
// field it edits, when it commits (on losing the focus or on every change), how
// its text is converted, limits and display — and the window supplies one
// after-commit step (redisplay, the next field).
//
// A value is stored through the project document, as one change built by the
// window's edit context: the parts the field belongs to, the change's name for
// the edit menu and the core rules that follow the store (recalculation, flags).
//
//   binder.bindFloat(txtLt, [this]() -> float& { return line().Lt; },
//                    {.conversion = Conversion::Expression, .decimals = 2});
//   binder.bindInt(txtTi, [this]() -> int16_t& { return room().Ti; },
//                  {.conversion = Conversion::LeadingNumber, .commitOn = CommitOn::Change,
//                   .min = -31999, .max = 31999, .outOfRange = OutOfRange::Keep});
//   binder.setAfterCommit([this](QLineEdit*, const CommitResult& r) { if (!r.outOfRange) recalc(); });
//
// Conversions: Number (a text that is not a number stores 0), LeadingNumber
// (leading blanks skipped, the longest number prefix; 0 when none),
// Expression (EvalExpr with the field's decimals, the result is put back into
// the field, then read as a number), Custom. Numbers are shown with the user's
// decimal separator and read with a point or a comma, whatever the user's
// separator. Integer fields are rounded halves to even. Every field selects
// its whole text when it gets the focus and shows its help-line keys meanwhile.
//
// What a field shows for its stored value reads back as exactly that value,
// and a field whose text is still what it shows for its stored value (nothing
// typed, no proposal) keeps the stored value when it is left: walking through
// a window never changes a number. A field is "pending" when its text is
// anything else: typed by the user, or a proposal the window put there.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

#include "document/project_document.h"

namespace mirta {
struct Session;
}

namespace mirta::gui {

enum class Conversion { Number, LeadingNumber, Expression, Text, Custom };
enum class CommitOn { FocusLoss, Change };
// What a value outside min..max does: Clamp replaces it by the limit; Zero
// stores 0 (shown per blankWhenZero) and marks the result out of range; Keep
// leaves the stored value as it was.
enum class OutOfRange { Clamp, Zero, Keep };

struct FieldRule {
  Conversion conversion = Conversion::Number;
  int decimals = 2;  // Expression: decimals given to EvalExpr
  CommitOn commitOn = CommitOn::FocusLoss;
  std::optional<double> min{};
  std::optional<double> max{};
  OutOfRange outOfRange = OutOfRange::Clamp;
  bool blankWhenZero = true;  // show a blank instead of 0
  int maxLength = 0;          // text fields: at most this many characters (0 = no limit)
  // Help-line keys while the field has the focus, e.g. "F2 = Tabelle" / "F2 = Tableau".
  const char* hintGerman = nullptr;
  const char* hintFrench = nullptr;
  // Conversion::Custom: the value of a text, or nothing when it is not valid.
  std::function<std::optional<double>(const QString&)> custom{};
  // A text that cannot be converted leaves the stored value and the text as
  // they are (instead of storing 0); the after-commit step sees converted = false.
  bool invalidKeeps = false;
  // Display of a number (default: shortest form, user's decimal separator).
  std::function<QString(double)> format{};
};

struct CommitResult {
  bool converted = true;    // the text was a valid number or expression
  bool outOfRange = false;  // a limit applied (Clamp, Zero or Keep)
  bool changed = false;     // the stored value changed
  bool closing = false;     // committed by commitAll(closing = true)
};

class FieldBinder final : public QObject {
 public:
  using AfterCommit = std::function<void(QLineEdit* field, const CommitResult& result)>;

  // The change that stores a value of a field: write is the binder's step that
  // stores the converted value; the context wraps it in the change of the
  // field's record (edits::roomEdit, edits::componentEdit, ...), which names
  // the parts, the change's name and the rules that follow.
  using EditContext = std::function<Change(QLineEdit* field, std::function<void(Session&)> write)>;

  // decimalSep: the user's decimal separator (userDecimalSeparator()).
  FieldBinder(QWidget* window, ProjectDocument& document, char decimalSep);
  ~FieldBinder() override;

  // The edit context of every field; without one a store cannot be undone
  // and leaves the project modified.
  void setEditContext(EditContext context) { editContext_ = std::move(context); }

  void setHelpLine(QLabel* lblHlz) { helpLine_ = lblHlz; }
  void setAfterCommit(AfterCommit step) { afterCommit_ = std::move(step); }

  QLineEdit* bindFloat(QLineEdit* edit, std::function<float&()> target, FieldRule rule = {});
  QLineEdit* bindInt(QLineEdit* edit, std::function<int16_t&()> target, FieldRule rule = {});
  QLineEdit* bindText(QLineEdit* edit, std::function<std::string&()> target, FieldRule rule = {});
  // Replaces the after-commit step of one field.
  void setAfterCommit(QLineEdit* edit, AfterCommit step);

  // Shows the stored value(s) in the field(s).
  void show(QLineEdit* edit);
  void showAll();
  // Shows text as the window's own form of the stored value (a blank for a
  // value that does not apply, for instance): leaving the field unchanged
  // keeps the stored value.
  void showAs(QLineEdit* edit, const QString& text);
  // True when the field's text is not what it shows for its stored value.
  bool pending(QLineEdit* edit);
  // Commits a field now (as if it lost the focus).
  CommitResult commit(QLineEdit* edit);
  // Commits every focus-loss field in the order bound. closing = true: a text
  // that cannot be converted leaves the stored value unchanged, and the
  // after-commit steps do not run.
  void commitAll(bool closing);
  // The window closes: commits every pending field in the order bound, so
  // that nothing typed is lost. closing = true as for commitAll; false: each
  // as if it were left (with its after-commit step). Returns how many.
  int commitPending(bool closing);
  // Commits one field as commitAll(true) does: no after-commit step, and a
  // text that cannot be converted leaves the stored value unchanged.
  CommitResult commitClosing(QLineEdit* edit);

  // While suspended (a help or lookup window opened by a function key, the
  // window closing), losing the focus commits nothing.
  void setSuspended(bool suspended) { suspended_ = suspended; }
  bool suspended() const { return suspended_; }

  // The text a number field shows for value.
  QString displayText(QLineEdit* edit, double value) const;

  // The binder of a field (nothing for a field no binder holds).
  static FieldBinder* of(const QLineEdit* edit);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Kind { Float, Int, Text };
  struct Field {
    QPointer<QLineEdit> edit;
    Kind kind = Kind::Float;
    std::function<float&()> f;
    std::function<int16_t&()> i;
    std::function<std::string&()> s;
    FieldRule rule;
    AfterCommit after;
    QString shown;  // the text last shown for the stored value
  };

  Field* find(QObject* edit);
  QLineEdit* add(QLineEdit* edit, Field field);
  CommitResult commitField(Field& field, bool closing, bool redisplay);
  void finish(Field& field, const CommitResult& result);
  void showField(Field& field);
  bool isPending(Field& field);
  QString storedText(const Field& field) const;
  // Stores through the document: write, then the context's rule, as one change.
  void store(Field& field, const std::function<void()>& write);

  QWidget* window_;
  ProjectDocument& document_;
  const Session& session_;
  EditContext editContext_;
  char sep_;
  QPointer<QLabel> helpLine_;
  AfterCommit afterCommit_;
  std::vector<Field> fields_;
  bool suspended_ = false;
  bool committing_ = false;
};

}  // namespace mirta::gui
