#pragma once
// The editor: one open map with everything that works on it. It owns the editor's state, both
// board surfaces, both undo rings, the four tile-set slots, the two tile slots and the
// paint state, and reaches the platform through the ports. Each user event is one call,
// named for the event, whose body runs the rule's steps in order; what the window must show
// comes back through its EditorView. Plain C++: the window turns Qt events into these calls.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/new_board.h"
#include "board/transparent_layer.h"
#include "board/undo_history.h"
#include "core/mouse_button.h"
#include "core/sound_cues.h"
#include "core/surface.h"
#include "core/timer_port.h"
#include "files/map_files.h"
#include "filters/filter_list.h"
#include "paint/paint_mode.h"
#include "paint/paint_panel_host.h"
#include "paint/paint_state.h"
#include "paint/paint_strokes.h"
#include "shell/editor_view.h"
#include "shell/ports.h"
#include "state/app_dir.h"
#include "state/board.h"
#include "state/editor_state.h"
#include "tiles/tile_slot.h"
#include "tiles/tileset_files.h"
#include "tiles/tileset_slot.h"
#include "tiles/tileset_window_model.h"
#include "transform/turn_slot.h"

namespace vellumar {

// Timerrefresh's interval: Map catches up with Mapstore a moment after each change.
inline constexpr int kRefreshIntervalMs = 1;

// What Tile Assign's preview shows after a file was chosen in a list.
struct TilesetPreview {
    bool shown = false;  // the file's picture, in Editor::tile_preview()
    std::string error;   // why the picture could not be read; "" when it was, or not asked
};

class Editor : public PaintPanelHost {
public:
    // Nothing runs yet: start_up() runs the start-up defaults once the window is built.
    Editor(const AppDir& app_dir, Ports ports, EditorView& view);
    ~Editor() override;
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    // What the editor holds, for the window to show and for tests to look at.
    EditorState& state() { return state_; }
    Board& board() { return board_; }
    TileSlots& tile_slots() { return tile_slots_; }
    TilesetSlots& tileset_slots() { return tileset_slots_; }
    TilesetWindowState& tileset_window_state() { return tileset_window_state_; }
    PaintState& paint() { return paint_; }
    UndoRing& tile_ring() { return tile_ring_; }
    UndoRing& paint_ring() { return paint_ring_; }
    SoundCues& sound() { return sound_; }
    const AppDir& app_dir() const { return app_dir_; }
    // The folder maps are opened and saved in: txtSaveLoad shows it.
    const std::string& save_load_folder() const { return save_load_folder_; }
    // The folders of tile sets, the user's first, which Tile Assign's file lists show.
    const TilesetFolders& tileset_folders() const { return tileset_folders_; }
    // What the lists show: the tile sets in those folders now, each name once.
    std::vector<std::string> tileset_files() const;
    // picPreview: Tile Assign's preview of the file chosen last.
    const Surface& tile_preview() const { return tile_preview_; }
    // The open tile-set window's model, or null.
    TilesetWindowModel* tileset_window() const { return tileset_window_.get(); }
    // A turn holds the slot displays' refresh off while it redraws a store.
    bool display_refresh_held() const { return display_refresh_stops_ > 0; }

    // The start-up defaults that are the editor's, in their order: the save/load folder from
    // path.txt, the snap width, the tile-set slots, the tile-set folders, the music, the first
    // board, the modes and the paint defaults.
    void start_up();

    // --- The board (editor_board.cpp) --------------------------------------------------
    void board_mouse_down(MouseButton button, float x, float y);
    void board_mouse_move(MouseButton buttons, float x, float y);
    // In either mode the board then has unsaved changes.
    void board_mouse_up(MouseButton button, float x, float y);
    // F2 undo, F3 redo, F4 Opaque, F5 Transparent (in TileSet mode only), in the board's key
    // codes.
    void board_key_down(int key_code);
    // Map takes Mapstore's drawing and the window shows what that changed: Timerrefresh's
    // tick, and the first step of every handler that refreshes the board.
    void commit_board();
    void undo_clicked();
    void redo_clicked();
    void snap_mode_clicked();
    void snap_value_clicked();
    void delete_mode_clicked();
    // cmdCreate: a new board of the chosen type.
    void create_clicked(BoardType type);

    // --- Tile sets and the slots (editor_tiles.cpp) ------------------------------------
    // Tile set `index` (0..4) in a fresh tile-set window, closing any open one: the model
    // the window shows.
    std::shared_ptr<TilesetWindowModel> open_tileset_window(int index);
    // Stores the open window's bars in its slot and closes it; nothing when none is open.
    void close_tileset_window();
    // A file chosen in Tile Assign's list `index` (0..3).
    TilesetPreview tileset_file_chosen(int index, const std::string& file_name, bool preview_on);
    // The slot displays show the top-left of the stores again (the display refresh), unless
    // a turn holds it off.
    void show_slot_changes();

    // --- Turns, flips, filters and the layer switch (editor_transform.cpp) --------------
    void slot_display_released(SlotSide side, MouseButton button);
    // "R" of a Custom panel, and Enter in the left one's box.
    void turn_clicked(SlotSide side);
    void custom_close_clicked(SlotSide side);
    void flip_right_clicked();
    void flip_up_clicked();
    void remove_clicked();
    // Runs the list's selected entry with the settings the frames hold now.
    void effectlist_double_clicked(std::string_view entry, const FilterSettings& settings);
    void opaque_clicked();
    void transparent_clicked();

    // --- Paint mode (editor_paint.cpp) ---------------------------------------------------
    // OptPaint and OptTileset: each runs only when it becomes selected.
    void paint_option_clicked();
    void tileset_option_clicked();
    void tool_clicked(int index) override;
    void ripple_clicked(int number) override;
    std::string brush_option_clicked(int index) override;
    bool brush_size_typed(const std::string& text) override;
    void fill_type_clicked(int index) override;
    ColorRef color_box_clicked(SlotSide side) override;
    ColorRef paint_color(SlotSide side) const override;
    ColorRef tool_button_color(int index) const override;

    // --- Files and settings (editor_files.cpp) -------------------------------------------
    void open_clicked();
    // A map file dropped on the window: Open's steps after its dialog, with its question
    // about unsaved changes first.
    void map_dropped(const std::string& path);
    void save_clicked();
    // "Export for the game" and Ctrl+E.
    void export_clicked();
    // The main window is closing: false when the map must stay open (a save cancelled or
    // failed, or the question left without an answer).
    bool close_requested();
    void music_clicked();
    void effects_clicked();
    // The folder chooser's "OK": path.txt takes the folder.
    void folder_chosen(const std::string& folder);
    // "Undo steps": both rings become that deep (3 .. 100).
    void undo_steps_changed(int steps);

private:
    // What a turn asks of its surroundings: the window's boxes, and the editor's own
    // tile-set window and display refresh.
    class TurnSurroundings : public TurnHost {
    public:
        explicit TurnSurroundings(Editor& editor) : editor_(editor) {}
        std::string angle_text(SlotSide side) override;
        void set_angle_text(SlotSide side, const std::string& text) override;
        bool anti_alias() override;
        void close_tileset_window() override;
        void stop_display_refresh() override;
        void start_display_refresh() override;
        void show_custom_panel(SlotSide side) override;

    private:
        Editor& editor_;
    };

    // draw_new_board, and the window showing it: the first board and every Create.
    void draw_board();
    // Timerrefresh: commit Map on the next tick.
    void start_refresh();
    // The ring of the current edit mode takes the step; only a step taken plays the cue.
    void step_history(bool (UndoRing::*step)(Board&));
    // After a mode switch: the window shows it, then what the switch asked of the editor.
    void change_mode(const ModeView& view);
    // What a new board and an opened map share: paint changes dropped, the editing bars
    // shown, TileSet mode.
    void back_to_tileset_mode();
    void show_paint_event(const PaintEventResult& result);
    TurnContext turn_context();
    LayerSwitchContext layer_switch_context();
    // A failed save, told: the file and the reason; the map stays open.
    void tell_save_failure(const MapSaveError& error);
    // A save went through: the status line names the file and tells it was written.
    void tell_saved();
    // Before another map takes the board: the question about unsaved changes, and the save
    // it may run. False when the board must stay.
    bool may_replace_board();
    // The map at path onto the board, as Open Map puts it there.
    void open_file(const std::string& path);

    AppDir app_dir_;
    Ports ports_;
    EditorView& view_;
    EditorState state_;
    Board board_;
    UndoRing tile_ring_;
    UndoRing paint_ring_;
    TilesetSlots tileset_slots_;
    TileSlots tile_slots_;
    TilesetWindowState tileset_window_state_;
    PaintState paint_;
    SoundCues sound_;
    PaintContext paint_context_{state_, paint_, board_, paint_ring_, tile_ring_, ports_.dialogs};
    TurnSurroundings turn_surroundings_{*this};
    std::unique_ptr<Timer> refresh_timer_;  // Timerrefresh: one tick after each change
    std::shared_ptr<TilesetWindowModel> tileset_window_;
    int display_refresh_stops_ = 0;
    std::string save_load_folder_;
    std::string export_folder_;  // of the last export; "" until one was written
    TilesetFolders tileset_folders_;
    Surface tile_preview_{169, 217, false, false};  // picPreview
};

}  // namespace vellumar
