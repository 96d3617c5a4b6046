#include "shell/help_topics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "support/fake_ports.h"

namespace vellumar {
namespace {

using testing::FakePlayer;

// FNV-1a, 64 bits: a fingerprint that changes with any edit of a text.
constexpr std::uint64_t fingerprint(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001B3u;
    }
    return hash;
}

// The titles in the list's order, and each text's length and fingerprint. The texts are fixed
// word for word, odd spellings and all: a reflowed literal that loses the space at a line
// join, or a "corrected" word, fails here by topic without a second copy of the prose.
const struct {
    const char* title;
    std::size_t length;
    std::uint64_t fingerprint;
} kTopics[] = {
    {"Assigning Tile Sets", 200, 0xB7F38ADFA7580BBD},
    {"Cursor is not aligned with map. Why?", 285, 0x325719ACB7BD1099},
    {"Delete Mode", 250, 0x6A33B997FF9C08F4},
    {"Flipping a Tile", 160, 0x80891A33E9A7397D},
    {"Import Map Into Worms Armaggedon", 376, 0x3DF766C665475BBE},
    {"Inserting A New Downloaded Tile Set", 78, 0xC3A5B9A98CE11977},
    {"Open A Previous Map", 131, 0x4ADC0B33B0CAD3A2},
    {"Pasting Tile Sets to Grid Board", 111, 0xE0E7FB7F1A16981A},
    {"Preview Map", 66, 0x6CD9903852353F1D},
    {"Rotating a Tile", 295, 0x850C8977F4542828},
    {"Saving My Map", 99, 0x5B60D73C6EEED3C4},
    {"Selecting Tiles to Paste", 458, 0xC233D6A6ECAF5138},
    {"Setting Transparency Color", 214, 0x1B6616316C2D8807},
    {"Snap to Grid Option", 164, 0x7D594682F9722EA6},
    {"Special Effect Filters", 293, 0x642DC9D5F1A69E13},
    {"Start A New Map", 143, 0xF38E4C0F3D8F80B9},
    {"Turning Backround Music Off", 103, 0x551FE2467C3D3354},
    {"Undo & Redo", 87, 0xA924EE870768C6FA},
    {"Working with Opaque and Transparent modes", 277, 0x919BD5A51BA6C166},
};

TEST(HelpTopics, TheNineteenTitlesAndTextsAreTheFixedOnesInTheListsOrder) {
    const auto topics = help_topics();
    ASSERT_EQ(topics.size(), std::size(kTopics));
    for (std::size_t i = 0; i < topics.size(); ++i) {
        EXPECT_EQ(topics[i].title, kTopics[i].title) << i;
        EXPECT_EQ(topics[i].text.size(), kTopics[i].length) << topics[i].text;
        EXPECT_EQ(fingerprint(topics[i].text), kTopics[i].fingerprint) << topics[i].text;
        EXPECT_EQ(find_help_topic(topics[i].title), &topics[i]) << topics[i].title;
    }
    // The list box sorts its titles; the table is in that order already.
    EXPECT_TRUE(
        std::is_sorted(topics.begin(), topics.end(),
                       [](const HelpTopic& a, const HelpTopic& b) { return a.title < b.title; }));
}

TEST(HelpTopics, TextsReadAsWritten) {
    auto text = [](const char* title) {
        const HelpTopic* topic = find_help_topic(title);
        return topic ? std::string(topic->text) : std::string("(no such topic)");
    };
    EXPECT_EQ(text("Preview Map"),
              "To preview your map, click the 'Preview' button on the left panel.");
    EXPECT_EQ(text("Inserting A New Downloaded Tile Set"),
              "Place any new Tile Set in the 'Tiles' folder under 'The Vellumar' main folder.");
    // Wording a tidy-up would be tempted to change, and must not.
    const struct {
        const char* title;
        const char* words;
    } kept[] = {
        {"Import Map Into Worms Armaggedon", "then goto 'Worms Armaggedon', then 'User'"},
        {"Working with Opaque and Transparent modes", "'Opague' mode and 'Transparent' mode"},
        {"Working with Opaque and Transparent modes", "transparency backround is set"},
        {"Selecting Tiles to Paste", "The tiles you have choosen will display"},
        {"Selecting Tiles to Paste", "is not paring up with the sprite"},
        {"Cursor is not aligned with map. Why?", "click the second option '46x46' Then press"},
        {"Start A New Map", "The press 'Create!'"},
        {"Special Effect Filters", "Hover you mouse over"},
    };
    for (const auto& k : kept) {
        EXPECT_NE(text(k.title).find(k.words), std::string::npos) << k.title << ": " << k.words;
    }
}

TEST(HelpTopics, OnlyAnExactTitleChangesTheText) {
    FakePlayer cue, music;
    SoundCues sound(cue, music, "/app/sounds");
    HelpPanelState panel;
    choose_help_topic(panel, "Delete Mode", sound);
    const std::string delete_text = panel.description;
    ASSERT_FALSE(delete_text.empty());

    // Near misses show their own title over the text that was there.
    for (const char* near : {"delete mode", "Delete Mode ", " Delete Mode", "Delete  Mode", ""}) {
        choose_help_topic(panel, near, sound);
        EXPECT_EQ(panel.title, near);
        EXPECT_EQ(panel.description, delete_text) << '"' << near << '"';
        EXPECT_EQ(find_help_topic(near), nullptr) << '"' << near << '"';
    }
    EXPECT_EQ(cue.cue_names(), std::vector<std::string>(6, "right.wav"));
}

}  // namespace
}  // namespace vellumar
