// The board lies under the top bar and the panels over it and beside the left panel and the
// scroll bars. Whatever the board, the tile-set window and the window focus do, the pixels
// the X server shows there are those of the bars and panels: a session of real pointer and
// key input on a real screen with a window manager, as a user has it.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/ui/qt_event_loop_port.h"
#include "core/ui/qt_timer_port.h"
#include "core/ui/surface_view.h"
#include "shell/ui/main_window.h"
#include "support/fake_ports.h"
#include "support/temp_dir.h"
#include "support/x_session.h"
#include "tiles/ui/tileset_window.h"

namespace vellumar {
namespace {

using testing::xdotool;

// What the board must never paint over.
const char* const kOverTheBoard[] = {
    "Picture3",    "frmundoRedo", "frmLayers",  "picDelTile", "picSnap",
    "frmMapCheck", "VScroll1",    "HScroll1",   "frmNewMap",  "frmtileAssign",
    "frmSettings", "frmHelp",     "frmEffects", "frmCustomL", "frmCustomR",
};

std::string arg(int n) { return std::to_string(n); }

// The same colour but for the last steps of a gradient, which the style rounds a little
// differently on the screen and in a widget's own picture.
bool alike(QRgb a, QRgb b) {
    constexpr int kSlack = 6;
    return std::abs(qRed(a) - qRed(b)) <= kSlack && std::abs(qGreen(a) - qGreen(b)) <= kSlack &&
           std::abs(qBlue(a) - qBlue(b)) <= kSlack;
}

class BoardUnderPanels : public ::testing::Test {
protected:
    testing::TempDir dir;
    AppDir app{dir.path().string()};
    testing::FakeDialogs dialogs;
    testing::FakePlayer cue;
    testing::FakePlayer music;
    QtEventLoopPort loop;  // the program's own: picks and stamps let the window repaint
    QtTimerPort timers;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb") {
            GTEST_SKIP() << "no X screen: " << testing::no_screen_reason();
        }
        for (const char* folder : {"Tiles", "sounds", "Flash", "MyMaps"}) {
            std::filesystem::create_directories(dir.path() / folder);
        }
        std::filesystem::copy_file(std::string(VELLUMAR_APP_DIR) + "/Tiles/Earth and Grass.bmp",
                                   dir.path() / "Tiles" / "Earth and Grass.bmp");
        window = std::make_unique<MainWindow>(app, Ports{dialogs, cue, music, loop, timers});
        window->showMaximized();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        const QSize screen = QGuiApplication::primaryScreen()->availableSize();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() == screen.width(); }, 5000));
        settle();
    }

    template <typename T = QWidget>
    T* find(const char* name) {
        T* widget = window->findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // A control of a panel that a click has just opened: some panels are made when they first
    // open, so the control may come only once the window has handled the click.
    QWidget* find_shown(const char* name) {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                QWidget* widget = window->findChild<QWidget*>(name);
                return widget && widget->isVisible();
            },
            5000))
            << name << " never showed";
        return find(name);
    }
    QWidget* in_tileset_window(const char* name) {
        TilesetWindow* tiles = window->tileset_window();
        QWidget* widget = tiles ? tiles->findChild<QWidget*>(name) : nullptr;
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // A point of the window's client area, on the screen.
    QPoint client(int x, int y) { return window->centralWidget()->mapToGlobal(QPoint(x, y)); }

    static void settle(int ms = 40) { QTest::qWait(ms); }
    // The pointer moves to `at` and clicks there at once, as a quick hand does.
    static void click_at(QPoint at, int button = 1) {
        ASSERT_TRUE(xdotool({"mousemove", arg(at.x()), arg(at.y()), "mousedown", arg(button),
                             "mouseup", arg(button)}));
        settle();
    }
    void click(QWidget* widget, int button = 1) {
        ASSERT_NE(widget, nullptr);
        click_at(widget->mapToGlobal(widget->rect().center()), button);
    }
    void click_list_item(const char* list, const QString& text) {
        auto* files = find<QListWidget>(list);
        ASSERT_NE(files, nullptr);
        auto items = files->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        click_at(files->viewport()->mapToGlobal(files->visualItemRect(items[0]).center()));
    }
    static void key(const char* name) {
        ASSERT_TRUE(xdotool({"key", name}));
        settle();
    }
    // Tile (column, row) of the tile-set window's bitmap, in the default 48 x 48 layout.
    void pick(int column, int row, int button) {
        QWidget* bitmap = in_tileset_window("background");
        ASSERT_NE(bitmap, nullptr);
        click_at(bitmap->mapToGlobal(QPoint(28 + 50 * column, 28 + 50 * row)), button);
    }
    // Presses at `from`, moves by `by` in steps and lets go: the steps give the window
    // manager time to take the move over.
    static void drag(QPoint from, QPoint by) {
        ASSERT_TRUE(xdotool({"mousemove", arg(from.x()), arg(from.y())}));
        settle();
        ASSERT_TRUE(xdotool({"mousedown", "1"}));
        settle(100);
        for (int step = 1; step <= 5; ++step) {
            QPoint at = from + by * step / 5;
            ASSERT_TRUE(xdotool({"mousemove", arg(at.x()), arg(at.y())}));
            settle();
        }
        ASSERT_TRUE(xdotool({"mouseup", "1"}));
        settle(100);
    }

    // What of `widget` reaches the screen: its rectangle, less its visible siblings above it
    // and every other window of the program.
    QRegion shown_part(QWidget* widget) {
        QRegion shown(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
        if (QWidget* parent = widget->parentWidget()) {
            shown &= QRect(parent->mapToGlobal(QPoint(0, 0)), parent->size());
            const QObjectList& layers = parent->children();
            for (qsizetype i = layers.indexOf(widget) + 1; i < layers.size(); ++i) {
                auto* above = qobject_cast<QWidget*>(layers[i]);
                if (!above || !above->isVisible() || above->isWindow()) continue;
                shown -= QRect(above->mapToGlobal(QPoint(0, 0)), above->size());
            }
        }
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top != window.get() && top->isVisible()) shown -= top->frameGeometry();
        }
        return shown;
    }

    // The pixels of the bars and panels that differ between the screen and what each of
    // them draws itself, by name; empty when the screen shows them all as they are.
    std::string wrong_pixels(const QImage& screen) {
        std::string wrong;
        for (const char* name : kOverTheBoard) {
            QWidget* widget = window->findChild<QWidget*>(name);
            if (!widget || !widget->isVisible()) continue;
            const QImage own = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
            long count = 0;
            QRect where;
            for (const QRect& r : shown_part(widget)) {
                for (int y = r.top(); y <= r.bottom(); ++y) {
                    for (int x = r.left(); x <= r.right(); ++x) {
                        if (alike(screen.pixel(x, y), own.pixel(x - origin.x(), y - origin.y()))) {
                            continue;
                        }
                        ++count;
                        where |= QRect(x, y, 1, 1);
                    }
                }
            }
            if (count == 0) continue;
            wrong += std::string(" ") + name + ": " + std::to_string(count) + " pixels in " +
                     std::to_string(where.width()) + "x" + std::to_string(where.height()) + "+" +
                     std::to_string(where.x()) + "+" + std::to_string(where.y()) + ";";
        }
        return wrong;
    }

    // The screen catches up with a change within moments; a board painted over a panel
    // stays there until something repaints the panel.
    void expect_panels_on_screen(const std::string& after) {
        std::string wrong;
        QImage screen;
        for (int attempt = 0; attempt < 40; ++attempt) {
            settle(25);
            screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
                QImage::Format_RGB32);
            wrong = wrong_pixels(screen);
            if (wrong.empty()) return;
        }
        const std::string kept = QDir::tempPath().toStdString() + "/vellumar-screen-test.png";
        screen.save(QString::fromStdString(kept));
        ADD_FAILURE() << "after " << after << ", the screen is not the panels':" << wrong
                      << " (the screen: " << kept << ")";
    }

    void open_tile_set_2() {
        click(find("imgassign"));
        click_list_item("File2", "Earth and Grass.bmp");
        click(find("cmdOK"));
        click(find("imgset21"));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return window->tileset_window() && window->tileset_window()->isVisible(); },
            3000));
        settle(100);
    }
    // Picks a tile in the tile-set window, which takes the focus, and stamps it on the
    // board, which takes it back.
    void pick_and_stamp(int i) {
        const int button = i % 2 == 0 ? 1 : 3;
        pick(i % 8, (i / 8) % 6, button);
        const QPoint on_board(1000 + 50 * (i % 12), 100 + 40 * (i % 12));
        ASSERT_EQ(window->centralWidget()->childAt(on_board),
                  static_cast<QWidget*>(window->board_view()));
        click_at(client(on_board.x(), on_board.y()), button);
    }
};

TEST_F(BoardUnderPanels, StampingBetweenPicksScrollingAndMovingTheTileSetWindow) {
    expect_panels_on_screen("start-up");
    open_tile_set_2();
    expect_panels_on_screen("opening tile set 2");
    pick_and_stamp(0);
    key("F5");
    ASSERT_EQ(window->editor().state().layer_mode, LayerMode::Transparent);
    for (int i = 1; i <= 12; ++i) {
        pick_and_stamp(i);
        expect_panels_on_screen("stamp " + std::to_string(i));
    }
    click(find("lblDelMode"));
    pick_and_stamp(13);
    click(find("lblDelMode"));
    expect_panels_on_screen("delete mode on and off");

    auto* h_scroll = find<QScrollBar>("HScroll1");
    const QPoint right_arrow = h_scroll->mapToGlobal(QPoint(h_scroll->width() - 6, 10));
    for (int i = 0; i < 3; ++i) click_at(right_arrow);
    ASSERT_EQ(h_scroll->value(), 3);
    expect_panels_on_screen("scrolling right");
    for (int i = 14; i <= 17; ++i) {
        pick_and_stamp(i);
        expect_panels_on_screen("stamp " + std::to_string(i) + " on the scrolled board");
    }

    TilesetWindow* tiles = window->tileset_window();
    const QPoint was = tiles->pos();
    drag(in_tileset_window("lbltitle")->mapToGlobal(QPoint(60, 8)), QPoint(250, 120));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tiles->pos() != was; }, 2000));
    expect_panels_on_screen("dragging the tile-set window");
    pick_and_stamp(18);
    expect_panels_on_screen("a stamp after the drag");
    click(in_tileset_window("lblquit"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->tileset_window() == nullptr; }, 2000));
    expect_panels_on_screen("closing the tile-set window");
}

TEST_F(BoardUnderPanels, EveryPanelOpeningAndClosing) {
    open_tile_set_2();
    pick_and_stamp(0);
    pick_and_stamp(1);
    auto* h_scroll = find<QScrollBar>("HScroll1");
    h_scroll->setValue(2);
    find<QScrollBar>("VScroll1")->setValue(1);
    struct Change {
        const char* what;
        const char* open;
        const char* close;
        int button;
    };
    const Change changes[] = {
        {"Tile Assign", "imgassign", "cmdOK", 1},
        {"Settings", "lblSettings", "cmdSettingsOK", 1},
        {"New Map", "imgNewMap", "cmdCancelNewMap", 1},
        {"the advanced options", "rightclick", "Command3", 3},
        {"Paint mode", "OptPaint", "OptTileset", 1},
    };
    int i = 2;
    for (const Change& change : changes) {
        pick_and_stamp(i++);
        click(find(change.open), change.button);
        expect_panels_on_screen(std::string("opening ") + change.what);
        if (window->tileset_window()) pick_and_stamp(i++);
        click(find_shown(change.close));
        expect_panels_on_screen(std::string("closing ") + change.what);
        if (!window->tileset_window()) open_tile_set_2();
    }
    // The help panel opens over the settings; the tile-set window, which lies over their Help
    // button, is put away first.
    if (TilesetWindow* tiles = window->tileset_window()) {
        tiles->close();
        settle();
    }
    click(find("lblSettings"));
    click(find("cmdHelp"));
    expect_panels_on_screen("opening the help");
    click(find("Command2"));
    click(find("cmdSettingsOK"));
    expect_panels_on_screen("closing the help and the settings");
}

}  // namespace
}  // namespace vellumar
