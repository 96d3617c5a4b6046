// The main window's board: pointer moves over Map and the focus cursor, and the top bar with
// undo and redo, the layer buttons, delete mode and the snap controls.

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <cmath>

#include "board/ui/focus_cursor.h"
#include "core/ui/qt_colors.h"
#include "core/ui/surface_view.h"
#include "shell/ui/click_label.h"
#include "shell/ui/custom_rotation_panel.h"
#include "shell/ui/main_window.h"
#include "shell/ui/main_window_layout.h"
#include "shell/ui/settings_panel.h"
#include "shell/ui/status_line.h"

namespace vellumar {

using namespace layout;

namespace {

// A ColorRef keeps blue in the high byte and red in the low one: 0xFFFF80 is blue 255, green 255,
// red 128. Read as RRGGBB it would be a pale yellow.
constexpr ColorRef kSnapOnBack = 0xFFFF80;  // light cyan

// The parent owns the frame and the frame owns its row layout, which callers reach through
// layout(). The frame has no size or place of its own yet; build_top_bar gives it both once its
// controls are in.
QFrame* bar(const char* name, QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(name);
    // Without tracking, Qt reports moves only while a button is held, and the event filters on the
    // bars would miss a plain hover.
    frame->setMouseTracking(true);
    frame->setAutoFillBackground(true);
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(3);
    return frame;
}

}  // namespace

// Needs central_ to exist, and editor_ to have its state, which the last two calls read.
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
    connect(undo_label_, &ClickLabel::clicked, this, [this] { editor_.undo_clicked(); });
    connect(redo_label_, &ClickLabel::clicked, this, [this] { editor_.redo_clicked(); });
    undo_bar_->installEventFilter(this);  // moves over the frame put the labels back

    layer_bar_ = bar("frmLayers", central_);
    opaque_label_ = new ClickLabel("lblLayer1", "Opaque (F4)", layer_bar_);
    transparent_label_ = new ClickLabel("lblOverlay", "Transparent (F5)", layer_bar_);
    // Start colours for Opaque mode, cyan marking the current button; later resets go through
    // show_layer_buttons.
    opaque_label_->set_colors(colors::cyan);
    transparent_label_->set_colors(colors::pink);
    for (ClickLabel* label : {opaque_label_, transparent_label_}) {
        label->setFixedSize(label == opaque_label_ ? 96 : 124, 18);
        layer_bar_->layout()->addWidget(label);
        // Only the button of the other mode lights up under the pointer.
        connect(label, &ClickLabel::hovered, this, [this, label] {
            // The mode is read at each hover, since it can change after the connection is made. In
            // Opaque mode the opaque label gives true == true, so it is current and keeps its
            // colour; the transparent one gives false == true and turns white.
            const bool opaque = editor_.state().layer_mode == LayerMode::Opaque;
            const bool current = (label == opaque_label_) == opaque;
            if (!current) label->set_colors(colors::white);
        });
    }
    layer_bar_->installEventFilter(this);

    delete_bar_ = bar("picDelTile", central_);
    delete_label_ = new ClickLabel("lblDelMode", "Delete Mode OFF", delete_bar_);
    // The fixed width holds both the ON and the OFF caption, so switching the mode does not shift
    // the bars to the right.
    delete_label_->setFixedSize(124, 18);
    delete_bar_->layout()->addWidget(delete_label_);
    connect(delete_label_, &ClickLabel::clicked, this, [this] { editor_.delete_mode_clicked(); });

    snap_bar_ = bar("picSnap", central_);
    snap_label_ = new ClickLabel("lblSnapMode", "Snap to Grid ON", snap_bar_);
    snap_label_->setFixedSize(124, 18);
    snap_value_button_ = new QPushButton("#", snap_bar_);
    snap_value_button_->setObjectName("cmdSnapNum");
    snap_value_button_->setToolTip("Set Snap Value");
    snap_value_button_->setFixedSize(22, 18);
    snap_bar_->layout()->addWidget(snap_label_);
    snap_bar_->layout()->addWidget(snap_value_button_);
    connect(snap_label_, &ClickLabel::clicked, this, [this] { editor_.snap_mode_clicked(); });
    connect(snap_value_button_, &QPushButton::clicked, this,
            [this] { editor_.snap_value_clicked(); });

    // Bars are laid left to right from x = 149. The undo bar is 2 + 82 + 3 + 82 + 2 = 171 wide, so
    // the layer bar starts at 149 + 171 + 8 = 328.
    int x = kBoardLeft + 4;
    for (QFrame* frame : {undo_bar_, layer_bar_, delete_bar_, snap_bar_}) {
        // Must come before width() is read below: until then the frame does not have the size its
        // layout asks for.
        frame->adjustSize();
        frame->move(x, 0);
        frame->raise();
        x += frame->width() + kTopBarGap;
    }
    // Both write to labels made above, and replace the captions given there with what the editor's
    // state says.
    show_snap_mode();
    show_delete_mode();
}

// Brings back bars that edit_mode_changed may have hidden; snap_bar_ is left as it is.
void MainWindow::editing_bars_reset() {
    undo_bar_->show();
    layer_bar_->show();
    delete_bar_->show();
}

void MainWindow::show_undo_labels_at_rest() {
    undo_label_->set_colors(colors::pink);
    redo_label_->set_colors(colors::pink);
}

// The layer buttons cannot simply go back to pink like the undo labels, as their resting colours
// depend on the mode.
void MainWindow::reset_hover_colours() {
    show_undo_labels_at_rest();
    show_layer_buttons();
}

// --- Map events --------------------------------------------------------------------------

void MainWindow::board_mouse_move(MouseButton buttons, float x, float y) {
    reset_hover_colours();
    // The panel is made on first use, so the pointer is null until then.
    if (custom_panels_[0]) custom_panels_[0]->turn_button->set_colors(colors::light_red);
    // The editor handles the move before the signal goes out, so receivers find its state already
    // up to date.
    editor_.board_mouse_move(buttons, x, y);
    // The pixel a pointer half a pixel left of the board lies in is -1, not 0.
    emit boardPointerMoved(int(std::floor(x)), int(std::floor(y)));
}

void MainWindow::map_status_changed() {
    status_->set_map(editor_.state().last_map_file, editor_.state().dirty);
}

void MainWindow::map_written(const std::string& note) { status_->show_note(note); }

void MainWindow::focus_cursor_moved(const Rect& on_board) {
    // The new cell is set first, so that the placing that follows works from it.
    focus_cursor_->set_cell(QRect(on_board.x, on_board.y, on_board.w, on_board.h));
    place_focus_cursor();
}

// --- Snap and delete mode ----------------------------------------------------------------

void MainWindow::show_snap_mode() {
    const bool on = editor_.state().snap_on;
    snap_label_->setText(on ? "Snap to Grid ON" : "Snap to Grid OFF");
    // setStyleSheet replaces the whole sheet, so both branches must repeat the bold weight or it
    // would be lost on a switch.
    snap_label_->setStyleSheet(on ? "background: " + css_color(kSnapOnBack) + "; font-weight: bold;"
                                  : "background: transparent; font-weight: bold;");
}

void MainWindow::show_delete_mode() {
    const bool on = editor_.state().delete_mode;
    delete_label_->setText(on ? "Delete Mode ON" : "Delete Mode OFF");
    if (on) {
        delete_label_->set_colors(colors::red, colors::white);
    } else {
        // The desktop's own button face, as a command button would have.
        QColor face = QApplication::palette(delete_label_).color(QPalette::Button);
        // The face comes from the application's palette for this kind of widget, not from the
        // label's own, so the red of delete mode cannot be read back as the resting colour.
        delete_label_->set_colors(from_qcolor(face), colors::black);
    }
}

}  // namespace vellumar
