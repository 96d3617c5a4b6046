#pragma once
// The small drawn controls of the tile-set window: the title-strip buttons, the selection
// square over the bitmap and the colour marker. None holds a picture.

#include <QWidget>

#include "core/color_ref.h"
#include "core/ui/qt_colors.h"
#include "tiles/ui/tile_outline.h"

namespace vellumar {

// ColorRef is 0x00BBGGRR.

enum class TitleGlyph { Collapse, Expand, Close };

// A title-strip button: sunk while the mouse is down on it, acts on release.
class TitleButton : public QWidget {
    Q_OBJECT
public:
    TitleButton(const QString& name, TitleGlyph glyph, QWidget* parent);

    bool shows_pressed() const { return pressed_; }

signals:
    // The button's look is back to normal before this is emitted, so a handler may close
    // the window (with deleteLater).
    void released();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TitleGlyph glyph_;
    bool pressed_ = false;
};

// Shape4: a yellow two-pixel outline inside its own rectangle, over the bitmap. It lets the
// mouse through to the bitmap beneath.
class SelectionSquare : public TileOutline {
public:
    explicit SelectionSquare(QWidget* bitmap);
};

// CSelecter: the 2 x 2 marker under the pointer in colour-selection mode. It lies under the
// pointer, so it passes moves on to the bitmap and reports its own clicks.
class ColourMarker : public QWidget {
    Q_OBJECT
public:
    explicit ColourMarker(QWidget* parent);

signals:
    void clicked();
    // A move over the marker, in the parent's (the bitmap's) pixels.
    void moved(float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace vellumar
