#pragma once
// The pictures on the paint panel's tool buttons, drawn by the program from short vector
// descriptions.

#include <QPixmap>

namespace vellumar {

// The picture of tool button `index` (cmdTool_<index>), `side` pixels square on a
// transparent ground; an index without a tool gives an empty picture.
QPixmap tool_icon(int index, int side);

// Draws a description in the icons' little language on a 20 x 20 grid scaled to `side`:
// "c <ink>" takes an ink (k dark, r red, y yellow, b blue, g green, s silver, m pink,
// w white) and "w <width>" a pen width; "l" draws a polyline through the points that
// follow, "p" a filled polygon, "q" a closed outline, "o" an ellipse outline (cx cy rx ry),
// "O" a filled ellipse, "b" a box outline (x y w h) and "B" a filled box. Words it does not
// know are skipped.
QPixmap icon_from_marks(const char* marks, int side);

}  // namespace vellumar
