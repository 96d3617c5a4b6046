/*
 * Drives SoundCues with two recording players, one for short cues and one for looping music, and
 * checks which calls reach each. The switches take the current state and return the new one, so
 * the caller carries it from call to call.
 */
#include "core/sound_cues.h"

#include <gtest/gtest.h>

#include "support/fake_ports.h"

namespace vellumar {
namespace {

using testing::FakePlayer;

TEST(SoundCues, CuesComeFromTheSoundsFolder) {
    FakePlayer cue, music;
    SoundCues sound(cue, music, "/app/sounds");
    sound.play_cue("paste.wav");
    sound.play_cue("right.wav");
    EXPECT_EQ(cue.played,
              (std::vector<std::string>{"/app/sounds/paste.wav", "/app/sounds/right.wav"}));
    EXPECT_TRUE(music.played.empty());
}

TEST(SoundCues, MusicLoops999TimesAndItsSwitchStopsAndRestartsIt) {
    FakePlayer cue, music;
    SoundCues sound(cue, music, "/app/sounds");
    sound.start_music();
    // The order matters in this comparison: the loop count is set before the file starts.
    EXPECT_EQ(music.calls,
              (std::vector<std::string>{"count 999", "play_file /app/sounds/menu.wav"}));

    // Switching off stops the player; switching on again sends a plain play, without a new count
    // or file.
    bool on = sound.toggle_music(true);
    EXPECT_FALSE(on);
    EXPECT_EQ(music.calls.back(), "stop");
    on = sound.toggle_music(on);
    EXPECT_TRUE(on);
    EXPECT_EQ(music.calls.back(), "play");
    EXPECT_TRUE(cue.calls.empty());  // the music switch leaves the cues alone
}

TEST(SoundCues, EffectsSwitchMutesOnlyTheCues) {
    FakePlayer cue, music;
    SoundCues sound(cue, music, "/app/sounds");
    bool on = sound.toggle_effects(true);
    EXPECT_FALSE(on);
    EXPECT_TRUE(cue.muted);
    sound.play_cue("left.wav");  // muted cues still start
    EXPECT_EQ(cue.played.size(), 1u);
    on = sound.toggle_effects(on);
    EXPECT_TRUE(on);
    EXPECT_FALSE(cue.muted);
    EXPECT_TRUE(music.calls.empty());
    EXPECT_STREQ(switch_caption(true), "ON");
    EXPECT_STREQ(switch_caption(false), "OFF");
}

}  // namespace
}  // namespace vellumar
