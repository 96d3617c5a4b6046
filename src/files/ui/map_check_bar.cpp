#include "files/ui/map_check_bar.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <algorithm>
#include <cstdint>

#include "core/ui/qt_colors.h"

namespace vellumar {
namespace {

// A count waits at least this long after a change, and at least twenty times as long as the
// last count took, so counting never takes more than a twentieth of the editor's time.
constexpr int kLeastDelayMs = 40;
constexpr int kDelayPerCountMs = 20;

constexpr int kLabelPadding = 4;
constexpr int kLeastLabelWidth = 60;
const char* const kExportCaption = "Export for the game";
const char* const kShortExportCaption = "Export";

constexpr ColorRef kGood = 0x40C040;     // green
constexpr ColorRef kWarning = 0x0080FF;  // orange
constexpr ColorRef kBad = 0x2020E0;      // red

// Red only for what the export cannot mend; orange where it reduces the colours.
ColorRef check_colour(const MapCheck& check) {
    if (!check.export_size.large_enough) return kBad;
    if (check.export_reduces()) return kWarning;
    return kGood;
}

// A count above 64 with as many digits as `most`, each an 8, the widest digit in most fonts.
int widest_count(std::int64_t most) {
    int count = 88;
    for (std::int64_t rest = most / 100; rest > 0; rest /= 10) count = count * 10 + 8;
    return count;
}

}  // namespace

MapCheckBar::MapCheckBar(const Surface& mapstore, TimerPort& timers, QWidget* parent)
    : QFrame(parent), mapstore_(mapstore) {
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
    label_->setAlignment(Qt::AlignCenter);
    export_button_ = new QPushButton(kExportCaption, this);
    export_button_->setObjectName("cmdExportGame");
    export_button_->setToolTip("Export for the game (Ctrl+E): an 8-bit paletted PNG colour map");
    export_button_->setFixedHeight(18);
    export_button_->setFocusPolicy(Qt::TabFocus);  // a click leaves the keyboard where it was
    layout->addWidget(label_);
    layout->addWidget(export_button_);
    connect(export_button_, &QPushButton::clicked, this, &MapCheckBar::exportClicked);

    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), this);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, &MapCheckBar::exportClicked);

    timer_ = timers.make_timer("TimerMapCheck", true, [this] { update_check(); });

    update_check();
}

void MapCheckBar::board_changed() {
    // A burst of changes is counted once, after the first of them has waited its delay.
    if (timer_->active() || mapstore_.snapshot().grid() == counted_.grid()) return;
    timer_->start(std::max(kLeastDelayMs, kDelayPerCountMs * count_milliseconds_));
}

bool MapCheckBar::update_pending() const { return timer_->active(); }

void MapCheckBar::update_check() {
    timer_->stop();
    QElapsedTimer took;
    took.start();
    counted_ = mapstore_.snapshot();
    const int colors = counter_.count(mapstore_);
    count_milliseconds_ = int(took.elapsed());
    check_ = check_map(colors, mapstore_.width(), mapstore_.height());

    // The bar lies over the board: it changes only what it must, so that the board beneath
    // is not repainted after every count.
    const QString text = QString::fromStdString(map_check_text(check_));
    if (text == text_ && !label_->styleSheet().isEmpty()) return;
    text_ = text;
    label_->setToolTip(QString::fromStdString(map_check_details(check_)));
    const ColorRef back = check_colour(check_);
    if (back != shown_colour_) {
        shown_colour_ = back;
        const ColorRef ink = back == kBad ? colors::white : colors::black;
        label_->setStyleSheet(
            QString("background: %1; color: %2; font-weight: bold; padding: 0 %3px; "
                    "border: 1px solid #806080;")
                .arg(css_color(back), css_color(ink))
                .arg(kLabelPadding));
    }
    // The widest text depends on the board's size alone, which changes only with a new or
    // opened board.
    if (widest_text_width() != reserved_width_) {
        fit();
    } else {
        show_text();
    }
}

QFont MapCheckBar::label_font() const {
    QFont font = label_->font();
    font.setBold(true);  // as the style sheet has it
    return font;
}

// Room for the most colours a board of this size can hold (every pixel its own, at most
// every colour but black), which the export reduces.
int MapCheckBar::widest_text_width() const {
    MapCheck widest = check_;
    const std::int64_t pixels = std::int64_t(std::max(0, check_.width)) * check_.height;
    widest.colors = widest_count(std::min<std::int64_t>(pixels, (1 << 24) - 1));
    return QFontMetrics(label_font())
               .horizontalAdvance(QString::fromStdString(map_check_text(widest))) +
           2 * (kLabelPadding + 1);  // and the border
}

void MapCheckBar::show_text() {
    const int room = label_->width() - 2 * (kLabelPadding + 1);
    label_->setText(QFontMetrics(label_font()).elidedText(text_, Qt::ElideRight, room));
}

void MapCheckBar::set_room(int left, int right) {
    room_left_ = left;
    room_right_ = right;
    fit();
}

// The whole button caption while the widest text fits beside it, then "Export", then a text
// cut short: the bar never runs past its room, nor over the bars at its left.
void MapCheckBar::fit() {
    const QMargins margins = layout()->contentsMargins();
    const int frame = margins.left() + margins.right() + layout()->spacing();
    const int room = room_right_ - room_left_;
    const int widest = reserved_width_ = widest_text_width();
    export_button_->setText(kExportCaption);
    if (widest + export_button_->sizeHint().width() + frame > room) {
        export_button_->setText(kShortExportCaption);
    }
    const int button = export_button_->sizeHint().width();
    export_button_->setFixedWidth(button);
    label_->setFixedWidth(std::clamp(room - button - frame, kLeastLabelWidth, widest));
    show_text();
    resize(label_->width() + button + frame, sizeHint().height());
    move(std::max(room_left_, room_right_ - width()), 0);
    raise();
}

}  // namespace vellumar
