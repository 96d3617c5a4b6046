#pragma once
// Whether a board will work as the game's colour map, and what "Export for the game" does to
// make it one: how many colours it holds besides black (free space), and whether its size
// fits. The game takes an 8-bit paletted PNG with black in the palette, sides divisible by 8
// and at least 640 x 32 pixels; besides black, 64 colours show perfectly, 65 to 96 lose the
// background sprites, 97 to 112 lose the destroyed-soil look and 113 or more will not load.
// The board is true colour, and the export reduces a board of more than 64 colours to 64, so
// only a board too small for the game stops it.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/picture.h"
#include "core/rect.h"
#include "core/surface.h"

namespace vellumar {

inline constexpr int kGameSideStep = 8;
inline constexpr int kGameMinWidth = 640;
inline constexpr int kGameMinHeight = 32;
// The most colours besides black that the game shows perfectly, and what an export keeps.
inline constexpr int kGamePerfectColors = 64;
inline constexpr int kGameSpritelessColors = 96;
inline constexpr int kGamePlainSoilColors = 112;

enum class ColorBand { Perfect, NoBackgroundSprites, PlainDestroyedSoil, WillNotLoad };

// What the game makes of a paletted colour map of that many colours.
ColorBand color_band(int colors_besides_black);

// Counts distinct colours. Keeps a 2 MB table of the 2^24 colours between counts, so a count
// costs a pass over the pixels and no allocation.
class ColorCounter {
public:
    // The distinct colours of the surface's drawing besides black.
    int count(const Surface& surface);
    // The same for the part of the picture inside area.
    int count(const Picture& picture, const Rect& area);
    // The colours the last count found, in the order it met them.
    std::span<const ColorRef> colors() const { return {found_.data(), found_count_}; }

private:
    void begin();
    void add(const ColorRef* run, int length);
    void end();

    std::vector<std::uint64_t> seen_;
    std::vector<ColorRef> found_;  // grows only; the first found_count_ are this count's
    std::size_t found_count_ = 0;
    ColorRef previous_ = 0;
};

// The part of a board that an export keeps: the top-left, cut to sides divisible by 8.
struct GameMapSize {
    int width = 0;
    int height = 0;
    int cut_right = 0;   // columns left out on the right
    int cut_bottom = 0;  // rows left out at the bottom
    bool large_enough = false;
};
GameMapSize game_map_size(int board_width, int board_height);

// What the check shows for a board.
struct MapCheck {
    int colors = 0;  // besides black
    ColorBand band = ColorBand::Perfect;
    int width = 0;
    int height = 0;
    GameMapSize export_size;

    // More colours than the game shows perfectly: the export reduces them to 64.
    bool export_reduces() const { return colors > kGamePerfectColors; }
    bool size_fits() const {
        return export_size.large_enough && export_size.cut_right == 0 &&
               export_size.cut_bottom == 0;
    }
};
MapCheck check_map(int colors, int board_width, int board_height);

// The one-line summary, such as "37 colours: perfect | exports 1920 x 696" or
// "125 colours: export reduces to 64 | size fits".
std::string map_check_text(const MapCheck& check);
// What the summary means, for its tooltip.
std::string map_check_details(const MapCheck& check);
// "the right 4 columns and the bottom 4 rows"; "" when nothing is cut.
std::string describe_cut(const GameMapSize& size);

}  // namespace vellumar
