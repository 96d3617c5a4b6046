#pragma once
// A label that works as a button: clicked on release over it, hovered on pointer moves.

#include <QLabel>

namespace vellumar {

class ClickLabel : public QLabel {
    Q_OBJECT
public:
    ClickLabel(const QString& name, const QString& text, QWidget* parent);
    // The background colour, as a ColorRef (0x00BBGGRR); text colour is optional.
    void set_colors(unsigned back, unsigned text = 0x000000);
    unsigned back_color() const { return back_; }

signals:
    void pressed();
    void clicked();
    void hovered();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    unsigned back_ = 0xFFFFFF;
};

}  // namespace vellumar
