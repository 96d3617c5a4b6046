#pragma once
// Runs a step once, just after the application's first window has put its first picture on
// the screen: work a user would not miss in that moment waits for it.

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>
#include <functional>
#include <utility>

namespace vellumar {

class AfterFirstPicture final : public QObject {
public:
    // Watches every window of the application: make it before the first one shows.
    AfterFirstPicture(QCoreApplication& app, std::function<void()> then)
        : app_(app), then_(std::move(then)) {
        app_.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Expose) return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isExposed()) return false;
        // Every event of the application passed through here until now.
        app_.removeEventFilter(this);
        // A window draws itself and hands the picture to the screen while it handles its
        // expose event; the queued call runs once that is done.
        QMetaObject::invokeMethod(this, then_, Qt::QueuedConnection);
        return false;
    }

private:
    QCoreApplication& app_;
    std::function<void()> then_;
};

}  // namespace vellumar
