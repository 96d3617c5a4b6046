/*
 * Moves maps between disk and the board, and keeps the editor state in step with the file. Opening
 * loads a picture within limits derived from physical memory and puts it on both board surfaces;
 * note_opened_map then records the name in a separate call. Saving runs from the dialog through
 * the replace question to save_map, which updates the state only after the write succeeds. Two
 * names in the state drive this: map_file is the file that may be overwritten without asking,
 * while last_map_file only supplies the name to propose.
 */
#include "files/map_files.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "core/png_file.h"

namespace vellumar {
namespace {

// The board and its committed copy, the picture before a stamp, three undo and three redo
// pictures for each of the two rings, and the paint-mode backup: all may be distinct.
constexpr std::int64_t kBoardCopies = 17;
constexpr std::int64_t kMaxBoardPixels = 256LL << 20;

std::int64_t physical_memory_bytes() {
    long pages = sysconf(_SC_PHYS_PAGES);
    long page_size = sysconf(_SC_PAGE_SIZE);
    // sysconf returns -1 for a value it cannot determine; 4 GiB is then assumed.
    if (pages <= 0 || page_size <= 0) return 4LL << 30;
    // Widened before multiplying, so the product does not overflow where long has 32 bits.
    return std::int64_t(pages) * page_size;
}

// Another name for the same file (a link, "./") is the same file.
bool is_maps_own_file(const EditorState& state, const std::string& path) {
    if (state.map_file.empty()) return false;
    std::error_code missing;
    // With an error code passed, equivalent returns false on failure instead of throwing, so a
    // doubtful match leads to the question.
    return std::filesystem::equivalent(path, state.map_file, missing);
}

bool may_write(const EditorState& state, const std::string& path, DialogPort& dialogs) {
    std::error_code unreadable;
    if (!std::filesystem::exists(path, unreadable) || is_maps_own_file(state, path)) return true;
    const std::string name = std::filesystem::path(path).filename().string();
    return dialogs.message(name + " already exists. Do you want to replace it?",
                           "The Vellumar - Save?", MessageIcon::Exclamation,
                           MessageButtons::YesNo) == MessageAnswer::Yes;
}

}  // namespace

std::string save_failure_text(const MapSaveError& error) {
    return "The map could not be saved to " + error.path + ".\r\n" + error.what() +
           "\r\nYour map is still open; please save it to another place.";
}

std::string open_failure_text(const std::string& path, const BmpTooLarge& error) {
    return "The map " + path + " cannot be opened.\r\n" + error.what();
}

FileDialogRequest open_map_request(const std::string& initial_folder) {
    return {"Open Map", kOpenMapFilter, "", initial_folder, ""};
}

FileDialogRequest save_map_request(const std::string& initial_folder,
                                   const std::string& proposed_name) {
    return {"Save Map", kMapFilter, ".bmp", initial_folder, proposed_name};
}

std::string proposed_map_name(const EditorState& state, const char* extension) {
    // Uses last_map_file because map_file is empty after a PNG was opened.
    if (state.last_map_file.empty()) return {};
    const std::filesystem::path stem = std::filesystem::path(state.last_map_file).stem();
    return stem.empty() ? std::string() : stem.string() + extension;
}

BmpLimits board_bitmap_limits() {
    BmpLimits limits;
    limits.max_side = 32767;
    // At 4 bytes a pixel, 17 copies take 68 bytes: 4 GiB allows 63,161,283 pixels, and from 17 GiB
    // up kMaxBoardPixels is the limit.
    std::int64_t by_memory = physical_memory_bytes() / (kBoardCopies * 4);
    limits.max_pixels = std::min(kMaxBoardPixels, by_memory);
    return limits;
}

bool has_map_file_name(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension == ".bmp" || extension == ".png";
}

void open_map(Board& board, const std::string& path) {
    // Less than half opaque is free space in the game.
    Picture picture = load_picture_file(path, board_bitmap_limits(), colors::black);
    // Loading has finished by here, so a throw from it leaves both surfaces untouched.
    board.mapstore.set_picture(picture);
    board.map.set_picture(picture);
}

void save_map(EditorState& state, const Surface& mapstore, const std::string& path) {
    try {
        save_bmp(mapstore.snapshot(), path);
    } catch (const BmpError& error) {
        // Rethrown with the path, which save_failure_text needs beside the reason.
        throw MapSaveError(path, error.what());
    }
    state.dirty = false;
    state.map_file = path;
    state.last_map_file = path;
}

bool save_map_as(EditorState& state, const Surface& mapstore, const std::string& folder,
                 DialogPort& dialogs) {
    auto path = dialogs.save_file(save_map_request(folder, proposed_map_name(state)));
    // The path is tested first, since a cancelled dialog leaves nothing to dereference.
    if (!path || !may_write(state, *path, dialogs)) return false;
    save_map(state, mapstore, *path);
    return true;
}

void note_opened_map(EditorState& state, const std::string& path) {
    // An empty map_file makes is_maps_own_file false, so may_write asks before replacing the PNG.
    state.map_file = is_png_file(path) ? std::string() : path;
    state.last_map_file = path;
}

}  // namespace vellumar
