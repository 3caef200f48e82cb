// The thin GUI layer: field binding conversions, key preview, help line,
// window memory.
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include "document/project_document.h"
#include "gui/ui/dialogs.h"
#include "gui/ui/field_binding.h"
#include "gui/ui/key_preview.h"
#include "gui/ui/window_memory.h"
#include "model/project.h"

using namespace mirta;
using namespace mirta::gui;

// QtTest runs each private slot as one test, in the order declared here; a slot ending in _data
// fills the rows that the slot of the same name without the suffix then runs once per row.
class UiTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void floatConversions_data();
  void floatConversions();
  void intRoundsHalvesToEven_data();
  void intRoundsHalvesToEven();
  void keepLeavesStoredValue();
  void commitOnChange();
  void closingCommitKeepsValueOfBadText();
  void untouchedFieldsKeepTheirValue();
  void closingCommitsOnlyPendingFields();
  void focusLossCommitsSelectsAndHints();
  void keysTypedRightAfterEnteringReplaceTheText();
  void keyPreviewSeesKeysFirstAndEscapeClicksCancel();
  void windowMemoryRestoresPositionAndSize();
  void filtersFromPairs();
  void questionButtonsSpeakTheProgramsLanguage();
};

namespace {

// Turns a row's kind name into a rule: each if is independent and sets only its own fields, so
// every other field keeps its FieldRule default, and an unlisted name gives the default rule.
FieldRule specFor(const QString& kind) {
  FieldRule rule;
  if (kind == QLatin1String("number")) rule.conversion = Conversion::Number;
  if (kind == QLatin1String("leading")) rule.conversion = Conversion::LeadingNumber;
  if (kind == QLatin1String("expr2")) {
    rule.conversion = Conversion::Expression;
    rule.decimals = 2;
  }
  // Only the limits are set, so the default out-of-range handling applies; the rows show that it
  // clamps: 1.7 stores 1 and -3 stores 0, and both are flagged out of range.
  if (kind == QLatin1String("clamp01")) {
    rule.min = 0;
    rule.max = 1;
  }
  // Zero stores 0 instead of the nearest limit: 25 gives 0, shown blank, while -2 lies on the
  // lower limit and is kept as typed.
  if (kind == QLatin1String("zero-2..20")) {
    rule.min = -2;
    rule.max = 20;
    rule.outOfRange = OutOfRange::Zero;
  }
  if (kind == QLatin1String("shows0")) rule.blankWhenZero = false;
  return rule;
}

}  // namespace

// Each row gives the rule kind, the user's decimal separator, the text typed, the value expected
// in the variable, the text expected in the field after the commit, and whether the commit reports
// the value out of range.
void UiTest::floatConversions_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<char>("sep");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<float>("stored");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<bool>("outOfRange");
  QTest::newRow("number point") << "number" << '.' << "3.25" << 3.25f << "3.25" << false;
  QTest::newRow("number comma") << "number" << ',' << "3,5" << 3.5f << "3,5" << false;
  QTest::newRow("not a number stores 0, blank") << "number" << '.' << "abc" << 0.f << "" << false;
  QTest::newRow("not a number, 0 shown") << "shows0" << '.' << "abc" << 0.f << "0" << false;
  QTest::newRow("leading number") << "leading" << '.' << "  21.5 Grad" << 21.5f << "21.5" << false;
  QTest::newRow("leading none") << "leading" << '.' << "Grad" << 0.f << "" << false;
  // Here x is multiplication: 2x3.5+1 is 7+1, and 8 is shown with no decimals although the rule
  // allows two.
  QTest::newRow("expression") << "expr2" << '.' << "2x3.5+1" << 8.f << "8" << false;
  QTest::newRow("expression comma") << "expr2" << ',' << "  2,5x4" << 10.f << "10" << false;
  // The rule's two decimals round 2.345 to 2.35 before it is stored.
  QTest::newRow("expression rounding") << "expr2" << '.' << "2.345" << 2.35f << "2.35" << false;
  QTest::newRow("expression invalid") << "expr2" << '.' << "(2+3)" << 0.f << "" << false;
  QTest::newRow("clamped high") << "clamp01" << '.' << "1.7" << 1.f << "1" << true;
  QTest::newRow("clamped low") << "clamp01" << '.' << "-3" << 0.f << "" << true;
  QTest::newRow("outside gives 0") << "zero-2..20" << '.' << "25" << 0.f << "" << true;
  QTest::newRow("inside kept") << "zero-2..20" << '.' << "-2" << -2.f << "-2" << false;
  // Either decimal separator whatever the user's; shown with the user's.
  QTest::newRow("number comma under a point") << "number" << '.' << "3,5" << 3.5f << "3.5" << false;
  QTest::newRow("number point under a comma") << "number" << ',' << "0.13" << 0.13f << "0,13" << false;
  QTest::newRow("leading comma") << "leading" << ',' << "20,5 Grad" << 20.5f << "20,5" << false;
  QTest::newRow("leading comma under a point") << "leading" << '.' << "20,5" << 20.5f << "20.5" << false;
  QTest::newRow("expression comma under a point") << "expr2" << '.' << "2,5x4" << 10.f << "10" << false;
  QTest::newRow("expression point under a comma") << "expr2" << ',' << "7.5/2" << 3.75f << "3,75" << false;
}

// Runs one commit per row on a field of its own: the binder converts the text, writes through the
// bound reference, rewrites the field with the chosen separator and calls the after-commit step
// exactly once.
void UiTest::floatConversions() {
  QFETCH(QString, kind);
  QFETCH(char, sep);
  QFETCH(QString, typed);
  QFETCH(float, stored);
  QFETCH(QString, shown);
  QFETCH(bool, outOfRange);
  Session session;
  QWidget window;
  auto* edit = new QLineEdit(&window);
  // Starts at 99 so that the rows expecting 0 prove the commit wrote a value.
  float value = 99;
  ProjectDocument document(session);
  FieldBinder binder(&window, document, sep);
  int steps = 0;
  binder.setAfterCommit([&](QLineEdit*, const CommitResult&) { ++steps; });
  binder.bindFloat(
      edit, [&]() -> float& { return value; }, specFor(kind));
  edit->setText(typed);
  const CommitResult result = binder.commit(edit);
  QCOMPARE(value, stored);
  QCOMPARE(edit->text(), shown);
  QCOMPARE(result.outOfRange, outOfRange);
  QCOMPARE(steps, 1);
}

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2; 2.51 is past the half
// and gives 3, and the leading number of 20.5xyz is 20.5, which gives 20.
void UiTest::intRoundsHalvesToEven_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("stored");
  QTest::newRow("2.5") << "2.5" << 2;
  QTest::newRow("3.5") << "3.5" << 4;
  QTest::newRow("-2.5") << "-2.5" << -2;
  QTest::newRow("2.51") << "2.51" << 3;
  QTest::newRow("20.5 leading") << "20.5xyz" << 20;
}

void UiTest::intRoundsHalvesToEven() {
  QFETCH(QString, typed);
  QFETCH(int, stored);
  Session session;
  QWidget window;
  auto* edit = new QLineEdit(&window);
  // Starts at 7 so each row shows that a value was written.
  int16_t value = 7;
  ProjectDocument document(session);
  FieldBinder binder(&window, document, '.');
  binder.bindInt(edit, [&]() -> int16_t& { return value; }, {.conversion = Conversion::LeadingNumber});
  edit->setText(typed);
  binder.commit(edit);
  QCOMPARE(static_cast<int>(value), stored);
}

void UiTest::keepLeavesStoredValue() {
  // A margin of 32000 or more keeps the previous value; so does a number with no 16-bit form.
  Session session;
  QWidget window;
  auto* edit = new QLineEdit(&window);
  int16_t margin = 5;
  ProjectDocument document(session);
  FieldBinder binder(&window, document, '.');
  // The limits sit on halves, so 31999 passes and 32000 fails; Keep leaves the variable untouched
  // instead of clamping it or setting it to zero.
  binder.bindInt(edit, [&]() -> int16_t& { return margin; },
                 {.conversion = Conversion::LeadingNumber,
                  .min = -31999.5,
                  .max = 31999.5,
                  .outOfRange = OutOfRange::Keep});
  // Each of these texts lies outside the limits, 1e9 included: the value stays 5, the result is
  // flagged and the field is rewritten to show 5 again.
  for (const char* typed : {"32000", "-40000", "1e9"}) {
    edit->setText(QString::fromLatin1(typed));
    const CommitResult result = binder.commit(edit);
    QCOMPARE(margin, int16_t{5});
    QVERIFY(result.outOfRange);
    QCOMPARE(edit->text(), QStringLiteral("5"));
  }
  edit->setText(QStringLiteral("31999"));
  binder.commit(edit);
  QCOMPARE(margin, int16_t{31999});
}

void UiTest::commitOnChange() {
  Session session;
  QWidget window;
  auto* edit = new QLineEdit(&window);
  float pglen = 0;
  int steps = 0;
  ProjectDocument document(session);
  FieldBinder binder(&window, document, '.');
  // With CommitOn::Change every text change commits, and a value within the limit leaves the text
  // as typed, so a trailing point survives.
  binder.bindFloat(edit, [&]() -> float& { return pglen; }, {.commitOn = CommitOn::Change, .max = 20});
  binder.setAfterCommit([&](QLineEdit*, const CommitResult&) { ++steps; });
  QTest::keyClicks(edit, QStringLiteral("1"));
  QCOMPARE(pglen, 1.f);
  QTest::keyClicks(edit, QStringLiteral("1."));
  QCOMPARE(pglen, 11.f);
  QCOMPARE(edit->text(), QStringLiteral("11."));  // typing is not disturbed
  QTest::keyClicks(edit, QStringLiteral("2"));
  QCOMPARE(pglen, 11.2f);
  // There have been four commits so far, for 1, 11, 11. and 11.2, because keyClicks("1.") changes
  // the text twice.
  QCOMPARE(steps, 4);
  QTest::keyClicks(edit, QStringLiteral("5"));  // 11.25 stays within 20
  edit->clear();
  QTest::keyClicks(edit, QStringLiteral("25"));  // above the limit: the text is replaced
  QCOMPARE(pglen, 20.f);
  QCOMPARE(edit->text(), QStringLiteral("20"));
}

// commitAll(true) is the closing commit: it stores every field that converts, leaves alone a
// variable whose text does not convert, and runs no after-commit step.
void UiTest::closingCommitKeepsValueOfBadText() {
  Session session;
  QWidget window;
  auto* a = new QLineEdit(&window);
  auto* b = new QLineEdit(&window);
  float va = 1, vb = 2;
  int steps = 0;
  ProjectDocument document(session);
  FieldBinder binder(&window, document, '.');
  binder.setAfterCommit([&](QLineEdit*, const CommitResult&) { ++steps; });
  binder.bindFloat(a, [&]() -> float& { return va; });
  binder.bindFloat(b, [&]() -> float& { return vb; }, {.conversion = Conversion::Expression, .decimals = 1});
  a->setText(QStringLiteral("x"));
  b->setText(QStringLiteral("4+0.5"));
  binder.commitAll(true);
  QCOMPARE(va, 1.f);   // not convertible: unchanged while closing
  QCOMPARE(vb, 4.5f);  // convertible: stored
  QCOMPARE(steps, 0);  // no after-commit steps while closing
}

void UiTest::untouchedFieldsKeepTheirValue() {
  // A field left as it was shown keeps the stored value, even where the text
  // stands for it only roughly (rounded, or blank because it does not apply).
  Session session;
  QWidget window;
  auto* rounded = new QLineEdit(&window);
  auto* blank = new QLineEdit(&window);
  float u = 0.2534f, b = 7.0f;
  int steps = 0;
  ProjectDocument document(session);
  FieldBinder binder(&window, document, ',');
  binder.setAfterCommit([&](QLineEdit*, const CommitResult&) { ++steps; });
  // The format rounds to two decimals and swaps the point for a comma: 0.2534 is shown as 0,25,
  // which would store 0.25 if it were read back.
  binder.bindFloat(rounded, [&]() -> float& { return u; }, {.format = [](double v) {
                     return QString::number(v, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
                   }});
  binder.bindFloat(blank, [&]() -> float& { return b; });
  // showAll writes each stored value through its rule's format and marks the fields as not
  // pending, so later commits can tell shown text from typed text.
  binder.showAll();
  // showAs puts in a text without marking the field pending, so the empty text is not read back as
  // 0 on commit.
  binder.showAs(blank, QString());
  QCOMPARE(rounded->text(), QStringLiteral("0,25"));
  QVERIFY(!binder.pending(rounded) && !binder.pending(blank));
  CommitResult r = binder.commit(rounded);
  QCOMPARE(u, 0.2534f);
  QVERIFY(!r.changed);
  binder.commit(blank);
  QCOMPARE(b, 7.0f);
  QCOMPARE(steps, 2);  // the window's step runs all the same (recalculation, line flow)
  // A proposal put there by the window, and a text typed by the user (even
  // the one shown), are stored.
  blank->setText(QStringLiteral("1"));
  QVERIFY(binder.pending(blank));
  binder.commit(blank);
  QCOMPARE(b, 1.0f);
  // Retyping the very text shown still counts as typed: the field is pending, it stores 0.25 in
  // place of 0.2534, and the commit clears pending.
  rounded->selectAll();
  QTest::keyClicks(rounded, QStringLiteral("0,25"));
  QVERIFY(binder.pending(rounded));
  binder.commit(rounded);
  QCOMPARE(u, 0.25f);
  QVERIFY(!binder.pending(rounded));
}

void UiTest::closingCommitsOnlyPendingFields() {
  Session session;
  QWidget window;
  auto* typed = new QLineEdit(&window);
  auto* proposed = new QLineEdit(&window);
  auto* untouched = new QLineEdit(&window);
  auto* word = new QLineEdit(&window);
  float a = 1, b = 0, c = 2.5f;
  int16_t ori = 4;
  int steps = 0;
  ProjectDocument document(session);
  FieldBinder binder(&window, document, ',');
  binder.setAfterCommit([&](QLineEdit*, const CommitResult&) { ++steps; });
  binder.bindFloat(typed, [&]() -> float& { return a; });
  binder.bindFloat(proposed, [&]() -> float& { return b; });
  binder.bindFloat(untouched, [&]() -> float& { return c; }, {.conversion = Conversion::LeadingNumber});
  // A Custom conversion that reads only S, as 4; with invalidKeeps, any other word leaves both the
  // variable and the text as they are.
  binder.bindInt(word, [&]() -> int16_t& { return ori; },
                 {.conversion = Conversion::Custom,
                  .custom = [](const QString& t) -> std::optional<double> {
                    if (t == QLatin1String("S")) return 4;
                    return std::nullopt;
                  },
                  .invalidKeeps = true});
  binder.showAll();
  QCOMPARE(untouched->text(), QStringLiteral("2,5"));
  typed->selectAll();
  QTest::keyClicks(typed, QStringLiteral("3,25"));
  proposed->setText(QStringLiteral("1"));
  word->setText(QStringLiteral("xyz"));
  // Three fields are pending: the typed one, the one set by code and the word. The untouched field
  // is not read at all, and closing runs no after-commit step.
  QCOMPARE(binder.commitPending(true), 3);
  QCOMPARE(a, 3.25f);
  QCOMPARE(b, 1.0f);
  QCOMPARE(c, 2.5f);  // "2,5" is not read by a point-only rule any more, nor at all
  QCOMPARE(ori, int16_t{4});
  QCOMPARE(steps, 0);
  // Not closing: a word that cannot be converted keeps the value and the text.
  word->setText(QStringLiteral("abc"));
  const CommitResult r = binder.commit(word);
  QVERIFY(!r.converted);
  QCOMPARE(ori, int16_t{4});
  QCOMPARE(word->text(), QStringLiteral("abc"));
  QCOMPARE(steps, 1);
  // As if left: with the after-commit steps.
  binder.showAll();
  typed->selectAll();
  QTest::keyClicks(typed, QStringLiteral("9"));
  QCOMPARE(binder.commitPending(false), 1);
  QCOMPARE(steps, 2);
}

void UiTest::focusLossCommitsSelectsAndHints() {
  Session session;
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* first = new QLineEdit(&window);
  auto* second = new QLineEdit(&window);
  auto* help = new QLabel(&window);
  layout->addWidget(first);
  layout->addWidget(second);
  layout->addWidget(help);
  float v1 = 0, v2 = 0;
  ProjectDocument document(session);
  FieldBinder binder(&window, document, '.');
  // The help line always shows a fixed F1 part, followed by the field's hint while a field with a
  // hint has focus; this session is expected to give the German hint.
  binder.setHelpLine(help);
  binder.bindFloat(first, [&]() -> float& { return v1; },
                   {.hintGerman = "F2 = Tabelle", .hintFrench = "F2 = Tableau"});
  binder.bindFloat(second, [&]() -> float& { return v2; });
  v2 = 12.5f;
  binder.showAll();
  window.show();
  window.activateWindow();
  // Focus changes need an active window, so the test waits for activation before it moves the
  // focus.
  QVERIFY(QTest::qWaitForWindowActive(&window));
  first->setFocus();
  // QTRY_COMPARE polls until the text matches or a timeout passes, so the hint may be set after
  // the focus event returns.
  QTRY_COMPARE(help->text(), QStringLiteral(" F1 = Hilfe      F2 = Tabelle"));
  QTest::keyClicks(first, QStringLiteral("7.5"));
  second->setFocus();
  QCOMPARE(v1, 7.5f);
  QCOMPARE(help->text(), QStringLiteral(" F1 = Hilfe"));
  // Entering a field selects its whole text; polling allows the selection to happen after the
  // focus change.
  QTRY_COMPARE(second->selectedText(), QStringLiteral("12.5"));
  // Suspended (a function key opened another window): leaving commits nothing.
  binder.setSuspended(true);
  QTest::keyClicks(second, QStringLiteral("3"));
  first->setFocus();
  QCOMPARE(v2, 12.5f);
}

// A typist moves on (Tab, or Enter handled by the window) and types at once:
// the keys may arrive before any queued work runs, and none may be lost.
void UiTest::keysTypedRightAfterEnteringReplaceTheText() {
  Session session;
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* first = new QLineEdit(&window);
  auto* second = new QLineEdit(&window);
  layout->addWidget(first);
  layout->addWidget(second);
  float v1 = 0, v2 = 12.5f;
  ProjectDocument document(session);
  FieldBinder binder(&window, document, '.');
  binder.bindFloat(first, [&]() -> float& { return v1; });
  binder.bindFloat(second, [&]() -> float& { return v2; });
  binder.showAll();
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  // The loop tries both a plain focus change and Tab. The 5 arrives before any queued work runs
  // and must replace the selected 12.5; the 0 arrives after it, and 50 shows that the later work
  // did not select the 5 again and let the 0 overwrite it.
  for (const Qt::FocusReason reason : {Qt::OtherFocusReason, Qt::TabFocusReason}) {
    first->setFocus(reason);
    QApplication::processEvents();
    second->setFocus(reason);
    QTest::keyClick(second, Qt::Key_5);
    QApplication::processEvents();  // whatever the focus change queued runs now
    QTest::keyClick(second, Qt::Key_0);
    QCOMPARE(second->text(), QStringLiteral("50"));
    first->setFocus(reason);
    QCOMPARE(v2, 50.f);
    // Restores the variable and the shown text so the second round starts from 12.5 again.
    v2 = 12.5f;
    binder.show(second);
  }
}

void UiTest::keyPreviewSeesKeysFirstAndEscapeClicksCancel() {
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* edit = new QLineEdit(&window);
  layout->addWidget(edit);
  auto* cmdExit = new QPushButton(QStringLiteral("&X"), &window);
  int seen = 0;
  QWidget* seenTarget = nullptr;
  // The callback sees each key before the control does; returning true consumes the key, so F2 is
  // handled here and never typed, while other keys go on to the field.
  KeyPreview preview(&window, [&](QWidget* target, QKeyEvent* event) {
    if (event->key() != Qt::Key_F2) return false;
    ++seen;
    seenTarget = target;
    return true;
  });
  // Escape clicks the cancel button; the checks below show that the preview also moves the button
  // out of sight and takes it out of the focus chain.
  preview.setCancelButton(cmdExit);
  int exits = 0;
  QObject::connect(cmdExit, &QPushButton::clicked, &window, [&] { ++exits; });
  window.show();
  window.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_F2);
  QCOMPARE(seen, 1);  // once, although the event travels up to the window
  QCOMPARE(seenTarget, edit);
  QTest::keyClicks(edit, QStringLiteral("ab"));
  QCOMPARE(edit->text(), QStringLiteral("ab"));  // other keys reach the control
  QTest::keyClick(edit, Qt::Key_Escape);
  QCOMPARE(exits, 1);
  QVERIFY(cmdExit->geometry().right() < 0);  // out of sight
  QCOMPARE(cmdExit->focusPolicy(), Qt::NoFocus);
}

void UiTest::windowMemoryRestoresPositionAndSize() {
  WindowMemory memory;
  {
    QWidget w;
    w.setMinimumSize(200, 150);
    memory.restore(&w, QStringLiteral("frmRaeume"), Remember::PositionAndSize);  // nothing stored yet
    w.resize(420, 330);
    w.move(37, 41);
    memory.remember(&w, QStringLiteral("frmRaeume"), Remember::PositionAndSize);
  }
  QWidget again;
  again.setMinimumSize(200, 150);
  again.resize(250, 160);
  memory.restore(&again, QStringLiteral("frmRaeume"), Remember::PositionAndSize);
  QCOMPARE(again.size(), QSize(420, 330));
  QCOMPARE(again.pos(), QPoint(37, 41));
  // A stored size below the window's minimum is not applied.
  memory.entry(QStringLiteral("small")) = {10, 20, 50, 40, 0, 0, QMargins()};
  QWidget small;
  small.setMinimumSize(200, 150);
  small.resize(300, 200);
  memory.restore(&small, QStringLiteral("small"), Remember::PositionAndSize);
  QCOMPARE(small.size(), QSize(300, 200));
  QCOMPARE(small.pos(), QPoint(10, 20));
}

// qtFilters takes name|pattern pairs and gives Qt filter strings of the form name (pattern); a
// pattern already written at the end of the name is moved into the brackets.
void UiTest::filtersFromPairs() {
  QCOMPARE(qtFilters(QStringLiteral("DOLP-Dateien  *.dk|*.dk|Ostrel-Dateien  *.csv|*.csv")),
           (QStringList{QStringLiteral("DOLP-Dateien (*.dk)"), QStringLiteral("Ostrel-Dateien (*.csv)")}));
  // A name without its pattern gets it in brackets; a pattern of its own name is kept.
  QCOMPARE(qtFilters(QStringLiteral("Standarddateien  Standard*.txt|Standard*.txt|*.txt|*.txt")),
           (QStringList{QStringLiteral("Standarddateien (Standard*.txt)"), QStringLiteral("*.txt (*.txt)")}));
  // A trailing bar adds no filter, and patterns holding a space or question marks are kept as they
  // are.
  QCOMPARE(
      qtFilters(QStringLiteral("Hilfe-Dateien|?_*.??p|Fichiers d'aide|? *.??p|")),
      (QStringList{QStringLiteral("Hilfe-Dateien (?_*.??p)"), QStringLiteral("Fichiers d'aide (? *.??p)")}));
}

void UiTest::questionButtonsSpeakTheProgramsLanguage() {
  int sprak = 0;
  // The provider asks this function for the language at each question, so changing sprak between
  // cases changes the button texts: 0 and 2 give German, 1 gives French.
  QtDialogProvider dialogs([&] { return sprak; });
  const QList<std::tuple<int, Answer, QString>> cases = {
      {0, Answer::No, QStringLiteral("&Ja &Nein default &Nein")},
      {1, Answer::No, QStringLiteral("&Oui &Non default &Non")},
      {1, Answer::Yes, QStringLiteral("&Oui &Non default &Oui")},
      {2, Answer::Yes, QStringLiteral("&Ja &Nein default &Ja")}};
  for (const auto& [language, preselected, expected] : cases) {
    sprak = language;
    QString seen;
    // ask blocks in the message box's own event loop, where this zero-delay timer runs: it records
    // the Yes, No and default labels and clicks No, so every case returns No. With no modal box,
    // seen stays empty and the comparison fails.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      seen = box->button(QMessageBox::Yes)->text() + QLatin1Char(' ') + box->button(QMessageBox::No)->text() +
             QStringLiteral(" default ") + box->defaultButton()->text();
      box->button(QMessageBox::No)->click();
    });
    Question question;
    question.title = QStringLiteral("MIRTA-54");
    question.text = QStringLiteral("Beenden ?");
    question.defaultAnswer = preselected;
    QCOMPARE(dialogs.ask(nullptr, question), Answer::No);
    QCOMPARE(seen, expected);
  }
}

int main(int argc, char** argv) {
  // The offscreen platform is set before QApplication is built, so the window tests need no
  // display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  UiTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ui_test.moc"
