#pragma once
// Plays the splash window's movie: one frame after another at the movie's rate, each scaled
// to the widget with its shape kept and black around it. Frames are decoded as they come up,
// so only the file and the frame on screen are held. A movie that is missing or damaged
// shows black and never leaves frame 0.

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "board/intro_movie.h"

namespace vellumar {

class AnimationPlayer : public QWidget {
    Q_OBJECT
public:
    explicit AnimationPlayer(QWidget* parent = nullptr);

    // False, and nothing to play, when the file is missing or damaged.
    bool load(const QString& path);
    // Shows frame 1 and starts the clock; after a play-once movie has ended, starts it over.
    void play();
    // Stops the clock, leaving the frame on screen.
    void stop();
    // Stops and lets go of the movie and its frame: black at frame 0, as with nothing loaded.
    void release();
    // On by default; off, the movie stops on its last frame.
    void set_looping(bool looping);
    bool looping() const { return looping_; }

    // The frame on screen counting from 1; 0 before play() or with nothing loaded.
    int current_frame() const { return current_; }
    int frame_count() const { return movie_ ? movie_->frame_count() : 0; }
    // The time between frames; 0 with nothing loaded.
    int frame_interval_ms() const;
    bool is_playing() const { return timer_.isActive(); }

    // One step of the clock: the next frame, back to the first when looping.
    void advance();

    QSize sizeHint() const override;

signals:
    void frameChanged(int frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void show_frame(int frame);

    std::unique_ptr<MovieReader> movie_;
    int current_ = 0;
    bool looping_ = true;
    QTimer timer_;
    QImage image_;  // the frame on screen, null while black
};

}  // namespace vellumar
