// Run by the install test on an installed program folder, named by VELLUMAR_INSTALLED_APP_DIR:
// the editor started from there finds its tile sets, sounds, intro, icon and pointer, and
// keeps its maps in a user folder of its own.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <cstdlib>
#include <filesystem>

#include "board/ui/animation_player.h"
#include "board/ui/splash_window.h"
#include "core/ui/qt_timer_port.h"
#include "shell/ui/application.h"
#include "shell/ui/main_window.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"

namespace vellumar {
namespace {

namespace fs = std::filesystem;

TEST(InstalledCopy, StartsWithItsOwnAssetsAndAUserFolderForMaps) {
    const char* installed = std::getenv("VELLUMAR_INSTALLED_APP_DIR");
    ASSERT_NE(installed, nullptr) << "run by the install test";
    testing::TempDir data;
    // Where an installed copy that may not write beside itself keeps path.txt and maps.
    AppDir app(installed, (data.path() / "vellumar").string());
    fs::create_directories(app.my_maps());
    testing::FakeDialogs dialogs;
    testing::FakePlayer cue, music;
    testing::FakeEventLoop loop;
    QtTimerPort timers;
    Application started(app, Ports{dialogs, cue, music, loop, timers});
    MainWindow& window = started.main_window();

    EXPECT_GT(started.splash().player()->frame_count(), 0) << "the intro plays";
    ASSERT_EQ(cue.played.size(), 1u);
    EXPECT_EQ(cue.played[0], app.path("sounds/start.wav"));
    EXPECT_TRUE(fs::is_regular_file(cue.played[0]));
    ASSERT_EQ(music.played.size(), 1u);
    EXPECT_TRUE(fs::is_regular_file(music.played[0])) << music.played[0];

    // Tile Assign, opened, lists the shipped tile sets.
    auto* assign = window.findChild<QWidget*>("imgassign");
    ASSERT_NE(assign, nullptr);
    QTest::mouseClick(assign, Qt::LeftButton);
    auto* files = window.findChild<QListWidget*>("File1");
    ASSERT_NE(files, nullptr);
    QStringList listed;
    for (int row = 0; row < files->count(); ++row) listed << files->item(row)->text();
    QStringList shipped;
    for (const auto& entry : fs::directory_iterator(app.path("Tiles"))) {
        shipped << QString::fromStdString(entry.path().filename().string());
    }
    listed.sort();
    shipped.sort();
    EXPECT_FALSE(listed.isEmpty());
    EXPECT_EQ(listed, shipped);

    EXPECT_TRUE(window.windowIcon().availableSizes().contains(QSize(256, 256)));
    EXPECT_EQ(window.cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(window.findChild<QLineEdit*>("txtSaveLoad")->text().toStdString(),
              (data.path() / "vellumar" / "MyMaps/").string());
}

}  // namespace
}  // namespace vellumar
