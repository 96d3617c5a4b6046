#pragma once
// The small text-file helpers behind path.txt. Failures are told to the user through the
// dialog port, with the "Error <number>" message box.

#include <cstdint>
#include <string>

#include "core/dialog_port.h"

namespace vellumar {

// Larger files are refused: path.txt holds one folder path, and a huge file must not
// stall start-up.
inline constexpr std::uintmax_t kMaxTextFileBytes = 64 * 1024;

// True when the length of the file at path can be read (0 counts).
bool file_exists(const std::string& path);

// The whole file as text, or "" when it does not exist. A read error, a file larger than
// kMaxTextFileBytes, or one that does not hold text shows the error box and gives "".
std::string read_text_file(const std::string& path, DialogPort& dialogs);

// Appends text and CR LF, creating the file when missing. Returns whether the file exists
// afterwards; shows the error box on a write error and "Sorry" when the file is missing.
bool append_text_line(const std::string& text, const std::string& path, DialogPort& dialogs);

// Shows "Error <number>" CR LF <description> titled "Error" with the critical icon.
void show_error_box(DialogPort& dialogs, int number, const std::string& description);

}  // namespace vellumar
