#pragma once
// lblStatus, the status line under the board: the pointer's board pixel, the map's name with
// its unsaved mark, the zoom, and for a moment what was just written. The window tells it each
// of these as they change; it only shows them.

#include <QLabel>
#include <memory>
#include <optional>

#include "core/timer_port.h"
#include "shell/status_text.h"

namespace vellumar {

class StatusLine : public QLabel {
    Q_OBJECT
public:
    StatusLine(TimerPort& timers, QWidget* parent);

    // The board pixel under the pointer, or none when the pointer is off the board.
    void set_pointer(std::optional<BoardPixel> pixel);
    void set_map(const std::string& map_file, bool dirty);
    // The board's zoom, 100 until told otherwise.
    void set_zoom(int percent);
    // Shown for kStatusNoteMs, then gone.
    void show_note(const std::string& note);

    const StatusFacts& facts() const { return facts_; }

private:
    void show_facts();

    StatusFacts facts_;
    std::unique_ptr<Timer> note_timer_;
};

}  // namespace vellumar
