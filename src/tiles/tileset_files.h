#pragma once
// Where tile sets come from: the user's own folder of tile sets and the program's Tiles
// folder, which an installed copy cannot write. A tile set is a BMP or a PNG file; what a PNG
// holds less than half opaque reads as magenta, the shipped sets' see-through colour.

#include <string>
#include <vector>

#include "core/picture.h"
#include "state/app_dir.h"
#include "tiles/tileset_slot.h"

namespace vellumar {

// The folders tile sets are listed from, in the order a name is looked up.
using TilesetFolders = std::vector<std::string>;

// The user's Tiles folder first, then the program's; one folder when they are the same.
TilesetFolders tileset_folders(const AppDir& app_dir);

// Whether a bare file name is a tile set's: it ends in ".bmp" or ".png", in any case, and is
// not hidden.
bool is_tileset_name(const std::string& name);

// The names of the tile sets in the folders, each once, in byte order: the readable files
// whose names are a tile set's. A name that two folders hold stands for the first folder's
// file, so the user's own set takes the place of a shipped one of the same name. A folder
// that is missing or cannot be read lists nothing.
std::vector<std::string> list_tileset_files(const TilesetFolders& folders);

// The file a listed name stands for: the first folder's that holds it readable. A name no
// folder holds gives its path in the first folder, which then fails to load as a missing
// file does; no folders, or no name, give "".
std::string find_tileset_file(const TilesetFolders& folders, const std::string& name);

// The tile set a slot opens: find_tileset_file of its file name.
std::string tileset_path(const TilesetFolders& folders, const TilesetSlot& slot);

// A tile set's picture, as large as the program's bitmaps may be. Throws BmpError (and
// BmpTooLarge) as load_bmp does, for a damaged PNG as for a damaged BMP.
Picture load_tileset_picture(const std::string& path);

}  // namespace vellumar
