#pragma once
// The wav player behind the cue and music ports. QSoundEffect plays uncompressed wav with
// low latency, which suits short cues, and loops without gaps, which suits the music.

#include <QSoundEffect>

#include "core/media_player.h"

namespace vellumar {

class QtMediaPlayer final : public MediaPlayer {
public:
    QtMediaPlayer();
    void play_file(const std::string& path) override;
    void set_play_count(int count) override;
    void set_muted(bool muted) override;
    void stop() override;
    void play() override;

private:
    QSoundEffect effect_;
    QString last_source_;
    int play_count_ = 1;
};

}  // namespace vellumar
