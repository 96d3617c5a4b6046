#pragma once
// The half-size view of the whole board.

#include "core/surface.h"

namespace vellumar {

struct PreviewSize {
    int width = 0, height = 0;
};

// Empties mapzoom, gives it the board's size and draws the committed board at half size
// into its top-left quarter. Returns the size of that quarter, which the window shows.
PreviewSize draw_map_preview(Surface& mapzoom, const Surface& mapstore);

// " Vellumar has ran into some technical problem..." when the preview cannot be made.
inline constexpr const char* kPreviewFailureText =
    " Vellumar has ran into some technical problem. But don't worry, just save your progress "
    "and restart The Vellumar.";

}  // namespace vellumar
