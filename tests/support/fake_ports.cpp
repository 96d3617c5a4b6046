/*
 * Scripted ports for tests: dialogs take their answers from queues, players write down what they
 * are told, and time moves only when a test calls advance(). Each FakeTimer enters itself in its
 * clock's list and leaves it when destroyed, and the clock picks the next tick from that list. The
 * event loop holds at most one waiting event and runs it at the next yield.
 */
#include "support/fake_ports.h"

#include <algorithm>
#include <utility>

namespace vellumar::testing {

MessageAnswer FakeDialogs::message(const std::string& text, const std::string& title,
                                   MessageIcon icon, MessageButtons buttons) {
    messages.push_back({text, title, icon, buttons});
    // An empty queue is not an error: the box is still recorded and gets the default answer.
    if (message_answers.empty()) return MessageAnswer::Ok;
    MessageAnswer answer = message_answers.front();
    message_answers.pop_front();
    return answer;
}

std::optional<std::string> FakeDialogs::save_file(const FileDialogRequest& request) {
    file_requests.push_back(request);
    if (file_answers.empty()) return std::nullopt;
    // The queue holds optionals, so a queued nullopt cancels this one dialog and leaves the later
    // answers for the next ones.
    auto answer = file_answers.front();
    file_answers.pop_front();
    return answer;
}

std::optional<std::string> FakeDialogs::open_file(const FileDialogRequest& request) {
    // Opening and saving share one queue and one record, so answers are used in the order the
    // dialogs appear, whichever kind they are.
    return save_file(request);
}

std::string FakeDialogs::input_box(const std::string& prompt, const std::string& title,
                                   const std::string& proposed) {
    input_titles.push_back(title);
    input_prompts.push_back(prompt);
    input_proposals.push_back(proposed);
    if (input_answers.empty()) return "";
    std::string answer = input_answers.front();
    input_answers.pop_front();
    return answer;
}

std::optional<ColorRef> FakeDialogs::choose_color(ColorRef initial) {
    color_requests.push_back(initial);
    if (color_answers.empty()) return std::nullopt;
    auto answer = color_answers.front();
    color_answers.pop_front();
    return answer;
}

void FakePlayer::play_file(const std::string& path) {
    played.push_back(path);
    calls.push_back("play_file " + path);
}
void FakePlayer::set_play_count(int count) {
    play_count = count;
    calls.push_back("count " + std::to_string(count));
}
void FakePlayer::set_muted(bool m) {
    muted = m;
    calls.push_back(std::string("mute ") + (m ? "1" : "0"));
}
void FakePlayer::stop() { calls.push_back("stop"); }
void FakePlayer::play() { calls.push_back("play"); }

std::vector<std::string> FakePlayer::cue_names() const {
    std::vector<std::string> names;
    // "/vellumar/sounds/right.wav" gives "right.wav". Without a slash rfind returns npos, which
    // plus one wraps to 0, so the whole text is kept.
    for (const std::string& path : played) names.push_back(path.substr(path.rfind('/') + 1));
    return names;
}

class FakeTimer : public Timer {
public:
    FakeTimer(FakeTimers& clock, std::string name, bool single_shot, std::function<void()> tick)
        : clock_(&clock),
          name_(std::move(name)),
          single_shot_(single_shot),
          tick_(std::move(tick)) {
        clock_->timers_.push_back(this);
    }
    ~FakeTimer() override {
        // The clock has gone first and cleared this pointer, so there is no list left to leave.
        if (!clock_) return;
        auto& timers = clock_->timers_;
        timers.erase(std::find(timers.begin(), timers.end(), this));
    }
    void start(int interval_ms) override {
        ++starts_;
        interval_ = std::max(interval_ms, 0);
        // Counted from the present time, so starting a running timer puts its tick off: started
        // for 50 at 100 and again at 120, it falls due at 170, not 150.
        due_ = clock_->now + interval_;
        active_ = true;
    }
    void stop() override { active_ = false; }
    bool active() const override { return active_; }

    FakeTimers* clock_;
    std::string name_;
    bool single_shot_;
    std::function<void()> tick_;
    int interval_ = 0;
    int due_ = 0;
    bool active_ = false;
    int starts_ = 0;
};

std::unique_ptr<Timer> FakeTimers::make_timer(const std::string& name, bool single_shot,
                                              std::function<void()> tick) {
    return std::make_unique<FakeTimer>(*this, name, single_shot, std::move(tick));
}

FakeTimers::~FakeTimers() {
    // Timers belong to whoever asked for them and may outlive the clock.
    for (FakeTimer* timer : timers_) timer->clock_ = nullptr;
}

// From 0, with a repeating timer of 30 and a single shot of 50, advance(100) ticks at 30, 50, 60
// and 90 and leaves the clock at 100.
void FakeTimers::advance(int ms) {
    const int until = now + ms;
    for (;;) {
        // A tick may start, stop, make or destroy timers: look afresh each time.
        FakeTimer* next = nullptr;
        for (FakeTimer* timer : timers_) {
            // The comparison is strict, so of timers due at the same moment the one made first
            // ticks first.
            if (timer->active_ && timer->due_ <= until && (!next || timer->due_ < next->due_)) {
                next = timer;
            }
        }
        if (!next) break;
        // Set before the tick runs, so a timer started inside it counts from the moment it fell
        // due, not from the end of the advance.
        now = next->due_;
        if (next->single_shot_) {
            // Done before the tick, so that a tick which starts its own timer again is not undone
            // afterwards.
            next->active_ = false;
        } else {
            // At least 1, since a repeating timer with interval 0 would stay due at the same
            // moment and this loop would never end.
            next->due_ = now + std::max(next->interval_, 1);
        }
        ticks.push_back(next->name_);
        std::function<void()> tick = next->tick_;  // the tick may destroy its timer
        tick();
    }
    now = until;
}

bool FakeTimers::run_until_idle(int limit_ms) {
    // Steps of one millisecond keep the clock from running on to the limit once the last timer has
    // stopped.
    for (int waited = 0; waited < limit_ms && !active_names().empty(); ++waited) advance(1);
    return active_names().empty();
}

bool FakeTimers::active(const std::string& name) const {
    for (const FakeTimer* timer : timers_) {
        if (timer->name_ == name && timer->active_) return true;
    }
    return false;
}

int FakeTimers::starts(const std::string& name) const {
    int n = 0;
    for (const FakeTimer* timer : timers_) {
        // Timers may share a name, so their starts are added up. A destroyed timer takes its count
        // with it.
        if (timer->name_ == name) n += timer->starts_;
    }
    return n;
}

std::vector<std::string> FakeTimers::active_names() const {
    std::vector<std::string> names;
    for (const FakeTimer* timer : timers_) {
        if (timer->active_) names.push_back(timer->name_);
    }
    return names;
}

void FakeEventLoop::process_events() {
    ++yields;
    // Emptied before the event runs, so the event can queue another for a later yield and is not
    // run twice if it yields itself.
    if (auto event = std::exchange(waiting, nullptr)) {
        yielding_ = true;
        event();
        yielding_ = false;
    }
}

}  // namespace vellumar::testing
