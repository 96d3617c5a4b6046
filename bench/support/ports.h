#pragma once
// The platform ports as a benchmark needs them: nothing plays, no event waits, no dialog
// opens, so that a figure holds only the editor's own work.

#include <optional>
#include <string>

#include "core/dialog_port.h"
#include "core/event_loop_port.h"
#include "core/media_player.h"

namespace vellumar::bench {

struct SilentPlayer : MediaPlayer {
    void play_file(const std::string&) override {}
    void set_play_count(int) override {}
    void set_muted(bool) override {}
    void stop() override {}
    void play() override {}
};

struct NoEvents : EventLoopPort {
    void process_events() override {}
    bool yielding() const override { return false; }
    bool escape_down() override { return false; }
    void set_busy_pointer(bool) override {}
};

// Answers Yes to every message and cancels the file and input boxes; the colour chooser
// answers `chosen` every time, or is cancelled when there is none.
class SilentDialogs : public DialogPort {
public:
    explicit SilentDialogs(std::optional<ColorRef> chosen = {}) : chosen_(chosen) {}

    MessageAnswer message(const std::string&, const std::string&, MessageIcon,
                          MessageButtons) override {
        return MessageAnswer::Yes;
    }
    std::optional<std::string> save_file(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> open_file(const FileDialogRequest&) override { return {}; }
    std::string input_box(const std::string&, const std::string&, const std::string&) override {
        return "";
    }
    std::optional<ColorRef> choose_color(ColorRef) override { return chosen_; }

private:
    std::optional<ColorRef> chosen_;
};

}  // namespace vellumar::bench
