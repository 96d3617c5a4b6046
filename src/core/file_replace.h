#pragma once
// Writing a whole file so that it replaces an old one safely: the bytes go to a temporary
// file beside the target, reach the disk, and only then take the target's name, so a failed
// write or a power cut leaves the old file or the new one whole, never a mix.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

namespace vellumar {

// what() is a sentence a user can read: "The <subject> cannot be saved: <why>."
struct FileReplaceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Writes bytes as the file at path. subject names the file in messages ("bitmap",
// "colour map"). Throws FileReplaceError; the old file and the folder are then as they were.
void replace_file(const std::string& path, std::span<const std::uint8_t> bytes,
                  const std::string& subject);

}  // namespace vellumar
