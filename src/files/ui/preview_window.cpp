/*
 * Draws a reduced copy of the board into a surface the window owns and shows it through a child
 * view, then reports through closed() when the window goes away.
 */
#include "files/ui/preview_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "core/ui/surface_view.h"
#include "files/map_preview.h"

namespace vellumar {

PreviewWindow::PreviewWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("zoomform");
    setWindowTitle("Map Preview");
    view_ = new SurfaceView(mapzoom_, this);
    view_->setObjectName("mapzoom");
    view_->move(0, 0);
}

void PreviewWindow::show_board(const Surface& mapstore) {
    // Drawing comes first: if it throws, this call has not yet resized, moved or shown the window.
    PreviewSize size = draw_map_preview(mapzoom_, mapstore);
    view_->sync();
    // The window shows the half-size board; its frame and title come from the desktop.
    setFixedSize(size.width, size.height);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // Needs the size fixed above, since rect() supplies the half to subtract: 1920 available
        // pixels from 0 and a window 600 wide give 959 - 299 = 660.
        move(screen->availableGeometry().center() - rect().center());
    }
    show();
}

void PreviewWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // close() leads to closeEvent, so closed() is emitted on this path too.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PreviewWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

}  // namespace vellumar
