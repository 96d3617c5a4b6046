#pragma once
// The program's folders. Tiles, sounds and Flash lie in the program folder; path.txt and
// MyMaps lie in the user folder, which is the program folder itself unless that one takes
// no new files (an installed copy), when it is a folder in the user's data.

#include <string>
#include <string_view>

namespace vellumar {

class AppDir {
public:
    // A copy whose user folder is its program folder.
    explicit AppDir(std::string root);
    AppDir(std::string root, std::string user_root);

    const std::string& root() const { return root_; }
    const std::string& user_root() const { return user_root_; }
    // root + "/" + relative; relative uses '/' and has no leading separator.
    std::string path(std::string_view relative) const;
    // The same under the user folder.
    std::string user_path(std::string_view relative) const;
    // The default map folder, with its trailing separator: "<user_root>/MyMaps/".
    std::string my_maps() const { return user_path("MyMaps/"); }

private:
    std::string root_;       // without a trailing separator
    std::string user_root_;  // likewise
};

// Whether a new file can be made in `folder`: makes one and removes it again. Permission
// bits alone don't say (a read-only file system, or root, who ignores them).
bool can_create_files_in(const std::string& folder);

// Decided once at start: the program folder keeps path.txt and MyMaps when it takes new
// files; otherwise `user_data_folder` does, made with its MyMaps when missing.
AppDir locate_app_dir(const std::string& program_folder, const std::string& user_data_folder);

}  // namespace vellumar
