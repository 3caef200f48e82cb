// The project document: the one writer of the project, with undo and redo.
//
// Every change is handed to the document as a value: what it is called (in
// German and French, for the edit menu), which parts of the project it may
// write, and the step that writes them (a typed value stored, a line
// inserted, a room recalculated, ...). The document keeps the before- and
// after-images of exactly those parts, so that undo puts back every input,
// result and flag the change wrote, and redo puts back its outcome. A change
// that leaves its parts as they were is not kept.
//
// "Modified" is one rule: the project differs from what was last opened or
// saved. Undoing back to the saved state makes it unmodified again.
// AppState::Modified follows the document after every change.
//
// Windows listen for notices and redisplay what the change touched.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/document_parts.h"
#include "model/project.h"

namespace mirta {

// What a change is called, in both languages ("Länge Zeile 3, Raum 12").
struct ChangeLabel {
  std::string german;
  std::string french;
  const std::string& text(int sprak) const { return sprak == 1 ? french : german; }
};

struct Change {
  ChangeLabel label;
  std::vector<PartRef> parts;             // every part the step may write
  std::function<void(Session&)> apply{};  // the step
};

enum class NoticeKind { Applied, Undone, Redone, Reset, Saved };

struct DocumentNotice {
  NoticeKind kind = NoticeKind::Applied;
  const std::vector<PartRef>& parts;  // what changed (empty for Reset and Saved)
  bool touches(PartKind kind) const;
  bool touches(const PartRef& part) const;
};

class ProjectDocument {
 public:
  using Listener = std::function<void(const DocumentNotice&)>;

  explicit ProjectDocument(Session& session);
  ~ProjectDocument();
  ProjectDocument(const ProjectDocument&) = delete;
  ProjectDocument& operator=(const ProjectDocument&) = delete;

  const Session& session() const { return session_; }
  const Project& project() const { return session_.project; }

  // Runs the change. True when it changed the project (it is then the newest
  // entry of the history, and the entries that could be redone are dropped).
  // A change that names no part is run, cannot be undone, and leaves the
  // project modified.
  bool apply(Change change);

  bool canUndo() const { return position_ > 0; }
  bool canRedo() const { return position_ < history_.size(); }
  // The label of what undo or redo would do; nothing when there is none.
  const ChangeLabel* undoLabel() const;
  const ChangeLabel* redoLabel() const;
  bool undo();
  bool redo();

  // A new, opened or imported project replaced the one in memory: the history
  // is cleared, and this is the saved state.
  void reset();
  // The project was saved: this is now the saved state (the history stays).
  void markSaved();
  // The project was changed by a path that does not go through the document
  // (for instance a file operation of the main window): it counts as modified
  // until it is saved again.
  void noteOutsideChange();
  bool modified() const;

  // Memory the history takes, about; the oldest entries are dropped above the limit.
  size_t historyBytes() const { return bytes_; }
  size_t historySize() const { return history_.size(); }
  void setHistoryLimit(size_t bytes);
  static constexpr size_t kDefaultHistoryLimit = size_t{64} << 20;

  // A check for tests: every change is compared with a copy of the whole
  // project, and a change that writes a part it did not name throws.
  void setVerifyParts(bool on) { verify_ = on; }

  int subscribe(Listener listener);
  void unsubscribe(int id);

 private:
  struct Command;

  void absorbOutsideFlag();
  void checkNamedParts(const std::vector<PartRef>& named, const std::vector<PartRef>& everything,
                       const std::vector<PartImage>& images, const std::vector<uint64_t>& roomMemory,
                       const std::string& label);
  void notify(NoticeKind kind, const std::vector<PartRef>& parts);
  void updateModifiedFlag();
  void trimHistory();
  bool imagesMatchSaved() const;

  Session& session_;
  std::vector<std::unique_ptr<Command>> history_;
  size_t position_ = 0;                  // number of applied entries
  std::optional<size_t> savedPosition_;  // nothing: the saved state is no longer in the history
  bool outsideChange_ = false;
  size_t bytes_ = 0;
  size_t limit_ = kDefaultHistoryLimit;
  bool verify_ = false;
  bool applying_ = false;
  int nextListener_ = 1;
  std::vector<std::pair<int, Listener>> listeners_;
};

}  // namespace mirta
