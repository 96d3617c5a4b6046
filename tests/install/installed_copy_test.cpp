// Run by the install test on an installed program folder, named by VELLUMAR_INSTALLED_APP_DIR:
// the editor started from there finds its tile sets, sounds, intro, icon and pointer, and
// keeps its maps in a user folder of its own, which its first start makes with copies of the
// example maps and a Tiles folder for the user's own tile sets.
#include <gtest/gtest.h>

#include <QImage>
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
    // Where an installed copy that may not write beside itself keeps path.txt and maps, made
    // as its first start makes it.
    AppDir app(installed, (data.path() / "vellumar").string());
    make_user_folder(app);
    const fs::path user_maps = data.path() / "vellumar" / "MyMaps";
    int examples = 0;
    for (const auto& example : fs::directory_iterator(app.path("MyMaps"))) {
        const fs::path copy = user_maps / example.path().filename();
        EXPECT_TRUE(fs::is_regular_file(copy)) << copy;
        EXPECT_EQ(fs::file_size(copy), fs::file_size(example.path())) << copy;
        ++examples;
    }
    EXPECT_GT(examples, 0);
    // A tile set of the user's own, drawn as a PNG.
    const fs::path user_tiles = data.path() / "vellumar" / "Tiles";
    ASSERT_TRUE(fs::is_directory(user_tiles));
    fs::copy_file(app.path("Tiles/Rock.bmp"), user_tiles / "Rock.bmp");
    QImage own(100, 100, QImage::Format_ARGB32);
    own.fill(qRgba(200, 120, 40, 255));
    ASSERT_TRUE(own.save(QString::fromStdString((user_tiles / "My Set.png").string())));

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
    QStringList shipped{"My Set.png"};  // and Rock.bmp once, though both folders hold it
    for (const auto& entry : fs::directory_iterator(app.path("Tiles"))) {
        shipped << QString::fromStdString(entry.path().filename().string());
    }
    listed.sort();
    shipped.sort();
    EXPECT_FALSE(listed.isEmpty());
    EXPECT_EQ(listed, shipped);

    window.editor().tileset_file_chosen(0, "My Set.png", true);
    EXPECT_TRUE(window.editor().open_tileset_window(0)->loaded());
    EXPECT_EQ(window.editor().tileset_window()->bitmap().get_pixel(0, 0), rgb(200, 120, 40));
    window.editor().close_tileset_window();

    EXPECT_TRUE(window.windowIcon().availableSizes().contains(QSize(256, 256)));
    EXPECT_EQ(window.cursor().shape(), Qt::BitmapCursor);
    // The settings panel, opened, shows the folder in the user's own data folder.
    auto* settings_link = window.findChild<QWidget*>("lblSettings");
    ASSERT_NE(settings_link, nullptr);
    QTest::mouseClick(settings_link, Qt::LeftButton);
    auto* folder = window.findChild<QLineEdit*>("txtSaveLoad");
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->text().toStdString(), (data.path() / "vellumar" / "MyMaps/").string());
}

}  // namespace
}  // namespace vellumar
