/*
 * Makes each timer as a QTimer child of the port's owner_, held by a wrapper that only watches it,
 * so the port and a Timer may be destroyed in either order.
 */
#include "core/ui/qt_timer_port.h"

#include <QPointer>
#include <QTimer>

namespace vellumar {
namespace {

class QtTimer final : public Timer {
public:
    QtTimer(QObject* owner, const std::string& name, bool single_shot, std::function<void()> tick)
        : timer_(new QTimer(owner)) {
        timer_->setObjectName(QString::fromStdString(name));
        timer_->setSingleShot(single_shot);
        // The QTimer is also the context object, so the connection and its tick go when it does.
        QObject::connect(timer_, &QTimer::timeout, timer_, std::move(tick));
    }
    // The port's owner may have gone first, taking the QTimer with it.
    ~QtTimer() override { delete timer_.data(); }

    void start(int interval_ms) override {
        if (timer_) timer_->start(interval_ms);
    }
    void stop() override {
        if (timer_) timer_->stop();
    }
    bool active() const override { return timer_ && timer_->isActive(); }

private:
    // Turns null when owner_ deletes the QTimer; start and stop then do nothing and active is
    // false.
    QPointer<QTimer> timer_;
};

}  // namespace

std::unique_ptr<Timer> QtTimerPort::make_timer(const std::string& name, bool single_shot,
                                               std::function<void()> tick) {
    return std::make_unique<QtTimer>(&owner_, name, single_shot, std::move(tick));
}

// Names are not checked for duplicates: of two timers with one name, only one is returned.
QTimer* QtTimerPort::find(const QString& name) const {
    return owner_.findChild<QTimer*>(name, Qt::FindDirectChildrenOnly);
}

bool QtTimerPort::any_active() const {
    for (const QTimer* timer : owner_.findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
        if (timer->isActive()) return true;
    }
    return false;
}

}  // namespace vellumar
