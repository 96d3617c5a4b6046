/*
 * Reads and appends small text files, turning failures into message boxes and a plain result, so
 * callers need no error handling of their own. Errors come as errno values; error_number_for and
 * describe make the number and the text that show_error_box puts together.
 */
#include "board/text_files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "core/file_bytes.h"

namespace vellumar {
namespace {

// Error numbers users of the program have long known them by.
int error_number_for(int err) {
    switch (err) {
        case ENOENT:
            return 53;  // File not found
        case ENOSPC:
            return 61;  // Disk full
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
            return 75;  // Path/File access error
        default:
            return 57;  // Device I/O error
    }
}

// A stream can fail without setting errno; err is then 0, and this text matches the 57 that
// error_number_for gives for it.
std::string describe(int err) { return err ? std::strerror(err) : "Device I/O error"; }

// Bytes are taken as unsigned so that those from 0x80 up, as in accented folder names, pass; as
// signed values they would be negative and fail the test below 0x20.
bool holds_text(const std::string& text) {
    for (unsigned char c : text) {
        if (c == 0 || (c < 0x20 && c != '\r' && c != '\n' && c != '\t')) return false;
    }
    return true;
}

}  // namespace

void show_error_box(DialogPort& dialogs, int number, const std::string& description) {
    dialogs.message("Error " + std::to_string(number) + "\r\n" + description, "Error",
                    MessageIcon::Critical, MessageButtons::Ok);
}

bool file_exists(const std::string& path) {
    std::error_code ec;
    (void)std::filesystem::file_size(path, ec);
    return !ec;
}

std::string read_text_file(const std::string& path, DialogPort& dialogs) {
    // A missing file is an ordinary case and gives "" with no box.
    if (!file_exists(path)) return "";
    std::vector<std::uint8_t> bytes;
    const int err = read_file_bytes(path, kMaxTextFileBytes, bytes);
    // Handled apart from the other errors, as error_number_for would report it as a device error,
    // 57.
    if (err == EFBIG) {
        show_error_box(dialogs, 7,
                       "The file " + path + " is too large to read (more than " +
                           std::to_string(kMaxTextFileBytes) + " bytes).");
        return "";
    }
    if (err != 0) {
        show_error_box(dialogs, error_number_for(err), describe(err));
        return "";
    }
    std::string text(bytes.begin(), bytes.end());
    if (!holds_text(text)) {
        show_error_box(dialogs, 13, "The file " + path + " does not hold text.");
        return "";
    }
    return text;
}

bool append_text_line(const std::string& text, const std::string& path, DialogPort& dialogs) {
    // Cleared so that a failure below is not explained by a value left over from an earlier call.
    errno = 0;
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (out) out << text << "\r\n";
    // Closing writes out what is still buffered, so a full disk may show only here; the test below
    // must come after it.
    if (out) out.close();
    if (!out) {
        // Copied at once, before building the message can change errno.
        int err = errno;
        show_error_box(dialogs, error_number_for(err), describe(err));
        return false;
    }
    if (!file_exists(path)) {
        dialogs.message("Unexpectd error occured. File could not be saved", "Sorry",
                        MessageIcon::Critical, MessageButtons::Ok);
        return false;
    }
    return true;
}

}  // namespace vellumar
