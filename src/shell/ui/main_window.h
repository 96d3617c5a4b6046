#pragma once
// Mainform: the left panel of image buttons, the board with its scroll bars, and the panels
// that appear over the board. It owns the editor's state and surfaces for the whole run and
// turns control events into calls on the rules.

#include <QMainWindow>
#include <QPointer>

#include "board/app_dir.h"
#include "board/board.h"
#include "board/editor_state.h"
#include "core/sound_cues.h"
#include "paint/paint_options.h"
#include "shell/ports.h"
#include "tiles/tileset_slot.h"

class QComboBox;
class QFrame;
class QLabel;
class QScrollBar;

namespace vellumar {

class FolderChooser;
class ImageButton;
class NewMapFrame;
class SettingsPanel;
class SurfaceView;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Loads the window hidden: every start-up default runs here, the first board is drawn
    // and the music starts.
    MainWindow(const AppDir& app_dir, Ports ports);
    ~MainWindow() override;

    EditorState& state() { return state_; }
    Board& board() { return board_; }
    const TilesetSlots& tileset_slots() const { return tileset_slots_; }
    SoundCues& sound() { return sound_; }
    const AppDir& app_dir() const { return app_dir_; }
    SurfaceView* board_view() const { return board_view_; }
    ColorRef focus_cursor_color() const { return focus_cursor_color_; }
    bool focus_cursor_visible() const { return focus_cursor_visible_; }
    FolderChooser* folder_chooser() const;
    int effects_panel_width() const { return effects_panel_width_; }
    const QString& grayscale_channel() const { return grayscale_channel_; }

    // Tells the board view what changed on Map since it last looked.
    void show_board_changes();

signals:
    // The program ends at once when this is emitted.
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_left_panel();
    void build_board_area();
    void build_paint_panel();
    void build_panels();
    void apply_startup_defaults();

    // Handlers, one per control and event.
    void new_map_released();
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
    void scroll_changed();
    void set_settings_link_colour(ColorRef colour);

    AppDir app_dir_;
    Ports ports_;
    EditorState state_;
    Board board_;
    TilesetSlots tileset_slots_;
    PaintState paint_;
    SoundCues sound_;
    std::string tiles_folder_;
    ColorRef focus_cursor_color_ = colors::red;
    bool focus_cursor_visible_ = true;
    bool paint_changed_ = false;
    int effects_panel_width_ = 0;
    QString grayscale_channel_;

    QWidget* central_ = nullptr;
    QFrame* left_panel_ = nullptr;
    ImageButton* new_map_button_ = nullptr;
    QLabel* settings_link_ = nullptr;
    QFrame* settings_shape_ = nullptr;
    SurfaceView* board_view_ = nullptr;
    QScrollBar* h_scroll_ = nullptr;
    QScrollBar* v_scroll_ = nullptr;
    QFrame* paint_panel_ = nullptr;
    QComboBox* brush_size_list_ = nullptr;
    QLabel* left_colour_swatch_ = nullptr;
    QLabel* right_colour_swatch_ = nullptr;
    NewMapFrame* new_map_frame_ = nullptr;
    SettingsPanel* settings_ = nullptr;
    QPointer<FolderChooser> folder_chooser_;
};

// A ColorRef as a Qt colour, and as a style-sheet colour name.
QColor to_qcolor(ColorRef colour);
QString css_color(ColorRef colour);

}  // namespace vellumar
