#include "core/surface.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "core/raster_fill.h"
#include "core/raster_paint.h"
#include "core/raster_shapes.h"

namespace vellumar {

namespace {

// The bounding box of the pixels where two drawings of the same size differ.
Rect changed_area(const std::vector<ColorRef>& before, const std::vector<ColorRef>& after,
                  int width, int height) {
    if (&before == &after) return {};
    int top = height, bottom = -1, left = width, right = -1;
    for (int y = 0; y < height; ++y) {
        const ColorRef* a = before.data() + std::size_t(y) * width;
        const ColorRef* b = after.data() + std::size_t(y) * width;
        if (std::memcmp(a, b, std::size_t(width) * sizeof(ColorRef)) == 0) continue;
        top = std::min(top, y);
        bottom = y;
        int l = 0;
        while (a[l] == b[l]) ++l;
        int r = width - 1;
        while (a[r] == b[r]) --r;
        left = std::min(left, l);
        right = std::max(right, r);
    }
    if (bottom < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

constexpr ColorRef kColorBits = 0xFFFFFF;
constexpr int kMaxSide = 32767;  // sizes are 16-bit

void check_size(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        throw std::invalid_argument("surface size must be 1..32767 each way");
    }
}

std::size_t pixel_count(int width, int height) { return std::size_t(width) * height; }

}  // namespace

Surface::Surface(int width, int height, bool persistent, bool auto_size)
    : width_(width), height_(height), persistent_(persistent), auto_size_(auto_size) {
    check_size(width, height);
    drawing_ = std::make_shared<std::vector<ColorRef>>(pixel_count(width, height),
                                                       back_color_ & kColorBits);
    damage_ = bounds();
}

Picture Surface::snapshot() const {
    // The picture shares the buffer; writable_pixels copies it before the next change.
    return Picture(width_, height_, std::shared_ptr<const std::vector<ColorRef>>(drawing_));
}

void Surface::set_back_color(ColorRef color) {
    back_color_ = color;
    clear();
}

void Surface::clear() { rebuild_from_picture(); }

void Surface::set_picture(const Picture& picture) {
    picture_ = picture;
    if (auto_size_ && !picture_.empty()) {
        width_ = picture_.width();
        height_ = picture_.height();
    }
    rebuild_from_picture();
}

void Surface::rebuild_from_picture() {
    if (!picture_.empty() && picture_.width() == width_ && picture_.height() == height_) {
        // The picture covers everything: share its pixels. They stay unchanged because
        // every write goes through writable_pixels, which copies a shared buffer first.
        auto shared = std::const_pointer_cast<std::vector<ColorRef>>(picture_.shared_pixels());
        // Only what differs needs showing again: a commit after a stamp changes nothing on
        // screen, an undo only the stamp's rectangle.
        if (exact_damage_ && drawing_->size() == shared->size()) {
            damage_ = damage_.united(changed_area(*drawing_, *shared, width_, height_));
        } else {
            damage_ = damage_.united(bounds());
        }
        drawing_ = std::move(shared);
        return;
    }
    damage_ = damage_.united(bounds());
    const std::size_t count = pixel_count(width_, height_);
    const ColorRef back = back_color_ & kColorBits;
    if (drawing_.use_count() == 1 && drawing_->size() == count) {
        std::fill(drawing_->begin(), drawing_->end(), back);
    } else {
        drawing_ = std::make_shared<std::vector<ColorRef>>(count, back);
    }
    if (picture_.empty()) return;
    const int cols = std::min(width_, picture_.width());
    const int rows = std::min(height_, picture_.height());
    for (int y = 0; y < rows; ++y) {
        std::memcpy(drawing_->data() + pixel_count(width_, y),
                    picture_.data() + pixel_count(picture_.width(), y),
                    std::size_t(cols) * sizeof(ColorRef));
    }
}

void Surface::resize(int width, int height) {
    check_size(width, height);
    if (width == width_ && height == height_) return;
    auto resized = std::make_shared<std::vector<ColorRef>>(pixel_count(width, height),
                                                           back_color_ & kColorBits);
    const int cols = std::min(width, width_), rows = std::min(height, height_);
    for (int y = 0; y < rows; ++y) {
        std::memcpy(resized->data() + pixel_count(width, y),
                    drawing_->data() + pixel_count(width_, y),
                    std::size_t(cols) * sizeof(ColorRef));
    }
    drawing_ = std::move(resized);
    width_ = width;
    height_ = height;
    damage_ = bounds();
}

ColorRef Surface::get_pixel(int x, int y) const {
    if (!bounds().contains(x, y)) return kNoPixel;
    return (*drawing_)[pixel_count(width_, y) + x] & kColorBits;
}

void Surface::set_pixel(int x, int y, ColorRef color) {
    if (!bounds().contains(x, y)) return;
    writable_pixels({x, y, 1, 1})[pixel_count(width_, y) + x] = color & kColorBits;
}

void Surface::draw_point(int x, int y, ColorRef color) {
    if (draw_width_ <= 1) {
        if (!bounds().contains(x, y)) return;
        ColorRef& pixel = writable_pixels({x, y, 1, 1})[pixel_count(width_, y) + x];
        pixel = draw_mode_ == DrawMode::XorPen ? pixel ^ (color & kColorBits) : color & kColorBits;
        return;
    }
    paint_spans(*this, dot_spans(bounds(), x, y, draw_width_), color, draw_mode_);
}

void Surface::draw_line(int x1, int y1, int x2, int y2, std::optional<ColorRef> color) {
    paint_spans(*this, line_spans(bounds(), x1, y1, x2, y2, draw_width_),
                color.value_or(fore_color_), draw_mode_);
}

void Surface::draw_box(int x1, int y1, int x2, int y2, std::optional<ColorRef> color, bool filled) {
    const ColorRef pen = color.value_or(fore_color_);
    if (filled) {
        // Exactly the corners' rectangle in the pen colour; draw_width plays no part.
        SpanSet box(bounds());
        box.add_box(x1, y1, x2, y2);
        paint_spans(*this, box, pen, draw_mode_);
        return;
    }
    const OutlineAndFill shape = box_spans(bounds(), x1, y1, x2, y2, draw_width_);
    paint_spans(*this, shape.fill, fill_color_, draw_mode_, fill_style_);
    paint_spans(*this, shape.outline, pen, draw_mode_);
}

void Surface::draw_circle(double cx, double cy, double radius, std::optional<ColorRef> color,
                          std::optional<double> aspect) {
    const double ratio = std::abs(aspect.value_or(1.0));
    radius = std::abs(radius);
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(radius) ||
        !std::isfinite(ratio)) {
        return;
    }
    double rx = radius, ry = radius;
    if (ratio < 1.0) {
        ry = radius * ratio;
    } else {
        rx = radius / ratio;
    }
    const OutlineAndFill shape = ellipse_spans(bounds(), cx, cy, rx, ry, draw_width_);
    paint_spans(*this, shape.fill, fill_color_, draw_mode_, fill_style_);
    paint_spans(*this, shape.outline, color.value_or(fore_color_), draw_mode_);
}

void Surface::flood_fill(int x, int y, ColorRef color) {
    if (fill_style_ == FillStyle::Transparent) return;
    const SpanSet region = flood_region(pixels(), width_, height_, x, y, color);
    paint_spans(*this, region, fill_color_, draw_mode_, fill_style_);
}

void Surface::stretch_copy(const Picture& picture, int dx, int dy, int dw, int dh) {
    if (picture.empty() || dw <= 0 || dh <= 0) return;
    // Nearest neighbour: destination column i shows source column
    // floor((i + 0.5) * source_width / dw), the source pixel under its centre.
    const std::int64_t x0 = std::max<std::int64_t>(dx, 0);
    const std::int64_t x1 = std::min<std::int64_t>(std::int64_t(dx) + dw, width_);
    const std::int64_t y0 = std::max<std::int64_t>(dy, 0);
    const std::int64_t y1 = std::min<std::int64_t>(std::int64_t(dy) + dh, height_);
    if (x1 <= x0 || y1 <= y0) return;
    auto source_index = [](std::int64_t i, std::int64_t source_size, std::int64_t size) {
        return int((2 * i + 1) * source_size / (2 * size));
    };
    std::vector<int> columns(std::size_t(x1 - x0));
    for (std::int64_t x = x0; x < x1; ++x) {
        columns[std::size_t(x - x0)] = source_index(x - dx, picture.width(), dw);
    }
    const Rect area{int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
    ColorRef* out = writable_pixels(area);
    for (std::int64_t y = y0; y < y1; ++y) {
        const ColorRef* in =
            picture.data() +
            pixel_count(picture.width(), source_index(y - dy, picture.height(), dh));
        ColorRef* row = out + pixel_count(width_, int(y));
        for (std::int64_t x = x0; x < x1; ++x) row[x] = in[columns[std::size_t(x - x0)]];
    }
}

Rect Surface::take_damage() {
    const Rect damage = damage_.intersected(bounds());
    damage_ = {};
    return damage;
}

ColorRef* Surface::writable_pixels(const Rect& area) {
    if (drawing_.use_count() > 1) {
        drawing_ = std::make_shared<std::vector<ColorRef>>(*drawing_);
    }
    damage_ = damage_.united(area.intersected(bounds()));
    return drawing_->data();
}

void commit(Surface& destination, const Surface& source) {
    destination.set_picture(source.snapshot());
}

void blit(Surface& destination, int dx, int dy, int w, int h, const Surface& source, int sx, int sy,
          RasterOp op) {
    if (w <= 0 || h <= 0) return;
    // Offsets (i, j) inside the rectangle whose pixels exist on both surfaces.
    const std::int64_t i0 = std::max<std::int64_t>({0, -std::int64_t(dx), -std::int64_t(sx)});
    const std::int64_t j0 = std::max<std::int64_t>({0, -std::int64_t(dy), -std::int64_t(sy)});
    const std::int64_t i1 = std::min<std::int64_t>(
        {w, std::int64_t(destination.width()) - dx, std::int64_t(source.width()) - sx});
    const std::int64_t j1 = std::min<std::int64_t>(
        {h, std::int64_t(destination.height()) - dy, std::int64_t(source.height()) - sy});
    if (i1 <= i0 || j1 <= j0) return;
    const int cols = int(i1 - i0), rows = int(j1 - j0);
    const int src_x = int(sx + i0), src_y = int(sy + j0);
    const int dst_x = int(dx + i0), dst_y = int(dy + j0);

    // A blit within one surface reads from a copy of the source rows, so overlapping
    // rectangles never read pixels the blit has already changed.
    std::vector<ColorRef> copy;
    const ColorRef* in = source.pixels() + pixel_count(source.width(), src_y) + src_x;
    std::size_t in_stride = std::size_t(source.width());
    if (&destination == &source) {
        copy.resize(pixel_count(cols, rows));
        for (int j = 0; j < rows; ++j) {
            std::memcpy(copy.data() + pixel_count(cols, j), in + in_stride * j,
                        std::size_t(cols) * sizeof(ColorRef));
        }
        in = copy.data();
        in_stride = std::size_t(cols);
    }
    ColorRef* out = destination.writable_pixels({dst_x, dst_y, cols, rows}) +
                    pixel_count(destination.width(), dst_y) + dst_x;
    const std::size_t out_stride = std::size_t(destination.width());
    for (int j = 0; j < rows; ++j, in += in_stride, out += out_stride) {
        switch (op) {
            case RasterOp::SrcCopy:
                std::memcpy(out, in, std::size_t(cols) * sizeof(ColorRef));
                break;
            case RasterOp::SrcAnd:
                for (int i = 0; i < cols; ++i) out[i] &= in[i];
                break;
            case RasterOp::SrcInvert:
                for (int i = 0; i < cols; ++i) out[i] ^= in[i];
                break;
        }
    }
}

}  // namespace vellumar
