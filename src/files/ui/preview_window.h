#pragma once
// "Map Preview": the whole committed board at half size, in a fixed tool window.

#include <QWidget>

#include "core/surface.h"

namespace vellumar {

class SurfaceView;

class PreviewWindow : public QWidget {
    Q_OBJECT
public:
    explicit PreviewWindow(QWidget* parent = nullptr);

    // Draws the board at half size and shows the window at the centre of the screen.
    // Throws on failure (the caller tells the user).
    void show_board(const Surface& mapstore);
    const Surface& mapzoom() const { return mapzoom_; }

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the preview as its close box does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    Surface mapzoom_{1, 1, true, false};
    SurfaceView* view_;
};

}  // namespace vellumar
