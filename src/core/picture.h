#pragma once
// An immutable bitmap. Copies share their pixels, so undo slots and background pictures
// cost nothing to hand around, and later drawing on a surface never changes them.

#include <memory>
#include <vector>

#include "core/color_ref.h"

namespace vellumar {

class Picture {
public:
    Picture() = default;  // the empty picture
    Picture(int width, int height, std::vector<ColorRef> pixels);
    Picture(int width, int height, std::shared_ptr<const std::vector<ColorRef>> pixels);
    static Picture filled(int width, int height, ColorRef color);

    bool empty() const { return pixels_ == nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Row-major, width() * height() values; null for the empty picture.
    const ColorRef* data() const { return pixels_ ? pixels_->data() : nullptr; }
    ColorRef at(int x, int y) const { return (*pixels_)[std::size_t(y) * width_ + x]; }
    const std::shared_ptr<const std::vector<ColorRef>>& shared_pixels() const { return pixels_; }

    // Same size and pixels (two empty pictures are equal).
    bool same_pixels(const Picture& other) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::shared_ptr<const std::vector<ColorRef>> pixels_;
};

}  // namespace vellumar
