#pragma once
// Reading a whole file from outside: a settings file, a bitmap.

#include <cstdint>
#include <string>
#include <vector>

namespace vellumar {

// Reads the file at path into bytes, up to the end of the file rather than up to the length
// it reports (some report none). Returns 0, or the error number of the failure (EFBIG when it
// holds more than max_bytes). A failing disk or share gives its error number here, never an
// exception.
int read_file_bytes(const std::string& path, std::uintmax_t max_bytes,
                    std::vector<std::uint8_t>& bytes);

}  // namespace vellumar
