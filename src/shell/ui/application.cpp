#include "shell/ui/application.h"

#include <QGuiApplication>
#include <QScreen>

#include "board/ui/splash_window.h"
#include "shell/ui/main_window.h"

namespace vellumar {

Application::Application(const AppDir& app_dir, Ports ports)
    : main_window_(std::make_unique<MainWindow>(app_dir, ports)),
      splash_(std::make_unique<SplashWindow>(app_dir, main_window_->sound())) {
    QObject::connect(splash_.get(), &SplashWindow::handOff, main_window_.get(), [this] {
        // The geometry serves desktops without a window manager to maximise for us.
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            main_window_->setGeometry(screen->availableGeometry());
        }
        main_window_->showMaximized();
    });
    splash_->show();
    splash_->setFocus();
}

Application::~Application() = default;

}  // namespace vellumar
