/*
 * Ties bitmap files to numbered tile sets and opens a window on one set at a time, from which the
 * left and right slots are filled. A file chosen in the assign panel is recorded in tileset_slots_
 * and may be previewed; a tile-set window opened later receives the same slots. tileset_window_
 * holds the open window or null, and opening another closes the first. Closing commits the board
 * and stores the window's state. The slot views made here are used by build_transform_controls and
 * place_panel_foot, so build_tile_controls must run before them.
 */
#include <QLabel>

#include "core/bmp_file.h"
#include "core/ui/surface_view.h"
#include "shell/ui/button_art.h"
#include "shell/ui/image_button.h"
#include "shell/ui/main_window.h"
#include "shell/ui/main_window_layout.h"
#include "tiles/ui/tile_assign_panel.h"
#include "tiles/ui/tileset_window.h"

// The main window's tile-set controls: Tile Assign, the tile-set buttons, the slot displays.

namespace vellumar {

using namespace layout;

void MainWindow::build_tile_controls() {
    ImageButton* tile_assign = add_image_button(
        "imgassign", "Image6", ButtonGlyph::TileAssign, "Tile Assign", 185,
        [this] { tile_assign_clicked(); }, "assign.wav");
    // The press commits the board; the release that follows opens the panel.
    connect(tile_assign, &ImageButton::pressed, this, &MainWindow::tile_assign_pressed);

    // The buttons lie at y = 229, 273, 317 and 361. Being 40 high, the last ends at 401, just
    // above the separator at 404. For i = 0 the two picture names are "imgset11" and "imgset12".
    for (int i = 0; i < 4; ++i) {
        QString caption = QString("Tile Set %1").arg(i + 1);
        QString name = QString("imgset%1").arg(i + 1);
        add_image_button(
            name + "1", name + "2", ButtonGlyph::TileSet, caption, 229 + 44 * i,
            [this, i] {
                // open_tileset_window commits only when it has a window to close, so the commit is
                // made here for the case with none open.
                commit_board();
                open_tileset_window(i);
            },
            "set.wav");
    }
    const char* captions[2] = {"Left", "Right"};
    const char* label_names[2] = {"lblleft", "lblright"};
    const char* view_names[2] = {"leftclick", "rightclick"};
    // Index 0 is left and 1 is right, the same order index_of gives in the transform code.
    TileSlot* slot_of[2] = {&tile_slots_.left, &tile_slots_.right};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(captions[i], left_panel_);
        label->setObjectName(label_names[i]);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet("font-weight: bold; color: #205070;");
        label->setGeometry(8 + 64 * i, 452, 60, 16);
        slot_captions_[i] = label;
        slot_views_[i] = new SurfaceView(slot_of[i]->display, left_panel_);
        slot_views_[i]->setObjectName(view_names[i]);
        slot_views_[i]->move(10 + 64 * i, 470);
        slot_views_[i]->setToolTip("Left Click to Rotate / Right Click for ADVANCED OPTIONS");
    }

    tile_assign_ = new TileAssignPanel(central_);
    tile_assign_->move(kBoardLeft + 40, 40);
    tile_assign_->hide();
    connect(tile_assign_, &TileAssignPanel::fileChosen, this, &MainWindow::tileset_file_chosen);
    connect(tile_assign_, &TileAssignPanel::okClicked, this, &MainWindow::tile_assign_ok_clicked);
}

void MainWindow::tile_assign_pressed() { commit_board(); }

void MainWindow::tile_assign_clicked() {
    tile_assign_->refresh_lists();
    tile_assign_->show();
    tile_assign_->raise();
}

void MainWindow::tile_assign_ok_clicked() {
    tile_assign_->hide();
    sound_.play_cue("assign.wav");
}

void MainWindow::tileset_file_chosen(int index, const QString& file_name) {
    std::string name = file_name.toStdString();
    sound_.play_cue("right.wav");
    // On false no file is read and the panel's preview stays as it was. The cue has already played
    // by then.
    if (!assign_tileset_file(tileset_slots_, index, name, tile_assign_->preview_on())) return;
    try {
        // If load_bmp throws, set_picture is not reached, so the handler has to clear the old
        // picture itself.
        preview_surface_.set_picture(load_bmp(join_path(tiles_folder_, name)));
        tile_assign_->show_preview(preview_surface_.picture());
    } catch (const BmpError& error) {
        // The panel stays usable; the preview says why it is empty.
        preview_surface_.set_picture(Picture());
        tile_assign_->show_unreadable_preview(QString::fromStdString(error.what()));
    }
}

void MainWindow::open_tileset_window(int index) {
    close_tileset_window();
    TilesetWindowContext context{state_, tile_slots_,       tileset_slots_, tileset_window_state_,
                                 sound_, ports_.event_loop, app_dir_.root()};
    tileset_window_ = new TilesetWindow(context, index);
    connect(tileset_window_, &TilesetWindow::closeRequested, this,
            &MainWindow::close_tileset_window);
    connect(tileset_window_, &TilesetWindow::slotsChanged, this, &MainWindow::show_slot_changes);
    connect(tileset_window_, &TilesetWindow::panelsMoved, this, &MainWindow::move_custom_panels);
}

void MainWindow::close_tileset_window() {
    if (!tileset_window_) return;
    commit_board();
    tileset_window_->store_into_open_slot();
    // The close button's own handler may be running: delete once it has returned.
    TilesetWindow* window = tileset_window_.data();
    // The member is cleared before the window is hidden, so a further call returns at the first
    // test instead of storing and deleting twice.
    tileset_window_.clear();
    window->hide();
    window->deleteLater();
}

}  // namespace vellumar
