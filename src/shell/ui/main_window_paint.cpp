// The main window's paint mode: the mode options TileSet and Paint, the paint panel over
// the left panel, and what the window shows after each paint event on the board.

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include "core/ui/surface_view.h"
#include "paint/ui/paint_panel.h"
#include "shell/ui/main_window.h"
#include "shell/ui/main_window_layout.h"
#include "shell/ui/settings_panel.h"

namespace vellumar {

using namespace layout;

namespace {

constexpr int kModeOptionsTop = 143;  // between Save and Tile Assign

}  // namespace

void MainWindow::build_paint_panel() {
    tileset_option_ = new QRadioButton("TileSet", left_panel_);
    tileset_option_->setObjectName("OptTileset");
    tileset_option_->setGeometry(6, kModeOptionsTop, 74, 20);
    tileset_option_->setChecked(true);
    paint_option_ = new QRadioButton("Paint", left_panel_);
    paint_option_->setObjectName("OptPaint");
    paint_option_->setGeometry(kLeftPanelWidth - 60, kModeOptionsTop, 60, 20);
    for (QRadioButton* option : {tileset_option_, paint_option_}) {
        option->setStyleSheet("font-weight: bold; color: #205070;");
    }
    connect(tileset_option_, &QRadioButton::clicked, this,
            [this] { editor_.tileset_option_clicked(); });
    connect(paint_option_, &QRadioButton::clicked, this,
            [this] { editor_.paint_option_clicked(); });
}

// Only the paint panel changes the paint options and colours, so the panel made later shows
// them as the start-up left them, or as the editor holds them now.
PaintPanel& MainWindow::made_paint_panel() {
    if (!paint_panel_) {
        paint_panel_ = new PaintPanel(editor_, left_panel_);
        paint_panel_->setGeometry(0, kPaintPanelTop, paint_panel_->width(),
                                  std::max(0, central_->height() - kPaintPanelTop));
        paint_panel_->hide();
        paint_panel_->fill_size_list();
        paint_panel_->show_colors();
        paint_panel_->show_first_options(QString::fromStdString(first_brush_size_));
        connect(paint_panel_, &PaintPanel::previewClicked, this, [this] {
            preview_in_place();
            editor_.sound().play_cue("preview.wav");
        });
    }
    return *paint_panel_;
}

void MainWindow::edit_mode_changed(const ModeView& view) {
    const bool painting = view.paint_mode;
    {
        const QSignalBlocker quiet_tileset(tileset_option_), quiet_paint(paint_option_);
        (painting ? paint_option_ : tileset_option_)->setChecked(true);
    }
    if (view.show_undo_bar) undo_bar_->show();
    if (painting) {
        made_paint_panel().show();
        paint_panel_->raise();
    } else if (paint_panel_) {
        paint_panel_->hide();
    }
    layer_bar_->setVisible(!painting);
    delete_bar_->setVisible(!painting);
    snap_bar_->setVisible(!painting);
    set_cursor_box(!painting);
    // Paint mode's middle button draws and picks colours; in TileSet mode its drag pans.
    board_view_->set_pan_drag_button(painting ? MouseButton::None : MouseButton::Middle);
}

// Check1's click handling runs only when the box changes.
void MainWindow::set_cursor_box(bool ticked) {
    // An unmade panel's box is ticked, as it is made.
    if ((settings_ ? settings_->cursor_visible->isChecked() : true) == ticked) return;
    settings_panel().cursor_visible->setChecked(ticked);
    cursor_visible_clicked();
}

void MainWindow::paint_colors_changed() {
    if (paint_panel_) paint_panel_->show_colors();
}

}  // namespace vellumar
