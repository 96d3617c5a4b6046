#pragma once
// Records what a widget is asked to repaint: the area of every paint event and how many
// came, for tests that a change repaints only where it shows.

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

namespace vellumar::testing {

class RepaintLog : public QObject {
public:
    explicit RepaintLog(QWidget* widget) { widget->installEventFilter(this); }

    QRegion painted;
    int paints = 0;

    void clear() {
        painted = QRegion();
        paints = 0;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++paints;
        }
        return false;
    }
};

}  // namespace vellumar::testing
