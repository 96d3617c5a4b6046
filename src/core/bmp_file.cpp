#include "core/bmp_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <optional>
#include <system_error>
#include <utility>

#include "core/file_bytes.h"
#include "core/file_replace.h"
#include "core/little_endian.h"
#include "core/picture_builder.h"

namespace vellumar {

namespace {

namespace fs = std::filesystem;

// The file header comes first, so the info header, whose first field is its own size, starts at
// byte 14.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;

// These numbers are the values of the header's compression field and must not be renumbered.
enum Compression : std::uint32_t {
    kRgb = 0,
    kRle8 = 1,
    kRle4 = 2,
    kBitfields = 3,
    kJpeg = 4,
    kPng = 5,
    kAlphaBitfields = 6,
};

[[noreturn]] void fail(const std::string& text) { throw BmpError(text); }
[[noreturn]] void fail_too_large(const std::string& text) { throw BmpTooLarge(text); }

[[noreturn]] void fail_damaged(const std::string& what) {
    fail("The bitmap is damaged: " + what + ".");
}

// Takes 64-bit values because it also describes sizes that were refused, before they are narrowed
// to int.
std::string describe_size(std::int64_t width, std::int64_t height) {
    return std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

// What the headers say, after checking them against each other and the limits.
struct Layout {
    int width = 0;
    int height = 0;
    bool top_down = false;
    int bpp = 0;
    std::uint32_t compression = kRgb;
    // Filled for 1, 4 and 8 bits per pixel; empty for deeper bitmaps.
    std::vector<ColorRef> palette;
    // Set for 16-bit pixels and for bit fields; they stay zero where the pixels are decoded
    // without masks.
    std::uint32_t masks[3] = {0, 0, 0};  // red, green, blue
    // Counted from the start of the file, not from the end of the headers.
    std::size_t pixels_at = 0;
};

// One colour channel described by a bit mask, widened to 8 bits.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;  // largest value after shifting

    // The mask 0x03E0 has its lowest set bit at 5 and its highest at 9, which gives shift 5, span
    // 5 and max 31. A zero mask leaves max at 0, and value() then returns 0 for the channel.
    explicit Channel(std::uint32_t m) : mask(m) {
        if (m == 0) return;
        shift = std::countr_zero(m);
        int span = 32 - std::countl_zero(m) - shift;
        // Shifting a 32-bit 1 by 32 is undefined, so a mask covering the whole word gets its
        // maximum directly.
        max = span >= 32 ? 0xFFFFFFFFu : (1u << span) - 1;
    }
    std::uint32_t value(std::uint32_t pixel) const {
        if (max == 0) return 0;
        std::uint64_t v = (pixel & mask) >> shift;
        // Adding max / 2 rounds to the nearest value: with max 31, 16 becomes (4080 + 15) / 31 =
        // 132 and 31 becomes 255. The product is 64-bit because a wide mask times 255 would
        // overflow 32 bits.
        return std::uint32_t((v * 255 + max / 2) / max);
    }
};

std::string compression_name(std::uint32_t compression) {
    switch (compression) {
        case kRle8:
            return "RLE8";
        case kRle4:
            return "RLE4";
        case kBitfields:
            return "bit fields";
        case kAlphaBitfields:
            return "alpha bit fields";
        default:
            return "compression " + std::to_string(compression);
    }
}

// Accepts just the pairs of depth and compression that the decoders handle, so they need no error
// path of their own for an odd depth. Embedded JPEG and PNG images get a message of their own.
void check_compression(int bpp, std::uint32_t compression) {
    if (compression == kJpeg || compression == kPng) {
        fail(std::string("This bitmap holds a ") + (compression == kJpeg ? "JPEG" : "PNG") +
             " image inside it, which cannot be read.");
    }
    bool ok = false;
    switch (compression) {
        case kRgb:
            ok = bpp == 1 || bpp == 4 || bpp == 8 || bpp == 16 || bpp == 24 || bpp == 32;
            break;
        case kRle8:
            ok = bpp == 8;
            break;
        case kRle4:
            ok = bpp == 4;
            break;
        case kBitfields:
        case kAlphaBitfields:
            ok = bpp == 16 || bpp == 32;
            break;
        default:
            break;
    }
    if (!ok) {
        fail("This kind of bitmap (" + std::to_string(bpp) + "-bit with " +
             compression_name(compression) + ") cannot be read.");
    }
}

void check_dimensions(std::int64_t width, std::int64_t height, const BmpLimits& limits) {
    if (width <= 0) fail_damaged("its width is " + std::to_string(width) + " pixels");
    if (height == 0) fail_damaged("its height is 0 pixels");
    // A negative height marks rows stored top-down. In 64 bits the lowest 32-bit value can be
    // negated without overflow.
    std::int64_t rows = height < 0 ? -height : height;
    if (width > limits.max_side || rows > limits.max_side) {
        fail_too_large("The bitmap is " + describe_size(width, rows) +
                       "; the largest side this program can hold is " +
                       std::to_string(limits.max_side) + " pixels.");
    }
    // Tested apart from the sides, since two sides within max_side can still multiply to more
    // pixels than allowed.
    if (width * rows > limits.max_pixels) {
        fail_too_large("The bitmap is " + describe_size(width, rows) + ", more than the " +
                       std::to_string(limits.max_pixels) + " pixels this program can hold.");
    }
}

// Reads the headers and the colour table from the file's first bytes, which hold them whole
// when the file does; file_size is the whole file's. Every offset is checked here.
Layout read_layout(std::span<const std::uint8_t> bytes, std::uintmax_t file_size,
                   const BmpLimits& limits) {
    if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') fail("The file is not a bitmap.");
    if (bytes.size() < kFileHeaderSize + 4) fail_damaged("its header is cut short");

    std::uint32_t pixels_at = read32(bytes, 10);
    std::uint32_t header_size = read32(bytes, kFileHeaderSize);
    bool core = header_size == kCoreHeaderSize;
    if (!core && header_size != kInfoHeaderSize && header_size != 52 && header_size != 56 &&
        header_size != 108 && header_size != 124) {
        fail("This bitmap has a header of " + std::to_string(header_size) +
             " bytes, a kind that cannot be read.");
    }
    if (bytes.size() < kFileHeaderSize + header_size) fail_damaged("its header is cut short");

    const std::size_t h = kFileHeaderSize;
    Layout layout;
    std::int64_t width, height;
    std::uint32_t colors_used = 0;
    if (core) {
        width = read16(bytes, h + 4);
        height = read16(bytes, h + 6);
        layout.bpp = read16(bytes, h + 10);
    } else {
        width = std::int32_t(read32(bytes, h + 4));
        height = std::int32_t(read32(bytes, h + 8));
        layout.bpp = read16(bytes, h + 14);
        layout.compression = read32(bytes, h + 16);
        colors_used = read32(bytes, h + 32);
    }
    if (core && layout.bpp != 1 && layout.bpp != 4 && layout.bpp != 8 && layout.bpp != 24) {
        fail("This kind of bitmap (" + std::to_string(layout.bpp) + "-bit) cannot be read.");
    }
    check_compression(layout.bpp, layout.compression);
    check_dimensions(width, height, limits);
    layout.width = int(width);
    layout.height = int(height < 0 ? -height : height);
    layout.top_down = height < 0;

    std::size_t table_at = h + header_size;
    if (layout.compression == kRgb && layout.bpp == 16) {
        layout.masks[0] = 0x7C00;
        layout.masks[1] = 0x03E0;
        layout.masks[2] = 0x001F;
    } else if (layout.compression == kBitfields || layout.compression == kAlphaBitfields) {
        // Later headers hold the masks themselves; the 40-byte one is followed by them.
        std::size_t masks_at = h + kInfoHeaderSize;
        if (header_size == kInfoHeaderSize) {
            table_at += layout.compression == kAlphaBitfields ? 16 : 12;
        }
        if (bytes.size() < masks_at + 12) fail_damaged("its colour masks are cut short");
        for (int i = 0; i < 3; ++i) layout.masks[i] = read32(bytes, masks_at + 4 * i);
    }

    if (layout.bpp <= 8) {
        std::size_t entry_size = core ? 3 : 4;
        std::size_t count = std::size_t(1) << layout.bpp;
        if (core) {
            // Old headers have no count; a table cut short by the pixel offset is still valid.
            if (pixels_at > table_at) count = std::min(count, (pixels_at - table_at) / entry_size);
        } else if (colors_used != 0) {
            count = std::min<std::size_t>(count, colors_used);
        }
        if (table_at + count * entry_size > bytes.size()) {
            fail_damaged("its colour table is cut short");
        }
        layout.palette.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            const std::uint8_t* e = bytes.data() + table_at + i * entry_size;
            layout.palette.push_back(rgb(e[2], e[1], e[0]));
        }
        table_at += count * entry_size;
    }

    // Some writers leave the offset at zero; the pixels then follow the colour table.
    layout.pixels_at = pixels_at == 0 ? table_at : pixels_at;
    if (layout.pixels_at < h + header_size) {
        fail_damaged("its pixel data is said to start inside its header");
    }
    if (layout.pixels_at >= file_size) {
        fail_damaged("its pixel data starts beyond the end of the file");
    }
    return layout;
}

// The colour table as stored pixels, black past the file's own entries, so that any index of
// up to 8 bits reads one.
std::array<StoredPixel, 256> stored_palette(const Layout& layout) {
    std::array<StoredPixel, 256> table;
    table.fill(to_stored(colors::black));
    for (std::size_t i = 0; i < layout.palette.size(); ++i) table[i] = to_stored(layout.palette[i]);
    return table;
}

// Bottom-up files store the lowest picture row first: with height 10, file row 0 is picture row 9.
std::size_t picture_row(const Layout& layout, std::size_t file_row) {
    return layout.top_down ? file_row : std::size_t(layout.height) - 1 - file_row;
}

std::size_t row_stride(const Layout& layout) {
    // Rows are padded to 4 bytes. Five 24-bit pixels are 120 bits; (120 + 31) / 32 is 4 words, so
    // 16 bytes.
    return (std::size_t(layout.width) * std::size_t(layout.bpp) + 31) / 32 * 4;
}

// The bytes of the last row's pixels: its padding is often left off, its pixels are not.
std::size_t last_row_bytes(const Layout& layout) {
    return (std::size_t(layout.width) * std::size_t(layout.bpp) + 7) / 8;
}

void check_uncompressed(std::uintmax_t file_size, const Layout& layout) {
    const std::size_t needed =
        row_stride(layout) * (std::size_t(layout.height) - 1) + last_row_bytes(layout);
    if (file_size - layout.pixels_at < needed) fail_damaged("its pixel data is cut short");
}

// The pixel rows of a bitmap in memory.
class RowsInMemory {
public:
    RowsInMemory(std::span<const std::uint8_t> bytes, const Layout& layout)
        : bytes_(bytes), layout_(layout), stride_(row_stride(layout)) {}
    // File row r (in file order, the first the bottom one of a bottom-up bitmap), and where the
    // bytes in hand end.
    std::pair<const std::uint8_t*, const std::uint8_t*> row(std::size_t r) {
        return {bytes_.data() + layout_.pixels_at + r * stride_, bytes_.data() + bytes_.size()};
    }

private:
    std::span<const std::uint8_t> bytes_;
    const Layout& layout_;
    std::size_t stride_;
};

// The pixel rows of a bitmap file, read as they are asked for, in order, a megabyte or so at a
// time: the decoder holds only those in hand.
class RowsFromFile {
public:
    RowsFromFile(FileReader& file, const Layout& layout)
        : file_(file),
          layout_(layout),
          stride_(row_stride(layout)),
          chunk_rows_(std::max<std::size_t>(1, (std::size_t(1) << 20) / stride_)) {
        if (const int error = file_.seek(layout.pixels_at); error != 0) fail_reading(error);
    }
    std::pair<const std::uint8_t*, const std::uint8_t*> row(std::size_t r) {
        if (r >= first_ + count_) load(r);
        return {buffer_.data() + (r - first_) * stride_, buffer_.data() + held_};
    }

private:
    [[noreturn]] static void fail_reading(int error) {
        fail("The file could not be read: " + std::string(std::strerror(error)) + ".");
    }
    void load(std::size_t r) {
        const std::size_t rows = std::size_t(layout_.height);
        first_ = r;
        count_ = std::min(chunk_rows_, rows - r);
        buffer_.resize(count_ * stride_);
        if (const int error = file_.read(buffer_.data(), buffer_.size(), held_); error != 0) {
            fail_reading(error);
        }
        const std::size_t needed =
            (count_ - 1) * stride_ + (r + count_ == rows ? last_row_bytes(layout_) : stride_);
        if (held_ < needed) fail_damaged("its pixel data is cut short");
    }

    FileReader& file_;
    const Layout& layout_;
    std::size_t stride_;
    std::size_t chunk_rows_;
    std::vector<std::uint8_t> buffer_;
    std::size_t first_ = 0, count_ = 0, held_ = 0;
};

// File row after file row (reading the file in order), each straight into the tiles it
// crosses.
template <typename Rows>
Picture decode_uncompressed(const Layout& layout, Rows& rows) {
    const Channel red(layout.masks[0]), green(layout.masks[1]), blue(layout.masks[2]);
    const std::array<StoredPixel, 256> palette = stored_palette(layout);
    auto masked = [&](std::uint32_t p) {
        return to_stored(rgb(red.value(p), green.value(p), blue.value(p)));
    };
    PictureBuilder picture(layout.width, layout.height, PictureBuilder::Rows::Whole);
    for (std::size_t r = 0; r < std::size_t(layout.height); ++r) {
        const std::pair<const std::uint8_t*, const std::uint8_t*> in = rows.row(r);
        const std::uint8_t* src = in.first;
        const std::uint8_t* end = in.second;
        // B, G, R in the file is the stored order already: four bytes read at once, less the
        // next pixel's first, wherever the bytes in hand go on for a byte more.
        auto bgr = [end](const std::uint8_t* p) {
            if (end - p >= 4) {
                std::uint32_t v;
                std::memcpy(&v, p, 4);
                return kStoredOpaque | (v & kStoredColorBits);
            }
            return kStoredOpaque | p[0] | (StoredPixel(p[1]) << 8) | (StoredPixel(p[2]) << 16);
        };
        const int y = int(picture_row(layout, r));
        auto decode = [&](StoredPixel* dst, int x0, int count) {
            const std::size_t first = std::size_t(x0);
            switch (layout.bpp) {
                case 1:
                case 4:
                case 8: {
                    const std::size_t bpp = std::size_t(layout.bpp);
                    const unsigned mask = (1u << bpp) - 1;
                    for (int i = 0; i < count; ++i) {
                        const std::size_t bit = (first + i) * bpp;
                        dst[i] = palette[(src[bit / 8] >> (8 - bpp - bit % 8)) & mask];
                    }
                    break;
                }
                case 16:
                    for (int i = 0; i < count; ++i) {
                        const std::uint8_t* p = src + 2 * (first + i);
                        dst[i] = masked(std::uint32_t(p[0] | (p[1] << 8)));
                    }
                    break;
                case 24: {
                    const std::uint8_t* p = src + 3 * first;
                    for (int i = 0; i < count; ++i, p += 3) dst[i] = bgr(p);
                    break;
                }
                case 32: {
                    const std::uint8_t* p = src + 4 * first;
                    if (layout.compression == kRgb) {
                        for (int i = 0; i < count; ++i, p += 4) {
                            std::uint32_t v;
                            std::memcpy(&v, p, 4);
                            dst[i] = kStoredOpaque | (v & kStoredColorBits);
                        }
                    } else {
                        for (int i = 0; i < count; ++i, p += 4) dst[i] = masked(read32({p, 4}, 0));
                    }
                    break;
                }
            }
        };
        // A row of whole bytes a pixel that repeats its first pixel is all one colour.
        const std::size_t bytes = std::size_t(layout.bpp) / 8;
        if (bytes > 0 &&
            std::memcmp(src, src + bytes, (std::size_t(layout.width) - 1) * bytes) == 0) {
            StoredPixel pixel = 0;
            decode(&pixel, 0, 1);
            picture.write_uniform_row(y, pixel);
        } else {
            picture.write_row(y, decode);
        }
    }
    return picture.finish();
}

// Run-length data: runs, absolute stretches padded to 16 bits, and escapes for end of line,
// end of bitmap and a jump ahead. Pixels it never reaches keep the colour `out` holds; runs
// past the end of a row are cut off there. Without out it only walks the data, so that data
// cut short is found before the picture is made.
void decode_rle(std::span<const std::uint8_t> bytes, const Layout& layout, Shared<TileGrid>* out) {
    const bool four_bit = layout.compression == kRle4;
    const std::size_t w = std::size_t(layout.width);
    const std::size_t rows = std::size_t(layout.height);
    const std::uint8_t* p = bytes.data() + layout.pixels_at;
    const std::uint8_t* end = bytes.data() + bytes.size();
    // Position in file order: y counts rows as stored, and picture_row turns it into a picture row
    // when writing.
    std::size_t x = 0, y = 0;
    const std::array<StoredPixel, 256> palette = stored_palette(layout);
    std::optional<TileRowWriter> writer;
    if (out) writer.emplace(*out);

    // The next n pixels of the row, the i-th of them index_of(i).
    auto put = [&](unsigned n, auto index_of) {
        // With w = 10 and x = 8, a run of 5 ends at last = 10 and draws 2 pixels. A jump may leave
        // x beyond w; last then equals x and nothing is drawn.
        const std::size_t last = x < w ? std::min(x + n, w) : x;
        if (writer && x < last) {
            const std::size_t first = x;
            writer->write(int(picture_row(layout, y)), int(first), int(last),
                          [&](StoredPixel* run, int at, int count) {
                              // The writer may hand over a run in several stretches; from is the
                              // offset within the run, so the colours of a 4-bit run go on
                              // alternating correctly in the next one.
                              const unsigned from = unsigned(std::size_t(at) - first);
                              for (int i = 0; i < count; ++i) run[i] = palette[index_of(from + i)];
                          });
        }
        x = last;
    };
    // Must come before each read through p, as nothing else stops the walk at the end of the
    // buffer.
    auto need = [&](std::size_t n) {
        if (std::size_t(end - p) < n) fail_damaged("its pixel data is cut short");
    };

    // Ends once the last row is passed, even with no end-of-bitmap code; bytes after that are not
    // looked at.
    while (y < rows) {
        need(2);
        const unsigned count = p[0], value = p[1];
        p += 2;
        if (count > 0) {
            put(count, [&](unsigned i) {
                // A 4-bit run alternates between the two halves of its byte: count 5 with value
                // 0x12 gives 1, 2, 1, 2, 1.
                return four_bit ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value;
            });
        } else if (value == 0) {
            // End of line: the pixels left in this row keep their colour.
            x = 0;
            ++y;
        } else if (value == 1) {
            return;
        } else if (value == 2) {
            need(2);
            // A jump moves right and onwards in file rows. It may pass the row's end or the last
            // row; put() and the loop condition deal with that.
            x += p[0];
            y += p[1];
            p += 2;
        } else {
            std::size_t data = four_bit ? (value + 1) / 2 : value;
            // Five 4-bit pixels take 3 bytes, padded to 4. The padding is part of the data, so
            // need() asks for it too.
            std::size_t padded = (data + 1) & ~std::size_t(1);
            need(padded);
            put(value, [&](unsigned i) {
                return four_bit ? unsigned(i % 2 == 0 ? p[i / 2] >> 4 : p[i / 2] & 0x0F)
                                : unsigned(p[i]);
            });
            // Moved after put(), whose callback still reads from p, and by the full stretch even
            // when the row's end cut off some pixels.
            p += padded;
        }
    }
}

}  // namespace

namespace {

bool is_rle(const Layout& layout) {
    return layout.compression == kRle8 || layout.compression == kRle4;
}

[[noreturn]] void fail_no_memory(const Layout& layout) {
    fail_too_large("There is not enough memory to open a bitmap of " +
                   describe_size(layout.width, layout.height) + ".");
}

// The picture of a bitmap whose headers have been read and checked; `decode` makes it, and
// running out of memory on the way is told as a bitmap too large.
template <typename Decode>
Picture within_memory(const Layout& layout, Decode&& decode) {
    try {
        return decode();
    } catch (const std::bad_alloc&) {
        fail_no_memory(layout);
    } catch (const std::length_error&) {
        fail_no_memory(layout);
    }
}

}  // namespace

Picture decode_bmp(std::span<const std::uint8_t> bytes, const BmpLimits& limits) {
    const Layout layout = read_layout(bytes, bytes.size(), limits);
    // A damaged header costs nothing: the data must hold what it claims before the picture
    // is allocated.
    if (is_rle(layout)) {
        decode_rle(bytes, layout, nullptr);
        return within_memory(layout, [&] {
            // Black where no run reaches: a file that ends early costs only the tiles its
            // runs touch.
            Shared<TileGrid> grid =
                TileGrid::filled(layout.width, layout.height, to_stored(colors::black));
            decode_rle(bytes, layout, &grid);
            return Picture(std::move(grid));
        });
    }
    check_uncompressed(bytes.size(), layout);
    RowsInMemory rows(bytes, layout);
    return within_memory(layout, [&] { return decode_uncompressed(layout, rows); });
}

namespace {

// A whole file in memory, for the bitmaps read at one go: run-length data, which is walked
// twice, and files that report no length.
std::vector<std::uint8_t> whole_file(const std::string& path, std::uintmax_t largest) {
    try {
        std::vector<std::uint8_t> bytes;
        const int error = read_file_bytes(path, largest, bytes);
        if (error == EFBIG) {
            fail_too_large("The file is too large for a bitmap this program can open.");
        }
        if (error != 0) {
            fail("The file could not be read: " + std::string(std::strerror(error)) + ".");
        }
        return bytes;
    } catch (const std::bad_alloc&) {
        fail_too_large("There is not enough memory to read this file.");
    }
}

}  // namespace

Picture load_bmp(const std::string& path, const BmpLimits& limits) {
    if (path.empty()) return Picture();

    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) fail("The file could not be found.");
    if (fs::is_directory(status)) fail("This is a folder, not a bitmap file.");
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) fail("The file could not be read: " + ec.message() + ".");

    // The largest bitmap the limits allow: 32-bit pixels, row padding, headers and palette.
    const std::uintmax_t largest =
        std::uintmax_t(limits.max_pixels) * 4 + std::uintmax_t(limits.max_side) * 4 + (64 << 10);
    if (size > largest) {
        fail_too_large("The file is " + std::to_string(size / (1 << 20)) +
                       " MB, too large for a bitmap this program can open.");
    }

    // The headers and the colour table fit in the first 64 KB; uncompressed pixels are then
    // decoded as they are read, so the file is never held whole beside the picture.
    FileReader file;
    if (const int error = file.open(path); error != 0) {
        fail("The file could not be read: " + std::string(std::strerror(error)) + ".");
    }
    if (file.reported_size() == 0) return decode_bmp(whole_file(path, largest), limits);
    std::vector<std::uint8_t> head(std::size_t(std::min<std::uintmax_t>(size, 64 << 10)));
    std::size_t got = 0;
    if (const int error = file.read(head.data(), head.size(), got); error != 0) {
        fail("The file could not be read: " + std::string(std::strerror(error)) + ".");
    }
    head.resize(got);
    const Layout layout = read_layout(head, std::max<std::uintmax_t>(size, got), limits);
    if (is_rle(layout)) return decode_bmp(whole_file(path, largest), limits);
    check_uncompressed(size, layout);
    RowsFromFile rows(file, layout);
    return within_memory(layout, [&] { return decode_uncompressed(layout, rows); });
}

std::vector<std::uint8_t> encode_bmp(const Picture& picture) {
    if (picture.empty()) fail("An empty picture cannot be saved as a bitmap.");
    const std::size_t w = std::size_t(picture.width());
    const std::size_t h = std::size_t(picture.height());
    // Rounds the row up to a multiple of 4: 5 pixels are 15 bytes and become 16.
    const std::size_t stride = (w * 3 + 3) & ~std::size_t(3);
    const std::size_t header = kFileHeaderSize + kInfoHeaderSize;
    const std::size_t image_size = stride * h;
    // The file size is stored in a 32-bit field, so a larger total could not be written down.
    if (header + image_size > 0xFFFFFFFFu) {
        fail("The picture is " + describe_size(picture.width(), picture.height()) +
             ", too large to save as a bitmap.");
    }

    // Zero-filled, so the row padding and the header fields not set below, such as the reserved
    // ones and the colour count, are already right.
    std::vector<std::uint8_t> out(header + image_size, 0);
    std::uint8_t* p = out.data();
    p[0] = 'B';
    p[1] = 'M';
    write32(p + 2, std::uint32_t(out.size()));
    // The pixels follow the headers directly at byte 54, since a 24-bit bitmap has no colour
    // table.
    write32(p + 10, std::uint32_t(header));
    std::uint8_t* info = p + kFileHeaderSize;
    write32(info, kInfoHeaderSize);
    write32(info + 4, std::uint32_t(w));
    write32(info + 8, std::uint32_t(h));  // positive: bottom-up
    // The number of colour planes, which the format fixes at 1.
    write16(info + 12, 1);
    write16(info + 14, 24);
    write32(info + 16, kRgb);
    write32(info + 20, std::uint32_t(image_size));
    write32(info + 24, 2835);  // 72 dpi
    write32(info + 28, 2835);

    // A tile at a time, each of its rows into its own file row (bottom-up). The stored order
    // is the file's: B, G, R, then the top byte that 24 bits leave out.
    picture.grid()->for_each_tile_in(
        picture.grid()->bounds(), [&](const Rect& tile, const Tile& in) {
            for (int j = 0; j < tile.h; ++j) {
                // Picture row 0 goes to file row h - 1, the last one; within the row the tile
                // starts 3 bytes per pixel in.
                std::uint8_t* dst = p + header + (h - 1 - std::size_t(tile.y + j)) * stride +
                                    3 * std::size_t(tile.x);
                const StoredPixel* run = in.row(j);
                for (int i = 0; i < tile.w; ++i, dst += 3) {
                    dst[0] = std::uint8_t(run[i]);
                    dst[1] = std::uint8_t(run[i] >> 8);
                    dst[2] = std::uint8_t(run[i] >> 16);
                }
            }
        });
    return out;
}

void save_bmp(const Picture& picture, const std::string& path) {
    if (path.empty()) fail("No file name was given to save the bitmap under.");
    // Encoded in full before the disk is touched, so a picture that can't be encoded leaves an
    // existing file as it was.
    const std::vector<std::uint8_t> bytes = encode_bmp(picture);
    try {
        replace_file(path, bytes, "bitmap");
    } catch (const FileReplaceError& error) {
        // Passed on as a BmpError with the same text, the kind of error the rest of this code
        // throws.
        fail(error.what());
    }
}

}  // namespace vellumar
