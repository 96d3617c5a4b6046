#pragma once
// The port to the event loop, for the long pixel loops that let other events run between
// pixels and stop when the user holds Escape.

namespace vellumar {

class EventLoopPort {
public:
    virtual ~EventLoopPort() = default;
    // Handles the events waiting now (timer ticks, clicks), then returns.
    virtual void process_events() = 0;
    // True while process_events() runs: what it hands on comes in the middle of a handler,
    // so keys then belong to that handler (Escape stops a long loop) and no shortcut acts.
    virtual bool yielding() const = 0;
    // Whether the Escape key is down at this moment.
    virtual bool escape_down() = 0;
    // The hourglass pointer while a long loop runs, the default one after.
    virtual void set_busy_pointer(bool busy) = 0;
};

}  // namespace vellumar
