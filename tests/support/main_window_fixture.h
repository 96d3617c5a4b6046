#pragma once
// A whole main window in-process, on a fresh program folder, with scripted ports.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "core/ui/qt_timer_port.h"
#include "shell/ui/image_button.h"
#include "shell/ui/main_window.h"
#include "support/fake_ports.h"
#include "support/mouse_events.h"
#include "support/temp_dir.h"
#include "tiles/ui/tileset_window.h"

namespace vellumar::testing {

class MainWindowFixture : public ::testing::Test {
protected:
    TempDir dir;
    AppDir app{dir.path().string()};
    FakeDialogs dialogs;
    FakePlayer cue;
    FakePlayer music;
    FakeEventLoop loop;
    // The real clock, unless a test moves a fake one by hand (timers = &fake_timers).
    QtTimerPort qt_timers;
    FakeTimers fake_timers;
    TimerPort* timers = &qt_timers;
    std::unique_ptr<MainWindow> window;
    bool ended = false;

    MainWindowFixture() {
        for (const char* folder : {"Tiles", "sounds", "Flash", "MyMaps"}) {
            std::filesystem::create_directories(dir.path() / folder);
        }
    }

    // Loads the window; shown, unless a test looks at it before the hand-off.
    void load(bool show = true) {
        window = std::make_unique<MainWindow>(app, Ports{dialogs, cue, music, loop, *timers});
        QObject::connect(window.get(), &MainWindow::programEnded, [this] { ended = true; });
        if (show) {
            window->show();
            QCoreApplication::processEvents();
        }
    }

    template <typename T = QWidget>
    T* find(const char* name) {
        T* widget = window->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }

    // A press and release of the left button in the middle of a widget.
    void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    // The settings panel through its link, as the user opens it: it is made the first time.
    void open_settings() { click(find("lblSettings")); }

    // Lets the board's refresh timer tick once after a stamp.
    void let_board_refresh() {
        if (timers == &fake_timers) {
            fake_timers.advance(1);
            return;
        }
        QTimer* timer = qt_timers.find("Timerrefresh");
        ASSERT_NE(timer, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([timer] { return !timer->isActive(); }, 2000));
    }

    // Mouse events on the board at board pixel `at`, as the pointer sends them: a drag names
    // the buttons held.
    void board_press(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        board_mouse(QEvent::MouseButtonPress, at, button, button);
    }
    void board_drag(QPoint at, Qt::MouseButtons held = Qt::LeftButton) {
        board_mouse(QEvent::MouseMove, at, Qt::NoButton, held);
    }
    void board_release(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        board_mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    void board_mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        send_mouse(window->findChild<QWidget*>("Map"), type, at, button, held);
    }

    // Clicks a file in the Tile Assign panel's list `index` (0..3).
    void choose_tileset_file(int index, const QString& name) {
        auto* files = find<QListWidget>(QString("File%1").arg(index + 1).toUtf8());
        ASSERT_NE(files, nullptr);
        auto items = files->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        QRect where = files->visualItemRect(items.first());
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, where.center());
    }

    // Binds `name` of the Tiles folder to tile set 1 with Tile Assign, opens it and lets its
    // restore step run; the window's bitmap, ready for picks, or null.
    QWidget* open_first_tileset(const QString& name) {
        click(find<ImageButton>("imgassign"));
        choose_tileset_file(0, name);
        click(find<QPushButton>("cmdOK"));
        click(find<ImageButton>("imgset11"));
        TilesetWindow* tileset = window->tileset_window();
        if (!tileset || !tileset->loaded()) return nullptr;
        tileset->run_restore_step_now();
        return tileset->findChild<QWidget*>("background");
    }

    // Picks the tile under `at` of a tile-set window's bitmap with `button`. The square
    // follows the pointer, so the pointer moves there first.
    void pick_tile(QWidget* bitmap, QPoint at, Qt::MouseButton button) {
        move_over(bitmap, at);
        QTest::mouseClick(bitmap, button, {}, at);
    }
};

}  // namespace vellumar::testing
