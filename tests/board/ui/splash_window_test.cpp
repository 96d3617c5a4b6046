/*
 * Builds the whole application over the fixture's ports and checks how the splash hands over to
 * the main window. The main window is loaded but hidden while the splash shows. The movie reaching
 * its hand-off frame, a key press or closing the splash each hide it and show the main window, and
 * the player then holds no frames where a movie was loaded. With the splash skipped, the main
 * window appears at once.
 */
#include "board/ui/splash_window.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include "board/ui/animation_player.h"
#include "core/ui/surface_view.h"
#include "shell/ui/application.h"
#include "shell/ui/main_window.h"
#include "support/main_window_fixture.h"

namespace vellumar {
namespace {

class SplashTest : public testing::MainWindowFixture {
protected:
    // Held by pointer so that a test can put the movie in place before the application is built.
    // As a member of the derived class it is destroyed before the members of the base fixture.
    std::unique_ptr<Application> application;

    void start(bool with_movie) {
        if (with_movie) {
            // The copy must come before the application is constructed, since the splash is
            // already up when start() returns. copy_file throws if the source is missing, which
            // fails the test at once.
            std::filesystem::copy_file(std::string(VELLUMAR_APP_DIR) + "/Flash/intro.swf",
                                       dir.file("Flash/intro.swf"));
        }
        application = std::make_unique<Application>(app, Ports{dialogs, cue, music, loop, *timers});
    }
};

TEST_F(SplashTest, MainWindowLoadsHiddenWithItsBoardBeforeTheSplashShows) {
    start(true);
    EXPECT_TRUE(application->splash().isVisible());
    EXPECT_FALSE(application->main_window().isVisible());
    EXPECT_EQ(application->main_window().editor().board().mapstore.width(), 1924);
    EXPECT_EQ(cue.cue_names(), (std::vector<std::string>{"start.wav"}));
    EXPECT_FALSE(music.played.empty());
}

TEST_F(SplashTest, FrameSixtyHandsOver) {
    start(true);
    AnimationPlayer* player = application->splash().player();
    while (player->current_frame() < kHandOffFrame - 1) player->advance();
    // The player is stepped by hand to one frame short of the hand-off, which shows that the next
    // advance() alone triggers it.
    EXPECT_EQ(player->current_frame(), kHandOffFrame - 1);
    EXPECT_FALSE(application->main_window().isVisible());
    player->advance();
    EXPECT_FALSE(application->splash().isVisible());
    EXPECT_TRUE(application->main_window().isVisible());
    EXPECT_EQ(player->frame_count(), 0) << "nothing of the movie is kept after the hand-off";
}

TEST_F(SplashTest, KeyPressHandsOverAtOnceEvenWithoutAMovie) {
    start(false);
    // Without the file the player stays at frame 0, so the key is what ends this splash.
    EXPECT_EQ(application->splash().player()->current_frame(), 0);
    QTest::keyClick(&application->splash(), Qt::Key_Space);
    EXPECT_FALSE(application->splash().isVisible());
    EXPECT_TRUE(application->main_window().isVisible());
    EXPECT_EQ(application->main_window().editor().board().map.get_pixel(100, 100), colors::black);
}

TEST_F(SplashTest, ClosingTheSplashHandsOverAsAKeyDoes) {
    start(true);
    // close() returns true only if the window accepted the close event, so the hand-off must not
    // veto it.
    EXPECT_TRUE(application->splash().close());
    EXPECT_FALSE(application->splash().isVisible());
    EXPECT_TRUE(application->main_window().isVisible());
    EXPECT_EQ(application->splash().player()->frame_count(), 0);
}

TEST_F(SplashTest, SkippedTheMainWindowShowsAtOnceWithItsBoardAndMusic) {
    application = std::make_unique<Application>(app, Ports{dialogs, cue, music, loop, *timers},
                                                Splash::Skipped);
    MainWindow& main = application->main_window();
    EXPECT_TRUE(main.isVisible());
    // Either the maximized state or a geometry that fills the available screen area is accepted.
    EXPECT_TRUE(main.isMaximized() || main.geometry() == main.screen()->availableGeometry());
    EXPECT_TRUE(cue.cue_names().empty()) << "start.wav belongs to the splash";
    EXPECT_FALSE(music.played.empty());
    EXPECT_EQ(main.editor().board().mapstore.width(), 1924);
    // focusWidget() is null until one of the application's windows is active, so the wait must
    // come before the focus check.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_EQ(QApplication::focusWidget(), main.board_view());
}

TEST_F(SplashTest, TheSplashTakesTheKeyboardWhenShown) {
    start(false);
    SplashWindow& splash = application->splash();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&splash));
    EXPECT_EQ(QApplication::focusWidget(), &splash);
}

TEST_F(SplashTest, AfterTheHandOffTheBoardHasTheKeyboard) {
    start(false);
    QTest::keyClick(&application->splash(), Qt::Key_Escape);
    MainWindow& main = application->main_window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_EQ(QApplication::focusWidget(), main.board_view());
    // A stray Space does nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(dialogs.file_requests.empty());
}

}  // namespace
}  // namespace vellumar
