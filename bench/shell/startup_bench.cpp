// The start-up to the main window, splash skipped: the editor as a user starts it, against
// the barest Qt window (support/bare_window.cpp), each a whole process, in turn, timed from
// its start to the line "shown" it writes once its window's first picture is on the screen
// (VELLUMAR_EXIT_WHEN_SHOWN), and weighed by its peak resident memory, which takes in what
// runs in the moment after the window shows. Both run on the platform plugin that
// QT_QPA_PLATFORM names (offscreen when there is no display). The time column is the
// editor's; x_bare_window and x_bare_window_peak are its medians over the bare window's.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "support/spread.h"

extern char** environ;

namespace vellumar {
namespace {

// The moment after the window shows that the peak memory takes in: the music starts in it.
constexpr char kStayAfterShownMs[] = "200";
constexpr int kGiveUpMs = 20000;

struct Started {
    double seconds = 0;  // to the window's first picture
    double peak_mib = 0;
};

std::vector<std::string> child_environment() {
    std::vector<std::string> env;
    bool platform = false, display = false;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.starts_with("VELLUMAR_EXIT_WHEN_SHOWN=")) continue;
        platform |= entry.starts_with("QT_QPA_PLATFORM=");
        display |= entry.starts_with("DISPLAY=") || entry.starts_with("WAYLAND_DISPLAY=");
        env.push_back(entry);
    }
    env.push_back(std::string("VELLUMAR_EXIT_WHEN_SHOWN=") + kStayAfterShownMs);
    if (!platform && !display) env.push_back("QT_QPA_PLATFORM=offscreen");
    return env;
}

// Starts `program` and waits for it to show its window and end; nothing, with `error` said,
// when it does not.
std::optional<Started> start_once(const char* program, std::string& error) {
    std::vector<std::string> env = child_environment();
    std::vector<char*> envp;
    for (std::string& entry : env) envp.push_back(entry.data());
    envp.push_back(nullptr);
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) {
        error = "no pipe";
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        error = std::string("cannot start ") + program;
        return std::nullopt;
    }
    // The line comes whole in one read: it is written with one call.
    std::optional<double> shown;
    pollfd wait_for{out[0], POLLIN, 0};
    if (::poll(&wait_for, 1, kGiveUpMs) == 1) {
        char line[64] = {};
        const ssize_t got = ::read(out[0], line, sizeof line - 1);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (got > 0 && std::strncmp(line, "shown\n", 6) == 0) shown = took.count();
    }
    ::close(out[0]);
    if (!shown) ::kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (!shown || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        error = std::string(program) + " did not show its window and end";
        return std::nullopt;
    }
    return Started{*shown, double(usage.ru_maxrss) / 1024.0};
}

void BM_startup_to_main_window(benchmark::State& state) {
    bench::EventTimes editor_time, bare_time, editor_peak, bare_peak;
    std::string error;
    for (auto _ : state) {
        // In turn, each first every other time, so that a drift of the machine's speed
        // falls on both.
        std::optional<Started> editor, bare;
        if (editor_time.count() % 2 == 0) {
            editor = start_once(VELLUMAR_EDITOR_PROGRAM, error);
            if (editor) bare = start_once(VELLUMAR_BARE_WINDOW_PROGRAM, error);
        } else {
            bare = start_once(VELLUMAR_BARE_WINDOW_PROGRAM, error);
            if (bare) editor = start_once(VELLUMAR_EDITOR_PROGRAM, error);
        }
        if (!editor || !bare) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.SetIterationTime(editor->seconds);
        editor_time.add(editor->seconds);
        bare_time.add(bare->seconds);
        editor_peak.add(editor->peak_mib);
        bare_peak.add(bare->peak_mib);
    }
    if (editor_time.count() == 0) return;
    state.counters["x_bare_window"] = editor_time.quantile(0.5) / bare_time.quantile(0.5);
    state.counters["x_bare_window_peak"] = editor_peak.quantile(0.5) / bare_peak.quantile(0.5);
    state.counters["bare_ms"] = bare_time.quantile(0.5) * 1e3;
    state.counters["peak_MiB"] = editor_peak.quantile(0.5);
    state.counters["bare_peak_MiB"] = bare_peak.quantile(0.5);
}
BENCHMARK(BM_startup_to_main_window)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vellumar
