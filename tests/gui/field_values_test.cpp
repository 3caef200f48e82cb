// Values that must not change unless the user types them, under the locales
// the program is used in (C, de_CH with a point, de_DE and fr_CH with a comma):
// every editing window is walked field by field with Tab and closed, on a
// project whose values have decimals in every kind of field; the saved
// project must be the same, byte for byte. A second walk types every number
// shown back with the other decimal separator. Then what closing commits, the
// f i-z correction and unknown orientation words (with MIRTA_SHOTS=<folder>,
// pictures of the refused word).
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QtTest>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <utility>

#include "files/project_file.h"
#include "gui/components/frmKwert.h"
#include "gui/rooms/frmGrundlagen.h"
#include "gui/rooms/frmRaum.h"
#include "gui/ui/text_qt.h"
#include "gui/ui/window_manager.h"
#include "model/numeric.h"
#include "rooms/room_calc.h"
#include "test_shell.h"

using namespace mirta;
using namespace mirta::gui;
using mirta::gui::testing::TestShell;

namespace {

const std::string kFixture = std::string(MIRTA_FIXTURES) + "/decimal_house.dh";

// The rooms and components of the fixture.
constexpr int kRooms[] = {1, 2, 10, 11, 12, 13, 20, 21, 22, 23};
constexpr int kComponents = 9;

std::string projectBytes(const Session& s) {
  std::string bytes, description;
  if (!WriteProjectBytes(s, bytes, description)) qFatal("not writable: %s", description.c_str());
  return bytes;
}

// The first lines that differ, for the failure message.
QByteArray firstDifference(const std::string& a, const std::string& b) {
  std::istringstream ia(a), ib(b);
  std::string la, lb;
  QByteArray out;
  for (int n = 1;; ++n) {
    const bool ha = static_cast<bool>(std::getline(ia, la));
    const bool hb = static_cast<bool>(std::getline(ib, lb));
    if (!ha && !hb) return out.isEmpty() ? QByteArray("no difference") : out;
    if ((la != lb || ha != hb) && out.count('\n') < 6)
      out += QByteArray("\nline ") + QByteArray::number(n) + ": '" + QByteArray::fromStdString(la) +
             "' became '" + QByteArray::fromStdString(lb) + "'";
  }
}

// The program's choice of the decimal separator under a locale.
struct LocaleScope {
  explicit LocaleScope(const QString& name) { QLocale::setDefault(QLocale(name)); }
  ~LocaleScope() { QLocale::setDefault(QLocale::c()); }
};

struct Fixture {
  TestShell shell;
  std::string before;

  explicit Fixture(int sprak = 0) {
    shell.loadProject(kFixture);
    shell.s->settings.Sprak = static_cast<int16_t>(sprak);
    shell.decimal = userDecimalSeparator();
    registerWindows(shell.manager);
    before = projectBytes(*shell.s);
  }
  Session& s() { return *shell.s; }
  QWidget* open(WindowId id, int selNr = 0) {
    s().app.SelNr = static_cast<int16_t>(selNr);
    QWidget* w = shell.manager.show(id);
    if (!w || !QTest::qWaitForWindowActive(w)) qFatal("window %d not active", static_cast<int>(id));
    return w;
  }
};

QWidget* focused() { return QApplication::focusWidget(); }

// The number a field shows, typed with the other decimal separator ("20,5"
// for "20.5"); nothing for a text that is not a number.
std::optional<QString> otherSeparator(const QLineEdit* e) {
  if (!e || e->isReadOnly()) return std::nullopt;
  const QString t = e->text();
  double v = 0;
  if (t.trimmed().isEmpty() || !parseScreenNumber(ss(t), v)) return std::nullopt;
  QString other = t;
  for (QChar& c : other)
    if (c == QLatin1Char('.'))
      c = QLatin1Char(',');
    else if (c == QLatin1Char(','))
      c = QLatin1Char('.');
  return other;
}

// Walks the window by Tab from its focused field until a field comes back in
// the same place (position: the line or row the window is on), optionally
// typing every number shown with the other separator first. Returns the
// number of fields visited; retyped counts the numbers typed.
int retyped = 0;
int walk(
    QWidget* window, bool retype, const std::function<int()>& position = [] { return 0; }) {
  std::set<std::pair<QWidget*, int>> seen;
  int steps = 0;
  for (; steps < 1500; ++steps) {
    QWidget* f = focused();
    if (!f || f->window() != window) qFatal("the focus left the window");
    if (!seen.insert({f, position()}).second) break;
    auto* edit = qobject_cast<QLineEdit*>(f);
    if (retype) {
      if (const auto typed = otherSeparator(edit)) {
        edit->selectAll();
        QTest::keyClicks(edit, *typed);
        ++retyped;
      }
    }
    QTest::keyClick(f, Qt::Key_Tab);
  }
  if (steps >= 1500) qFatal("the walk does not end");
  return steps;
}

// Puts the room editor on line c (by Up from the orientation field).
void toLine(frmRaum* w, int c) {
  w->txtOri->setFocus(Qt::TabFocusReason);
  while (w->currentLine() > c) QTest::keyClick(w->txtOri, Qt::Key_Up);
}

void escape(QWidget* window) {
  QPointer<QWidget> w = window;
  QTest::keyClick(focused() ? focused() : window, Qt::Key_Escape);
  QVERIFY(!w || !w->isVisible());
  // Closed windows are deleted: the next one opened is a new one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QVERIFY(!w);
}

}  // namespace

class FieldValuesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void walkingEveryWindowChangesNothing_data();
  void walkingEveryWindowChangesNothing();
  void typedDecimals_data();
  void typedDecimals();
  void closingCommitsWhatWasTyped_data();
  void closingCommitsWhatWasTyped();
  void closingOtherWindowsCommitsWhatWasTyped();
  void fizCorrectedToItsDefaultClearsItsError();
  void unknownOrientationWordStaysInTheField_data();
  void unknownOrientationWordStaysInTheField();
};

void FieldValuesTest::walkingEveryWindowChangesNothing_data() {
  QTest::addColumn<QString>("locale");
  QTest::addColumn<char>("shown");  // the separator the program shows
  QTest::addColumn<bool>("retype");
  for (const auto& [locale, sep] :
       {std::pair{"C", '.'}, std::pair{"de_CH", '.'}, std::pair{"de_DE", ','}, std::pair{"fr_CH", ','}}) {
    QTest::addRow("%s, nothing typed", locale) << QString::fromLatin1(locale) << sep << false;
    QTest::addRow("%s, the other separator typed", locale) << QString::fromLatin1(locale) << sep << true;
  }
}

void FieldValuesTest::walkingEveryWindowChangesNothing() {
  QFETCH(QString, locale);
  QFETCH(char, shown);
  QFETCH(bool, retype);
  LocaleScope scope(locale);
  Fixture p;
  QCOMPARE(p.shell.decimal, shown);
  int fields = 0;
  retyped = 0;

  // The room editor, room by room (each opened from the list, walked, closed).
  for (int r : kRooms) {
    auto* w = static_cast<frmRaum*>(p.open(WindowId::frmRaum, r));
    QCOMPARE(w->currentRoom(), r);
    toLine(w, 1);  // from the first line through every line, the room data and the header
    if (r == 12) QCOMPARE(w->txtTsuj->text(), shown == ',' ? QStringLiteral("20,5") : QStringLiteral("20.5"));
    fields += walk(w, retype, [w] { return w->currentLine(); });
    escape(w);
    const std::string now = projectBytes(p.s());
    QVERIFY2(
        now == p.before,
        (QByteArray("room ") + QByteArray::number(r) + ", " + firstDifference(p.before, now)).constData());
  }
  // The components, each with the fields of its method.
  for (int n = 1; n <= kComponents; ++n) {
    auto* w = static_cast<frmKwert*>(p.open(WindowId::frmKwert, n));
    QCOMPARE(w->current(), n);
    w->cboWahl->setFocus(Qt::TabFocusReason);
    fields += walk(w, retype);
    escape(w);
    const std::string now = projectBytes(p.s());
    QVERIFY2(now == p.before,
             (QByteArray("component ") + QByteArray::number(n) + ", " + firstDifference(p.before, now))
                 .constData());
  }
  // The basics and zones, the project information, the catalog editor.
  {
    auto* w = static_cast<frmGrundlagen*>(p.open(WindowId::frmGrundlagen));
    w->cboGlage->setFocus(Qt::TabFocusReason);
    fields += walk(w, retype, [w] { return w->currentRow(); });
    escape(w);
  }
  for (WindowId id : {WindowId::frmObjekt, WindowId::frmBaukat}) {
    QWidget* w = p.open(id);
    if (!focused() || focused()->window() != w) QTest::keyClick(w, Qt::Key_Tab);
    fields += walk(w, retype);
    escape(w);
  }
  // The settings (not part of the project): margins, page height, font sizes.
  {
    p.s().settings.Pglen = 11.7f;
    const UserSettings settings = p.s().settings;
    QWidget* w = p.open(WindowId::frmBenutz);
    if (!focused() || focused()->window() != w) QTest::keyClick(w, Qt::Key_Tab);
    fields += walk(w, retype);
    escape(w);
    const UserSettings& now = p.s().settings;
    QCOMPARE(now.Pglen, settings.Pglen);
    QCOMPARE(now.Rand, settings.Rand);
    QCOMPARE(now.Fosi, settings.Fosi);
  }
  QVERIFY2(fields > 500, QByteArray::number(fields).constData());
  QVERIFY2(!retype || retyped > 250, QByteArray::number(retyped).constData());
  const std::string after = projectBytes(p.s());
  QVERIFY2(after == p.before, firstDifference(p.before, after).constData());
  QCOMPARE(p.s().app.Modified, int16_t{0});
  QCOMPARE(p.s().project.basics.ResultsOk, int16_t{-1});
  QCOMPARE(p.shell.scripted.messages.size(), size_t{0});
  QCOMPARE(p.shell.scripted.questions.size(), size_t{0});
}

void FieldValuesTest::typedDecimals_data() {
  // Either separator under every locale, in fields of every conversion:
  // number (øgain), leading number (Ttrans), expression (L), and the basics.
  QTest::addColumn<QString>("locale");
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<float>("stored");
  QTest::addColumn<QString>("shown");
  QTest::newRow("de_CH: 2,5 in øgain") << "de_CH"
                                       << "txtFigain"
                                       << "2,5" << 2.5f << "2.5";
  QTest::newRow("fr_CH: 0.13 in øgain") << "fr_CH"
                                        << "txtFigain"
                                        << "0.13" << 0.13f << "0,13";
  QTest::newRow("de_DE: 20,5 in Ttrans") << "de_DE"
                                         << "txtTsuj"
                                         << "20,5" << 20.5f << "20,5";
  QTest::newRow("C: 20,5 in Ttrans") << "C"
                                     << "txtTsuj"
                                     << "20,5" << 20.5f << "20.5";
  QTest::newRow("de_CH: 2,5x2 in L") << "de_CH"
                                     << "txtLt"
                                     << "2,5x2" << 5.0f << "5";
  QTest::newRow("fr_CH: 1.25+1,5 in L") << "fr_CH"
                                        << "txtLt"
                                        << "1.25+1,5" << 2.75f << "2,75";
  QTest::newRow("de_DE: 0.65 in n min") << "de_DE"
                                        << "txtVda"
                                        << "0.65" << 0.65f << "0,65";
}

void FieldValuesTest::typedDecimals() {
  QFETCH(QString, locale);
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(float, stored);
  QFETCH(QString, shown);
  LocaleScope scope(locale);
  Fixture p;
  auto* w = static_cast<frmRaum*>(p.open(WindowId::frmRaum, 12));
  auto* edit = w->findChild<QLineEdit*>(field);
  QVERIFY(edit);
  toLine(w, 1);  // the door
  edit->setFocus(Qt::TabFocusReason);
  edit->selectAll();
  QTest::keyClicks(edit, typed);
  QTest::keyClick(edit, Qt::Key_Tab);
  const Room& room = p.s().project.rooms[12];
  const float value = field == QLatin1String("txtFigain") ? room.Figain
                      : field == QLatin1String("txtTsuj") ? room.Tsuj
                      : field == QLatin1String("txtVda")  ? room.Vda
                                                          : room.lines[1].Lt;
  QCOMPARE(value, stored);
  QCOMPARE(edit->text(), shown);
  QCOMPARE(w->lblMeld->text(), QString());
}

void FieldValuesTest::closingCommitsWhatWasTyped_data() {
  // Typed into a field and left with Escape (or the window's close box): stored.
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("byEscape");
  QTest::newRow("øgain") << "txtFigain"
                         << "3,5" << true;
  QTest::newRow("Ori") << "txtOri"
                       << "n" << true;
  QTest::newRow("Art") << "txtArt"
                       << "9" << true;
  QTest::newRow("dTk*") << "txtDtkstern"
                        << "4" << true;
  QTest::newRow("dTi*") << "txtDtistern"
                        << "2.5" << true;
  QTest::newRow("øhu by the close box") << "txtFrh"
                                        << "7" << false;
  QTest::newRow("Ttrans by the close box") << "txtTsuj"
                                           << "19,5" << false;
}

void FieldValuesTest::closingCommitsWhatWasTyped() {
  QFETCH(QString, field);
  QFETCH(QString, typed);
  QFETCH(bool, byEscape);
  LocaleScope scope(QStringLiteral("de_DE"));
  Fixture p;
  // Room 21 is 4.2 m high: dTk* and dTi* are open. Give it transfer air.
  p.s().project.rooms[21].Vsuj = 10;
  auto* w = static_cast<frmRaum*>(p.open(WindowId::frmRaum, 21));
  auto* edit = w->findChild<QLineEdit*>(field);
  toLine(w, 1);  // a window, west
  QVERIFY(edit && !edit->isReadOnly());
  edit->setFocus(Qt::TabFocusReason);
  edit->selectAll();
  QTest::keyClicks(edit, typed);
  const int checks = p.shell.autosaveChecks;
  if (byEscape)
    escape(w);
  else
    w->close();
  const Room& room = p.s().project.rooms[21];
  const RoomLine& line = room.lines[1];
  const std::pair<const char*, double> stored[] = {
      {"txtFigain", room.Figain},
      {"txtOri", static_cast<double>(line.Ori)},
      {"txtArt", static_cast<double>(line.Art)},
      {"txtDtkstern", static_cast<double>(line.Dtkstern)},
      {"txtDtistern", room.Dtistern},
      {"txtFrh", static_cast<double>(room.Frh)},
      {"txtTsuj", room.Tsuj},
  };
  double expected = 0;
  QVERIFY(parseScreenNumber(ss(typed), expected) || field == QLatin1String("txtOri"));
  if (field == QLatin1String("txtOri")) expected = 8;
  for (const auto& [name, value] : stored)
    if (field == QLatin1String(name)) QCOMPARE(value, expected);
  QCOMPARE(p.s().app.Modified, int16_t{-1});
  QVERIFY(p.shell.autosaveChecks > checks);
  // The room is calculated with what was stored.
  MessageSink sink;
  Session copy = p.s();
  NcalcRa(copy, 21, sink);
  QCOMPARE(copy.project.rooms[21].Qhr, room.Qhr);
}

void FieldValuesTest::closingOtherWindowsCommitsWhatWasTyped() {
  LocaleScope scope(QStringLiteral("fr_CH"));
  {
    // Basics: n50 typed and left with Escape.
    Fixture p;
    auto* w = static_cast<frmGrundlagen*>(p.open(WindowId::frmGrundlagen));
    w->txtN50->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(w->txtN50, QStringLiteral("3.5"));
    escape(w);
    QCOMPARE(p.s().project.basics.N50, 3.5f);
  }
  {
    // A component: the glass width typed and left with Escape.
    Fixture p;
    auto* w = static_cast<frmKwert*>(p.open(WindowId::frmKwert, 2));
    w->txtUglas->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(w->txtUglas, QStringLiteral("0,6"));
    escape(w);
    QCOMPARE(p.s().project.components[2].Uglas, 0.6f);
  }
}

void FieldValuesTest::fizCorrectedToItsDefaultClearsItsError() {
  // A text that is no number stores 0, and the window shows the default 0.8:
  // the error line speaks of the value shown, not of the 0 replaced.
  LocaleScope scope(QStringLiteral("C"));
  for (int sprak : {0, 1}) {
    Fixture p(sprak);
    auto* w = static_cast<frmGrundlagen*>(p.open(WindowId::frmGrundlagen));
    QCOMPARE(w->lblMeld->text(), QString());
    w->txtGleinat->setFocus(Qt::TabFocusReason);
    w->txtGleinat->selectAll();
    QTest::keyClicks(w->txtGleinat, QStringLiteral("abc"));
    QTest::keyClick(w->txtGleinat, Qt::Key_Tab);
    const float fallback = 0.8f;  // the Swiss default
    QCOMPARE(p.s().project.basics.Gleinat, fallback);
    QCOMPARE(w->txtGleinat->text(), QStringLiteral("0.8"));
    QCOMPARE(w->lblMeld->text(), QString());
    QCOMPARE(p.s().project.basics.BasicsOk, int16_t{-1});
    // Out of range and shown as typed: the error stays while the value is shown.
    w->txtGleinat->setFocus(Qt::TabFocusReason);
    w->txtGleinat->selectAll();
    QTest::keyClicks(w->txtGleinat, QStringLiteral("1.5"));
    QTest::keyClick(w->txtGleinat, Qt::Key_Tab);
    QCOMPARE(w->txtGleinat->text(), QStringLiteral("1.5"));
    QCOMPARE(w->lblMeld->text(), QStringLiteral(" f i-z ??"));
    // "abc" left with Escape: checked with the value the window shows again.
    w->txtGleinat->setFocus(Qt::TabFocusReason);
    w->txtGleinat->selectAll();
    QTest::keyClicks(w->txtGleinat, QStringLiteral("abc"));
    escape(w);
    QCOMPARE(p.s().project.basics.Gleinat, fallback);
    QCOMPARE(p.s().project.basics.BasicsOk, int16_t{-1});
  }
}

void FieldValuesTest::unknownOrientationWordStaysInTheField_data() {
  QTest::addColumn<int>("sprak");
  QTest::addColumn<QString>("word");
  QTest::addColumn<int>("leave");
  QTest::addColumn<QString>("message");
  const QString de = QStringLiteral(" Orientierung unbekannt: %1   (N NE E SE S SW W NW, oben, unten, 1-10)");
  const QString fr = QStringLiteral(" Orientation inconnue: %1   (N NE E SE S SW W NW, haut, bas, 1-10)");
  QTest::newRow("SO, Tab") << 0 << "SO" << int(Qt::Key_Tab) << de.arg(QStringLiteral("SO"));
  QTest::newRow("xyz, Enter") << 0 << "xyz" << int(Qt::Key_Return) << de.arg(QStringLiteral("xyz"));
  QTest::newRow("NO, Down") << 0 << "NO" << int(Qt::Key_Down) << de.arg(QStringLiteral("NO"));
  QTest::newRow("French, Tab") << 1 << "NO" << int(Qt::Key_Tab) << fr.arg(QStringLiteral("NO"));
  QTest::newRow("French, Up") << 1 << "est" << int(Qt::Key_Up) << fr.arg(QStringLiteral("est"));
}

void FieldValuesTest::unknownOrientationWordStaysInTheField() {
  QFETCH(int, sprak);
  QFETCH(QString, word);
  QFETCH(int, leave);
  QFETCH(QString, message);
  LocaleScope scope(QStringLiteral("C"));
  Fixture p(sprak);
  auto* w = static_cast<frmRaum*>(p.open(WindowId::frmRaum, 10));
  // Line 2 of the living room (orientation 4, south).
  toLine(w, 2);
  QCOMPARE(w->currentLine(), 2);
  const int16_t ori = p.s().project.rooms[10].lines[2].Ori;
  QCOMPARE(ori, int16_t{4});
  const std::string before = projectBytes(p.s());
  QTest::keyClicks(w->txtOri, word);
  QTest::keyClick(w->txtOri, static_cast<Qt::Key>(leave));
  QCOMPARE(focused(), static_cast<QWidget*>(w->txtOri));
  QCOMPARE(w->currentLine(), 2);
  QCOMPARE(p.s().project.rooms[10].lines[2].Ori, ori);
  QCOMPARE(w->lblMeld->text(), message);
  QCOMPARE(w->txtOri->selectedText(), word);  // typing replaces the word
  QVERIFY(projectBytes(p.s()) == before);
  // A picture to look at (only with MIRTA_SHOTS=<folder>).
  if (const QByteArray dir = qgetenv("MIRTA_SHOTS"); !dir.isEmpty())
    w->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/orientation_unknown_%1_%2.png")
                                                     .arg(sprak)
                                                     .arg(QString::fromLatin1(QTest::currentDataTag())
                                                              .replace(QLatin1Char(' '), QLatin1Char('_'))
                                                              .remove(QLatin1Char(','))));
  // Corrected: stored, the message goes, and the cursor moves on.
  QTest::keyClicks(w->txtOri, QStringLiteral("sw"));
  QTest::keyClick(w->txtOri, Qt::Key_Tab);
  QCOMPARE(p.s().project.rooms[10].lines[2].Ori, int16_t{5});
  QCOMPARE(w->lblMeld->text(), QString());
  QCOMPARE(focused(), static_cast<QWidget*>(w->txtArt));
  // A word left by a mouse click elsewhere, and closing: the orientation stays.
  w->txtOri->setFocus(Qt::TabFocusReason);
  w->txtOri->selectAll();
  QTest::keyClicks(w->txtOri, word);
  w->txtVda->setFocus(Qt::MouseFocusReason);
  QCOMPARE(p.s().project.rooms[10].lines[2].Ori, int16_t{5});
  QCOMPARE(w->lblMeld->text(), message);
  w->txtOri->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(w->txtOri, word);
  escape(w);
  QCOMPARE(p.s().project.rooms[10].lines[2].Ori, int16_t{5});
}

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  FieldValuesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "field_values_test.moc"
