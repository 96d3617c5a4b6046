#pragma once
// The common screens a maximised main window is tried on.

#include <QSize>
#include <ostream>

namespace vellumar::testing {

struct Screen {
    const char* name;
    QSize client;  // what a maximised window leaves inside its frame
};

// Test names and failures show the screen by its name.
inline void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

// As measured under a plain window manager (openbox), and with a desktop panel as well.
inline const Screen kScreens[] = {
    {"1920x1080", {1920, 1061}},
    {"1366x768", {1366, 749}},
    {"1366x768_with_a_panel", {1366, 700}},
};

}  // namespace vellumar::testing
