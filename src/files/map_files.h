#pragma once
// Maps on disk: a map is one BMP file of the committed board. Open also takes the PNG colour
// maps that "Export for the game" writes.

#include <stdexcept>
#include <string>
#include <utility>

#include "core/bmp_file.h"
#include "core/dialog_port.h"
#include "state/board.h"
#include "state/editor_state.h"

namespace vellumar {

inline constexpr const char* kMapFilter = "Bitmaps (*.bmp)|*.bmp";
// Bitmaps first, so the dialog opens on them; colour maps as a second choice.
inline constexpr const char* kOpenMapFilter = "Bitmaps (*.bmp)|*.bmp|Colour maps (*.png)|*.png";

// A map that could not be written: the file, and the reason as what().
struct MapSaveError : std::runtime_error {
    MapSaveError(std::string path, const std::string& reason)
        : std::runtime_error(reason), path(std::move(path)) {}
    std::string path;
};

// The messages that tell a failure: a save that failed, naming the file and the reason, and
// a bitmap too large to open.
std::string save_failure_text(const MapSaveError& error);
std::string open_failure_text(const std::string& path, const BmpTooLarge& error);

// Whether a file is one that Open Map lists: its name ends in ".bmp" or ".png", in any case.
bool has_map_file_name(const std::string& path);

// The dialog requests of "Open Map" and "Save Map", opening in the given folder; Save Map
// offers `proposed_name`.
FileDialogRequest open_map_request(const std::string& initial_folder);
FileDialogRequest save_map_request(const std::string& initial_folder,
                                   const std::string& proposed_name = {});

// The name Save Map offers: the map's last file's name as a bitmap ("three_isles.png" opened
// is offered as "three_isles.bmp"); "" for a new board.
std::string proposed_map_name(const EditorState& state, const char* extension = ".bmp");

// The largest bitmaps a board can take: 16-bit sides, and few enough pixels that the board,
// its committed copy and its undo pictures fit in this machine's memory.
BmpLimits board_bitmap_limits();

// Puts the bitmap at path on both board surfaces, at its own size. Throws BmpError (the
// board unchanged) when it cannot be read or is too large to hold. A file that starts as a
// PNG does is read as one, whatever its name.
void open_map(Board& board, const std::string& path);

// Writes Mapstore's drawing. A success clears dirty and makes the file the map's own; a
// failure throws MapSaveError and leaves dirty as it was.
void save_map(EditorState& state, const Surface& mapstore, const std::string& path);

// Save Map: the "Save Map" dialog opening in `folder` and offering the map's name, then
// save_map. A typed name of
// another existing file could throw away another map, so replacing any file but the map's
// own is asked first. True when the map was written; a cancelled dialog or a No writes
// nothing. A failed write throws MapSaveError; dirty stays as it was.
bool save_map_as(EditorState& state, const Surface& mapstore, const std::string& folder,
                 DialogPort& dialogs);

// After a successful open: the opened bitmap becomes the map's own file. A colour map is
// not a bitmap, so saving over it is asked first; it still names the map.
void note_opened_map(EditorState& state, const std::string& path);

}  // namespace vellumar
