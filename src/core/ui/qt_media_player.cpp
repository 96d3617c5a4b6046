#include "core/ui/qt_media_player.h"

#include <QFileInfo>
#include <QUrl>

namespace vellumar {

QtMediaPlayer::QtMediaPlayer() { effect_.setVolume(1.0); }

void QtMediaPlayer::play_file(const std::string& path) {
    last_source_ = QString::fromStdString(path);
    play();
}

void QtMediaPlayer::set_play_count(int count) {
    play_count_ = count;
    effect_.setLoopCount(count);
}

void QtMediaPlayer::set_muted(bool muted) { effect_.setMuted(muted); }

void QtMediaPlayer::stop() {
    effect_.stop();
    effect_.setSource(QUrl());
}

void QtMediaPlayer::play() {
    effect_.stop();
    // A missing file plays nothing; QSoundEffect reports a broken one only through its
    // status, which nothing needs to hear about.
    if (last_source_.isEmpty() || !QFileInfo(last_source_).isFile()) return;
    QUrl url = QUrl::fromLocalFile(last_source_);
    if (effect_.source() != url) effect_.setSource(url);
    effect_.setLoopCount(play_count_);
    effect_.play();
}

}  // namespace vellumar
