// The Effects panel in the main window: its start state, the two widths, the settings frame
// each entry shows, the "Default" labels and the hover colours.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "filters/filter_list.h"
#include "shell/ui/click_label.h"
#include "support/main_window_fixture.h"

namespace vellumar {
namespace {

// Read with red in the low byte, 0x80C0FF is red 255, green 192, blue 128. The "Default" labels
// and the two flip labels rest in this colour.
constexpr ColorRef kLightOrange = 0x80C0FF;
// The resting colour of "Remove", with red 255, green 128 and blue 0 in the same byte order.
constexpr ColorRef kOrange = 0x0080FF;

// shown_frames() asks about these names alone and reports them in this order, so a settings frame
// left out here would go unnoticed when it is wrongly shown.
const char* const kFrames[] = {"frmNeon",     "frmBurn",   "frmGrayscale", "frmBlacknWhite",
                               "frmPixelize", "frmSponge", "frmBGR"};

// Each settings frame with its title, prompt, control, start value and "Default" label.
struct FrameRow {
    // Object name, as find() takes it; the other rows' strings are either object names too or the
    // exact text expected on screen.
    const char* frame;
    const char* title;
    const char* prompt;
    // A QLineEdit or a QComboBox, told apart by text_of(); "" when the frame has no single value
    // to compare.
    const char* control;
    // Compared as text for both kinds of control, so a combo box is checked by its current item's
    // text and not by its index.
    const char* start;
    const char* default_label;  // "" for none
    // Kept apart from the start value because the two can differ: Pixelize starts at 3 and its
    // label sets 2.
    const char* default_value;
};
// The last row leaves control and label empty: its three check boxes are tested on their own, and
// the loops skip it by looking at the first character of those strings.
const FrameRow kFrameRows[] = {
    {"frmNeon", "Neon", "Brightness", "txtNeon", "4", "Label22", "4"},
    {"frmBurn", "Burn", "Burnin Value", "txtburn", "1", "Label23", "1"},
    {"frmGrayscale", "Grayscale", "Channel to read from? 0=All  1=Red  2=Green  3=Blue",
     "cmbGrayscale", "0", "Label28", "0"},
    {"frmBlacknWhite", "Black And White", "The higher the value, the darker the image. 0-255",
     "txtBlackNWhite", "127", "lblBNWdefault", "127"},
    {"frmPixelize", "Pixelize", "Pixel Value", "txtPixel", "3", "Label31", "2"},
    {"frmSponge", "Sponge", "Sponge Depth", "txtSponge", "25", "Label32", "25"},
    {"frmBGR", "Blur / Invert / Fog", "Channel Selection", "", "", "", ""},
};

class EffectsPanelTest : public testing::MainWindowFixture {
protected:
    // Loads the window but leaves the panel unopened. Each test has to call open_panel() before it
    // looks up anything inside, since the panel may not exist until then.
    void SetUp() override { load(); }

    QWidget* panel() { return find("frmEffects"); }
    QListWidget* list() { return find<QListWidget>("Effectlist"); }
    // Opens the panel as a right click on a slot display does.
    void open_panel() { QTest::mouseClick(find("rightclick"), Qt::RightButton); }
    // Chooses an entry with a real mouse click, so that whatever the panel does on a click runs
    // too. The text must match exactly one row. A failed ASSERT here returns from this helper
    // only, and the calling test carries on.
    void select(const QString& entry) {
        auto items = list()->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << entry.toStdString();
        // visualItemRect() is in viewport coordinates, so for a row scrolled out of sight its
        // centre would lie outside the viewport and the click would miss.
        list()->scrollToItem(items.first());
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualItemRect(items.first()).center());
    }
    // The settings frames shown in the settings area, by name.
    std::vector<std::string> shown_frames() {
        std::vector<std::string> shown;
        for (const char* name : kFrames) {
            // isVisibleTo() asks whether the frame would be seen if Frame9 were, so the answer
            // holds even while the whole panel is hidden. Plain isVisible() would then be false
            // for each frame and hide what the panel remembers.
            if (find(name)->isVisibleTo(find("Frame9"))) shown.push_back(name);
        }
        return shown;
    }
    QString text_of(const char* control) {
        // The lookup by type gives null when the name belongs to a line edit, and the text is then
        // read from that instead.
        if (auto* box = window->findChild<QComboBox*>(control)) return box->currentText();
        return find<QLineEdit>(control)->text();
    }
};

TEST_F(EffectsPanelTest, StartsHiddenAndCollapsedWithTheFifteenEntriesAndNoFrame) {
    // It is made the first time a slot's menu opens it, as the start-up left it.
    const QWidget* unopened = window->findChild<QWidget*>("frmEffects");
    // Both states count as "not shown": a null pointer when the panel has not been made, or a made
    // panel that is hidden. The null test comes first so that isHidden() is not called through a
    // null pointer.
    EXPECT_TRUE(!unopened || unopened->isHidden());
    open_panel();
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_EQ(panel()->width(), 144);
    EXPECT_EQ(list()->toolTip(), "Dbl-Click to apply filter");
    EXPECT_FALSE(list()->isSortingEnabled());
    // An ASSERT, because the loop below uses the list's row as an index into kFilterEntries and
    // would run past its end if the list were longer.
    ASSERT_EQ(list()->count(), int(kFilterEntries.size()));
    for (int i = 0; i < list()->count(); ++i) {
        EXPECT_EQ(list()->item(i)->text().toStdString(), kFilterEntries[std::size_t(i)].text);
    }
    EXPECT_TRUE(list()->selectedItems().isEmpty());
    EXPECT_EQ(find<QLabel>("lblFilters")->text(), "Filters");

    auto* remove = find<ClickLabel>("Label19");
    EXPECT_EQ(remove->text(), "Remove");
    EXPECT_EQ(remove->toolTip(), "Removes applied filters");
    EXPECT_EQ(remove->back_color(), kOrange);
    EXPECT_EQ(find<QLabel>("lblFiltersettings")->text(), "Filter Settings");
    auto* area = find<QGroupBox>("Frame9");
    EXPECT_EQ(area->title(), "FilterSettings");
    EXPECT_EQ(area->x(), 160);  // beyond the collapsed width: unseen until opened
    EXPECT_TRUE(shown_frames().empty());
    EXPECT_EQ(find<QLabel>("lblNoOptions")->text(), "---No Options---");
}

TEST_F(EffectsPanelTest, EachFrameHasItsTitlePromptControlAndDefault) {
    open_panel();
    for (const FrameRow& row : kFrameRows) {
        SCOPED_TRACE(row.frame);
        QWidget* frame = find(row.frame);
        // Title and prompt are found by their text among all labels below the frame, so neither
        // needs a known object name and their order does not matter.
        QStringList texts;
        for (QLabel* label : frame->findChildren<QLabel*>()) texts << label->text();
        EXPECT_TRUE(texts.contains(row.title));
        EXPECT_TRUE(texts.contains(row.prompt));
        if (*row.control) {
            EXPECT_EQ(text_of(row.control), row.start);
            // The right value is not enough: the control must sit directly in its own frame, or it
            // would not appear and vanish with it.
            EXPECT_EQ(find(row.control)->parentWidget(), frame);
        }
        if (*row.default_label) {
            auto* label = find<ClickLabel>(row.default_label);
            EXPECT_EQ(label->text(), "Default");
            EXPECT_EQ(label->back_color(), kLightOrange);
            EXPECT_EQ(label->parentWidget(), frame);
        }
    }
    auto* channel = find<QComboBox>("cmbGrayscale");
    EXPECT_FALSE(channel->isEditable());
    EXPECT_EQ(channel->count(), 4);
    // Item 3 reads "3", so at that end of the list the index and the channel number in the prompt
    // agree.
    EXPECT_EQ(channel->itemText(3), "3");
    const char* boxes[][2] = {{"Cred", "Red"}, {"Cgreen", "Green"}, {"Cblue", "Blue"}};
    for (const auto& box : boxes) {
        auto* check = find<QCheckBox>(box[0]);
        EXPECT_EQ(check->text(), box[1]);
        EXPECT_TRUE(check->isChecked());
        EXPECT_EQ(check->parentWidget(), find("frmBGR"));
    }
}

TEST_F(EffectsPanelTest, FilterSettingsSwitchesTheWidthAndThreeClicksLeaveItOpen) {
    open_panel();
    auto* link = find("lblFiltersettings");
    // The link toggles: collapsed 144 to 542, back to 144, then 542 again. An odd number of clicks
    // leaves the panel open, which the geometry check after the loop needs, as the area starts at
    // x 160.
    const int widths[] = {542, 144, 542};
    for (int width : widths) {
        click(link);
        EXPECT_EQ(panel()->width(), width);
        // The width the window reports must follow the widget's real width at each step.
        EXPECT_EQ(window->effects_panel_width(), width);
    }
    // The settings area lies wholly inside the open panel.
    EXPECT_LE(find("Frame9")->geometry().right(), panel()->width());
}

TEST_F(EffectsPanelTest, AClickOnAnEntryShowsItsFrameAlone) {
    open_panel();
    for (const FilterEntry& e : kFilterEntries) {
        // The length is passed along with the pointer, so the text need not end in a null
        // character.
        select(QString::fromUtf8(e.text.data(), qsizetype(e.text.size())));
        const std::vector<std::string> expected =
            e.frame.empty() ? std::vector<std::string>{}
                            : std::vector<std::string>{std::string(e.frame)};
        // One window serves the whole loop, so each click must also take away the frame left by
        // the entry before it; an entry without a frame must leave the list empty.
        EXPECT_EQ(shown_frames(), expected) << e.text;
    }
    // Modern: no frame, so "---No Options---" is what the area shows.
    select("Modern");
    EXPECT_TRUE(shown_frames().empty());
    // True although the panel is still collapsed: Qt counts a widget as visible even when it lies
    // beyond its parent's edge.
    EXPECT_TRUE(find("lblNoOptions")->isVisible());
    // Nothing selected changes nothing; a hidden panel keeps its frame for the next opening.
    select("Sponge");
    // Empties the selection without a click on another entry. Sponge's frame has to stay, not give
    // way to "---No Options---".
    list()->clearSelection();
    EXPECT_EQ(shown_frames(), std::vector<std::string>{"frmSponge"});
    click(find("Command3"));
    // Without a panel that is really hidden, the reopening below would prove nothing about the
    // kept frame.
    ASSERT_TRUE(panel()->isHidden());
    open_panel();
    EXPECT_EQ(shown_frames(), std::vector<std::string>{"frmSponge"});
}

TEST_F(EffectsPanelTest, InvertBlurAndFogShareOneFrameAndItsBoxes) {
    open_panel();
    select("Invert");
    // The boxes start checked, so an unchecked one is the mark to follow: if Blur or Fog had boxes
    // of their own, theirs would come up checked.
    find<QCheckBox>("Cred")->setChecked(false);
    for (const char* entry : {"Blur", "Fog"}) {
        select(entry);
        EXPECT_EQ(shown_frames(), std::vector<std::string>{"frmBGR"});
        EXPECT_FALSE(find<QCheckBox>("Cred")->isChecked());
    }
}

TEST_F(EffectsPanelTest, DefaultLabelsPutTheirValueIntoTheirOwnControl) {
    open_panel();
    // Widens the panel first, since the labels to be clicked lie in the area beyond the collapsed
    // width.
    click(find("lblFiltersettings"));
    for (const FrameRow& row : kFrameRows) {
        if (!*row.default_label) continue;
        SCOPED_TRACE(row.frame);
        // Puts in a value that differs from the row's default, so that only the label's click can
        // make the comparison pass: "3" against the combo box's "0", "-7.5" against the numbers of
        // the line edits.
        if (auto* channel = window->findChild<QComboBox*>(row.control)) {
            channel->setCurrentText("3");
        } else {
            find<QLineEdit>(row.control)->setText("-7.5");
        }
        // Shown directly and not by choosing the entry, so the label is tested apart from the
        // list.
        find(row.frame)->show();
        click(find(row.default_label));
        EXPECT_EQ(text_of(row.control), row.default_value);  // Pixelize's is "2", not "3"
    }
    // One label sets only its own box.
    find<QLineEdit>("txtNeon")->setText("9");
    // Label23 belongs to Burn, so Neon's 9 must survive the click.
    click(find("Label23"));
    EXPECT_EQ(text_of("txtNeon"), "9");
}

TEST_F(EffectsPanelTest, HoverColours) {
    open_panel();
    click(find("lblFiltersettings"));
    auto* remove = find<ClickLabel>("Label19");
    auto* flip_right = find<ClickLabel>("cmdMirror1");
    auto* flip_up = find<ClickLabel>("cmdFlip");
    auto* close_right = find<ClickLabel>("Command3");
    auto* link = find<QLabel>("lblFiltersettings");

    QTest::mouseMove(remove, {3, 3});
    EXPECT_EQ(remove->back_color(), colors::white);
    // The list lies outside the label, and a move over it is enough to restore the colour.
    QTest::mouseMove(list()->viewport(), {5, 5});
    EXPECT_EQ(remove->back_color(), kOrange);

    // Each "Default" label lights up, and its frame puts it back; Pixelize's and Sponge's too.
    for (const FrameRow& row : kFrameRows) {
        if (!*row.default_label) continue;
        SCOPED_TRACE(row.frame);
        auto* label = find<ClickLabel>(row.default_label);
        find(row.frame)->show();
        QTest::mouseMove(label, {3, 3});
        EXPECT_EQ(label->back_color(), colors::white);
        // Three pixels in from the lower right corner, to land on the frame's bare ground and not
        // on a control: in a frame of 200 by 100 that is (197, 97).
        QTest::mouseMove(find(row.frame),
                         {find(row.frame)->width() - 3, find(row.frame)->height() - 3});
        EXPECT_EQ(label->back_color(), kLightOrange);
    }

    QTest::mouseMove(link, {3, 3});
    EXPECT_TRUE(link->font().underline());
    QTest::mouseMove(remove, {3, 3});
    QTest::mouseMove(flip_right, {3, 3});
    QTest::mouseMove(flip_up, {3, 3});
    QTest::mouseMove(close_right, {3, 3});
    // Makes sure at least this label is lit before the move that should restore it; otherwise its
    // later check could pass with nothing having happened.
    ASSERT_EQ(close_right->back_color(), colors::white);
    // The panel's own background puts all of them back.
    QTest::mouseMove(panel(), {3, panel()->height() - 3});
    // One move over the background resets everything, each to its own resting look: "Remove" to
    // orange, the flip labels to light orange, the close label to pink.
    EXPECT_FALSE(link->font().underline());
    EXPECT_EQ(remove->back_color(), kOrange);
    EXPECT_EQ(flip_right->back_color(), kLightOrange);
    EXPECT_EQ(flip_up->back_color(), kLightOrange);
    EXPECT_EQ(close_right->back_color(), colors::pink);
}

}  // namespace
}  // namespace vellumar
