/*
 * Lays out the paint panel at fixed pixel positions and hands the user's choices to a
 * PaintPanelHost, which decides what they mean. Buttons and option groups report through Qt
 * signals, while the combo's keys and the labels that work as buttons come in through eventFilter.
 * After a tool or colour event the panel asks the host again and restyles only what differs from
 * the colours it last showed; a brush option's size text comes back from the host call itself. The
 * host is queried during construction and kept by reference, so it must be able to answer by then
 * and must outlive the panel.
 */
#include "paint/ui/paint_panel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <span>

#include "core/ui/qt_colors.h"
#include "paint/paint_options.h"
#include "paint/ui/tool_icons.h"

namespace vellumar {
namespace {

// Where the panel's parts lie, in panel pixels: the "Tools" column at the left, the other
// frames stacked beside it.
constexpr int kToolsWidth = 43;
constexpr int kToolTop = 17;
// One button of 22 pixels and a gap of 1. Fourteen rows end at 17 + 23 * 13 + 22 = 338, inside the
// Tools frame's height of 344; a fifteenth would need a taller frame.
constexpr int kToolStep = 23;
constexpr QSize kToolSize{26, 22};
constexpr int kRippleWidth = 10;
constexpr int kIconSide = 18;
constexpr int kSideLeft = 46;
constexpr int kSideWidth = 93;
constexpr int kOptionTop = 16;
constexpr int kOptionStep = 17;
constexpr int kColorBox = 30;

// A caption's place in these two arrays is the id its button sends to the host, so reordering them
// changes what a click selects.
const char* const kBrushCaptions[5] = {"Small", "Medium", "Large", "X-Large", "Huge"};
const char* const kFillCaptions[7] = {"Solid",         "Horizontal", "Vertical",      "Up Diagonal",
                                      "Down Diagonal", "Cross",      "Cross Diagonal"};

QGroupBox* frame(const char* name, const char* title, QRect where, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(name);
    box->setGeometry(where);
    return box;
}

// A column of option buttons <name>_0, <name>_1, ... in `box`, one per caption, as one
// group whose ids are the indices.
QButtonGroup* option_column(const char* name, std::span<const char* const> captions, int width,
                            QGroupBox* box, QObject* owner) {
    // The group only ties the buttons together and belongs to `owner`; the buttons themselves
    // belong to `box`, which places and deletes them.
    auto* group = new QButtonGroup(owner);
    for (int i = 0; i < int(captions.size()); ++i) {
        auto* option = new QRadioButton(captions[std::size_t(i)], box);
        option->setObjectName(QString("%1_%2").arg(name).arg(i));
        option->setGeometry(5, kOptionTop + kOptionStep * i, width, kOptionStep);
        group->addButton(option, i);
    }
    return group;
}

void set_tool_look(QPushButton& button, ColorRef back) {
    button.setStyleSheet("QPushButton { background: " + css_color(back) +
                         "; border: 1px solid #507890; border-radius: 2px; }"
                         "QPushButton:pressed { border: 2px solid #203848; }");
}

// The focus frame shows where Space and Enter go.
constexpr const char* kFocusLook = "QLabel:focus { border: 2px dotted #1030C0; }";

// setStyleSheet replaces the whole sheet, so the focus rule has to be added again with each new
// colour or the keyboard frame would vanish.
void set_box_look(QLabel& box, ColorRef back) {
    box.setStyleSheet("QLabel { background: " + css_color(back) + "; border: 1px solid #203040; }" +
                      kFocusLook);
}

// A click on a label that works as a button: the left button's release, or Space or Enter
// let go while it has the keyboard.
bool left_click(QEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        // A held key sends repeated releases marked as auto-repeat; skipping them makes one long
        // press count as one click.
        return !key->isAutoRepeat() &&
               (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return ||
                key->key() == Qt::Key_Enter);
    }
    if (event->type() != QEvent::MouseButtonRelease) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    return mouse->button() == Qt::LeftButton;
}

}  // namespace

PaintPanel::PaintPanel(PaintPanelHost& host, QWidget* parent) : QFrame(parent), host_(host) {
    setObjectName("FramePaint");
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, to_qcolor(colors::light_cyan));
    setPalette(palette);
    setStyleSheet(
        "QGroupBox { font-size: 10px; font-weight: bold; border: 1px solid #6090a8;"
        " border-radius: 3px; margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; left: 4px; padding: 0 2px; }"
        "QRadioButton { font-size: 9px; spacing: 2px; }"
        "QRadioButton::indicator { width: 11px; height: 11px; }");
    build_tools();
    // Must come before the parts with filtered labels: eventFilter dereferences sizes_ for
    // whatever object it is given, and styling a colour box already sends it events.
    build_brush_sizes();
    build_colors();
    build_fill_types();

    preview_ = new QLabel("PREVIEW ", this);
    preview_->setObjectName("cmdPreview2");
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setStyleSheet(
        QString("QLabel { color: #0000FF; font-weight: bold; text-decoration: underline; }") +
        kFocusLook);
    preview_->setCursor(Qt::PointingHandCursor);
    preview_->setFocusPolicy(Qt::TabFocus);
    preview_->setGeometry(0, 350, kSideLeft + kSideWidth, 20);
    preview_->installEventFilter(this);
    resize(kSideLeft + kSideWidth + 1, 372);
}

void PaintPanel::build_tools() {
    auto* tools = frame("Frame12", "Tools", {2, 0, kToolsWidth, 344}, this);
    int row = 0;
    for (const ToolButton& t : tool_buttons()) {
        auto* button = new QPushButton(tools);
        button->setObjectName(QString("cmdTool_%1").arg(t.index));
        button->setToolTip(t.tooltip);
        button->setIcon(tool_icon(t.index, kIconSide));
        button->setIconSize({kIconSide, kIconSide});
        // The row is counted apart from the tool's index, so gaps in the indices leave no gaps in
        // the column.
        button->setGeometry(QRect({2, kToolTop + kToolStep * row}, kToolSize));
        button->setFocusPolicy(Qt::TabFocus);  // a click leaves the keyboard where it was
        // The index is captured by value because `t` is gone when the click arrives.
        connect(button, &QPushButton::clicked, this, [this, i = t.index] { tool_clicked(i); });
        tools_[std::size_t(t.index)] = button;
        ++row;
    }
    // Runs after the tool loop, since each ripple button takes its place from its tool: right() is
    // 2 + 26 - 1 = 27, so it starts at 28, flush against the tool.
    for (const RippleButton& r : ripple_buttons()) {
        QPushButton* tool = tools_[std::size_t(r.tool_index)];
        auto* button = new QPushButton(">", tools);
        button->setObjectName(QString("cmdRipple%1").arg(r.number));
        button->setGeometry(tool->geometry().right() + 1, tool->y(), kRippleWidth,
                            kToolSize.height());
        button->setStyleSheet("font-size: 9px; font-weight: bold; padding: 0;");
        button->setFocusPolicy(Qt::TabFocus);
        connect(button, &QPushButton::clicked, this,
                [this, n = r.number] { host_.ripple_clicked(n); });
    }
    show_tool_colors();
}

void PaintPanel::build_brush_sizes() {
    auto* box = frame("Frame14", "Brush Size", {kSideLeft, 0, kSideWidth, 132}, this);
    brush_options_ = option_column("optBrush", kBrushCaptions, kSideWidth - 8, box, this);
    connect(brush_options_, &QButtonGroup::idClicked, this, &PaintPanel::brush_option_clicked);
    sizes_ = new QComboBox(box);
    sizes_->setObjectName("cboSize");
    // Has to precede the use of lineEdit() below, which is null while a combo is not editable.
    sizes_->setEditable(true);
    sizes_->setInsertPolicy(QComboBox::NoInsert);  // typing a size does not grow the list
    sizes_->setGeometry(5, kOptionTop + kOptionStep * 5 + 4, kSideWidth - 10, 22);
    // activated comes only from a user's pick, so setting the index or text in code does not reach
    // size_chosen.
    connect(sizes_, &QComboBox::activated, this, &PaintPanel::size_chosen);
    // The keyboard focus stays on the combo, which hands each key to its line edit by a
    // direct call that no event filter sees: a user's keys are watched on the combo, keys
    // sent to the line edit itself on the line edit.
    sizes_->installEventFilter(this);
    sizes_->lineEdit()->installEventFilter(this);
}

void PaintPanel::build_colors() {
    auto* box = frame("Frame11", "Color", {kSideLeft, 134, kSideWidth, 66}, this);
    const char* names[2] = {"picColorL", "picColorR"};
    const QPoint corners[2] = {{12, 15}, {32, 29}};  // the right box lower right, behind
    // Later siblings lie on top, so the right box is made first and the left one covers their
    // overlap, x 32 to 41 and y 29 to 44.
    for (int i = 1; i >= 0; --i) {
        auto* color_box = new QLabel(box);
        color_box->setObjectName(names[i]);
        color_box->setGeometry(QRect(corners[i], QSize(kColorBox, kColorBox)));
        color_box->setCursor(Qt::PointingHandCursor);
        color_box->setFocusPolicy(Qt::TabFocus);
        color_box->installEventFilter(this);
        color_boxes_[i] = color_box;
    }
    show_colors();
}

void PaintPanel::build_fill_types() {
    auto* box = frame("Frame13", "Fill Type", {kSideLeft, 202, kSideWidth, 142}, this);
    fill_types_ = option_column("optFillType", kFillCaptions, kSideWidth - 7, box, this);
    connect(fill_types_, &QButtonGroup::idClicked, this, &PaintPanel::fill_type_clicked);
}

// Appends without clearing, so it is to be called once; a second call would list every size twice.
void PaintPanel::fill_size_list() {
    for (int size = 1; size <= 100; ++size) sizes_->addItem(QString::number(size));
    sizes_->setCurrentIndex(0);
}

// click() emits the groups' idClicked, so both host calls run and the size text becomes the one
// the host returns.
void PaintPanel::select_first_options() {
    brush_options_->button(0)->click();
    fill_types_->button(0)->click();
}

void PaintPanel::show_first_options(const QString& size_text) {
    // setChecked moves the mark without emitting idClicked, so the host is not called again.
    brush_options_->button(0)->setChecked(true);
    fill_types_->button(0)->setChecked(true);
    const QSignalBlocker quiet(sizes_);  // not a choice in the list
    sizes_->setCurrentText(size_text);
}

// Editor::start_up assigns the paint colours without telling the panel, so a panel built before it
// needs this call afterwards. The cache starts at kNoPixel, which makes the first real colour
// differ and get drawn.
void PaintPanel::show_colors() {
    const ColorRef colours[2] = {host_.paint_color(SlotSide::Left),
                                 host_.paint_color(SlotSide::Right)};
    for (int i = 0; i < 2; ++i) {
        if (colours[i] == box_colors_[i]) continue;
        box_colors_[i] = colours[i];
        set_box_look(*color_boxes_[i], colours[i]);
    }
}

ColorRef PaintPanel::color_box_color(SlotSide side) const {
    return box_colors_[side == SlotSide::Left ? 0 : 1];
}

// Gives the colour last shown, not a fresh answer from the host; an index outside the slots gives
// kNoPixel instead of reading past the array.
ColorRef PaintPanel::tool_button_back_color(int index) const {
    return index >= 0 && index < kToolIndexSlots ? tool_colors_[std::size_t(index)] : kNoPixel;
}

// --- Events ------------------------------------------------------------------------------

void PaintPanel::tool_clicked(int index) {
    host_.tool_clicked(index);
    show_tool_colors();
}

// Goes through all tools, not just the clicked one, because a click can also change the look of
// the tool used before. Needs tools_ filled, so build_tools calls it last.
void PaintPanel::show_tool_colors() {
    for (const ToolButton& t : tool_buttons()) {
        const ColorRef back = host_.tool_button_color(t.index);
        ColorRef& shown = tool_colors_[std::size_t(t.index)];
        if (back == shown) continue;
        shown = back;
        set_tool_look(*tools_[std::size_t(t.index)], back);
    }
}

void PaintPanel::brush_option_clicked(int index) {
    const std::string text = host_.brush_option_clicked(index);
    const QSignalBlocker quiet(sizes_);  // not a choice in the list
    sizes_->setCurrentText(QString::fromStdString(text));
}

void PaintPanel::size_chosen() {
    // No option stays selected once a size is typed or chosen in the list.
    brush_options_->setExclusive(false);
    // An exclusive group refuses to uncheck its checked button, hence the switch around this loop.
    // setChecked emits no idClicked, so brush_option_clicked does not run and overwrite the typed
    // size.
    for (QAbstractButton* option : brush_options_->buttons()) option->setChecked(false);
    brush_options_->setExclusive(true);
    host_.brush_size_typed(sizes_->currentText().toStdString());
}

void PaintPanel::fill_type_clicked(int index) { host_.fill_type_clicked(index); }

void PaintPanel::color_box_clicked(SlotSide side) {
    host_.color_box_clicked(side);
    show_colors();
}

bool PaintPanel::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == sizes_ || watched == sizes_->lineEdit()) &&
        event->type() == QEvent::KeyRelease) {
        // Runs on each key's release, when the text already holds the key: typing 25 into an
        // emptied box sends "2" and then "25". The event is not consumed, so the combo still
        // handles it.
        size_chosen();
    } else if (watched == color_boxes_[0] && left_click(event)) {
        color_box_clicked(SlotSide::Left);
        // True ends the event here, so the label does not handle it too; events that are not
        // clicks fall through to the base class.
        return true;
    } else if (watched == color_boxes_[1] && left_click(event)) {
        color_box_clicked(SlotSide::Right);
        return true;
    } else if (watched == preview_ && left_click(event)) {
        emit previewClicked();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

}  // namespace vellumar
