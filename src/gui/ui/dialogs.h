// Every question, message box and platform dialog of the program goes through
// DialogProvider: the program uses QtDialogProvider (the platform's dialogs),
// tests substitute ScriptedDialogs (gui/ui/scripted_dialogs.h) and answer
// without blocking.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;
class QPrinter;
class QFont;

namespace mirta::gui {

enum class Answer { Yes, No, Ok, Cancel };
// YesNoCancel: Escape answers Cancel (with YesNo it answers No).
enum class Buttons { Ok, YesNo, OkCancel, YesNoCancel };
enum class Icon { None, Information, Warning, Critical, Question };

struct Question {
  QString title;
  QString text;
  Buttons buttons = Buttons::YesNo;
  Answer defaultAnswer = Answer::No;
  Icon icon = Icon::None;
};

// A file dialog. filters are Qt filter strings ("MIRTA-Dateien (*.dh)");
// build them from the "Name|pattern|Name|pattern" form with qtFilters().
struct FileRequest {
  QString title;
  QString proposedPath;  // folder and file name, or folder and pattern ("/data/*.dh")
  QStringList filters;
  int selectedFilter = 0;
  bool confirmOverwrite = true;  // save dialogs: ask before replacing a file
  bool folderOnly = false;       // the user picks any file; only its folder matters
  QString defaultSuffix;         // save dialogs: appended to a name without extension ("dh")
};

// A print font choice of the configuration screen: what it offers, what it
// preselects, and a note shown above the lists.
struct FontRequest {
  QString title;
  int minSize = 0;
  int maxSize = 0;
  bool fixedPitchOnly = false;
  QStringList families;  // offered families
  QList<double> sizes;   // offered sizes in points
  QString family;        // preselected
  double size = 10;
  bool bold = false;
  QString note;   // e.g. which font the reports use in place of a missing one
  int sprak = 0;  // language of the dialog's captions
};

class DialogProvider {
 public:
  virtual ~DialogProvider() = default;
  virtual Answer ask(QWidget* parent, const Question& question) = 0;
  // A message box with an OK button.
  virtual void inform(QWidget* parent, const QString& title, const QString& text, Icon icon = Icon::None) = 0;
  // The chosen path, or nothing when cancelled.
  virtual std::optional<QString> openFile(QWidget* parent, const FileRequest& request) = 0;
  virtual std::optional<QString> saveFile(QWidget* parent, const FileRequest& request) = 0;
  // The platform's printer dialog (no selection range, no print to file); false when cancelled.
  virtual bool setupPrinter(QWidget* parent, QPrinter& printer) = 0;
  virtual std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial,
                                          const FontRequest& request) = 0;
};

class QtDialogProvider final : public DialogProvider {
 public:
  // sprak: the language of the moment (Sprak); the Yes, No and Cancel buttons
  // of questions are labelled in it ("Ja"/"Nein", "Oui"/"Non").
  explicit QtDialogProvider(std::function<int()> sprak = {}) : sprak_(std::move(sprak)) {}
  Answer ask(QWidget* parent, const Question& question) override;
  void inform(QWidget* parent, const QString& title, const QString& text, Icon icon) override;
  std::optional<QString> openFile(QWidget* parent, const FileRequest& request) override;
  std::optional<QString> saveFile(QWidget* parent, const FileRequest& request) override;
  bool setupPrinter(QWidget* parent, QPrinter& printer) override;
  std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial, const FontRequest& request) override;

 private:
  std::function<int()> sprak_;
};

// "MIRTA-Dateien  *.dh|*.dh|Ostrel-Dateien  *.csv|*.csv" -> one Qt filter per
// pair, the pattern shown once: "MIRTA-Dateien (*.dh)", "Ostrel-Dateien (*.csv)".
QStringList qtFilters(const QString& pairs);

}  // namespace mirta::gui
