#pragma once
// PNG colour maps, 8-bit paletted or true colour, read through Qt's image reader for Open.

#include "files/map_files.h"

namespace vellumar {

class QtPngReader : public PictureReader {
public:
    // Pixels less than half opaque read as black, free space; the others keep their colour.
    Picture read(const std::string& path, const BmpLimits& limits) const override;
};

// The one reader the main window uses.
const QtPngReader& qt_png_reader();

}  // namespace vellumar
