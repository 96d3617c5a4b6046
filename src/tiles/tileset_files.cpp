/*
 * Looks up tile-set files in an ordered list of folders and loads their pictures. Listing and
 * lookup share one test of what is readable, so both pass over the same files, and in a lookup the
 * first folder that holds the name wins. Errors in reading a folder only shorten the list, while a
 * picture that cannot be loaded throws.
 */
#include "tiles/tileset_files.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/png_file.h"

namespace vellumar {
namespace {

namespace fs = std::filesystem;

// Changes A to Z only, whatever the locale; other bytes pass as they are.
char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// `end` in lower case.
bool ends_with_ignoring_case(const std::string& text, const std::string& end) {
    // For a shorter text the subtraction below would land before its first character.
    if (text.size() < end.size()) return false;
    return std::equal(end.begin(), end.end(), text.end() - std::ptrdiff_t(end.size()),
                      [](char e, char t) { return e == lower(t); });
}

// A file the lists can offer: one that a load can read, not a folder of that name.
bool holds_readable_file(const fs::path& path) {
    std::error_code error;
    // Links are followed, so a link to a regular file counts as one.
    return fs::is_regular_file(path, error) && access(path.c_str(), R_OK) == 0;
}

}  // namespace

TilesetFolders tileset_folders(const AppDir& app_dir) {
    TilesetFolders folders{app_dir.user_path("Tiles/")};
    // With equal roots a second entry would only have the same files read twice.
    if (app_dir.user_root() != app_dir.root()) folders.push_back(app_dir.path("Tiles/"));
    return folders;
}

bool is_tileset_name(const std::string& name) {
    if (name.empty() || name.front() == '.') return false;
    return ends_with_ignoring_case(name, ".bmp") || ends_with_ignoring_case(name, ".png");
}

std::vector<std::string> list_tileset_files(const TilesetFolders& folders) {
    // The set drops a name found a second time and keeps the rest sorted.
    std::set<std::string> names;
    for (const std::string& folder : folders) {
        std::error_code error;
        fs::directory_iterator entry(folder, error);
        // A step that fails ends the folder's list: what it listed so far stays.
        for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
            const std::string name = entry->path().filename().string();
            // The name is tested first, which spares other files the questions to the file system.
            if (is_tileset_name(name) && holds_readable_file(entry->path())) names.insert(name);
        }
    }
    return {names.begin(), names.end()};
}

std::string find_tileset_file(const TilesetFolders& folders, const std::string& name) {
    if (folders.empty() || name.empty()) return "";
    for (const std::string& folder : folders) {
        const std::string path = join_path(folder, name);
        if (holds_readable_file(path)) return path;
    }
    return join_path(folders.front(), name);
}

std::string tileset_path(const TilesetFolders& folders, const TilesetSlot& slot) {
    return find_tileset_file(folders, slot.file_name);
}

Picture load_tileset_picture(const std::string& path) {
    return load_picture_file(path, BmpLimits{}, colors::magenta);
}

}  // namespace vellumar
