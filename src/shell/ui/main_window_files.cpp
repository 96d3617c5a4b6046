// The main window's map files: Open, Save and the preview, with their image buttons, and a
// map file dropped on the window.

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

#include "core/ui/surface_view.h"
#include "files/map_files.h"
#include "files/map_preview.h"
#include "files/ui/preview_window.h"
#include "shell/ui/button_art.h"
#include "shell/ui/image_button.h"
#include "shell/ui/main_window.h"
#include "shell/ui/main_window_layout.h"
#include "shell/ui/settings_panel.h"

namespace vellumar {

using namespace layout;

void MainWindow::build_file_buttons() {
    // Open and Save: the board is committed first, the cue plays after the last dialog closes
    // (Open may first ask to save, and save), whatever was chosen.
    add_image_button(
        "imgOpen", "imgOpen2", ButtonGlyph::Open, "Open", 52,
        [this] {
            editor_.commit_board();
            editor_.open_clicked();
        },
        "open.wav");
    add_image_button(
        "imgSave", "imgSave2", ButtonGlyph::Save, "Save", 96,
        [this] {
            editor_.commit_board();
            editor_.save_clicked();
        },
        "save.wav");
    ImageButton* preview = add_image_button(
        "imgpreview", "Image8", ButtonGlyph::Preview, "Preview", 410,
        [this] { preview_in_place(); }, "preview.wav");
    connect(preview, &ImageButton::pressed, this, [this] { editor_.close_tileset_window(); });
}

// A drag of anything but one local BMP or PNG file is refused while it is dragged, so the
// pointer shows that it cannot drop there and nothing happens when it lets go: several maps
// cannot open at once, and a folder or another kind of file is no map.
QString MainWindow::dragged_map(const QMimeData* data) const {
    if (!data || !data->hasUrls() || data->urls().size() != 1) return {};
    const QUrl url = data->urls().first();
    if (!url.isLocalFile()) return {};
    const QString path = url.toLocalFile();
    return has_map_file_name(path.toStdString()) ? path : QString();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // A handler letting events run is not to be interrupted by another map.
    if (!ports_.event_loop.yielding() && !dragged_map(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dragMoveEvent(QDragMoveEvent* event) {
    if (!ports_.event_loop.yielding() && !dragged_map(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QString path = dragged_map(event->mimeData());
    if (path.isEmpty() || ports_.event_loop.yielding()) return;
    event->acceptProposedAction();
    // The drag ends first: the question about unsaved changes and the opening come after, so
    // the program the file came from is not kept waiting for the answer.
    QMetaObject::invokeMethod(
        this,
        [this, path] {
            editor_.commit_board();
            editor_.map_dropped(path.toStdString());
            editor_.sound().play_cue("open.wav");
        },
        Qt::QueuedConnection);
}

void MainWindow::show_preview() {
    if (!preview_window_) {
        preview_window_ = new PreviewWindow(this);
        preview_window_->setWindowFlag(Qt::Window);
        connect(preview_window_, &PreviewWindow::closed, this, &MainWindow::preview_closed);
    }
    preview_window_->show_board(editor_.board().mapstore);
}

void MainWindow::preview_in_place() {
    try {
        show_preview();
        // Hiding comes last, so that a failure in show_preview leaves the main window on screen.
        hide();
    } catch (const std::exception&) {
        // The main window stays, so the user can save.
        ports_.dialogs.message(kPreviewFailureText, "Odd", MessageIcon::Information,
                               MessageButtons::Ok);
    }
}

void MainWindow::preview_closed() {
    show();
    editor_.commit_board();
}

}  // namespace vellumar
