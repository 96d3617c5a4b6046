/*
 * Turns a board picture into a palette image the game can read and saves it as a PNG.
 * export_for_game talks to the user and calls export_game_map, which has build_game_map choose the
 * colours and encode_game_png pack them before the file is written. The board is walked twice in
 * runs of one colour: the first walk counts pixels, the second writes palette indices, and one
 * ColorTable serves both, its counts being overwritten by indices in between. Palette entry 0 is
 * black throughout. Failures of these steps are thrown as GameMapError, which export_for_game
 * turns into messages.
 */
#include "files/game_map.h"

#include <libimagequant.h>
#include <omp.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <span>

#include "core/file_replace.h"

namespace vellumar {
namespace {

[[noreturn]] void fail(const std::string& text) { throw GameMapError(text); }

std::string size_text(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

// The board's colours, each with a value: first its number of pixels, then its palette index.
// Open addressing over a table at least twice the number of colours; every colour looked up
// was put in first.
class ColorTable {
public:
    // Puts in each colour with the value 0. The size is a power of two so that mask_ can wrap a
    // probe: 100 colours need 200 slots, which gives 8 bits, 256 slots and a shift of 56.
    explicit ColorTable(std::span<const ColorRef> colors) {
        int bits = 4;
        while ((std::size_t(1) << bits) < colors.size() * 2) ++bits;
        shift_ = 64 - bits;
        mask_ = (std::size_t(1) << bits) - 1;
        keys_.assign(mask_ + 1, kNoPixel);
        values_.assign(mask_ + 1, 0);
        for (ColorRef c : colors) keys_[find(c)] = c;
    }
    std::uint32_t& operator[](ColorRef c) { return values_[find(c)]; }

private:
    // Gives the slot that holds c, or the empty one where it belongs. The multiplication spreads
    // the colour bits upwards and the shift keeps the topmost ones as the first slot; a taken slot
    // sends the search to the next, wrapping at the end. The search ends because at least half the
    // slots stay empty. The table has no way to grow, so a colour added later would break that.
    std::size_t find(ColorRef c) const {
        std::size_t i = std::size_t((std::uint64_t(c) * 0x9E3779B97F4A7C15ull) >> shift_);
        while (keys_[i] != c && keys_[i] != kNoPixel) i = (i + 1) & mask_;
        return i;
    }

    int shift_ = 0;
    std::size_t mask_ = 0;
    std::vector<ColorRef> keys_;
    std::vector<std::uint32_t> values_;
};

// Calls fn(c, x, y, length) for each stretch of one non-black colour c in the top-left w x h.
template <typename Fn>
void for_each_run(const Picture& board, int w, int h, Fn&& fn) {
    // A row can arrive in several pieces, so it is gathered here first: a stretch that crosses
    // from one piece to the next is then still reported as one.
    std::vector<ColorRef> line(std::size_t(std::max(w, 0)));
    for (int y = 0; y < h; ++y) {
        board.read_row(y, 0, w, [&](const ColorRef* run, int x0, int count) {
            std::copy_n(run, count, line.begin() + x0);
        });
        const ColorRef* row = line.data();
        int x = 0;
        while (x < w) {
            // Only the 24 colour bits count, as in the colour count.
            const ColorRef c = row[x] & 0xFFFFFF;
            int end = x + 1;
            while (end < w && (row[end] & 0xFFFFFF) == c) ++end;
            if (c != colors::black) fn(c, x, y, end - x);
            x = end;
        }
    }
}

// Squared distance in RGB, enough for comparing. The channels are made int before subtracting so
// that a difference can be negative; the largest result, 3 * 255 * 255 = 195075, fits easily.
int distance(ColorRef a, ColorRef b) {
    const int r = int(red_of(a)) - red_of(b);
    const int g = int(green_of(a)) - green_of(b);
    const int bl = int(blue_of(a)) - blue_of(b);
    return r * r + g * g + bl * bl;
}

// The palette entry from 1 on nearest to c; index 0, black, is never chosen.
std::uint8_t nearest(ColorRef c, const std::vector<ColorRef>& palette) {
    // The palette must have an entry besides black, since entry 1 is read unconditionally. On a
    // tie the lower index wins, so of two equal entries the second is never chosen; an exact match
    // ends the search.
    std::size_t best = 1;
    int best_distance = distance(c, palette[1]);
    for (std::size_t i = 2; i < palette.size() && best_distance > 0; ++i) {
        const int d = distance(c, palette[i]);
        if (d < best_distance) {
            best = i;
            best_distance = d;
        }
    }
    return std::uint8_t(best);
}

// One deleter for the three libimagequant handles, so that each is released when fail throws
// halfway through quantised_palette.
struct LiqDeleter {
    void operator()(liq_attr* p) const { liq_attr_destroy(p); }
    void operator()(liq_histogram* p) const { liq_histogram_destroy(p); }
    void operator()(liq_result* p) const { liq_result_destroy(p); }
};

// libimagequant's palette of at most 64 colours for the histogram.
std::vector<ColorRef> quantised_palette(std::span<const ColorRef> colors,
                                        const std::vector<std::uint32_t>& counts) {
    std::unique_ptr<liq_attr, LiqDeleter> attr(liq_attr_create());
    if (!attr || liq_set_max_colors(attr.get(), kGamePerfectColors) != LIQ_OK) {
        fail("The colours could not be reduced: the quantiser could not be set up.");
    }
    std::unique_ptr<liq_histogram, LiqDeleter> histogram(liq_histogram_create(attr.get()));
    if (!histogram) fail("The colours could not be reduced: there is not enough memory.");
    std::vector<liq_histogram_entry> entries(colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const ColorRef c = colors[i];
        // Colours and counts run in parallel, so entry i weighs colour i by its pixels on the
        // board. Alpha is 255 for all, the board having no transparency.
        entries[i].color = {red_of(c), green_of(c), blue_of(c), 255};
        entries[i].count = counts[i];
    }
    constexpr double kSrgbGamma = 0.45455;
    if (liq_histogram_add_colors(histogram.get(), attr.get(), entries.data(), int(entries.size()),
                                 kSrgbGamma) != LIQ_OK) {
        fail("The colours could not be reduced: the quantiser refused the board's colours.");
    }
    // The quantiser's OpenMP threads gain little on a histogram of this size and, spinning
    // while they wait, cost several times the work on a busy machine: one thread does it.
    const int threads = omp_get_max_threads();
    omp_set_num_threads(1);
    liq_result* raw = nullptr;
    const liq_error error = liq_histogram_quantize(histogram.get(), attr.get(), &raw);
    // The thread count belongs to the caller's OpenMP settings, so it is put back before the error
    // is looked at: a throw below must not leave it at one.
    omp_set_num_threads(threads);
    std::unique_ptr<liq_result, LiqDeleter> result(raw);
    if (error != LIQ_OK || !result) {
        fail(error == LIQ_OUT_OF_MEMORY
                 ? "The colours could not be reduced: there is not enough memory."
                 : "The colours could not be reduced: the quantiser failed (error " +
                       std::to_string(int(error)) + ").");
    }
    // The palette belongs to the result, so its colours are copied out before the result is
    // destroyed on return.
    const liq_palette* found = liq_get_palette(result.get());
    std::vector<ColorRef> palette;
    for (unsigned i = 0; i < found->count && palette.size() < kGamePerfectColors; ++i) {
        const liq_color& e = found->entries[i];
        palette.push_back(rgb(e.r, e.g, e.b));
    }
    if (palette.empty()) fail("The colours could not be reduced: the quantiser gave no colours.");
    return palette;
}

// Index per colour for a palette of black and the quantiser's colours. An entry that came out
// black takes the commonest colour it stands for, since black is free space in the game, and
// is dropped when it stands for none; so is every entry no colour uses.
std::vector<ColorRef> reduce(std::span<const ColorRef> colors,
                             const std::vector<std::uint32_t>& counts, ColorTable& table) {
    std::vector<ColorRef> palette{colors::black};
    for (ColorRef c : quantised_palette(colors, counts)) palette.push_back(c);
    std::vector<std::uint8_t> index(colors.size());
    auto remap = [&] {
        for (std::size_t i = 0; i < colors.size(); ++i) index[i] = nearest(colors[i], palette);
    };
    remap();

    // For each entry that came out black, the commonest colour mapped to it. If colours 0x000001
    // with 5 pixels and 0x010000 with 9 both map to a black entry, the first is taken and then
    // replaced by the second, as 9 > 5. On equal counts the earlier colour stays.
    std::vector<ColorRef> lit(palette.size(), colors::black);
    std::vector<std::uint32_t> best_count(palette.size(), 0);
    for (std::size_t i = 0; i < colors.size(); ++i) {
        const std::uint8_t p = index[i];
        if (palette[p] == colors::black && (lit[p] == colors::black || counts[i] > best_count[p])) {
            lit[p] = colors[i];
            best_count[p] = counts[i];
        }
    }
    if (std::find(palette.begin() + 1, palette.end(), colors::black) != palette.end()) {
        std::vector<ColorRef> fixed{colors::black};
        // Entry 0 is skipped, being the black that must remain. A black entry with no colour
        // mapped to it still has black in lit and is left out here.
        for (std::size_t p = 1; p < palette.size(); ++p) {
            const ColorRef c = palette[p] == colors::black ? lit[p] : palette[p];
            if (c != colors::black) fixed.push_back(c);
        }
        palette = std::move(fixed);
        // Dropped entries shift the later ones down, and a replaced entry may now be nearest to
        // other colours, so the old indices no longer hold.
        remap();
    }

    // Numbers the entries in the order the colours first use them, leaving 0 to black. Indices 3,
    // 1, 3 become 1, 2, 1, and used holds black, then old entries 3 and 1.
    std::vector<int> renumber(palette.size(), -1);
    std::vector<ColorRef> used{colors::black};
    for (std::size_t i = 0; i < colors.size(); ++i) {
        int& to = renumber[index[i]];
        if (to < 0) {
            to = int(used.size());
            used.push_back(palette[index[i]]);
        }
        // From here on the table holds palette indices; the pixel counts it held live on only in
        // counts.
        table[colors[i]] = std::uint32_t(to);
    }
    return used;
}

// libpng reports errors through this; the setjmp in write_png catches the jump.
void on_png_error(png_structp png, png_const_charp message) {
    auto* text = static_cast<char*>(png_get_error_ptr(png));
    // The error pointer must lead to a buffer of at least 256 characters, as encode_game_png
    // provides; a longer message is cut. libpng requires that this handler does not return, hence
    // the jump.
    std::snprintf(text, 256, "%s", message);
    png_longjmp(png, 1);
}

void on_png_warning(png_structp, png_const_charp) {}

// Appends what libpng has packed to the output vector. A C++ exception must not travel through
// libpng's C code, so running out of memory is turned into a libpng error.
void on_png_bytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    bool ok = true;
    try {
        out->insert(out->end(), data, data + length);
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    // Called after the catch block has ended, because png_error jumps away and would otherwise
    // leave the handler with its exception still alive.
    if (!ok) png_error(png, "there is not enough memory");
}

void on_png_flush(png_structp) {}

// Only plain values live across the setjmp, so a jump back skips no destructor.
bool write_png(const GameMap& map, std::vector<std::uint8_t>* out, char* error) {
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, error, on_png_error, on_png_warning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Returns 0 when set and nonzero when on_png_error jumps back. Both png and info got their
    // values before this point and are not changed until they are destroyed, so they can be relied
    // on after the jump.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, on_png_bytes, on_png_flush);
    png_set_IHDR(png, info, png_uint_32(map.width), png_uint_32(map.height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Room for the most a PNG palette can hold; encode_game_png has checked that the map has no
    // more.
    png_color entries[256];
    for (std::size_t i = 0; i < map.palette.size(); ++i) {
        const ColorRef c = map.palette[i];
        entries[i] = {red_of(c), green_of(c), blue_of(c)};
    }
    png_set_PLTE(png, info, entries, int(map.palette.size()));
    // Filters only help photographs; a palette image packs best without them.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    // At 8 bits a pixel without interlacing, a row of the file is exactly a row of indices, so
    // each is handed over in place.
    for (int y = 0; y < map.height; ++y) {
        png_write_row(png, map.indices.data() + std::size_t(y) * std::size_t(map.width));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

GameMap build_game_map(const Picture& board) {
    const GameMapSize size = game_map_size(board.width(), board.height());
    if (board.empty() || !size.large_enough) {
        fail("The map is " + size_text(board.width(), board.height()) +
             "; a colour map for the game must be at least 640 x 32 pixels with both sides "
             "divisible by 8.");
    }
    GameMap map;
    map.width = size.width;
    map.height = size.height;

    ColorCounter counter;
    // Counts only the part that is exported, so colours found solely in the strips left out take
    // no palette entry. The walks below use the same rectangle, which keeps every colour they look
    // up in the table.
    map.board_colors = counter.count(board, {0, 0, size.width, size.height});
    const std::span<const ColorRef> colors = counter.colors();
    ColorTable table(colors);
    for_each_run(board, size.width, size.height,
                 [&](ColorRef c, int, int, int length) { table[c] += std::uint32_t(length); });

    if (map.board_colors <= kGamePerfectColors) {
        // Few enough colours are kept exactly. Sorting makes the palette depend on the colours
        // alone, not on the order the counter lists them in.
        std::vector<ColorRef> sorted(colors.begin(), colors.end());
        std::sort(sorted.begin(), sorted.end());
        map.palette.push_back(colors::black);
        for (ColorRef c : sorted) {
            table[c] = std::uint32_t(map.palette.size());
            map.palette.push_back(c);
        }
    } else {
        // The counts are copied out first because reduce writes indices over them in the same
        // table.
        std::vector<std::uint32_t> counts(colors.size());
        for (std::size_t i = 0; i < colors.size(); ++i) counts[i] = table[colors[i]];
        map.palette = reduce(colors, counts, table);
    }

    // Everything starts as 0, black, which is why for_each_run can pass over black stretches. The
    // rows lie without padding, as encode_game_png expects.
    map.indices.assign(std::size_t(size.width) * std::size_t(size.height), 0);
    for_each_run(board, size.width, size.height, [&](ColorRef c, int x, int y, int length) {
        std::uint8_t* out = map.indices.data() + std::size_t(y) * size.width + x;
        std::memset(out, int(table[c]), std::size_t(length));
    });
    return map;
}

std::vector<std::uint8_t> encode_game_png(const GameMap& map) {
    if (map.palette.empty() || map.palette.size() > 256 ||
        map.indices.size() != std::size_t(map.width) * std::size_t(map.height)) {
        fail("The colour map is not complete.");
    }
    std::vector<std::uint8_t> bytes;
    // This text stands when write_png fails before libpng has reported a message of its own.
    char error[256] = "the PNG could not be written";
    try {
        // A first guess at the packed size that saves regrowing: 640 x 32 pixels reserve 5120 +
        // 1024 = 6144 bytes. A larger file still grows the vector.
        bytes.reserve(map.indices.size() / 4 + 1024);
    } catch (const std::bad_alloc&) {
        fail("There is not enough memory to write the colour map.");
    }
    if (!write_png(map, &bytes, error)) {
        fail(std::string("The colour map could not be written: ") + error + ".");
    }
    return bytes;
}

// The whole PNG is built in memory before replace_file is called, so a failure to reduce or encode
// never touches the file at path. A write failure is rethrown as GameMapError, but std::bad_alloc
// can pass through to the caller.
GameMap export_game_map(const Picture& board, const std::string& path) {
    GameMap map = build_game_map(board);
    const std::vector<std::uint8_t> bytes = encode_game_png(map);
    try {
        replace_file(path, bytes, "colour map");
    } catch (const FileReplaceError& error) {
        fail(error.what());
    }
    return map;
}

FileDialogRequest export_game_request(const std::string& initial_folder,
                                      const std::string& proposed_name) {
    return {"Export for the game", kGameMapFilter, ".png", initial_folder, proposed_name};
}

std::optional<std::string> export_for_game(const Surface& mapstore,
                                           const FileDialogRequest& request, DialogPort& dialogs) {
    // Checked before the dialog opens, so nobody picks a file name for a map that cannot be
    // exported.
    const GameMapSize size = game_map_size(mapstore.width(), mapstore.height());
    if (!size.large_enough) {
        dialogs.message("This map is " + size_text(mapstore.width(), mapstore.height()) +
                            ". A colour map for the game must be at least 640 x 32 pixels "
                            "with both sides divisible by 8, so it cannot be exported.",
                        "Sorry", MessageIcon::Exclamation, MessageButtons::Ok);
        return std::nullopt;
    }
    // Cancelling the dialog ends the export without a message; the caller gets nullopt, as it does
    // after a failure.
    const auto path = dialogs.save_file(request);
    if (!path) return std::nullopt;
    GameMap map;
    try {
        map = export_game_map(mapstore.snapshot(), *path);
    } catch (const GameMapError& error) {
        dialogs.message("The map could not be exported to " + *path + ".\r\n" + error.what() +
                            "\r\nYour map is still open and unchanged.",
                        "Sorry", MessageIcon::Critical, MessageButtons::Ok);
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        dialogs.message("The map could not be exported to " + *path +
                            ".\r\nThere is not enough memory.\r\nYour map is still open and "
                            "unchanged.",
                        "Sorry", MessageIcon::Critical, MessageButtons::Ok);
        return std::nullopt;
    }
    // Black is always entry 0 and is not counted, so a palette of 65 entries is reported as 64
    // colours.
    const int kept = int(map.palette.size()) - 1;
    std::string text = "The map was exported to " + *path + " as a colour map of " +
                       size_text(map.width, map.height) + " with " + std::to_string(kept) +
                       (kept == 1 ? " colour" : " colours") + " besides black.";
    const std::string cut = describe_cut(size);
    if (!cut.empty()) {
        text += "\r\nSo that both sides divide by 8, " + cut + " of the board were left out.";
    }
    if (map.reduced()) {
        text += "\r\nIts " + std::to_string(map.board_colors) + " colours were reduced to " +
                std::to_string(kept) + "; black stayed black.";
    }
    dialogs.message(text, "Export for the game", MessageIcon::Information, MessageButtons::Ok);
    return path;
}

}  // namespace vellumar
