#include "core/ui/qt_media_player.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QWidget>
#include <fstream>

#include "support/temp_dir.h"

namespace vellumar {
namespace {

// A missing or broken file plays nothing and shows nothing; the program goes on.
TEST(QtMediaPlayer, MissingOrBrokenFilesPlayNothingQuietly) {
    testing::TempDir dir;
    std::ofstream(dir.file("broken.wav")) << "RIFF, but not a sound";
    QtMediaPlayer player;
    player.set_play_count(999);
    player.play_file(dir.file("missing.wav"));
    player.play_file(dir.file("broken.wav"));
    QTest::qWait(20);
    player.set_muted(true);
    player.stop();
    player.play();
    QTest::qWait(20);
    // No message, no window: nothing at all is shown.
    for (QWidget* widget : QApplication::topLevelWidgets()) EXPECT_FALSE(widget->isVisible());
}

// Without a sound server the players play nothing, say nothing and take no time, so the
// editor starts as it would with sound.
TEST(QtMediaPlayer, WithoutASoundServerNothingIsShownOrWaitedFor) {
    testing::TempDir dir;
    qputenv("PULSE_SERVER", "unix:" + QByteArray::fromStdString(dir.file("no-server")));
    QElapsedTimer clock;
    clock.start();
    QtMediaPlayer cue, music;
    music.set_play_count(999);
    music.play_file(VELLUMAR_APP_DIR "/sounds/menu.wav");
    cue.play_file(VELLUMAR_APP_DIR "/sounds/start.wav");
    cue.set_muted(true);
    cue.play_file(VELLUMAR_APP_DIR "/sounds/paste.wav");
    music.stop();
    music.play();
    EXPECT_LT(clock.elapsed(), 500);
    QTest::qWait(50);
    for (QWidget* widget : QApplication::topLevelWidgets()) EXPECT_FALSE(widget->isVisible());
    qunsetenv("PULSE_SERVER");
}

}  // namespace
}  // namespace vellumar
