#pragma once
// Timers on Qt's event loop: each one a QTimer named as the port was asked.

#include <QObject>
#include <QString>

#include "core/timer_port.h"

class QTimer;

namespace vellumar {

class QtTimerPort final : public TimerPort {
public:
    std::unique_ptr<Timer> make_timer(const std::string& name, bool single_shot,
                                      std::function<void()> tick) override;
    // The QTimer of a living timer of this port by its name, or null: for a look at the
    // real clock from outside, as a test that waits for a tick takes.
    QTimer* find(const QString& name) const;
    bool any_active() const;

private:
    QObject owner_;  // every QTimer of the port is its child, until its Timer goes
};

}  // namespace vellumar
