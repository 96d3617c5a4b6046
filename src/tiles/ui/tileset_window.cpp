/*
 * Puts a TilesetWindowModel on screen: a scrolled bitmap with a selection square, four bars with
 * labels, a presets frame and a row for choosing the transparency colour. The constructor builds
 * the widgets, shows the window if the bitmap loaded, and starts a timer for the restore step.
 * After that, an input goes to the model first and the widgets are then refreshed from what the
 * model holds, with signals blocked where a refresh would otherwise come back as input. Effects
 * outside the window leave as signals. Closing is one of them: the window asks its owner with
 * closeRequested and does not close itself.
 */
#include "tiles/ui/tileset_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QWindow>

#include "core/number_rules.h"
#include "core/ui/surface_view.h"
#include "tiles/ui/tileset_window_parts.h"

namespace vellumar {
namespace {

constexpr int kTitleHeight = 17;
// In window coordinates, like bitmap_top_: 16 is one pixel above the viewport's top at 17, so
// place_bitmap() first puts the bitmap at -1.
constexpr int kBitmapStartTop = 16;   // where the bitmap is first placed
constexpr int kPanelTop = 424;        // the bottom panel
constexpr int kScrollThickness = 16;  // VScroll1
// HScroll1 ends where VScroll1's value 0 puts the bitmap.
constexpr int kTopScrollHeight = 24 - kTitleHeight;
constexpr int kViewportWidth = kTilesetViewportWidth;
constexpr int kViewportHeight = kTilesetViewportHeight;
// The model states the viewport's size on its own; these two stop the build if the layout here
// drifts from it: 646 - 16 = 630 and 424 - 17 = 407.
static_assert(kViewportWidth == kTilesetWindowWidth - kScrollThickness);
static_assert(kViewportHeight == kPanelTop - kTitleHeight);
constexpr int kRestoreDelayMs = 1;  // the restore step, a moment after the opening
constexpr int kBlinkMs = 500;
constexpr int kShownLeft = 310;

const QColor kPanelColour = to_qcolor(colors::light_cyan);

QString qs(const std::string& text) { return QString::fromStdString(text); }

void set_swatch(QLabel* swatch, const QColor& colour) {
    // A label paints its Window colour only with autoFillBackground on, which build_colour_row
    // sets for both swatches.
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, colour);
    swatch->setPalette(palette);
}

// Flat buttons in one colour, so the colour the rules give is the colour on screen.
void set_button_colour(QPushButton* button, ColorRef colour) {
    // darker(150) divides the brightness by 1.5, so a white button (255) gets a border and a
    // pressed face of 170.
    QColor c = to_qcolor(colour);
    button->setStyleSheet(QString("QPushButton { background-color: %1; color: black;"
                                  " border: 1px solid %2; border-radius: 3px; }"
                                  "QPushButton:pressed { background-color: %2; }"
                                  "QPushButton:disabled { color: #707070; }")
                              .arg(c.name(), c.darker(150).name()));
}

QScrollBar* make_bar(QWidget* parent, const char* name, Qt::Orientation orientation,
                     const TilesetBar& bar, int large_step, QRect geometry) {
    auto* scroll = new QScrollBar(orientation, parent);
    scroll->setObjectName(name);
    // The range goes in before the value: a new scroll bar runs from 0 to 99 and would cut a
    // larger value to fit.
    scroll->setRange(bar.minimum, bar.maximum);
    scroll->setValue(bar.value);
    scroll->setSingleStep(1);
    scroll->setPageStep(large_step);
    scroll->setGeometry(geometry);
    return scroll;
}

}  // namespace

TilesetWindow::TilesetWindow(std::shared_ptr<TilesetWindowModel> model, TimerPort& timers,
                             QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      model_(std::move(model)),
      restore_timer_(timers.make_timer("TilesetRestore", true, [this] { run_restore_step_now(); })),
      blink_timer_(timers.make_timer("TCChage", false, [this] { blink_tick(); })),
      bitmap_top_(kBitmapStartTop) {
    // The builders run before anything that can call back into the window, because the handlers
    // use the widgets without a null check. Later children lie above earlier ones, which puts the
    // presets frame on top.
    setObjectName("Mapsform");
    setWindowTitle("Tiles");
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    build_bitmap_area();
    build_bottom_panel();
    build_title_strip();
    build_presets();
    // Needed before show_opened(), which centres the window by its height.
    set_window_height(kTilesetWindowHeight);

    show_opened();
    // Started even when the bitmap did not load and the window stays hidden.
    restore_timer_->start(kRestoreDelayMs);
}

TilesetWindow::~TilesetWindow() {
    // The model, and its bitmap, may go before ~QWidget deletes the children: the view
    // showing the bitmap goes first.
    delete viewport_;
}

void TilesetWindow::show_opened() {
    title_->setText(qs(model_->title()));
    // The title is set by now, but the window stays hidden and the scroll ranges stay at 0.
    if (!model_->loaded()) return;
    background_->sync();
    // The fallback when Qt reports no primary screen. On a screen 1080 high the window's top goes
    // to (1080 - 471) / 2 = 304.
    QRect screen(0, 0, 800, 600);
    if (QScreen* primary = QGuiApplication::primaryScreen()) screen = primary->geometry();
    move(screen.left() + kShownLeft, screen.top() + (screen.height() - height()) / 2);
    show();
    // Both bars stand at 0, so widening their ranges emits no valueChanged and the bitmap keeps
    // its starting place until the first scroll.
    vscroll_->setMaximum(model_->scroll().vertical_max);
    hscroll_->setMaximum(model_->scroll().horizontal_max);
}

void TilesetWindow::run_restore_step_now() {
    restore_timer_->stop();  // run early, it does not run again on the tick
    // False when the step ran before or the slot was already stored for closing; the widgets then
    // stay as they are.
    if (!model_->restore_step()) return;
    raise();
    emit slotsChanged();
    // Goes through change_bars so that labels and square follow the restored values. If Height or
    // Width differs from before, slotsChanged goes out a second time.
    change_bars([&] { model_->restore_bars(); });
    // The tick comes from the model, so toggled has nothing to write back.
    QSignalBlocker quiet(hold_);
    hold_->setChecked(model_->hold_proportions);
}

// ---- Building -------------------------------------------------------------------------

QLabel* TilesetWindow::add_label(QWidget* parent, const char* name, const QString& text,
                                 QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

void TilesetWindow::build_title_strip() {
    auto* strip = new QWidget(this);
    strip->setObjectName("titleStrip");
    strip->setGeometry(0, 0, kTilesetWindowWidth, kTitleHeight);
    strip->setAutoFillBackground(true);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, QColor(24, 44, 110));
    palette.setColor(QPalette::WindowText, Qt::white);
    strip->setPalette(palette);

    title_ = add_label(strip, "lbltitle", "", QRect(0, 0, kTilesetWindowWidth - 36, kTitleHeight));
    title_->setIndent(6);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    title_->installEventFilter(this);

    // The close button stands at 629 and the other two at 612, clear of the title, which ends at
    // 610. Collapse and expand share one place because one of them is hidden at a time.
    int right = kTilesetWindowWidth - 17;
    crop_ = new TitleButton("lblcrop", TitleGlyph::Collapse, strip);
    expand_ = new TitleButton("lblcrop2", TitleGlyph::Expand, strip);
    quit_ = new TitleButton("lblquit", TitleGlyph::Close, strip);
    crop_->move(right - 17, 1);
    expand_->move(right - 17, 1);
    quit_->move(right, 1);
    expand_->hide();
    connect(crop_, &TitleButton::released, this, &TilesetWindow::crop_released);
    connect(expand_, &TitleButton::released, this, &TilesetWindow::expand_released);
    connect(quit_, &TitleButton::released, this, &TilesetWindow::quit_released);
}

void TilesetWindow::build_bitmap_area() {
    // The bitmap is clipped to the area between the title strip and the bottom panel.
    viewport_ = new QWidget(this);
    viewport_->setObjectName("bitmapArea");
    viewport_->setGeometry(0, kTitleHeight, kViewportWidth, kViewportHeight);
    viewport_->setAutoFillBackground(true);
    QPalette palette = viewport_->palette();
    palette.setColor(QPalette::Window, QColor(96, 100, 110));
    viewport_->setPalette(palette);

    // The view works on the model's own bitmap rather than a copy held here, which is why the
    // destructor deletes it early.
    background_ = new SurfaceView(model_->bitmap(), viewport_);
    background_->setObjectName("background");
    // Without tracking, moves arrive only while a button is held and the square would not follow a
    // free pointer.
    background_->setMouseTracking(true);
    place_bitmap();
    connect(background_, &SurfaceView::mouseMoved, this,
            [this](MouseButton, float x, float y) { bitmap_moved(x, y); });
    connect(background_, &SurfaceView::mousePressed, this, &TilesetWindow::bitmap_pressed);

    // A child of the bitmap's view, so it scrolls with the bitmap and takes its geometry in bitmap
    // pixels.
    square_ = new SelectionSquare(background_);
    show_square();
    marker_ = new ColourMarker(background_);
    marker_->hide();
    // While a colour is being chosen the marker sits at the pointer, over the bitmap, so its moves
    // are passed to the same handler as the view's.
    connect(marker_, &ColourMarker::moved, this, &TilesetWindow::bitmap_moved);
    connect(marker_, &ColourMarker::clicked, this, &TilesetWindow::marker_clicked);

    hscroll_ = new QScrollBar(Qt::Horizontal, this);
    hscroll_->setObjectName("HScroll1");
    // Created after the viewport and so above it, covering its top 7 pixels (17 to 24).
    hscroll_->setGeometry(0, kTitleHeight, kViewportWidth, kTopScrollHeight);
    hscroll_->setRange(0, 0);
    hscroll_->setSingleStep(5);
    hscroll_->setPageStep(20);
    connect(hscroll_, &QScrollBar::valueChanged, this, &TilesetWindow::hscroll_changed);

    vscroll_ = new QScrollBar(Qt::Vertical, this);
    vscroll_->setObjectName("VScroll1");
    vscroll_->setGeometry(kViewportWidth, kTitleHeight, kScrollThickness, kViewportHeight);
    vscroll_->setRange(0, 0);
    vscroll_->setSingleStep(6);
    vscroll_->setPageStep(10);
    connect(vscroll_, &QScrollBar::valueChanged, this, &TilesetWindow::vscroll_changed);
}

void TilesetWindow::build_bottom_panel() {
    panel_ = new QWidget(this);
    panel_->setObjectName("bottomPanel");
    // 545 - 424 = 121 pixels high, though the normal window shows just the first 47. The colour
    // row waits below the edge, and changing the window's height reveals it.
    panel_->setGeometry(0, kPanelTop, kTilesetWindowWidth, kTilesetWindowPickingHeight - kPanelTop);
    panel_->setAutoFillBackground(true);
    QPalette palette = panel_->palette();
    palette.setColor(QPalette::Window, kPanelColour);
    palette.setColor(QPalette::WindowText, QColor(20, 30, 60));
    panel_->setPalette(palette);
    panel_->installEventFilter(this);

    // Two rows of bars, each with its label to the left.
    height_label_ = add_label(panel_, "lblSize", "", QRect(6, 4, 92, 17));
    height_bar_ =
        make_bar(panel_, "scrSize", Qt::Horizontal, model_->height_bar(), 5, QRect(98, 4, 100, 17));
    width_label_ = add_label(panel_, "lblWidth", "", QRect(210, 4, 110, 17));
    width_bar_ = make_bar(panel_, "scrSizeW", Qt::Horizontal, model_->width_bar(), 5,
                          QRect(320, 4, 100, 17));
    snap_label_ = add_label(panel_, "lblSnap", "", QRect(6, 25, 92, 17));
    snap_bar_ = make_bar(panel_, "scrDivide", Qt::Horizontal, model_->snap_bar(), 5,
                         QRect(98, 25, 100, 17));
    margin_label_ = add_label(panel_, "lblMargin", "", QRect(210, 25, 110, 17));
    margin_bar_ = make_bar(panel_, "scrMargin", Qt::Horizontal, model_->margin_bar(), 1,
                           QRect(320, 25, 100, 17));
    for (QLabel* label : {height_label_, width_label_, snap_label_, margin_label_}) {
        label->installEventFilter(this);
    }
    // Connected after make_bar has set the values, so that building the bars runs no rule.
    connect(height_bar_, &QScrollBar::valueChanged, this,
            [this](int v) { bar_changed(&TilesetWindowModel::set_height, v); });
    connect(width_bar_, &QScrollBar::valueChanged, this,
            [this](int v) { bar_changed(&TilesetWindowModel::set_width, v); });
    connect(snap_bar_, &QScrollBar::valueChanged, this,
            [this](int v) { bar_changed(&TilesetWindowModel::set_snap, v); });
    connect(margin_bar_, &QScrollBar::valueChanged, this,
            [this](int v) { bar_changed(&TilesetWindowModel::set_margin, v); });

    hold_ = new QCheckBox("Hold Proportions", panel_);
    hold_->setObjectName("Check1");
    hold_->setGeometry(432, 3, 116, 19);
    // The tick alone changes no bar; it is stored for the rules that run later.
    connect(hold_, &QCheckBox::toggled, this, [this](bool on) { model_->hold_proportions = on; });

    presets_button_ = new QPushButton("P R E S E T S", panel_);
    presets_button_->setObjectName("cmdDefault");
    presets_button_->setGeometry(550, 3, 90, 19);
    set_button_colour(presets_button_, rgb(0xF0, 0xF0, 0xF0));
    connect(presets_button_, &QPushButton::clicked, this, &TilesetWindow::presets_clicked);

    masking_ = new QPushButton("Select Transparency Color", panel_);
    masking_->setObjectName("lblMasking");
    masking_->setGeometry(432, 24, 208, 19);
    set_button_colour(masking_, colors::cyan);
    connect(masking_, &QPushButton::clicked, this, &TilesetWindow::masking_clicked);

    build_colour_row(panel_);
    // The four bar labels were created empty and get their text here.
    show_bars();
}

void TilesetWindow::build_colour_row(QWidget* panel) {
    constexpr int top = kTilesetWindowHeight - kPanelTop;  // just below the window's normal edge
    QLabel* hint = add_label(panel, "Label1",
                             "Hover over tileset then click the color you want to be transparent",
                             QRect(8, top + 6, 186, 60));
    hint->setWordWrap(true);
    hint->installEventFilter(this);

    hover_swatch_ = add_label(panel, "ColorCont1", "", QRect(200, top + 12, 49, 49));
    QLabel* locked = add_label(panel, "Label2", "Locked Color", QRect(262, top + 28, 76, 17));
    locked->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    locked->installEventFilter(this);
    locked_swatch_ = add_label(panel, "ColorCont2", "", QRect(344, top + 12, 49, 49));
    for (QLabel* swatch : {hover_swatch_, locked_swatch_}) {
        swatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        swatch->setLineWidth(1);
        swatch->setAutoFillBackground(true);
    }
    // No colour has been under the pointer yet, so this swatch starts in the palette's Base
    // colour, while the other shows the transparency colour in force.
    set_swatch(hover_swatch_, QApplication::palette().color(QPalette::Base));
    set_swatch(locked_swatch_, to_qcolor(model_->trans_color()));

    done_ = new QPushButton("A L L   D O N E !", panel);
    done_->setObjectName("Command1");
    done_->setGeometry(412, top + 16, 226, 40);
    QFont bold = done_->font();
    bold.setBold(true);
    done_->setFont(bold);
    set_button_colour(done_, colors::pink);
    connect(done_, &QPushButton::clicked, this, &TilesetWindow::done_clicked);
}

void TilesetWindow::build_presets() {
    presets_ = new QGroupBox("Common Presets", this);
    presets_->setObjectName("frmPresets");
    constexpr int button_height = 26, spacing = 4, inset = 10, top = 22, width = 320;
    // The last button needs no spacing after it: 22 + 9 * 30 + 10 - 4 = 298. That places the frame
    // at x = (630 - 320) / 2 = 155 and y = 17 + (407 - 298) / 2 = 71.
    int height = top + kPresetCount * (button_height + spacing) + inset - spacing;
    presets_->setGeometry((kViewportWidth - width) / 2,
                          kTitleHeight + (kViewportHeight - height) / 2, width, height);
    presets_->setAutoFillBackground(true);
    QPalette palette = presets_->palette();
    palette.setColor(QPalette::Window, kPanelColour);
    presets_->setPalette(palette);
    for (int i = 0; i < kPresetCount; ++i) {
        auto* button = new QPushButton(kPresets[i].caption, presets_);
        button->setObjectName(QString("cmdPresets_%1").arg(i));
        button->setGeometry(inset, top + i * (button_height + spacing), width - 2 * inset,
                            button_height);
        set_button_colour(button, i == kPresetCount - 1 ? rgb(0xFF, 0xC0, 0xC0) : colors::white);
        connect(button, &QPushButton::clicked, this, [this, i] { preset_clicked(i); });
    }
    presets_->hide();
}

// ---- Views of the model ---------------------------------------------------------------

void TilesetWindow::show_bars() {
    struct Row {
        QScrollBar* bar;
        QLabel* label;
        TilesetBar value;
        // A reference is enough: the getters return the model's own strings, which outlive the
        // loop.
        const std::string& text;
    };
    // A rule may change another bar (Hold Proportions) or label: show them all, without
    // running the rules again.
    for (const Row& row :
         {Row{height_bar_, height_label_, model_->height_bar(), model_->height_label()},
          Row{width_bar_, width_label_, model_->width_bar(), model_->width_label()},
          Row{snap_bar_, snap_label_, model_->snap_bar(), model_->snap_label()},
          Row{margin_bar_, margin_label_, model_->margin_bar(), model_->margin_label()}}) {
        QSignalBlocker quiet(row.bar);
        row.bar->setValue(row.value.value);
        // The text is the model's and is not built from the bar's value: at first the Snap bar
        // stands at 50 while its label says 48.
        row.label->setText(qs(row.text));
    }
}

void TilesetWindow::show_square() {
    const Rect& r = model_->square();
    // A negative side becomes 0, which leaves nothing of the square to see.
    square_->setGeometry(r.x, r.y, std::max(r.w, 0), std::max(r.h, 0));
}

void TilesetWindow::show_locked_colour() {
    // The "A L L   D O N E !" button blinks from the moment a colour is locked until
    // done_clicked() stops the timer.
    blink_timer_->start(kBlinkMs);
    set_swatch(locked_swatch_, to_qcolor(model_->trans_color()));
    emit colourLocked();
}

// bitmap_top_ counts from the window's top and the view's position from the viewport's: 24 becomes
// 24 - 17 = 7, just under the horizontal bar.
void TilesetWindow::place_bitmap() { background_->move(bitmap_left_, bitmap_top_ - kTitleHeight); }

// The children keep their places at any height; a lower window just cuts off what lies beneath its
// edge.
void TilesetWindow::set_window_height(int height) { setFixedSize(kTilesetWindowWidth, height); }

// ---- Handlers -------------------------------------------------------------------------

void TilesetWindow::change_bars(const std::function<void()>& change) {
    // Noted before the change for the comparison below. Since that comes after the whole change, a
    // preset that sets both Height and Width still emits slotsChanged once.
    const int height = model_->height_bar().value, width = model_->width_bar().value;
    change();
    show_bars();
    show_square();
    // The Height and Width rules resize the slot surfaces; the other bars leave them.
    if (height != model_->height_bar().value || width != model_->width_bar().value) {
        emit slotsChanged();
    }
}

void TilesetWindow::bar_changed(void (TilesetWindowModel::*set)(int), int value) {
    // The parentheses and the dereference are needed because a shared_ptr has no ->* operator.
    change_bars([&] { ((*model_).*set)(value); });
}

void TilesetWindow::hscroll_changed(int value) {
    try {
        // Five pixels a step: value 20 puts the bitmap at -100. The product is 64-bit, so it is
        // checked before it is narrowed; 6553 gives -32765 and fits, 6554 gives -32770 and leaves
        // the bitmap where it was.
        bitmap_left_ = checked_int16(-5LL * value);
    } catch (const OverflowError&) {
        return;
    }
    place_bitmap();
}

void TilesetWindow::vscroll_changed(int value) {
    try {
        // Fifteen pixels a step from 24: value 10 gives -126. The last value that fits 16 bits is
        // 2186, giving -32766; beyond it the bitmap stays put.
        bitmap_top_ = checked_int16(24LL - 15LL * value);
    } catch (const OverflowError&) {
        return;
    }
    place_bitmap();
}

void TilesetWindow::bitmap_moved(float x, float y) {
    try {
        model_->move_square(x, y);
    } catch (const OverflowError&) {
        return;  // beyond the 16-bit grid: the handler ends quietly
    }
    show_square();
    // Outside colour selection a move shifts the square and nothing else.
    if (!model_->picking_color) return;
    marker_->move(int(x), int(y));
    // hover() must come before the swatch, which reads the colour it stores.
    model_->hover(x, y);
    set_swatch(hover_swatch_, to_qcolor(model_->hover_color()));
}

void TilesetWindow::bitmap_pressed(MouseButton button, float x, float y) {
    // A mask build lets events run, and one of them may close this window.
    QPointer<TilesetWindow> alive(this);
    PickResult result = model_->pick(button, x, y);
    // alive is tested first: once the window is gone, no member may be touched and no signal
    // emitted. The result is a local copy and stays readable.
    if (!alive || !result.picked) return;
    if (result.panels != PanelSwitch::None) emit panelsMoved(result.panels);
    emit slotsChanged();
    if (result.locked_colour) show_locked_colour();
}

void TilesetWindow::marker_clicked() {
    // Locked first, since the swatch is then filled from the model's transparency colour.
    model_->lock_hover_color();
    show_locked_colour();
}

void TilesetWindow::masking_clicked() {
    // Selection was already on, so the window already has its taller shape.
    if (!model_->masking_clicked()) return;
    set_window_height(kTilesetWindowPickingHeight);
    marker_->show();
    // The square is a child of the same view; raising the marker puts it on top, where it gets the
    // clicks.
    marker_->raise();
    setCursor(Qt::CrossCursor);
    masking_->setEnabled(false);
    // This also blocks Escape, because escape_pressed() looks at this button. Both work again
    // after done_clicked().
    quit_->setEnabled(false);
}

void TilesetWindow::done_clicked() {
    model_->done_clicked();
    set_window_height(kTilesetWindowHeight);
    marker_->hide();
    unsetCursor();
    quit_->setEnabled(true);
    masking_->setEnabled(true);
    blink_timer_->stop();
    // The timer may have stopped on the blink's other colour, so the resting one is set again.
    set_button_colour(done_, colors::pink);
}

void TilesetWindow::blink_tick() { set_button_colour(done_, model_->blink()); }

void TilesetWindow::crop_released() {
    model_->title_button_released();
    crop_->hide();
    expand_->show();
    // At 17 pixels just the title strip remains, with the expand button that leads back.
    set_window_height(kTilesetWindowCollapsedHeight);
}

void TilesetWindow::expand_released() {
    model_->title_button_released();
    expand_->hide();
    crop_->show();
    set_window_height(kTilesetWindowHeight);
}

void TilesetWindow::quit_released() {
    model_->quit_released();
    emit closeRequested();  // last: the owner may delete the window
}

void TilesetWindow::presets_clicked() {
    model_->presets_visible = !model_->presets_visible;
    presets_->setVisible(model_->presets_visible);
    presets_->raise();
}

void TilesetWindow::preset_clicked(int index) {
    // "CANCEL" takes this path too: it changes no bar, so the refresh alters nothing and no
    // slotsChanged goes out.
    change_bars([&] { model_->apply_preset(index); });
    presets_->setVisible(model_->presets_visible);
}

// ---- Moving and closing ---------------------------------------------------------------

bool TilesetWindow::eventFilter(QObject* watched, QEvent* event) {
    // Only the title, the panel's background and its labels are watched.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        begin_system_move();
        // The press is consumed even if the move could not start, so the title, panel or label
        // does not see it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool TilesetWindow::begin_system_move() {
    // A widget that has grabbed the mouse would hold on to the pointer, which the window system
    // needs for the move.
    if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
    // Null until the window has a native handle; the result is then false, as it is when the
    // platform refuses the move.
    QWindow* handle = windowHandle();
    return handle != nullptr && handle->startSystemMove();
}

bool TilesetWindow::escape_pressed() {
    // Escape closes one layer at a time: the presets frame if it is open, otherwise the window.
    if (presets_->isVisible()) {
        preset_clicked(kCancelPreset);
        return true;
    }
    // During colour selection the close button is disabled, so nothing happens and the caller
    // learns that Escape was not used.
    if (!quit_->isEnabled()) return false;
    // The owner may delete the window in here, so no member is used afterwards.
    quit_released();
    return true;
}

void TilesetWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && !model_->letting_events_run()) {
        // The result is dropped: Escape counts as handled here even when it did nothing.
        escape_pressed();
        return;
    }
    // Other keys, and Escape during a mask build, get the default handling, which leaves them
    // unaccepted for others to take.
    QWidget::keyPressEvent(event);
}

void TilesetWindow::closeEvent(QCloseEvent* event) {
    // The window manager's close goes through the owner, which stores the bars first.
    event->ignore();
    // The ignored event leaves the window open until the owner acts on this signal.
    emit closeRequested();
}

}  // namespace vellumar
