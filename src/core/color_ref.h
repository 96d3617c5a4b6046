#pragma once
// A 24-bit colour held as 0x00BBGGRR: red in the low byte.

#include <cstdint>

namespace vellumar {

using ColorRef = std::uint32_t;

// What get_pixel reports outside a surface; never equals a colour.
inline constexpr ColorRef kNoPixel = 0xFFFFFFFFu;

inline constexpr ColorRef rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return ColorRef(r) | (ColorRef(g) << 8) | (ColorRef(b) << 16);
}
inline constexpr std::uint8_t red_of(ColorRef c) { return c & 0xFF; }
inline constexpr std::uint8_t green_of(ColorRef c) { return (c >> 8) & 0xFF; }
inline constexpr std::uint8_t blue_of(ColorRef c) { return (c >> 16) & 0xFF; }

namespace colors {
inline constexpr ColorRef black = 0x000000;
inline constexpr ColorRef white = 0xFFFFFF;
inline constexpr ColorRef red = 0x0000FF;
inline constexpr ColorRef green = 0x00FF00;
inline constexpr ColorRef blue = 0xFF0000;
inline constexpr ColorRef yellow = 0x00FFFF;
inline constexpr ColorRef cyan = 0xFFFF00;
inline constexpr ColorRef magenta = 0xFF00FF;
inline constexpr ColorRef grey = 0x808080;
inline constexpr ColorRef pink = 0xFF80FF;
inline constexpr ColorRef light_red = 0x8080FF;
inline constexpr ColorRef light_grey = 0xE0E0E0;
inline constexpr ColorRef orange = 0x0080FF;
inline constexpr ColorRef light_cyan = 0xFFFFC0;
}  // namespace colors

}  // namespace vellumar
