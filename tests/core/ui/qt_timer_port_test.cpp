// Timers on Qt's event loop, as the editor's refresh and the map check use them.

#include "core/ui/qt_timer_port.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

namespace vellumar {
namespace {

// Both timers are set to 1 ms, yet neither can tick until qWaitFor runs the event loop. Waiting
// for three repeating ticks gives a single shot that wrongly repeats the chance to show it.
TEST(QtTimerPort, ASingleShotTicksOnceAndARepeatingOneUntilStopped) {
    QtTimerPort port;
    int once = 0, again = 0;
    auto single = port.make_timer("single", true, [&] { ++once; });
    auto repeating = port.make_timer("repeating", false, [&] { ++again; });
    EXPECT_FALSE(single->active());
    single->start(1);
    repeating->start(1);
    EXPECT_TRUE(single->active());
    EXPECT_TRUE(QTest::qWaitFor([&] { return again >= 3; }, 2000));
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(single->active());
    EXPECT_TRUE(repeating->active());
    repeating->stop();
    // Read before the event loop runs again, so a tick that comes after stop() shows as a
    // difference.
    const int stopped_at = again;
    QTest::qWait(20);
    EXPECT_EQ(again, stopped_at);
    ASSERT_NE(port.find("repeating"), nullptr);
    EXPECT_EQ(port.find("repeating")->objectName(), "repeating");
}

TEST(QtTimerPort, ATimerGoneBeforeItsTickNeverTicks) {
    QtTimerPort port;
    int ticks = 0;
    auto timer = port.make_timer("gone", true, [&] { ++ticks; });
    timer->start(1);
    // The tick is still pending here, as the event loop has not run since start(); the wait below
    // would deliver it.
    timer.reset();
    EXPECT_EQ(port.find("gone"), nullptr);
    QTest::qWait(20);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(port.any_active());
}

}  // namespace
}  // namespace vellumar
