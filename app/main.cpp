// The Vellumar: a landscape map maker for Worms Armageddon and Worms World Party.

#include <QApplication>

#include "board/app_dir.h"
#include "core/ui/qt_event_loop_port.h"
#include "core/ui/qt_media_player.h"
#include "shell/ui/application.h"
#include "shell/ui/main_window.h"
#include "shell/ui/qt_dialog_port.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    QApplication::setApplicationName("The Vellumar");
    QApplication::setQuitOnLastWindowClosed(false);

    vellumar::QtDialogPort dialogs;
    vellumar::QtMediaPlayer cue_player;
    vellumar::QtMediaPlayer music_player;
    vellumar::QtEventLoopPort event_loop;
    vellumar::AppDir app_dir(QCoreApplication::applicationDirPath().toStdString());
    vellumar::Application app(app_dir, {dialogs, cue_player, music_player, event_loop});
    dialogs.set_parent(&app.main_window());
    QObject::connect(&app.main_window(), &vellumar::MainWindow::programEnded, &qt,
                     &QCoreApplication::quit, Qt::QueuedConnection);
    return qt.exec();
}
