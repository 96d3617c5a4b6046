// The help panel and the settings panel's own switches, in a whole main window.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "support/main_window_fixture.h"

namespace vellumar {
namespace {

using testing::MainWindowFixture;

struct Topic {
    const char* title;
    const char* text;
};

// What the user reads, in the list's order.
const Topic kTopics[] = {
    {"Assigning Tile Sets",
     "To assign your tile set buttons to the tile of your preference, click the 'Tile Assign' "
     "button on the left panel. Then select which tile sets would you like to use for each Tile "
     "Set button. Click 'OK'"},
    {"Cursor is not aligned with map. Why?",
     "If your map is not aligning correctly with the focus cursor, this may mean you made this map "
     "in the past versions of 'The Vellumar' Versions 1.0.0 or 1.0.5. To fix this problem, simply "
     "goto 'Settings', then in the 'Grid Tile Size' frame, click the second option '46x46' Then "
     "press 'OK'"},
    {"Delete Mode",
     "When you click on the 'Delete Mode' button, it will toggle ON or OFF. If it is ON, then "
     "whenever you right or left click a tile on the main design board, that same tile will be "
     "deleted off the map. When Delete Mode is OFF, then all is back to normal."},
    {"Flipping a Tile",
     "To flip a tile, hover your mouse over the left or right click selected tile display. Right "
     "Click. Then you will see 2 buttons labeled 'Flip Right' and 'Flip Up'"},
    {"Import Map Into Worms Armaggedon",
     "Goto where your Team17 directory is located, then goto 'Worms Armaggedon', then 'User', then "
     "'Import', paste your map into that folder. Then go into the W:A game. Go to "
     "single/multiplayer mode (NOT ONLINE), then right click the map figure at the top left, then "
     "click the floppy disc figure, select your map from the menu then click OK. Input a name for "
     "the map and press save."},
    {"Inserting A New Downloaded Tile Set",
     "Place any new Tile Set in the 'Tiles' folder under 'The Vellumar' main folder."},
    {"Open A Previous Map",
     "To open a previous map, click 'Open' on the left panel. Then select the Map at the location "
     "of where you saved it. The click 'Open'"},
    {"Pasting Tile Sets to Grid Board",
     "After selecting your tiles like in step 4, now click on the main grid board by using your "
     "left and right click."},
    {"Preview Map", "To preview your map, click the 'Preview' button on the left panel."},
    {"Rotating a Tile",
     "To rotate a tile, hover your mouse over the 'Left Click' or 'Right Click' tile display and "
     "then left click. (It will then rotate 90 degrees every time) If you prefer a custom rotate, "
     "right click the display instead, then enter number of degrees for rotation the click "
     "'Rotate' then click 'Close'"},
    {"Saving My Map",
     "To save your progress, click the 'Save' button on the left panel. Name your file then click "
     "'Save'."},
    {"Selecting Tiles to Paste",
     "To select which tiles you would like to use, click a Tile Set button you have assigned, then "
     "simply assign 2 tiles by using your left click and right click. The tiles you have choosen "
     "will display on the bottom left panel. If want to select tiles other than 48x48, then alter "
     "the height and width values on the bottom of the Tile Set window. And if your selection "
     "square is not paring up with the sprite you want, the simply alter the snap and margin "
     "values."},
    {"Setting Transparency Color",
     "On any Tileset window, on the bottom you will see a button labeled 'Select Transparency "
     "Color' You then select the color by simply hovering over the tileset then clicking it. After "
     "that click the 'All Done' button."},
    {"Snap to Grid Option",
     "This toggle gives you the option to paste tiles freely or aligned by the grid. You can find "
     "this toggle in 'Tileset' mode near the top right part of the map screen."},
    {"Special Effect Filters",
     "The special effect filters allow you to enhance the appearance of your tile. Hover you mouse "
     "over the left or right click selected tile display. Right Click. Then you will find a list "
     "box of various filter effects. To activate one, double-click it. You may use more than you "
     "filter for 1 tile."},
    {"Start A New Map",
     "To begin your new map, simply click the 'New Map' on the left panel. Then select which type "
     "of board you would like to use. The press 'Create!'"},
    {"Turning Backround Music Off",
     "When you close the Help Topics window, there is a backround music button. Click it until it "
     "says 'Off'."},
    {"Undo & Redo",
     "Undo and Redo allows you to make corrections. Undo / Redo history count is always at 3."},
    {"Working with Opaque and Transparent modes",
     "There are 2 options that deal with Layer modes, 'Opague' mode and 'Transparent' mode. "
     "Basically with Opague mode, whenever you paste a tile over another, it will overwrite. But "
     "with Transparent mode, it'll use whatever transparency backround is set and paste tile over "
     "another."},
};

class Help : public MainWindowFixture {
protected:
    QListWidget* list = nullptr;
    QLabel* title = nullptr;
    QLabel* text = nullptr;

    void open_help() {
        click(find("lblSettings"));
        click(find<QPushButton>("cmdHelp"));
        list = find<QListWidget>("List1");
        title = find<QLabel>("lbldestitle");
        text = find<QLabel>("lbldescription");
    }

    void choose(const QString& topic) {
        auto items = list->findItems(topic, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << topic.toStdString();
        list->scrollToItem(items.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(items.first()).center());
    }
};

TEST_F(Help, OpensOverTheSettingsWithNoTopicChosen) {
    load();
    EXPECT_TRUE(find("frmHelp")->isHidden());
    open_help();
    QWidget* help = find("frmHelp");
    QWidget* settings = find("frmSettings");
    EXPECT_FALSE(help->isHidden());
    EXPECT_FALSE(settings->isHidden());
    EXPECT_TRUE(settings->geometry().intersects(help->geometry()));
    // Drawn above the settings panel: the later sibling is on top.
    const QObjectList& siblings = help->parent()->children();
    EXPECT_GT(siblings.indexOf(help), siblings.indexOf(settings));
    EXPECT_EQ(find<QLabel>("lblHelpTitleBar")->text(), "Help Topics");
    EXPECT_EQ(title->text(), "Help Topics");
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(find<QPushButton>("Command2")->text(), "Close");
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"assign.wav", "assign.wav"}));
}

TEST_F(Help, EveryTopicShowsItsTitleAndText) {
    load();
    open_help();
    ASSERT_EQ(list->count(), int(std::size(kTopics)));
    EXPECT_LE(list->sizeHintForColumn(0), list->viewport()->width());  // no title cut off
    for (int row = 0; row < list->count(); ++row) {
        EXPECT_EQ(list->item(row)->text().toStdString(), kTopics[row].title) << row;
    }
    for (const Topic& topic : kTopics) {
        cue.played.clear();
        choose(topic.title);
        EXPECT_EQ(title->text().toStdString(), topic.title);
        EXPECT_EQ(text->text().toStdString(), topic.text) << topic.title;
        EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"right.wav"})) << topic.title;
        // Long texts wrap inside the label rather than run out of it.
        EXPECT_LE(text->heightForWidth(text->width()), text->height()) << topic.title;
    }
}

TEST_F(Help, ChoosingATopicTwiceShowsItAgainWithItsCue) {
    load();
    open_help();
    for (int i = 0; i < 2; ++i) {
        choose("Undo & Redo");
        EXPECT_EQ(title->text(), "Undo & Redo");
        EXPECT_EQ(text->text(),
                  "Undo and Redo allows you to make corrections. Undo / Redo history count is "
                  "always at 3.");
    }
    EXPECT_EQ(cue.cue_names(),
              (std::vector<std::string>{"assign.wav", "assign.wav", "right.wav", "right.wav"}));
}

TEST_F(Help, ArrowKeysChooseAsTheyMove) {
    load();
    open_help();
    choose("Delete Mode");
    cue.played.clear();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(title->text(), "Flipping a Tile");
    EXPECT_EQ(text->text().toStdString(), kTopics[3].text);
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"right.wav"}));
}

TEST_F(Help, CloseLeavesTheSettingsOpenAndTheTopicKept) {
    load();
    open_help();
    choose("Preview Map");
    cue.played.clear();
    click(find<QPushButton>("Command2"));
    EXPECT_TRUE(find("frmHelp")->isHidden());
    EXPECT_FALSE(find("frmSettings")->isHidden());
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"assign.wav"}));

    click(find<QPushButton>("cmdHelp"));
    EXPECT_FALSE(find("frmHelp")->isHidden());
    EXPECT_EQ(title->text(), "Preview Map");
    EXPECT_EQ(text->text(), "To preview your map, click the 'Preview' button on the left panel.");
    EXPECT_EQ(list->currentItem()->text(), "Preview Map");
}

TEST_F(Help, HelpTopicsCommitsTheBoard) {
    load();
    window->board().mapstore.set_pixel(7, 7, colors::red);  // drawn, not yet shown
    open_help();
    EXPECT_EQ(window->board().map.picture().at(7, 7), colors::red);
}

class Taskbar : public MainWindowFixture {
protected:
    // A click on the box itself: the check box may be wider than its caption.
    void tick(const char* name) {
        auto* box = find<QCheckBox>(name);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }
};

TEST_F(Taskbar, SwitchesHideAndShowTheirBars) {
    load();
    const struct {
        const char* box;
        const char* bar;
    } switches[] = {{"Check2", "frmundoRedo"}, {"Check3", "frmLayers"}};
    click(find("lblSettings"));
    for (const auto& s : switches) {
        auto* box = find<QCheckBox>(s.box);
        QWidget* bar = find(s.bar);
        EXPECT_TRUE(box->isChecked()) << s.box;
        EXPECT_FALSE(bar->isHidden()) << s.bar;
        for (bool ticked : {false, true}) {
            cue.played.clear();
            tick(s.box);
            EXPECT_EQ(box->isChecked(), ticked) << s.box;
            EXPECT_EQ(bar->isHidden(), !ticked) << s.bar;
            EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"right.wav"})) << s.box;
        }
    }
    // Only a click acts: a box set by anything else leaves its bar alone.
    find<QCheckBox>("Check2")->setChecked(false);
    EXPECT_FALSE(find("frmundoRedo")->isHidden());
}

TEST_F(Taskbar, NewMapShowsBothBarsWhateverTheBoxesSay) {
    load();
    click(find("lblSettings"));
    tick("Check2");
    tick("Check3");
    click(find<QPushButton>("cmdSettingsOK"));
    click(find("imgNewMap"));
    click(find<QPushButton>("cmdCreate"));
    EXPECT_FALSE(find("frmundoRedo")->isHidden());
    EXPECT_FALSE(find("frmLayers")->isHidden());
    EXPECT_FALSE(find<QCheckBox>("Check2")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("Check3")->isChecked());
}

using SettingsLayout = MainWindowFixture;

TEST_F(SettingsLayout, FramesAndButtonsLieInTheirOrder) {
    load();
    click(find("lblSettings"));
    QWidget* settings = find("frmSettings");
    // Top to bottom; the frames of other features may lie between these.
    const QStringList expected = {
        "Backround Music", "Focus Cursor", "Save/Load Location", "Map Taskbar", "About",
        "Help Topics",     "O K !"};
    QList<QPair<int, QString>> found;
    for (QGroupBox* box : settings->findChildren<QGroupBox*>()) {
        found.append({box->mapTo(settings, QPoint()).y(), box->title()});
    }
    for (QPushButton* button : {find<QPushButton>("cmdHelp"), find<QPushButton>("cmdSettingsOK")}) {
        found.append({button->mapTo(settings, QPoint()).y(), button->text()});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList order;
    for (const auto& [y, name] : found) {
        if (expected.contains(name)) order.append(name);
    }
    EXPECT_EQ(order, expected);
    EXPECT_EQ(found.back().second, "O K !");
    // "Sound Effects" shares the music's row.
    auto boxes = settings->findChildren<QGroupBox*>();
    auto by_title = [&](const QString& t) {
        for (QGroupBox* b : boxes) {
            if (b->title() == t) return b;
        }
        return static_cast<QGroupBox*>(nullptr);
    };
    ASSERT_NE(by_title("Sound Effects"), nullptr);
    EXPECT_EQ(by_title("Sound Effects")->y(), by_title("Backround Music")->y());
    EXPECT_GT(by_title("Sound Effects")->x(), by_title("Backround Music")->x());
    for (const char* name : {"lblCredit", "lblContact"}) {
        EXPECT_FALSE(find<QLabel>(name)->text().isEmpty()) << name;
    }
}

}  // namespace
}  // namespace vellumar
