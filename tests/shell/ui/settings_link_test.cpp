// The "Settings" link and the help panel over the settings panel: a click is a press and a
// release over the link, and the help panel, once open, stays over the settings panel.

#include <QApplication>
#include <QEnterEvent>
#include <QPushButton>

#include "support/main_window_fixture.h"

namespace vellumar {
namespace {

using SettingsLink = testing::MainWindowFixture;

TEST_F(SettingsLink, OnlyAReleaseOverTheLinkOpensThePanel) {
    load();
    QWidget* link = find("lblSettings");
    // The panel is made the first time it opens.
    auto settings_shown = [this] {
        const QWidget* settings = window->findChild<QWidget*>("frmSettings");
        return settings && !settings->isHidden();
    };
    struct Release {
        const char* where;
        QPoint at;
        bool opens;
    };
    const Release releases[] = {
        {"beside the link", QPoint(link->width() + 6, link->height() / 2), false},
        {"above the link", QPoint(link->width() / 2, -8), false},
        {"on the link", link->rect().center(), true},
    };
    for (const Release& r : releases) {
        cue.played.clear();
        QTest::mousePress(link, Qt::LeftButton);
        QTest::mouseRelease(link, Qt::LeftButton, {}, r.at);
        EXPECT_EQ(settings_shown(), r.opens) << r.where;
        EXPECT_EQ(cue.cue_names(),
                  r.opens ? std::vector<std::string>{"assign.wav"} : std::vector<std::string>{})
            << r.where;
    }
}

// A window that shows again under a pointer resting on the link brings no move, only the
// entering, and that too lights the link.
TEST_F(SettingsLink, ComingUnderARestingPointerTurnsItGreen) {
    load();
    QWidget* link = find("lblSettings");
    QTest::mouseMove(find("Picture3"), {2, 300});  // wherever an earlier test left the pointer
    ASSERT_EQ(window->settings_link_colour(), colors::orange);
    const QPointF at(link->rect().center());
    QEnterEvent enter(at, link->mapTo(window.get(), at), link->mapToGlobal(at));
    QApplication::sendEvent(link, &enter);
    EXPECT_EQ(window->settings_link_colour(), colors::green);
}

TEST_F(SettingsLink, TheHelpPanelStaysOverTheSettingsWhenTheLinkIsClickedAgain) {
    load();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    click(find("lblSettings"));
    click(find<QPushButton>("cmdHelp"));
    QWidget* help = find("frmHelp");
    ASSERT_TRUE(help->isVisible());
    // Another panel opened over both, then the link again.
    click(find<ImageButton>("imgassign"));
    click(find("lblSettings"));
    const QPoint middle = help->mapToGlobal(help->rect().center());
    QWidget* seen = QApplication::widgetAt(middle);
    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(seen == help || help->isAncestorOf(seen)) << seen->objectName().toStdString();
    // Closing the help panel shows the settings panel beneath it.
    click(find<QPushButton>("Command2"));
    seen = QApplication::widgetAt(middle);
    QWidget* settings = find("frmSettings");
    ASSERT_NE(seen, nullptr);
    EXPECT_TRUE(seen == settings || settings->isAncestorOf(seen))
        << seen->objectName().toStdString();
}

}  // namespace
}  // namespace vellumar
