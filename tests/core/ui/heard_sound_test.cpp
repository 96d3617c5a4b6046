// What a user at a desktop hears: the real players, driven through the cue and music rules,
// play into a private PulseAudio server whose only output is a null sink, and the sink's
// monitor is recorded. The sink runs at the files' own rate, so the recording holds the
// very samples of the files wherever they were heard. It never rewinds: a sink that does
// re-renders the moments before a new stream's start, which its monitor has already sent
// on as silence, so the recording would lose the first milliseconds that a speaker plays.

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QDeadlineTimer>
#include <QMediaDevices>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>

#include "core/sound_cues.h"
#include "core/ui/qt_media_player.h"
#include "core/wav_sound.h"
#include "support/temp_dir.h"

namespace vellumar {
namespace {

const std::string kSounds = std::string(VELLUMAR_APP_DIR) + "/sounds";

// A PulseAudio server of our own: its own runtime folder, socket and null sink "rec", so
// it neither needs nor touches a desktop's sound server, and runs as root as well.
class SoundServer {
public:
    ~SoundServer() {
        for (QProcess* p : {&recorder_, &server_}) {
            if (p->state() == QProcess::NotRunning) continue;
            p->terminate();
            if (!p->waitForFinished(3000)) p->kill();
            p->waitForFinished(3000);
        }
    }

    // Starts the server and the recorder; on failure returns why.
    std::optional<std::string> start(const testing::TempDir& dir, int rate) {
        const QString pulseaudio = QStandardPaths::findExecutable("pulseaudio");
        const QString parec = QStandardPaths::findExecutable("parec");
        const QString pactl = QStandardPaths::findExecutable("pactl");
        pactl_ = pactl;
        if (pulseaudio.isEmpty() || parec.isEmpty() || pactl.isEmpty()) {
            return "pulseaudio, parec or pactl is not installed (Debian: pulseaudio, "
                   "pulseaudio-utils)";
        }
        const QString root = QString::fromStdString(dir.path().string());
        const QString runtime = root + "/runtime";
        std::filesystem::create_directories(dir.path() / "runtime");
        std::filesystem::permissions(dir.path() / "runtime", std::filesystem::perms::owner_all);
        address_ = "unix:" + root + "/pulse.sock";

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", root);
        env.insert("XDG_RUNTIME_DIR", runtime);
        env.insert("XDG_CONFIG_HOME", root + "/config");
        env.insert("PULSE_RUNTIME_PATH", runtime);
        env.insert("PULSE_STATE_PATH", root + "/state");
        env.remove("PULSE_SERVER");
        server_.setProcessEnvironment(env);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        // Left behind by a test that was killed, the server ends itself once it has no client.
        server_.start(
            pulseaudio,
            {"-n", "--daemonize=no", "--use-pid-file=no", "--system=no", "--exit-idle-time=10",
             "--disallow-exit", "--realtime=no", "--high-priority=no", "--log-target=stderr", "-L",
             QString("module-null-sink sink_name=rec norewinds=1 format=s16le channels=1 "
                     "channel_map=mono rate=%1")
                 .arg(rate),
             "-L", "module-native-protocol-unix auth-anonymous=1 socket=" + root + "/pulse.sock"});
        if (!server_.waitForStarted(5000)) return "pulseaudio did not start";
        QDeadlineTimer deadline(10000);
        while (!answers(pactl)) {
            if (server_.state() == QProcess::NotRunning || deadline.hasExpired()) {
                return "pulseaudio did not come up: " + server_.readAll().right(600).toStdString();
            }
            QTest::qWait(50);
        }

        recorder_.start(parec, {"--server=" + address_, "--device=rec.monitor", "--raw",
                                "--format=s16le", "--channels=1", "--channel-map=mono",
                                QString("--rate=%1").arg(rate), "--latency-msec=10"});
        QObject::connect(&recorder_, &QProcess::readyReadStandardOutput,
                         [this] { recording_ += recorder_.readAllStandardOutput(); });
        if (!recorder_.waitForStarted(5000)) return "parec did not start";
        // The null sink renders silence all the time, so a live recorder delivers at once.
        deadline.setRemainingTime(5000);
        while (recording_.isEmpty()) {
            if (recorder_.state() == QProcess::NotRunning || deadline.hasExpired()) {
                return "parec recorded nothing: " + recorder_.readAllStandardError().toStdString();
            }
            QTest::qWait(20);
        }
        return std::nullopt;
    }

    const QString& address() const { return address_; }
    // How many playback streams the server has open.
    int playback_streams() const {
        QProcess list;
        list.start(pactl_, {"--server=" + address_, "list", "short", "sink-inputs"});
        if (!list.waitForFinished(3000)) return -1;
        return int(list.readAllStandardOutput().count('\n'));
    }
    // Frames recorded so far: a mark taken just before an action lies before its sound.
    std::size_t mark() const { return std::size_t(recording_.size()) / 2; }
    std::vector<std::int16_t> recording() {
        recording_ += recorder_.readAllStandardOutput();
        std::vector<std::int16_t> out(std::size_t(recording_.size()) / 2);
        for (std::size_t i = 0; i < out.size(); ++i) {
            const auto* b = reinterpret_cast<const unsigned char*>(recording_.constData());
            out[i] = std::int16_t(b[2 * i] | (b[2 * i + 1] << 8));
        }
        return out;
    }

private:
    bool answers(const QString& pactl) const {
        QProcess probe;
        probe.start(pactl, {"--server=" + address_, "info"});
        return probe.waitForFinished(3000) && probe.exitStatus() == QProcess::NormalExit &&
               probe.exitCode() == 0;
    }

    QProcess server_;
    QProcess recorder_;
    QString address_;
    QString pactl_;
    QByteArray recording_;
};

using Samples = std::vector<std::int16_t>;

constexpr int kLoud = 64;  // a sample above this is sound, not silence (about -54 dBFS)

std::size_t first_sound(const Samples& rec, std::size_t from, std::size_t to) {
    to = std::min(to, rec.size());
    for (std::size_t i = from; i < to; ++i) {
        if (std::abs(int(rec[i])) > kLoud) return i;
    }
    return to;
}

int loudest(const Samples& rec, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < std::min(to, rec.size()); ++i) {
        peak = std::max(peak, std::abs(int(rec[i])));
    }
    return peak;
}

// Where the start of `ref` lies in the recording, from 0.1 s before the first sound at
// `onset` (a file may begin quietly) to 0.25 s after it (the end of a cue it cuts off may
// come first): the offset at which most of the file's sound is found sample for sample.
std::size_t align(const Samples& rec, std::size_t onset, const Samples& ref, int rate) {
    const std::size_t lo = onset > std::size_t(rate / 10) ? onset - rate / 10 : 0;
    std::size_t best = 0, at = onset;
    for (std::size_t a = lo; a <= onset + rate / 4; ++a) {
        std::size_t same = 0;
        for (std::size_t k = 0; k < ref.size() && a + k < rec.size(); ++k) {
            same += std::abs(int(ref[k])) > kLoud && std::abs(rec[a + k] - ref[k]) <= 4;
        }
        if (same > best) best = same, at = a;
    }
    return at;
}

// Which part of a file the recording holds, in frames of the file. The null sink passes
// samples through untouched, so what is heard is compared with the file at its own level.
struct Heard {
    std::size_t from = 0, to = 0;              // the first stretch heard as it is in the file
    std::size_t sound_from = 0, sound_to = 0;  // where the file is louder than silence
};

// Compares the recording from `at` on with `ref` in blocks of 5 ms: a block is heard where
// the recording differs from the file by a tenth of its sound there, at most.
Heard heard(const Samples& rec, std::size_t at, const Samples& ref, int rate) {
    Heard h;
    const std::size_t block = std::size_t(rate / 200);
    bool started = false, ended = false;
    for (std::size_t b = 0; b < ref.size(); b += block) {
        const std::size_t end = std::min(ref.size(), b + block);
        double sound = 0, miss = 0;
        for (std::size_t k = b; k < end; ++k) {
            const double got = at + k < rec.size() ? rec[at + k] : 0;
            sound += double(ref[k]) * ref[k];
            miss += (got - ref[k]) * (got - ref[k]);
        }
        const double n = double(end - b);
        if (sound <= n * 30 * 30) continue;  // too quiet to tell from silence
        if (h.sound_to == 0) h.sound_from = b;
        h.sound_to = end;
        const bool match = miss <= 0.01 * sound + n * 4;
        if (match && !started) started = true, h.from = b;
        if (started && !ended) {
            if (match) {
                h.to = end;
            } else {
                ended = true;
            }
        }
    }
    return h;
}

double seconds(std::size_t frames, int rate) { return double(frames) / rate; }

class HeardSound : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"paste.wav", "new.wav", "menu.wav"}) {
            std::optional<WavSound> sound = load_wav(kSounds + "/" + name);
            ASSERT_TRUE(sound) << name;
            ASSERT_EQ(sound->channels, 1) << name;
            sounds_.emplace(name, std::move(*sound));
        }
        rate_ = sounds_.at("menu.wav").rate;
        if (std::optional<std::string> why = server_.start(dir_, rate_)) GTEST_SKIP() << *why;
        qputenv("PULSE_SERVER", server_.address().toUtf8());
        const QByteArray device = QMediaDevices::defaultAudioOutput().id();
        if (device != "rec") {
            GTEST_SKIP() << "this process's Qt audio is bound to another sound server (default "
                            "output \""
                         << device.toStdString() << "\"); run this test in a process of its own";
        }
    }

    const Samples& samples(const char* name) const { return sounds_.at(name).samples; }

    // Finds `ref` in the recording after `mark` and says which part of it was heard.
    Heard find(const Samples& rec, std::size_t mark, std::size_t until, const Samples& ref,
               std::size_t* at = nullptr) const {
        if (at) *at = mark;
        const std::size_t onset = first_sound(rec, mark, until);
        if (onset == std::min(until, rec.size())) return {};
        const std::size_t start = align(rec, onset, ref, rate_);
        if (at) *at = start;
        return heard(rec, start, ref, rate_);
    }

    // The cue played at `mark` is heard from its first sound to its last, within 5 ms.
    void expect_cue_heard_whole(const Samples& rec, std::size_t mark, std::size_t until,
                                const char* name) {
        const Heard h = find(rec, mark, until, samples(name));
        std::printf("%s: heard %.3f to %.3f s of its sound from %.3f to %.3f s\n", name,
                    seconds(h.from, rate_), seconds(h.to, rate_), seconds(h.sound_from, rate_),
                    seconds(h.sound_to, rate_));
        ASSERT_GT(h.to, 0u) << name << " was not heard at all";
        EXPECT_EQ(h.from, h.sound_from) << name << " lost its start";
        EXPECT_GE(h.to + std::size_t(rate_ / 200), h.sound_to)
            << name << " was cut off after " << seconds(h.to, rate_) << " s of "
            << seconds(h.sound_to, rate_) << " s";
    }

    // The music started at `mark` begins with the piece's first samples, and nothing
    // sounds before them.
    void expect_music_starts_clean(const Samples& rec, std::size_t mark, std::size_t until,
                                   const char* when) {
        const Samples& menu = samples("menu.wav");
        const Samples opening(menu.begin(), menu.begin() + rate_ / 2);
        std::size_t at = 0;
        const Heard h = find(rec, mark, until, opening, &at);
        std::printf("music %s: heard its opening from %.3f to %.3f s, %.3f s after the switch\n",
                    when, seconds(h.from, rate_), seconds(h.to, rate_), seconds(at - mark, rate_));
        ASSERT_GT(h.to, 0u) << "no music " << when;
        EXPECT_EQ(h.from, 0u) << "the music " << when << " did not start with its first samples";
        EXPECT_EQ(h.to, opening.size()) << "the music " << when << " did not go on from them";
        EXPECT_LE(loudest(rec, mark, at), kLoud)
            << "something sounded " << when << " before the piece's first sample";
        EXPECT_LT(seconds(at - mark, rate_), 0.5) << "the music was slow to start " << when;
    }

    testing::TempDir dir_;
    SoundServer server_;
    std::map<std::string, WavSound> sounds_;
    int rate_ = 0;
};

TEST_F(HeardSound, CuesAreHeardWholeAndTheMusicRestartsFromItsStart) {
    Samples rec;
    std::vector<std::size_t> marks;
    {
        QtMediaPlayer cue_player, music_player;
        SoundCues sound(cue_player, music_player, kSounds);
        auto step = [&](auto action, int wait_ms) {
            marks.push_back(server_.mark());
            action();
            QTest::qWait(wait_ms);
        };
        QTest::qWait(200);
        step([&] { sound.play_cue("paste.wav"); }, 700);
        step([&] { sound.play_cue("new.wav"); }, 1000);
        step([&] { sound.play_cue("new.wav"); }, 150);
        step([&] { sound.play_cue("paste.wav"); }, 700);  // cuts new.wav off
        step(
            [&] {
                sound.toggle_effects(true);
                sound.play_cue("paste.wav");  // muted: starts, silently
            },
            600);
        step(
            [&] {
                sound.toggle_effects(false);
                sound.start_music();
            },
            900);
        step([&] { sound.toggle_music(true); }, 700);
        step([&] { sound.toggle_music(false); }, 900);
        step([&] { sound.toggle_music(true); }, 400);
        marks.push_back(server_.mark());
        rec = server_.recording();
        // Music off and the cues played out: an idle player holds no stream open.
        EXPECT_EQ(server_.playback_streams(), 0);
    }
    enum { kPaste, kNew, kNewCut, kPasteCutting, kMuted, kMusic, kOff, kOn, kOffAgain, kEnd };

    expect_cue_heard_whole(rec, marks[kPaste], marks[kNew], "paste.wav");
    expect_cue_heard_whole(rec, marks[kNew], marks[kNewCut], "new.wav");
    // A cue cuts off the one still playing: the first is heard up to the second, which is
    // heard whole and alone, and nothing of the first comes after it.
    const Heard cut = find(rec, marks[kNewCut], marks[kMuted], samples("new.wav"));
    std::printf("new.wav, cut off by paste.wav: heard %.3f to %.3f s\n", seconds(cut.from, rate_),
                seconds(cut.to, rate_));
    EXPECT_EQ(cut.from, cut.sound_from);
    EXPECT_LT(cut.to, cut.sound_to / 2) << "new.wav was not cut off";
    std::size_t cutting = 0;
    const Heard whole =
        find(rec, marks[kPasteCutting], marks[kMuted], samples("paste.wav"), &cutting);
    EXPECT_EQ(whole.from, whole.sound_from);
    EXPECT_GE(whole.to + std::size_t(rate_ / 200), whole.sound_to)
        << "the cue that cut another off was not heard whole";
    EXPECT_LE(loudest(rec, cutting + samples("paste.wav").size(), marks[kMuted]), kLoud)
        << "the cut-off cue went on after the new one";
    EXPECT_LE(loudest(rec, marks[kMuted], marks[kMusic]), kLoud) << "a muted cue was heard";
    expect_music_starts_clean(rec, marks[kMusic], marks[kOff], "at start-up");
    // Switched off, it falls silent within the output's latency and stays silent.
    EXPECT_LE(loudest(rec, marks[kOff] + rate_ * 3 / 10, marks[kOn]), kLoud)
        << "the music went on after it was switched off";
    expect_music_starts_clean(rec, marks[kOn], marks[kOffAgain], "switched on again");
}

// The program holds its players until its first window is on the screen: the music it is
// told to start meanwhile waits, silent, and once released begins from its first samples.
TEST_F(HeardSound, AHeldPlayerWaitsSilentlyAndThenPlaysFromTheStart) {
    Samples rec;
    std::size_t held = 0, released = 0, end = 0;
    {
        QtMediaPlayer cue_player, music_player;
        music_player.hold();
        SoundCues sound(cue_player, music_player, kSounds);
        QTest::qWait(200);
        held = server_.mark();
        sound.start_music();
        QTest::qWait(400);
        released = server_.mark();
        music_player.release();
        QTest::qWait(700);
        end = server_.mark();
        rec = server_.recording();
    }
    EXPECT_LE(loudest(rec, held, released), kLoud) << "the held player sounded";
    expect_music_starts_clean(rec, released, end, "once released");
}

}  // namespace
}  // namespace vellumar
