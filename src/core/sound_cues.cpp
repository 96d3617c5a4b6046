/*
 * Turns sound names into wav paths for the cue player and steers the music and mute switches.
 */
#include "core/sound_cues.h"

namespace vellumar {

SoundCues::SoundCues(MediaPlayer& cue_player, MediaPlayer& music_player, std::string sounds_folder)
    : cue_(cue_player), music_(music_player), folder_(std::move(sounds_folder)) {}

void SoundCues::play_cue(std::string_view name) {
    std::string path = folder_;
    path += '/';
    path += name;
    cue_.play_file(path);
}

void SoundCues::start_music() {
    music_.set_play_count(kMusicPlayCount);
    music_.play_file(folder_ + "/menu.wav");
}

bool SoundCues::toggle_music(bool music_on) {
    if (music_on) {
        music_.stop();
        return false;
    }
    music_.play();
    return true;
}

bool SoundCues::toggle_effects(bool effects_on) {
    // Both toggles take the state before the click, so effects_on passes unflipped: true mutes,
    // and the returned false becomes the next state.
    cue_.set_muted(effects_on);
    return !effects_on;
}

}  // namespace vellumar
