#include "board/ui/animation_player.h"

#include <QFile>
#include <QPainter>
#include <cmath>
#include <span>

#include "core/ui/qt_colors.h"

namespace vellumar {
AnimationPlayer::AnimationPlayer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel is painted, black or movie
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &AnimationPlayer::advance);
}

bool AnimationPlayer::load(const QString& path) {
    timer_.stop();
    movie_ = Movie{};
    image_ = QImage();
    const bool was_showing = current_ != 0;
    current_ = 0;
    update();
    if (was_showing) emit frameChanged(0);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxMovieFileBytes) return false;
    const QByteArray bytes = file.readAll();
    try {
        movie_ = decode_movie(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        std::size_t(bytes.size())));
    } catch (const MovieError&) {
        movie_ = Movie{};
        return false;
    }
    timer_.setInterval(frame_interval_ms());
    return true;
}

int AnimationPlayer::frame_interval_ms() const {
    if (movie_.frames.empty()) return 0;
    return int(std::lround(1000.0 / movie_.fps));
}

void AnimationPlayer::play() {
    if (movie_.frames.empty() || timer_.isActive()) return;
    const bool ended = current_ == frame_count() && !looping_;
    if (current_ == 0 || ended) show_frame(1);
    if (looping_ || current_ < frame_count()) timer_.start();
}

void AnimationPlayer::stop() { timer_.stop(); }

void AnimationPlayer::set_looping(bool looping) { looping_ = looping; }

void AnimationPlayer::advance() {
    if (movie_.frames.empty()) return;
    if (current_ == frame_count()) {
        if (!looping_) {
            timer_.stop();
            return;
        }
        show_frame(1);
        return;
    }
    show_frame(current_ + 1);
    // A play-once movie needs no clock once its last frame is up.
    if (current_ == frame_count() && !looping_) timer_.stop();
}

void AnimationPlayer::show_frame(int frame) {
    current_ = frame;
    image_ = to_qimage(movie_.frames[std::size_t(frame - 1)]);
    update();
    emit frameChanged(frame);
}

QSize AnimationPlayer::sizeHint() const {
    if (movie_.frames.empty()) return QSize(400, 300);
    return QSize(movie_.width, movie_.height);
}

void AnimationPlayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (image_.isNull()) return;
    const QSize shown = image_.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target((width() - shown.width()) / 2, (height() - shown.height()) / 2,
                       shown.width(), shown.height());
    painter.drawImage(target, image_);
}

}  // namespace vellumar
