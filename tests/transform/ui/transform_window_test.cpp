// Turning and flipping through the main window: the slot displays, the Custom panels, the
// Effects panel and the settings' Anti-Aliasing.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "core/ui/surface_view.h"
#include "shell/ui/click_label.h"
#include "support/main_window_fixture.h"
#include "support/test_pictures.h"
#include "transform/rotate_surface.h"

namespace vellumar {
namespace {

// Works on the real widgets, found by object name, and then reads the editor's slot surfaces, so a
// test covers the wiring from mouse or key to pixels.
class TransformWindowTest : public testing::MainWindowFixture {
protected:
    Picture tile = testing::noise(48, 48, 41);
    Picture mask = testing::noise(48, 48, 42);

    void SetUp() override {
        // Has to come first: the slots filled below belong to the window's editor.
        load();
        // Both slots get the same contents, so a test can tell them apart only by which one has
        // changed.
        for (TileSlot* slot :
             {&window->editor().tile_slots().left, &window->editor().tile_slots().right}) {
            slot->main_copy.set_picture(tile);
            slot->store.set_picture(Picture::filled(48, 48, colors::black));
            // Marks a store nobody has redrawn. Later tests read this pixel to show that a slot
            // was left alone.
            slot->store.set_pixel(0, 0, colors::red);
            slot->mask_copy.set_picture(mask);
            slot->mask.set_picture(mask);
            // With the step at 1, the first left click on either display turns by 90 degrees.
            slot->quarter_turn = 1;
        }
    }
    QWidget* display(SlotSide side) {
        return find(side == SlotSide::Left ? "leftclick" : "rightclick");
    }
    TileSlot& slot(SlotSide side) { return window->editor().tile_slots().slot(side); }
    // What the store shows after a turn by `angle` from the main copy.
    Picture turned(double angle, bool aa) {
        Surface s(48, 48);
        s.set_picture(Picture::filled(48, 48, colors::black));
        // Reads the left slot's main copy at the time of the call, so after a flip the expected
        // picture would be a turn of the flipped tile.
        rotate_surface(slot(SlotSide::Left).main_copy, s, angle, aa);
        return s.snapshot();
    }
    // The mask turned the same way: see-through wherever the turn draws nothing.
    Picture turned_mask(double angle) {
        Surface s(48, 48);
        s.set_back_color(colors::white);
        // Smoothing is fixed off, so the result fits only turns made while the Anti-Aliasing box
        // is unchecked.
        rotate_surface(slot(SlotSide::Left).mask_copy, s, angle, false);
        return s.snapshot();
    }
    static bool shows(const Surface& s, const Picture& p) { return s.snapshot().same_pixels(p); }
};

TEST_F(TransformWindowTest, FourLeftClicksOnADisplayTurnTheTileRoundToAsPicked) {
    const char* angles[] = {"90", "180", "270", "0"};
    for (int i = 0; i < 4; ++i) {
        click(display(SlotSide::Left));
        // txtAngle2 is the left slot's box and txtAngle the right one's. A click on the display
        // writes its angle there even while the Custom panel is closed.
        EXPECT_EQ(find<QLineEdit>("txtAngle2")->text(), angles[i]);
        EXPECT_TRUE(shows(slot(SlotSide::Left).store, turned(90.0 * (i + 1), false))) << i;
    }
    // The store began black with a red dot, so showing the tile means all of its pixels were drawn
    // by the turn.
    EXPECT_TRUE(shows(slot(SlotSide::Left).store, tile));
    // The display shows the store again, and the pointer is back.
    EXPECT_EQ(slot(SlotSide::Left).display.get_pixel(5, 5), tile.at(5, 5));
    EXPECT_FALSE(loop.busy);
    EXPECT_EQ(cue.cue_names(), std::vector<std::string>(4, "preview.wav"));
    EXPECT_TRUE(find("frmCustomL")->isHidden());  // a left click opens nothing
}

TEST_F(TransformWindowTest, TheDisplayShowsTheTurnedStore) {
    click(display(SlotSide::Right));
    const Surface& store = slot(SlotSide::Right).store;
    // Display against store checks the refresh, and store against tile checks the turn, so a
    // failure tells which of the two went wrong.
    EXPECT_EQ(slot(SlotSide::Right).display.get_pixel(1, 0), store.get_pixel(1, 0));
    EXPECT_EQ(store.get_pixel(1, 0), tile.at(0, 47));
}

TEST_F(TransformWindowTest, RightReleaseOpensThatSlotsPanelAndTheEffectsPanel) {
    QTest::mouseClick(display(SlotSide::Right), Qt::RightButton);
    EXPECT_TRUE(find("frmCustomR")->isVisible());
    EXPECT_EQ(find<QLabel>("lblCustomR")->text(), "Custom");
    // The Effects panel comes up along with either Custom panel.
    EXPECT_TRUE(find("frmEffects")->isVisible());
    EXPECT_EQ(window->editor().state().current_slot, SlotSide::Right);
    EXPECT_EQ(window->editor().state().open_custom_panel, "R");
    EXPECT_EQ(cue.cue_names().back(), "left.wav");
    QTest::mouseClick(display(SlotSide::Left), Qt::MiddleButton);
    EXPECT_TRUE(find("frmCustomL")->isVisible());
    EXPECT_TRUE(find("frmCustomR")->isVisible());  // the other stays
    EXPECT_EQ(window->editor().state().current_slot, SlotSide::Left);
    // Both panels are on screen now, but open_custom_panel holds only the side opened last.
    EXPECT_EQ(window->editor().state().open_custom_panel, "L");
    // The middle button opened the panel without turning the tile, so the step has not moved.
    EXPECT_EQ(slot(SlotSide::Left).quarter_turn, 1);
}

TEST_F(TransformWindowTest, CustomTurnsByTheBoxAndEnterInTheLeftBox) {
    QTest::mouseClick(display(SlotSide::Left), Qt::RightButton);
    auto* box = find<QLineEdit>("txtAngle2");
    EXPECT_EQ(box->toolTip(), "Angle in Degrees");
    box->setText("45");
    click(find("cmdRLeft"));
    EXPECT_TRUE(shows(slot(SlotSide::Left).store, turned(45, false)));
    EXPECT_TRUE(shows(slot(SlotSide::Left).mask, turned_mask(45)));  // the mask turns too
    // A turn by the box leaves the quarter-turn step alone, so the next click on the display would
    // still give 90 degrees.
    EXPECT_EQ(slot(SlotSide::Left).quarter_turn, 1);
    EXPECT_EQ(cue.cue_names().back(), "preview.wav");

    box->setText("30");
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    // Enter does what the button does, and again from the main copy: the result is 30 degrees, not
    // 30 on top of the earlier 45.
    EXPECT_TRUE(shows(slot(SlotSide::Left).store, turned(30, false)));

    // The right box has no such key; its "R" turns the right slot.
    auto* right_box = find<QLineEdit>("txtAngle");
    right_box->setText("1e999");
    right_box->setFocus();
    QTest::keyClick(right_box, Qt::Key_Return);
    EXPECT_EQ(slot(SlotSide::Right).store.get_pixel(0, 0), colors::red);  // untouched
    click(find("cmdRRight"));
    // At 0 degrees each pixel is drawn in its own place, which also replaces the red dot checked
    // above.
    EXPECT_TRUE(shows(slot(SlotSide::Right).store, tile));  // an overflowing angle turns by 0
}

TEST_F(TransformWindowTest, AntiAliasingStartsOffAndIsReadAtEveryTurn) {
    open_settings();
    auto* aa = find<QCheckBox>("chkAntiAlias");
    EXPECT_EQ(aa->text(), "Anti-Aliasing");
    EXPECT_EQ(aa->toolTip(), "Anti-Alias");
    EXPECT_FALSE(aa->isChecked());
    EXPECT_EQ(find<QLabel>("lblAntiAliasNote")->text(), "(May distort certian angles of rotation)");
    // The right button opens the panel without turning, so the store is still untouched when the
    // first angle is tried.
    QTest::mouseClick(display(SlotSide::Left), Qt::RightButton);  // its Custom panel
    find<QLineEdit>("txtAngle2")->setText("30");
    aa->setChecked(true);
    click(find("cmdRLeft"));
    EXPECT_TRUE(shows(slot(SlotSide::Left).store, turned(30, true)));
    // Changing the box redraws nothing by itself; the new setting shows in the turn that follows.
    aa->setChecked(false);
    click(find("cmdRLeft"));
    EXPECT_TRUE(shows(slot(SlotSide::Left).store, turned(30, false)));
}

TEST_F(TransformWindowTest, TileThatIsNotSquareShowsTheMessageInstead) {
    // Opened while the tile is still square, so that its button can be clicked after the width
    // changes.
    QTest::mouseClick(display(SlotSide::Right), Qt::RightButton);  // its Custom panel
    window->editor().state().tile_width = 32;
    // One refusal comes from a click on the left display and one from the right panel's button, so
    // both ways into a turn are checked.
    click(display(SlotSide::Left));
    click(find("cmdRRight"));
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[0].text,
              "Vellumar cannot rotate this tile. Since this tile has different width and height.");
    EXPECT_EQ(dialogs.messages[0].title, "Oops! Sorry...");
    EXPECT_EQ(dialogs.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(slot(SlotSide::Left).quarter_turn, 1);
    // The red dot shows that the refusal came before the store was cleared.
    EXPECT_EQ(slot(SlotSide::Left).store.get_pixel(0, 0), colors::red);
}

TEST_F(TransformWindowTest, CloseLabelsHideThePanels) {
    QTest::mouseClick(display(SlotSide::Left), Qt::RightButton);
    click(find("cmdRCancelleft"));
    EXPECT_TRUE(find("frmCustomL")->isHidden());
    // Closing the left panel takes the Effects panel away with it.
    EXPECT_TRUE(find("frmEffects")->isHidden());
    EXPECT_EQ(window->editor().state().open_custom_panel, "");
    EXPECT_EQ(window->editor().state().current_slot, SlotSide::Right);

    QTest::mouseClick(display(SlotSide::Left), Qt::RightButton);
    QTest::mouseClick(display(SlotSide::Right), Qt::RightButton);
    // Opening the right panel last made Right current. Setting Left by hand gives the case where
    // the panel being closed is not the current slot's.
    window->editor().state().current_slot = SlotSide::Left;
    click(find("Command3"));
    EXPECT_TRUE(find("frmCustomR")->isHidden());
    // Closing one side must not hide the other side's Custom panel.
    EXPECT_TRUE(find("frmCustomL")->isVisible());
    EXPECT_EQ(window->editor().state().current_slot, SlotSide::Left);
    EXPECT_EQ(find<ClickLabel>("Command3")->back_color(), colors::pink);
}

TEST_F(TransformWindowTest, AStampWithTheOtherButtonMovesTheOpenPanel) {
    QTest::mouseClick(display(SlotSide::Right), Qt::RightButton);
    // The left button stamps from the left slot and makes it current, so the open panel changes
    // sides. Opening a panel from a display is different: there the other one stays.
    QTest::mouseClick(window->board_view(), Qt::LeftButton, {}, {100, 50});
    EXPECT_TRUE(find("frmCustomL")->isVisible());
    EXPECT_TRUE(find("frmCustomR")->isHidden());
    EXPECT_TRUE(find("frmEffects")->isVisible());
    EXPECT_EQ(window->editor().state().current_slot, SlotSide::Left);
}

TEST_F(TransformWindowTest, HoverShowsRotateAndTheLabelsLightUp) {
    QTest::mouseMove(display(SlotSide::Left), {5, 5});
    EXPECT_EQ(find<QLabel>("lblleft")->text(), "Rotate!");
    QTest::mouseMove(display(SlotSide::Right), {5, 5});
    EXPECT_EQ(find<QLabel>("lblright")->text(), "Rotate!");
    // The captions go back when the pointer moves over the surrounding area, and one such move
    // resets both.
    QTest::mouseMove(find("Picture3"), {70, 540});  // below the slot displays
    EXPECT_EQ(find<QLabel>("lblleft")->text(), "Left");
    EXPECT_EQ(find<QLabel>("lblright")->text(), "Right");

    QTest::mouseClick(display(SlotSide::Left), Qt::RightButton);
    auto* r = find<ClickLabel>("cmdRLeft");
    auto* close = find<ClickLabel>("cmdRCancelleft");
    EXPECT_EQ(r->back_color(), colors::light_red);
    EXPECT_EQ(close->back_color(), colors::pink);
    QTest::mouseMove(r, {3, 3});
    QTest::mouseMove(close, {3, 3});
    // Still white although the pointer has gone on to the close label: moving from one label
    // straight to another does not reset the first.
    EXPECT_EQ(r->back_color(), colors::white);
    EXPECT_EQ(close->back_color(), colors::white);
    // A move over the panel itself puts both labels back to their resting colours.
    QTest::mouseMove(find("frmCustomL"), {2, 2});
    EXPECT_EQ(r->back_color(), colors::light_red);
    EXPECT_EQ(close->back_color(), colors::pink);
    QTest::mouseMove(r, {3, 3});
    // Leaving the label straight for the board, without crossing the panel's own area, has to
    // reset it as well.
    QTest::mouseMove(window->board_view(), {300, 300});
    EXPECT_EQ(r->back_color(), colors::light_red);
}

TEST_F(TransformWindowTest, EffectsPanelHoldsTheFlipsWhichMirrorTheCurrentSlot) {
    // The panel is made the first time a slot's menu opens it.
    const QWidget* unopened = window->findChild<QWidget*>("frmEffects");
    EXPECT_TRUE(!unopened || unopened->isHidden());
    QTest::mouseClick(display(SlotSide::Left), Qt::RightButton);  // current_slot Left
    auto* panel = find("frmEffects");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->width(), 144);
    EXPECT_EQ(find<QLabel>("lblEffectsTitle")->text(), "Effects");
    auto* right = find<ClickLabel>("cmdMirror1");
    auto* up = find<ClickLabel>("cmdFlip");
    EXPECT_EQ(right->text(), "Flip Right");
    EXPECT_EQ(right->toolTip(), "Flip Horizontally");
    EXPECT_EQ(up->text(), "Flip Up");
    EXPECT_EQ(up->toolTip(), "Flip Vertically");
    EXPECT_EQ(right->back_color(), 0x80C0FFu);

    QTest::mouseMove(right, {3, 3});
    EXPECT_EQ(right->back_color(), colors::white);
    QTest::mouseMove(panel, {2, 2});
    EXPECT_EQ(right->back_color(), 0x80C0FFu);

    click(right);
    EXPECT_EQ(slot(SlotSide::Left).store.get_pixel(47, 0), tile.at(0, 0));
    // The main copy is mirrored along with the store, so later flips and turns start from the
    // flipped tile.
    EXPECT_EQ(slot(SlotSide::Left).main_copy.get_pixel(47, 0), tile.at(0, 0));
    EXPECT_EQ(slot(SlotSide::Left).mask.get_pixel(47, 0), mask.at(0, 0));
    EXPECT_EQ(slot(SlotSide::Left).display.get_pixel(47, 0), tile.at(0, 0));
    click(up);
    // The flips add up: the tile's first pixel went from 0, 0 to 47, 0 with the first and goes on
    // to 47, 47 with the second.
    EXPECT_EQ(slot(SlotSide::Left).store.get_pixel(47, 47), tile.at(0, 0));
    EXPECT_EQ(slot(SlotSide::Right).store.get_pixel(0, 0), colors::red);  // not current
    // Opening the panel gives the first cue, and each of the two flips plays preview.wav twice.
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"left.wav", "preview.wav", "preview.wav",
                                                         "preview.wav", "preview.wav"}));
}

}  // namespace
}  // namespace vellumar
