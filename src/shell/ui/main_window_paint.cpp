// The main window's paint mode: the mode options TileSet and Paint, the paint panel over
// the left panel, and what the window shows after each paint event on the board.

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>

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
    connect(tileset_option_, &QRadioButton::clicked, this, &MainWindow::tileset_option_clicked);
    connect(paint_option_, &QRadioButton::clicked, this, &MainWindow::paint_option_clicked);

    paint_panel_ = new PaintPanel(paint_context_, left_panel_);
    paint_panel_->move(0, kPaintPanelTop);
    paint_panel_->hide();
    connect(paint_panel_, &PaintPanel::previewClicked, this, [this] {
        preview_in_place();
        sound_.play_cue("preview.wav");
    });
}

// An option button runs its handling when it becomes selected, not when it already was.
void MainWindow::paint_option_clicked() {
    if (state_.edit_mode == EditMode::Paint) return;
    show_mode(enter_paint_mode(paint_context_));
}

void MainWindow::tileset_option_clicked() {
    if (state_.edit_mode == EditMode::TileSet) return;
    show_mode(leave_paint_mode(paint_context_));
}

void MainWindow::show_mode(const ModeView& view) {
    const bool painting = view.paint_mode;
    {
        const QSignalBlocker quiet_tileset(tileset_option_), quiet_paint(paint_option_);
        (painting ? paint_option_ : tileset_option_)->setChecked(true);
    }
    if (view.show_undo_bar) undo_bar_->show();
    paint_panel_->setVisible(painting);
    if (painting) paint_panel_->raise();
    layer_bar_->setVisible(!painting);
    delete_bar_->setVisible(!painting);
    snap_bar_->setVisible(!painting);
    set_cursor_box(!painting);
    if (view.start_refresh) refresh_timer_->start(kRefreshIntervalMs);
    if (view.close_tileset_window) close_tileset_window();
    show_board_changes();  // a "No" brought back the board of the entry
}

// Check1's click handling runs only when the box changes.
void MainWindow::set_cursor_box(bool ticked) {
    if (settings_->cursor_visible->isChecked() == ticked) return;
    settings_->cursor_visible->setChecked(ticked);
    cursor_visible_clicked();
}

void MainWindow::show_paint_event(const PaintEventResult& result) {
    if (result.colors_changed) paint_panel_->show_colors();
    if (result.start_refresh) refresh_timer_->start(kRefreshIntervalMs);
    show_board_changes();
}

}  // namespace vellumar
