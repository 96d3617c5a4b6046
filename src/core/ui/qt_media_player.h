#pragma once
// The wav player behind the cue and music ports. Each player decodes a file once, keeps it
// in memory and feeds it to its own audio output, so it decides what the output is given
// to the sample: a cue is followed by silence until the output has played its last sample
// (closing a stream drops what it still holds, which would cut the cue's end), the music
// loops without a seam, and every start opens a fresh stream, so nothing left over from an
// earlier play is heard. Between plays the output is closed: an idle player does no work.

#include <QByteArray>
#include <QObject>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/media_player.h"
#include "core/wav_sound.h"

class QAudioSink;

namespace vellumar {

class QtMediaPlayer final : public MediaPlayer {
public:
    QtMediaPlayer();
    ~QtMediaPlayer() override;
    QtMediaPlayer(const QtMediaPlayer&) = delete;
    QtMediaPlayer& operator=(const QtMediaPlayer&) = delete;

    // Held, the player keeps what it is told to play, and plays it once released.
    void hold() { held_ = true; }
    void release();

    void play_file(const std::string& path) override;
    void set_play_count(int count) override;
    void set_muted(bool muted) override;
    void stop() override;
    void play() override;

private:
    class Feed;
    struct Decoded {
        std::filesystem::file_time_type time;
        std::uintmax_t size = 0;
        std::shared_ptr<const WavSound> sound;  // null for a file that cannot be played
    };

    std::shared_ptr<const WavSound> sound_for(const std::string& path);
    bool open_output(const WavSound& sound);
    void on_idle();

    std::string source_;
    int play_count_ = 1;
    bool muted_ = false;
    bool held_ = false;
    bool waiting_ = false;  // told to play while held
    std::map<std::string, Decoded> decoded_;
    Playhead playhead_;
    std::unique_ptr<Feed> feed_;
    std::unique_ptr<QAudioSink> output_;  // after feed_, so it goes first
    QByteArray output_device_;
    // Receives the output's signals and the calls queued from them; it goes before the
    // output, so nothing reaches a player that is being destroyed.
    QObject receiver_;
};

}  // namespace vellumar
