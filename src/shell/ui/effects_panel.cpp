/*
 * Builds the Effects panel from controls at fixed coordinates and turns pointer, key and click
 * input into colour changes, signals or a new width. Hovering a button label paints it white, and
 * a move that reaches the panel itself paints it back. A new selection in the list goes through
 * effectlist_clicked to the settings area, which shows the matching frame. A double click or Enter
 * only emits a signal; whoever runs the filter can then ask selected_entry and settings_now for
 * the entry and its values.
 */
#include "shell/ui/effects_panel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>

#include "core/ui/overlay_panel.h"
#include "shell/ui/click_label.h"
#include "shell/ui/filter_settings_area.h"

namespace vellumar {
namespace {

// The bytes run blue, green, red from the top: 0x80C0FF is red FF, green C0, blue 80.
constexpr ColorRef kFlipBack = 0x80C0FF;    // light orange
constexpr ColorRef kRemoveBack = 0x0080FF;  // orange
constexpr int kPanelHeight = 336;
constexpr int kColumnLeft = 8;
constexpr int kColumnWidth = kEffectsCollapsedWidth - 2 * kColumnLeft;

ClickLabel* flip_label(const char* name, const char* caption, const char* tip, QWidget* parent) {
    auto* label = new ClickLabel(name, caption, parent);
    label->setToolTip(tip);
    label->set_colors(kFlipBack);
    return label;
}

}  // namespace

EffectsPanel::EffectsPanel(QWidget* parent) : QFrame(parent) {
    style_overlay_panel(*this, "frmEffects");
    // Without tracking, Qt sends moves only while a button is held, and a plain pointer move would
    // not reset the hover colours.
    setMouseTracking(true);
    // The title bar spans the panel at either width; the rest sits where it is put, so the
    // settings area is simply cut off while the panel is collapsed.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    add_title_bar(*this, *layout, "Effects", "lblEffectsTitle");
    layout->addStretch();

    flip_right = flip_label("cmdMirror1", "Flip Right", "Flip Horizontally", this);
    flip_up = flip_label("cmdFlip", "Flip Up", "Flip Vertically", this);
    remove_label = new ClickLabel("Label19", "Remove", this);
    remove_label->setToolTip("Removes applied filters");
    remove_label->set_colors(kRemoveBack);
    flip_right->setGeometry(kColumnLeft, 36, kColumnWidth, 22);
    flip_up->setGeometry(kColumnLeft, 62, kColumnWidth, 22);
    remove_label->setGeometry(kColumnLeft, 92, kColumnWidth, 22);
    // Under the pointer each turns white; the panel's background brings the colour back.
    for (ClickLabel* label : {flip_right, flip_up, remove_label}) {
        connect(label, &ClickLabel::hovered, label, [label] { label->set_colors(colors::white); });
    }

    auto* caption = new QLabel("Filters", this);
    caption->setObjectName("lblFilters");
    caption->setStyleSheet("font-weight: bold; color: #205070;");
    caption->setGeometry(kColumnLeft, 120, kColumnWidth, 16);
    effect_list = new QListWidget(this);
    effect_list->setObjectName("Effectlist");
    effect_list->setToolTip("Dbl-Click to apply filter");
    effect_list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const FilterEntry& e : kFilterEntries) {
        effect_list->addItem(QString::fromUtf8(e.text.data(), qsizetype(e.text.size())));
    }
    effect_list->setGeometry(kColumnLeft, 138, kColumnWidth, 160);
    effect_list->viewport()->setMouseTracking(true);
    // Mouse events arrive at the list's viewport and key events at the list itself, so the filter
    // sits on both. eventFilter reads effect_list, which must be set before this.
    effect_list->viewport()->installEventFilter(this);
    effect_list->installEventFilter(this);  // Enter runs the entry, as a double click
    connect(effect_list, &QListWidget::itemSelectionChanged, this,
            &EffectsPanel::effectlist_clicked);

    filter_settings_link = new ClickLabel("lblFiltersettings", "Filter Settings", this);
    filter_settings_link->setStyleSheet("color: #205070;");
    filter_settings_link->setGeometry(kColumnLeft, 304, kColumnWidth, 22);
    underline_filter_settings(false);
    connect(filter_settings_link, &ClickLabel::hovered, this,
            [this] { underline_filter_settings(true); });
    connect(filter_settings_link, &ClickLabel::clicked, this,
            &EffectsPanel::filter_settings_clicked);

    settings_area = new FilterSettingsArea(this);
    // Sized for the open width, with 8 pixels free at the right; 36 + (336 - 44) = 328 leaves 8
    // below as well.
    settings_area->setGeometry(kFilterSettingsLeft, 36, kEffectsOpenWidth - kFilterSettingsLeft - 8,
                               kPanelHeight - 44);
    set_panel_width(kCollapsedWidth);
}

void EffectsPanel::set_panel_width(int width) { setFixedSize(width, kPanelHeight); }

std::string EffectsPanel::selected_entry() const {
    // The selection counts here, not the current item, which can exist unselected. Single
    // selection leaves at most one entry, so the first is the whole answer.
    const QList<QListWidgetItem*> selected = effect_list->selectedItems();
    return selected.isEmpty() ? std::string() : selected.first()->text().toStdString();
}

FilterSettings EffectsPanel::settings_now() const { return settings_area->read_controls(); }

void EffectsPanel::effectlist_clicked() {
    const std::optional<std::string_view> frame = settings_frame_of(selected_entry());
    // No value leaves the frame now shown as it is; an empty name is a value and hides them all.
    if (frame) settings_area->show_only(*frame);
}

void EffectsPanel::filter_settings_clicked() {
    set_panel_width(filter_settings_click(filter_settings_open_));
}

void EffectsPanel::underline_filter_settings(bool on) {
    QFont font = filter_settings_link->font();
    // The constructor asks for no underline on a font that may have none already; the bold test
    // lets that call through, so the font still becomes bold.
    if (font.underline() == on && font.bold()) return;  // pointer moves repeat it
    font.setBold(true);
    font.setUnderline(on);
    filter_settings_link->setFont(font);
}

// A ClickLabel accepts the moves over it, so one that arrives here means the pointer is off the
// labels and each can take its resting look.
void EffectsPanel::mouseMoveEvent(QMouseEvent* event) {
    QFrame::mouseMoveEvent(event);
    underline_filter_settings(false);
    flip_right->set_colors(kFlipBack);
    flip_up->set_colors(kFlipBack);
    remove_label->set_colors(kRemoveBack);
    emit backgroundHovered();
}

bool EffectsPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == effect_list && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit effectlistDoubleClicked();
            // Taken here, so the list does not act on the key too; other keys, the arrows
            // included, go on to it.
            return true;
        }
    }
    if (watched == effect_list->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            // Remove lies just above the list, so a move over the entries also ends its white.
            remove_label->set_colors(kRemoveBack);
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            // The press before it has already selected the entry under the pointer.
            emit effectlistDoubleClicked();
        }
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace vellumar
