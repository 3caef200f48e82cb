// A DialogProvider for tests: answers come from queues filled beforehand, and
// every request is recorded, so a test can check titles, texts and defaults.
// Nothing blocks. An empty queue answers with the question's preselected
// button, "cancel" for file dialogs and false for the printer dialog.
#pragma once

#include <QFont>
#include <deque>
#include <vector>

#include "gui/ui/dialogs.h"

namespace mirta::gui {

class ScriptedDialogs final : public DialogProvider {
 public:
  struct Message {
    QString title;
    QString text;
    Icon icon = Icon::None;
  };

  std::deque<Answer> answers;
  std::deque<std::optional<QString>> files;  // for openFile and saveFile
  std::deque<bool> printerAnswers;
  std::deque<std::optional<QFont>> fonts;

  std::vector<Question> questions;
  std::vector<Message> messages;
  std::vector<FileRequest> openRequests;
  std::vector<QWidget*> openParents;  // the window each open dialog belonged to
  std::vector<FileRequest> saveRequests;
  int printerRequests = 0;
  std::vector<FontRequest> fontRequests;

  Answer ask(QWidget* parent, const Question& question) override;
  void inform(QWidget* parent, const QString& title, const QString& text, Icon icon) override;
  std::optional<QString> openFile(QWidget* parent, const FileRequest& request) override;
  std::optional<QString> saveFile(QWidget* parent, const FileRequest& request) override;
  bool setupPrinter(QWidget* parent, QPrinter& printer) override;
  std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial, const FontRequest& request) override;

  void clearRecords();
};

}  // namespace mirta::gui
