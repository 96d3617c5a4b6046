#pragma once
// Stamps tiles on a board the way a user of the editor does: a tile set opened with its
// preset, magenta locked as the transparency colour, Transparent mode, then for each stamp
// a left click on the tile in the tile-set window and a left click on the board with snap
// on. Every call into the editor's model is made here.

#include <memory>
#include <string>

#include "core/color_ref.h"
#include "core/picture.h"

namespace vellumar::examples {

class EditorStamps {
public:
    // A new black board without a grid: black is the game's free space.
    EditorStamps();
    ~EditorStamps();

    // Opens the tile-set bitmap with the preset of that caption, as the tile-set window
    // does, and locks `key`, clicked where the bitmap first shows it, as the transparency
    // colour.
    void open_tileset(const std::string& path, const std::string& preset, ColorRef key);
    // Picks the tile under (x, y) of the open bitmap and stamps it with its corner in the
    // board's grid cell under (board_x, board_y).
    void stamp(int x, int y, int board_x, int board_y);

    Picture board() const;

private:
    struct Editor;
    std::unique_ptr<Editor> editor_;
};

}  // namespace vellumar::examples
