// An editor left alone does nothing: once the last change has been shown, no timer of the
// main window, its panels or its windows ticks until the user acts again. The editor's own
// timers are checked on a fake clock; every timer of the application on the real one.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <set>
#include <string>
#include <vector>

#include "core/bmp_file.h"
#include "core/ui/surface_view.h"
#include "support/main_window_fixture.h"
#include "support/test_pictures.h"

namespace vellumar {
namespace {

// Every timer event the application delivers, by the name of the object that gets it.
class TimerWatch : public QObject {
public:
    TimerWatch() { qApp->installEventFilter(this); }
    ~TimerWatch() override { qApp->removeEventFilter(this); }
    std::multiset<std::string> ticks;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Timer) {
            QString name = watched->objectName();
            ticks.insert(
                (name.isEmpty() ? watched->metaObject()->className() : name).toStdString());
        }
        return false;
    }
};

class Idle : public testing::MainWindowFixture {
protected:
    // Waits for what the last action started (the board's refresh, the map check) to end,
    // then watches a quiet spell.
    std::multiset<std::string> ticks_while_left_alone() {
        auto any_timer_running = [this] {
            if (qt_timers.any_active()) return true;
            for (QWidget* top : QApplication::topLevelWidgets()) {
                for (QTimer* timer : top->findChildren<QTimer*>()) {
                    if (timer->isActive()) return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return !any_timer_running(); }, 20000));
        // Qt's own one-shot steps after a click (a list's double-click wait, say) end too.
        QTest::qWait(2 * QApplication::doubleClickInterval());
        TimerWatch watch;
        QTest::qWait(600);
        return watch.ticks;
    }
    // The same on the fake clock: the ticks the last action started run, then a long spell
    // runs none.
    std::vector<std::string> fake_ticks_while_left_alone() {
        EXPECT_TRUE(fake_timers.run_until_idle()) << fake_timers.active_names().front();
        fake_timers.ticks.clear();
        fake_timers.advance(60000);
        return fake_timers.ticks;
    }

    // A session touching the board, the tile slots, the panels and the modes.
    void session() {
        QWidget* bitmap = open_first_tileset("Rock.bmp");
        ASSERT_NE(bitmap, nullptr);
        QTest::mouseClick(bitmap, Qt::LeftButton, {}, {10, 10});
        window->close_tileset_window();
        board_press({100, 50});
        board_release({100, 50});
        QTest::mouseMove(find("Map"), {200, 120});
        QTest::mouseClick(find("leftclick"), Qt::LeftButton);
        QTest::mouseClick(find("leftclick"), Qt::RightButton);
        click(find("lblOverlay"));
        click(find("lblSettings"));
        click(find<QPushButton>("cmdHelp"));
        click(find<QPushButton>("Command2"));
        click(find<QPushButton>("cmdSettingsOK"));
        click(find("OptPaint"));
        click(find("cmdTool_1"));
        board_press({30, 30});
        board_drag({90, 60});
        board_release({90, 60});
        window->board_view()->setFocus();  // a text box with the keyboard blinks its caret
    }
};

TEST_F(Idle, NoTimerTicksOnceTheLastChangeIsShown) {
    timers = &fake_timers;
    save_bmp(testing::noise(96, 96, 3), dir.file("Tiles/Rock.bmp"));
    load();
    EXPECT_EQ(fake_ticks_while_left_alone(), std::vector<std::string>{}) << "after start-up";
    session();
    EXPECT_EQ(fake_ticks_while_left_alone(), std::vector<std::string>{}) << "after a session";
}

TEST_F(Idle, NoTimerEventsInAQuietSpellOnTheRealClock) {
    save_bmp(testing::noise(96, 96, 3), dir.file("Tiles/Rock.bmp"));
    load();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(ticks_while_left_alone(), std::multiset<std::string>{}) << "after start-up";
    session();
    EXPECT_EQ(ticks_while_left_alone(), std::multiset<std::string>{}) << "after a session";
}

}  // namespace
}  // namespace vellumar
