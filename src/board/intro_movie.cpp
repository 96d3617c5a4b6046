/*
 * Packs a short movie into a byte stream and plays it back, each frame stored as its differences
 * from the one before. Encoding reduces all frames to one shared palette of at most 256 colours,
 * then writes a header, the palette and, per frame, a length and a list of skip, fill and copy
 * steps. The reader runs through every frame once when it is built, then rewinds and decodes one
 * frame per read, keeping the current palette indices between reads. Both sides start from a
 * picture of all index 0, and frames decode only in order.
 */
#include "board/intro_movie.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <unordered_map>

#include "core/file_bytes.h"

namespace vellumar {
namespace {

constexpr char kMagic[8] = {'V', 'L', 'M', 'R', 'M', 'O', 'V', '1'};
constexpr int kMaxPaletteSize = 256;

// The kind sits in the top two bits of a step's first byte and the count in the lower six: a fill
// of 5 pixels is 0x45, followed by its palette index.
enum OpKind : std::uint8_t { kSkip = 0, kFill = 1, kCopy = 2 };
constexpr int kShortCountLimit = 63;
constexpr int kLongCountLimit = 65535;

// ---------------------------------------------------------------------------------------------
// Reading

class ByteReader {
public:
    // Keeps a view and not a copy, so the bytes must outlive the reader and the spans it hands
    // out.
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t remaining() const { return bytes_.size() - pos_; }
    bool at_end() const { return pos_ == bytes_.size(); }

    std::uint8_t u8() {
        need(1);
        return bytes_[pos_++];
    }
    int u16() {
        need(2);
        int value = bytes_[pos_] | (bytes_[pos_ + 1] << 8);
        pos_ += 2;
        return value;
    }
    std::uint32_t u32() {
        need(4);
        std::uint32_t value = 0;
        // Goes from the highest byte down because the file stores the lowest first: 2C 01 00 00
        // gives 300.
        for (int i = 3; i >= 0; --i) value = (value << 8) | bytes_[pos_ + i];
        pos_ += 4;
        return value;
    }
    std::span<const std::uint8_t> take(std::size_t count) {
        need(count);
        auto part = bytes_.subspan(pos_, count);
        pos_ += count;
        return part;
    }

private:
    // Each read calls this before touching the bytes, so pos_ stays within the span and the
    // subtraction in remaining() cannot wrap.
    void need(std::size_t count) const {
        if (remaining() < count) throw MovieError("the movie file is cut short");
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// Six zero bits mean that the count did not fit and follows as 16 bits: 80 2C 01 is a copy of 300
// pixels. A zero there too is refused.
int read_count(ByteReader& in, std::uint8_t op) {
    int count = op & 0x3F;
    if (count == 0) count = in.u16();
    if (count == 0) throw MovieError("the movie has an empty drawing step");
    return count;
}

// Applies one frame's ops to the indices of the frame before it.
void decode_frame(std::span<const std::uint8_t> ops, int palette_size,
                  std::vector<std::uint8_t>& indices) {
    ByteReader in(ops);
    std::size_t pos = 0;
    const std::size_t total = indices.size();
    // pos never exceeds total, so the subtraction cannot wrap. Comparing with the room left,
    // before anything is written, keeps fills and copies inside the frame.
    auto check_room = [&](int count) {
        if (std::size_t(count) > total - pos) throw MovieError("a movie frame runs past its end");
    };
    // Showing a frame looks colours up without a further check, so an index beyond the movie's
    // palette has to be caught here.
    auto check_index = [&](std::uint8_t index) {
        if (index >= palette_size) throw MovieError("a movie frame uses a colour it lacks");
    };
    while (!in.at_end()) {
        const std::uint8_t op = in.u8();
        const int count = read_count(in, op);
        check_room(count);
        switch (op >> 6) {
            // Skipped pixels keep the index they had in the previous frame, which is why indices
            // must still hold that frame on entry.
            case kSkip:
                break;
            case kFill: {
                const std::uint8_t index = in.u8();
                check_index(index);
                std::fill_n(indices.begin() + pos, count, index);
                break;
            }
            case kCopy: {
                auto literal = in.take(count);
                for (std::uint8_t index : literal) check_index(index);
                std::copy(literal.begin(), literal.end(), indices.begin() + pos);
                break;
            }
            default:
                throw MovieError("the movie has an unknown drawing step");
        }
        pos += count;
    }
    // The steps must cover the frame exactly. Even an unchanged frame needs its skips, so an empty
    // list of steps is refused.
    if (pos != total) throw MovieError("a movie frame stops short of its end");
}

// ---------------------------------------------------------------------------------------------
// Palette

int distance2(ColorRef a, ColorRef b) {
    const int dr = int(red_of(a)) - red_of(b);
    const int dg = int(green_of(a)) - green_of(b);
    const int db = int(blue_of(a)) - blue_of(b);
    return dr * dr + dg * dg + db * db;
}

struct ColorCount {
    ColorRef color;
    std::int64_t count;
};

// Channel 0 is the lowest byte. The palette means are passed to rgb() in channel order, so 0, 1
// and 2 have to stay red, green and blue.
int channel(ColorRef c, int which) { return (c >> (8 * which)) & 0xFF; }

// A box of the median cut: a slice of the colour list.
struct Box {
    std::size_t begin, end;
    int widest_channel = 0;
    int range = 0;
};

Box measured(std::vector<ColorCount>& colors, std::size_t begin, std::size_t end) {
    Box box{begin, end};
    for (int ch = 0; ch < 3; ++ch) {
        int lo = 255, hi = 0;
        for (std::size_t i = begin; i < end; ++i) {
            lo = std::min(lo, channel(colors[i].color, ch));
            hi = std::max(hi, channel(colors[i].color, ch));
        }
        // The strict comparison keeps the lowest channel on a tie, and leaves range at 0 when the
        // slice holds a single colour.
        if (hi - lo > box.range) {
            box.range = hi - lo;
            box.widest_channel = ch;
        }
    }
    return box;
}

// Takes the list by value because it reorders it, and needs at least one colour, or the mean would
// divide by zero. The boxes are adjoining slices that together cover the list, so sorting inside
// one leaves the others' contents alone.
std::vector<ColorRef> median_cut(std::vector<ColorCount> colors) {
    std::vector<Box> boxes{measured(colors, 0, colors.size())};
    while (int(boxes.size()) < kMaxPaletteSize) {
        auto widest = std::max_element(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) {
            return a.range < b.range;
        });
        // When even the widest box has no spread, no split could separate anything, so the palette
        // may end up with fewer than 256 entries.
        if (widest->range == 0) break;
        // A copy, since the box is overwritten by its lower half before its end is used again, and
        // push_back may move the vector's storage.
        const Box box = *widest;
        const int ch = box.widest_channel;
        std::sort(colors.begin() + box.begin, colors.begin() + box.end,
                  [ch](const ColorCount& a, const ColorCount& b) {
                      return channel(a.color, ch) < channel(b.color, ch);
                  });
        std::int64_t weight = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) weight += colors[i].count;
        // Split at the weighted median, leaving at least one colour on each side.
        std::size_t split = box.begin + 1;
        // Counts 1, 1, 6, 2 weigh 10: seen grows 1, 2, 8 and stops past half, so the split falls
        // after the third colour. Stopping at end - 1 leaves the last colour for the upper box
        // when it holds most of the weight.
        for (std::int64_t seen = colors[box.begin].count; split < box.end - 1 && seen * 2 < weight;
             ++split) {
            seen += colors[split].count;
        }
        *widest = measured(colors, box.begin, split);
        boxes.push_back(measured(colors, split, box.end));
    }
    std::vector<ColorRef> palette;
    for (const Box& box : boxes) {
        std::int64_t sum[3] = {0, 0, 0}, weight = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            for (int ch = 0; ch < 3; ++ch)
                sum[ch] += channel(colors[i].color, ch) * colors[i].count;
            weight += colors[i].count;
        }
        // Adding half the weight rounds to nearest: three pixels of 10 and one of 20 sum to 50,
        // and (50 + 2) / 4 gives 13.
        auto mean = [&](int ch) { return std::uint8_t((sum[ch] + weight / 2) / weight); };
        palette.push_back(rgb(mean(0), mean(1), mean(2)));
    }
    return palette;
}

// Every colour the frames use, mapped to its palette index.
struct Quantiser {
    // Holds at most 256 entries, so every position fits the 8-bit index.
    std::vector<ColorRef> palette;
    std::unordered_map<ColorRef, std::uint8_t> index_of;
};

Quantiser build_quantiser(const Movie& movie) {
    std::map<ColorRef, std::int64_t> histogram;  // ordered, so the palette is reproducible
    for (const Picture& frame : movie.frames) {
        for (int y = 0; y < frame.height(); ++y) {
            frame.read_row(y, 0, frame.width(), [&](const ColorRef* run, int, int count) {
                for (int i = 0; i < count; ++i) ++histogram[run[i]];
            });
        }
    }
    Quantiser q;
    // With few enough colours each gets its own entry and the movie keeps its colours exactly; the
    // index is the palette's size before the push, so at most 255.
    if (histogram.size() <= std::size_t(kMaxPaletteSize)) {
        for (const auto& [color, count] : histogram) {
            q.index_of[color] = std::uint8_t(q.palette.size());
            q.palette.push_back(color);
        }
        return q;
    }
    std::vector<ColorCount> colors;
    for (const auto& [color, count] : histogram) colors.push_back({color, count});
    q.palette = median_cut(colors);
    // Each colour goes to the nearest entry, which need not be the mean of the box it was counted
    // in. On a tie the lower index stays, so the result is the same on every run.
    for (const auto& [color, count] : histogram) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < q.palette.size(); ++i) {
            if (distance2(color, q.palette[i]) < distance2(color, q.palette[best])) best = i;
        }
        q.index_of[color] = std::uint8_t(best);
    }
    return q;
}

// ---------------------------------------------------------------------------------------------
// Writing

class ByteWriter {
public:
    std::vector<std::uint8_t> bytes;

    void u8(std::uint8_t value) { bytes.push_back(value); }
    void u16(int value) {
        u8(value & 0xFF);
        u8((value >> 8) & 0xFF);
    }
    void u32(std::uint32_t value) {
        for (int i = 0; i < 4; ++i) u8((value >> (8 * i)) & 0xFF);
    }
    // The count must be 1 to 65535. A zero would be written as the short form, which the reader
    // takes as a sign that a 16-bit count follows.
    void op(OpKind kind, int count) {
        if (count <= kShortCountLimit) {
            u8(std::uint8_t((kind << 6) | count));
        } else {
            u8(std::uint8_t(kind << 6));
            u16(count);
        }
    }
};

// Runs shorter than this are cheaper inside a copy than as ops of their own.
constexpr int kWorthwhileRun = 3;

// Both frames must have the same size. With prev all 0 and cur 0 0 0 5 5 5 5 7, the steps are skip
// 3, fill 4 with 5, copy 1: the bytes 03, 44 05, 81 07.
std::vector<std::uint8_t> encode_frame(const std::vector<std::uint8_t>& prev,
                                       const std::vector<std::uint8_t>& cur) {
    const std::size_t n = cur.size();
    // Lengths of the unchanged run and the same-index run starting at each pixel.
    std::vector<int> unchanged(n + 1, 0), same(n + 1, 0);
    // Runs from the back so that each length builds on its right neighbour's; the extra element at
    // n stays 0 and ends the last run.
    for (std::size_t i = n; i-- > 0;) {
        unchanged[i] = cur[i] == prev[i] ? unchanged[i + 1] + 1 : 0;
        same[i] = (i + 1 < n && cur[i] == cur[i + 1]) ? same[i + 1] + 1 : 1;
    }
    ByteWriter out;
    std::size_t i = 0;
    while (i < n) {
        // On a tie the skip wins, as it needs no colour byte. Runs over the limit continue on the
        // next pass: 100000 unchanged pixels become skips of 65535 and 34465.
        if (unchanged[i] > 0 && unchanged[i] >= same[i]) {
            const int count = std::min(unchanged[i], kLongCountLimit);
            out.op(kSkip, count);
            i += count;
        } else if (same[i] >= kWorthwhileRun) {
            const int count = std::min(same[i], kLongCountLimit);
            out.op(kFill, count);
            out.u8(cur[i]);
            i += count;
        } else {
            // Takes the first pixel without testing it, so the loop always moves on, then stops
            // where a skip or fill of worthwhile length begins.
            std::size_t end = i + 1;
            while (end < n && end - i < std::size_t(kLongCountLimit) &&
                   unchanged[end] < kWorthwhileRun && same[end] < kWorthwhileRun) {
                ++end;
            }
            out.op(kCopy, int(end - i));
            out.bytes.insert(out.bytes.end(), cur.begin() + i, cur.begin() + end);
            i = end;
        }
    }
    return out.bytes;
}

// Shared by reading and writing, so both hold to the same limits. The sides and frame count are
// bounded before they are multiplied, and the product is taken in 64 bits.
void check_shape(int width, int height, int fps, std::size_t frames) {
    if (width < 1 || width > kMaxMovieSide || height < 1 || height > kMaxMovieSide) {
        throw MovieError("the movie's size is out of range");
    }
    if (fps < 1 || fps > kMaxMovieFps) throw MovieError("the movie's frame rate is out of range");
    if (frames < 1 || frames > std::size_t(kMaxMovieFrames)) {
        throw MovieError("the movie's frame count is out of range");
    }
    if (std::int64_t(width) * height * std::int64_t(frames) > kMaxMoviePixels) {
        throw MovieError("the movie is too large");
    }
}

}  // namespace

MovieReader::MovieReader(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {
    ByteReader in(bytes_);
    auto magic = in.take(sizeof kMagic);
    if (std::memcmp(magic.data(), kMagic, sizeof kMagic) != 0) {
        throw MovieError("this is not a movie file");
    }
    width_ = in.u16();
    height_ = in.u16();
    fps_ = in.u16();
    frame_count_ = in.u16();
    // Comes before the index buffer is allocated, so a damaged header cannot ask for an outsized
    // one.
    check_shape(width_, height_, fps_, std::size_t(frame_count_));
    palette_size_ = in.u16();
    if (palette_size_ < 1 || palette_size_ > kMaxPaletteSize) {
        throw MovieError("the movie's palette size is out of range");
    }
    palette_.fill(to_stored(colors::black));
    for (int i = 0; i < palette_size_; ++i) {
        auto c = in.take(3);
        palette_[std::size_t(i)] = to_stored(rgb(c[0], c[1], c[2]));
    }
    // The offset of the first frame's length field, to which every rewind returns.
    frames_at_ = bytes_.size() - in.remaining();
    // Every frame's steps are checked now, so that a damaged movie is refused before it
    // starts rather than stopping halfway; only the colours wait until a frame is shown.
    indices_.assign(std::size_t(width_) * height_, 0);
    for (int f = 0; f < frame_count_; ++f) {
        const std::uint32_t length = in.u32();
        decode_frame(in.take(length), palette_size_, indices_);
    }
    if (!in.at_end()) throw MovieError("the movie file has bytes after its last frame");
    rewind();
}

// The first frame was encoded against a picture of index 0 everywhere, so the indices must be
// cleared along with the position.
void MovieReader::rewind() {
    std::fill(indices_.begin(), indices_.end(), std::uint8_t(0));
    next_at_ = frames_at_;
    frames_read_ = 0;
}

void MovieReader::step() {
    // Reading past the last frame starts the movie again from its first, so a caller can loop
    // without rewinding.
    if (frames_read_ == frame_count_) rewind();
    ByteReader in(std::span<const std::uint8_t>(bytes_).subspan(next_at_));
    const std::uint32_t length = in.u32();
    decode_frame(in.take(length), palette_size_, indices_);
    // The 4 is the length field itself, which comes before the steps.
    next_at_ += 4 + length;
    ++frames_read_;
}

// The caller's buffer must hold width times height pixels; rows follow each other without padding.
void MovieReader::read_frame(StoredPixel* out) {
    step();
    for (std::size_t i = 0; i < indices_.size(); ++i) out[i] = palette_[indices_[i]];
}

Picture MovieReader::read_frame() {
    step();
    Shared<TileGrid> grid = TileGrid::blank(width_, height_);
    for (int y = 0; y < height_; ++y) {
        // Runs arrive in pieces of a row, so x is needed to find each piece's indices.
        const std::uint8_t* row = indices_.data() + std::size_t(y) * width_;
        grid->write_runs(y, 0, width_, [&](StoredPixel* run, int x, int count) {
            for (int i = 0; i < count; ++i) run[i] = palette_[row[x + i]];
        });
    }
    return Picture(std::move(grid));
}

Movie decode_movie(std::span<const std::uint8_t> bytes) {
    // The reader owns its bytes, so the span is copied and need not outlive this call.
    MovieReader reader(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    Movie movie{reader.width(), reader.height(), reader.fps(), {}};
    movie.frames.reserve(std::size_t(reader.frame_count()));
    for (int f = 0; f < reader.frame_count(); ++f) movie.frames.push_back(reader.read_frame());
    return movie;
}

MovieReader open_movie(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (read_file_bytes(path, std::uintmax_t(kMaxMovieFileBytes), bytes) != 0) {
        throw MovieError("cannot read the movie " + path);
    }
    return MovieReader(std::move(bytes));
}

std::vector<std::uint8_t> encode_movie(const Movie& movie) {
    check_shape(movie.width, movie.height, movie.fps, movie.frames.size());
    // The rows below are written into a buffer of the movie's size, which a larger frame would
    // overrun.
    for (const Picture& frame : movie.frames) {
        if (frame.width() != movie.width || frame.height() != movie.height) {
            throw MovieError("a movie frame differs in size from the movie");
        }
    }
    const Quantiser q = build_quantiser(movie);

    ByteWriter out;
    out.bytes.insert(out.bytes.end(), std::begin(kMagic), std::end(kMagic));
    out.u16(movie.width);
    out.u16(movie.height);
    out.u16(movie.fps);
    out.u16(int(movie.frames.size()));
    out.u16(int(q.palette.size()));
    for (ColorRef c : q.palette) {
        out.u8(red_of(c));
        out.u8(green_of(c));
        out.u8(blue_of(c));
    }
    const std::size_t pixels = std::size_t(movie.width) * movie.height;
    std::vector<std::uint8_t> prev(pixels, 0), cur(pixels);
    for (const Picture& frame : movie.frames) {
        for (int y = 0; y < frame.height(); ++y) {
            std::uint8_t* row = cur.data() + std::size_t(y) * movie.width;
            frame.read_row(y, 0, frame.width(), [&](const ColorRef* run, int x, int count) {
                // at() finds every colour, because the quantiser counted every pixel of these same
                // frames.
                for (int i = 0; i < count; ++i) row[x + i] = q.index_of.at(run[i]);
            });
        }
        // Compares indices and not colours, so a pixel whose colour changed but maps to the same
        // palette entry counts as unchanged.
        const std::vector<std::uint8_t> ops = encode_frame(prev, cur);
        out.u32(std::uint32_t(ops.size()));
        out.bytes.insert(out.bytes.end(), ops.begin(), ops.end());
        // This frame becomes the reference for the next; cur then holds older indices, all
        // overwritten by the next frame's rows.
        prev.swap(cur);
    }
    // A member of a local is not moved implicitly on return, so without the move the whole buffer
    // would be copied.
    return std::move(out.bytes);
}

void save_movie(const Movie& movie, const std::string& path) {
    // Encoding comes before the file is opened, so a movie that is refused leaves an existing file
    // untouched.
    const std::vector<std::uint8_t> bytes = encode_movie(movie);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()))) {
        throw MovieError("cannot write the movie " + path);
    }
    // Buffered bytes may reach the disk only at close, so a failure such as a full disk can first
    // show here.
    file.close();
    if (!file) throw MovieError("cannot write the movie " + path);
}

}  // namespace vellumar
