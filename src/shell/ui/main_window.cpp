#include "shell/ui/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QWheelEvent>
#include <algorithm>

#include "board/ui/focus_cursor.h"
#include "board/ui/folder_chooser.h"
#include "board/ui/new_map_frame.h"
#include "core/ui/qt_colors.h"
#include "core/ui/surface_view.h"
#include "files/ui/map_check_bar.h"
#include "paint/ui/paint_panel.h"
#include "shell/ui/button_art.h"
#include "shell/ui/click_label.h"
#include "shell/ui/effects_panel.h"
#include "shell/ui/filter_settings_area.h"
#include "shell/ui/help_panel.h"
#include "shell/ui/image_button.h"
#include "shell/ui/line_shape.h"
#include "shell/ui/main_window_layout.h"
#include "shell/ui/settings_panel.h"
#include "shell/ui/slot_display.h"
#include "shell/ui/status_line.h"
#include "shell/ui/window_art.h"
#include "tiles/ui/tile_assign_panel.h"
#include "tiles/ui/tileset_window.h"

namespace vellumar {
using namespace layout;

MainWindow::MainWindow(const AppDir& app_dir, Ports ports)
    : ports_(ports), editor_(app_dir, ports, *this) {
    setObjectName("Mainform");
    setWindowTitle("The Vellumar (By Odrel) Worms Armageddon / WWP map maker");
    // The program gives all its windows the icon; a window made without it wears its own.
    if (QApplication::windowIcon().isNull()) setWindowIcon(program_icon(app_dir));
    setCursor(program_cursor(app_dir));
    central_ = new QWidget(this);
    central_->setObjectName("MainformClient");
    central_->setAutoFillBackground(true);
    QPalette palette = central_->palette();
    palette.setColor(QPalette::Window, to_qcolor(colors::light_cyan));
    central_->setPalette(palette);
    central_->setMouseTracking(true);
    central_->installEventFilter(this);
    setCentralWidget(central_);
    setAcceptDrops(true);
    resize(1280, 800);

    // The image buttons' pictures are drawn beside the building, and put in at its end.
    button_pictures_ = std::make_unique<ButtonPictureQueue>(kButtonSize);
    build_board_area();
    build_left_panel();
    build_file_buttons();
    build_tile_controls();
    build_paint_panel();
    build_top_bar();
    build_transform_controls();
    build_hidden_commands();
    map_check_ = new MapCheckBar(editor_.board().mapstore, ports_.timers, central_);
    connect(map_check_, &MapCheckBar::exportClicked, this, [this] { editor_.export_clicked(); });
    status_ = new StatusLine(ports_.timers, central_);
    connect(this, &MainWindow::boardPointerMoved, status_, [this](int x, int y) {
        const Surface& map = editor_.board().map;
        status_->set_pointer(board_pixel_at(float(x), float(y), map.width(), map.height()));
    });
    connect(this, &MainWindow::boardPointerLeft, status_,
            [this] { status_->set_pointer(std::nullopt); });
    connect(this, &MainWindow::zoomChanged, status_, &StatusLine::set_zoom);
    build_shortcuts();
    apply_startup_defaults();
    button_pictures_->finish();
    button_pictures_.reset();
}

MainWindow::~MainWindow() {
    // The tile-set window shows the editor's model; both go with this window.
    delete tileset_window_.data();
}

TilesetWindow* MainWindow::tileset_window() const { return tileset_window_.data(); }

FolderChooser* MainWindow::folder_chooser() const { return folder_chooser_.data(); }

ColorRef MainWindow::focus_cursor_color() const { return focus_cursor_->color(); }

// isHidden reads the cursor's own show or hide setting, so the answer does not depend on whether
// the window around it is on screen.
bool MainWindow::focus_cursor_visible() const { return !focus_cursor_->isHidden(); }

void MainWindow::build_board_area() {
    board_view_ = new SurfaceView(editor_.board().map, central_);
    board_view_->setObjectName("Map");
    board_view_->setMouseTracking(true);
    connect(
        board_view_, &SurfaceView::mousePressed, this,
        [this](MouseButton button, float x, float y) { editor_.board_mouse_down(button, x, y); });
    connect(board_view_, &SurfaceView::mouseMoved, this, &MainWindow::board_mouse_move);
    connect(board_view_, &SurfaceView::mouseReleased, this,
            [this](MouseButton button, float x, float y) { editor_.board_mouse_up(button, x, y); });
    connect(board_view_, &SurfaceView::keyPressed, this,
            [this](int key_code) { editor_.board_key_down(key_code); });
    build_navigation();
    focus_cursor_ = new FocusCursor(board_view_);
    // The pink edges frame the view, not the board: they stay when it scrolls beneath them.
    const char* edge_names[2] = {"Line1", "Line2"};
    for (int i = 0; i < 2; ++i) {
        board_edges_[i] = new LineShape(edge_names[i], colors::pink, Qt::SolidLine, central_);
    }

    h_scroll_ = new QScrollBar(Qt::Horizontal, central_);
    h_scroll_->setObjectName("HScroll1");
    h_scroll_->setPageStep(2);
    h_scroll_->resize(520, 20);
    v_scroll_ = new QScrollBar(Qt::Vertical, central_);
    v_scroll_->setObjectName("VScroll1");
    v_scroll_->setPageStep(2);
    connect(h_scroll_, &QScrollBar::valueChanged, this, &MainWindow::scroll_changed);
    connect(v_scroll_, &QScrollBar::valueChanged, this, &MainWindow::scroll_changed);
}

// The settings panel is made the first time it is needed. Until then its controls hold what
// they were made with: only the user changes them, except the focus cursor's box, which
// Paint mode clears (set_cursor_box).
SettingsPanel& MainWindow::settings_panel() {
    if (settings_) return *settings_;
    settings_ = new SettingsPanel(central_);
    settings_->move(kSettingsPanelPlace);
    settings_->hide();
    settings_->save_load_folder->setText(QString::fromStdString(editor_.save_load_folder()));
    settings_->cursor_colour->setCurrentIndex(0);  // red, as the focus cursor is at first
    settings_->music_button->setText(switch_caption(editor_.state().music_on));
    settings_->effects_button->setText(switch_caption(editor_.state().effects_on));
    connect(settings_->ok_button, &QPushButton::clicked, this, &MainWindow::settings_ok_clicked);
    connect(settings_->music_button, &QPushButton::clicked, this, &MainWindow::music_clicked);
    connect(settings_->effects_button, &QPushButton::clicked, this, &MainWindow::effects_clicked);
    connect(settings_->browse_button, &QPushButton::clicked, this, &MainWindow::browse_clicked);
    connect(settings_->cursor_visible, &QCheckBox::clicked, this,
            &MainWindow::cursor_visible_clicked);
    connect(settings_->cursor_colour, &QComboBox::activated, this,
            &MainWindow::cursor_colour_clicked);
    connect(settings_->undo_bar_visible, &QCheckBox::clicked, this,
            &MainWindow::undo_bar_switch_clicked);
    connect(settings_->layer_bar_visible, &QCheckBox::clicked, this,
            &MainWindow::layer_bar_switch_clicked);
    connect(settings_->help_button, &QPushButton::clicked, this, &MainWindow::help_clicked);
    connect(settings_->undo_steps, &QSpinBox::valueChanged, this,
            [this](int steps) { editor_.undo_steps_changed(steps); });
    return *settings_;
}

NewMapFrame& MainWindow::new_map_frame() {
    if (!new_map_frame_) {
        new_map_frame_ = new NewMapFrame(central_);
        new_map_frame_->move(kBoardLeft + 40, 60);
        new_map_frame_->hide();
        connect(new_map_frame_, &NewMapFrame::createClicked, this, &MainWindow::create_clicked);
        connect(new_map_frame_, &NewMapFrame::cancelClicked, this,
                &MainWindow::cancel_new_map_clicked);
    }
    return *new_map_frame_;
}

HelpPanel& MainWindow::help_panel() {
    if (!help_) {
        help_ = new HelpPanel(editor_.sound(), central_);
        help_->move(kSettingsPanelPlace);  // over the settings panel
        help_->hide();
        connect(help_->close_button, &QPushButton::clicked, this, &MainWindow::help_close_clicked);
    }
    return *help_;
}

void MainWindow::apply_startup_defaults() {
    // The editor's defaults, in their order, with the first board; then what the window
    // shows of them, and its own.
    editor_.start_up();
    // The save/load folder is shown when the settings panel is made.
    // The brush-size list is filled, and the colour boxes show the colours, when the paint
    // panel is made.
    // The focus cursor is red (the settings panel's list shows it once made).
    focus_cursor_->set_color(kCursorColours[0].colour);
    // The effects panel's width and the grayscale channel are set when the panel is made.
    // The first brush-size option and the first fill-type option, with their handling.
    first_brush_size_ = editor_.brush_option_clicked(0);
    editor_.fill_type_clicked(0);
}

void MainWindow::board_changed() {
    fit_scroll_ranges();  // an opened map, an undo or a new board may change the size
    place_board_view();
    board_view_->sync();
    if (map_check_) map_check_->board_changed();
}

void MainWindow::slots_changed() {
    for (SurfaceView* view : slot_views_) view->sync();
}

// --- New Map ---------------------------------------------------------------------------

void MainWindow::new_map_clicked() {
    board_view_->setEnabled(false);
    new_map_frame().show();
    new_map_frame_->raise();
    new_map_frame_->focus_selected_type();
}

void MainWindow::cancel_new_map_clicked() {
    board_view_->setEnabled(true);
    new_map_frame_->hide();
}

void MainWindow::create_clicked() {
    board_view_->setEnabled(true);
    new_map_frame_->hide();
    editor_.create_clicked(new_map_frame_->selected_type());
}

// --- Settings ----------------------------------------------------------------------------

void MainWindow::set_settings_link_colour(ColorRef colour) {
    // settings_link_colour_ starts as kNoPixel, so the first real colour passes this test and
    // styles both the link and its frame.
    if (colour == settings_link_colour_) return;  // pointer moves repeat it
    settings_link_colour_ = colour;
    settings_link_->setStyleSheet("color: " + css_color(colour) +
                                  "; font-weight: bold; font-size: 14px;");
    settings_shape_->setStyleSheet("#Shape1 { background: #E8FFFF; border: 2px solid " +
                                   css_color(colour) + "; border-radius: 4px; }");
}

void MainWindow::settings_clicked() {
    editor_.commit_board();
    settings_panel().show();
    settings_->raise();
    if (help_ && !help_->isHidden()) help_->raise();  // the help panel stays over the settings
    editor_.sound().play_cue("assign.wav");
    set_settings_link_colour(colors::orange);
}

void MainWindow::settings_ok_clicked() {
    settings_->hide();
    editor_.sound().play_cue("assign.wav");
}

void MainWindow::music_clicked() {
    editor_.music_clicked();
    settings_panel().music_button->setText(switch_caption(editor_.state().music_on));
}

void MainWindow::effects_clicked() {
    editor_.effects_clicked();
    settings_panel().effects_button->setText(switch_caption(editor_.state().effects_on));
}

void MainWindow::browse_clicked() {
    if (folder_chooser_) {
        folder_chooser_->raise();
        folder_chooser_->activateWindow();
        return;
    }
    folder_chooser_ = new FolderChooser(settings_panel().save_load_folder->text(), this);
    connect(folder_chooser_, &FolderChooser::folderChosen, this, &MainWindow::folder_chosen);
    folder_chooser_->show();
}

void MainWindow::folder_chosen(const QString& folder) {
    editor_.folder_chosen(folder.toStdString());
    if (settings_) {
        settings_->save_load_folder->setText(QString::fromStdString(editor_.save_load_folder()));
    }
}

void MainWindow::cursor_visible_clicked() {
    editor_.sound().play_cue("right.wav");
    focus_cursor_->setVisible(settings_panel().cursor_visible->isChecked());
}

void MainWindow::cursor_colour_clicked(int index) {
    editor_.sound().play_cue("left.wav");
    if (index >= 0 && index < int(std::size(kCursorColours))) {
        focus_cursor_->set_color(kCursorColours[index].colour);
    }
}

// The taskbar switches act only when clicked: modes, Open and New Map show the bars
// whatever the boxes say.
void MainWindow::undo_bar_switch_clicked() {
    editor_.sound().play_cue("right.wav");
    undo_bar_->setVisible(settings_panel().undo_bar_visible->isChecked());
}

void MainWindow::layer_bar_switch_clicked() {
    editor_.sound().play_cue("right.wav");
    layer_bar_->setVisible(settings_panel().layer_bar_visible->isChecked());
}

void MainWindow::help_clicked() {
    editor_.commit_board();
    editor_.sound().play_cue("assign.wav");
    help_panel().show();
    help_->raise();
}

void MainWindow::help_close_clicked() {
    editor_.sound().play_cue("assign.wav");
    help_->hide();
}

// --- Window ------------------------------------------------------------------------------

void MainWindow::scroll_changed() {
    // A bar moved by hand, by the wheel or by a new range puts the board on its step.
    if (!bars_following_) {
        board_origin_ = QPoint(kScrollStep * h_scroll_->value(), kScrollStep * v_scroll_->value());
    }
    place_board_view();
    editor_.commit_board();
}

// The view shows the board from its edge at scroll 0 to the scroll bars, at its zoom.
void MainWindow::fit_scroll_ranges() {
    const Board& board = editor_.board();
    const QRect room = board_room();
    h_scroll_->setMaximum(zoomed_scroll_range(board.h_scroll_max, board.map.width(), room.width(),
                                              kScrollStep, zoom_));
    v_scroll_->setMaximum(zoomed_scroll_range(board.v_scroll_max, board.map.height(),
                                              h_scroll_->y() - kBoardTop, kScrollStep, zoom_));
    // A pan may have left the board between the last two steps of a shorter range.
    board_origin_ = QPoint(std::min(board_origin_.x(), kScrollStep * h_scroll_->maximum()),
                           std::min(board_origin_.y(), kScrollStep * v_scroll_->maximum()));
}

QRect MainWindow::board_room() const {
    return QRect(QPoint(kBoardLeft, kBoardTop), QPoint(v_scroll_->x() - 1, central_->height() - 1));
}

// The board's corner lies at (145, 9) less its origin: 46 pixels per scroll step at every
// zoom. The view shows the part of it right of the left panel and left of VScroll1, and stays
// there: it never lies under them, whatever the scroll.
void MainWindow::place_board_view() {
    const QRect room = board_room();
    const Surface& map = editor_.board().map;
    const QRect board(room.topLeft() - board_origin_,
                      QSize(zoom_.zoomed(map.width()), zoom_.zoomed(map.height())));
    const QRect shown = room & board;
    board_view_->show_part(shown.isEmpty() ? QRect(room.topLeft(), QSize(0, 0)) : shown,
                           board_origin_, zoom_);
    place_focus_cursor();
    report_board_pointer();
}

void MainWindow::place_focus_cursor() { focus_cursor_->place(*board_view_); }

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    int inner_width = central_->width();
    int inner_height = central_->height();
    v_scroll_->setGeometry(inner_width - 20, kTopBarBottom, 20, std::max(40, inner_height - 50));
    h_scroll_->move(inner_width - 540, inner_height - 20);
    fit_scroll_ranges();
    left_panel_->resize(kLeftPanelWidth, inner_height);
    // FramePaint covers the left panel below the mode options.
    if (paint_panel_) {
        paint_panel_->resize(paint_panel_->width(), std::max(0, inner_height - kPaintPanelTop));
    }
    place_panel_foot(inner_height);
    board_edges_[0]->setGeometry(kBoardLeft - kBoardEdge, kBoardTop - kBoardEdge, kBoardEdge,
                                 std::max(0, inner_height - kBoardTop + kBoardEdge));
    board_edges_[1]->setGeometry(kBoardLeft - kBoardEdge, kBoardTop - kBoardEdge,
                                 std::max(0, inner_width - kBoardLeft + kBoardEdge), kBoardEdge);
    place_board_view();
    place_panels_over_board(h_scroll_->y());
    // The status line takes the foot of the board's room, up to HScroll1: the row the
    // scroll bars count as out of view.
    status_->setGeometry(kBoardLeft, h_scroll_->y(), std::max(0, h_scroll_->x() - kBoardLeft),
                         h_scroll_->height());
    // The map check takes the top bar's right end, past the snap controls.
    if (map_check_) {
        map_check_->set_room(snap_bar_->geometry().right() + 1 + kTopBarGap,
                             inner_width - kTopBarRightMargin);
    }
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The desktop's colours changed.
    if (event->type() == QEvent::PaletteChange && delete_label_) show_delete_mode();
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        editor_.commit_board();
        close_tileset_window();
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == panel_picture_ && event->type() == QEvent::MouseMove) {
        set_settings_link_colour(colors::orange);
        if (effects_panel_) effects_panel_->underline_filter_settings(false);
        return true;  // the picture's own move, not the panel's
    } else if (watched == left_panel_ && event->type() == QEvent::MouseMove) {
        set_settings_link_colour(colors::orange);
        undo_label_->set_colors(colors::pink);
        restore_slot_captions();
        reset_custom_panel_hover();
        return true;  // the panel's own move: the window's background reset is not for it
    } else if (watched == undo_bar_ && event->type() == QEvent::MouseMove) {
        show_undo_labels_at_rest();
        return true;  // each bar's own move: the window's reset is for its background
    } else if (watched == layer_bar_ && event->type() == QEvent::MouseMove) {
        show_layer_buttons();
        return true;
    } else if (watched == central_ && event->type() == QEvent::MouseMove) {
        reset_hover_colours();
    } else if (watched == central_ && event->type() == QEvent::Wheel) {
        return room_wheel_turned(static_cast<QWheelEvent*>(event));
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!editor_.close_requested()) {
        event->ignore();
        return;
    }
    event->accept();
    emit programEnded();
}

}  // namespace vellumar
