/*
 * Joins relative paths to a root folder trimmed once, at construction.
 */
#include "board/app_dir.h"

namespace vellumar {

// A root of "/" alone is kept.
AppDir::AppDir(std::string root) : root_(std::move(root)) {
    while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
}

std::string AppDir::path(std::string_view relative) const {
    std::string result = root_;
    result += '/';
    result += relative;
    return result;
}

}  // namespace vellumar
