#pragma once
// "Export for the game": the board as the game's colour map, an 8-bit paletted PNG with
// black at palette index 0, cut to sides divisible by 8, and with no more than 64 colours
// besides black. Black pixels stay black and no other pixel becomes black, so the land keeps
// its exact shape; beyond 64 colours a quantiser picks the palette, without dithering, which
// would scatter holes.

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/dialog_port.h"
#include "core/picture.h"
#include "core/surface.h"
#include "files/map_check.h"

namespace vellumar {

inline constexpr const char* kGameMapFilter = "Colour maps (*.png)|*.png";

// A board that cannot be exported, a quantiser that failed, or a file that could not be
// written. what() is a sentence a user can read.
struct GameMapError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct GameMap {
    int width = 0;
    int height = 0;
    // palette[0] is black; at most 65 entries. Up to 64 colours besides black, the others are
    // the board's in ascending order, so the file does not depend on where each one lies.
    std::vector<ColorRef> palette;
    std::vector<std::uint8_t> indices;  // row-major, width * height
    int board_colors = 0;               // distinct colours besides black in the exported part

    bool reduced() const { return board_colors > int(palette.size()) - 1; }
    ColorRef at(int x, int y) const { return palette[indices[std::size_t(y) * width + x]]; }
};

// The top-left of the board at game_map_size, with its palette. Throws GameMapError for a
// board below 640 x 32 after the cut.
GameMap build_game_map(const Picture& board);

// The PNG file's bytes: 8 bits per pixel, colour type palette, one palette entry per colour.
std::vector<std::uint8_t> encode_game_png(const GameMap& map);

// Builds, encodes and writes the PNG through a temporary file renamed over the target, so a
// failure leaves any old file intact. Throws GameMapError.
GameMap export_game_map(const Picture& board, const std::string& path);

// The save dialog of "Export for the game", in `initial_folder`, offering `proposed_name`.
FileDialogRequest export_game_request(const std::string& initial_folder,
                                      const std::string& proposed_name = {});

// The whole command on the committed board: refuses a board that is too small, asks for the
// file, writes it and tells what was cut and reduced, or names the file and the reason of a
// failure. Changes neither the board nor the editor's state. The file written, or nullopt
// when none was.
std::optional<std::string> export_for_game(const Surface& mapstore,
                                           const FileDialogRequest& request, DialogPort& dialogs);

}  // namespace vellumar
