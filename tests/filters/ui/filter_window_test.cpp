// Filters through the real main window: a double click on the Effects panel's list runs the
// selected entry on the current slot's store with the values its controls hold, the slot's
// display follows, and "Remove" throws the filters away.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/bmp_file.h"
#include "core/ui/surface_view.h"
#include "filters/filter_list.h"
#include "filters/filter_test_support.h"
#include "shell/ui/image_button.h"
#include "support/main_window_fixture.h"
#include "support/mouse_events.h"
#include "support/test_pictures.h"
#include "tiles/ui/tileset_window.h"

namespace vellumar {
namespace {

// Each test calls load() first, since the slots and the board are reached through the window, then
// gives the slots known noise pictures and right-clicks a slot's display to make that slot the
// current one. Mouse events go to the list's viewport, the way a user's would. The expected
// picture comes from testing::filtered, run on a snapshot of the store taken beforehand, because a
// filter overwrites the store in place. Cues are cleared just before the step whose sounds are
// checked.
class FilterWindowTest : public testing::MainWindowFixture {
protected:
    QListWidget* list() { return find<QListWidget>("Effectlist"); }
    QWidget* display(SlotSide side) {
        return find(side == SlotSide::Left ? "leftclick" : "rightclick");
    }
    TileSlot& slot(SlotSide side) { return window->editor().tile_slots().slot(side); }

    // Both slots as a pick leaves them, each with its own tile and mask.
    void pick_noise() {
        // The seed goes up with each picture: the left tile takes 50 and its mask 51, the right
        // tile 52 and its mask 53. All four differ, so a filter that reads the wrong slot or the
        // mask shows up in the comparison.
        std::uint32_t seed = 50;
        for (SlotSide side : {SlotSide::Left, SlotSide::Right}) {
            const Picture tile = testing::noise(48, 48, seed++);
            const Picture mask = testing::noise(48, 48, seed++);
            for (Surface* s : {&slot(side).main_copy, &slot(side).store}) s->set_picture(tile);
            for (Surface* s : {&slot(side).mask, &slot(side).mask_copy}) s->set_picture(mask);
        }
    }
    QPoint centre_of(const QString& entry) {
        auto items = list()->findItems(entry, Qt::MatchExactly);
        // A non-fatal check, because ASSERT cannot be used in a function that returns a value. A
        // missing entry fails here and yields the point (0, 0), so the caller still clicks, but in
        // the list's corner.
        EXPECT_EQ(items.size(), 1) << entry.toStdString();
        if (items.isEmpty()) return {};
        // Scrolling comes first: visualItemRect is in viewport coordinates, so a rectangle taken
        // before the scroll would point at another row, or outside the viewport.
        list()->scrollToItem(items.first());
        return list()->visualItemRect(items.first()).center();
    }
    void select(const QString& entry) {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, centre_of(entry));
    }
    // As the window system delivers one: press, release, double click, release.
    void double_click(const QString& entry) {
        const QPoint at = centre_of(entry);
        QWidget* viewport = list()->viewport();
        // This first click selects the entry, so the double click that follows finds it selected.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
    }
    static bool same(const Surface& s, const Picture& p) { return s.snapshot().same_pixels(p); }
};

TEST_F(FilterWindowTest, ADoubleClickRunsTheEntryOnTheCurrentSlotAndTheDisplayShowsIt) {
    load();
    pick_noise();
    QTest::mouseClick(display(SlotSide::Left), Qt::RightButton);
    cue.played.clear();
    const Picture before = slot(SlotSide::Left).store.snapshot();
    double_click("Modern");
    const Picture expected = testing::filtered("Modern", "", before);
    EXPECT_TRUE(same(slot(SlotSide::Left).store, expected));
    EXPECT_EQ(slot(SlotSide::Left).display.get_pixel(30, 40), expected.at(30, 40));
    // Exactly one cue for the whole sequence: the single click that selects the entry must add
    // none.
    EXPECT_EQ(cue.cue_names(), std::vector<std::string>{"new.wav"});
}

TEST_F(FilterWindowTest, WithNoEntrySelectedADoubleClickRunsNothingButPlaysNewWav) {
    load();
    pick_noise();
    QTest::mouseClick(display(SlotSide::Right), Qt::RightButton);
    cue.played.clear();
    const Picture before = slot(SlotSide::Right).store.snapshot();
    // Guards the premise: with an entry already selected, the unchanged store below would prove
    // nothing about an empty selection.
    ASSERT_TRUE(list()->selectedItems().isEmpty());
    // A double click without the press that would select an entry first.
    testing::send_mouse(list()->viewport(), QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton,
                        Qt::LeftButton);
    EXPECT_TRUE(same(slot(SlotSide::Right).store, before));
    EXPECT_EQ(cue.cue_names(), std::vector<std::string>{"new.wav"});
}

// An entry, the control it reads, and a value unlike the control's start value.
struct ControlCase {
    const char* entry;
    const char* control;  // a text box, the channel list, or "boxes" for Cred, Cgreen, Cblue
    // The same string sets the window's control and goes to testing::filtered, so both sides work
    // from one value.
    const char* value;
};
const ControlCase kControlCases[] = {
    {"Neon", "txtNeon", "2.5"},
    {"Burn", "txtburn", "2"},
    {"Grayscale", "cmbGrayscale", "2"},
    {"Black & White", "txtBlackNWhite", "90"},
    {"Pixelize", "txtPixel", "5"},
    {"Sponge", "txtSponge", "-8"},
    {"Invert", "boxes", "RB"},
    {"Blur", "boxes", "G"},
    {"Fog", "boxes", "R"},
};

TEST_F(FilterWindowTest, EachFilterReadsItsOwnControlWhenItRuns) {
    load();
    QTest::mouseClick(display(SlotSide::Right), Qt::RightButton);
    std::uint32_t seed = 300;
    for (const ControlCase& c : kControlCases) {
        SCOPED_TRACE(c.entry);
        const std::string value = c.value;
        const std::string control = c.control;
        // The controls are set before double_click selects the entry, so the value has to survive
        // the selection and be read when the filter runs. All three boxes are set each time, as
        // ticks from an earlier case would otherwise carry over.
        if (control == "boxes") {
            const ChannelSelection ticked = testing::boxes(value);
            find<QCheckBox>("Cred")->setChecked(ticked.red);
            find<QCheckBox>("Cgreen")->setChecked(ticked.green);
            find<QCheckBox>("Cblue")->setChecked(ticked.blue);
        } else if (control == "cmbGrayscale") {
            // Unless the combo box is editable, Qt ignores a text its list lacks, and the filter
            // would then run with the previous choice.
            find<QComboBox>(c.control)->setCurrentText(c.value);
        } else {
            find<QLineEdit>(c.control)->setText(c.value);
        }
        // A fresh tile for each case keeps one filter's result from feeding the next, so a failure
        // points at its own entry.
        const Picture tile = testing::noise(48, 48, seed++);
        slot(SlotSide::Right).store.set_picture(tile);
        double_click(c.entry);
        EXPECT_TRUE(same(slot(SlotSide::Right).store, testing::filtered(c.entry, value, tile)));
    }
}

TEST_F(FilterWindowTest, ColorizeAsksTheChooserAndACancelLeavesTheTile) {
    load();
    pick_noise();
    QTest::mouseClick(display(SlotSide::Right), Qt::RightButton);
    const Picture before = slot(SlotSide::Right).store.snapshot();
    double_click("Colorize");  // cancelled
    EXPECT_TRUE(same(slot(SlotSide::Right).store, before));
    // The three bytes 64, 00 and C8 all differ, so mixed-up channels would change the result.
    dialogs.color_answers.push_back(ColorRef(0x6400C8));
    double_click("Colorize");
    // The earlier snapshot is still the right input, because the cancelled run left the store as
    // it was.
    EXPECT_TRUE(
        same(slot(SlotSide::Right).store, testing::filtered("Colorize", "0x6400C8", before)));
    // The editor's one chooser: it opens on black at first, then on the colour last accepted.
    EXPECT_EQ(dialogs.color_requests, (std::vector<ColorRef>{colors::black, colors::black}));
    EXPECT_EQ(window->editor().state().chooser_color, ColorRef(0x6400C8));
    // Here the point is the colour the chooser opens on, not what it answers.
    double_click("Colorize");
    EXPECT_EQ(dialogs.color_requests.back(), ColorRef(0x6400C8));
}

TEST_F(FilterWindowTest, FiltersTouchNothingButTheCurrentSlotsStore) {
    load();
    pick_noise();
    QWidget* map = window->board_view();
    QTest::mouseClick(map, Qt::LeftButton, {}, {1, 1});  // something on the board to undo
    // The refresh has to be over before the snapshots are taken, so that a later difference can be
    // put down to the filters.
    let_board_refresh();
    QTest::mouseClick(display(SlotSide::Left), Qt::RightButton);
    // Cleared so that a filter marking the board as changed would be noticed at the end.
    window->editor().state().dirty = false;
    // A copy, not a reference: it must keep the values from before the filters for the comparison
    // at the end.
    const EditorState state = window->editor().state();
    const int tile_next = window->editor().tile_ring().next(),
              tile_count = window->editor().tile_ring().count();
    const int paint_count = window->editor().paint_ring().count();
    const Picture map_before = window->editor().board().map.snapshot();
    const Picture mapstore_before = window->editor().board().mapstore.snapshot();
    const Picture undo_before = window->editor().tile_ring().undo_pictures()[0];
    const Picture store_before = slot(SlotSide::Left).store.snapshot();
    std::vector<Picture> untouched;
    // The left store is absent because the filters are meant to change it. The order is the same
    // at each call, which lets index i pair a surface with its earlier snapshot.
    auto others = [&] {
        return std::vector<const Surface*>{
            &slot(SlotSide::Left).main_copy,  &slot(SlotSide::Left).mask,
            &slot(SlotSide::Left).mask_copy,  &slot(SlotSide::Left).mask_source,
            &slot(SlotSide::Right).main_copy, &slot(SlotSide::Right).store,
            &slot(SlotSide::Right).mask,      &slot(SlotSide::Right).mask_copy};
    };
    for (const Surface* s : others()) untouched.push_back(s->snapshot());

    // Without an answer Colorize would be cancelled and write nothing, leaving its effect on the
    // other surfaces unchecked.
    dialogs.color_answers.push_back(ColorRef(0x123456));
    for (const FilterEntry& e : kFilterEntries) {
        // Passing the size takes exactly the entry's own characters, without relying on a
        // terminating zero. The filters pile up, each working on the result of the one before.
        double_click(QString::fromUtf8(e.text.data(), qsizetype(e.text.size())));
    }
    // Shows that the filters really ran; otherwise the checks for untouched surfaces would pass on
    // an idle window.
    EXPECT_FALSE(same(slot(SlotSide::Left).store, store_before));
    for (std::size_t i = 0; i < untouched.size(); ++i) {
        EXPECT_TRUE(others()[i]->snapshot().same_pixels(untouched[i])) << "surface " << i;
    }
    EXPECT_TRUE(window->editor().board().map.snapshot().same_pixels(map_before));
    EXPECT_TRUE(window->editor().board().mapstore.snapshot().same_pixels(mapstore_before));
    EXPECT_TRUE(window->editor().tile_ring().undo_pictures()[0].same_pixels(undo_before));
    const EditorState& after = window->editor().state();
    EXPECT_FALSE(after.dirty);
    // A filter takes no step in the undo history: the rings' position and counts stay as the stamp
    // left them.
    EXPECT_EQ(window->editor().tile_ring().next(), tile_next);
    EXPECT_EQ(window->editor().tile_ring().count(), tile_count);
    EXPECT_EQ(window->editor().paint_ring().count(), paint_count);
    EXPECT_EQ(after.current_slot, SlotSide::Left);
    EXPECT_EQ(after.open_custom_panel, state.open_custom_panel);
}

TEST_F(FilterWindowTest, RemoveAfterFiltersAndATurnGivesBackTheTileAsPicked) {
    load();
    pick_noise();
    const Picture picked = slot(SlotSide::Left).main_copy.snapshot();
    QTest::mouseClick(display(SlotSide::Left), Qt::LeftButton);  // a quarter turn
    QTest::mouseClick(display(SlotSide::Left), Qt::RightButton);
    double_click("Blur");
    double_click("Reflect Right");
    // If turn and filters had left the store equal to the picked tile, the check after "Remove"
    // would pass without anything being restored.
    ASSERT_FALSE(same(slot(SlotSide::Left).store, picked));
    cue.played.clear();
    click(find("Label19"));
    EXPECT_TRUE(same(slot(SlotSide::Left).store, picked));
    // Compared with the snapshot from before the quarter turn, so "Remove" has to undo the turn as
    // well as the filters.
    EXPECT_TRUE(same(slot(SlotSide::Left).main_copy, picked));
    EXPECT_TRUE(slot(SlotSide::Left)
                    .mask.snapshot()
                    .same_pixels(slot(SlotSide::Left).mask_copy.snapshot()));
    EXPECT_EQ(slot(SlotSide::Left).display.get_pixel(47, 47), picked.at(47, 47));
    EXPECT_EQ(cue.cue_names(), std::vector<std::string>(4, "preview.wav"));  // the two flips'
}

// The whole road: a tile picked from a tile set into the right slot, inverted on its
// panel, stamped; then "Remove" and stamped again beside it.
TEST_F(FilterWindowTest, InvertStampRemoveStampThroughTheWindow) {
    const Picture tiles = testing::noise(404, 304, 91);
    save_bmp(tiles, dir.file("Tiles/Noise.bmp"));
    load();
    QWidget* bitmap = open_first_tileset("Noise.bmp");
    ASSERT_NE(bitmap, nullptr);
    pick_tile(bitmap, {60, 10}, Qt::RightButton);  // the tile at (54, 4)
    window->close_tileset_window();
    // Turns tile coordinates into those of the whole picture: picked(5, 7) reads tiles at (59,
    // 11).
    auto picked = [&](int x, int y) { return tiles.at(54 + x, 4 + y); };
    ASSERT_EQ(slot(SlotSide::Right).store.get_pixel(5, 7), picked(5, 7));

    QTest::mouseClick(display(SlotSide::Right), Qt::RightButton);
    ASSERT_TRUE(find("frmCustomR")->isVisible());
    ASSERT_TRUE(find("frmEffects")->isVisible());
    select("Invert");
    // isVisibleTo asks whether the panel would show if Frame9 did, so the check does not depend on
    // Frame9 itself being on screen.
    EXPECT_TRUE(find("frmBGR")->isVisibleTo(find("Frame9")));
    double_click("Invert");
    QWidget* map = window->board_view();
    // Cells are 48 wide, so 49 / 48 = 1 gives the cell starting at 48, and 97 / 48 = 2 for the
    // later stamp gives 96.
    QTest::mouseClick(map, Qt::RightButton, {}, {49, 49});  // the cell at (48, 48)
    // "Remove" comes between the stamps: the first must keep its inverted pixels although the slot
    // goes back to the plain tile.
    click(find("Label19"));
    QTest::mouseClick(map, Qt::RightButton, {}, {97, 49});  // the cell at (96, 48)
    let_board_refresh();

    const Board& board = window->editor().board();
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 48; ++x) {
            // The exclusive or turns each channel v into 255 - v; 0x6400C8 would become 0x9BFF37.
            ASSERT_EQ(board.mapstore.get_pixel(48 + x, 48 + y), picked(x, y) ^ 0xFFFFFF)
                << x << "," << y;
            ASSERT_EQ(board.mapstore.get_pixel(96 + x, 48 + y), picked(x, y)) << x << "," << y;
        }
    }
    EXPECT_EQ(board.mapstore.get_pixel(47, 48), colors::black);  // nothing beyond the cells
    EXPECT_TRUE(board.map.snapshot().same_pixels(board.mapstore.snapshot()));
}

}  // namespace
}  // namespace vellumar
