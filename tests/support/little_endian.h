#pragma once
// Numbers in hand-built files (bitmaps, sounds, the intro movie), as those formats store them:
// lowest byte first.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vellumar::testing {

// Appends the low `count` bytes of `value`.
inline void append_le(std::vector<std::uint8_t>& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes.push_back(std::uint8_t(value >> (8 * i)));
}

// Writes the low `count` bytes of `value` over the bytes from `at` on.
inline void write_le(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value,
                     int count) {
    for (int i = 0; i < count; ++i) bytes[at + i] = std::uint8_t(value >> (8 * i));
}

}  // namespace vellumar::testing
