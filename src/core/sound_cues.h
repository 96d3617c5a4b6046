#pragma once
// The two players: cues for user actions, and the background music. A cue cuts off the
// one still playing; muted cues still start, silently.

#include <string>
#include <string_view>

#include "core/media_player.h"

namespace vellumar {

inline constexpr int kMusicPlayCount = 999;

class SoundCues {
public:
    // sounds_folder holds the wav files, e.g. "<AppDir>/sounds".
    SoundCues(MediaPlayer& cue_player, MediaPlayer& music_player, std::string sounds_folder);

    // Plays sounds_folder/name on the cue player, e.g. play_cue("paste.wav").
    void play_cue(std::string_view name);

    // Gives the music player menu.wav with 999 plays; it starts at once.
    void start_music();

    // The "Backround Music" button: on -> stops the music; off -> plays it again.
    // Returns the new state (true for "ON").
    bool toggle_music(bool music_on);
    // The "Sound Effects" button: on -> mutes the cues; off -> unmutes them.
    bool toggle_effects(bool effects_on);

private:
    MediaPlayer& cue_;
    MediaPlayer& music_;
    std::string folder_;
};

// The caption of a sound switch: "ON" or "OFF".
inline const char* switch_caption(bool on) { return on ? "ON" : "OFF"; }

}  // namespace vellumar
