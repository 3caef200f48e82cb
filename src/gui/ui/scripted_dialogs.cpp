/*
 * Test double for DialogProvider. Each call first appends its request to a public record, then
 * pops the front of the matching queue. An empty queue falls back to a fixed answer. A test fills
 * the queues beforehand and inspects the records afterwards.
 */
#include "gui/ui/scripted_dialogs.h"

namespace mirta::gui {

Answer ScriptedDialogs::ask(QWidget*, const Question& question) {
  questions.push_back(question);
  // With no queued answer, the question's own defaultAnswer is returned.
  if (answers.empty()) return question.defaultAnswer;
  const Answer answer = answers.front();
  answers.pop_front();
  return answer;
}

void ScriptedDialogs::inform(QWidget*, const QString& title, const QString& text, Icon icon) {
  messages.push_back({title, text, icon});
}

std::optional<QString> ScriptedDialogs::openFile(QWidget* parent, const FileRequest& request) {
  openRequests.push_back(request);
  // openParents grows in step with openRequests, so the same index refers to the same call.
  openParents.push_back(parent);
  // openFile and saveFile share the files queue, so their answers are consumed in the order of the
  // calls.
  if (files.empty()) return std::nullopt;
  auto file = files.front();
  files.pop_front();
  return file;
}

std::optional<QString> ScriptedDialogs::saveFile(QWidget*, const FileRequest& request) {
  saveRequests.push_back(request);
  if (files.empty()) return std::nullopt;
  auto file = files.front();
  files.pop_front();
  return file;
}

bool ScriptedDialogs::setupPrinter(QWidget*, QPrinter&) {
  ++printerRequests;
  if (printerAnswers.empty()) return false;
  const bool answer = printerAnswers.front();
  printerAnswers.pop_front();
  return answer;
}

std::optional<QFont> ScriptedDialogs::chooseFont(QWidget*, const QFont&, const FontRequest& request) {
  fontRequests.push_back(request);
  if (fonts.empty()) return std::nullopt;
  auto font = fonts.front();
  fonts.pop_front();
  return font;
}

// The queued answers are left in place; only the records listed here are emptied.
void ScriptedDialogs::clearRecords() {
  questions.clear();
  messages.clear();
  openRequests.clear();
  saveRequests.clear();
  printerRequests = 0;
  fontRequests.clear();
}

}  // namespace mirta::gui
