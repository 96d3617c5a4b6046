#pragma once
// The port to the platform's timers. The Qt implementation runs them on the event loop;
// tests move a fake's clock by hand, so that nothing waits in real time.

#include <functional>
#include <memory>
#include <string>

namespace vellumar {

// One timer: once started it runs its tick when the interval has passed, and again after
// every further interval unless it is single-shot, until it is stopped.
class Timer {
public:
    virtual ~Timer() = default;
    // Starts the interval afresh, also when the timer is running.
    virtual void start(int interval_ms) = 0;
    virtual void stop() = 0;
    virtual bool active() const = 0;
};

class TimerPort {
public:
    virtual ~TimerPort() = default;
    // A stopped timer; `name` is how the platform and tests know it ("Timerrefresh"). The
    // tick runs on the user-interface thread, never after the timer is destroyed.
    virtual std::unique_ptr<Timer> make_timer(const std::string& name, bool single_shot,
                                              std::function<void()> tick) = 0;
};

}  // namespace vellumar
