// Open, Save and the preview, through the main window's image buttons.

#include <QCheckBox>
#include <fstream>

#include "core/bmp_file.h"
#include "core/ui/surface_view.h"
#include "files/ui/preview_window.h"
#include "shell/ui/image_button.h"
#include "support/main_window_fixture.h"
#include "support/test_pictures.h"

namespace vellumar {
namespace {

using MapFilesWindow = testing::MainWindowFixture;

TEST_F(MapFilesWindow, OpenPutsTheBitmapOnTheBoardAndReturnsToTileSetMode) {
    save_bmp(testing::noise(100, 100, 9), dir.file("MyMaps/small.bmp"));
    load();
    // Starts in Paint mode and, further down, with the focus cursor off, so the checks at the end
    // can only pass if Open itself resets both.
    window->editor().state().edit_mode = EditMode::Paint;
    window->editor().state().dirty = false;
    open_settings();
    find<QCheckBox>("Check1")->click();  // focus cursor off
    dialogs.file_answers = {dir.file("MyMaps/small.bmp")};
    click(find<ImageButton>("imgOpen"));
    ASSERT_EQ(dialogs.file_requests.size(), 1u);
    EXPECT_EQ(dialogs.file_requests[0].title, "Open Map");
    EXPECT_EQ(dialogs.file_requests[0].initial_folder, app.my_maps());
    const Board& b = window->editor().board();
    EXPECT_EQ(b.map.width(), 100);
    EXPECT_EQ(b.mapstore.height(), 100);
    // The noise is built again from the same arguments and has to match pixel for pixel, which
    // also covers the way through the BMP file.
    EXPECT_TRUE(b.mapstore.snapshot().same_pixels(testing::noise(100, 100, 9)));
    EXPECT_EQ(window->editor().state().edit_mode, EditMode::TileSet);
    EXPECT_FALSE(window->editor().state().dirty);  // opening leaves it as it was
    EXPECT_TRUE(dialogs.messages.empty());         // nothing unsaved, nothing asked
    EXPECT_TRUE(window->focus_cursor_visible());
    EXPECT_EQ(cue.cue_names().back(), "open.wav");
}

// Cancelling and a file that cannot be read are treated alike: the committed board stays, no
// message appears, and the cue still plays.
TEST_F(MapFilesWindow, CancelledOrUnreadableOpenChangesNothingButPlaysTheCue) {
    load();
    window->editor().board().mapstore.set_pixel(3, 3, colors::green);
    window->editor().board().map.set_pixel(4, 4, colors::red);  // temporary drawing on Map
    std::ofstream(dir.file("MyMaps/broken.bmp")) << "BM but nothing else";
    // The first click gets no path, as if cancelled; the second gets the broken file.
    dialogs.file_answers = {std::nullopt, dir.file("MyMaps/broken.bmp")};
    for (int i = 0; i < 2; ++i) click(find<ImageButton>("imgOpen"));
    // The pixel set on Mapstore survives while the one set on Map is gone, so even an Open that
    // fails drops drawing that was not committed.
    EXPECT_EQ(window->editor().board().mapstore.get_pixel(3, 3), colors::green);
    EXPECT_EQ(window->editor().board().map.get_pixel(4, 4),
              colors::black);  // refreshed from Mapstore
    EXPECT_EQ(window->editor().board().map.width(), 1924);
    EXPECT_TRUE(dialogs.messages.empty());
    // One cue for each of the two clicks, whatever the outcome.
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"open.wav", "open.wav"}));
}

TEST_F(MapFilesWindow, OpenAsksFirstWhetherToSaveUnsavedChanges) {
    const std::string small = dir.file("MyMaps/small.bmp");
    const std::string mine = dir.file("MyMaps/mine.bmp");
    save_bmp(testing::noise(100, 100, 9), small);
    // The answers are used in the order the dialogs appear. With Yes the first path goes to Save
    // Map and the second to Open Map; when the save is cancelled the second must stay unused,
    // since opening would then lose the changes.
    struct Case {
        const char* name;
        MessageAnswer answer;
        std::deque<std::optional<std::string>> files;  // Save Map's answer first, if asked
        bool saved;
        bool opened;
    };
    const Case cases[] = {
        {"No", MessageAnswer::No, {small}, false, true},
        {"Escape or the close box", testing::kBoxLeft, {small}, false, false},
        {"Yes", MessageAnswer::Yes, {mine, small}, true, true},
        {"Yes, save cancelled", MessageAnswer::Yes, {std::nullopt, small}, false, false},
    };
    for (const Case& c : cases) {
        // The passes share one folder. A mine.bmp left by the Yes case would make the last case
        // look saved, and saving over it would raise a question about replacing it.
        std::filesystem::remove(mine);
        // Messages, requests and cues pile up in the fakes, so they are emptied before each case;
        // the checks below expect exact counts.
        dialogs = testing::FakeDialogs();
        cue.played.clear();
        load();
        // Writing to Mapstore directly does not mark the board as changed, so the flag is set by
        // hand. The yellow pixel then shows which board was saved or kept.
        window->editor().board().mapstore.set_pixel(5, 5, colors::yellow);
        window->editor().state().dirty = true;
        dialogs.message_answers = {c.answer};
        dialogs.file_answers = c.files;
        click(find<ImageButton>("imgOpen"));

        ASSERT_EQ(dialogs.messages.size(), 1u) << c.name;
        EXPECT_EQ(dialogs.messages[0].text, "Would you like to save your map before you quit?");
        EXPECT_EQ(dialogs.messages[0].title, "The Vellumar - Save?");
        // Nothing opens unless the changes were saved or let go.
        std::vector<std::string> titles;
        for (const FileDialogRequest& request : dialogs.file_requests) {
            titles.push_back(request.title);
        }
        std::vector<std::string> expected_titles;
        if (c.answer == MessageAnswer::Yes) expected_titles.push_back("Save Map");
        if (c.opened) expected_titles.push_back("Open Map");
        EXPECT_EQ(titles, expected_titles) << c.name;
        EXPECT_EQ(std::filesystem::exists(mine), c.saved) << c.name;
        if (c.saved) {
            // The file has to hold the board as it was before the small map replaced it.
            EXPECT_EQ(load_bmp(mine).at(5, 5), colors::yellow);
        }
        const Board& b = window->editor().board();
        EXPECT_EQ(b.mapstore.width(), c.opened ? 100 : 1924) << c.name;
        if (!c.opened) {
            EXPECT_EQ(b.mapstore.get_pixel(5, 5), colors::yellow) << c.name;
        }
        // Only a save clears the flag. After No the small map is open and dirty is still true,
        // because opening leaves the flag as it was.
        EXPECT_EQ(window->editor().state().dirty, !c.saved) << c.name;
        // Open's own cue, once, after the last dialog, whatever was chosen.
        EXPECT_EQ(cue.cue_names(), std::vector<std::string>{"open.wav"}) << c.name;
    }
}

TEST_F(MapFilesWindow, TooLargeBitmapIsRefusedWithAMessage) {
    load();
    // A bare BMP header of 14 + 40 = 54 bytes with no pixels after it. Numbers are little-endian,
    // so the width bytes 0x40, 0x9C read as 0x9C40 = 40000. The refusal has to come from the size
    // in the header, or the file would count as unreadable and fail without a message.
    std::vector<char> header(54, 0);
    header[0] = 'B', header[1] = 'M', header[10] = 54, header[14] = 40, header[26] = 1,
    header[28] = 24;
    header[18] = char(0x40), header[19] = char(0x9C);  // 40000 wide
    header[22] = 10;
    std::ofstream(dir.file("MyMaps/wide.bmp"), std::ios::binary).write(header.data(), 54);
    dialogs.file_answers = {dir.file("MyMaps/wide.bmp")};
    click(find<ImageButton>("imgOpen"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find("40000"), std::string::npos);
    EXPECT_EQ(window->editor().board().map.width(), 1924);
}

// The link between saving and quitting is the dirty flag: once the save has cleared it, closing
// the window ends the program with no question.
TEST_F(MapFilesWindow, SaveClearsDirtySoQuittingAsksNothing) {
    load();
    window->editor().state().dirty = true;
    window->editor().board().mapstore.set_pixel(7, 7, colors::cyan);
    dialogs.file_answers = {dir.file("MyMaps/saved.bmp")};
    click(find<ImageButton>("imgSave"));
    EXPECT_EQ(dialogs.file_requests[0].title, "Save Map");
    EXPECT_EQ(dialogs.file_requests[0].default_extension, ".bmp");
    EXPECT_FALSE(window->editor().state().dirty);
    // The pixel was set on Mapstore, so the file is written from the committed board.
    EXPECT_EQ(load_bmp(dir.file("MyMaps/saved.bmp")).at(7, 7), colors::cyan);
    EXPECT_EQ(cue.cue_names().back(), "save.wav");
    window->close();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(dialogs.messages.empty());
}

// No path is queued for Save Map here, so nothing is written and the changes must still count as
// unsaved.
TEST_F(MapFilesWindow, CancelledSaveKeepsDirty) {
    load();
    window->editor().state().dirty = true;
    click(find<ImageButton>("imgSave"));
    EXPECT_TRUE(window->editor().state().dirty);
    EXPECT_EQ(cue.cue_names().back(), "save.wav");
}

// The board remembers the file it was opened from. Saving there is silent, saving over any other
// existing file asks first, and a new board forgets the file.
TEST_F(MapFilesWindow, SaveAsksBeforeReplacingAnyFileButTheMapsOwn) {
    const std::string mine = dir.file("MyMaps/mine.bmp");
    const std::string theirs = dir.file("MyMaps/theirs.bmp");
    save_bmp(testing::noise(100, 100, 9), mine);
    const Picture their_map = Picture::filled(64, 32, colors::grey);
    save_bmp(their_map, theirs);
    load();
    dialogs.file_answers = {mine};
    click(find<ImageButton>("imgOpen"));
    // Repeated before the first two saves: the pixel shows whether the file was written, and the
    // flag whether the save counted.
    auto change_the_board = [&] {
        window->editor().board().mapstore.set_pixel(1, 1, colors::cyan);
        window->editor().state().dirty = true;
    };

    change_the_board();
    dialogs.file_answers = {mine};
    click(find<ImageButton>("imgSave"));  // over the file it was opened from
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(load_bmp(mine).at(1, 1), colors::cyan);
    EXPECT_FALSE(window->editor().state().dirty);

    change_the_board();
    dialogs.file_answers = {theirs};
    dialogs.message_answers = {testing::kBoxLeft};
    click(find<ImageButton>("imgSave"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "theirs.bmp already exists. Do you want to replace it?");
    // Leaving the box without an answer must not replace the file: the other map keeps its pixels
    // and the board stays unsaved.
    EXPECT_TRUE(load_bmp(theirs).same_pixels(their_map));
    EXPECT_TRUE(window->editor().state().dirty);
    EXPECT_EQ(cue.cue_names().back(), "save.wav");

    // A new board has no file: saving it over the map opened before is asked too.
    click(find<ImageButton>("imgNewMap"));
    click(find<QPushButton>("cmdCreate"));
    dialogs.file_answers = {mine};
    dialogs.message_answers = {MessageAnswer::No};
    click(find<ImageButton>("imgSave"));
    // The messages add up over the whole test, so the second entry is the question for this save.
    ASSERT_EQ(dialogs.messages.size(), 2u);
    EXPECT_EQ(dialogs.messages[1].text, "mine.bmp already exists. Do you want to replace it?");
    // The new board is not 100 wide, so this width proves that the old map was not overwritten.
    EXPECT_EQ(load_bmp(mine).width(), 100);
}

TEST_F(MapFilesWindow, PreviewShowsTheBoardAtHalfSizeInPlaceOfTheMainWindow) {
    save_bmp(testing::noise(100, 100, 9), dir.file("MyMaps/small.bmp"));
    load();
    dialogs.file_answers = {dir.file("MyMaps/small.bmp")};
    click(find<ImageButton>("imgOpen"));
    // Drawn on Map alone, as an uncommitted mark would be; closing the preview has to bring Map
    // back to Mapstore, which the last check compares.
    window->editor().board().map.set_pixel(1, 1, colors::red);
    click(find<ImageButton>("imgpreview"));
    PreviewWindow* preview = window->preview_window();
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->windowTitle(), "Map Preview");
    // Half of 100 x 100.
    EXPECT_EQ(preview->size(), QSize(50, 50));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(cue.cue_names().back(), "preview.wav");
    // Closing the preview is what shows the main window again.
    preview->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->editor().board().map.get_pixel(1, 1),
              window->editor().board().mapstore.get_pixel(1, 1));
}

}  // namespace
}  // namespace vellumar
