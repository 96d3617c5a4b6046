#include "shell/ui/reading_order.h"

#include <algorithm>

namespace vellumar {
namespace {

bool takes_tab_focus(const QWidget& w) {
    return (w.focusPolicy() & Qt::TabFocus) && w.isEnabled() && w.isVisible();
}

// What the user sees at the widget's centre is the widget, or a part of it.
bool seen(QWidget& w) {
    QWidget* window = w.window();
    QWidget* at = window->childAt(w.mapTo(window, w.rect().center()));
    return at == &w || (at && w.isAncestorOf(at));
}

QRect in_window(const QWidget& w) { return QRect(w.mapTo(w.window(), QPoint(0, 0)), w.size()); }

}  // namespace

void sort_in_reading_order(QList<QWidget*>& widgets) {
    std::stable_sort(widgets.begin(), widgets.end(), [](const QWidget* a, const QWidget* b) {
        return in_window(*a).top() < in_window(*b).top();
    });
    // A widget whose middle lies within the first of a row's height belongs to that row:
    // a check box beside a taller combo box is read before it, not after.
    QList<QWidget*> ordered;
    for (qsizetype start = 0; start < widgets.size();) {
        const QRect first = in_window(*widgets[start]);
        qsizetype end = start + 1;
        while (end < widgets.size() && in_window(*widgets[end]).center().y() <= first.bottom()) {
            ++end;
        }
        QList<QWidget*> row = widgets.mid(start, end - start);
        std::stable_sort(row.begin(), row.end(), [](const QWidget* a, const QWidget* b) {
            return in_window(*a).left() < in_window(*b).left();
        });
        ordered += row;
        start = end;
    }
    widgets = ordered;
}

// Rows of the part's own widgets, then, within a widget that is no control (a group box, a
// panel), rows of its own: a column of tools is read whole before the column beside it. A
// control's own parts (a combo box's line edit, a list's viewport) are the control's.
QList<QWidget*> controls_in_reading_order(QWidget& part) {
    QList<QWidget*> found;
    if (!part.isVisible()) return found;
    QList<QWidget*> items;
    for (QObject* child : part.children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && !w->isWindow() && w->isVisible()) items.push_back(w);
    }
    sort_in_reading_order(items);
    for (QWidget* w : items) {
        if (!takes_tab_focus(*w)) {
            found += controls_in_reading_order(*w);
        } else if (seen(*w)) {
            found.push_back(w);
        }
    }
    return found;
}

}  // namespace vellumar
