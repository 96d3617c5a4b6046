/*
 * Sorts presses, moves and releases into those for the surface and those for the view. A press
 * leaves Idle for Waiting or Panning, moves can turn Waiting into Panning, and the release of the
 * same button returns to Idle.
 */
#include "core/pan_gesture.h"

#include <cstdlib>

namespace vellumar {

PanGesture::Press PanGesture::press(MouseButton button, int x, int y, bool pan_key_held) {
    if (state_ != State::Idle) {
        swallowed_ |= int(button);
        return Press::Swallowed;
    }
    if (!pan_key_held && (button != drag_button_ || button == MouseButton::None)) {
        return Press::Reaches;
    }
    state_ = pan_key_held ? State::Panning : State::Waiting;
    button_ = button;
    start_x_ = last_x_ = x;
    start_y_ = last_y_ = y;
    return pan_key_held ? Press::Pans : Press::Waits;
}

PanGesture::Move PanGesture::move(int x, int y) {
    if (state_ == State::Idle) return {true};
    if (state_ == State::Waiting) {
        // With a drag distance of 10 and a press at (100, 100), a move to (104, 103) counts 7 and
        // is held back; (108, 104) counts 12 and pans by (8, 4).
        if (std::abs(x - start_x_) + std::abs(y - start_y_) < drag_distance_) return {false};
        state_ = State::Panning;  // from the press on: the view catches up with the pointer
    }
    Move pan{false, x - last_x_, y - last_y_};
    last_x_ = x;
    last_y_ = y;
    return pan;
}

PanGesture::Release PanGesture::release(MouseButton button) {
    // Tested before the state, because a swallowed button may be let go after the pan has ended.
    if (swallowed_ & int(button)) {
        swallowed_ &= ~int(button);
        return Release::Swallowed;
    }
    if (state_ == State::Idle || button != button_) return Release::Reaches;
    const bool click = state_ == State::Waiting;
    state_ = State::Idle;
    return click ? Release::Clicks : Release::EndsPan;
}

void PanGesture::cancel() {
    state_ = State::Idle;
    swallowed_ = 0;
}

}  // namespace vellumar
