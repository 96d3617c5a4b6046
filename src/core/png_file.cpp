#include "core/png_file.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <new>
#include <vector>

#include "core/file_bytes.h"
#include "core/picture_builder.h"

namespace vellumar {

namespace {

std::string size_text(std::int64_t width, std::int64_t height) {
    return std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

[[noreturn]] void fail_unreadable(int error) {
    throw BmpError("The file could not be read: " + std::string(std::strerror(error)) + ".");
}

// The file as libpng asks for it, in small pieces, read from the disk 64 KB at a time.
struct Source {
    FileReader file;
    std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(std::size_t(64) << 10);
    std::size_t at = 0, held = 0;
    int error = 0;  // the error number of a failed read

    // Refills the buffer; false at the end of the file or on a failed read.
    bool refill() {
        at = 0;
        error = file.read(buffer.data(), buffer.size(), held);
        if (error != 0) held = 0;
        return held > 0;
    }
};

// What stopped libpng, for the message.
struct Failure {
    char text[160] = "";
};

// libpng's callbacks. An error jumps back to the guarded call that led to it (below), past
// nothing but libpng's own frames and these, which hold nothing to clean up.
void read_bytes(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    while (length > 0) {
        if (source->at == source->held && !source->refill()) {
            png_error(png, source->error != 0 ? "the file could not be read"
                                              : "the file ends before its image does");
        }
        const std::size_t n = std::min(length, source->held - source->at);
        std::memcpy(out, source->buffer.data() + source->at, n);
        source->at += n;
        out += n;
        length -= n;
    }
}
void on_error(png_structp png, png_const_charp message) {
    auto* failure = static_cast<Failure*>(png_get_error_ptr(png));
    std::snprintf(failure->text, sizeof failure->text, "%s", message);
    png_longjmp(png, 1);
}
void on_warning(png_structp, png_const_charp) {}

// Runs one step of libpng's; false when libpng stopped on an error. Nothing in this frame or
// in fn needs cleaning up, so the jump back here skips no destructor.
template <typename Fn>
bool guarded(png_structp png, Fn&& fn) {
    if (setjmp(png_jmpbuf(png))) return false;
    fn();
    return true;
}

class ReadStruct {
public:
    explicit ReadStruct(Failure& failure) {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, on_error, on_warning);
        if (png_) info_ = png_create_info_struct(png_);
        if (!png_ || !info_) {
            png_destroy_read_struct(&png_, &info_, nullptr);
            throw std::bad_alloc();
        }
    }
    ReadStruct(const ReadStruct&) = delete;
    ReadStruct& operator=(const ReadStruct&) = delete;
    ~ReadStruct() { png_destroy_read_struct(&png_, &info_, nullptr); }
    png_structp png() const { return png_; }
    png_infop info() const { return info_; }

private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

// How the rows libpng hands over become pixels.
enum class Layout { Indexed, Bgra8 };

class Decoder {
public:
    Decoder(const ReadStruct& read, const Source& source, Failure& failure, const BmpLimits& limits,
            ColorRef see_through)
        : png_(read.png()),
          info_(read.info()),
          source_(source),
          failure_(failure),
          see_through_(to_stored(see_through)) {
        if (!guarded(png_, [&] { png_read_info(png_, info_); })) fail_damaged();
        width_ = std::int64_t(png_get_image_width(png_, info_));
        height_ = std::int64_t(png_get_image_height(png_, info_));
        if (width_ > limits.max_side || height_ > limits.max_side) {
            throw BmpTooLarge("The image is " + size_text(width_, height_) +
                              "; the largest side this program can hold is " +
                              std::to_string(limits.max_side) + " pixels.");
        }
        if (width_ * height_ > limits.max_pixels) {
            throw BmpTooLarge("The image is " + size_text(width_, height_) + ", more than the " +
                              std::to_string(limits.max_pixels) + " pixels this program can hold.");
        }
        set_up_transforms();
    }

    Picture decode() {
        const bool interlaced = passes_ > 1;
        std::vector<std::uint8_t> row(png_get_rowbytes(png_, info_));
        PictureBuilder picture(
            int(width_), int(height_),
            interlaced ? PictureBuilder::Rows::InParts : PictureBuilder::Rows::Whole);
        for (int pass = 0; pass < passes_; ++pass) {
            // An interlaced image comes in seven passes, each a sparser grid of its pixels;
            // rows outside a pass still take a call, which leaves them as they are.
            const int first = interlaced ? PNG_PASS_START_COL(pass) : 0;
            const int step = interlaced ? PNG_PASS_COL_OFFSET(pass) : 1;
            for (int y = 0; y < int(height_); ++y) {
                if (!guarded(png_, [&] { png_read_row(png_, row.data(), nullptr); })) {
                    fail_damaged();
                }
                if (interlaced && !PNG_ROW_IN_INTERLACE_PASS(y, pass)) continue;
                if (!interlaced && uniform(row.data())) {
                    picture.write_uniform_row(y, pixel(row.data(), 0));
                    continue;
                }
                picture.write_row(y, [&](StoredPixel* run, int x0, int count) {
                    if (step == 1) {
                        convert(row.data(), x0, count, run);
                        return;
                    }
                    int x = x0 + ((first - x0) % step + step) % step;
                    for (; x < x0 + count; x += step) run[x - x0] = pixel(row.data(), x);
                });
            }
        }
        if (!guarded(png_, [&] { png_read_end(png_, nullptr); })) fail_damaged();
        return picture.finish();
    }

private:
    // What stopped libpng: the disk, or what the file holds.
    [[noreturn]] void fail_damaged() const {
        if (source_.error != 0) fail_unreadable(source_.error);
        throw BmpError("The PNG image is damaged: " + std::string(failure_.text) + ".");
    }

    // Indices stay indices, through a table that holds the alpha rule; everything else comes
    // as four 8-bit channels, blue first: the stored order.
    void set_up_transforms() {
        const int type = png_get_color_type(png_, info_);
        if (type == PNG_COLOR_TYPE_PALETTE) {
            layout_ = Layout::Indexed;
            palette_.fill(see_through_);
            png_colorp entries = nullptr;
            int count = 0;
            png_bytep alphas = nullptr;
            int alpha_count = 0;
            png_get_PLTE(png_, info_, &entries, &count);
            png_get_tRNS(png_, info_, &alphas, &alpha_count, nullptr);
            for (int i = 0; i < std::min(count, 256); ++i) {
                const std::uint32_t alpha = i < alpha_count ? alphas[i] : 255;
                palette_[std::size_t(i)] =
                    opaque_or_see_through(alpha, entries[i].red, entries[i].green, entries[i].blue);
            }
        } else {
            layout_ = Layout::Bgra8;
        }
        const bool set = guarded(png_, [&] {
            if (layout_ == Layout::Indexed) {
                png_set_packing(png_);
            } else {
                png_set_expand(png_);
                // 16-bit samples to the nearest 8-bit value (v * 255 / 65535, rounded).
                png_set_scale_16(png_);
                png_set_gray_to_rgb(png_);
                png_set_filler(png_, 0xFF, PNG_FILLER_AFTER);
                png_set_bgr(png_);
            }
            passes_ = png_set_interlace_handling(png_);
            png_read_update_info(png_, info_);
        });
        if (!set) fail_damaged();
        const std::size_t per_pixel = layout_ == Layout::Indexed ? 1 : 4;
        if (png_get_rowbytes(png_, info_) != std::size_t(width_) * per_pixel) {
            std::snprintf(failure_.text, sizeof failure_.text, "its rows are of an unknown kind");
            fail_damaged();
        }
    }

    // Whether the row repeats its first pixel all along.
    bool uniform(const std::uint8_t* row) const {
        const std::size_t bytes = layout_ == Layout::Indexed ? 1 : 4;
        return std::memcmp(row, row + bytes, (std::size_t(width_) - 1) * bytes) == 0;
    }

    // Pixels x0 .. x0 + count - 1 of a row, a loop for each layout.
    void convert(const std::uint8_t* row, int x0, int count, StoredPixel* out) const {
        if (layout_ == Layout::Indexed) {
            const std::uint8_t* p = row + x0;
            for (int i = 0; i < count; ++i) out[i] = palette_[p[i]];
            return;
        }
        const std::uint8_t* p = row + 4 * std::size_t(x0);
        for (int i = 0; i < count; ++i, p += 4) {
            std::uint32_t v;
            std::memcpy(&v, p, 4);  // B, G, R, A: the stored order, alpha on top
            out[i] = (v >> 24) < 128 ? see_through_ : v | kStoredOpaque;
        }
    }

    StoredPixel pixel(const std::uint8_t* row, int x) const {
        switch (layout_) {
            case Layout::Indexed:
                return palette_[row[x]];
            case Layout::Bgra8: {
                const std::uint8_t* p = row + 4 * std::size_t(x);
                return opaque_or_see_through(p[3], p[2], p[1], p[0]);
            }
        }
        return see_through_;
    }

    // An 8-bit alpha and colour as the picture keeps them.
    StoredPixel opaque_or_see_through(std::uint32_t alpha, std::uint32_t red, std::uint32_t green,
                                      std::uint32_t blue) const {
        if (alpha < 128) return see_through_;
        return kStoredOpaque | (red << 16) | (green << 8) | blue;
    }

    png_structp png_;
    png_infop info_;
    const Source& source_;
    Failure& failure_;
    StoredPixel see_through_;
    std::int64_t width_ = 0, height_ = 0;
    Layout layout_ = Layout::Bgra8;
    std::array<StoredPixel, 256> palette_{};
    int passes_ = 1;
};

}  // namespace

bool is_png_file(const std::string& path) {
    static constexpr char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    char start[8] = {};
    std::ifstream in(path, std::ios::binary);
    return in.read(start, sizeof start) && std::memcmp(start, kSignature, sizeof start) == 0;
}

Picture load_png(const std::string& path, const BmpLimits& limits, ColorRef see_through) {
    Source source;
    if (const int error = source.file.open(path); error != 0) fail_unreadable(error);
    if (!source.refill() && source.error != 0) fail_unreadable(source.error);
    if (source.held < 8 || png_sig_cmp(source.buffer.data(), 0, 8) != 0) {
        throw BmpError("The file is not a PNG image.");
    }
    try {
        Failure failure;
        ReadStruct read(failure);
        png_set_read_fn(read.png(), &source, read_bytes);
        Decoder decoder(read, source, failure, limits, see_through);
        return decoder.decode();
    } catch (const std::bad_alloc&) {
        throw BmpTooLarge("There is not enough memory to open this image.");
    }
}

Picture load_picture_file(const std::string& path, const BmpLimits& limits, ColorRef see_through) {
    return is_png_file(path) ? load_png(path, limits, see_through) : load_bmp(path, limits);
}

}  // namespace vellumar
