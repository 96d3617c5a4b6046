#pragma once
// The port to a wav player. The program holds two: one for cues, one for the music.

#include <string>

namespace vellumar {

class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    // Takes a new source and starts playing it at once, cutting off what was playing.
    // A missing or unplayable file plays nothing, quietly.
    virtual void play_file(const std::string& path) = 0;
    // How many times in a row the source plays (1 by default).
    virtual void set_play_count(int count) = 0;
    virtual void set_muted(bool muted) = 0;
    // Stops playing and closes the output; the source is kept for play().
    virtual void stop() = 0;
    // Plays the last source again from its start (after stop(), the music switched back on).
    virtual void play() = 0;
};

}  // namespace vellumar
