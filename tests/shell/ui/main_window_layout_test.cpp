// Where the main window's controls lie: in a maximised window on the common screens, in each
// state the user can bring about, every control lies inside the window and inside the panel
// that holds it, and none covers another, except where one is meant to lie over the other.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <filesystem>
#include <functional>

#include "core/ui/surface_view.h"
#include "shell/ui/effects_panel.h"
#include "shell/ui/image_button.h"
#include "shell/ui/line_shape.h"
#include "shell/ui/status_line.h"
#include "support/main_window_fixture.h"
#include "support/screens.h"

namespace vellumar {
namespace {

namespace fs = std::filesystem;

using testing::kScreens;
using testing::Screen;

std::string name_of(const QWidget* w) {
    return w->objectName().isEmpty() ? w->metaObject()->className() : w->objectName().toStdString();
}

std::string text_of(QRect r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

// Sibling pairs that lie over one another by design, by object name.
bool meant_to_overlap(const QString& a, const QString& b) {
    static const QSet<QPair<QString, QString>> pairs = [] {
        QSet<QPair<QString, QString>> set;
        auto both = [&set](const QString& x, const QString& y) {
            set.insert({x, y});
            set.insert({y, x});
        };
        // An image button lies exactly over its pressed picture.
        const char* buttons[][2] = {
            {"imgNewMap", "imgNewMap2"}, {"imgOpen", "imgOpen2"},  {"imgSave", "imgSave2"},
            {"imgassign", "Image6"},     {"imgset11", "imgset12"}, {"imgset21", "imgset22"},
            {"imgset31", "imgset32"},    {"imgset41", "imgset42"}, {"imgpreview", "Image8"}};
        for (const auto& pair : buttons) both(pair[0], pair[1]);
        // The link inside its frame shape, both over the panel's picture.
        both("lblSettings", "Shape1");
        both("Image14", "Shape1");
        both("Image14", "lblSettings");
        // The two pink lines meet at the corner; the top bar lies over the top one.
        both("Line1", "Line2");
        for (const char* bar :
             {"frmundoRedo", "frmLayers", "picDelTile", "picSnap", "frmMapCheck"}) {
            both("Line2", bar);
        }
        // Help opens over the settings.
        both("frmHelp", "frmSettings");
        // The right colour box lies partly behind the left one.
        both("picColorL", "picColorR");
        return set;
    }();
    return pairs.contains({a, b});
}

// Widgets whose own parts are Qt's business, not this window's layout.
bool is_compound(const QWidget* w) {
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const SurfaceView*>(w);
}

class LayoutCheck {
public:
    explicit LayoutCheck(QWidget* window) : window_(window) {}

    // Every problem found under `parent`, one line each.
    void walk(QWidget* parent) {
        std::vector<QWidget*> shown;
        for (QObject* child : parent->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (!w || w->isWindow() || !w->isVisibleTo(window_)) continue;
            if (out_of_sight_.contains(w->objectName())) continue;
            shown.push_back(w);
        }
        for (QWidget* w : shown) {
            if (!inside_parent(w, parent)) {
                problems_.push_back(name_of(w) + " " + text_of(w->geometry()) + " runs out of " +
                                    name_of(parent) + " " + text_of(parent->rect()));
            }
            if (const QSize needs = text_needs(w);
                needs.width() > w->width() || needs.height() > w->height()) {
                problems_.push_back(
                    name_of(w) + " " + text_of(w->geometry()) + " cuts its text short: it needs " +
                    std::to_string(needs.width()) + "x" + std::to_string(needs.height()));
            }
        }
        for (std::size_t i = 0; i < shown.size(); ++i) {
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                QWidget* a = shown[i];
                QWidget* b = shown[j];
                if (!a->geometry().intersects(b->geometry())) continue;
                if (may_cover(a, b) || may_cover(b, a)) continue;
                problems_.push_back(name_of(a) + " " + text_of(a->geometry()) + " overlaps " +
                                    name_of(b) + " " + text_of(b->geometry()));
            }
        }
        for (QWidget* w : shown) {
            if (!is_compound(w) && w->objectName() != "Map") walk(w);
        }
    }

    // Widgets that lie beyond their parent's edge on purpose: never seen, never checked.
    void out_of_sight(const QString& name) { out_of_sight_.insert(name); }
    // A widget that lies over everything of its parent (the paint panel over the left
    // panel). Its own controls are still walked.
    void covers_all_beneath(const QString& name) { covers_all_beneath_.insert(name); }

    const std::vector<std::string>& problems() const { return problems_; }

private:
    bool inside_parent(QWidget* w, QWidget* parent) const {
        return parent->rect().contains(w->geometry());
    }

    bool may_cover(QWidget* over, QWidget* under) const {
        // The bars and the panels lie over the board by design.
        if (under->objectName() == "Map") return true;
        if (covers_all_beneath_.contains(over->objectName())) return true;
        return meant_to_overlap(over->objectName(), under->objectName());
    }

    // The room a one-line label's or a button's text asks for; none for other widgets.
    static QSize text_needs(QWidget* w) {
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->wordWrap() || label->text().isEmpty()) return {};
            return label->minimumSizeHint();
        }
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (!button || button->text().isEmpty() || button->text() == ">") return {};
        // A push button's hint holds a margin around the text that a tight one may lack.
        if (qobject_cast<QPushButton*>(w)) {
            return {button->fontMetrics().horizontalAdvance(button->text()) + 4,
                    button->fontMetrics().height()};
        }
        return button->minimumSizeHint();
    }

    QWidget* window_;
    QSet<QString> out_of_sight_;
    QSet<QString> covers_all_beneath_;
    std::vector<std::string> problems_;
};

class WindowLayout : public testing::MainWindowFixture,
                     public ::testing::WithParamInterface<Screen> {
protected:
    void SetUp() override {
        load();
        window->resize(GetParam().client);
        QCoreApplication::processEvents();
        ASSERT_EQ(window->centralWidget()->size(), GetParam().client);
    }

    // The problems of the window as it stands.
    std::vector<std::string> problems() {
        QCoreApplication::processEvents();
        LayoutCheck check(window.get());
        for (const char* name :
             {"Command8", "Command6", "Command7", "Cmdtileassign", "Mapbutton_0", "Mapbutton_1",
              "Mapbutton_2", "Mapbutton_3", "Mapbutton_4", "zoom"}) {
            check.out_of_sight(name);
        }
        check.covers_all_beneath("FramePaint");
        // Collapsed, the Effects panel simply cuts off its settings area. (It is made the first
        // time a slot's menu opens it.)
        auto* effects = window->findChild<EffectsPanel*>("frmEffects");
        if (effects && !effects->filter_settings_open()) {
            check.out_of_sight("Frame9");
        }
        check.walk(window->centralWidget());
        return check.problems();
    }

    std::string listed(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text += "\n  " + line;
        return text;
    }
};

TEST_P(WindowLayout, EveryStateFitsTheWindowWithNothingCoveringAnother) {
    struct Scene {
        const char* name;
        std::function<void()> bring_about;
    };
    auto settings_ok = [&] { click(find<QPushButton>("cmdSettingsOK")); };
    const Scene scenes[] = {
        {"at start", [] {}},
        {"settings", [&] { click(find("lblSettings")); }},
        {"help over the settings", [&] { click(find<QPushButton>("cmdHelp")); }},
        {"new map",
         [&] {
             click(find<QPushButton>("Command2"));
             settings_ok();
             click(find("imgNewMap"));
         }},
        {"tile assign",
         [&] {
             click(find<QPushButton>("cmdCancelNewMap"));
             click(find("imgassign"));
         }},
        {"left advanced options",
         [&] {
             click(find<QPushButton>("cmdOK"));
             QTest::mouseClick(find("leftclick"), Qt::RightButton);
         }},
        {"filter settings open", [&] { click(find("lblFiltersettings")); }},
        {"right advanced options",
         [&] {
             click(find("lblFiltersettings"));
             QTest::mouseClick(find("rightclick"), Qt::RightButton);
         }},
        {"paint mode", [&] { click(find<QRadioButton>("OptPaint")); }},
    };
    for (const Scene& scene : scenes) {
        scene.bring_about();
        EXPECT_EQ(listed(problems()), "") << scene.name;
    }
}

// The status line at its longest likely text lies clear of every panel and bar that opens,
// with its text whole, and off the board's visible room: the scroll bars count the view as
// ending at HScroll1's row, which a short window's view reaches into, under HScroll1 as under
// the status line.
TEST_P(WindowLayout, TheStatusLineCoversNothingAtItsLongest) {
    auto* status = find<StatusLine>("lblStatus");
    status->set_pointer(BoardPixel{1923, 699});
    status->set_map("/home/user/maps/three_isles.bmp", true);
    status->set_zoom(800);
    status->show_note("Exported three_isles.png");
    const std::function<void()> scenes[] = {
        [] {},
        [&] { click(find("lblSettings")); },
        [&] { click(find<QPushButton>("cmdHelp")); },
        [&] {
            click(find<QPushButton>("cmdSettingsOK"));
            click(find("imgassign"));
        },
        [&] {
            click(find<QPushButton>("cmdOK"));
            QTest::mouseClick(find("rightclick"), Qt::RightButton);
            click(find("lblFiltersettings"));
        },
        [&] { click(find<QRadioButton>("OptPaint")); },
    };
    for (std::size_t i = 0; i < std::size(scenes); ++i) {
        scenes[i]();
        QCoreApplication::processEvents();
        ASSERT_TRUE(status->isVisible()) << i;
        EXPECT_GE(status->width(), status->minimumSizeHint().width()) << i;
        const int room_bottom = find("HScroll1")->y();
        for (QObject* child : status->parentWidget()->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (!w || w == status || !w->isVisible()) continue;
            QRect r = w->geometry();
            if (w->objectName() == "Map") r.setBottom(std::min(r.bottom(), room_bottom - 1));
            EXPECT_FALSE(r.intersects(status->geometry()))
                << i << ": " << name_of(w) << " " << text_of(w->geometry());
        }
    }
}

// The command buttons the image buttons stand for are there, but beyond the panel's edge.
TEST_P(WindowLayout, TheCommandButtonsLieBeyondThePanelsVisibleWidth) {
    QWidget* panel = find("Picture3");
    for (const char* name : {"Command8", "Command6", "Command7", "Cmdtileassign", "Mapbutton_0",
                             "Mapbutton_4", "zoom"}) {
        QWidget* button = find(name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->parentWidget(), panel) << name;
        EXPECT_GE(button->x(), panel->width()) << name;
        EXPECT_TRUE(button->visibleRegion().isEmpty()) << name;
    }
}

using Regions = testing::MainWindowFixture;

// The left panel top to bottom, the top bar left to right, the board's pink edges.
TEST_F(Regions, EachControlLiesInItsPlace) {
    fs::copy(AppDir(VELLUMAR_APP_DIR).path("icons"), dir.path() / "icons");
    load();
    window->resize(1366, 749);
    QCoreApplication::processEvents();
    QWidget* panel = find("Picture3");
    QWidget* map = find("Map");
    EXPECT_EQ(panel->geometry(), QRect(0, 0, 140, 749));
    EXPECT_GT(map->x(), panel->geometry().right());

    auto top = [&](const char* name) { return find(name)->geometry().top(); };
    auto bottom = [&](const char* name) { return find(name)->geometry().bottom(); };
    const char* const column[] = {"imgNewMap",  "imgOpen",  "imgSave",   "Line3",
                                  "OptTileset", "Line4",    "imgassign", "imgset11",
                                  "imgset21",   "imgset31", "imgset41",  "Line5",
                                  "imgpreview", "lblleft",  "leftclick", "Image14"};
    for (std::size_t i = 1; i < std::size(column); ++i) {
        EXPECT_GT(top(column[i]), bottom(column[i - 1])) << column[i - 1] << " / " << column[i];
    }
    EXPECT_EQ(top("OptPaint"), top("OptTileset"));
    EXPECT_GT(find("OptPaint")->x(), find("OptTileset")->geometry().right());
    for (const auto& [caption, display] :
         {std::pair{"lblleft", "leftclick"}, {"lblright", "rightclick"}}) {
        EXPECT_EQ(top(caption), top("lblleft"));
        const QRect c = find(caption)->geometry(), d = find(display)->geometry();
        EXPECT_TRUE(c.left() <= d.center().x() && d.center().x() <= c.right()) << caption;
    }
    // The picture fills the foot of the panel with the link over it, inside its shape.
    const QRect picture = find("Image14")->geometry();
    EXPECT_EQ(picture.bottom(), panel->height() - 1);
    EXPECT_FALSE(find<QLabel>("Image14")->pixmap().isNull());
    EXPECT_TRUE(find("Shape1")->geometry().contains(find("lblSettings")->geometry()));
    EXPECT_TRUE(picture.contains(find("Shape1")->geometry()));
    const QObjectList& order = panel->children();
    EXPECT_LT(order.indexOf(find("Image14")), order.indexOf(find("Shape1")));
    EXPECT_LT(order.indexOf(find("Shape1")), order.indexOf(find("lblSettings")));

    // The separators are dashed green; the board's edges thick and pink.
    for (const char* name : {"Line3", "Line4", "Line5"}) {
        auto* line = find<LineShape>(name);
        EXPECT_EQ(line->pen_style(), Qt::DashLine) << name;
        const ColorRef c = line->colour();
        EXPECT_TRUE(green_of(c) > 0x80 && red_of(c) < 0x40 && blue_of(c) < 0x40) << name;
        EXPECT_GT(line->width(), 100) << name;
    }
    auto* left_edge = find<LineShape>("Line1");
    auto* top_edge = find<LineShape>("Line2");
    for (LineShape* edge : {left_edge, top_edge}) {
        EXPECT_EQ(edge->colour(), colors::pink);
        EXPECT_EQ(edge->pen_style(), Qt::SolidLine);
        EXPECT_TRUE(edge->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    EXPECT_GE(left_edge->width(), 3);
    EXPECT_GE(top_edge->height(), 3);
    // They frame the view, so the board scrolls beneath them and they stay.
    for (int scroll : {0, 4}) {
        window->findChild<QScrollBar*>("HScroll1")->setValue(scroll);
        window->findChild<QScrollBar*>("VScroll1")->setValue(scroll / 2);
        EXPECT_EQ(left_edge->geometry().right() + 1, 145) << scroll;
        EXPECT_EQ(top_edge->geometry().bottom() + 1, 9) << scroll;
        EXPECT_EQ(left_edge->height(), 749 - left_edge->y()) << scroll;
        EXPECT_EQ(top_edge->geometry().right(), 1365) << scroll;
    }
    const QObjectList& layers = map->parentWidget()->children();
    EXPECT_GT(layers.indexOf(top_edge), layers.indexOf(map));

    // The top bar, left to right, over the board's top edge.
    const char* const bar[] = {"frmundoRedo", "frmLayers", "picDelTile", "picSnap", "frmMapCheck"};
    for (std::size_t i = 0; i < std::size(bar); ++i) {
        const QRect r = find(bar[i])->geometry();
        EXPECT_EQ(r.top(), 0) << bar[i];
        EXPECT_GT(r.bottom(), top_edge->geometry().bottom()) << bar[i];
        EXPECT_GT(r.left(), left_edge->geometry().right()) << bar[i];
        if (i > 0) {
            EXPECT_GT(r.left(), find(bar[i - 1])->geometry().right()) << bar[i];
        }
        EXPECT_GT(layers.indexOf(find(bar[i])), layers.indexOf(top_edge)) << bar[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowLayout, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vellumar
