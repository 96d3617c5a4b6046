#include "board/ui/splash_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "board/ui/animation_player.h"

namespace vellumar {

SplashWindow::SplashWindow(const AppDir& app_dir, SoundCues& sound)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName("frmSplash");
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setFocusPolicy(Qt::StrongFocus);

    player_ = new AnimationPlayer(this);
    player_->setObjectName("ShockwaveFlash1");
    player_->setMinimumSize(400, 300);
    auto* version = new QLabel("Version 2.5.0", this);
    version->setObjectName("lblVersion");
    version->setStyleSheet("color: #FFFF00; font-weight: bold;");
    version->setAlignment(Qt::AlignRight);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(player_);
    layout->addWidget(version);
    setFixedSize(sizeHint());
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }

    sound.play_cue("start.wav");
    // The frame is read as it changes, so the watch costs nothing between frames.
    connect(player_, &AnimationPlayer::frameChanged, this, &SplashWindow::frame_changed);
    player_->load(app_dir.path("Flash/intro.swf").c_str());
    player_->set_looping(false);
    player_->play();
}

void SplashWindow::frame_changed(int frame) {
    if (frame == kHandOffFrame) hand_off();
}

// A window manager gives a splash window no keyboard focus of its own; a key must reach
// it to skip the animation.
void SplashWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void SplashWindow::keyPressEvent(QKeyEvent*) { hand_off(); }

// The splash has no close button, but a window manager can still close it (Alt+F4): that
// skips the intro like a key, rather than leaving the editor running with no window.
void SplashWindow::closeEvent(QCloseEvent* event) {
    hand_off();
    QWidget::closeEvent(event);
}

void SplashWindow::hand_off() {
    if (handed_off_) return;
    handed_off_ = true;
    // The main window shows next; nothing of the movie is kept for the rest of the session.
    player_->release();
    hide();
    emit handOff();
}

}  // namespace vellumar
