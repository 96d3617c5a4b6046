#pragma once
// The splash window: black, with the intro animation and the yellow version text. It hands
// over to the main window when the animation reaches frame 60 or a key is pressed.

#include <QWidget>

#include "core/sound_cues.h"
#include "state/app_dir.h"

namespace vellumar {

class AnimationPlayer;

inline constexpr int kHandOffFrame = 60;

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    // Plays start.wav, loads <AppDir>/Flash/intro.swf and starts it once.
    SplashWindow(const AppDir& app_dir, SoundCues& sound);
    AnimationPlayer* player() const { return player_; }

signals:
    // Frame 60, a key or a close by the window manager: the main window's turn. Emitted once.
    void handOff();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void frame_changed(int frame);
    void hand_off();

    AnimationPlayer* player_;
    bool handed_off_ = false;
};

}  // namespace vellumar
