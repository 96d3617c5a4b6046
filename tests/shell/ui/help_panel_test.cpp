// The help panel and the settings panel's own switches, in a whole main window.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "shell/help_topics.h"
#include "support/main_window_fixture.h"
#include "support/screens.h"

namespace vellumar {
namespace {

using testing::MainWindowFixture;

// Opens the panel by the same clicks a user makes. Tests call load(), then open_help(), and only
// then choose() or the three pointers.
class Help : public MainWindowFixture {
protected:
    // Null until open_help() fills it in, as are the two labels below; the panel may not be made
    // before its first opening, so they cannot be looked up earlier.
    QListWidget* list = nullptr;
    QLabel* title = nullptr;
    QLabel* text = nullptr;

    // Two clicks, each with an "assign.wav" cue. A test that counts cues must either include these
    // two or clear cue.played afterwards.
    void open_help() {
        click(find("lblSettings"));
        click(find<QPushButton>("cmdHelp"));
        list = find<QListWidget>("List1");
        title = find<QLabel>("lbldestitle");
        text = find<QLabel>("lbldescription");
    }

    // Clicks the topic's row with the mouse. The title must match exactly one row; if it does not,
    // the failed ASSERT leaves this helper but not the test that called it.
    void choose(const QString& topic) {
        auto items = list->findItems(topic, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << topic.toStdString();
        // Brings the row into the viewport first, since a click aimed at a row scrolled out of
        // sight would fall outside it.
        list->scrollToItem(items.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(items.first()).center());
    }
};

TEST_F(Help, OpensOverTheSettingsWithNoTopicChosen) {
    load();
    // Not shown at start (the panel may not be made yet).
    const QWidget* closed = window->findChild<QWidget*>("frmHelp");
    EXPECT_TRUE(!closed || closed->isHidden());
    open_help();
    QWidget* help = find("frmHelp");
    QWidget* settings = find("frmSettings");
    EXPECT_FALSE(help->isHidden());
    EXPECT_FALSE(settings->isHidden());
    EXPECT_TRUE(settings->geometry().intersects(help->geometry()));
    // Drawn above the settings panel: the later sibling is on top.
    const QObjectList& siblings = help->parent()->children();
    // Qt paints siblings in the order of the parent's child list, so a higher index means on top
    // where the two panels overlap.
    EXPECT_GT(siblings.indexOf(help), siblings.indexOf(settings));
    EXPECT_EQ(find<QLabel>("lblHelpTitleBar")->text(), "Help Topics");
    EXPECT_EQ(title->text(), "Help Topics");
    EXPECT_EQ(text->text(), "");
    EXPECT_EQ(find<QPushButton>("Command2")->text(), "Close");
    // One cue for opening the settings and one for opening the help; showing the panel with no
    // topic chosen adds none.
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"assign.wav", "assign.wav"}));
}

TEST_F(Help, EveryTopicShowsItsTitleAndText) {
    load();
    open_help();
    // The titles and texts themselves are checked with the topic table; here, that the panel
    // shows each of them, in the table's order.
    const auto topics = help_topics();
    // Must hold before the loop, which uses the row number as an index into the topics.
    ASSERT_EQ(list->count(), int(topics.size()));
    // The column's size hint is the width of its widest item, so one comparison covers all titles.
    EXPECT_LE(list->sizeHintForColumn(0), list->viewport()->width());  // no title cut off
    for (int row = 0; row < list->count(); ++row) {
        EXPECT_EQ(list->item(row)->text().toStdString(), topics[row].title) << row;
    }
    for (const HelpTopic& topic : topics) {
        const QString topic_title = QString::fromUtf8(topic.title.data(), topic.title.size());
        // Cleared for each topic, so the check below proves exactly one cue per choice and not a
        // growing list.
        cue.played.clear();
        choose(topic_title);
        EXPECT_EQ(title->text(), topic_title);
        EXPECT_EQ(text->text().toStdString(), topic.text) << topic.title;
        EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"right.wav"})) << topic.title;
        // Long texts wrap inside the label rather than run out of it.
        EXPECT_LE(text->heightForWidth(text->width()), text->height()) << topic.title;
    }
}

class HelpOnScreen : public Help, public ::testing::WithParamInterface<testing::Screen> {};

// Some titles wrap to two lines: every title keeps all its lines, and its text starts below
// the last of them and ends above "Close", in a panel inside the window.
TEST_P(HelpOnScreen, EveryTopicsTextLiesBetweenItsTitleAndClose) {
    load();
    // Resized before the help is opened, so the panel is first laid out for the screen under test.
    window->resize(GetParam().client);
    open_help();
    QWidget* panel = find("frmHelp");
    QWidget* close = find("Command2");
    EXPECT_TRUE(window->centralWidget()->rect().contains(panel->geometry()));
    int two_line_titles = 0;
    for (const HelpTopic& topic : help_topics()) {
        choose(QString::fromUtf8(topic.title.data(), topic.title.size()));
        // Layout changes may wait in the event queue after a new title is set; without this the
        // rectangles read next could still be those of the previous topic.
        QCoreApplication::processEvents();
        const QRect t = title->geometry(), d = text->geometry(), c = close->geometry();
        // Whole lines by integer division: with a line spacing of 16, a needed height of 32 gives
        // 2 and one of 16 gives 1.
        const int lines = title->heightForWidth(t.width()) / title->fontMetrics().lineSpacing();
        // The comparison adds 1 or 0, counting the topics whose title wraps.
        two_line_titles += lines >= 2;
        EXPECT_GE(t.height(), title->heightForWidth(t.width())) << topic.title;
        // QRect::bottom() is the last row inside the rectangle, so strictly greater means no
        // shared row: a title at y 10 with height 32 ends at 41, and the text may start at 42.
        EXPECT_GT(d.top(), t.bottom()) << topic.title;
        EXPECT_LT(d.bottom(), c.top()) << topic.title;
        EXPECT_TRUE(panel->rect().contains(c)) << topic.title;
    }
    // If no title wrapped at this size, the checks above would pass without having met a wrapped
    // title.
    EXPECT_GT(two_line_titles, 0);  // the case that matters is there
}

// Runs the test once per screen and names each run after it, so a failure tells which size broke.
// GoogleTest needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, HelpOnScreen, ::testing::ValuesIn(testing::kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Help, ChoosingATopicTwiceShowsItAgainWithItsCue) {
    load();
    open_help();
    // The second round clicks the row that is already current. A panel that acted only when the
    // current row changes would stay silent then, and the fourth cue would be missing.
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
    // Relies on "Flipping a Tile" coming right after "Delete Mode" in the topic table; a topic put
    // between them changes what this key reaches.
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(title->text(), "Flipping a Tile");
    EXPECT_EQ(text->text().toStdString(), find_help_topic("Flipping a Tile")->text);
    // One key press gives one cue, the same as a click does.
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

    // Clicks the help button directly, as the settings are still open; open_help() would click
    // "lblSettings" a second time.
    click(find<QPushButton>("cmdHelp"));
    EXPECT_FALSE(find("frmHelp")->isHidden());
    EXPECT_EQ(title->text(), "Preview Map");
    EXPECT_EQ(text->text(), "To preview your map, click the 'Preview' button on the left panel.");
    // The list must agree with the labels after reopening, so the kept topic is also the current
    // row.
    EXPECT_EQ(list->currentItem()->text(), "Preview Map");
}

TEST_F(Help, HelpTopicsCommitsTheBoard) {
    load();
    // Written to mapstore alone. The check after open_help() reads the same point from map's
    // picture, which can be red only if opening the panel carried the drawing over.
    window->editor().board().mapstore.set_pixel(7, 7, colors::red);  // drawn, not yet shown
    open_help();
    EXPECT_EQ(window->editor().board().map.picture().at(7, 7), colors::red);
}

class Taskbar : public MainWindowFixture {
protected:
    // A click on the box itself: the check box may be wider than its caption.
    void tick(const char* name) {
        auto* box = find<QCheckBox>(name);
        // Aims 8 pixels from the left edge at mid height, where the box is drawn. The default
        // position, the widget's centre, could fall to the right of the caption, where a click
        // does not toggle it.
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
        // Off first and then on, starting from a ticked box, so each pass is a real change and the
        // bar is showing again at the end.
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
    // Hides both bars through their boxes, so that the new map has something to bring back.
    tick("Check2");
    tick("Check3");
    click(find<QPushButton>("cmdSettingsOK"));
    click(find("imgNewMap"));
    click(find<QPushButton>("cmdCreate"));
    EXPECT_FALSE(find("frmundoRedo")->isHidden());
    EXPECT_FALSE(find("frmLayers")->isHidden());
    // The boxes keep their unticked state while the bars are showing, so after a new map a box
    // does not tell whether its bar is visible.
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
        // Mapped to the settings panel, since a plain y() is relative to the direct parent and
        // would not compare between widgets at different depths.
        found.append({box->mapTo(settings, QPoint()).y(), box->title()});
    }
    for (QPushButton* button : {find<QPushButton>("cmdHelp"), find<QPushButton>("cmdSettingsOK")}) {
        found.append({button->mapTo(settings, QPoint()).y(), button->text()});
    }
    // Sorts by height on the panel alone; stable, so frames in one row keep the order in which
    // they were found.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList order;
    for (const auto& [y, name] : found) {
        // Drops titles not in the expected list, so another feature's frame can be added between
        // these without breaking the test.
        if (expected.contains(name)) order.append(name);
    }
    EXPECT_EQ(order, expected);
    // Checked on the unfiltered list, so no frame of any kind may start below the "O K !" button.
    EXPECT_EQ(found.back().second, "O K !");
    // "Sound Effects" shares the music's row.
    auto boxes = settings->findChildren<QGroupBox*>();
    // Gives null when no frame has the title, which is why "Sound Effects" is asserted before its
    // position is read.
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
