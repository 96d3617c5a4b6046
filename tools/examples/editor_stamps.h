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
    // The editor as it starts, on the program folder that holds `tiles_folder`: a black board
    // without a grid, black being the game's free space.
    explicit EditorStamps(const std::string& tiles_folder);
    ~EditorStamps();

    // Binds the tile set `file_name` of the Tiles folder to Tile Set 1 and opens it with the
    // preset of that caption, as the tile-set window does, and locks `key`, clicked where the
    // bitmap first shows it, as the transparency colour; then Transparent mode.
    void open_tileset(const std::string& file_name, const std::string& preset, ColorRef key);
    // Picks the tile under (x, y) of the open bitmap and stamps it with its corner in the
    // board's grid cell under (board_x, board_y).
    void stamp(int x, int y, int board_x, int board_y);

    Picture board() const;

private:
    struct Session;
    std::unique_ptr<Session> session_;
};

}  // namespace vellumar::examples
