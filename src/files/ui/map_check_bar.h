#pragma once
// The map check in the top bar: how many colours the committed board holds besides black and
// what the game makes of them, green, orange or red, with "Export for the game" (Ctrl+E)
// beside it. It sits at the right end of the top bar, clear of the bars to its left; where
// the window is narrow the button says only "Export" and then the text is cut short, its
// whole in the tooltip.

#include <QFont>
#include <QFrame>
#include <memory>

#include "core/surface.h"
#include "core/timer_port.h"
#include "files/map_check.h"

class QElapsedTimer;
class QLabel;
class QPushButton;

namespace vellumar {

class MapCheckBar : public QFrame {
    Q_OBJECT
public:
    // The count waits on a timer of `timers` after each change.
    MapCheckBar(const Surface& mapstore, TimerPort& timers, QWidget* parent);

    // After each change of the board. One count follows a burst of changes, soon enough to
    // look immediate, seldom enough that stamping and painting never wait for it; when the
    // committed board is still the one last counted, nothing is counted.
    void board_changed();
    // Counts now; what the timer runs.
    void update_check();
    const MapCheck& check() const { return check_; }
    bool update_pending() const;

    // The stretch of the top bar the bar may take, in its parent's pixels: it lies at the
    // right end, as wide as the widest check needs or as the stretch allows. Its width
    // then stays while counts come and go, so the board beneath is never uncovered.
    void set_room(int left, int right);
    // What the check says, whether or not the label has room for all of it.
    const QString& text() const { return text_; }

signals:
    // The click of "Export for the game" and Ctrl+E: the editor exports.
    void exportClicked();

private:
    void fit();
    void show_text();
    int widest_text_width() const;
    QFont label_font() const;

    const Surface& mapstore_;
    ColorCounter counter_;
    // The committed board as last counted. While it shares Mapstore's drawing nothing has
    // been drawn since; the first write after a count copies only the tiles it touches.
    Picture counted_;
    MapCheck check_;
    QString text_;
    ColorRef shown_colour_ = kNoPixel;
    int room_left_ = 0;
    int room_right_ = 0;
    int reserved_width_ = 0;      // the widest text's, as the label was last fitted to
    int count_milliseconds_ = 0;  // how long the last count took
    QLabel* label_ = nullptr;
    QPushButton* export_button_ = nullptr;
    std::unique_ptr<Timer> timer_;  // the count's delay after a change
};

}  // namespace vellumar
