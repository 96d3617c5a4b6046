#pragma once
// Whole files as strings of bytes, for making a file a test reads and reading back what the
// program wrote.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace vellumar::testing {

// The file's bytes; empty when it cannot be read.
inline std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes or replaces the file with exactly `contents`.
inline void write_file(const std::filesystem::path& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

}  // namespace vellumar::testing
