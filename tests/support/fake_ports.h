#pragma once
// Scripted stand-ins for the dialogs and the players, so a test reads like a session:
// queue the answers, act, then look at what was asked and played.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/dialog_port.h"
#include "core/media_player.h"
#include "core/timer_port.h"

namespace vellumar::testing {

// What the Qt port answers for a box left by Escape or its close box.
inline constexpr MessageAnswer kBoxLeft = MessageAnswer::Cancel;

struct ShownMessage {
    std::string text;
    std::string title;
    MessageIcon icon;
    MessageButtons buttons;
};

class FakeDialogs : public DialogPort {
public:
    std::deque<MessageAnswer> message_answers;            // default: Ok
    std::deque<std::optional<std::string>> file_answers;  // default: cancelled
    std::deque<std::string> input_answers;                // default: ""
    std::vector<ShownMessage> messages;
    std::vector<FileDialogRequest> file_requests;
    std::vector<std::string> input_titles;
    std::vector<std::string> input_prompts;
    std::vector<std::string> input_proposals;           // what each input box offered
    std::deque<std::optional<ColorRef>> color_answers;  // default: cancelled
    std::vector<ColorRef> color_requests;               // the colour each chooser opened on

    MessageAnswer message(const std::string& text, const std::string& title, MessageIcon icon,
                          MessageButtons buttons) override;
    std::optional<std::string> save_file(const FileDialogRequest& request) override;
    std::optional<std::string> open_file(const FileDialogRequest& request) override;
    std::string input_box(const std::string& prompt, const std::string& title,
                          const std::string& proposed) override;
    std::optional<ColorRef> choose_color(ColorRef initial) override;
};

class FakePlayer : public MediaPlayer {
public:
    std::vector<std::string> played;  // every source given to play_file, in order
    std::vector<std::string> calls;   // "play_file <path>", "count 999", "mute 1", "stop", "play"
    bool muted = false;
    int play_count = 1;

    void play_file(const std::string& path) override;
    void set_play_count(int count) override;
    void set_muted(bool m) override;
    void stop() override;
    void play() override;

    // The file names (without folder) of the cues played so far.
    std::vector<std::string> cue_names() const;
};

class FakeTimer;

// Timers on a clock that only a test moves: advance() runs the ticks that fall due, in the
// order they fall, and nothing runs otherwise.
class FakeTimers : public TimerPort {
public:
    std::unique_ptr<Timer> make_timer(const std::string& name, bool single_shot,
                                      std::function<void()> tick) override;
    ~FakeTimers() override;

    // Moves the clock on by `ms`, running every tick due on the way.
    void advance(int ms);
    // Moves the clock on until no timer is running (a repeating one never stops: at most
    // `limit_ms`); returns whether none is left running.
    bool run_until_idle(int limit_ms = 60000);
    bool active(const std::string& name) const;
    // How often the timer of that name was started so far.
    int starts(const std::string& name) const;
    // The names of the running timers, in the order they were made.
    std::vector<std::string> active_names() const;

    int now = 0;
    std::vector<std::string> ticks;  // the name of each tick run, in order

private:
    friend class FakeTimer;
    std::vector<FakeTimer*> timers_;
};

}  // namespace vellumar::testing

#include <functional>

#include "core/event_loop_port.h"

namespace vellumar::testing {

// Counts the yields; Escape goes down after `escape_after` yields (never when negative).
// `waiting` is an event the user made meanwhile, such as a click: it runs at the next yield,
// once.
class FakeEventLoop : public EventLoopPort {
public:
    int escape_after = -1;
    int yields = 0;
    bool busy = false;
    std::vector<bool> pointer_changes;
    std::function<void()> waiting;

private:
    bool yielding_ = false;

    void process_events() override;
    bool yielding() const override { return yielding_; }
    bool escape_down() override { return escape_after >= 0 && yields >= escape_after; }
    void set_busy_pointer(bool b) override {
        busy = b;
        pointer_changes.push_back(b);
    }
};

}  // namespace vellumar::testing
