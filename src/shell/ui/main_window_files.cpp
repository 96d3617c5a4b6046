// The main window's map files: Open, Save and the preview, with their image buttons.

#include <QLineEdit>

#include "core/ui/surface_view.h"
#include "files/map_files.h"
#include "files/map_preview.h"
#include "files/ui/preview_window.h"
#include "files/unsaved_changes.h"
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
            commit_board();
            open_clicked();
        },
        "open.wav");
    add_image_button(
        "imgSave", "imgSave2", ButtonGlyph::Save, "Save", 96,
        [this] {
            commit_board();
            save_clicked();
        },
        "save.wav");
    ImageButton* preview = add_image_button(
        "imgpreview", "Image8", ButtonGlyph::Preview, "Preview", 410,
        [this] { preview_in_place(); }, "preview.wav");
    connect(preview, &ImageButton::pressed, this, &MainWindow::preview_pressed);
}

void MainWindow::open_clicked() {
    const std::string folder = settings_->save_load_folder->text().toStdString();
    if (offer_to_save(state_, board_.mapstore, folder, ports_.dialogs) ==
        UnsavedOutcome::KeepBoard) {
        return;
    }
    auto path = ports_.dialogs.open_file(open_map_request(folder));
    if (!path) return;
    try {
        open_map(board_, *path);
    } catch (const BmpTooLarge& error) {
        ports_.dialogs.message("The map " + *path + " cannot be opened.\r\n" + error.what(),
                               "Sorry", MessageIcon::Exclamation, MessageButtons::Ok);
        return;
    } catch (const BmpError&) {
        return;  // not a readable bitmap: nothing changes
    }
    note_opened_map(state_, *path);
    show_board_changes();
    back_to_tileset_mode();
}

void MainWindow::save_clicked() {
    save_map_as(state_, board_.mapstore, settings_->save_load_folder->text().toStdString(),
                ports_.dialogs);
}

void MainWindow::show_preview() {
    if (!preview_window_) {
        preview_window_ = new PreviewWindow(this);
        preview_window_->setWindowFlag(Qt::Window);
        connect(preview_window_, &PreviewWindow::closed, this, &MainWindow::preview_closed);
    }
    preview_window_->show_board(board_.mapstore);
}

void MainWindow::preview_pressed() { close_tileset_window(); }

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
    commit_board();
}

}  // namespace vellumar
