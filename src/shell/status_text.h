#pragma once
// What the status line under the board says: where the pointer is on the board, which map is
// open and whether it has unsaved changes, the zoom, and for a moment what was just written,
// as in "312, 96 | three_isles.bmp * | 200 % | Saved three_isles.bmp".

#include <optional>
#include <string>

namespace vellumar {

// How long the note of a save or an export stays on the status line.
inline constexpr int kStatusNoteMs = 4000;

struct BoardPixel {
    int x = 0, y = 0;
    bool operator==(const BoardPixel&) const = default;
};

// The board pixel under a pointer at (x, y) in board pixels, or none off a board of that size:
// a drag that leaves the board still reports the pointer, far outside it.
std::optional<BoardPixel> board_pixel_at(float x, float y, int board_width, int board_height);

struct StatusFacts {
    std::optional<BoardPixel> pointer;  // none while the pointer is off the board
    std::string map_file;               // the file the map came from or went to; "" untitled
    bool dirty = false;
    int zoom_percent = 100;
    std::string note;  // what was just written; "" when nothing is
};

// The parts that apply, in their order, between " | ": the pointer's part is left out while
// the pointer is off the board, the note when there is none.
std::string status_text(const StatusFacts& facts);

// The map's part: the file's name without its folder, or "untitled", then " *" while the
// board has unsaved changes.
std::string map_part(const std::string& map_file, bool dirty);

// The notes of a file written: "Saved three_isles.bmp", "Exported three_isles.png".
std::string saved_note(const std::string& path);
std::string exported_note(const std::string& path);

}  // namespace vellumar
