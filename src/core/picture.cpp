#include "core/picture.h"

#include <algorithm>
#include <stdexcept>

namespace vellumar {

Picture::Picture(int width, int height, std::vector<ColorRef> pixels)
    : Picture(width, height, std::make_shared<const std::vector<ColorRef>>(std::move(pixels))) {}

Picture::Picture(int width, int height, std::shared_ptr<const std::vector<ColorRef>> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {
    if (width <= 0 || height <= 0 || !pixels_ ||
        pixels_->size() != std::size_t(width) * std::size_t(height)) {
        throw std::invalid_argument("picture size does not match its pixels");
    }
}

Picture Picture::filled(int width, int height, ColorRef color) {
    return Picture(width, height, std::vector<ColorRef>(std::size_t(width) * height, color));
}

bool Picture::same_pixels(const Picture& other) const {
    if (empty() || other.empty()) return empty() == other.empty();
    if (width_ != other.width_ || height_ != other.height_) return false;
    return pixels_ == other.pixels_ || *pixels_ == *other.pixels_;
}

}  // namespace vellumar
