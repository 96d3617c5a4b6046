#pragma once
// For timing the start-up from outside. With VELLUMAR_EXIT_WHEN_SHOWN set, the editor starts
// without its splash, writes the line "shown" to its standard output as soon as its main
// window's first picture has gone to the screen, and ends the given number of milliseconds
// later (none when the value is empty), at once and without tearing anything down: so a timer
// reads the time to the window from the line, and the peak memory of the start-up with what
// runs just after the window shows from the finished process. The bare window the start-up
// benchmark compares the editor with does the same.

#include <QByteArray>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace vellumar {

inline constexpr char kExitWhenShownVariable[] = "VELLUMAR_EXIT_WHEN_SHOWN";

// How long to stay after the first picture, in milliseconds; nothing when the variable is
// unset.
inline std::optional<int> exit_when_shown_delay() {
    if (!qEnvironmentVariableIsSet(kExitWhenShownVariable)) return std::nullopt;
    bool number = false;
    const int ms = qEnvironmentVariableIntValue(kExitWhenShownVariable, &number);
    return number && ms > 0 ? ms : 0;
}

// Called just after the first picture (see AfterFirstPicture), before anything else runs.
inline void tell_shown_and_exit_after(int delay_ms) {
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    QTimer::singleShot(delay_ms, Qt::PreciseTimer, [] {
        std::fflush(nullptr);
        std::_Exit(0);
    });
}

}  // namespace vellumar
