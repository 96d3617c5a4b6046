/*
 * Drives an AnimationPlayer through small movies written to a temporary folder, and at the end
 * through the intro in the application's own folder. Most tests step by hand with advance() and do
 * not run the event loop, so the frame numbers do not depend on the clock; one test lets the
 * player's own clock run. Frames count from 1, and 0 means that nothing is on screen. A test that
 * checks reports calls record_frames() before it loads and plays, and then compares reported_ with
 * the frames it expects.
 */
#include "board/ui/animation_player.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <vector>

#include "board/intro_movie.h"
#include "core/ui/qt_colors.h"

namespace vellumar {
namespace {

const ColorRef kFrameColors[] = {colors::red, colors::green, colors::blue, colors::yellow};
constexpr int kFrames = 4;

// Writes a 4x2 movie whose frames are flat red, green, blue and yellow.
class AnimationPlayerTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Each call writes to the same path, so a second movie replaces the first. The rate goes into
    // the file and comes back out of the player as frame_interval_ms().
    QString write_movie(int fps = 30) {
        Movie movie{4, 2, fps, {}};
        for (ColorRef c : kFrameColors) movie.frames.push_back(Picture::filled(4, 2, c));
        const QString path = dir_.filePath("movie.swf");
        save_movie(movie, path.toStdString());
        return path;
    }
    // The QFile closes when it goes out of scope, so the bytes are on disk before a test loads the
    // path. The name differs from write_movie()'s, so the good movie is not overwritten.
    QString write_bytes(const QByteArray& bytes) {
        const QString path = dir_.filePath("bad.swf");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // Frames shown before this call are not collected. The connection ends with player_, the
    // sender.
    void record_frames() {
        QObject::connect(&player_, &AnimationPlayer::frameChanged,
                         [this](int frame) { reported_.push_back(frame); });
    }

    QTemporaryDir dir_;
    AnimationPlayer player_;
    std::vector<int> reported_;
};

// Polls `done` about every 2 ms. qWait runs the event loop meanwhile; with a plain sleep the
// player's timer could not fire. The condition is tested before the time, so one that already
// holds returns true at once.
bool wait_until(const std::function<bool()>& done, int timeout_ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeout_ms) return false;
        QTest::qWait(2);
    }
    return true;
}

TEST_F(AnimationPlayerTest, StepsThroughTheFramesAndLoops) {
    record_frames();
    ASSERT_TRUE(player_.load(write_movie()));
    EXPECT_EQ(player_.frame_count(), kFrames);
    EXPECT_EQ(player_.current_frame(), 0) << "nothing is on screen before play";

    // Six steps from frame 0: four reach frame 4, the fifth wraps to 1 and not to 0, and the sixth
    // shows 2. Looping needs no switching on here.
    for (int i = 0; i < kFrames + 2; ++i) player_.advance();
    EXPECT_EQ(reported_, (std::vector<int>{1, 2, 3, 4, 1, 2}));
    EXPECT_EQ(player_.current_frame(), 2);
}

TEST_F(AnimationPlayerTest, PlayOnceStopsOnTheLastFrameWithTheClockOff) {
    record_frames();
    ASSERT_TRUE(player_.load(write_movie()));
    player_.play();
    player_.set_looping(false);
    EXPECT_EQ(player_.current_frame(), 1) << "play puts the first frame up at once";
    EXPECT_TRUE(player_.is_playing());

    // Seven steps from frame 1: three reach frame 4, and the other four neither move the frame nor
    // report it again.
    for (int i = 0; i < kFrames + 3; ++i) player_.advance();
    EXPECT_EQ(player_.current_frame(), kFrames);
    EXPECT_FALSE(player_.is_playing());
    EXPECT_EQ(reported_, (std::vector<int>{1, 2, 3, 4}));

    player_.play();  // an ended movie plays again from the start
    EXPECT_EQ(player_.current_frame(), 1);
    EXPECT_TRUE(player_.is_playing());
}

TEST_F(AnimationPlayerTest, StopHoldsTheFrameAndPlayCarriesOn) {
    ASSERT_TRUE(player_.load(write_movie()));
    player_.play();
    player_.advance();
    player_.stop();
    EXPECT_FALSE(player_.is_playing());
    EXPECT_EQ(player_.current_frame(), 2);
    // After stop() play goes on from the held frame 2; only a movie that has run to its end starts
    // again at 1.
    player_.play();
    EXPECT_EQ(player_.current_frame(), 2);
    EXPECT_TRUE(player_.is_playing());
}

TEST_F(AnimationPlayerTest, TheClockPlaysEachFrameInTurnAtTheMovieRate) {
    record_frames();
    ASSERT_TRUE(player_.load(write_movie(60)));
    // 1000 / 60 is 16.67 ms, given as 17 in whole milliseconds.
    EXPECT_EQ(player_.frame_interval_ms(), 17);
    // A looping movie would not stop by itself, and the wait below would run into its 3000 ms
    // limit.
    player_.set_looping(false);
    QElapsedTimer clock;
    clock.start();
    player_.play();
    ASSERT_TRUE(wait_until([&] { return !player_.is_playing(); }, 3000));
    // Three intervals at least; a little early wake-up of the clock is allowed for.
    EXPECT_GE(clock.elapsed(), 3 * 17 - 5);
    EXPECT_EQ(reported_, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(AnimationPlayerTest, PaintsTheFrameScaledWithBlackAroundIt) {
    ASSERT_TRUE(player_.load(write_movie()));
    player_.resize(200, 200);  // the 4x2 movie fills a 200x100 band across the middle
    player_.play();
    QImage shot = player_.grab().toImage();
    // The scale is 200 / 4 = 50, so the band is 2 * 50 = 100 high and covers y 50 to 149. (2, 52)
    // is just inside its upper left corner, while y 20 and y 180 lie in the black above and below.
    EXPECT_EQ(shot.pixelColor(100, 100), to_qcolor(kFrameColors[0]));
    EXPECT_EQ(shot.pixelColor(2, 52), to_qcolor(kFrameColors[0]));
    EXPECT_EQ(shot.pixelColor(100, 20), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(100, 180), QColor(Qt::black));

    player_.advance();
    shot = player_.grab().toImage();
    EXPECT_EQ(shot.pixelColor(100, 100), to_qcolor(kFrameColors[1]));
}

struct BadFile {
    const char* what;
    QByteArray bytes;  // null: no file at all
};

TEST_F(AnimationPlayerTest, AMissingOrDamagedFileShowsBlackAtFrameZero) {
    const BadFile cases[] = {
        {"missing", QByteArray()},
        {"empty", QByteArray("")},
        {"not a movie", QByteArray("GIF89a and some more bytes")},
        {"magic only", QByteArray("VLMRMOV1")},
    };
    for (const BadFile& bad : cases) {
        SCOPED_TRACE(bad.what);
        // A good movie first, so a failed load has to clear it away.
        ASSERT_TRUE(player_.load(write_movie()));
        player_.play();
        // Only the null entry leaves the file out; the others go through write_bytes().
        const QString path =
            bad.bytes.isNull() ? dir_.filePath("no_such_movie.swf") : write_bytes(bad.bytes);
        EXPECT_FALSE(player_.load(path));
        EXPECT_EQ(player_.current_frame(), 0);
        EXPECT_FALSE(player_.is_playing());
        // With no frames loaded, play and advance must leave the player at 0 and not step to a
        // frame that does not exist.
        player_.play();
        player_.advance();
        EXPECT_EQ(player_.current_frame(), 0);
        player_.resize(40, 30);
        EXPECT_EQ(player_.grab().toImage().pixelColor(20, 15), QColor(Qt::black));
    }
}

TEST_F(AnimationPlayerTest, AFileCutShortDoesNotLoad) {
    QFile file(write_movie());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    // One missing byte at the end is enough for the load to fail as a whole: the frames before the
    // cut are not kept.
    EXPECT_FALSE(player_.load(write_bytes(whole.left(whole.size() - 1))));
    EXPECT_EQ(player_.frame_count(), 0);
}

TEST_F(AnimationPlayerTest, ReleaseLetsGoOfTheMovieAndShowsBlack) {
    record_frames();
    ASSERT_TRUE(player_.load(write_movie()));
    player_.play();
    player_.advance();
    player_.release();
    EXPECT_EQ(player_.frame_count(), 0);
    EXPECT_EQ(player_.current_frame(), 0);
    EXPECT_FALSE(player_.is_playing());
    player_.play();
    player_.advance();
    EXPECT_EQ(player_.current_frame(), 0);
    // The 1 comes from play and the 2 from advance. Going back to frame 0 in release() is not
    // reported, and neither are the calls after it.
    EXPECT_EQ(reported_, (std::vector<int>{1, 2}));
    player_.resize(40, 30);
    EXPECT_EQ(player_.grab().toImage().pixelColor(20, 15), QColor(Qt::black));
}

TEST(ShippedIntro, ReachesFrameSixtyInAboutTwoSeconds) {
    AnimationPlayer player;
    ASSERT_TRUE(player.load(QStringLiteral(VELLUMAR_APP_DIR "/Flash/intro.swf")));
    ASSERT_GE(player.frame_count(), 60);
    // Frame 1 goes up on play, so frame 60 comes 59 intervals later.
    const int to_sixty_ms = 59 * player.frame_interval_ms();
    // With 59 intervals these limits let the interval be 26 to 42 ms: 59 * 26 = 1534 and 59 * 42 =
    // 2478.
    EXPECT_GE(to_sixty_ms, 1500);
    EXPECT_LE(to_sixty_ms, 2500);

    player.play();
    player.set_looping(false);
    // Play has put up frame 1, so the 59 steps of this loop end on frame 60.
    for (int i = 1; i < 60; ++i) player.advance();
    EXPECT_EQ(player.current_frame(), 60);
    // The picture is not black: the movie really draws something.
    player.resize(400, 300);
    const QImage shot = player.grab().toImage();
    EXPECT_NE(shot.pixelColor(200, 150), QColor(Qt::black));
}

}  // namespace
}  // namespace vellumar
