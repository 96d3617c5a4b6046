#include "files/ui/map_check_bar.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

#include "core/ui/qt_colors.h"
#include "files/game_map.h"

namespace vellumar {
namespace {

// A count waits at least this long after a change, and at least twenty times as long as the
// last count took, so counting never takes more than a twentieth of the editor's time.
constexpr int kLeastDelayMs = 40;
constexpr int kDelayPerCountMs = 20;

constexpr ColorRef kGood = 0x40C040;     // green
constexpr ColorRef kWarning = 0x0080FF;  // orange
constexpr ColorRef kBad = 0x2020E0;      // red

ColorRef check_colour(const MapCheck& check) {
    if (check.band == ColorBand::WillNotLoad || !check.export_size.large_enough) return kBad;
    if (check.band != ColorBand::Perfect) return kWarning;
    return kGood;
}

}  // namespace

MapCheckBar::MapCheckBar(const Surface& mapstore, DialogPort& dialogs, SoundCues& sound,
                         std::function<std::string()> folder, QWidget* parent)
    : QFrame(parent),
      mapstore_(mapstore),
      dialogs_(dialogs),
      sound_(sound),
      folder_(std::move(folder)) {
    setObjectName("frmMapCheck");
    setMouseTracking(true);       // moves pass on to the window, which resets the bar highlights
    setAutoFillBackground(true);  // opaque, so the board beneath needs no repaint
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(3);
    label_ = new QLabel(this);
    label_->setObjectName("lblMapCheck");
    label_->setMouseTracking(true);
    label_->setFixedHeight(18);
    export_button_ = new QPushButton("Export for the game", this);
    export_button_->setObjectName("cmdExportGame");
    export_button_->setToolTip("Export for the game (Ctrl+E): an 8-bit paletted PNG colour map");
    export_button_->setFixedHeight(18);
    export_button_->setFocusPolicy(Qt::NoFocus);  // the board keeps the keyboard
    layout->addWidget(label_);
    layout->addWidget(export_button_);
    connect(export_button_, &QPushButton::clicked, this, &MapCheckBar::export_clicked);

    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &MapCheckBar::export_clicked);

    timer_ = new QTimer(this);
    timer_->setObjectName("TimerMapCheck");
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &MapCheckBar::update_check);

    if (parent) parent->installEventFilter(this);
    update_check();
}

void MapCheckBar::board_changed() {
    // A burst of changes is counted once, after the first of them has waited its delay.
    if (timer_->isActive()) return;
    timer_->start(std::max(kLeastDelayMs, kDelayPerCountMs * count_milliseconds_));
}

bool MapCheckBar::update_pending() const { return timer_->isActive(); }

void MapCheckBar::update_check() {
    timer_->stop();
    QElapsedTimer took;
    took.start();
    const int colors = counter_.count(mapstore_);
    count_milliseconds_ = int(took.elapsed());
    check_ = check_map(colors, mapstore_.width(), mapstore_.height());

    // The bar lies over the board: it changes only what it must, so that the board beneath
    // is not repainted after every count.
    const QString text = QString::fromStdString(map_check_text(check_));
    if (text == label_->text() && !label_->styleSheet().isEmpty()) return;
    label_->setText(text);
    reserve_label_width();
    label_->setToolTip(QString::fromStdString(map_check_details(check_)));
    const ColorRef back = check_colour(check_);
    if (back != shown_colour_) {
        shown_colour_ = back;
        const ColorRef ink = back == kBad ? colors::white : colors::black;
        label_->setStyleSheet(
            QString("background: %1; color: %2; font-weight: bold; padding: 0 4px; "
                    "border: 1px solid #806080;")
                .arg(css_color(back), css_color(ink)));
    }
    // It grows leftward when a longer text needs room and never shrinks, so a change never
    // uncovers the board beneath it.
    if (sizeHint().width() > width() || sizeHint().height() != height()) {
        resize(std::max(width(), sizeHint().width()), sizeHint().height());
        place();
    }
}

// Room for any count up to three digits in the longest band, so that the label keeps its
// width as the count changes and never uncovers the board beneath it.
void MapCheckBar::reserve_label_width() {
    MapCheck widest = check_;
    widest.colors = 888;
    widest.band = ColorBand::NoBackgroundSprites;
    QFont font = label_->font();
    font.setBold(true);
    const int room =
        QFontMetrics(font).horizontalAdvance(QString::fromStdString(map_check_text(widest))) +
        12;  // padding and border
    if (room > label_->minimumWidth()) label_->setMinimumWidth(room);
}

void MapCheckBar::export_clicked() {
    // Reads the committed board only; the board, its history and the dirty flag stay as
    // they are.
    export_for_game(mapstore_, folder_(), dialogs_);
    sound_.play_cue("save.wav");
}

// At the right end of the top bar, but never over the bars at its left, shown or not, so it
// stays in place when they come and go.
void MapCheckBar::place() {
    QWidget* parent = parentWidget();
    if (!parent) return;
    int left = 0;
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget == this || widget->y() != 0) continue;
        if (widget->height() > 40) continue;  // a panel or the left panel, not a bar
        left = std::max(left, widget->x() + widget->width() + 8);
    }
    move(std::max(left, parent->width() - width() - 24), 0);
    raise();
}

bool MapCheckBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) place();
    return QFrame::eventFilter(watched, event);
}

}  // namespace vellumar
