#pragma once
// Paint mode's working state: the tool options the paint panel sets and the stroke in
// progress on the board. One instance, owned by the main window for the whole run.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "board/undo_history.h"
#include "core/color_ref.h"
#include "core/dialog_port.h"
#include "core/picture.h"
#include "state/board.h"
#include "state/editor_state.h"

namespace vellumar {

// One member per tool button; the value is the button's index in the cmdTool array
// (13 and 14 do not exist).
enum class PaintTool : int {
    Point = 0,
    StraightLine = 1,
    FreeLine = 2,
    Circle = 3,
    FilledCircle = 4,
    Ellipse = 5,
    FilledEllipse = 6,
    Rectangle = 7,
    FilledRectangle = 8,
    Fan = 9,
    ColorPicker = 10,
    SlantedStroke = 11,
    FloodFill = 12,
    Eraser = 15,
};

inline constexpr int kToolIndexSlots = 16;  // indices 0..15

// A board position as the mouse reports it: board pixels, whole values in single precision.
struct PointF {
    float x = 0;
    float y = 0;
    bool operator==(const PointF&) const = default;
};

struct PaintState {
    // The options of the paint panel.
    std::optional<PaintTool> active_tool;  // none: presses draw nothing
    // The stored parameter of each tool button by index, as typed; "" for the buttons
    // without one.
    std::array<std::string, kToolIndexSlots> tool_params = {"",  "", "0", "1",  "1", "1", "1", "1",
                                                            "1", "", "",  "30", "",  "",  "",  ""};
    std::int16_t tool_value = 0;  // what the active drawing reads
    int fill_type = 0;            // a fill style number: 0, 2, 3, 4, 5, 6 or 7
    bool paint_changed = false;   // a stroke was released since entering paint mode
    Picture original;             // picOriginal: the board when paint mode was entered

    // The stroke in progress.
    ColorRef current_color = 0;
    ColorRef rubber_color = 0;
    PointF pointer_pos;
    PointF line_start, line_end;
    PointF stroke_last;  // last point of a free line or an eraser stroke; a fan's anchor
    PointF circle_center, circle_point;
    float circle_radius = 0;
    bool circle_filled = false;
    PointF ellipse_start, ellipse_center, ellipse_point;
    float ellipse_radius = 0;
    float ellipse_aspect = 0;
    bool ellipse_filled = false;
    PointF box_start, box_end;
    bool box_filled = false;
    PointF slant_end;
    // Whether a rubber band stands on the board, so the next step erases only what was
    // drawn: the line and the rectangle draw none at the press.
    bool band_shown = false;
};

// Everything the paint handlers read and change, owned by the main window.
struct PaintContext {
    EditorState& editor;
    PaintState& paint;
    Board& board;
    UndoRing& paint_ring;
    UndoRing& tile_ring;
    DialogPort& dialogs;
};

}  // namespace vellumar
