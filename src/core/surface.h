#pragma once
// A picture box: a rectangle of pixels (the drawing) over a background picture, with the
// drawing state that lines, boxes, circles and fills use. Every image of the program
// lives in one. Coordinates are pixels from the top-left corner; everything drawn
// outside the rectangle is clipped silently.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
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
    // The current drawing as a picture; cheap, shares the pixels until either side changes.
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
    // at the cost of comparing it with the drawing. Off by default.
    void set_exact_damage(bool exact) { exact_damage_ = exact; }

    // Row y from x0 up to (not including) x1, clipped to the surface, as runs of contiguous
    // pixels: fn(const ColorRef* run, int x, int count) for each. Pixel loops that need
    // more than get_pixel's speed go through these two, so they never depend on how the
    // pixels are laid out in memory.
    template <typename Fn>
    void read_row(int y, int x0, int x1, Fn&& fn) const {
        if (y < 0 || y >= height_) return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, width_);
        if (x0 < x1) fn(pixels() + std::size_t(y) * width_ + x0, x0, x1 - x0);
    }
    // The same runs, writable: fn(ColorRef* run, int x, int count). The row is detached
    // from shared pixels first and recorded as changed.
    template <typename Fn>
    void write_row(int y, int x0, int x1, Fn&& fn) {
        if (y < 0 || y >= height_) return;
        x0 = std::max(x0, 0);
        x1 = std::min(x1, width_);
        if (x0 >= x1) return;
        ColorRef* row = writable_pixels({x0, y, x1 - x0, 1}) + std::size_t(y) * width_;
        fn(row + x0, x0, x1 - x0);
    }

    // Raw access for the raster routines: row-major, width() * height() pixels.
    const ColorRef* pixels() const { return drawing_->data(); }
    // Detaches from shared pixels first, and records `area` as changed.
    ColorRef* writable_pixels(const Rect& area);
    Rect bounds() const { return {0, 0, width_, height_}; }

private:
    void rebuild_from_picture();

    int width_;
    int height_;
    bool persistent_;
    bool auto_size_;
    Picture picture_;
    std::shared_ptr<std::vector<ColorRef>> drawing_;
    ColorRef back_color_ = colors::black;
    ColorRef fore_color_ = colors::black;
    ColorRef fill_color_ = colors::black;
    FillStyle fill_style_ = FillStyle::Transparent;
    int draw_width_ = 1;
    DrawMode draw_mode_ = DrawMode::CopyPen;
    Rect damage_;
    bool exact_damage_ = false;
};

// destination's picture := a copy of source's drawing (then the drawing shows it).
// The two may be the same surface.
void commit(Surface& destination, const Surface& source);

// For each pixel of the w x h rectangle, destination(dx+i, dy+j) := op(itself,
// source(sx+i, sy+j)); only pixels inside both surfaces change.
void blit(Surface& destination, int dx, int dy, int w, int h, const Surface& source, int sx, int sy,
          RasterOp op);

}  // namespace vellumar
