#pragma once
// A picture box: a rectangle of pixels (the drawing) over a background picture, with the
// drawing state that lines, boxes, circles and fills use. Every image of the program
// lives in one. Coordinates are pixels from the top-left corner; everything drawn
// outside the rectangle is clipped silently.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "core/color_ref.h"
#include "core/picture.h"
#include "core/rect.h"

namespace vellumar {

enum class RasterOp { SrcCopy, SrcAnd, SrcInvert };

enum class DrawMode : int { XorPen = 7, CopyPen = 13 };

enum class FillStyle : int {
    Solid = 0,
    Transparent = 1,
    HorizontalLine = 2,
    VerticalLine = 3,
    UpwardDiagonal = 4,
    DownwardDiagonal = 5,
    Cross = 6,
    DiagonalCross = 7,
};

class Surface {
public:
    // A surface of the given size showing black. persistent: the drawing survives a
    // repaint; auto_size: a non-empty picture first resizes the surface to its size.
    Surface(int width, int height, bool persistent = true, bool auto_size = false);

    int width() const { return width_; }
    int height() const { return height_; }
    bool persistent() const { return persistent_; }
    bool auto_size() const { return auto_size_; }

    // The background picture (may be empty).
    const Picture& picture() const { return picture_; }
    // The current drawing as a picture; cheap, shares the tiles until either side changes.
    Picture snapshot() const;

    ColorRef back_color() const { return back_color_; }
    ColorRef fore_color() const { return fore_color_; }
    ColorRef fill_color() const { return fill_color_; }
    FillStyle fill_style() const { return fill_style_; }
    int draw_width() const { return draw_width_; }
    DrawMode draw_mode() const { return draw_mode_; }

    // Setting the back colour also clears the drawing with the new colour.
    void set_back_color(ColorRef color);
    void set_fore_color(ColorRef color) { fore_color_ = color; }
    void set_fill_color(ColorRef color) { fill_color_ = color; }
    void set_fill_style(FillStyle style) { fill_style_ = style; }
    void set_draw_width(int width) { draw_width_ = width < 1 ? 1 : width; }
    void set_draw_mode(DrawMode mode) { draw_mode_ = mode; }

    // The drawing becomes back_color with the picture drawn over it at (0, 0).
    void clear();
    // Takes the picture (or empty); auto_size surfaces first take its size; then clear().
    void set_picture(const Picture& picture);
    // Keeps the pixels of the shared area; new area shows back_color.
    void resize(int width, int height);

    ColorRef get_pixel(int x, int y) const;  // kNoPixel outside
    void set_pixel(int x, int y, ColorRef color);
    // With draw_width 1 exactly set_pixel in the draw mode; wider, a dot centred on (x, y).
    void draw_point(int x, int y, ColorRef color);
    void draw_line(int x1, int y1, int x2, int y2, std::optional<ColorRef> color = {});
    void draw_box(int x1, int y1, int x2, int y2, std::optional<ColorRef> color = {},
                  bool filled = false);
    // aspect = vertical / horizontal radius; below 1 the radius is the horizontal one.
    void draw_circle(double cx, double cy, double radius, std::optional<ColorRef> color = {},
                     std::optional<double> aspect = {});
    // Paints the region of exactly `color` connected to (x, y) with fill_color in the
    // pattern of fill_style.
    void flood_fill(int x, int y, ColorRef color);
    // Draws the whole picture scaled to dw x dh at (dx, dy).
    void stretch_copy(const Picture& picture, int dx, int dy, int dw, int dh);

    // Asks for the whole surface to be shown again; changes no pixel.
    void refresh() { damage_ = damage_.united({0, 0, width_, height_}); }
    // The area changed (or refreshed) since the last call, for the view to repaint.
    Rect take_damage();
    // For a surface on screen: a new covering picture damages only the pixels it changes,
    // at the cost of comparing the tiles it does not share with the drawing. Off by default.
    void set_exact_damage(bool exact) { exact_damage_ = exact; }

    // Row y from x0 up to (not including) x1, clipped to the surface, as runs of contiguous
    // pixels: fn(const ColorRef* run, int x, int count) for each, one run per tile the row
    // crosses. Pixel loops that need more than get_pixel's speed go through these two, so
    // they never depend on how the pixels are laid out in memory.
    template <typename Fn>
    void read_row(int y, int x0, int x1, Fn&& fn) const {
        read_stored_row(y, x0, x1, as_color_runs(fn));
    }
    // The same runs, writable: fn(ColorRef* run, int x, int count). The row's tiles are
    // unshared first and the row is recorded as changed.
    template <typename Fn>
    void write_row(int y, int x0, int x1, Fn&& fn) {
        write_stored_row(y, x0, x1, [&](StoredPixel* run, int x, int count) {
            ColorRef colors[kTileWidth];
            for (int i = 0; i < count; ++i) colors[i] = from_stored(run[i]);
            fn(static_cast<ColorRef*>(colors), x, count);
            for (int i = 0; i < count; ++i) run[i] = to_stored(colors[i]);
        });
    }

    // The raster routines' own access: the runs as stored (see pixel_tiles.h), without the
    // conversion to ColorRef.
    template <typename Fn>
    void read_stored_row(int y, int x0, int x1, Fn&& fn) const {
        if (y < 0 || y >= height_) return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, width_);
        if (x0 < x1) drawing_->read_runs(y, x0, x1, fn);
    }
    template <typename Fn>
    void write_stored_row(int y, int x0, int x1, Fn&& fn) {
        if (y < 0 || y >= height_) return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, width_);
        if (x0 >= x1) return;
        damage_ = damage_.united({x0, y, x1 - x0, 1});
        writable_grid().write_runs(y, x0, x1, fn);
    }

    // Whole-surface rewrites for filters, in one pass over the pixels as stored. Every pixel
    // by fn(const StoredPixel* in, StoredPixel* out, std::size_t count), a tile's pixels at
    // a time, as TileGrid::rewrite_tiles gives them: for rules that map each pixel alone.
    template <typename Fn>
    void rewrite_tiles(Fn&& fn) {
        damage_ = bounds();
        writable_grid().rewrite_tiles(fn);
    }
    // The rows of `area` (clipped to the surface), top to bottom, by fn(int y, const
    // StoredPixel* in, StoredPixel* out): in the whole row as it was, out the row to be, of
    // which only the columns inside the area are kept and must all be set. fn must not read
    // this surface (a snapshot taken before can be).
    template <typename Fn>
    void rewrite_rows(const Rect& area, Fn&& fn) {
        std::vector<StoredPixel> out(static_cast<std::size_t>(width_));
        const int first = std::max(area.x, 0);  // where each row's first run starts
        rewrite_row_runs(area, 0, width_,
                         [&](int y, const StoredPixel* in, StoredPixel* run, int x, int count) {
                             if (x == first) fn(y, in, out.data());
                             std::copy_n(out.data() + x, count, run);
                         });
    }
    // The same without the row in between, for rows made of copies: in[x] holds the row's
    // pixels from read_x0 up to read_x1 as they were (clipped to the surface), and fn(int y,
    // const StoredPixel* in, StoredPixel* run, int x, int count) sets each run of the row
    // inside the area, x .. x + count - 1, one run per tile, left to right, all of them. fn
    // must not read this surface either.
    template <typename Fn>
    void rewrite_row_runs(const Rect& area, int read_x0, int read_x1, Fn&& fn) {
        const Rect inside = area.intersected(bounds());
        if (inside.empty()) return;
        damage_ = damage_.united(inside);
        writable_grid().rewrite_row_runs(inside, std::max(read_x0, 0), std::min(read_x1, width_),
                                         fn);
    }

    // The tiles that hold the part of `area` inside the surface, for the view to draw
    // without a copy: fn(const Rect& tile, const StoredPixel* pixels), the pixels row after
    // row, tile.w to a row.
    template <typename Fn>
    void for_each_tile(const Rect& area, Fn&& fn) const {
        const Rect inside = area.intersected(bounds());
        if (inside.empty()) return;
        drawing_->for_each_tile_in(
            inside, [&](const Rect& rect, const Tile& tile) { fn(rect, tile.pixels()); });
    }
    // For painting many rows at once: `area` is recorded as changed, then fn(TileRowWriter&)
    // writes rows inside the surface and inside `area`, copying shared tiles as it goes. The
    // writer lives only for the call: it remembers tiles it has unshared, and a blit, commit
    // or snapshot from the surface in the meantime would share them again.
    template <typename Fn>
    void write_rows(const Rect& area, Fn&& fn) {
        damage_ = damage_.united(area.intersected(bounds()));
        TileRowWriter writer(drawing_);
        fn(writer);
    }

    // Which storage holds pixel (x, y), to tell shared pixels from copies; null outside.
    const void* storage_at(int x, int y) const;

    Rect bounds() const { return {0, 0, width_, height_}; }

private:
    void rebuild_from_picture();
    // Pixel (x, y), inside the surface, recorded as changed and unshared first.
    StoredPixel& pixel_for_write(int x, int y);
    // The drawing's grid, copied first when a picture shares it.
    TileGrid& writable_grid() {
        if (!drawing_.unique()) drawing_ = drawing_->clone();
        return *drawing_;
    }

    int width_;
    int height_;
    bool persistent_;
    bool auto_size_;
    Picture picture_;
    Shared<TileGrid> drawing_;
    ColorRef back_color_ = colors::black;
    ColorRef fore_color_ = colors::black;
    ColorRef fill_color_ = colors::black;
    FillStyle fill_style_ = FillStyle::Transparent;
    int draw_width_ = 1;
    DrawMode draw_mode_ = DrawMode::CopyPen;
    Rect damage_;
    bool exact_damage_ = false;

    // Whether any drawing gives the same pixels on both: the very same tiles, the same state.
    bool draws_like(const Surface& other) const;

    friend void blit(Surface& destination, int dx, int dy, int w, int h, const Surface& source,
                     int sx, int sy, RasterOp op);
    template <typename Draw>
    friend void draw_on_both(Surface& first, Surface& second, Draw&& draw);
};

// The same change on two surfaces, draw(first) and then draw(second), as every change to the
// board is drawn on Map and then on Mapstore. When the two show the very same tiles with the
// same drawing state, as they do from a commit until the next change, the change is drawn on
// `first` alone and `second` takes first's tiles: it would have drawn the same pixels. The
// change then costs one drawing, and the commit that follows finds the two sharing every tile,
// so it has nothing to compare. Not for a drag's rubber bands: they are drawn over tiles each
// surface already holds alone, which sharing would make both copy again at the next event.
template <typename Draw>
void draw_on_both(Surface& first, Surface& second, Draw&& draw) {
    if (&first == &second || !first.draws_like(second)) {
        draw(first);
        draw(second);
        return;
    }
    // What this change damages, apart from what first had recorded before; kept however draw
    // ends.
    struct KeepEarlier {
        Surface& surface;
        Rect earlier;
        ~KeepEarlier() { surface.damage_ = surface.damage_.united(earlier); }
    } keep{first, std::exchange(first.damage_, Rect{})};
    draw(first);
    second.drawing_ = first.drawing_;
    second.damage_ = second.damage_.united(first.damage_);
}

// The horizontal and vertical radii of the ellipse draw_circle draws for a radius and an
// aspect (vertical over horizontal, 1 when absent): below 1 the radius is the horizontal one,
// otherwise the vertical one. Signs are dropped; not finite when an input is not.
struct EllipseRadii {
    double rx;
    double ry;
};
EllipseRadii ellipse_radii(double radius, std::optional<double> aspect);

// destination's picture := a copy of source's drawing (then the drawing shows it).
// The two may be the same surface.
void commit(Surface& destination, const Surface& source);

// For each pixel of the w x h rectangle, destination(dx+i, dy+j) := op(itself,
// source(sx+i, sy+j)); only pixels inside both surfaces change.
void blit(Surface& destination, int dx, int dy, int w, int h, const Surface& source, int sx, int sy,
          RasterOp op);

}  // namespace vellumar
