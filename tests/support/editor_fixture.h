#pragma once
// One editor on scripted ports, with a view that writes down what the editor told it: a test
// acts as a user would (press, pick, turn, paint) and looks at the board, the slots, the cues
// and the calls.

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell/editor.h"
#include "support/fake_ports.h"

namespace vellumar::testing {

// The window, as a list of what it was told, with the boxes the rules read as plain values.
struct FakeEditorView : EditorView {
    // "board", "slots", "cursor", "show L" / "show R" (a Custom panel opened), "panels"
    // (the focus moved), "layer", "mode", "bars", "colours", "snap", "delete", "tileset closed",
    // "status" (the map's file or unsaved mark).
    std::vector<std::string> calls;
    std::vector<std::string> notes;  // each file written, as the status line tells it
    std::vector<ModeView> modes;
    std::vector<PanelSwitch> moves;  // each move of the focus that moved it
    Rect focus_cursor;
    std::map<SlotSide, std::string> angles{{SlotSide::Left, "90"}, {SlotSide::Right, "90"}};
    bool aa = false;
    // Runs after each call is written down, as the window would show it then.
    std::function<void(const std::string& call)> on_call;

    int count(const std::string& call) const {
        return int(std::count(calls.begin(), calls.end(), call));
    }

    void board_changed() override { tell("board"); }
    void slots_changed() override { tell("slots"); }
    void focus_cursor_moved(const Rect& on_board) override {
        focus_cursor = on_board;
        tell("cursor");
    }
    void custom_panel_opened(SlotSide side) override {
        tell(side == SlotSide::Left ? "show L" : "show R");
    }
    void custom_panels_moved(PanelSwitch panels) override {
        if (panels == PanelSwitch::None) return;
        moves.push_back(panels);
        tell("panels");
    }
    void layer_mode_changed() override { tell("layer"); }
    void edit_mode_changed(const ModeView& view) override {
        modes.push_back(view);
        tell("mode");
    }
    void editing_bars_reset() override { tell("bars"); }
    void paint_colors_changed() override { tell("colours"); }
    void snap_mode_changed() override { tell("snap"); }
    void delete_mode_changed() override { tell("delete"); }
    void tileset_window_closed() override { tell("tileset closed"); }
    void map_status_changed() override { tell("status"); }
    void map_written(const std::string& note) override { notes.push_back(note); }
    void tell(const std::string& call) {
        calls.push_back(call);
        if (on_call) on_call(call);
    }
    std::string angle_text(SlotSide side) override { return angles[side]; }
    void set_angle_text(SlotSide side, const std::string& text) override { angles[side] = text; }
    bool anti_alias() override { return aa; }
};

struct EditorFixture {
    FakeDialogs dialogs;
    FakePlayer cue, music;
    FakeEventLoop loop;
    FakeTimers timers;
    FakeEditorView view;
    Editor editor;
    EditorState& state = editor.state();
    Board& board = editor.board();
    TileSlots& tile_slots = editor.tile_slots();  // not "slots": a Qt keyword
    UndoRing& ring = editor.tile_ring();  // the tile ring; the paint ring is editor.paint_ring()

    // A program folder at `root`: its sounds, Tiles and path.txt. The board keeps its design
    // size until a new one is made.
    explicit EditorFixture(const std::string& root = "/vellumar") : EditorFixture(AppDir(root)) {}
    // An installed copy's, whose user folder lies apart.
    explicit EditorFixture(const AppDir& app)
        : editor(app, Ports{dialogs, cue, music, loop, timers}, view) {}

    // A new board of `type`, made as Create makes it, and nothing heard or told yet.
    void new_board(BoardType type) {
        editor.create_clicked(type);
        forget_what_happened();
    }
    void forget_what_happened() {
        cue.played.clear();
        cue.calls.clear();
        view.calls.clear();
        view.modes.clear();
        view.moves.clear();
    }
    // Timerrefresh's tick after a change: Map takes Mapstore's drawing.
    void refresh() { timers.advance(kRefreshIntervalMs); }
    bool refresh_pending() const { return timers.active("Timerrefresh"); }
    int refreshes_started() const { return timers.starts("Timerrefresh"); }
};

}  // namespace vellumar::testing
