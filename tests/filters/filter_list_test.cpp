/*
 * Checks the table of filters and the functions that act on a selected entry, from the settings
 * frame each one shows to the pixels it leaves. The fixture fills both tile slots with different
 * noise, so a snapshot of each surface before and after a run shows which of them a filter wrote.
 * Colour choices come from a fake dialog whose answers are queued beforehand; with none queued it
 * acts as a cancelled chooser. The last test runs each entry next to its reference form on the
 * same picture and compares pixels and pen colour.
 */
#include "filters/filter_list.h"

#include <gtest/gtest.h>

#include <functional>

#include "filters/filter_test_support.h"
#include "support/fake_ports.h"
#include "support/test_pictures.h"

namespace vellumar {
namespace {

using testing::FakeDialogs;
using testing::FakePlayer;
using testing::noise;

TEST(FilterList, FifteenEntriesInOrderWithTheFramesTheyShow) {
    std::vector<std::string_view> texts;
    for (const FilterEntry& e : kFilterEntries) texts.push_back(e.text);
    EXPECT_EQ(texts, (std::vector<std::string_view>{
                         "Neon", "Burn", "Grayscale", "Black & White", "Colorize", "Pixelize",
                         "Sponge", "Modern", "Invert", "Blur", "Fog", "Reflect Left",
                         "Reflect Right", "Reflect Top", "Reflect Bottom"}));
    EXPECT_EQ(settings_frame_of("Black & White"), "frmBlacknWhite");
    // An empty name and no value are different answers: the first is an entry without a settings
    // frame, the second means there is no entry.
    EXPECT_EQ(settings_frame_of("Modern"), "");  // hides all seven: "---No Options---"
    for (const char* shared : {"Invert", "Blur", "Fog"}) {
        EXPECT_EQ(settings_frame_of(shared), "frmBGR");
    }
    EXPECT_EQ(settings_frame_of(""), std::nullopt);  // nothing selected: nothing changes
}

TEST(FilterList, DefaultLabelsPutTheirValuesBack) {
    FilterSettings s;
    // No default is "x", so a box that its label fails to reset is noticed.
    s.neon = s.burn = s.grayscale = s.black_white = s.pixel = s.sponge = "x";
    // Entries with a shared or empty frame go through here as well, and must leave the other
    // boxes' defaults standing.
    for (const FilterEntry& e : kFilterEntries) default_label_click(e.frame, s);
    EXPECT_EQ(s.neon, "4");
    EXPECT_EQ(s.burn, "1");
    EXPECT_EQ(s.grayscale, "0");
    EXPECT_EQ(s.black_white, "127");
    EXPECT_EQ(s.pixel, "2");  // although the box starts at "3"
    EXPECT_EQ(s.sponge, "25");
}

// Both slots with distinct pictures in every surface, to see which one a filter touches.
struct SlotsFixture : ::testing::Test {
    TileSlots slots;
    EditorState editor;
    FilterSettings settings;
    FakeDialogs dialogs;

    SlotsFixture() {
        std::uint32_t seed = 1;
        for (TileSlot* slot : {&slots.left, &slots.right}) {
            // The seed goes up with each surface, so the twelve surfaces hold noise from seeds 1
            // to 12 and a copy from one to another can't go unnoticed.
            for (Surface* s : surfaces(*slot)) s->set_picture(noise(48, 48, seed++));
        }
    }
    // The order matters: store is third of six, and the tests find it by its index in
    // everything().
    static std::vector<Surface*> surfaces(TileSlot& slot) {
        return {&slot.display,     &slot.main_copy, &slot.store,
                &slot.mask_source, &slot.mask,      &slot.mask_copy};
    }
    // Gives 14 snapshots: 0 to 5 for the left slot, 6 to 11 for the right, then the eraser and the
    // swatch.
    std::vector<Picture> everything() {
        std::vector<Picture> all;
        for (TileSlot* slot : {&slots.left, &slots.right}) {
            for (Surface* s : surfaces(*slot)) all.push_back(s->snapshot());
        }
        all.push_back(slots.eraser.snapshot());
        all.push_back(slots.trans_swatch.snapshot());
        return all;
    }
};

TEST_F(SlotsFixture, EveryFilterRewritesOnlyTheCurrentSlotsStore) {
    // Colorize uses one answer per side; without one it would count as cancelled, leave the store
    // alone and fail the check below.
    dialogs.color_answers.assign(4, ColorRef(0x6400C8));
    for (SlotSide side : {SlotSide::Left, SlotSide::Right}) {
        editor.current_slot = side;
        // The left store is at index 2 and the right one at 6 + 2 = 8.
        const int store_index = side == SlotSide::Left ? 2 : 8;
        std::uint32_t seed = 100;
        for (const FilterEntry& e : kFilterEntries) {
            // Fresh noise for each filter, because one run on an earlier result might find nothing
            // to change, and the store is required to differ.
            slots.slot(side).store.set_picture(noise(48, 48, seed++));
            const std::vector<Picture> before = everything();
            ASSERT_TRUE(run_filter(e.text, slots, editor, settings, dialogs));
            const std::vector<Picture> after = everything();
            for (std::size_t i = 0; i < before.size(); ++i) {
                // Works both ways: the store must have changed, and the other 13 surfaces must not
                // have.
                EXPECT_EQ(after[i].same_pixels(before[i]), int(i) != store_index)
                    << e.text << " surface " << i;
            }
        }
    }
    EXPECT_FALSE(run_filter("Sharpen", slots, editor, settings, dialogs));
}

TEST_F(SlotsFixture, FiltersWorkOnWhatTheStoreHolds) {
    const Picture before = slots.right.store.snapshot();
    // Inverting twice restores a channel, as in 200 to 55 to 200, but only if the second run reads
    // the first one's result. Starting again from main_copy, which holds other noise, would not
    // give the old store back.
    run_filter("Invert", slots, editor, settings, dialogs);
    run_filter("Invert", slots, editor, settings, dialogs);
    EXPECT_TRUE(slots.right.store.snapshot().same_pixels(before));
}

// The chooser is the editor's one colour chooser: it opens on the colour last accepted.
TEST_F(SlotsFixture, ColorizeOpensTheChooserOnTheLastColourAndStopsWhenCancelled) {
    const Picture before = slots.right.store.snapshot();
    run_filter("Colorize", slots, editor, settings, dialogs);  // cancelled
    EXPECT_TRUE(slots.right.store.snapshot().same_pixels(before));
    dialogs.color_answers.push_back(ColorRef(0x123456));
    run_filter("Colorize", slots, editor, settings, dialogs);
    run_filter("Colorize", slots, editor, settings, dialogs);  // cancelled again
    // The first cancel leaves the chooser on black, so the second request opens on black too;
    // accepting 0x123456 then moves the third.
    EXPECT_EQ(dialogs.color_requests,
              (std::vector<ColorRef>{colors::black, colors::black, 0x123456}));
    EXPECT_EQ(editor.chooser_color, ColorRef(0x123456));
}

TEST_F(SlotsFixture, DoubleClickPlaysNewWavWhateverItRuns) {
    FakePlayer cue, music;
    SoundCues sound(cue, music, "/sounds");
    // Covers a filter that runs, an empty selection and a Colorize that is cancelled for want of a
    // queued answer; the cue is due in all three.
    for (const char* entry : {"Burn", "", "Colorize"}) {
        effectlist_dblclick(entry, slots, editor, settings, dialogs, sound);
    }
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"new.wav", "new.wav", "new.wav"}));
}

// Texts a user might type, and some no one should: each filter must give the reference
// form's pixels (and pen) for all of them.
const char* const kTexts[] = {
    "",       "0",       "1",    "2",     "3",     "4",     "25",  "127",    "-1",
    "-3",     "-25",     "0.4",  "0.5",   "2.5",   "126.5", "129", "200",    "0.001",
    "1e-300", "-1e-300", "-0.3", "1e300", "40000", "abc",   " 7 ", "1e-320", "-0",
};

TEST(FilterEquivalence, EveryFilterGivesThePixelsOfItsPlainForm) {
    std::vector<std::string> params(std::begin(kTexts), std::end(kTexts));
    const std::string long_text(10000, '9');
    params.push_back(long_text);
    // Also 10,000 characters long, but its value is 0, whereas the nines are far beyond what a
    // double can hold.
    params.push_back("0." + std::string(9998, '0'));
    const std::vector<std::string> tints = {"cancel", "0", "0x6400C8", "0xFFFFFF", "0x010203"};
    const std::vector<std::string> selections = {"RGB", "R", "G", "B", "RB", ""};
    const int sizes[][2] = {{1, 1}, {2, 3}, {3, 2}, {4, 4}, {5, 7}, {16, 9}, {47, 48}};
    std::uint32_t seed = 100;
    for (const FilterEntry& e : kFilterEntries) {
        // An entry with an empty frame that reads no value, such as Modern, still goes through the
        // tints; it ignores them and simply gets five pictures per size.
        const std::string_view entry = e.text;
        // Colorize's tints; the boxes; the texts; nothing for the others.
        const std::vector<std::string>& choices = e.frame.empty()       ? tints
                                                  : e.frame == "frmBGR" ? selections
                                                                        : params;
        for (const auto& size : sizes) {
            for (const std::string& param : choices) {
                Picture tile = noise(size[0], size[1], seed++);
                // The seed has already moved on, so every third tile is flattened, starting with
                // the second.
                if (seed % 3 == 0) {  // some flat areas too, where neighbours are equal
                    tile = testing::filtered("Pixelize", "3", tile);
                }
                Surface fast(size[0], size[1]), plain(size[0], size[1]);
                fast.set_picture(tile);
                plain.set_picture(tile);
                testing::run_entry(entry, param, fast);
                testing::run_reference(entry, param, plain);
                // The message keeps only 20 characters of the parameter, because two of them are
                // 10,000 long.
                ASSERT_TRUE(fast.snapshot().same_pixels(plain.snapshot()))
                    << entry << " \"" << param.substr(0, 20) << "\" " << size[0] << 'x' << size[1];
                // The pen is compared as well, since a filter may leave the surface's fore colour
                // changed even where the pixels agree.
                ASSERT_EQ(fast.fore_color(), plain.fore_color()) << entry << " " << param;
            }
        }
    }
}

}  // namespace
}  // namespace vellumar
