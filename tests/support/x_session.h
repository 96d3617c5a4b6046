#pragma once
// A private X screen with a window manager, for tests that look at what reaches the screen
// itself: the pixels the X server holds, moved by real pointer and key input, with windows
// that gain and lose the focus as on a desktop.

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

namespace vellumar::testing {

class XSession {
public:
    // Starts Xvfb on a display no one uses and openbox on it, and waits until both are
    // ready. Null, with the reason in `why`, when a program it needs is missing or fails.
    static std::unique_ptr<XSession> start(int width, int height, std::string& why);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    // ":N", for DISPLAY.
    const std::string& display() const { return display_; }

private:
    XSession() = default;

    std::string display_;
    pid_t server_ = -1;
    pid_t window_manager_ = -1;
};

// Why this run has no X session, for its tests to skip with; empty when it has one.
std::string& no_screen_reason();

// Runs xdotool with `args` on the session's display (DISPLAY as set) and waits for it: the
// input it makes goes through the X server as a user's does.
bool xdotool(const std::vector<std::string>& args);

}  // namespace vellumar::testing
