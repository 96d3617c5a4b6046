#include "support/x_session.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

extern char** environ;

namespace vellumar::testing {
namespace {

constexpr int kReadyTimeoutMs = 15000;

bool on_path(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= folders.size()) {
        std::size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        std::string file = folders.substr(start, end - start) + "/" + program;
        if (access(file.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Starts `argv` with its standard output on `out` (and nothing else of ours open). The
// child ends with this process, so a test that crashes leaves no X server behind.
pid_t spawn(const std::vector<std::string>& argv, int out) {
    pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    int null = open("/dev/null", O_RDWR);
    dup2(null, STDIN_FILENO);
    dup2(out >= 0 ? out : null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

// Reads `fd` until a line is `wanted`, within the timeout; false when it closes first or time
// runs out.
bool await_line(int fd, const std::string& wanted) {
    std::string line;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kReadyTimeoutMs);
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, int(left.count())) <= 0) return false;
        char c;
        if (read(fd, &c, 1) != 1) return false;
        if (c != '\n') {
            line += c;
        } else if (line == wanted) {
            return true;
        } else {
            line.clear();
        }
    }
}

void stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

bool display_taken(int number) {
    struct stat s;
    return stat(("/tmp/.X" + std::to_string(number) + "-lock").c_str(), &s) == 0 ||
           stat(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), &s) == 0;
}

}  // namespace

std::unique_ptr<XSession> XSession::start(int width, int height, std::string& why) {
    for (const char* program : {"Xvfb", "openbox", "xdotool"}) {
        if (!on_path(program)) {
            why =
                std::string(program) + " is not installed (Debian packages xvfb, openbox, xdotool)";
            return nullptr;
        }
    }
    std::unique_ptr<XSession> session(new XSession);
    // Displays from 100 up, away from those people pick by hand; tests running side by side
    // start at different ones, and Xvfb refuses a display that another server took first.
    const int first = 100 + int(getpid() % 800);
    for (int attempt = 0; attempt < 40 && session->server_ < 0; ++attempt) {
        const int number = 100 + (first - 100 + attempt) % 800;
        if (display_taken(number)) continue;
        int ready[2];
        if (pipe(ready) != 0) break;
        fcntl(ready[0], F_SETFD, FD_CLOEXEC);
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        pid_t pid = spawn({"Xvfb", ":" + std::to_string(number), "-displayfd", "1", "-screen", "0",
                           screen, "-nolisten", "tcp"},
                          ready[1]);
        close(ready[1]);
        // Xvfb writes its display number once it takes connections.
        const bool started = await_line(ready[0], std::to_string(number));
        close(ready[0]);
        if (started) {
            session->server_ = pid;
            session->display_ = ":" + std::to_string(number);
        } else {
            stop(pid);
        }
    }
    if (session->server_ < 0) {
        why = "Xvfb did not start on any free display";
        return nullptr;
    }
    setenv("DISPLAY", session->display_.c_str(), 1);

    int ready[2];
    if (pipe(ready) != 0) {
        why = "no pipe for openbox";
        return nullptr;
    }
    fcntl(ready[0], F_SETFD, FD_CLOEXEC);
    // openbox runs the start-up command once it manages the screen.
    session->window_manager_ = spawn({"openbox", "--startup", "echo openbox-ready"}, ready[1]);
    close(ready[1]);
    const bool managing = await_line(ready[0], "openbox-ready");
    close(ready[0]);
    if (!managing) {
        why = "openbox did not start on " + session->display_;
        return nullptr;
    }
    return session;
}

std::string& no_screen_reason() {
    static std::string reason;
    return reason;
}

XSession::~XSession() {
    stop(window_manager_);
    stop(server_);
}

bool xdotool(const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>("xdotool")};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, "xdotool", nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace vellumar::testing
