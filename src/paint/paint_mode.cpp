/*
 * Moves the editor into and out of paint mode and returns what the window must then show. Entry
 * keeps a picture of Map, which a No on leaving writes back to both surfaces; the ways out finish
 * in tileset_mode.
 */
#include "paint/paint_mode.h"

#include "paint/paint_strokes.h"

namespace vellumar {

namespace {

// The end that every way back to TileSet mode shares; the paint history starts empty.
ModeView tileset_mode(PaintContext& c, ModeView view) {
    c.editor.edit_mode = EditMode::TileSet;
    c.paint_ring.clear();
    view.paint_mode = false;
    return view;
}

}  // namespace

ModeView enter_paint_mode(PaintContext& c) {
    c.editor.edit_mode = EditMode::Paint;
    c.paint.original = c.board.map.picture();
    ModeView view;
    view.paint_mode = true;
    view.close_tileset_window = true;
    return view;
}

ModeView leave_paint_mode(PaintContext& c) {
    // Comes before any picture is taken, so that a rubber band erased here is not kept with a Yes.
    end_stroke(c);
    ModeView view;
    if (!c.paint.paint_changed) return tileset_mode(c, view);
    MessageAnswer answer = c.dialogs.message("Are you okay with the paint changes?", "Satisfied?",
                                             MessageIcon::Question, MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::No) {
        c.board.map.set_picture(c.paint.original);
        c.board.mapstore.set_picture(c.paint.original);
    } else if (answer == MessageAnswer::Yes) {
        c.tile_ring.before_action = c.board.map.picture();
        view.start_refresh = true;
        c.tile_ring.push();
    } else {
        // The kept picture is taken anew, so a later No goes back to this moment; paint_changed
        // stays set, so leaving asks again.
        return enter_paint_mode(c);  // Cancel, or the box closed
    }
    c.paint.paint_changed = false;
    view.show_undo_bar = true;
    return tileset_mode(c, view);
}

ModeView board_replaced(PaintContext& c) {
    forget_stroke(c);
    c.paint.paint_changed = false;
    return tileset_mode(c, ModeView{});
}

}  // namespace vellumar
