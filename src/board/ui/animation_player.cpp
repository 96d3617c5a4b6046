/*
 * Plays a movie by drawing one decoded frame into an image that paintEvent scales to the widget.
 * load opens the movie, play shows a frame and starts the timer, and each timeout calls advance,
 * which goes through show_frame. current_ and the reader's own count move together, and release
 * sets everything back to the empty state.
 */
#include "board/ui/animation_player.h"

#include <QFile>
#include <QPainter>
#include <cmath>

namespace vellumar {
AnimationPlayer::AnimationPlayer(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);  // every pixel is painted, black or movie
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &AnimationPlayer::advance);
}

bool AnimationPlayer::load(const QString& path) {
    // Noted before release clears current_, so listeners hear of frame 0 only when a frame had
    // been showing.
    const bool was_showing = current_ != 0;
    release();
    if (was_showing) emit frameChanged(0);

    try {
        movie_ = std::make_unique<MovieReader>(open_movie(QFile::encodeName(path).toStdString()));
    } catch (const MovieError&) {
        return false;
    }
    timer_.setInterval(frame_interval_ms());
    return true;
}

int AnimationPlayer::frame_interval_ms() const {
    if (!movie_) return 0;
    // Whole milliseconds: 30 fps gives 33.3, so 33, and 120 fps gives 8.
    return int(std::lround(1000.0 / movie_->fps()));
}

void AnimationPlayer::play() {
    if (!movie_ || timer_.isActive()) return;
    // A movie stopped midway goes on from its frame; only an unstarted or ended one goes back to
    // frame 1.
    const bool ended = current_ == frame_count() && !looping_;
    if (current_ == 0 || ended) show_frame(1);
    // A play-once movie of a single frame is already at its end here and never starts the timer.
    if (looping_ || current_ < frame_count()) timer_.start();
}

void AnimationPlayer::stop() { timer_.stop(); }

void AnimationPlayer::release() {
    timer_.stop();
    movie_.reset();
    image_ = QImage();
    current_ = 0;
    update();
}

void AnimationPlayer::set_looping(bool looping) { looping_ = looping; }

void AnimationPlayer::advance() {
    if (!movie_) return;
    // A play-once movie gets here when looping is turned off while the last frame is up; it stops
    // without drawing again.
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
    // Frames come in order; going back starts the decoding over.
    if (movie_->frames_read() >= frame) movie_->rewind();
    if (image_.isNull()) image_ = QImage(movie_->width(), movie_->height(), QImage::Format_RGB32);
    // Each frame is stored as changes to the one before, so frames in between have to be decoded
    // too, each overwriting the last in the image.
    while (movie_->frames_read() < frame) {
        // RGB32 rows are four bytes a pixel with no padding, so the reader can write the image as
        // one unbroken run.
        movie_->read_frame(reinterpret_cast<StoredPixel*>(image_.bits()));
    }
    current_ = frame;
    update();
    // Sent last, so a slot that asks for current_frame() gets the new number.
    emit frameChanged(frame);
}

QSize AnimationPlayer::sizeHint() const {
    if (!movie_) return QSize(400, 300);
    return QSize(movie_->width(), movie_->height());
}

void AnimationPlayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (image_.isNull()) return;
    // A 400 x 300 movie in a 1000 x 600 widget is shown at 800 x 600, with its left edge at 100.
    const QSize shown = image_.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target((width() - shown.width()) / 2, (height() - shown.height()) / 2,
                       shown.width(), shown.height());
    painter.drawImage(target, image_);
}

}  // namespace vellumar
