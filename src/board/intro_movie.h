#pragma once
// The splash window's little movie: a run of same-sized pictures played at a fixed rate.
//
// The file (shipped as Flash/intro.swf) is this program's own format, all numbers little-endian:
//   "VLMRMOV1"                       magic, 8 bytes
//   u16 width, u16 height            1..kMaxMovieSide each
//   u16 fps                          1..kMaxMovieFps
//   u16 frame count                  1..kMaxMovieFrames
//   u16 palette size                 1..256
//   palette size x (u8 r, g, b)
//   per frame: u32 byte count, then that many bytes of drawing ops
// A frame is width * height palette indices, row by row, written as changes to the frame before
// it (the first frame changes an all-index-0 frame). Each op starts with a byte whose top two
// bits say what it does and whose low six bits are its pixel count 1..63; a count of 0 means a
// u16 count 1..65535 follows instead.
//   00 skip:  the next count pixels stay as they were
//   01 fill:  one index follows, repeated count times
//   10 copy:  count indices follow
// A frame's ops cover its pixels exactly and use exactly its byte count.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/picture.h"

namespace vellumar {

inline constexpr int kMaxMovieSide = 1024;
inline constexpr int kMaxMovieFrames = 600;
inline constexpr int kMaxMovieFps = 120;
// The whole movie is held decoded, so its size in pixels is capped as well (128 MB of colours).
inline constexpr std::int64_t kMaxMoviePixels = std::int64_t(1) << 25;
// Far more than any movie within the caps needs; a bigger file is not read at all.
inline constexpr std::int64_t kMaxMovieFileBytes = std::int64_t(64) << 20;

// A movie file that is missing, damaged or too large, or a movie that cannot be written.
class MovieError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Movie {
    int width = 0;
    int height = 0;
    int fps = 30;
    std::vector<Picture> frames;  // each width x height
};

Movie decode_movie(std::span<const std::uint8_t> bytes);
Movie load_movie(const std::string& path);

// Quantises the frames to one palette: their own colours when there are at most 256 of them,
// else a median-cut palette, each pixel taking its nearest entry.
std::vector<std::uint8_t> encode_movie(const Movie& movie);
void save_movie(const Movie& movie, const std::string& path);

}  // namespace vellumar
