#pragma once
// The controls of a part of a window as the keyboard reaches them with Tab: those a key can
// focus, enabled and shown, and not lying under another widget where the user would look for
// them (their centre); in reading order, rows from the top, each row from the left, a group
// of controls read whole.

#include <QList>
#include <QWidget>

namespace vellumar {

QList<QWidget*> controls_in_reading_order(QWidget& part);

// The same order for widgets of their own: the panels open over the board.
void sort_in_reading_order(QList<QWidget*>& widgets);

}  // namespace vellumar
