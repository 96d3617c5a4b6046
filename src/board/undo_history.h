#pragma once
// Three steps of undo and redo, in two rings: one for tile stamps, one for paint strokes.
// Each ring keeps the board from before each action (undo slots) and from before each undo
// (redo slots); EditorState holds its pointer and count.

#include <array>

#include "core/picture.h"
#include "state/board.h"

namespace vellumar {

inline constexpr int kUndoSteps = 3;

struct UndoRing {
    Picture before_action;  // PicUndoMain / picUndoMainPAINT: the board before this action
    std::array<Picture, kUndoSteps> undo;  // slots 1..3 at indices 0..2
    std::array<Picture, kUndoSteps> redo;
    // Undos made since the last push: only these can be redone. Without it a redo right
    // after a stamp would bring back an old or empty board and lose the current one.
    int redoable = 0;
};

// The slot before and after p in the ring 1 -> 2 -> 3 -> 1.
inline int slot_before(int p) { return p == 1 ? 3 : p - 1; }
inline int slot_after(int p) { return p == 3 ? 1 : p + 1; }

// Records ring.before_action as the newest undo step.
void push_snapshot(UndoRing& ring, int& next, int& count);

// Empties the ring's history (pointer 1, count 0, nothing to redo); the slot pictures stay.
void clear_history(UndoRing& ring, int& next, int& count);

// A new board: nothing to undo (count 0) and nothing to redo, the pointer where it was. A
// redo left over from before would put an old board in place of the new one and lose it.
void forget_history(UndoRing& ring, int& count);

// Returns false (and changes nothing) when there is nothing to undo or redo; otherwise
// both board surfaces take the restored picture at once.
bool undo(UndoRing& ring, int& next, int& count, Board& board);
bool redo(UndoRing& ring, int& next, int& count, Board& board);

}  // namespace vellumar
