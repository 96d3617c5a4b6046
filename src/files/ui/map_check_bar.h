#pragma once
// The map check in the top bar: how many colours the committed board holds besides black and
// what the game makes of them, green, orange or red, with "Export for the game" (Ctrl+E)
// beside it. It sits at the right end of the top bar, clear of the bars to its left.

#include <QFrame>
#include <functional>
#include <string>

#include "core/dialog_port.h"
#include "core/sound_cues.h"
#include "core/surface.h"
#include "files/map_check.h"

class QElapsedTimer;
class QLabel;
class QPushButton;
class QTimer;

namespace vellumar {

class MapCheckBar : public QFrame {
    Q_OBJECT
public:
    // folder gives the save/load folder at the moment of an export.
    MapCheckBar(const Surface& mapstore, DialogPort& dialogs, SoundCues& sound,
                std::function<std::string()> folder, QWidget* parent);

    // After each change of the board. One count follows a burst of changes, soon enough to
    // look immediate, seldom enough that stamping and painting never wait for it.
    void board_changed();
    // Counts now; what the timer runs.
    void update_check();
    const MapCheck& check() const { return check_; }
    bool update_pending() const;

    // The click of "Export for the game" and Ctrl+E.
    void export_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();
    void reserve_label_width();

    const Surface& mapstore_;
    DialogPort& dialogs_;
    SoundCues& sound_;
    std::function<std::string()> folder_;
    ColorCounter counter_;
    MapCheck check_;
    ColorRef shown_colour_ = kNoPixel;
    int count_milliseconds_ = 0;  // how long the last count took
    QLabel* label_ = nullptr;
    QPushButton* export_button_ = nullptr;
    QTimer* timer_ = nullptr;
};

}  // namespace vellumar
