// The main window's keyboard: the shortcuts of every editor (Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z,
// Ctrl+S, Ctrl+O, Ctrl+N, F1), the board's keys F2 to F5 wherever the focus is but in a text
// box, Escape for what lies on top, Enter on the focused button, and Tab through what shows.
// Each runs the handler of the control it stands for, with its cues; none acts in the middle
// of a handler that lets events run, whose keys are its own (Escape stops a mask build).

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>

#include "board/ui/new_map_frame.h"
#include "core/key_codes.h"
#include "core/ui/surface_view.h"
#include "files/ui/map_check_bar.h"
#include "shell/ui/click_label.h"
#include "shell/ui/custom_rotation_panel.h"
#include "shell/ui/effects_panel.h"
#include "shell/ui/help_panel.h"
#include "shell/ui/image_button.h"
#include "shell/ui/main_window.h"
#include "shell/ui/reading_order.h"
#include "shell/ui/settings_panel.h"
#include "tiles/ui/tile_assign_panel.h"
#include "tiles/ui/tileset_window.h"

namespace vellumar {
namespace {

bool is_text_box(const QWidget* w) {
    if (!w) return false;
    if (auto* combo = qobject_cast<const QComboBox*>(w)) return combo->isEditable();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QTextEdit*>(w);
}

}  // namespace

void MainWindow::build_shortcuts() {
    auto add = [this](QKeySequence keys, std::function<void()> run) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, run] {
            if (!ports_.event_loop.yielding()) run();
        });
    };
    // A text box keeps its own Ctrl+Z and Ctrl+Y: Qt gives them to it before these.
    add(Qt::CTRL | Qt::Key_Z, [this] {
        if (board_takes_keys()) editor_.undo_clicked();
    });
    for (QKeySequence redo :
         {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}) {
        add(redo, [this] {
            if (board_takes_keys()) editor_.redo_clicked();
        });
    }
    add(Qt::CTRL | Qt::Key_S, [this] { left_panel_button("imgSave")->click(); });
    add(Qt::CTRL | Qt::Key_O, [this] { left_panel_button("imgOpen")->click(); });
    add(Qt::CTRL | Qt::Key_N, [this] { left_panel_button("imgNewMap")->click(); });
    add(Qt::Key_F1, [this] { settings_panel().help_button->click(); });
    for (int i = 0; i < 4; ++i) {
        add(Qt::Key(Qt::Key_F2 + i), [this, i] {
            if (board_takes_keys()) editor_.board_key_down(function_key(2 + i));
        });
    }
}

ImageButton* MainWindow::left_panel_button(const char* name) const {
    return left_panel_->findChild<ImageButton*>(name);
}

// The board takes its keys but while New Map holds it off or a text box has the keyboard:
// there F2 and Ctrl+Z are the box's.
bool MainWindow::board_takes_keys() const {
    return board_view_->isEnabled() && !is_text_box(QApplication::focusWidget());
}

// Keys that no control took come here.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (ports_.event_loop.yielding()) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        close_top_panel();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Buttons take Space themselves; Enter presses them here.
        if (auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget())) {
            if (isAncestorOf(button) && button->isEnabled()) button->click();
            return;
        }
    }
    QMainWindow::keyPressEvent(event);
}

// The panel over the board that lies on top closes as its own "Close", "Cancel" or "O K !"
// would; with none open, the tile-set window closes as its close button would.
bool MainWindow::close_top_panel() {
    const QObjectList& layers = central_->children();
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        auto* panel = qobject_cast<QWidget*>(*layer);
        if (!panel || panel->isHidden()) continue;
        if (panel == help_) {
            help_->close_button->click();
        } else if (panel == settings_) {
            settings_->ok_button->click();
        } else if (panel == new_map_frame_) {
            new_map_frame_->findChild<QPushButton*>("cmdCancelNewMap")->click();
        } else if (panel == tile_assign_) {
            tile_assign_->findChild<QPushButton*>("cmdOK")->click();
        } else if (panel == custom_panels_[0] || panel == custom_panels_[1]) {
            static_cast<CustomRotationPanel*>(panel)->close_label->click();
        } else if (panel == effects_panel_) {
            continue;  // it closes with the Custom panel beneath it
        } else {
            continue;
        }
        return true;
    }
    return tileset_window_ && tileset_window_->escape_pressed();
}

// Tab and Shift+Tab: the left panel, the top bar, the board, then the panels open over it,
// each in reading order; only what the user can see, so never the command buttons beyond the
// left panel's edge or the controls under the paint panel.
bool MainWindow::focusNextPrevChild(bool next) {
    QList<QWidget*> chain = controls_in_reading_order(*left_panel_);
    for (QWidget* bar : {static_cast<QWidget*>(undo_bar_), static_cast<QWidget*>(layer_bar_),
                         static_cast<QWidget*>(delete_bar_), static_cast<QWidget*>(snap_bar_),
                         static_cast<QWidget*>(map_check_)}) {
        chain += controls_in_reading_order(*bar);
    }
    if (board_view_->isEnabled() && board_view_->isVisible()) chain.push_back(board_view_);
    QList<QWidget*> panels;
    for (QWidget* panel :
         {static_cast<QWidget*>(new_map_frame_), static_cast<QWidget*>(tile_assign_),
          static_cast<QWidget*>(settings_), static_cast<QWidget*>(help_),
          static_cast<QWidget*>(custom_panels_[0]), static_cast<QWidget*>(custom_panels_[1]),
          static_cast<QWidget*>(effects_panel_)}) {
        if (panel && panel->isVisible()) panels.push_back(panel);  // some are made on first use
    }
    sort_in_reading_order(panels);
    for (QWidget* panel : panels) chain += controls_in_reading_order(*panel);
    if (chain.isEmpty()) return false;

    // The control that has the focus, or the one whose part has it.
    QWidget* focus = QApplication::focusWidget();
    qsizetype at = -1;
    for (qsizetype i = 0; i < chain.size() && focus; ++i) {
        if (chain[i] == focus || chain[i]->isAncestorOf(focus)) at = i;
    }
    // A panel that closes with the keyboard inside hands it on from a control now hidden: the
    // board takes it back, as before the panel opened.
    const qsizetype board = chain.indexOf(board_view_);
    if (at < 0 && focus && !focus->isVisible() && board >= 0) {
        board_view_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    const qsizetype n = chain.size();
    const qsizetype to = at < 0 ? (next ? 0 : n - 1) : (at + (next ? 1 : n - 1)) % n;
    chain[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

}  // namespace vellumar
