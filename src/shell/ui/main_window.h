#pragma once
// Mainform: the left panel of image buttons, the board with its scroll bars, and the panels
// that appear over the board. It holds the Editor, turns each control's event into the
// editor's call for it and shows what the editor says changed.

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

#include "board/board_position.h"
#include "core/mouse_button.h"
#include "core/zoom.h"
#include "shell/editor.h"
#include "shell/editor_view.h"
#include "shell/ports.h"
#include "shell/ui/button_art.h"

class QFrame;
class QLabel;
class QMimeData;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWheelEvent;

namespace vellumar {

class ClickLabel;
class CustomRotationPanel;
class EffectsPanel;
class FocusCursor;
class FolderChooser;
class HelpPanel;
class PreviewWindow;
class ImageButton;
class MapCheckBar;
class PaintPanel;
class NewMapFrame;
class SettingsPanel;
class SlotDisplay;
class StatusLine;
class SurfaceView;
class TileAssignPanel;
class TilesetWindow;

class MainWindow : public QMainWindow, public EditorView {
    Q_OBJECT
public:
    // Loads the window hidden: every start-up default runs here, the first board is drawn
    // and the music starts.
    MainWindow(const AppDir& app_dir, Ports ports);
    ~MainWindow() override;

    Editor& editor() { return editor_; }
    // The open tile-set window, or null.
    TilesetWindow* tileset_window() const;
    SurfaceView* board_view() const { return board_view_; }
    // The board's zoom in percent: 100 at first.
    int zoom_percent() const { return zoom_.percent(); }
    ColorRef focus_cursor_color() const;
    bool focus_cursor_visible() const;
    ColorRef settings_link_colour() const { return settings_link_colour_; }
    FocusCursor* focus_cursor() const { return focus_cursor_; }
    // FramePaint, made the first time Paint mode shows it; null until then.
    PaintPanel* paint_panel() const { return paint_panel_; }
    PreviewWindow* preview_window() const { return preview_window_; }
    MapCheckBar* map_check() const { return map_check_; }
    StatusLine* status_line() const { return status_; }
    FolderChooser* folder_chooser() const;
    // The Effects panel's, as it shows them: the panel, with the Custom panels, is made the
    // first time one of them is needed.
    int effects_panel_width();
    QString grayscale_channel();

    // Stores the open window's bars in its slot and closes it; nothing when none is open.
    void close_tileset_window() { editor_.close_tileset_window(); }

    // What the editor says changed.
    void board_changed() override;
    void slots_changed() override;
    void focus_cursor_moved(const Rect& on_board) override;
    void custom_panel_opened(SlotSide side) override;
    void custom_panels_moved(PanelSwitch panels) override;
    void layer_mode_changed() override { show_layer_buttons(); }
    void edit_mode_changed(const ModeView& view) override;
    void editing_bars_reset() override;
    void paint_colors_changed() override;
    void snap_mode_changed() override { show_snap_mode(); }
    void delete_mode_changed() override { show_delete_mode(); }
    void tileset_window_closed() override;
    void map_status_changed() override;
    void map_written(const std::string& note) override;
    std::string angle_text(SlotSide side) override;
    void set_angle_text(SlotSide side, const std::string& text) override;
    bool anti_alias() override;

signals:
    // The program ends at once when this is emitted.
    void programEnded();
    // For a status line: the board pixel (x, y) is now under the pointer (it moved, or the
    // board moved beneath it); the pointer left the board; the zoom is now `percent` %.
    void boardPointerMoved(int x, int y);
    void boardPointerLeft();
    void zoomChanged(int percent);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Escape and Enter that no control took (main_window_keys.cpp).
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // One map file dropped on the window opens as Open Map opens it.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Opens tile set `index` (0..4) in a fresh tile-set window, closing any open one.
    void open_tileset_window(int index);

    void build_left_panel();
    void build_board_area();
    void build_paint_panel();
    PaintPanel& made_paint_panel();
    SettingsPanel& settings_panel();
    // The New Map frame, the help panel and Tile Assign are made the first time they open: a
    // start that never shows them does not wait for them.
    NewMapFrame& new_map_frame();
    HelpPanel& help_panel();
    TileAssignPanel& tile_assign_panel();
    void build_tile_controls();
    // An image button of the left panel, and its pressed image, at height y. Its release
    // runs `operation`, shows the top picture again and plays `cue`.
    ImageButton* add_image_button(const QString& name, const QString& pressed_name,
                                  ButtonGlyph glyph, const QString& caption, int y,
                                  std::function<void()> operation, const char* cue);
    void build_top_bar();
    void build_file_buttons();
    // The command buttons the image buttons stand for, out of sight beyond the panel.
    void build_hidden_commands();
    // The window's shortcuts and the board's keys (main_window_keys.cpp).
    void build_shortcuts();
    ImageButton* left_panel_button(const char* name) const;
    bool board_takes_keys() const;
    // Escape: false when nothing was open to close.
    bool close_top_panel();
    void place_panel_foot(int panel_height);
    // The panels over the board keep inside a short window, above the foot band where the
    // status line and HScroll1 lie, which starts at `room_bottom`.
    void place_panels_over_board(int room_bottom);
    void apply_startup_defaults();

    // Handlers, one per control and event.
    void new_map_clicked();  // Command8
    void create_clicked();
    void cancel_new_map_clicked();
    void settings_clicked();
    void settings_ok_clicked();
    void music_clicked();
    void effects_clicked();
    void browse_clicked();
    void folder_chosen(const QString& folder);
    void cursor_visible_clicked();
    void cursor_colour_clicked(int index);
    void undo_bar_switch_clicked();   // Check2
    void layer_bar_switch_clicked();  // Check3
    void help_clicked();              // cmdHelp
    void help_close_clicked();        // Command2
    void scroll_changed();
    // The scroll bars reach the board's far edges, whatever the board's size and the
    // window's: the ranges a new board sets, or more for a larger board.
    void fit_scroll_ranges();
    // The board view over the part of the board the scroll bars show, and the focus cursor
    // over its cell of the board.
    void place_board_view();
    void place_focus_cursor();

    // The wheel, zoom and pan over the board (main_window_navigation.cpp).
    void build_navigation();
    void board_wheel_turned(QPoint angle_delta, Qt::KeyboardModifiers modifiers, QPointF at);
    // The wheel over the bare room beside a board smaller than it, as over the board: a
    // zoom out leaves the pointer there. False for a wheel over anything else.
    bool room_wheel_turned(QWheelEvent* event);
    void board_panned(int dx, int dy);
    // Zooms so that the board spot under `at` (in the window, inside the board's room) stays
    // there.
    void zoom_about(Zoom zoom, QPoint at);
    void zoom_about_centre(Zoom zoom);
    // The board from `origin` on (zoomed pixels), as far as the bars reach; the bars follow,
    // and their change commits the board as theirs always does.
    void scroll_board_to(QPoint origin);
    // Where the board view may lie: right of the left panel and left of VScroll1.
    QRect board_room() const;
    // Tells boardPointerMoved the board pixel now under a pointer that rests over the board
    // while the board moves beneath it.
    void report_board_pointer();
    void set_settings_link_colour(ColorRef colour);
    void tile_assign_clicked();  // Cmdtileassign
    void tileset_file_chosen(int index, const QString& file_name);
    void tile_assign_ok_clicked();

    void board_mouse_move(MouseButton buttons, float x, float y);
    void show_snap_mode();
    void show_delete_mode();
    // Undo and redo pink, as a press on either or a move over their frame leaves them.
    void show_undo_labels_at_rest();
    // The window's background: the undo and redo labels pink, the layer labels by the mode.
    void reset_hover_colours();

    // Turning, flipping and the layer switch (main_window_transform.cpp).
    void build_transform_controls();
    void make_transform_panels();
    void custom_close_clicked(SlotSide side);
    void show_layer_buttons();
    // Pointer moves over the left panel and the board put the slot captions and the
    // Custom panels' labels back to their colours.
    void restore_slot_captions();
    void reset_custom_panel_hover();
    // Both "R" buttons back to light red.
    void show_turn_buttons_at_rest();
    // Check1's click handling runs only when the box changes.
    void set_cursor_box(bool ticked);

    // The one map file a drag holds, or "" when it holds anything else.
    QString dragged_map(const QMimeData* data) const;

    void show_preview();
    // The preview in place of the main window: imgpreview and the paint panel's "PREVIEW ".
    void preview_in_place();
    void preview_closed();

    Ports ports_;
    Editor editor_;

    QWidget* central_ = nullptr;
    QFrame* left_panel_ = nullptr;
    QLabel* panel_picture_ = nullptr;      // Image14
    ClickLabel* settings_link_ = nullptr;  // lblSettings
    QFrame* settings_shape_ = nullptr;
    QWidget* board_edges_[2] = {};  // Line1 (left), Line2 (top)
    ColorRef settings_link_colour_ = kNoPixel;
    SurfaceView* board_view_ = nullptr;
    QScrollBar* h_scroll_ = nullptr;
    QScrollBar* v_scroll_ = nullptr;
    // The zoomed board pixel at the view's corner: the bars' steps, or between them after a
    // pan or a zoom about a point.
    QPoint board_origin_;
    Zoom zoom_;
    bool bars_following_ = false;  // the bars move to show a pan or a zoom
    // Successive zooms about one pointer position keep the spot the first found under it.
    struct ZoomAnchor {
        QPoint at{-1, -1};
        QPoint origin;
        Zoom zoom;
        BoardSpot x, y;
    } zoom_anchor_;
    QPoint wheel_turn_;  // eighths of a degree turned short of a whole notch
    QRadioButton* tileset_option_ = nullptr;
    QRadioButton* paint_option_ = nullptr;
    std::unique_ptr<ButtonPictureQueue> button_pictures_;  // while the window builds itself
    PaintPanel* paint_panel_ = nullptr;                    // until first shown, none
    std::string first_brush_size_;          // what the first brush-size option put in cboSize
    NewMapFrame* new_map_frame_ = nullptr;  // until first shown, none
    SlotDisplay* slot_views_[2] = {};
    TileAssignPanel* tile_assign_ = nullptr;  // until first shown, none
    QPointer<TilesetWindow> tileset_window_;
    SettingsPanel* settings_ = nullptr;  // until first needed, none
    HelpPanel* help_ = nullptr;          // until first shown, none
    QPointer<FolderChooser> folder_chooser_;
    FocusCursor* focus_cursor_ = nullptr;
    QFrame* undo_bar_ = nullptr;
    QFrame* layer_bar_ = nullptr;
    QFrame* delete_bar_ = nullptr;
    QFrame* snap_bar_ = nullptr;
    ClickLabel* undo_label_ = nullptr;
    ClickLabel* redo_label_ = nullptr;
    ClickLabel* opaque_label_ = nullptr;
    ClickLabel* transparent_label_ = nullptr;
    ClickLabel* delete_label_ = nullptr;
    ClickLabel* snap_label_ = nullptr;
    QPushButton* snap_value_button_ = nullptr;
    PreviewWindow* preview_window_ = nullptr;

    QLabel* slot_captions_[2] = {};  // lblleft, lblright
    // Until first needed, none.
    EffectsPanel* effects_panel_ = nullptr;
    CustomRotationPanel* custom_panels_[2] = {};  // frmCustomL, frmCustomR
    MapCheckBar* map_check_ = nullptr;
    StatusLine* status_ = nullptr;  // lblStatus
};

}  // namespace vellumar
