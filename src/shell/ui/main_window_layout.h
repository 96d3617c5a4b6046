#pragma once
// Where the main window's parts lie, in window pixels.

#include <QPoint>
#include <QSize>

#include "core/color_ref.h"

namespace vellumar::layout {

inline constexpr int kLeftPanelWidth = 140;
inline constexpr int kBoardLeft = 145;  // the board's left edge at scroll 0
inline constexpr int kBoardTop = 9;
// Where the settings panel, and the help panel over it, stand.
inline constexpr QPoint kSettingsPanelPlace{kBoardLeft + 40, 40};
inline constexpr int kBoardEdge = 4;      // the thickness of the pink lines along the board's edges
inline constexpr int kTopBarBottom = 30;  // the bars over the board's top edge end above this
inline constexpr int kTopBarGap = 8;      // between two bars
inline constexpr int kTopBarRightMargin = 24;
inline constexpr int kScrollStep = 46;  // pixels per scroll-bar step
inline constexpr QSize kButtonSize{128, 40};
inline constexpr int kPaintPanelTop = 166;  // FramePaint, below the mode options

struct CursorColour {
    const char* name;
    ColorRef colour;
};
// The focus cursor's colour list, in its order.
inline constexpr CursorColour kCursorColours[] = {
    {"Red", colors::red},       {"Blue", colors::blue}, {"Green", colors::green},
    {"Yellow", colors::yellow}, {"Aqua", colors::cyan}, {"Purple", colors::magenta},
};

}  // namespace vellumar::layout
