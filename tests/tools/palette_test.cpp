// A set's palette is fixed: whatever a piece draws comes out in its colours.

#include "tilesets/palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "tilesets/tile_canvas.h"

namespace vellumar::art {
namespace {

// The three greys sit at steps 0, 1 and 2 of their ramp; together with the single red they make
// the four colours the first test counts.
const Ramp kGreys{hex(0x202020), hex(0x808080), hex(0xd0d0d0)};
const Ramp kRed{hex(0xc03020)};

TEST(Palette, EveryColourPutOnATileIsSnappedToTheNearestOfThePalette) {
    const Palette palette{&kGreys, &kRed};
    ASSERT_EQ(palette.colors().size(), 4u);
    TileCanvas tile(8, palette, 1);
    struct Case {
        ColorRef drawn, kept;
    } const cases[] = {
        {hex(0x222222), hex(0x202020)}, {hex(0x7a8a80), hex(0x808080)},
        {hex(0xffffff), hex(0xd0d0d0)}, {hex(0xff0000), hex(0xc03020)},
        {hex(0x000000), hex(0x202020)},
    };
    // Each case takes its own pixel of row 0, x from 0 to 4, so (7, 7) is never drawn on.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        tile.put(int(i), 0, cases[i].drawn);
        EXPECT_EQ(tile.get(int(i), 0), cases[i].kept) << i;
    }
    EXPECT_TRUE(tile.is_clear(7, 7));  // the rest stays see-through
}

TEST(Palette, ATileRefusesAPaletteWithAColourTheEditorReadsOtherwise) {
    for (ColorRef reserved : {kKey, colors::white, kGutter, colors::black}) {
        const Ramp with{hex(0x808080), reserved};
        const Palette palette{&with};
        // The palette is built outside the check, so the throw has to come from the canvas. The
        // grey beside the reserved colour is accepted in the test above, which leaves the reserved
        // one as the cause.
        EXPECT_THROW(TileCanvas(8, palette, 1), std::logic_error) << std::hex << reserved;
    }
}

TEST(Palette, ARampRoundsToItsNearestStepAndHoldsInsideItself) {
    // Positions count in steps: 0.6 and 1.4 both round to step 1, while -3 and 9 stop at the end
    // steps 0 and 2.
    EXPECT_EQ(kGreys.at(-3), hex(0x202020));
    EXPECT_EQ(kGreys.at(0.6), hex(0x808080));
    EXPECT_EQ(kGreys.at(1.4), hex(0x808080));
    EXPECT_EQ(kGreys.at(9), hex(0xd0d0d0));
}

}  // namespace
}  // namespace vellumar::art
