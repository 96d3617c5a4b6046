#include "state/app_dir.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace vellumar {
namespace {

std::string without_trailing_separator(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

std::string joined(const std::string& root, std::string_view relative) {
    std::string result = root;
    result += '/';
    result += relative;
    return result;
}

}  // namespace

AppDir::AppDir(std::string root) : AppDir(root, root) {}

AppDir::AppDir(std::string root, std::string user_root)
    : root_(without_trailing_separator(std::move(root))),
      user_root_(without_trailing_separator(std::move(user_root))) {}

std::string AppDir::path(std::string_view relative) const { return joined(root_, relative); }

std::string AppDir::user_path(std::string_view relative) const {
    return joined(user_root_, relative);
}

bool can_create_files_in(const std::string& folder) {
    std::string stem = joined(without_trailing_separator(folder),
                              ".vellumar-probe-" + std::to_string(getpid()) + "-");
    // "x" never opens, and so never removes, a file that was there before: a leftover
    // of an earlier run only moves the probe on to the next name.
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::string probe = stem + std::to_string(attempt);
        errno = 0;
        if (std::FILE* file = std::fopen(probe.c_str(), "wx")) {
            std::fclose(file);
            std::remove(probe.c_str());
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

AppDir locate_app_dir(const std::string& program_folder, const std::string& user_data_folder) {
    if (can_create_files_in(program_folder)) return AppDir(program_folder);
    AppDir dir(program_folder, user_data_folder);
    make_user_folder(dir);
    return dir;
}

void make_user_folder(const AppDir& dir) {
    namespace fs = std::filesystem;
    std::error_code ignored;  // a folder that cannot be made fails later, where it is used
    fs::create_directories(dir.user_path("Tiles"), ignored);
    const fs::path maps = dir.user_path("MyMaps");
    // Only a folder made now takes the examples: one the user has emptied stays empty.
    std::error_code made_error;
    if (!fs::create_directories(maps, made_error) || made_error) return;
    std::error_code error;
    fs::directory_iterator example(dir.path("MyMaps"), error);
    for (; !error && example != fs::directory_iterator(); example.increment(error)) {
        std::error_code skip;
        if (!example->is_regular_file(skip)) continue;
        const fs::path copy = maps / example->path().filename();
        if (fs::copy_file(example->path(), copy, fs::copy_options::skip_existing, skip)) {
            // The originals are read-only; the user's copy is theirs to change.
            fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write,
                            fs::perm_options::add, skip);
        } else if (skip) {
            fs::remove(copy, ignored);  // half copied, as on a full disk: no damaged map
        }
    }
}

}  // namespace vellumar
