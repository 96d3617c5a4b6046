#pragma once
// The program's folders. Tiles, sounds and Flash lie in the program folder; path.txt, MyMaps
// and the user's own tile sets (Tiles) lie in the user folder, which is the program folder
// itself unless that one takes no new files (an installed copy), when it is a folder in the
// user's data.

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
// files; otherwise `user_data_folder` does, made by make_user_folder.
AppDir locate_app_dir(const std::string& program_folder, const std::string& user_data_folder);

// Makes what a user folder apart from the program folder holds, where it is missing: MyMaps,
// which the first start fills with copies of the program's example maps (an installed
// copy's Open dialog starts there, and the originals are read-only), and Tiles, for the
// user's own tile sets. A user's file is never replaced. Quiet: what cannot be made or
// copied is left out, and the editor starts without it.
void make_user_folder(const AppDir& dir);

}  // namespace vellumar
