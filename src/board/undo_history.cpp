#include "board/undo_history.h"

namespace vellumar {

void push_snapshot(UndoRing& ring, int& next, int& count) {
    if (count != kUndoSteps) ++count;
    ring.undo[next - 1] = ring.before_action;
    next = slot_after(next);
    ring.redoable = 0;
}

void clear_history(UndoRing& ring, int& next, int& count) {
    next = 1;
    forget_history(ring, count);
}

void forget_history(UndoRing& ring, int& count) {
    count = 0;
    ring.redoable = 0;
}

bool undo(UndoRing& ring, int& next, int& count, Board& board) {
    if (count == 0) return false;
    --count;
    int s = slot_before(next);
    // The board as it is now: Mapstore holds every stamp and stroke at once, while Map's
    // background picture waits for the refresh timer's next tick.
    ring.redo[s - 1] = board.mapstore.snapshot();
    board.map.set_picture(ring.undo[s - 1]);
    board.mapstore.set_picture(ring.undo[s - 1]);
    next = s;
    ++ring.redoable;
    return true;
}

bool redo(UndoRing& ring, int& next, int& count, Board& board) {
    if (count == kUndoSteps || ring.redoable == 0) return false;
    ++count;
    board.map.set_picture(ring.redo[next - 1]);
    board.mapstore.set_picture(ring.redo[next - 1]);
    next = slot_after(next);
    --ring.redoable;
    return true;
}

}  // namespace vellumar
