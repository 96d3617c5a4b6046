#include "shell/help_topics.h"

#include <gtest/gtest.h>

#include "support/fake_ports.h"

namespace vellumar {
namespace {

using testing::FakePlayer;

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
