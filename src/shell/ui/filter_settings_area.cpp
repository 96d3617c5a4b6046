/*
 * Holds the controls for the filters' settings in frames stacked at one place, and turns their
 * contents into a FilterSettings on request. The constructor fills the text boxes from a default
 * FilterSettings and enters each frame in frames_, the list that show_only searches to switch
 * frames and eventFilter searches to reset hover colours. A click on a "Default" label reads all
 * the controls, lets default_label_click work on the result and writes it back. The controls are
 * the only store of the values, so what read_controls returns depends on the moment it is called.
 */
#include "shell/ui/filter_settings_area.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "shell/ui/click_label.h"

namespace vellumar {
namespace {

constexpr ColorRef kDefaultBack = 0x80C0FF;  // light orange
// Where the frames lie in the area, one over the other.
constexpr QRect kFramePlace{8, 24, 356, 258};

// No validator is attached: whatever is typed, even nothing or something that is no number, stays
// in the box, and read_controls passes it on as text.
QLineEdit* text_box(const char* name, const std::string& start, QWidget* parent) {
    auto* box = new QLineEdit(QString::fromStdString(start), parent);
    box->setObjectName(name);
    box->setFixedWidth(96);
    return box;
}

// Starts checked, so all three channels are on until the user clears one.
QCheckBox* channel_box(const char* name, const char* caption, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(true);
    return box;
}

// Puts `text` into the box only when it differs, so the caret of an unchanged box stays.
void put_text(QLineEdit* box, const std::string& text) {
    const QString q = QString::fromStdString(text);
    if (box->text() != q) box->setText(q);
}

}  // namespace

FilterSettingsArea::FilterSettingsArea(QWidget* parent) : QGroupBox("FilterSettings", parent) {
    setObjectName("Frame9");
    setStyleSheet("#Frame9 { font-weight: bold; }");
    // Beneath the frames: seen when none of them is.
    no_options = new QLabel("---No Options---", this);
    // Made before the frames, so it lies lowest: Qt stacks a later sibling above an earlier one.
    no_options->setObjectName("lblNoOptions");
    no_options->setAlignment(Qt::AlignCenter);
    no_options->setGeometry(kFramePlace);
    // The boxes start with what the filters read before the user types.
    const FilterSettings start;

    // The blocks with a "Default" label keep one order: add_frame makes the layout, the control
    // goes in, then add_default_label puts its label below and enters the frame in frames_. A
    // frame missing from frames_ would stay hidden, because show_only looks nowhere else.
    QFrame* f = add_frame("frmNeon", "Neon", "Brightness");
    neon = text_box("txtNeon", start.neon, f);
    f->layout()->addWidget(neon);
    add_default_label("frmNeon", "Label22", f);

    f = add_frame("frmBurn", "Burn", "Burnin Value");
    burn = text_box("txtburn", start.burn, f);
    f->layout()->addWidget(burn);
    add_default_label("frmBurn", "Label23", f);

    f = add_frame("frmGrayscale", "Grayscale",
                  "Channel to read from? 0=All  1=Red  2=Green  3=Blue");
    grayscale = new QComboBox(f);
    grayscale->setObjectName("cmbGrayscale");
    grayscale->addItems({"0", "1", "2", "3"});
    // With index -1 the current text is empty, and read_controls gives "" for it until an entry is
    // chosen.
    grayscale->setCurrentIndex(-1);  // start-up chooses "0"
    grayscale->setFixedWidth(96);
    f->layout()->addWidget(grayscale);
    add_default_label("frmGrayscale", "Label28", f);

    f = add_frame("frmBlacknWhite", "Black And White",
                  "The higher the value, the darker the image. 0-255");
    black_white = text_box("txtBlackNWhite", start.black_white, f);
    f->layout()->addWidget(black_white);
    add_default_label("frmBlacknWhite", "lblBNWdefault", f);

    f = add_frame("frmPixelize", "Pixelize", "Pixel Value");
    pixel = text_box("txtPixel", start.pixel, f);
    f->layout()->addWidget(pixel);
    add_default_label("frmPixelize", "Label31", f);

    f = add_frame("frmSponge", "Sponge", "Sponge Depth");
    sponge = text_box("txtSponge", start.sponge, f);
    f->layout()->addWidget(sponge);
    add_default_label("frmSponge", "Label32", f);

    f = add_frame("frmBGR", "Blur / Invert / Fog", "Channel Selection");
    red = channel_box("Cred", "Red", f);
    green = channel_box("Cgreen", "Green", f);
    blue = channel_box("Cblue", "Blue", f);
    for (QCheckBox* box : {red, green, blue}) f->layout()->addWidget(box);
    // Entered directly, since add_default_label does this only for frames that get a label.
    // eventFilter tests for the null.
    frames_.push_back({"frmBGR", f, nullptr});

    // Runs after all the controls are in, so the stretch comes last and takes up the free height
    // below them. The cast holds because add_frame gives each frame a QVBoxLayout; QLayout itself
    // has no addStretch.
    for (const SettingsFrame& s : frames_)
        static_cast<QVBoxLayout*>(s.frame->layout())->addStretch();
}

QFrame* FilterSettingsArea::add_frame(std::string_view name, const QString& title,
                                      const QString& prompt) {
    const QString object_name = QString::fromUtf8(name.data(), qsizetype(name.size()));
    auto* frame = new QFrame(this);
    frame->setObjectName(object_name);
    frame->setAutoFillBackground(true);  // hides "---No Options---" under it
    // The id selector keeps the colour to the frame; a rule without one would also reach the
    // labels and boxes inside it.
    frame->setStyleSheet("#" + object_name + " { background: #C0FFFF; }");
    frame->setGeometry(kFramePlace);
    // eventFilter needs both: tracking brings moves with no button held, and the filter lets the
    // area see them.
    frame->setMouseTracking(true);
    frame->installEventFilter(this);
    // An explicit hide outlasts the showing of the parent; without it every frame would appear
    // together with the area.
    frame->hide();
    auto* layout = new QVBoxLayout(frame);
    // Without margins, the title and prompt, each 356 wide like the frame, fill it from edge to
    // edge.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* title_bar = new QLabel(title, frame);
    title_bar->setObjectName(object_name + "Title");
    title_bar->setStyleSheet(
        "background: #FF8080; color: white; font-weight: bold; padding: 2px;"
        " border: 1px solid #3080A0;");
    title_bar->setFixedWidth(kFramePlace.width());
    layout->addWidget(title_bar);
    auto* prompt_label = new QLabel(prompt, frame);
    prompt_label->setObjectName(object_name + "Prompt");
    prompt_label->setWordWrap(true);
    prompt_label->setFixedWidth(kFramePlace.width());
    layout->addWidget(prompt_label);
    return frame;
}

// Both frames_ and the click handler keep only a view of frame_name, so its characters must
// outlive the area; the constructor passes string literals.
void FilterSettingsArea::add_default_label(std::string_view frame_name, const char* label_name,
                                           QFrame* frame) {
    auto* label = new ClickLabel(label_name, "Default", frame);
    label->set_colors(kDefaultBack);
    label->setFixedSize(64, 20);
    frame->layout()->addWidget(label);
    // Every "Default" label, the Sponge frame's too, turns white under the pointer; a move
    // over its frame brings the light orange back.
    connect(label, &ClickLabel::hovered, label, [label] { label->set_colors(colors::white); });
    connect(label, &ClickLabel::clicked, this, [this, frame_name] { default_clicked(frame_name); });
    frames_.push_back({frame_name, frame, label});
}

// Names must match exactly. One that fits no frame, such as "", leaves them all hidden and "---No
// Options---" in view.
void FilterSettingsArea::show_only(std::string_view frame) {
    // Hide first, so two frames are never shown at once.
    for (const SettingsFrame& s : frames_) {
        if (s.name != frame) s.frame->hide();
    }
    for (const SettingsFrame& s : frames_) {
        if (s.name == frame) s.frame->show();
    }
}

// Each call builds a new set, so later typing does not alter one already handed out.
FilterSettings FilterSettingsArea::read_controls() const {
    FilterSettings settings;
    settings.neon = neon->text().toStdString();
    settings.burn = burn->text().toStdString();
    settings.grayscale = grayscale->currentText().toStdString();
    settings.black_white = black_white->text().toStdString();
    settings.pixel = pixel->text().toStdString();
    settings.sponge = sponge->text().toStdString();
    settings.channels = {red->isChecked(), green->isChecked(), blue->isChecked()};
    return settings;
}

void FilterSettingsArea::default_clicked(std::string_view frame) {
    // The full set is read first, so fields that default_label_click leaves alone go back to their
    // controls unchanged. The channel boxes are not written back: their frame has no "Default"
    // label.
    FilterSettings settings = read_controls();
    default_label_click(frame, settings);
    put_text(neon, settings.neon);
    put_text(burn, settings.burn);
    // The combo box is not editable, so this picks the entry with that text; if there is none, the
    // choice stays as it was.
    grayscale->setCurrentText(QString::fromStdString(settings.grayscale));
    put_text(black_white, settings.black_white);
    put_text(pixel, settings.pixel);
    put_text(sponge, settings.sponge);
}

bool FilterSettingsArea::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        // Pixelize's frame too, like the others.
        for (const SettingsFrame& s : frames_) {
            // A move over a "Default" label is accepted there and does not climb to the frame, so
            // the white lasts until the pointer is off the label.
            if (s.frame == watched && s.default_label) s.default_label->set_colors(kDefaultBack);
        }
    }
    // The move is only observed: the base class lets it through, and the frame still receives it.
    return QGroupBox::eventFilter(watched, event);
}

}  // namespace vellumar
