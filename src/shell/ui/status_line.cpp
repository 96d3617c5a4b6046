#include "shell/ui/status_line.h"

#include "core/ui/qt_colors.h"

namespace vellumar {

StatusLine::StatusLine(TimerPort& timers, QWidget* parent)
    : QLabel(parent), note_timer_(timers.make_timer("TimerStatusNote", true, [this] {
          facts_.note.clear();
          show_facts();
      })) {
    setObjectName("lblStatus");
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The window's own background: zoomed in, the board reaches down behind the line, into
    // the rows that the scroll bars count as out of view.
    setStyleSheet("color: #205070; padding-left: 4px; background: " +
                  to_qcolor(colors::light_cyan).name() + ";");
    // Moves over the line pass on to the window, which resets the bars' highlights.
    setMouseTracking(true);
    show_facts();
}

void StatusLine::set_pointer(std::optional<BoardPixel> pixel) {
    if (pixel == facts_.pointer) return;  // a pointer move within the same pixel
    facts_.pointer = pixel;
    show_facts();
}

void StatusLine::set_map(const std::string& map_file, bool dirty) {
    if (map_file == facts_.map_file && dirty == facts_.dirty) return;
    facts_.map_file = map_file;
    facts_.dirty = dirty;
    show_facts();
}

void StatusLine::set_zoom(int percent) {
    if (percent == facts_.zoom_percent) return;
    facts_.zoom_percent = percent;
    show_facts();
}

void StatusLine::show_note(const std::string& note) {
    facts_.note = note;
    show_facts();
    note_timer_->start(kStatusNoteMs);
}

void StatusLine::show_facts() { setText(QString::fromStdString(status_text(facts_))); }

}  // namespace vellumar
