/*
 * Keeps the help texts in a constant table and gives them out in three ways: the whole table, one
 * topic by its title, or a topic written into the help panel's state. choose_help_topic relies on
 * find_help_topic, so the title is the key that joins a selection to its text. The table lives as
 * long as the program, and the spans and pointers handed out stay valid with it.
 */
#include "shell/help_topics.h"

#include <array>

namespace vellumar {
namespace {

// The size is written out, so a new topic needs a higher number: too many entries do not compile,
// and too high a number leaves blank ones at the end. Titles must differ, because the search
// returns the first match. The entries stand in alphabetical order, though the search does not
// depend on it. Adjacent string pieces are joined with nothing between them, so the space at the
// end of a piece is what separates the words.
constexpr std::array<HelpTopic, 19> kTopics = {{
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
}};

}  // namespace

// The span is a view of the table and copies no topic; its order is the order of the entries
// above.
std::span<const HelpTopic> help_topics() { return kTopics; }

// Compares the full title, with case and punctuation: "Delete Mode" is found, "delete mode" is
// not. Returns null when nothing matches, so callers must test the result. The pointer leads into
// the table and is not theirs to free.
const HelpTopic* find_help_topic(std::string_view title) {
    // Taken by reference so that the address returned is that of the table entry; a copy would be
    // gone after the loop.
    for (const HelpTopic& topic : kTopics) {
        if (topic.title == title) return &topic;
    }
    return nullptr;
}

// Brings the panel state in line with a selected title. The cue plays and the title changes for
// every selection, whether or not a topic has that title.
void choose_help_topic(HelpPanelState& panel, const std::string& selected, SoundCues& sound) {
    sound.play_cue("right.wav");
    panel.title = selected;
    // The pointer is tested because `selected` can be any string; without a match the description
    // keeps its earlier text.
    if (const HelpTopic* topic = find_help_topic(selected)) panel.description = topic->text;
}

}  // namespace vellumar
