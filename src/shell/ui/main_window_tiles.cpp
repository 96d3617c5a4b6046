/*
 * Puts the tile controls on the left panel and carries their clicks to the editor, which holds the
 * slots and the tile-set model. Tile Assign opens a panel that is made once and then only hidden
 * and shown, while a tile-set button makes a new window around a model from the editor. File
 * choices go to the editor, and its result decides what the panel shows.
 */
#include <QLabel>

#include "core/ui/surface_view.h"
#include "shell/ui/button_art.h"
#include "shell/ui/image_button.h"
#include "shell/ui/main_window.h"
#include "shell/ui/main_window_layout.h"
#include "shell/ui/slot_display.h"
#include "tiles/ui/tile_assign_panel.h"
#include "tiles/ui/tileset_window.h"

// The main window's tile-set controls: Tile Assign, the tile-set buttons, the slot displays.

namespace vellumar {

using namespace layout;

// Fills slot_views_ and slot_captions_, 0 for left and 1 for right, so it must run before
// build_transform_controls, which connects to those displays.
void MainWindow::build_tile_controls() {
    ImageButton* tile_assign = add_image_button(
        "imgassign", "Image6", ButtonGlyph::TileAssign, "Tile Assign", 185,
        [this] { tile_assign_clicked(); }, "assign.wav");
    connect(tile_assign, &ImageButton::pressed, this, [this] { editor_.commit_board(); });

    for (int i = 0; i < 4; ++i) {
        QString caption = QString("Tile Set %1").arg(i + 1);
        QString name = QString("imgset%1").arg(i + 1);
        // For i = 2 this gives "Tile Set 3", the names "imgset31" and "imgset32", and position 229
        // + 88 = 317. The handler takes i by value, since the loop is over by the time of a click.
        add_image_button(
            name + "1", name + "2", ButtonGlyph::TileSet, caption, 229 + 44 * i,
            [this, i] {
                editor_.commit_board();
                open_tileset_window(i);
            },
            "set.wav");
    }
    const char* captions[2] = {"Left", "Right"};
    const char* label_names[2] = {"lblleft", "lblright"};
    const char* view_names[2] = {"leftclick", "rightclick"};
    TileSlot* slot_of[2] = {&editor_.tile_slots().left, &editor_.tile_slots().right};
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(captions[i], left_panel_);
        label->setObjectName(label_names[i]);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet("font-weight: bold; color: #205070;");
        label->setGeometry(8 + 64 * i, 452, 60, 16);
        slot_captions_[i] = label;
        slot_views_[i] = new SlotDisplay(slot_of[i]->display, left_panel_);
        slot_views_[i]->setObjectName(view_names[i]);
        slot_views_[i]->move(10 + 64 * i, 470);
        slot_views_[i]->setToolTip("Left Click to Rotate / Right Click for ADVANCED OPTIONS");
    }
}

// Made on first use and owned by central_. The signals are connected inside the guard, so
// reopening the panel doesn't connect them twice.
TileAssignPanel& MainWindow::tile_assign_panel() {
    if (!tile_assign_) {
        tile_assign_ = new TileAssignPanel(central_);
        tile_assign_->move(kBoardLeft + 40, 40);
        tile_assign_->hide();
        connect(tile_assign_, &TileAssignPanel::fileChosen, this, &MainWindow::tileset_file_chosen);
        connect(tile_assign_, &TileAssignPanel::okClicked, this,
                &MainWindow::tile_assign_ok_clicked);
    }
    return *tile_assign_;
}

void MainWindow::tile_assign_clicked() {
    // Tile sets added or removed while the program runs show at once.
    tile_assign_panel().show_files(editor_.tileset_files());
    tile_assign_->show();
    tile_assign_->raise();
}

void MainWindow::tile_assign_ok_clicked() {
    tile_assign_->hide();
    editor_.sound().play_cue("assign.wav");
}

// A result that is neither shown nor has an error text leaves the panel's preview as it was.
void MainWindow::tileset_file_chosen(int index, const QString& file_name) {
    const TilesetPreview preview =
        editor_.tileset_file_chosen(index, file_name.toStdString(), tile_assign_->preview_on());
    if (preview.shown) {
        tile_assign_->show_preview(editor_.tile_preview().picture());
    } else if (!preview.error.empty()) {
        tile_assign_->show_unreadable_preview(QString::fromStdString(preview.error));
    }
}

void MainWindow::open_tileset_window(int index) {
    std::shared_ptr<TilesetWindowModel> model = editor_.open_tileset_window(index);
    tileset_window_ = new TilesetWindow(model, ports_.timers);
    // A close request goes to the editor only; tileset_window_closed takes the widget down.
    connect(tileset_window_, &TilesetWindow::closeRequested, this,
            [this] { editor_.close_tileset_window(); });
    connect(tileset_window_, &TilesetWindow::slotsChanged, this,
            [this] { editor_.show_slot_changes(); });
    connect(tileset_window_, &TilesetWindow::panelsMoved, this, &MainWindow::custom_panels_moved);
}

void MainWindow::tileset_window_closed() {
    if (!tileset_window_) return;
    // The close button's own handler may be running: delete once it has returned.
    TilesetWindow* window = tileset_window_.data();
    // Cleared before the deferred delete, so a second call returns at the top.
    tileset_window_.clear();
    window->hide();
    window->deleteLater();
}

}  // namespace vellumar
