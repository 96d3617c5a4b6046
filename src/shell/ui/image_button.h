#pragma once
// A left-panel image button. It lies over a second image that shows it pressed: a press
// hides the top picture so the pressed one shows; the release is handed to the owner,
// which runs the operation, shows the top picture again and plays the cue. Tab reaches it,
// and Space or Enter press it as the mouse does.

#include <QLabel>
#include <QPixmap>

namespace vellumar {

class ImageButton : public QLabel {
    Q_OBJECT
public:
    // Makes both images: this one named `name`, the pressed one beneath it `pressed_name`,
    // each of `size`, showing nothing until they are given their pictures.
    ImageButton(const QString& name, const QString& pressed_name, QSize size, QWidget* parent);

    void set_pictures(const QPixmap& top, const QPixmap& pressed);

    void place(int x, int y);
    // Shows the top picture again.
    void restore();
    bool shows_pressed() const { return pressed_; }
    QLabel* pressed_image() const { return pressed_image_; }
    // A press and a release, as from the mouse: a shortcut runs the button's own handler.
    void click();

signals:
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void press();
    void release();

    QPixmap top_;
    QLabel* pressed_image_;
    bool pressed_ = false;
    bool key_down_ = false;  // pressed by Space or Enter, not by the mouse
};

}  // namespace vellumar
