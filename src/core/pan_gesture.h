#pragma once
// Which presses on a view move the view under the pointer instead of reaching its surface:
// every press while the pan key is held (Space), and a press of the button that pans when
// dragged, where it has no job of its own on the surface (the middle button). That button,
// let go without being dragged, still clicks: its press and release then reach the surface
// together, at the release. Positions are screen pixels; a pan follows the pointer pixel
// for pixel from where it was pressed.

#include "core/mouse_button.h"

namespace vellumar {

class PanGesture {
public:
    // How far the pointer moves before a press of the drag button becomes a pan.
    explicit PanGesture(int drag_distance) : drag_distance_(drag_distance) {}

    // The button that pans when dragged; None for none.
    void set_drag_button(MouseButton button) { drag_button_ = button; }

    enum class Press {
        Reaches,    // the surface takes the press
        Pans,       // a pan starts
        Waits,      // a pan or a click, as the pointer decides
        Swallowed,  // another button during a pan: neither it nor its release reach the surface
    };
    Press press(MouseButton button, int x, int y, bool pan_key_held);

    // What a move of the pointer does: reach the surface, or move the view by (dx, dy).
    struct Move {
        bool reaches;
        int dx = 0, dy = 0;
    };
    Move move(int x, int y);

    enum class Release {
        Reaches,    // the surface takes the release
        EndsPan,    // nothing reaches the surface
        Clicks,     // the press (where it was) and this release reach the surface now
        Swallowed,  // the release of a swallowed press
    };
    Release release(MouseButton button);

    // A pan or a pending click in progress.
    bool active() const { return state_ != State::Idle; }
    bool panning() const { return state_ == State::Panning; }
    // Forgets the gesture: the window lost the pointer's grab.
    void cancel();

private:
    enum class State { Idle, Waiting, Panning };
    int drag_distance_;
    MouseButton drag_button_ = MouseButton::None;
    State state_ = State::Idle;
    MouseButton button_ = MouseButton::None;
    int swallowed_ = 0;  // the buttons whose release is swallowed
    int start_x_ = 0, start_y_ = 0;
    int last_x_ = 0, last_y_ = 0;
};

}  // namespace vellumar
