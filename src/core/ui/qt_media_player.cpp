#include "core/ui/qt_media_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <cstring>
#include <vector>

namespace vellumar {

namespace {

// What the output is asked to hold ahead of the speaker: short, so a cue follows its click
// at once; long enough not to run dry while the editor is busy for a moment.
constexpr int kBufferMs = 100;
// The silence after the last sample pushes it through the stream's buffer and the sound
// server's own; only then may the stream close. Twice the buffer, and a margin.
constexpr int kTailMarginMs = 250;

}  // namespace

// Hands the output what the playhead reads, as 16-bit frames.
class QtMediaPlayer::Feed final : public QIODevice {
public:
    Feed(Playhead& playhead, const bool& muted) : playhead_(playhead), muted_(muted) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override {
        return qint64(playhead_.frames_left()) * frame_bytes() + QIODevice::bytesAvailable();
    }
    bool atEnd() const override { return playhead_.finished(); }

protected:
    qint64 readData(char* data, qint64 max_bytes) override {
        const std::size_t frames = std::size_t(max_bytes / frame_bytes());
        frames_.resize(frames * std::size_t(playhead_.channels()));
        const std::size_t got = playhead_.read(frames_.data(), frames, muted_);
        const std::size_t bytes = got * std::size_t(frame_bytes());
        std::memcpy(data, frames_.data(), bytes);
        return qint64(bytes);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 frame_bytes() const { return qint64(sizeof(std::int16_t)) * playhead_.channels(); }

    Playhead& playhead_;
    const bool& muted_;
    std::vector<std::int16_t> frames_;
};

QtMediaPlayer::QtMediaPlayer() : feed_(std::make_unique<Feed>(playhead_, muted_)) {}

QtMediaPlayer::~QtMediaPlayer() { stop(); }

void QtMediaPlayer::play_file(const std::string& path) {
    source_ = path;
    play();
}

void QtMediaPlayer::set_play_count(int count) { play_count_ = count; }

// Muted, a sound goes on playing as zeros, so unmuting brings it back where it has got to.
void QtMediaPlayer::set_muted(bool muted) { muted_ = muted; }

void QtMediaPlayer::stop() {
    waiting_ = false;
    playhead_.clear();
    if (output_) output_->stop();  // drops whatever the stream still holds
}

void QtMediaPlayer::play() {
    stop();
    if (source_.empty()) return;
    if (held_) {
        waiting_ = true;
        return;
    }
    std::shared_ptr<const WavSound> sound = sound_for(source_);
    if (!sound || !open_output(*sound)) return;
    auto tail = [&](qint64 buffer_ms) {
        const qint64 ms = std::max<qint64>(buffer_ms, kBufferMs) * 2 + kTailMarginMs;
        return std::size_t(qint64(sound->rate) * ms / 1000);
    };
    playhead_.start(sound, play_count_, tail(kBufferMs));
    // Asked afresh each time: the output keeps what it was granted as its next request, and
    // the server grants a little less than asked.
    output_->setBufferSize(qsizetype(output_->format().bytesForDuration(kBufferMs * 1000)));
    output_->start(feed_.get());
    if (output_->state() == QAudio::StoppedState) {
        playhead_.clear();
        return;
    }
    // The server may have granted a larger buffer than was asked for.
    const qint64 bytes_per_second = qint64(sound->rate) * sound->channels * 2;
    playhead_.set_tail(tail(output_->bufferSize() * 1000 / bytes_per_second));
}

void QtMediaPlayer::release() {
    held_ = false;
    if (waiting_) play();
}

std::shared_ptr<const WavSound> QtMediaPlayer::sound_for(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return nullptr;
    const fs::file_time_type time = fs::last_write_time(path, error);
    if (error) return nullptr;
    auto known = decoded_.find(path);
    if (known != decoded_.end() && known->second.size == size && known->second.time == time) {
        return known->second.sound;
    }
    std::optional<WavSound> sound = load_wav(path);
    Decoded& entry = decoded_[path];
    entry = {time, size, sound ? std::make_shared<const WavSound>(std::move(*sound)) : nullptr};
    return entry.sound;
}

bool QtMediaPlayer::open_output(const WavSound& sound) {
    // Without a sound server or device there is nothing to play on, and nothing to say.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    QAudioFormat format;
    format.setSampleRate(sound.rate);
    format.setChannelCount(sound.channels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (output_ && output_device_ == device.id() && output_->format() == format) return true;

    output_ = std::make_unique<QAudioSink>(device, format);
    output_device_ = device.id();
    QObject::connect(output_.get(), &QAudioSink::stateChanged, &receiver_,
                     [this](QAudio::State state) {
                         if (state == QAudio::IdleState) on_idle();
                     });
    return true;
}

// The output falls idle when the feed has run out; the stream then holds only the closing
// silence, so closing it loses nothing and leaves the idle editor without work. Idle in
// mid-play, it ran dry while the editor was busy and waits to be told there is more.
void QtMediaPlayer::on_idle() {
    QAudioSink* output = output_.get();
    QMetaObject::invokeMethod(
        &receiver_,
        [this, output] {
            if (output_.get() != output || output->state() != QAudio::IdleState) return;
            if (playhead_.finished()) {
                output->stop();
            } else {
                emit feed_->readyRead();
            }
        },
        Qt::QueuedConnection);
}

}  // namespace vellumar
