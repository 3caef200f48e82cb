/*
 * Keeps every write to the project in an undoable history, in the order apply, undo, redo, and
 * decides whether the project counts as modified. apply captures before-images of the parts a
 * change names, runs its step, keeps only the parts that really changed and appends that entry at
 * position_, dropping any redoable tail. undo and redo restore the kept before- or after-images
 * and move position_. The modified state compares position_ with savedPosition_, or the live parts
 * with their images at the saved state. It is then mirrored into session_.app.Modified, and
 * listeners are told what changed.
 */
#include "document/project_document.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

namespace mirta {

// One history entry: parts, before and after are parallel, so index i of each describes the same
// part, and bytes is the rough memory estimate summed into bytes_.
struct ProjectDocument::Command {
  ChangeLabel label;
  std::vector<PartRef> parts;
  std::vector<PartImage> before;
  std::vector<PartImage> after;
  size_t bytes = 0;
};

bool DocumentNotice::touches(PartKind kind) const {
  return std::any_of(parts.begin(), parts.end(), [&](const PartRef& p) {
    // A notice naming a whole collection also touches its single items: asking for Component
    // matches Components, Material matches Materials, and Room matches RoomFlags.
    return p.kind == kind || (kind == PartKind::Component && p.kind == PartKind::Components) ||
           (kind == PartKind::Material && p.kind == PartKind::Materials) ||
           (kind == PartKind::Room && p.kind == PartKind::RoomFlags);
  });
}

bool DocumentNotice::touches(const PartRef& part) const {
  return std::any_of(parts.begin(), parts.end(), [&](const PartRef& p) { return partsOverlap(p, part); });
}

ProjectDocument::ProjectDocument(Session& session) : session_(session), savedPosition_(0) {}
ProjectDocument::~ProjectDocument() = default;

// Order matters: images are taken first, then the step runs, then the images are compared, and
// only then is the history changed, so a throwing step leaves history and position untouched.
bool ProjectDocument::apply(Change change) {
  // Guards against a step that calls apply again; undo and redo refuse in the same state.
  if (applying_) throw std::logic_error("a change applied while another one runs");
  // checkNamedParts looks up kRoomFlagsPart with binary_search, which relies on the order these
  // normalized parts come in.
  const std::vector<PartRef> parts = normalizedParts(std::move(change.parts));
  auto command = std::make_unique<Command>();
  command->label = std::move(change.label);
  command->before.reserve(parts.size());
  for (const PartRef& part : parts) command->before.push_back(capturePart(session_.project, part));
  // The outside flag is read before the step runs, because updateModifiedFlag at the end
  // overwrites session_.app.Modified.
  absorbOutsideFlag();
  // The check for tests keeps the rooms as memory fingerprints (5,001 copies
  // of a room would cost more than the change), everything else as images.
  std::vector<PartImage> whole;
  std::vector<uint64_t> roomMemory;
  // With the check off, everything is empty, so the loop below and the check after the step do
  // nothing.
  const std::vector<PartRef> everything = verify_ ? allParts() : std::vector<PartRef>{};
  for (const PartRef& part : everything) {
    if (part.kind == PartKind::Room)
      roomMemory.push_back(roomMemoryFingerprint(session_.project.rooms[static_cast<size_t>(part.index)]));
    else
      whole.push_back(capturePart(session_.project, part));
  }

  applying_ = true;
  try {
    if (change.apply) change.apply(session_);
  } catch (...) {
    applying_ = false;
    // A throwing step is undone by restoring the before-images in reverse order; the exception
    // goes on to the caller and no entry is kept.
    for (size_t i = parts.size(); i-- > 0;) restorePart(session_.project, parts[i], command->before[i]);
    throw;
  }
  applying_ = false;

  if (verify_) checkNamedParts(parts, everything, whole, roomMemory, command->label.german);

  // Keep only the parts that changed.
  for (size_t i = 0; i < parts.size(); ++i) {
    // A named part the step left equal to its before-image is neither kept nor announced.
    if (partEquals(session_.project, parts[i], command->before[i])) continue;
    command->parts.push_back(parts[i]);
    command->after.push_back(capturePart(session_.project, parts[i]));
  }
  // Reached only when no part was named: the step still ran, so the project is marked modified
  // through the outside flag and nothing enters the history.
  if (parts.empty() && change.apply) {
    // A step that names nothing cannot be undone; what it may have changed
    // keeps the project modified.
    noteOutsideChange();
    return false;
  }
  // Every named part stayed the same: nothing is recorded and no notice is sent.
  if (command->parts.empty()) return false;
  std::vector<PartImage> before;
  // command->parts is an ordered subsequence of parts, so one walk with two indices picks the
  // matching before-images. For example, parts A, B, C with B unchanged keep images 0 and 2.
  for (size_t i = 0, k = 0; i < parts.size() && k < command->parts.size(); ++i) {
    if (parts[i] != command->parts[k]) continue;
    before.push_back(std::move(command->before[i]));
    ++k;
  }
  command->before = std::move(before);
  // The estimate counts both images, their PartImage and PartRef slots, the entry itself and both
  // label texts; trimHistory compares the sum with limit_.
  for (size_t i = 0; i < command->parts.size(); ++i)
    command->bytes += imageBytes(command->before[i]) + imageBytes(command->after[i]) + 2 * sizeof(PartImage) +
                      sizeof(PartRef);
  command->bytes += sizeof(Command) + command->label.german.size() + command->label.french.size();

  // Entries that could be redone are gone now.
  while (history_.size() > position_) {
    bytes_ -= history_.back()->bytes;
    history_.pop_back();
  }
  // A saved state that lay inside the dropped redo entries can no longer be reached, so the
  // project stays modified until saved again.
  if (savedPosition_ && *savedPosition_ > position_) savedPosition_.reset();
  bytes_ += command->bytes;
  history_.push_back(std::move(command));
  position_ = history_.size();
  // The new entry survives the trim, because trimHistory keeps the newest applied entry;
  // history_.back() is therefore this change.
  trimHistory();
  updateModifiedFlag();
  notify(NoticeKind::Applied, history_.back()->parts);
  return true;
}

const ChangeLabel* ProjectDocument::undoLabel() const {
  // position_ counts applied entries, so the entry to undo is at position_ - 1 and the one to redo
  // is at position_.
  return canUndo() ? &history_[position_ - 1]->label : nullptr;
}

const ChangeLabel* ProjectDocument::redoLabel() const {
  return canRedo() ? &history_[position_]->label : nullptr;
}

bool ProjectDocument::undo() {
  if (!canUndo() || applying_) return false;
  // Read before updateModifiedFlag rewrites the application flag.
  absorbOutsideFlag();
  const Command& c = *history_[--position_];
  // Restored newest-first, the reverse of apply's order; redo below restores in the original
  // order.
  for (size_t i = c.parts.size(); i-- > 0;) restorePart(session_.project, c.parts[i], c.before[i]);
  updateModifiedFlag();
  notify(NoticeKind::Undone, c.parts);
  return true;
}

bool ProjectDocument::redo() {
  if (!canRedo() || applying_) return false;
  absorbOutsideFlag();
  const Command& c = *history_[position_++];
  for (size_t i = 0; i < c.parts.size(); ++i) restorePart(session_.project, c.parts[i], c.after[i]);
  updateModifiedFlag();
  notify(NoticeKind::Redone, c.parts);
  return true;
}

void ProjectDocument::reset() {
  history_.clear();
  position_ = 0;
  bytes_ = 0;
  // An empty history at position 0 is the saved state, so modified() is false right after a reset.
  savedPosition_ = 0;
  outsideChange_ = false;
  updateModifiedFlag();
  notify(NoticeKind::Reset, {});
}

void ProjectDocument::markSaved() {
  savedPosition_ = position_;
  outsideChange_ = false;
  updateModifiedFlag();
  notify(NoticeKind::Saved, {});
}

void ProjectDocument::noteOutsideChange() {
  outsideChange_ = true;
  updateModifiedFlag();
}

bool ProjectDocument::modified() const {
  // No saved position means the saved state was trimmed or dropped, so the project can only be
  // compared by saving again.
  if (outsideChange_ || !savedPosition_) return true;
  if (*savedPosition_ == position_) return false;
  // Different positions can still hold the saved content, for example when a change and its
  // reverse were both applied.
  return !imagesMatchSaved();
}

// The entries between the saved state and now name every part that may
// differ from the saved state; each is compared with its image at the saved
// state (the before-image of the first entry after it, or the after-image of
// the last entry before it).
bool ProjectDocument::imagesMatchSaved() const {
  const size_t saved = *savedPosition_;
  // Only the first occurrence of each part counts: walking away from saved, that is the entry
  // nearest the saved state. With saved 2 and position 4, entries 2 and 3 are checked against
  // their before-images.
  std::set<PartRef> seen;
  if (saved < position_) {
    for (size_t k = saved; k < position_; ++k) {
      const Command& c = *history_[k];
      for (size_t i = 0; i < c.parts.size(); ++i) {
        if (!seen.insert(c.parts[i]).second) continue;
        if (!partEquals(session_.project, c.parts[i], c.before[i])) return false;
      }
    }
  } else {
    for (size_t k = saved; k-- > position_;) {
      const Command& c = *history_[k];
      for (size_t i = 0; i < c.parts.size(); ++i) {
        if (!seen.insert(c.parts[i]).second) continue;
        if (!partEquals(session_.project, c.parts[i], c.after[i])) return false;
      }
    }
  }
  return true;
}

void ProjectDocument::setHistoryLimit(size_t bytes) {
  limit_ = bytes;
  trimHistory();
  // Trimming may drop the saved position, which turns the project modified.
  updateModifiedFlag();
}

void ProjectDocument::trimHistory() {
  // The newest entry always stays, so that the last change can be undone.
  size_t drop = 0;
  while (bytes_ > limit_ && drop + 1 < position_) bytes_ -= history_[drop++]->bytes;
  if (drop == 0) return;
  history_.erase(history_.begin(), history_.begin() + static_cast<std::ptrdiff_t>(drop));
  position_ -= drop;
  if (savedPosition_) {
    // A saved position equal to drop becomes 0, still a valid boundary at the new front; below
    // drop its entries are gone.
    if (*savedPosition_ < drop)
      savedPosition_.reset();
    else
      *savedPosition_ -= drop;
  }
}

void ProjectDocument::checkNamedParts(const std::vector<PartRef>& named,
                                      const std::vector<PartRef>& everything,
                                      const std::vector<PartImage>& images,
                                      const std::vector<uint64_t>& roomMemory, const std::string& label) {
  const bool flagsNamed = std::binary_search(named.begin(), named.end(), kRoomFlagsPart);
  size_t image = 0, room = 0;
  // everything, images and roomMemory come from the same walk in apply, so the image and room
  // counters advance for every part, named or not, to stay aligned.
  for (const PartRef& part : everything) {
    const bool isNamed = std::any_of(named.begin(), named.end(), [&](const PartRef& p) {
      return p == part || (p.kind == PartKind::Components && part.kind == PartKind::Component) ||
             (p.kind == PartKind::Materials && part.kind == PartKind::Material);
    });
    bool same = true;
    if (part.kind == PartKind::Room) {
      const uint64_t before = roomMemory[room++];
      // Named rooms may change freely; the counter has already advanced.
      if (isNamed) continue;
      Room& live = session_.project.rooms[static_cast<size_t>(part.index)];
      same = roomMemoryFingerprint(live) == before;
      if (!same && flagsNamed) {
        // RoomOk is named by RoomFlags: the room may differ in that flag only
        // (tried on the room itself: a copy would not keep its bytes).
        const int16_t flag = live.RoomOk;
        // The flag is set on the live room, both values are tried, and the original value is
        // written back below whatever the result.
        for (const int16_t candidate : {int16_t{0}, int16_t{-1}}) {
          live.RoomOk = candidate;
          if (roomMemoryFingerprint(live) == before) same = true;
        }
        live.RoomOk = flag;
      }
    } else {
      const PartImage& saved = images[image++];
      if (isNamed) continue;
      same = partEquals(session_.project, part, saved);
    }
    if (!same) throw std::logic_error("the change \"" + label + "\" wrote a part it did not name");
  }
}

// AppState::Modified set by another path while the document holds the saved
// state: the project changed outside the document and stays modified.
void ProjectDocument::absorbOutsideFlag() {
  if (session_.app.Modified == -1 && !modified()) outsideChange_ = true;
}

// -1 means modified and 0 means unmodified; absorbOutsideFlag reads the same encoding.
void ProjectDocument::updateModifiedFlag() { session_.app.Modified = modified() ? -1 : 0; }

int ProjectDocument::subscribe(Listener listener) {
  listeners_.emplace_back(nextListener_, std::move(listener));
  // Ids start at 1 and only grow, so an id is never handed out twice.
  return nextListener_++;
}

void ProjectDocument::unsubscribe(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void ProjectDocument::notify(NoticeKind kind, const std::vector<PartRef>& parts) {
  // The notice refers to parts and is valid only during this call.
  const DocumentNotice notice{kind, parts};
  // A listener may unsubscribe (a window closing): work on a copy.
  const auto listeners = listeners_;
  for (const auto& [id, listener] : listeners)
    if (std::any_of(listeners_.begin(), listeners_.end(), [id = id](const auto& l) { return l.first == id; }))
      listener(notice);
}

}  // namespace mirta
