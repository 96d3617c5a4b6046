/*
 * Builds the status line's text from plain values and keeps no state. The map's part and the two
 * notes cut a path down to its file name through one helper, so the folder never shows.
 */
#include "shell/status_text.h"

#include <filesystem>

namespace vellumar {
namespace {

std::string file_name(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace

std::optional<BoardPixel> board_pixel_at(float x, float y, int board_width, int board_height) {
    // Also false for NaN.
    if (!(x >= 0 && y >= 0 && x < float(board_width) && y < float(board_height))) return {};
    // The cast drops the fraction, which for these non-negative values rounds down: on a board 640
    // wide, 639.9 gives 639, while 640.0 was already turned away above.
    return BoardPixel{int(x), int(y)};
}

std::string map_part(const std::string& map_file, bool dirty) {
    std::string name = map_file.empty() ? "untitled" : file_name(map_file);
    if (name.empty()) name = "untitled";  // a path that ends in a separator names no file
    return dirty ? name + " *" : name;
}

std::string status_text(const StatusFacts& facts) {
    std::string text;
    if (facts.pointer) {
        text = std::to_string(facts.pointer->x) + ", " + std::to_string(facts.pointer->y) + " | ";
    }
    text +=
        map_part(facts.map_file, facts.dirty) + " | " + std::to_string(facts.zoom_percent) + " %";
    if (!facts.note.empty()) text += " | " + facts.note;
    return text;
}

std::string saved_note(const std::string& path) { return "Saved " + file_name(path); }

std::string exported_note(const std::string& path) { return "Exported " + file_name(path); }

}  // namespace vellumar
