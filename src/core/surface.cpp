/*
 * Implements a drawing surface as a shared tile grid plus the picture it was last given, with
 * pens, fills and copies between surfaces on top. Taking a snapshot or setting a picture of the
 * surface's own size shares the grid instead of copying pixels, so writes must go through the
 * paths that copy shared storage first. Shapes are worked out as clipped runs, then painted in the
 * draw mode. Changes gather in one damage rectangle until take_damage() hands it over. Clearing
 * goes back to the picture over the back colour, not to a blank drawing.
 */
#include "core/surface.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/raster_fill.h"
#include "core/raster_paint.h"
#include "core/raster_shapes.h"

namespace vellumar {

namespace {

constexpr int kMaxSide = 32767;  // sizes are 16-bit

// Both callers run this before they allocate or replace a grid, so a refused size leaves an
// existing surface as it was.
void check_size(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        throw std::invalid_argument("surface size must be 1..32767 each way");
    }
}

}  // namespace

Surface::Surface(int width, int height, bool persistent, bool auto_size)
    : width_(width), height_(height), persistent_(persistent), auto_size_(auto_size) {
    check_size(width, height);
    drawing_ = TileGrid::filled(width, height, to_stored(back_color_));
    // Nothing has been shown yet, so the first take_damage() reports the whole surface.
    damage_ = bounds();
}

Picture Surface::snapshot() const {
    // The picture shares the grid; the next write copies it, and the tiles it touches.
    return Picture(drawing_);
}

// Everything drawn since the last set_picture() is lost here, because the new colour is laid down
// by a full rebuild and not by recolouring old background pixels.
void Surface::set_back_color(ColorRef color) {
    back_color_ = color;
    clear();
}

void Surface::clear() { rebuild_from_picture(); }

void Surface::set_picture(const Picture& picture) {
    picture_ = picture;
    // An auto-sized surface takes the picture's size, so the rebuild below finds equal sizes and
    // shares the grid. An empty picture leaves the size alone.
    if (auto_size_ && !picture_.empty()) {
        width_ = picture_.width();
        height_ = picture_.height();
    }
    rebuild_from_picture();
}

void Surface::rebuild_from_picture() {
    if (!picture_.empty() && picture_.width() == width_ && picture_.height() == height_) {
        // The picture covers everything: share its tiles. They stay unchanged because every
        // write copies a shared grid, chunk or tile first.
        const Shared<TileGrid>& shared = picture_.shared_grid();
        // Only what differs needs showing again: a commit after a stamp changes nothing on
        // screen, an undo only the stamp's tiles. Tiles the two share are not looked at.
        if (exact_damage_ && drawing_->width() == width_ && drawing_->height() == height_) {
            // The comparison needs grids of equal size, and must run before drawing_ is replaced
            // below. Its result is joined to the damage still waiting, which has not been shown
            // either.
            damage_ = damage_.united(drawing_->changed_area(*shared));
        } else {
            damage_ = damage_.united(bounds());
        }
        drawing_ = shared;
        return;
    }
    damage_ = damage_.united(bounds());
    Shared<TileGrid> grid = TileGrid::filled(width_, height_, to_stored(back_color_));
    if (!picture_.empty()) {
        // A picture of another size sits at the top left: a 100x50 picture on an 80x60 surface
        // loses its right 20 columns and leaves the bottom 10 rows in the back colour.
        grid->copy_area(0, 0, *picture_.grid(), 0, 0, std::min(width_, picture_.width()),
                        std::min(height_, picture_.height()));
    }
    // The new grid is swapped in only when complete, so a failed allocation leaves the old drawing
    // in place.
    drawing_ = std::move(grid);
}

// Keeps the drawing, not the picture, at the top left and fills any new area with the back colour.
// picture_ is untouched, so a later clear() rebuilds from it at the new size.
void Surface::resize(int width, int height) {
    check_size(width, height);
    if (width == width_ && height == height_) return;
    Shared<TileGrid> resized = TileGrid::filled(width, height, to_stored(back_color_));
    resized->copy_area(0, 0, *drawing_, 0, 0, std::min(width, width_), std::min(height, height_));
    drawing_ = std::move(resized);
    width_ = width;
    height_ = height;
    damage_ = bounds();
}

ColorRef Surface::get_pixel(int x, int y) const {
    if (!bounds().contains(x, y)) return kNoPixel;
    return from_stored(drawing_->pixel(x, y));
}

// The caller must have checked that (x, y) is inside. Use the reference at once: after a later
// snapshot() the tile is shared, and writing through an old reference would change the picture
// too.
StoredPixel& Surface::pixel_for_write(int x, int y) {
    damage_ = damage_.united({x, y, 1, 1});
    return writable_grid().writable_pixel(x, y);
}

// Stores the colour as it is; draw mode and draw width play no part, unlike in draw_point().
void Surface::set_pixel(int x, int y, ColorRef color) {
    if (!bounds().contains(x, y)) return;
    pixel_for_write(x, y) = to_stored(color);
}

void Surface::draw_point(int x, int y, ColorRef color) {
    if (draw_width_ <= 1) {
        if (!bounds().contains(x, y)) return;
        StoredPixel& pixel = pixel_for_write(x, y);
        // Masking the pen keeps XOR off the bits outside kStoredColorBits, so those stay as the
        // pixel had them.
        pixel = draw_mode_ == DrawMode::XorPen ? pixel ^ (to_stored(color) & kStoredColorBits)
                                               : to_stored(color);
        return;
    }
    paint_spans(*this, dot_spans(bounds(), x, y, draw_width_), color, draw_mode_);
}

void Surface::draw_line(int x1, int y1, int x2, int y2, std::optional<ColorRef> color) {
    if (draw_width_ > 1) {
        paint_spans(*this, line_spans(bounds(), x1, y1, x2, y2, draw_width_),
                    color.value_or(fore_color_), draw_mode_);
        return;
    }
    // The thin line's runs share no pixel, so they are painted as the walk finds them,
    // without the sorting and merging of a pixel set. The damage is the box they fill, recorded
    // however the painting ends.
    struct Painted {
        // The box starts inside out (left = width, right = -1), so the first run sets all four
        // sides, and a line wholly outside the surface leaves right < left and adds no damage.
        Rect& damage;
        int left, right = -1, top, bottom = -1;
        void take_in(int x0, int y0, int x1, int y1) {
            left = std::min(left, x0);
            right = std::max(right, x1);
            top = std::min(top, y0);
            bottom = std::max(bottom, y1);
        }
        ~Painted() {
            if (right >= left)
                damage = damage.united({left, top, right - left + 1, bottom - top + 1});
        }
    } painted{damage_, width_, -1, height_, -1};
    const RunPainter pen(color.value_or(fore_color_), draw_mode_);
    TileRowWriter writer(drawing_);
    thin_line_runs(
        bounds(), x1, y1, x2, y2,
        [&](int y, int a, int b) {
            pen.paint(writer, y, a, b);
            painted.take_in(a, y, b, y);
        },
        [&](int x, int a, int b) {
            pen.paint_column(writer, x, a, b);
            painted.take_in(x, a, x, b);
        });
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
    // With width 3, a box from 10 to 20 has its outline over 9..21 and its fill over 12..18. The
    // two share no pixel, so an XOR pen never hits one twice.
    const OutlineAndFill shape = box_spans(bounds(), x1, y1, x2, y2, draw_width_);
    paint_spans(*this, shape.fill, fill_color_, draw_mode_, fill_style_);
    paint_spans(*this, shape.outline, pen, draw_mode_);
}

void Surface::draw_circle(double cx, double cy, double radius, std::optional<ColorRef> color,
                          std::optional<double> aspect) {
    const auto [rx, ry] = ellipse_radii(radius, aspect);
    // A NaN centre would pass through the clamping in ellipse_rows() and reach a conversion to
    // integer, which is undefined, so such input draws nothing.
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(rx) || !std::isfinite(ry)) {
        return;
    }
    // Row by row as the rows come: each pixel is in one run only, so the XOR pen changes it
    // once.
    const std::vector<EllipseRow> rows = ellipse_rows(bounds(), cx, cy, rx, ry, draw_width_);
    if (rows.empty()) return;
    Rect area;
    for (const EllipseRow& row : rows) {
        // The left run is empty only when it ends before the first surface column. The fill's x0
        // has then been clamped to that column, which is the right start even if the fill is empty
        // too.
        const int x0 = row.left.empty() ? row.fill.x0 : row.left.x0;
        const int x1 = !row.right.empty()  ? row.right.x1
                       : !row.fill.empty() ? row.fill.x1
                                           : row.left.x1;
        area = area.united({x0, row.y, x1 - x0 + 1, 1});
    }
    const RunPainter inside(fill_color_, draw_mode_, fill_style_);
    const RunPainter outline(color.value_or(fore_color_), draw_mode_);
    write_rows(area, [&](TileRowWriter& writer) {
        for (const EllipseRow& row : rows) {
            // Runs may be empty here; paint() returns at once when x1 < x0.
            if (!inside.paints_nothing()) inside.paint(writer, row.y, row.fill.x0, row.fill.x1);
            outline.paint(writer, row.y, row.left.x0, row.left.x1);
            outline.paint(writer, row.y, row.right.x0, row.right.x1);
        }
    });
}

// `color` is the colour to be replaced, not the paint, which is fill_color_. A transparent style
// would paint nothing, so the search is skipped.
void Surface::flood_fill(int x, int y, ColorRef color) {
    if (fill_style_ == FillStyle::Transparent) return;
    const SpanSet region = flood_region(*this, x, y, color);
    paint_spans(*this, region, fill_color_, draw_mode_, fill_style_);
}

void Surface::stretch_copy(const Picture& picture, int dx, int dy, int dw, int dh) {
    if (picture.empty() || dw <= 0 || dh <= 0) return;
    // Nearest neighbour: destination column i shows source column
    // floor((i + 0.5) * source_width / dw), the source pixel under its centre.
    const std::int64_t x0 = std::max<std::int64_t>(dx, 0);
    // Summed in 64 bits, since dx + dw can pass the int range.
    const std::int64_t x1 = std::min<std::int64_t>(std::int64_t(dx) + dw, width_);
    const std::int64_t y0 = std::max<std::int64_t>(dy, 0);
    const std::int64_t y1 = std::min<std::int64_t>(std::int64_t(dy) + dh, height_);
    if (x1 <= x0 || y1 <= y0) return;
    // Doubling both sides keeps the half pixel in whole numbers: 2 source columns over 3 give 2/6,
    // 6/6 and 10/6, so columns 0, 1, 1.
    auto source_index = [](std::int64_t i, std::int64_t source_size, std::int64_t size) {
        return int((2 * i + 1) * source_size / (2 * size));
    };
    std::vector<int> columns(std::size_t(x1 - x0));
    for (std::int64_t x = x0; x < x1; ++x) {
        // Measured from dx, not from the clipped x0, so a copy that hangs over the left edge shows
        // the same pixels as an unclipped one.
        columns[std::size_t(x - x0)] = source_index(x - dx, picture.width(), dw);
    }
    // The source row in one piece, read again only when the row changes.
    std::vector<StoredPixel> source_row(std::size_t(picture.width()));
    int loaded = -1;
    for (std::int64_t y = y0; y < y1; ++y) {
        const int sy = source_index(y - dy, picture.height(), dh);
        // Enlarging repeats rows: 2 source rows stretched to 6 are read twice, not six times.
        if (sy != loaded) {
            picture.read_stored_row(sy, 0, picture.width(),
                                    [&](const StoredPixel* run, int x, int count) {
                                        std::copy_n(run, count, source_row.begin() + x);
                                    });
            loaded = sy;
        }
        write_stored_row(int(y), int(x0), int(x1), [&](StoredPixel* run, int x, int count) {
            const int* from = columns.data() + (x - x0);
            for (int i = 0; i < count; ++i) run[i] = source_row[std::size_t(from[i])];
        });
    }
}

Rect Surface::take_damage() {
    // Clipped because set_picture() can shrink the surface while damage from the larger size is
    // still waiting.
    const Rect damage = damage_.intersected(bounds());
    damage_ = {};
    return damage;
}

// The pictures behind the drawings are not compared, so two surfaces that match here may still
// differ after clear().
bool Surface::draws_like(const Surface& other) const {
    return drawing_ == other.drawing_ && back_color_ == other.back_color_ &&
           fore_color_ == other.fore_color_ && fill_color_ == other.fill_color_ &&
           fill_style_ == other.fill_style_ && draw_width_ == other.draw_width_ &&
           draw_mode_ == other.draw_mode_;
}

const void* Surface::storage_at(int x, int y) const {
    if (!bounds().contains(x, y)) return nullptr;
    return &drawing_->tile_at(x, y);
}

// The larger radius is |radius|: radius 10 gives (10, 5) at aspect 0.5 and (5, 10) at aspect 2.
// Signs are dropped.
EllipseRadii ellipse_radii(double radius, std::optional<double> aspect) {
    const double r = std::abs(radius), ratio = std::abs(aspect.value_or(1.0));
    // An infinite ratio would make r / ratio a finite 0 and slip past draw_circle()'s check, so it
    // is passed on as it is.
    if (!std::isfinite(ratio)) return {ratio, ratio};
    return ratio < 1.0 ? EllipseRadii{r, r * ratio} : EllipseRadii{r / ratio, r};
}

// Committing a surface to itself makes its drawing the picture that clear() returns to.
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

    // The source is read through a picture of it: a blit within one surface then copies the
    // tiles it writes first, so overlapping rectangles never read pixels already changed.
    const Picture from = source.snapshot();
    const TileGrid& in = *from.grid();
    destination.damage_ = destination.damage_.united({dst_x, dst_y, cols, rows});
    TileGrid& out = destination.writable_grid();
    if (op == RasterOp::SrcCopy) {
        out.copy_area(dst_x, dst_y, in, src_x, src_y, cols, rows);
        return;
    }
    for (int j = 0; j < rows; ++j) {
        out.write_runs(dst_y + j, dst_x, dst_x + cols, [&](StoredPixel* to, int x, int count) {
            const int from_x = x - dst_x + src_x;
            // Source and destination runs may break at different columns, so each piece read is
            // placed by its distance from from_x.
            in.read_runs(src_y + j, from_x, from_x + count,
                         [&](const StoredPixel* run, int xs, int n) {
                             StoredPixel* o = to + (xs - from_x);
                             if (op == RasterOp::SrcAnd) {
                                 for (int i = 0; i < n; ++i) o[i] &= run[i];
                             } else {
                                 for (int i = 0; i < n; ++i) o[i] ^= run[i] & kStoredColorBits;
                             }
                         });
        });
    }
}

}  // namespace vellumar
