/*
 * Covers the link that widens the filter panel and the Remove button that takes filters and turns
 * back off a tile. The fixture puts the same picture in a slot's store and main_copy, and likewise
 * in mask and mask_copy. Filters and turns then alter the working surfaces, and Remove has to
 * bring them back to the copies. A flip is different: it changes main_copy itself, so what Remove
 * returns to afterwards is the flipped tile.
 */
#include "filters/filter_panel.h"

#include <gtest/gtest.h>

#include "filters/filter_list.h"
#include "support/editor_fixture.h"
#include "support/test_pictures.h"
#include "transform/turn_slot.h"

namespace vellumar {
namespace {

using testing::noise;

SlotSide other_side(SlotSide side) {
    return side == SlotSide::Left ? SlotSide::Right : SlotSide::Left;
}

TEST(FilterSettingsLink, EachClickSwitchesBetweenTheTwoWidths) {
    // The flag is both input and result: a click reads it to choose the width and leaves it
    // switched for the next one.
    bool open = false;  // as at start-up, 144 pixels
    EXPECT_EQ(filter_settings_click(open), 542);
    EXPECT_TRUE(open);
    EXPECT_EQ(filter_settings_click(open), 144);
    EXPECT_FALSE(open);
    EXPECT_EQ(filter_settings_click(open), 542);  // three clicks leave it open
    EXPECT_TRUE(open);
}

struct RemoveFixture : ::testing::Test, testing::EditorFixture {
    FilterSettings settings;

    // Both slots as a pick and a mask build leave them, each with its own pictures.
    void pick(int width, int height) {
        // The size is set on the slots and in the editor state alike, so that the two agree before
        // the editor's handlers run.
        tile_slots.set_tile_width(width);
        tile_slots.set_tile_height(height);
        state.tile_width = std::int16_t(width);
        state.tile_height = std::int16_t(height);
        std::uint32_t seed = 7;
        for (TileSlot* slot : {&tile_slots.left, &tile_slots.right}) {
            // The seeds run 7 and 8 for the left slot, 9 and 10 for the right, so no two pictures
            // are shared between slots.
            const Picture tile = noise(width, height, seed++);
            const Picture mask = noise(width, height, seed++);
            for (Surface* s : {&slot->main_copy, &slot->store}) s->set_picture(tile);
            for (Surface* s : {&slot->mask, &slot->mask_copy}) s->set_picture(mask);
            slot->quarter_turn = 1;
        }
    }
    static bool same(const Surface& a, const Surface& b) {
        return a.snapshot().same_pixels(b.snapshot());
    }
    // Compares the slot only with its own copies. If a copy were altered along with its working
    // surface this would still pass, so the tests also compare with snapshots taken earlier.
    void expect_as_picked(SlotSide side) {
        const TileSlot& slot = tile_slots.slot(side);
        EXPECT_TRUE(same(slot.store, slot.main_copy));
        EXPECT_TRUE(same(slot.mask, slot.mask_copy));
    }
};

TEST_F(RemoveFixture, RemoveAfterAnySequenceOfFiltersGivesBackTheTileAsPicked) {
    // Each sequence must end with a changed store. Two Inverts cancel out, which is why Neon
    // follows them in the second one.
    const std::vector<std::vector<const char*>> sequences = {
        {"Invert"},
        {"Invert", "Invert", "Neon"},
        {"Burn", "Grayscale", "Black & White"},
        {"Colorize", "Pixelize", "Sponge", "Modern"},
        {"Blur", "Fog", "Reflect Left", "Reflect Right", "Reflect Top", "Reflect Bottom"},
        {"Reflect Bottom", "Neon", "Sponge", "Sponge", "Blur"},
    };
    const int sizes[][2] = {{48, 48}, {20, 30}};
    for (const auto& size : sizes) {
        for (SlotSide side : {SlotSide::Left, SlotSide::Right}) {
            for (const auto& sequence : sequences) {
                pick(size[0], size[1]);
                state.current_slot = side;
                const Picture picked = tile_slots.slot(side).main_copy.snapshot();
                const Picture other = tile_slots.slot(other_side(side)).store.snapshot();
                for (const char* entry : sequence) {
                    // An answer is queued for each entry though only Colorize takes one; the rest
                    // stay queued and do no harm.
                    dialogs.color_answers.push_back(ColorRef(0x3080A0));
                    run_filter(entry, tile_slots, state, settings, dialogs);
                }
                // Without a visible change first, the checks after Remove would pass even if it
                // did nothing.
                ASSERT_FALSE(tile_slots.slot(side).store.snapshot().same_pixels(picked))
                    << sequence.front() << ": the filters changed nothing to remove";
                // Drops the cues of earlier rounds, so that the count below belongs to this click
                // alone.
                cue.played.clear();
                editor.remove_clicked();
                expect_as_picked(side);
                EXPECT_TRUE(tile_slots.slot(side).main_copy.snapshot().same_pixels(picked));
                EXPECT_TRUE(tile_slots.slot(other_side(side)).store.snapshot().same_pixels(other));
                // Four cues are two flips at two each. A flip refills the store from main_copy,
                // which drops the filters, and a second one turns the tile back.
                EXPECT_EQ(cue.cue_names().size(), 4u);  // each flip's two cues
            }
        }
    }
}

TEST_F(RemoveFixture, RemoveAfterATurnGivesBackTheUnturnedTile) {
    pick(48, 48);
    state.current_slot = SlotSide::Left;
    const Picture picked = tile_slots.left.main_copy.snapshot();
    const Picture picked_mask = tile_slots.left.mask_copy.snapshot();

    editor.slot_display_released(SlotSide::Left, MouseButton::Left);  // a quarter turn
    // Shows that the turn reached the mask, so the mask comparison after Remove has something to
    // prove.
    ASSERT_FALSE(tile_slots.left.mask.snapshot().same_pixels(picked_mask));
    run_filter("Invert", tile_slots, state, settings, dialogs);
    editor.remove_clicked();
    expect_as_picked(SlotSide::Left);
    EXPECT_TRUE(tile_slots.left.store.snapshot().same_pixels(picked));
    EXPECT_TRUE(tile_slots.left.mask.snapshot().same_pixels(picked_mask));

    // A turn by any angle, alone, goes the same way.
    view.angles[SlotSide::Left] = "30";
    editor.turn_clicked(SlotSide::Left);
    ASSERT_FALSE(tile_slots.left.store.snapshot().same_pixels(picked));
    editor.remove_clicked();
    EXPECT_TRUE(tile_slots.left.store.snapshot().same_pixels(picked));
}

TEST_F(RemoveFixture, AFlipAfterAFilterDropsItAndAFilterAfterAFlipWorksOnTheFlippedTile) {
    pick(48, 48);
    state.current_slot = SlotSide::Right;
    run_filter("Modern", tile_slots, state, settings, dialogs);
    editor.flip_right_clicked();
    // Taken after the flip, because main_copy now holds the flipped tile and is the new state to
    // return to.
    const Picture flipped = tile_slots.right.main_copy.snapshot();
    EXPECT_TRUE(tile_slots.right.store.snapshot().same_pixels(flipped));  // Modern is gone
    run_filter("Reflect Top", tile_slots, state, settings, dialogs);
    // Row 47 is row 1 of the flipped tile, not of the tile as picked.
    EXPECT_EQ(tile_slots.right.store.get_pixel(3, 47), flipped.at(3, 1));
    // Only Reflect Top goes; the flip stays, as it is part of main_copy.
    editor.remove_clicked();
    EXPECT_TRUE(tile_slots.right.store.snapshot().same_pixels(flipped));
}

}  // namespace
}  // namespace vellumar
