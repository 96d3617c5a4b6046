/*
 * Reads and replaces the one folder path kept in path.txt.
 */
#include "board/save_load_folder.h"

#include <filesystem>

#include "board/text_files.h"

namespace vellumar {

std::string startup_save_load_folder(const AppDir& app_dir, DialogPort& dialogs) {
    std::string text = read_text_file(app_dir.user_path("path.txt"), dialogs);
    std::string folder;
    folder.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only the pair is dropped; a lone CR or LF stays in the folder text.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
            continue;
        }
        folder += text[i];
    }
    return folder.empty() ? app_dir.my_maps() : folder;
}

std::string store_save_load_folder(const std::string& folder, const AppDir& app_dir,
                                   DialogPort& dialogs) {
    std::string path = app_dir.user_path("path.txt");
    std::error_code ignored;
    // append_text_line adds to what is there: with the old file left in place, A CR LF B CR LF
    // would read back as AB.
    std::filesystem::remove(path, ignored);
    append_text_line(folder, path, dialogs);
    return folder;
}

}  // namespace vellumar
