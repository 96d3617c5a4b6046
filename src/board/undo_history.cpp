#include "board/undo_history.h"

namespace vellumar {

void UndoRing::push() {
    if (count_ != kUndoSteps) ++count_;
    undo_[next_ - 1] = before_action;
    next_ = slot_after(next_);
    redoable_ = 0;
}

void UndoRing::clear() {
    next_ = 1;
    forget();
}

void UndoRing::forget() {
    count_ = 0;
    redoable_ = 0;
}

bool UndoRing::undo(Board& board) {
    if (count_ == 0) return false;
    --count_;
    int s = slot_before(next_);
    // The board as it is now: Mapstore holds every stamp and stroke at once, while Map's
    // background picture waits for the refresh timer's next tick.
    redo_[s - 1] = board.mapstore.snapshot();
    board.map.set_picture(undo_[s - 1]);
    board.mapstore.set_picture(undo_[s - 1]);
    next_ = s;
    ++redoable_;
    return true;
}

bool UndoRing::redo(Board& board) {
    if (count_ == kUndoSteps || redoable_ == 0) return false;
    ++count_;
    board.map.set_picture(redo_[next_ - 1]);
    board.mapstore.set_picture(redo_[next_ - 1]);
    next_ = slot_after(next_);
    --redoable_;
    return true;
}

}  // namespace vellumar
