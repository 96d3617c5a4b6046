#include "core/file_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

namespace vellumar {
namespace {

namespace fs = std::filesystem;

std::string reason(int error) {
    return error != 0 ? std::string(" (") + std::strerror(error) + ")" : std::string();
}

// What stopped a file from being made or named, in the user's words.
std::string cause(int error, const char* otherwise) {
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS:
            return "the folder cannot be written";
        case ENOSPC:
        case EDQUOT:
            return "the disk is full";
        case ENAMETOOLONG:
            return "the file name is too long";
        default:
            return otherwise;
    }
}

// A new file with a short hidden name in the folder. Its name does not grow with the
// target's, so every name the folder takes can be saved under. Unlike mkstemp's 0600, 0666
// less the umask gives the file the permissions any new file gets.
int create_temporary(const fs::path& folder, std::string& temp) {
    static std::mt19937 pick{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = ".vellumar-";
        for (int i = 0; i < 6; ++i) name += kLetters[pick() % 36];
        temp = (folder / name).string();
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

bool write_all(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes = bytes.subspan(std::size_t(n));
    }
    return true;
}

// Flushes the folder so that the new name survives a power cut as well. Returns 0 or the
// error number. A folder that may be written but not read cannot be opened to flush, and
// some file systems cannot flush a folder (EINVAL): the file itself is flushed by then.
int flush_folder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return 0;
    const int error = ::fsync(fd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(fd);
    return error;
}

constexpr const char* kNotConfirmed = "the disk did not confirm that the file was saved";

}  // namespace

void replace_file(const std::string& path, std::span<const std::uint8_t> bytes,
                  const std::string& subject) {
    const std::string cannot = "The " + subject + " cannot be saved";
    auto fail = [](const std::string& text) { throw FileReplaceError(text); };
    auto fail_save = [&](const std::string& what, int error) {
        fail(cannot + ": " + what + reason(error) + ".");
    };
    if (path.empty()) fail("No file name was given to save the " + subject + " under.");

    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        fail(fs::exists(folder, ec)
                 ? cannot + " there: " + folder.string() + " is a file, not a folder."
                 : cannot + ": the folder " + folder.string() + " does not exist.");
    }
    if (fs::is_directory(target, ec)) fail(cannot + ": " + path + " is a folder.");

    const long name_max = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    const std::size_t name_length = target.filename().native().size();
    if (name_max > 0 && name_length > std::size_t(name_max)) {
        fail(cannot + ": its name is " + std::to_string(name_length) +
             " bytes long, more than the " + std::to_string(name_max) + " this folder allows.");
    }

    std::string temp;
    const int fd = create_temporary(folder, temp);
    if (fd < 0) {
        const int error = errno;
        fail_save(cause(error, "the file could not be created"), error);
    }
    auto give_up = [&](const std::string& what, int error) {
        ::unlink(temp.c_str());
        fail_save(what, error);
    };
    if (!write_all(fd, bytes)) {
        const int error = errno;
        ::close(fd);
        give_up("the disk is full or the folder cannot be written", error);
    }
    // The new file reaches the disk before it takes the old one's name, so that a power cut
    // leaves one of the two whole.
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        give_up(kNotConfirmed, error);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        give_up(kNotConfirmed, error);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        give_up(cause(error, "the old file could not be replaced"), error);
    }
    if (const int error = flush_folder(folder)) fail_save(kNotConfirmed, error);
}

}  // namespace vellumar
