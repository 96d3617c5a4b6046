#pragma once
// Widgets for the benchmarks that repaint one as the window does: the application they need,
// made once, on the offscreen screen unless another was asked for, so that a repaint is the
// widget's painting into its window's image and nothing of a display server's.

#include <QApplication>
#include <QByteArray>

namespace vellumar::bench {

inline QApplication& widgets() {
    static QApplication* app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "vellumar_bench";
        static char* argv[] = {name, nullptr};
        return new QApplication(argc, argv);
    }();
    return *app;
}

}  // namespace vellumar::bench
