// The hover highlights of the whole main window, one row per place the pointer can move
// over: what lights up under the pointer, what the area around it puts back, and what such
// a move leaves alone.

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <cctype>
#include <cstdio>
#include <map>

#include "shell/ui/click_label.h"
#include "shell/ui/effects_panel.h"
#include "support/main_window_fixture.h"

namespace vellumar {
namespace {

// What the user sees of a control, as text: a label-button's back colour, a caption's text,
// the "Settings" link's colour, the "Filter Settings" underline.
using Looks = std::map<std::string, std::string>;

std::string hex(ColorRef c) {
    char text[8];
    std::snprintf(text, sizeof text, "%06X", unsigned(c & 0xFFFFFF));
    return text;
}

const std::string kWhite = hex(colors::white);
const std::string kPink = hex(colors::pink);
const std::string kCyan = hex(colors::cyan);
const std::string kLightRed = hex(colors::light_red);
const std::string kOrange = hex(colors::orange);
const std::string kGreen = hex(colors::green);
const std::string kLightOrange = hex(0x80C0FF);

// The label-buttons with a hover colour, each with its colour at rest (Opaque current).
const std::pair<const char*, ColorRef> kRestingColours[] = {
    {"cmdUndo", colors::pink},
    {"cmdRedo", colors::pink},
    {"lblLayer1", colors::cyan},
    {"lblOverlay", colors::pink},
    {"cmdRLeft", colors::light_red},
    {"cmdRRight", colors::light_red},
    {"cmdRCancelleft", colors::pink},
    {"Command3", colors::pink},
    {"Label19", colors::orange},
    {"cmdMirror1", 0x80C0FF},
    {"cmdFlip", 0x80C0FF},
    {"Label22", 0x80C0FF},
};

// Where the pointer starts: everything at rest, or everything lit as the pointer leaves it
// (every label-button white but the current layer's, both captions "Rotate!", the link green,
// "Filter Settings" underlined).
enum class Start { AtRest, Lit };

struct HoverRow {
    const char* over;    // what the pointer moves over
    const char* target;  // the widget it moves on
    // The point on it, from its top-left; a negative coordinate counts from the far edge.
    // Never (0, 0), which QTest takes for the middle.
    QPoint at;
    Start start;
    const char* opened;  // what must be open first: "", "left", "right", "neon"
    Looks expected;      // after the move, including what must stay as it was
};

const HoverRow kRows[] = {
    // The left panel and the window.
    {"the Settings link",
     "lblSettings",
     {20, 10},
     Start::Lit,
     "",
     {{"lblSettings", kGreen}, {"lblleft", "Left"}, {"lblright", "Right"}, {"cmdUndo", kWhite}}},
    {"the left panel's background",
     "Picture3",
     {2, 300},
     Start::Lit,
     "",
     {{"lblSettings", kOrange},
      {"lblleft", "Left"},
      {"lblright", "Right"},
      {"Command3", kPink},
      {"cmdUndo", kPink},
      {"cmdRRight", kLightRed},
      {"cmdRLeft", kLightRed},
      {"cmdRedo", kWhite},
      {"cmdRCancelleft", kWhite}}},
    {"the picture at the panel's foot",
     "Image14",
     {70, 12},
     Start::Lit,
     "",
     {{"lblSettings", kOrange},
      {"lblFiltersettings", "plain"},
      {"lblleft", "Rotate!"},
      {"cmdUndo", kWhite}}},
    {"the window's background",
     "MainformClient",
     {400, -30},
     Start::Lit,
     "",
     {{"cmdUndo", kPink},
      {"cmdRedo", kPink},
      {"lblLayer1", kCyan},
      {"lblOverlay", kPink},
      {"lblSettings", kGreen},
      {"cmdRLeft", kWhite}}},
    {"the window's background, Transparent current",
     "MainformClient",
     {400, -30},
     Start::Lit,
     "transparent",
     {{"lblLayer1", kPink}, {"lblOverlay", kCyan}}},
    // The top bar and the board.
    {"Undo", "cmdUndo", {3, 3}, Start::AtRest, "", {{"cmdUndo", kWhite}, {"cmdRedo", kPink}}},
    {"Redo", "cmdRedo", {3, 3}, Start::AtRest, "", {{"cmdRedo", kWhite}, {"cmdUndo", kPink}}},
    {"the frame around Undo and Redo",
     "frmundoRedo",
     {1, 0},
     Start::Lit,
     "",
     {{"cmdUndo", kPink}, {"cmdRedo", kPink}}},
    {"the layer button not current",
     "lblOverlay",
     {3, 3},
     Start::AtRest,
     "",
     {{"lblOverlay", kWhite}}},
    {"the current layer button", "lblLayer1", {3, 3}, Start::AtRest, "", {{"lblLayer1", kCyan}}},
    {"the frame around the layer buttons",
     "frmLayers",
     {1, 0},
     Start::Lit,
     "",
     {{"lblLayer1", kCyan}, {"lblOverlay", kPink}}},
    {"the board",
     "Map",
     {300, 300},
     Start::Lit,
     "",
     {{"cmdUndo", kPink},
      {"cmdRedo", kPink},
      {"cmdRLeft", kLightRed},
      {"lblLayer1", kCyan},
      {"lblOverlay", kPink},
      {"cmdRRight", kWhite}}},
    // The slot displays and the Custom panels.
    {"the left slot display",
     "leftclick",
     {5, 5},
     Start::AtRest,
     "",
     {{"lblleft", "Rotate!"}, {"lblright", "Right"}}},
    {"the right slot display",
     "rightclick",
     {5, 5},
     Start::AtRest,
     "",
     {{"lblright", "Rotate!"}, {"lblleft", "Left"}}},
    {"the left R", "cmdRLeft", {3, 3}, Start::AtRest, "left", {{"cmdRLeft", kWhite}}},
    {"the left Close",
     "cmdRCancelleft",
     {3, 3},
     Start::AtRest,
     "left",
     {{"cmdRCancelleft", kWhite}}},
    {"the right R", "cmdRRight", {3, 3}, Start::AtRest, "right", {{"cmdRRight", kWhite}}},
    {"the right Close", "Command3", {3, 3}, Start::AtRest, "right", {{"Command3", kWhite}}},
    {"the left Custom panel's background",
     "frmCustomL",
     {2, 2},
     Start::Lit,
     "left",
     {{"cmdRCancelleft", kPink},
      {"cmdRLeft", kLightRed},
      {"cmdRRight", kLightRed},
      {"Command3", kWhite}}},
    {"the right Custom panel's background",
     "frmCustomR",
     {2, 2},
     Start::Lit,
     "right",
     {{"Command3", kPink},
      {"cmdRLeft", kLightRed},
      {"cmdRRight", kLightRed},
      {"cmdRCancelleft", kWhite}}},
    {"the left angle box",
     "txtAngle2",
     {3, 3},
     Start::Lit,
     "left",
     {{"cmdRLeft", kLightRed}, {"cmdRRight", kLightRed}}},
    // The Effects panel.
    {"Remove", "Label19", {3, 3}, Start::AtRest, "left", {{"Label19", kWhite}}},
    {"the filter list",
     "Effectlist",
     {5, 5},
     Start::Lit,
     "left",
     {{"Label19", kOrange}, {"cmdMirror1", kWhite}}},
    {"Flip Right", "cmdMirror1", {3, 3}, Start::AtRest, "left", {{"cmdMirror1", kWhite}}},
    {"Flip Up", "cmdFlip", {3, 3}, Start::AtRest, "left", {{"cmdFlip", kWhite}}},
    {"Filter Settings",
     "lblFiltersettings",
     {3, 3},
     Start::AtRest,
     "left",
     {{"lblFiltersettings", "underlined"}}},
    {"the Effects panel's background",
     "frmEffects",
     {3, -3},
     Start::Lit,
     "left",
     {{"lblFiltersettings", "plain"},
      {"cmdMirror1", kLightOrange},
      {"cmdFlip", kLightOrange},
      {"Label19", kOrange},
      {"Command3", kPink}}},
    {"a Default label", "Label22", {3, 3}, Start::AtRest, "neon", {{"Label22", kWhite}}},
    {"a settings frame", "frmNeon", {-3, -3}, Start::Lit, "neon", {{"Label22", kLightOrange}}},
};

class Hover : public testing::MainWindowFixture, public ::testing::WithParamInterface<HoverRow> {
protected:
    void SetUp() override {
        load();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // The Custom and Effects panels are made the first time a slot's menu opens them;
        // made, and closed again, their labels take part in every row.
        QTest::mouseClick(find("rightclick"), Qt::RightButton);
        click(find("Command3"));
    }

    void open(const std::string& what) {
        if (what == "left" || what == "neon") {
            QTest::mouseClick(find("leftclick"), Qt::RightButton);
        } else if (what == "right") {
            QTest::mouseClick(find("rightclick"), Qt::RightButton);
        } else if (what == "transparent") {
            click(find("lblOverlay"));
        }
        if (what == "neon") {
            click(find("lblFiltersettings"));
            auto* list = find<QListWidget>("Effectlist");
            QListWidgetItem* neon = list->findItems("Neon", Qt::MatchExactly).value(0);
            ASSERT_NE(neon, nullptr);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(neon).center());
        }
    }

    void set_start(Start start) {
        const bool lit = start == Start::Lit;
        QTest::mouseMove(find(lit ? "lblSettings" : "Picture3"), {2, 2});
        const bool opaque = window->editor().state().layer_mode == LayerMode::Opaque;
        for (const auto& [name, resting] : kRestingColours) {
            const std::string n = name;
            const bool current_layer = n == (opaque ? "lblLayer1" : "lblOverlay");
            ColorRef colour = resting;
            if (n == "lblLayer1" || n == "lblOverlay") {
                colour = current_layer ? colors::cyan : colors::pink;
            }
            if (lit && !current_layer) colour = colors::white;
            find<ClickLabel>(name)->set_colors(colour);
        }
        find<QLabel>("lblleft")->setText(lit ? "Rotate!" : "Left");
        find<QLabel>("lblright")->setText(lit ? "Rotate!" : "Right");
        find<EffectsPanel>("frmEffects")->underline_filter_settings(lit);
    }

    std::string look_of(const std::string& name) {
        if (name == "lblSettings") return hex(window->settings_link_colour());
        if (name == "lblFiltersettings") {
            return find<QLabel>("lblFiltersettings")->font().underline() ? "underlined" : "plain";
        }
        if (auto* label = window->findChild<ClickLabel*>(name.c_str())) {
            return hex(label->back_color());
        }
        return find<QLabel>(name.c_str())->text().toStdString();
    }
};

TEST_P(Hover, ThePointerLightsOrPutsBackWhatItsRowSays) {
    const HoverRow& row = GetParam();
    open(row.opened);
    set_start(row.start);
    QWidget* target = find(row.target);
    if (auto* list = qobject_cast<QListWidget*>(target)) target = list->viewport();
    ASSERT_TRUE(target->isVisible()) << row.target;
    const QPoint at(row.at.x() < 0 ? target->width() + row.at.x() : row.at.x(),
                    row.at.y() < 0 ? target->height() + row.at.y() : row.at.y());
    // The move must land on the target itself, not on something lying over it.
    ASSERT_EQ(QApplication::widgetAt(target->mapToGlobal(at)), target) << row.over;
    QTest::mouseMove(target, at);
    Looks seen;
    for (const auto& [name, look] : row.expected) seen[name] = look_of(name);
    EXPECT_EQ(seen, row.expected) << row.over;
}

INSTANTIATE_TEST_SUITE_P(EveryPlace, Hover, ::testing::ValuesIn(kRows), [](const auto& info) {
    std::string name;
    for (char c : std::string(info.param.over)) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (c == ' ')
            name += '_';
    }
    return name;
});

}  // namespace
}  // namespace vellumar
