#include "core/ui/qt_media_player.h"

#include <gtest/gtest.h>

#include <QApplication>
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

}  // namespace
}  // namespace vellumar
