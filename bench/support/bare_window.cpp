// The yardstick of the start-up benchmark: the barest Qt window, an empty main window shown
// maximised, on the editor's Qt and platform plugin. It tells and ends as the editor does
// under VELLUMAR_EXIT_WHEN_SHOWN.

#include <QApplication>
#include <QMainWindow>

#include "core/ui/after_first_picture.h"
#include "core/ui/exit_when_shown.h"

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    const int delay_ms = vellumar::exit_when_shown_delay().value_or(0);
    vellumar::AfterFirstPicture shown(
        qt, [delay_ms] { vellumar::tell_shown_and_exit_after(delay_ms); });
    QMainWindow window;
    window.setWindowTitle("Bare window");
    window.showMaximized();
    return qt.exec();
}
