/*
 * Checks the memory kept for each tile set: what initialising and choosing a file reset, what they
 * leave alone, and how a slot's file name becomes a path.
 */
#include "tiles/tileset_slot.h"

#include <gtest/gtest.h>

#include "tiles/tileset_files.h"

namespace vellumar {
namespace {

TEST(TilesetSlots, StartWithTheDefaultGeometry) {
    TilesetSlots slots;
    slots[1].geometry = {1, 8, 8, 8};
    slots[1].hold_proportions = false;
    slots[1].file_name = "Rock.bmp";
    init_tileset_slots(slots);
    EXPECT_EQ(slots[1].geometry, kDefaultGeometry);
    EXPECT_TRUE(slots[1].hold_proportions);
    // Initialising restores the geometry and Hold Proportions but must not lose the file bound to
    // the slot.
    EXPECT_EQ(slots[1].file_name, "Rock.bmp");
}

TEST(TilesetSlots, ChoosingAFileResetsTheGeometryExceptSlotThreeWithPreview) {
    struct Case {
        int index;
        bool preview;
        bool resets;
    } cases[] = {{0, true, true},  {0, false, true}, {1, true, true}, {1, false, true},
                 {2, true, false}, {2, false, true}, {3, true, true}, {3, false, true}};
    for (const Case& c : cases) {
        TilesetSlots slots;
        // Starting away from the defaults makes a reset visible. Hold Proportions starts false and
        // a reset turns it on, so its expected value equals `resets`; only index 2 with the
        // preview on keeps both.
        slots[c.index].geometry = {2, 32, 32, 32};
        slots[c.index].hold_proportions = false;
        bool preview = assign_tileset_file(slots, c.index, "Bricks.bmp", c.preview);
        EXPECT_EQ(preview, c.preview);
        EXPECT_EQ(slots[c.index].file_name, "Bricks.bmp");
        TilesetGeometry expected = c.resets ? kDefaultGeometry : TilesetGeometry{2, 32, 32, 32};
        EXPECT_EQ(slots[c.index].geometry, expected) << c.index << " " << c.preview;
        EXPECT_EQ(slots[c.index].hold_proportions, c.resets);
    }
}

TEST(TilesetSlots, Paths) {
    EXPECT_EQ(join_path("/app/Tiles/", "Rock.bmp"), "/app/Tiles/Rock.bmp");
    EXPECT_EQ(join_path("/app/Tiles", "Rock.bmp"), "/app/Tiles/Rock.bmp");
    TilesetSlot slot;
    slot.file_name = "Earth and Grass.bmp";
    EXPECT_EQ(tileset_path({"/app/Tiles/"}, slot), "/app/Tiles/Earth and Grass.bmp");
    // A slot without a file gives an empty path, not the bare folder.
    EXPECT_EQ(tileset_path({"/app/Tiles/"}, TilesetSlot{}), "");
}

}  // namespace
}  // namespace vellumar
