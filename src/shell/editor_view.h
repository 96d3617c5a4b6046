#pragma once
// What the editor tells the window it drives: what changed, for the window to show, and the
// few controls that the rules read at the moment they run. The main window is one; tests
// keep a fake that writes down each call.

#include <string>

#include "core/rect.h"
#include "paint/paint_mode.h"
#include "state/editor_state.h"
#include "tiles/pick_tile.h"

namespace vellumar {

class EditorView {
public:
    virtual ~EditorView() = default;

    // Map, Mapstore or the board's size changed: the view repaints what changed, the scroll
    // bars reach the board's edges and the map check follows.
    virtual void board_changed() = 0;
    // The slot displays were drawn again from the stores.
    virtual void slots_changed() = 0;
    // The focus cursor stands over this cell of the board now.
    virtual void focus_cursor_moved(const Rect& on_board) = 0;
    // The slot's Custom panel and the Effects panel appear; the other slot's panel stays.
    virtual void custom_panel_opened(SlotSide side) = 0;
    // A press or a pick with the other button moved the advanced-options focus.
    virtual void custom_panels_moved(PanelSwitch panels) = 0;
    // layer_mode changed: told before the masks are built, as the builds let the window
    // repaint.
    virtual void layer_mode_changed() = 0;
    // The edit mode was switched, or confirmed: what the window shows of it.
    virtual void edit_mode_changed(const ModeView& view) = 0;
    // The undo/redo, layer and delete bars show again: a new or opened board.
    virtual void editing_bars_reset() = 0;
    virtual void paint_colors_changed() = 0;
    virtual void snap_mode_changed() = 0;
    virtual void delete_mode_changed() = 0;
    // The open tile-set window's model is gone: the window goes too.
    virtual void tileset_window_closed() = 0;
    // The map's file or whether the board has unsaved changes may have changed.
    virtual void map_status_changed() = 0;
    // A file was written ("Saved three_isles.bmp"): the status line tells it for a moment.
    virtual void map_written(const std::string& note) = 0;

    // A slot's angle box: txtAngle2 for Left, txtAngle for Right.
    virtual std::string angle_text(SlotSide side) = 0;
    virtual void set_angle_text(SlotSide side, const std::string& text) = 0;
    // chkAntiAlias: on unless unchecked.
    virtual bool anti_alias() = 0;
};

// The view of an editor run without a window (the example-map generator, the benchmarks):
// told everything, it shows nothing; the angle boxes read 90 and Anti-Aliasing is off, as
// they start.
class HeadlessView : public EditorView {
public:
    void board_changed() override {}
    void slots_changed() override {}
    void focus_cursor_moved(const Rect&) override {}
    void custom_panel_opened(SlotSide) override {}
    void custom_panels_moved(PanelSwitch) override {}
    void layer_mode_changed() override {}
    void edit_mode_changed(const ModeView&) override {}
    void editing_bars_reset() override {}
    void paint_colors_changed() override {}
    void snap_mode_changed() override {}
    void delete_mode_changed() override {}
    void tileset_window_closed() override {}
    void map_status_changed() override {}
    void map_written(const std::string&) override {}
    std::string angle_text(SlotSide) override { return "90"; }
    void set_angle_text(SlotSide, const std::string&) override {}
    bool anti_alias() override { return false; }
};

}  // namespace vellumar
