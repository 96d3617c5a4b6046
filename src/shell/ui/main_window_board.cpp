// The main window's board: presses, moves and keys on Map, the refresh timer, and the top
// bar with undo and redo, the layer buttons, delete mode and the snap controls.

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>

#include "board/stamping.h"
#include "board/ui/focus_cursor.h"
#include "core/number_rules.h"
#include "core/ui/qt_colors.h"
#include "core/ui/surface_view.h"
#include "shell/ui/click_label.h"
#include "shell/ui/custom_rotation_panel.h"
#include "shell/ui/main_window.h"
#include "shell/ui/main_window_layout.h"
#include "shell/ui/settings_panel.h"

namespace vellumar {

using namespace layout;

namespace {

constexpr int kKeyF2 = 113;
constexpr int kKeyF3 = 114;
constexpr int kKeyF4 = 115;
constexpr int kKeyF5 = 116;
constexpr ColorRef kSnapOnBack = 0xFFFF80;  // light cyan

QFrame* bar(const char* name, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    frame->setMouseTracking(true);
    frame->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(3);
    return frame;
}

}  // namespace

void MainWindow::build_top_bar() {
    undo_bar_ = bar("frmundoRedo", central_);
    undo_label_ = new ClickLabel("cmdUndo", "Undo (F2)", undo_bar_);
    redo_label_ = new ClickLabel("cmdRedo", "Redo (F3)", undo_bar_);
    for (ClickLabel* label : {undo_label_, redo_label_}) {
        label->set_colors(colors::pink);
        label->setFixedSize(82, 18);
        undo_bar_->layout()->addWidget(label);
        // Under the pointer a label turns white; a press turns both back to pink.
        connect(label, &ClickLabel::hovered, this, [label] { label->set_colors(colors::white); });
        connect(label, &ClickLabel::pressed, this, &MainWindow::show_undo_labels_at_rest);
    }
    connect(undo_label_, &ClickLabel::clicked, this, &MainWindow::undo_clicked);
    connect(redo_label_, &ClickLabel::clicked, this, &MainWindow::redo_clicked);
    undo_bar_->installEventFilter(this);  // moves over the frame put the labels back

    layer_bar_ = bar("frmLayers", central_);
    opaque_label_ = new ClickLabel("lblLayer1", "Opaque (F4)", layer_bar_);
    transparent_label_ = new ClickLabel("lblOverlay", "Transparent (F5)", layer_bar_);
    opaque_label_->set_colors(colors::cyan);
    transparent_label_->set_colors(colors::pink);
    for (ClickLabel* label : {opaque_label_, transparent_label_}) {
        label->setFixedSize(label == opaque_label_ ? 96 : 124, 18);
        layer_bar_->layout()->addWidget(label);
        // Only the button of the other mode lights up under the pointer.
        connect(label, &ClickLabel::hovered, this, [this, label] {
            bool current = (label == opaque_label_) == (state_.layer_mode == LayerMode::Opaque);
            if (!current) label->set_colors(colors::white);
        });
    }
    layer_bar_->installEventFilter(this);

    delete_bar_ = bar("picDelTile", central_);
    delete_label_ = new ClickLabel("lblDelMode", "Delete Mode OFF", delete_bar_);
    delete_label_->setFixedSize(124, 18);
    delete_bar_->layout()->addWidget(delete_label_);
    connect(delete_label_, &ClickLabel::clicked, this, &MainWindow::delete_mode_clicked);

    snap_bar_ = bar("picSnap", central_);
    snap_label_ = new ClickLabel("lblSnapMode", "Snap to Grid ON", snap_bar_);
    snap_label_->setFixedSize(124, 18);
    snap_value_button_ = new QPushButton("#", snap_bar_);
    snap_value_button_->setObjectName("cmdSnapNum");
    snap_value_button_->setToolTip("Set Snap Value");
    snap_value_button_->setFixedSize(22, 18);
    snap_bar_->layout()->addWidget(snap_label_);
    snap_bar_->layout()->addWidget(snap_value_button_);
    connect(snap_label_, &ClickLabel::clicked, this, &MainWindow::snap_mode_clicked);
    connect(snap_value_button_, &QPushButton::clicked, this, &MainWindow::snap_value_clicked);

    int x = kBoardLeft + 4;
    for (QFrame* frame : {undo_bar_, layer_bar_, delete_bar_, snap_bar_}) {
        frame->adjustSize();
        frame->move(x, 0);
        frame->raise();
        x += frame->width() + kTopBarGap;
    }
    show_snap_mode();
    show_delete_mode();
}

void MainWindow::show_editing_bars() {
    undo_bar_->show();
    layer_bar_->show();
    delete_bar_->show();
}

void MainWindow::show_undo_labels_at_rest() {
    undo_label_->set_colors(colors::pink);
    redo_label_->set_colors(colors::pink);
}

void MainWindow::reset_hover_colours() {
    show_undo_labels_at_rest();
    show_layer_buttons();
}

// --- Map events --------------------------------------------------------------------------

void MainWindow::board_mouse_down(MouseButton button, float x, float y) {
    if (state_.edit_mode == EditMode::Paint) {
        show_paint_event(paint_mouse_down(button, x, y, paint_context_));
        return;
    }
    PressContext context{state_, board_, tile_ring_, tile_slots_, sound_, ports_.event_loop};
    PressResult result = press_on_board(button, x, y, context);
    move_custom_panels(result.panels);
    if (result.refresh_board) refresh_timer_->start(kRefreshIntervalMs);
    show_board_changes();
}

void MainWindow::board_mouse_move(MouseButton buttons, float x, float y) {
    try {
        Rect r = focus_cursor_rect(state_, x, y);
        focus_cursor_on_board_ = QRect(r.x, r.y, r.w, r.h);
        place_focus_cursor();
    } catch (const NumberError&) {
        // A snap step that cannot place the cursor leaves it where it was.
    }
    reset_hover_colours();
    custom_panels_[0]->turn_button->set_colors(colors::light_red);
    if (state_.edit_mode == EditMode::Paint) {
        show_paint_event(paint_mouse_move(buttons, x, y, paint_context_));
    }
}

// In either mode the board then has unsaved changes.
void MainWindow::board_mouse_up(MouseButton button, float x, float y) {
    show_paint_event(paint_mouse_up(button, x, y, paint_context_));
}

void MainWindow::board_key_down(int key_code) {
    if (key_code == kKeyF2) undo_clicked();
    if (key_code == kKeyF3) redo_clicked();
    if (key_code == kKeyF4) opaque_clicked();
    if (key_code == kKeyF5) transparent_clicked();
}

void MainWindow::commit_board() {
    commit(board_.map, board_.mapstore);
    show_board_changes();
}

// --- Undo and redo -----------------------------------------------------------------------

void MainWindow::undo_clicked() { step_history(&UndoRing::undo); }

void MainWindow::redo_clicked() { step_history(&UndoRing::redo); }

// The ring of the current edit mode takes the step; only a step taken plays the cue.
void MainWindow::step_history(bool (UndoRing::*step)(Board&)) {
    UndoRing& ring = state_.edit_mode == EditMode::TileSet ? tile_ring_ : paint_ring_;
    bool done = (ring.*step)(board_);
    if (!done) return;
    // A stroke in the middle of its drag lost its rubber band with the board it stood on.
    if (state_.edit_mode == EditMode::Paint) forget_stroke(paint_context_);
    show_board_changes();
    sound_.play_cue("right.wav");
}

// --- Snap and delete mode ----------------------------------------------------------------

void MainWindow::show_snap_mode() {
    snap_label_->setText(state_.snap_on ? "Snap to Grid ON" : "Snap to Grid OFF");
    snap_label_->setStyleSheet(state_.snap_on ? "background: " + css_color(kSnapOnBack) +
                                                    "; font-weight: bold;"
                                              : "background: transparent; font-weight: bold;");
}

void MainWindow::snap_mode_clicked() {
    state_.snap_on = !state_.snap_on;
    show_snap_mode();
    sound_.play_cue("preview.wav");
}

void MainWindow::snap_value_clicked() {
    close_tileset_window();
    std::string answer = ports_.dialogs.input_box(
        "The lower the number, the more freely placing tiles become.\r\n"
        "Insert Number: 1 - 500   (DEFAULT = 48)",
        "Set Snapgrid Value", state_.snap_height);
    apply_snap_answer(state_, answer);
}

void MainWindow::show_delete_mode() {
    delete_label_->setText(state_.delete_mode ? "Delete Mode ON" : "Delete Mode OFF");
    if (state_.delete_mode) {
        delete_label_->set_colors(colors::red, colors::white);
    } else {
        // The desktop's own button face, as a command button would have.
        QColor face = QApplication::palette(delete_label_).color(QPalette::Button);
        delete_label_->set_colors(from_qcolor(face), colors::black);
    }
}

void MainWindow::delete_mode_clicked() {
    sound_.play_cue("preview.wav");
    state_.delete_mode = !state_.delete_mode;
    show_delete_mode();
}

}  // namespace vellumar
