#include "shell/ui/application.h"

#include <QGuiApplication>
#include <QScreen>

#include "board/ui/splash_window.h"
#include "core/ui/surface_view.h"
#include "shell/ui/main_window.h"

namespace vellumar {

Application::Application(const AppDir& app_dir, Ports ports, Splash splash)
    : main_window_(std::make_unique<MainWindow>(app_dir, ports)) {
    if (splash == Splash::Skipped) {
        show_main_window();
        return;
    }
    splash_ = std::make_unique<SplashWindow>(app_dir, main_window_->editor().sound());
    QObject::connect(splash_.get(), &SplashWindow::handOff, main_window_.get(),
                     [this] { show_main_window(); });
    splash_->show();  // it takes the keyboard itself
}

void Application::show_main_window() {
    // The geometry serves desktops without a window manager to maximise for us.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        main_window_->setGeometry(screen->availableGeometry());
    }
    main_window_->showMaximized();
    // The board's keys (F2, F3) work at once, and no stray key presses a button.
    main_window_->board_view()->setFocus();
}

Application::~Application() = default;

}  // namespace vellumar
