#pragma once
// Three steps of undo and redo, in two rings: one for tile stamps, one for paint strokes.
// Each ring keeps the board from before each action (undo slots) and from before each undo
// (redo slots), with its own pointer and count.

#include <array>

#include "core/picture.h"
#include "state/board.h"

namespace vellumar {

inline constexpr int kUndoSteps = 3;

// The slot before and after p in the ring 1 -> 2 -> 3 -> 1.
inline int slot_before(int p) { return p == 1 ? 3 : p - 1; }
inline int slot_after(int p) { return p == 3 ? 1 : p + 1; }

class UndoRing {
public:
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

    // The slot the next push writes, 1..3.
    int next() const { return next_; }
    // The steps that can be undone, 0..3.
    int count() const { return count_; }
    // Slots 1..3 at indices 0..2.
    const std::array<Picture, kUndoSteps>& undo_pictures() const { return undo_; }
    const std::array<Picture, kUndoSteps>& redo_pictures() const { return redo_; }

private:
    std::array<Picture, kUndoSteps> undo_;
    std::array<Picture, kUndoSteps> redo_;
    int next_ = 1;
    int count_ = 0;
    // Undos made since the last push: only these can be redone. Without it a redo right
    // after a stamp would bring back an old or empty board and lose the current one.
    int redoable_ = 0;
};

}  // namespace vellumar
