#pragma once
// Undo and redo, in two rings: one for tile stamps, one for paint strokes. Each ring keeps the
// board from before each action (undo slots) and from before each undo (redo slots), with its
// own pointer and count. A ring is three steps deep unless the user asks for more; its
// pictures share every tile they have in common, so each step costs what it changed.

#include <vector>

#include "core/picture.h"
#include "state/board.h"

namespace vellumar {

// The depth of a ring: three steps at start, up to a hundred by the settings.
inline constexpr int kUndoSteps = 3;
inline constexpr int kMaxUndoSteps = 100;

class UndoRing {
public:
    UndoRing() : undo_(kUndoSteps), redo_(kUndoSteps) {}

    // PicUndoMain / picUndoMainPAINT: the board before the action about to be recorded.
    Picture before_action;

    // Records before_action as the newest undo step.
    void push();
    // Empties the history (pointer 1, count 0, nothing to redo); the slot pictures stay.
    void clear();
    // A new board: nothing to undo (count 0) and nothing to redo, the pointer where it was.
    // A redo left over from before would put an old board in place of the new one and lose it.
    void forget();
    // Return false (and change nothing) when there is nothing to undo or redo; otherwise
    // both board surfaces take the restored picture at once.
    bool undo(Board& board);
    bool redo(Board& board);

    // The ring becomes `steps` deep (kUndoSteps .. kMaxUndoSteps, clamped). The steps nearest
    // the board stay: as many undos as fit, then as many redos as fit beside them.
    void set_depth(int steps);
    int depth() const { return int(undo_.size()); }

    // The slot the next push writes, 1..depth.
    int next() const { return next_; }
    // The steps that can be undone, 0..depth.
    int count() const { return count_; }
    // The undos made since the last push, which redo can bring back.
    int redoable() const { return redoable_; }
    // Slots 1..depth at indices 0..depth - 1.
    const std::vector<Picture>& undo_pictures() const { return undo_; }
    const std::vector<Picture>& redo_pictures() const { return redo_; }

private:
    // The slot before and after p in the ring 1 -> 2 -> ... -> depth -> 1.
    int slot_before(int p) const { return p == 1 ? depth() : p - 1; }
    int slot_after(int p) const { return p == depth() ? 1 : p + 1; }

    std::vector<Picture> undo_;
    std::vector<Picture> redo_;
    int next_ = 1;
    int count_ = 0;
    // Undos made since the last push: only these can be redone. Without it a redo right
    // after a stamp would bring back an old or empty board and lose the current one.
    int redoable_ = 0;
};

}  // namespace vellumar
