#pragma once
// Reading and writing BMP files. Reads uncompressed 1, 4, 8, 16, 24 and 32-bit bitmaps
// (bottom-up or top-down, BI_RGB or BI_BITFIELDS) and RLE8/RLE4; writes 24-bit.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/picture.h"

namespace vellumar {

// A file that is missing, unreadable, damaged, too large, or could not be written.
// what() is a sentence a user can read.
struct BmpError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A readable bitmap that is larger than the limits or than memory allows.
struct BmpTooLarge : BmpError {
    using BmpError::BmpError;
};

struct BmpLimits {
    int max_side = 32767;                  // surfaces use 16-bit coordinates
    std::int64_t max_pixels = 64LL << 20;  // keeps a hostile header from exhausting memory
};

// "" gives the empty picture; otherwise throws BmpError on any failure.
Picture load_bmp(const std::string& path, const BmpLimits& limits = {});
Picture decode_bmp(std::span<const std::uint8_t> bytes, const BmpLimits& limits = {});

// Writes a 24-bit uncompressed BMP through a temporary file in the same folder, renamed
// over the target only once it is complete and on the disk, so a failed write or a power
// cut leaves any old file intact.
void save_bmp(const Picture& picture, const std::string& path);
std::vector<std::uint8_t> encode_bmp(const Picture& picture);

}  // namespace vellumar
