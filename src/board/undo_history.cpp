#include "board/undo_history.h"

#include <algorithm>

namespace vellumar {

void UndoRing::push() {
    if (count_ != depth()) ++count_;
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
    if (count_ == depth() || redoable_ == 0) return false;
    ++count_;
    board.map.set_picture(redo_[next_ - 1]);
    board.mapstore.set_picture(redo_[next_ - 1]);
    next_ = slot_after(next_);
    --redoable_;
    return true;
}

void UndoRing::set_depth(int steps) {
    steps = std::clamp(steps, kUndoSteps, kMaxUndoSteps);
    if (steps == depth()) return;  // the slots keep their pictures, as they always do
    // The undos lie in the slots before the pointer, newest first; the redos from the
    // pointer on, nearest first. Each slot's pair goes along: a step redone is undone again
    // from its own undo picture.
    const int undos = std::min(count_, steps);
    const int redos = std::min(redoable_, steps - undos);
    std::vector<Picture> undo(static_cast<std::size_t>(steps));
    std::vector<Picture> redo(static_cast<std::size_t>(steps));
    int from = next_;
    for (int i = 0; i < undos; ++i) {
        from = slot_before(from);
        undo[std::size_t(undos - 1 - i)] = std::move(undo_[from - 1]);
        redo[std::size_t(undos - 1 - i)] = std::move(redo_[from - 1]);
    }
    from = next_;
    for (int j = 0; j < redos; ++j) {
        undo[std::size_t(undos + j)] = std::move(undo_[from - 1]);
        redo[std::size_t(undos + j)] = std::move(redo_[from - 1]);
        from = slot_after(from);
    }
    undo_ = std::move(undo);
    redo_ = std::move(redo);
    next_ = undos % steps + 1;
    count_ = undos;
    redoable_ = redos;
}

}  // namespace vellumar
