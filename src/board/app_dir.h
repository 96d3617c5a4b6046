#pragma once
// The program's folder, which holds Tiles, sounds, Flash, MyMaps and path.txt.

#include <string>
#include <string_view>

namespace vellumar {

class AppDir {
public:
    explicit AppDir(std::string root);
    const std::string& root() const { return root_; }
    // root + "/" + relative; relative uses '/' and has no leading separator.
    std::string path(std::string_view relative) const;
    // The default map folder, with its trailing separator: "<root>/MyMaps/".
    std::string my_maps() const { return path("MyMaps/"); }

private:
    std::string root_;  // without a trailing separator
};

}  // namespace vellumar
