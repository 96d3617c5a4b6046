#pragma once
// The event loop as the long pixel loops see it. Qt has no query for "is this key down
// now", so an application-wide filter follows Escape's presses and releases.

#include <QObject>

#include "core/event_loop_port.h"

namespace vellumar {

class QtEventLoopPort final : public QObject, public EventLoopPort {
public:
    QtEventLoopPort();
    ~QtEventLoopPort() override;

    void process_events() override;
    bool yielding() const override { return yields_running_ > 0; }
    bool escape_down() override { return escape_down_; }
    void set_busy_pointer(bool busy) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool escape_down_ = false;
    bool busy_ = false;
    int yields_running_ = 0;  // a yield may run a handler that yields again
};

}  // namespace vellumar
