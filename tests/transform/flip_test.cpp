#include "transform/flip.h"

#include <gtest/gtest.h>

#include "support/fake_ports.h"
#include "support/test_pictures.h"
#include "transform/rotate_surface.h"

namespace vellumar {
namespace {

using testing::FakePlayer;

struct FlipFixture : ::testing::Test {
    TileSlots slots;
    FakePlayer cue, music;
    SoundCues sound{cue, music, "/s"};
    // The sides differ so that swapped width and height would show, and tile and mask use
    // different noise so that one cannot pass for the other.
    Picture tile = testing::noise(20, 30, 11);
    Picture mask = testing::noise(20, 30, 12);

    // A 20 x 30 slot as a pick and a mask build leave it.
    void pick(TileSlot& slot) {
        slots.set_tile_width(20);
        slots.set_tile_height(30);
        for (Surface* s : {&slot.main_copy, &slot.store, &slot.mask_source}) s->set_picture(tile);
        for (Surface* s : {&slot.mask, &slot.mask_copy}) s->set_picture(mask);
    }
    static bool shows(const Surface& s, const Picture& p) { return s.snapshot().same_pixels(p); }
    static Picture mirrored(const Picture& p, bool columns) {
        std::vector<ColorRef> pixels;
        for (int y = 0; y < p.height(); ++y) {
            for (int x = 0; x < p.width(); ++x) {
                pixels.push_back(columns ? p.at(p.width() - 1 - x, y)
                                         : p.at(x, p.height() - 1 - y));
            }
        }
        return Picture(p.width(), p.height(), std::move(pixels));
    }
};

// The mask source goes along, so that a mask built after the flip fits the flipped tile.
TEST_F(FlipFixture, EachFlipMirrorsTheTileTheMaskAndTheMaskSource) {
    struct Case {
        void (*flip)(TileSlots&, SlotSide, SoundCues&);
        bool columns;
    } cases[] = {{flip_horizontal, true}, {flip_vertical, false}};
    for (const Case& c : cases) {
        pick(slots.left);
        c.flip(slots, SlotSide::Left, sound);
        const TileSlot& s = slots.left;
        EXPECT_TRUE(shows(s.store, mirrored(tile, c.columns)));
        EXPECT_TRUE(shows(s.main_copy, mirrored(tile, c.columns)));
        EXPECT_TRUE(shows(s.mask, mirrored(mask, c.columns)));
        EXPECT_TRUE(shows(s.mask_copy, mirrored(mask, c.columns)));
        EXPECT_TRUE(shows(s.mask_source, mirrored(tile, c.columns)));
        // The first pixel, spelt out: the store's far corner took the main copy's first one.
        EXPECT_EQ(c.columns ? s.store.get_pixel(19, 0) : s.store.get_pixel(0, 29), tile.at(0, 0));
    }
    EXPECT_EQ(cue.cue_names(), std::vector<std::string>(4, "preview.wav"));
}

TEST_F(FlipFixture, TwoFlipsOfOneKindGiveBackTheTileAsPicked) {
    for (auto flip : {flip_horizontal, flip_vertical}) {
        pick(slots.right);
        flip(slots, SlotSide::Right, sound);
        flip(slots, SlotSide::Right, sound);
        EXPECT_TRUE(shows(slots.right.main_copy, tile));
        EXPECT_TRUE(shows(slots.right.store, tile));
        EXPECT_TRUE(shows(slots.right.mask, mask));
        EXPECT_TRUE(shows(slots.right.mask_copy, mask));
        EXPECT_TRUE(shows(slots.right.mask_source, tile));
    }
}

TEST_F(FlipFixture, FlipsStartFromTheMainCopyAndDropTurnsAndFilters) {
    pick(slots.left);
    slots.left.quarter_turn = 2;
    // Only the working surfaces are turned; the copies still hold the upright pictures, and the
    // flip reads those.
    rotate_surface(slots.left.main_copy, slots.left.store, 90, false);  // a turn...
    rotate_surface(slots.left.mask_copy, slots.left.mask, 90, false);
    slots.left.store.set_pixel(3, 3, colors::white);  // ...and a filter on top
    flip_horizontal(slots, SlotSide::Left, sound);
    EXPECT_TRUE(shows(slots.left.store, mirrored(tile, true)));
    EXPECT_TRUE(shows(slots.left.mask, mirrored(mask, true)));
    EXPECT_EQ(slots.left.quarter_turn, 2);  // the cycle goes on from where it was

    // "Remove": a filter, then Flip Right twice.
    slots.left.store.set_pixel(3, 3, colors::white);
    flip_horizontal(slots, SlotSide::Left, sound);
    flip_horizontal(slots, SlotSide::Left, sound);
    // The first flip left the main copy mirrored, and two more cancel out. The tile is therefore
    // still mirrored, and only the white dot is gone.
    EXPECT_TRUE(shows(slots.left.store, mirrored(tile, true)));
}

TEST_F(FlipFixture, TheSlotIsTheOneCurrentSlotNames) {
    pick(slots.left);
    EditorState editor;  // current_slot starts Right
    flip_vertical(slots, editor.current_slot, sound);
    EXPECT_TRUE(shows(slots.left.store, tile));  // only the left one was ever picked
    // The right slot was flipped, but black mirrored is still black.
    EXPECT_EQ(slots.right.store.get_pixel(0, 0), colors::black);
}

TEST_F(FlipFixture, AMaskNeverBuiltIsMirroredToo) {
    // In Opaque mode the mask pair holds whatever it held: here black with one white dot.
    slots.right.mask.set_pixel(0, 0, colors::white);
    slots.right.mask_copy.set_pixel(0, 0, colors::white);
    flip_horizontal(slots, SlotSide::Right, sound);
    // Nothing was picked here, so the surfaces keep their starting width of 48, and column 0 moves
    // to 48 - 1 - 0 = 47.
    EXPECT_EQ(slots.right.mask.get_pixel(47, 0), colors::white);
    EXPECT_EQ(slots.right.mask.get_pixel(0, 0), colors::black);
    EXPECT_EQ(slots.right.mask_copy.get_pixel(47, 0), colors::white);
}

}  // namespace
}  // namespace vellumar
