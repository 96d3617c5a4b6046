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

#include <array>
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
// decode_movie holds the whole movie decoded, so its size in pixels is capped as well (128 MB
// of colours).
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

// A movie file read one frame at a time, as it plays: it holds the file's bytes and the frame
// last drawn, never the whole movie decoded.
class MovieReader {
public:
    // Checks the whole file, every frame's drawing steps included; throws MovieError.
    explicit MovieReader(std::vector<std::uint8_t> bytes);

    int width() const { return width_; }
    int height() const { return height_; }
    int fps() const { return fps_; }
    int frame_count() const { return frame_count_; }
    // Frames read since the start; the next read gives frame frames_read() + 1.
    int frames_read() const { return frames_read_; }
    // Back to the start: the next read gives the first frame.
    void rewind();
    // The next frame (after the last one, the first again): width() * height() pixels row
    // after row, stored as pixel_tiles.h says (the screen's format).
    void read_frame(StoredPixel* out);
    Picture read_frame();

private:
    void step();

    std::vector<std::uint8_t> bytes_;
    int width_ = 0, height_ = 0, fps_ = 0, frame_count_ = 0, palette_size_ = 0;
    std::array<StoredPixel, 256> palette_{};
    std::size_t frames_at_ = 0;  // where the first frame's byte count is
    std::size_t next_at_ = 0;
    int frames_read_ = 0;
    std::vector<std::uint8_t> indices_;  // the frame last read, as palette indices
};

// The movie file at `path`, checked and ready to play; throws MovieError when it is missing,
// unreadable, larger than kMaxMovieFileBytes or damaged.
MovieReader open_movie(const std::string& path);

// The whole movie at once.
Movie decode_movie(std::span<const std::uint8_t> bytes);

// Quantises the frames to one palette: their own colours when there are at most 256 of them,
// else a median-cut palette, each pixel taking its nearest entry.
std::vector<std::uint8_t> encode_movie(const Movie& movie);
void save_movie(const Movie& movie, const std::string& path);

}  // namespace vellumar
