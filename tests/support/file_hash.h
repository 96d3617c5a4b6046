#pragma once
// A 64-bit FNV-1a hash of a file's bytes, for tables of the files the build generates.

#include <cstdint>
#include <string>
#include <vector>

#include "core/file_bytes.h"

namespace vellumar::testing {

// 0 when the file cannot be read.
inline std::uint64_t file_hash(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (read_file_bytes(path, 64u << 20, bytes) != 0) return 0;
    std::uint64_t h = 14695981039346656037ull;
    for (std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

}  // namespace vellumar::testing
