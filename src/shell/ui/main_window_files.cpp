// The main window's map files: Open, Save and the preview, with their image buttons.

#include <QLineEdit>

#include "core/ui/surface_view.h"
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
