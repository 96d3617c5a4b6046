#pragma once
// PNG files opened as maps: the colour maps that "Export for the game" writes, paletted or
// true colour, any bit depth, interlaced or not. They are decoded row by row as the file is
// read, straight into the board's tiles, so a large map of few colours opens in little more
// memory than it keeps.

#include <string>

#include "core/bmp_file.h"

namespace vellumar {

// The picture of the PNG file at path. Pixels less than half opaque come in as black, free
// space in the game; the others keep their colour, 16-bit channels rounded to the nearest 8-bit
// value. Throws BmpTooLarge beyond the limits (before reading the pixels) or when memory runs
// out, BmpError with a sentence a user can read when the file cannot be read or is damaged.
Picture load_png(const std::string& path, const BmpLimits& limits);

}  // namespace vellumar
