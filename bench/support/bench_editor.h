#pragma once
// The editor as the window holds it, for benchmarks that go through its own calls. Map is on
// screen: the board view asks it for exact damage, so that a commit or an undo compares the
// tiles it does not share. Repainting is no part of a figure: the view here shows nothing,
// and a benchmark takes the damage where the board view would repaint, at the refresh tick.

#include <benchmark/benchmark.h>

#include <memory>

#include "shell/editor.h"
#include "support/ports.h"

namespace vellumar::bench {

// Timers that never tick: a benchmark runs the refresh tick itself where it falls.
struct StillTimers : TimerPort {
    struct Still : Timer {
        void start(int) override { running = true; }
        void stop() override { running = false; }
        bool active() const override { return running; }
        bool running = false;
    };
    std::unique_ptr<Timer> make_timer(const std::string&, bool, std::function<void()>) override {
        return std::make_unique<Still>();
    }
};

struct BenchEditor {
    SilentDialogs dialogs;
    SilentPlayer cue, music;
    NoEvents loop;
    StillTimers timers;
    HeadlessView view;
    Editor editor{AppDir("/vellumar"), Ports{dialogs, cue, music, loop, timers}, view};
    Board& board = editor.board();

    BenchEditor() { board.map.set_exact_damage(true); }
    // File > New: a new board of `type`.
    void new_board(BoardType type) { editor.create_clicked(type); }
    // The refresh tick after a change: the commit, and the view taking what to repaint.
    void refresh_tick() {
        editor.commit_board();
        benchmark::DoNotOptimize(board.map.take_damage());
    }
};

}  // namespace vellumar::bench
