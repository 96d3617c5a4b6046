#pragma once
// The program's start: the main window loads hidden (its defaults run, the board is drawn,
// the music starts), then the splash shows until it hands over.

#include <memory>

#include "shell/ports.h"
#include "state/app_dir.h"

namespace vellumar {

class MainWindow;
class SplashWindow;

// Skipped, the main window shows at once, as after the hand-off; start-up timings use it.
enum class Splash { Shown, Skipped };

class Application {
public:
    Application(const AppDir& app_dir, Ports ports, Splash splash = Splash::Shown);
    ~Application();

    MainWindow& main_window() { return *main_window_; }
    // Only when it was shown.
    SplashWindow& splash() { return *splash_; }

private:
    void show_main_window();

    std::unique_ptr<MainWindow> main_window_;
    std::unique_ptr<SplashWindow> splash_;
};

}  // namespace vellumar
