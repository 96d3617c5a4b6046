// The Vellumar: a landscape map maker for Worms Armageddon and Worms World Party.

#include <QApplication>
#include <QStandardPaths>
#include <optional>

#include "core/ui/after_first_picture.h"
#include "core/ui/exit_when_shown.h"
#include "core/ui/font_config_warm_up.h"
#include "core/ui/qt_event_loop_port.h"
#include "core/ui/qt_media_player.h"
#include "core/ui/qt_timer_port.h"
#include "shell/ui/application.h"
#include "shell/ui/main_window.h"
#include "shell/ui/qt_dialog_port.h"
#include "shell/ui/window_art.h"
#include "state/app_dir.h"

int main(int argc, char** argv) {
    vellumar::FontConfigWarmUp font_config;
    QApplication qt(argc, argv);
    QApplication::setApplicationName("The Vellumar");
    QApplication::setQuitOnLastWindowClosed(false);
    // Desktops find the menu entry, and with it the icon, by this name.
    QApplication::setDesktopFileName("vellumar");

    vellumar::QtDialogPort dialogs;
    vellumar::QtMediaPlayer cue_player;
    vellumar::QtMediaPlayer music_player;
    // Start-up timings: no splash, and the program ends once the main window is on the screen.
    const std::optional<int> exit_delay = vellumar::exit_when_shown_delay();
    // Reaching the sound server and opening its streams would hold the first window up; the
    // start-up's cue and music begin a moment after it shows instead.
    cue_player.hold();
    music_player.hold();
    vellumar::AfterFirstPicture after_first_picture(qt, [&] {
        if (exit_delay) vellumar::tell_shown_and_exit_after(*exit_delay);
        cue_player.release();
        music_player.release();
    });
    vellumar::QtEventLoopPort event_loop;
    vellumar::QtTimerPort timers;
    // An installed copy keeps path.txt and the maps in the user's own data folder.
    std::string program_folder = QCoreApplication::applicationDirPath().toStdString();
    QString user_data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    vellumar::AppDir app_dir =
        user_data.isEmpty()
            ? vellumar::AppDir(program_folder)
            : vellumar::locate_app_dir(program_folder, (user_data + "/vellumar").toStdString());
    QApplication::setWindowIcon(vellumar::program_icon(app_dir));
    font_config.finish();
    vellumar::Application app(app_dir, {dialogs, cue_player, music_player, event_loop, timers},
                              exit_delay ? vellumar::Splash::Skipped : vellumar::Splash::Shown);
    dialogs.set_parent(&app.main_window());
    QObject::connect(&app.main_window(), &vellumar::MainWindow::programEnded, &qt,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    return qt.exec();
}
