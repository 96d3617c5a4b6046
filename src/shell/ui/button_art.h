#pragma once
// The pictures of the left panel's image buttons, drawn by the program: a rounded plate
// with a glyph and a caption; the pressed picture is sunk and darker.

#include <QImage>
#include <QPixmap>
#include <QString>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace vellumar {

class ImageButton;

enum class ButtonGlyph { NewMap, Open, Save, TileAssign, TileSet, Preview };

// Drawn into an image, which any thread may do.
QImage button_image(ButtonGlyph glyph, const QString& caption, QSize size, bool pressed);
QPixmap button_picture(ButtonGlyph glyph, const QString& caption, QSize size, bool pressed);

// Draws the buttons' pictures on a thread of its own, in the order they are asked for, while
// the window goes on building itself; finish() hands each button its pictures.
class ButtonPictureQueue {
public:
    explicit ButtonPictureQueue(QSize size);
    ~ButtonPictureQueue();
    ButtonPictureQueue(const ButtonPictureQueue&) = delete;
    ButtonPictureQueue& operator=(const ButtonPictureQueue&) = delete;

    void ask(ImageButton* button, ButtonGlyph glyph, const QString& caption);
    // Waits for every picture asked for and gives them to their buttons; on the GUI thread.
    void finish();

private:
    struct Job {
        ImageButton* button;
        ButtonGlyph glyph;
        QString caption;
        QImage plain, pressed;
    };
    void draw_jobs();

    const QSize size_;
    std::mutex mutex_;
    std::condition_variable asked_;
    std::deque<Job> jobs_;   // asked for or drawn; the thread takes them in order
    std::size_t drawn_ = 0;  // under mutex_
    bool closing_ = false;   // under mutex_: nothing more will be asked for
    std::thread drawer_;
};

}  // namespace vellumar
