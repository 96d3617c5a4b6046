#include "files/map_check.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vellumar {
namespace {

constexpr std::size_t kColorSpace = std::size_t(1) << 24;

// The pixels whose colours are looked up together, with one test for a new colour among them.
constexpr int kGroup = 16;

// Whether each of the kGroup pixels from p is the same as the pixel before it, p[k - 1]: then
// they all hold the colour of p[-1].
bool group_repeats(const ColorRef* p) {
#if defined(__SSE2__)
    auto same = [p](int k) {
        const __m128i now = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k));
        const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k - 1));
        return _mm_cmpeq_epi32(now, before);
    };
    const __m128i low = _mm_packs_epi32(same(0), same(4));
    const __m128i high = _mm_packs_epi32(same(8), same(12));
    return _mm_movemask_epi8(_mm_packs_epi16(low, high)) == 0xFFFF;
#else
    ColorRef differs = 0;
    for (int k = 0; k < kGroup; ++k) differs |= p[k] ^ p[k - 1];
    return differs == 0;
#endif
}

std::string plural(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string size_text(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

// What a paletted colour map of a band's many colours would suffer in the game.
const char* band_loss(ColorBand band) {
    switch (band) {
        case ColorBand::Perfect:
            return "show perfectly";
        case ColorBand::NoBackgroundSprites:
            return "lose the background sprites";
        case ColorBand::PlainDestroyedSoil:
            return "lose the destroyed-soil look";
        case ColorBand::WillNotLoad:
            return "not load";
    }
    return "";
}

}  // namespace

ColorBand color_band(int colors_besides_black) {
    if (colors_besides_black <= kGamePerfectColors) return ColorBand::Perfect;
    if (colors_besides_black <= kGameSpritelessColors) return ColorBand::NoBackgroundSprites;
    if (colors_besides_black <= kGamePlainSoilColors) return ColorBand::PlainDestroyedSoil;
    return ColorBand::WillNotLoad;
}

void ColorCounter::begin() {
    if (seen_.empty()) seen_.assign(kColorSpace / 64, 0);
    // Black counts as seen from the start, so the loop needs no test for it.
    seen_[0] |= 1;
    previous_ = colors::black;
    found_count_ = 0;
}

void ColorCounter::add(const ColorRef* run, int length) {
    if (length <= 0) return;
    if (found_.size() < found_count_ + std::size_t(length)) {
        found_.resize(std::max(found_.size() * 2, found_count_ + std::size_t(length)));
    }
    std::uint64_t* seen = seen_.data();
    ColorRef* found = found_.data();
    std::size_t count = found_count_;
    auto look = [seen, found, &count](ColorRef pixel) {
        const ColorRef c = pixel & 0xFFFFFF;
        std::uint64_t& word = seen[c >> 6];
        const std::uint64_t bit = std::uint64_t(1) << (c & 63);
        if (word & bit) [[likely]]
            return;
        word |= bit;
        found[count++] = c;
    };
    // The last pixel looked at carries over from one run to the next, as runs are pieces of
    // rows: a stretch of its colour, as in the sky or a filled area, is passed over a group
    // to a test.
    if (run[0] != previous_) look(run[0]);
    int i = 1;
    // Whether the last group looked at pixel by pixel brought a new colour: where many do,
    // as on a photograph, the groups go straight to that.
    bool new_colours = false;
    for (; i + kGroup <= length; i += kGroup) {
        const ColorRef* group = run + i;
        if (group_repeats(group)) continue;
        if (!new_colours) {
            // Textures change colour at almost every pixel, and a colour met before is by
            // far the common case: the group's marks are read without a branch, and only a
            // group with a new colour among them is gone through pixel by pixel.
            std::uint64_t unseen = 0;
            for (int k = 0; k < kGroup; ++k) {
                const ColorRef c = group[k] & 0xFFFFFF;
                unseen |= ~(seen[c >> 6] >> (c & 63));
            }
            if (!(unseen & 1)) [[likely]]
                continue;
        }
        // In order, so the colours are still listed in the order they are met.
        const std::size_t before = count;
        for (int k = 0; k < kGroup; ++k) look(group[k]);
        new_colours = count != before;
    }
    for (; i < length; ++i) look(run[i]);
    previous_ = run[length - 1];
    found_count_ = count;
}

void ColorCounter::end() {
    // Clearing only the marks made is cheaper than clearing the table, unless they are many.
    if (found_count_ > seen_.size() / 8) {
        std::memset(seen_.data(), 0, seen_.size() * sizeof(std::uint64_t));
    } else {
        seen_[0] = 0;
        for (std::size_t i = 0; i < found_count_; ++i) seen_[found_[i] >> 6] = 0;
    }
    // The list grows as far as a count needs; a board of noise must not leave one as large
    // as itself behind.
    if (found_.size() > 4 * std::max<std::size_t>(found_count_, 1 << 16)) {
        found_.resize(found_count_);
        found_.shrink_to_fit();
    }
}

int ColorCounter::count(const Surface& surface) {
    begin();
    // Tile after tile, each one whole in memory, since the order does not matter to a count;
    // the pixels as stored, whose channels lie in another order, which leaves which of them
    // are alike, and which are black, as it is. The colours found are put in order after.
    surface.for_each_tile(surface.bounds(), [this](const Rect& tile, const StoredPixel* pixels) {
        add(pixels, tile.w * tile.h);
    });
    end();
    for (std::size_t i = 0; i < found_count_; ++i) found_[i] = from_stored(found_[i]);
    return int(found_count_);
}

int ColorCounter::count(const Picture& picture, const Rect& area) {
    begin();
    const Rect inside = area.intersected({0, 0, picture.width(), picture.height()});
    for (int y = inside.y; y < inside.bottom(); ++y) {
        picture.read_row(y, inside.x, inside.right(),
                         [this](const ColorRef* run, int, int length) { add(run, length); });
    }
    end();
    return int(found_count_);
}

GameMapSize game_map_size(int board_width, int board_height) {
    GameMapSize size;
    size.width = std::max(0, board_width) / kGameSideStep * kGameSideStep;
    size.height = std::max(0, board_height) / kGameSideStep * kGameSideStep;
    size.cut_right = std::max(0, board_width) - size.width;
    size.cut_bottom = std::max(0, board_height) - size.height;
    size.large_enough = size.width >= kGameMinWidth && size.height >= kGameMinHeight;
    return size;
}

MapCheck check_map(int colors, int board_width, int board_height) {
    MapCheck check;
    check.colors = colors;
    check.band = color_band(colors);
    check.width = board_width;
    check.height = board_height;
    check.export_size = game_map_size(board_width, board_height);
    return check;
}

std::string describe_cut(const GameMapSize& size) {
    std::string columns =
        size.cut_right > 0 ? "the right " + plural(size.cut_right, "column", "columns") : "";
    std::string rows =
        size.cut_bottom > 0 ? "the bottom " + plural(size.cut_bottom, "row", "rows") : "";
    if (columns.empty()) return rows;
    if (rows.empty()) return columns;
    return columns + " and " + rows;
}

std::string map_check_text(const MapCheck& check) {
    std::string text = plural(check.colors, "colour", "colours") +
                       (check.export_reduces() ? ": export reduces to 64" : ": perfect");
    if (!check.export_size.large_enough) return text + " | too small";
    if (check.size_fits()) return text + " | size fits";
    return text + " | exports " + size_text(check.export_size.width, check.export_size.height);
}

std::string map_check_details(const MapCheck& check) {
    std::string text =
        "Map check for the game: " + plural(check.colors, "colour", "colours") + " besides black";
    if (!check.export_reduces()) {
        text += ", which the game shows perfectly.\n";
    } else {
        text += std::string("; a colour map of this many would ") + band_loss(check.band) + ".\n";
        // A board too small is not exported, so nothing is reduced: the size line says why.
        if (check.export_size.large_enough) {
            text +=
                "Export for the game reduces them to 64, which the game shows perfectly; black "
                "stays black, and no other pixel becomes black.\n";
        }
    }
    text +=
        "The game's colour maps are paletted: up to 64 colours show perfectly; 65 to 96 lose "
        "the background sprites; 97 to 112 lose the destroyed-soil look; 113 or more will not "
        "load.\n";
    const GameMapSize& size = check.export_size;
    text += "The board is " + size_text(check.width, check.height) + " pixels. ";
    if (!size.large_enough) {
        return text +
               "A colour map must be at least 640 x 32 pixels with both sides "
               "divisible by 8, so this board cannot be exported.";
    }
    if (check.size_fits()) {
        text += "Its size fits the game (sides divisible by 8, at least 640 x 32).";
    } else {
        text += "The game needs sides divisible by 8: Export for the game leaves out " +
                describe_cut(size) + " (" + size_text(size.width, size.height) + ").";
    }
    return text + "\nExport for the game: Ctrl+E.";
}

}  // namespace vellumar
