// The main window's left panel: the image buttons over their pressed pictures, the dashed
// separators between the groups, the picture at its foot with the "Settings" link over it,
// and the command buttons beyond its visible width that the image buttons stand for.

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <vector>

#include "core/ui/surface_view.h"
#include "shell/ui/click_label.h"
#include "shell/ui/image_button.h"
#include "shell/ui/line_shape.h"
#include "shell/ui/main_window.h"
#include "shell/ui/main_window_layout.h"
#include "shell/ui/slot_display.h"
#include "shell/ui/window_art.h"

namespace vellumar {

using namespace layout;

namespace {

constexpr ColorRef kSeparatorGreen = 0x00A000;
constexpr int kSeparatorLeft = 8;
constexpr int kSeparatorThickness = 2;
// The separators' heights: Save | mode options | Tile Assign and the tile sets | Preview.
constexpr struct {
    const char* name;
    int y;
} kSeparators[] = {{"Line3", 139}, {"Line4", 174}, {"Line5", 404}};
constexpr int kPanelPictureHeight = 170;
constexpr int kSettingsShapeHeight = 30;
constexpr int kSettingsShapeBottom = 10;  // above the panel's foot
// The command buttons lie in a column this far right of the panel's visible width.
constexpr int kHiddenColumn = kLeftPanelWidth + 10;

}  // namespace

void MainWindow::build_left_panel() {
    left_panel_ = new QFrame(central_);
    left_panel_->setObjectName("Picture3");
    left_panel_->setAutoFillBackground(true);
    left_panel_->setPalette(central_->palette());
    left_panel_->setMouseTracking(true);
    left_panel_->installEventFilter(this);
    left_panel_->setGeometry(0, 0, kLeftPanelWidth, height());

    // First, so that everything else of the panel lies over it.
    panel_picture_ = new QLabel(left_panel_);
    panel_picture_->setObjectName("Image14");
    panel_picture_->setPixmap(panel_picture(editor_.app_dir()));
    panel_picture_->setAlignment(Qt::AlignBottom | Qt::AlignHCenter);
    panel_picture_->setMouseTracking(true);
    panel_picture_->installEventFilter(this);

    add_image_button(
        "imgNewMap", "imgNewMap2", ButtonGlyph::NewMap, "New Map", 8, [this] { new_map_clicked(); },
        "new.wav");

    for (const auto& s : kSeparators) {
        auto* line = new LineShape(s.name, kSeparatorGreen, Qt::DashLine, left_panel_);
        line->setGeometry(kSeparatorLeft, s.y, kLeftPanelWidth - 2 * kSeparatorLeft,
                          kSeparatorThickness);
    }

    settings_shape_ = new QFrame(left_panel_);
    settings_shape_->setObjectName("Shape1");
    settings_shape_->resize(kLeftPanelWidth - 20, kSettingsShapeHeight);
    // The link keeps its pointer moves from the panel, whose reset would undo its green.
    settings_link_ = new ClickLabel("lblSettings", "Settings", left_panel_);
    settings_link_->resize(kLeftPanelWidth - 24, kSettingsShapeHeight - 4);
    set_settings_link_colour(colors::orange);
    connect(settings_link_, &ClickLabel::hovered, this, [this] {
        set_settings_link_colour(colors::green);
        restore_slot_captions();
    });
    connect(settings_link_, &ClickLabel::clicked, this, &MainWindow::settings_clicked);
}

ImageButton* MainWindow::add_image_button(const QString& name, const QString& pressed_name,
                                          ButtonGlyph glyph, const QString& caption, int y,
                                          std::function<void()> operation, const char* cue) {
    auto* button = new ImageButton(name, pressed_name, kButtonSize, left_panel_);
    button_pictures_->ask(button, glyph, caption);
    button->place(6, y);
    connect(button, &ImageButton::released, this, [this, button, operation, cue] {
        operation();
        button->restore();
        editor_.sound().play_cue(cue);
    });
    return button;
}

void MainWindow::build_hidden_commands() {
    struct Hidden {
        QString name;
        QString caption;
        std::function<void()> click;
    };
    std::vector<Hidden> hidden = {
        {"Command8", "New Map", [this] { new_map_clicked(); }},
        {"Command6", "Open", [this] { editor_.open_clicked(); }},
        {"Command7", "Save", [this] { editor_.save_clicked(); }},
        {"Cmdtileassign", "Tile Assign", [this] { tile_assign_clicked(); }},
    };
    for (int i = 0; i < 5; ++i) {
        hidden.push_back({QString("Mapbutton_%1").arg(i), QString("Tile Set %1").arg(i + 1),
                          [this, i] { open_tileset_window(i); }});
    }
    hidden.push_back({"zoom", "View Zoom Out", [this] { show_preview(); }});

    int y = 8;
    for (const Hidden& h : hidden) {
        auto* button = new QPushButton(h.caption, left_panel_);
        button->setObjectName(h.name);
        button->setGeometry(kHiddenColumn, y, 90, 24);
        button->setFocusPolicy(Qt::NoFocus);  // unseen: a key must not press it
        connect(button, &QPushButton::clicked, this, h.click);
        y += 28;
    }
}

// The picture and the "Settings" link keep to the panel's foot; the picture gives up its
// top (sky) rather than cover the slot displays when the window is short.
void MainWindow::place_panel_foot(int panel_height) {
    const int displays_bottom = slot_views_[0]->geometry().bottom() + 1;
    const int picture_top = std::max(displays_bottom + 4, panel_height - kPanelPictureHeight);
    panel_picture_->setGeometry(0, picture_top, kLeftPanelWidth,
                                std::max(0, panel_height - picture_top));
    const int shape_top = panel_height - kSettingsShapeHeight - kSettingsShapeBottom;
    settings_shape_->move(10, shape_top);
    settings_link_->move(12, shape_top + 2);
}

}  // namespace vellumar
