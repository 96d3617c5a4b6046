#pragma once
// Reading PNG files, paletted or true colour, any bit depth, interlaced or not: the colour
// maps that "Export for the game" writes, opened as maps, and tile sets drawn in a paint
// program. They are decoded row by row as the file is read, straight into the picture's
// tiles, so a large image of few colours is read in little more memory than it keeps.

#include <string>

#include "core/bmp_file.h"
#include "core/color_ref.h"

namespace vellumar {

// Whether the file starts with the PNG signature, whatever its name.
bool is_png_file(const std::string& path);

// The picture of the PNG file at path. Pixels less than half opaque take `see_through`
// (black, free space, for a map; magenta for a tile set); the others keep their colour,
// 16-bit channels rounded to the nearest 8-bit value. Throws BmpTooLarge beyond the limits
// (before reading the pixels) or when memory runs out, BmpError with a sentence a user can
// read when the file cannot be read or is damaged.
Picture load_png(const std::string& path, const BmpLimits& limits, ColorRef see_through);

// A BMP or a PNG file, told apart by the PNG signature; throws as load_bmp and load_png do.
Picture load_picture_file(const std::string& path, const BmpLimits& limits, ColorRef see_through);

}  // namespace vellumar
