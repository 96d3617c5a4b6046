#pragma once
// Mapsform, the tile-set window: one slot's bitmap with the selection square over it, the
// bars that set the tile geometry, and the transparency-colour row. It shows and drives the
// TilesetWindowModel the editor opened; a fresh window (and model) is made at every opening.

#include <QWidget>
#include <functional>
#include <memory>

#include "core/mouse_button.h"
#include "core/timer_port.h"
#include "tiles/pick_tile.h"
#include "tiles/tileset_window_model.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace vellumar {

class ColourMarker;
class SelectionSquare;
class SurfaceView;
class TitleButton;

class TilesetWindow : public QWidget {
    Q_OBJECT
public:
    // Shows the opened model: hidden when its bitmap did not load. The restore step is
    // scheduled on `timers` either way. The window keeps the model for as long as it lives.
    TilesetWindow(std::shared_ptr<TilesetWindowModel> model, TimerPort& timers,
                  QWidget* parent = nullptr);
    ~TilesetWindow() override;

    bool loaded() const { return model_->loaded(); }
    TilesetWindowModel& model() { return *model_; }
    // The scheduled restore step, at once; it runs only once per window.
    void run_restore_step_now();
    // Escape: what lies on top closes as its own button would, the presets by "CANCEL", else
    // the window by lblquit. False when nothing closed: colour selection holds lblquit off.
    bool escape_pressed();

signals:
    // lblquit was released: the owner closes the window (with deleteLater: the signal comes
    // from inside a mouse handler).
    void closeRequested();
    // A pick or a bar change rewrote the slots: the owner redraws the slot displays.
    void slotsChanged();
    // The transparency colour was locked.
    void colourLocked();
    // A pick moved the advanced-options panels to its slot.
    void panelsMoved(PanelSwitch panels);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // The platform's interactive move, as if the system title bar were dragged.
    virtual bool begin_system_move();

private:
    void build_title_strip();
    void build_bitmap_area();
    void build_bottom_panel();
    void build_colour_row(QWidget* panel);
    void build_presets();
    QLabel* add_label(QWidget* parent, const char* name, const QString& text, QRect geometry);
    void show_opened();

    // Runs a change of the bars through the model and shows its outcome.
    void change_bars(const std::function<void()>& change);

    // Handlers.
    void bar_changed(void (TilesetWindowModel::*set)(int), int value);
    void hscroll_changed(int value);
    void vscroll_changed(int value);
    void bitmap_moved(float x, float y);
    void bitmap_pressed(MouseButton button, float x, float y);
    void marker_clicked();
    void masking_clicked();
    void done_clicked();
    void blink_tick();
    void crop_released();
    void expand_released();
    void quit_released();
    void presets_clicked();
    void preset_clicked(int index);

    // Views of the model.
    void show_bars();
    void show_square();
    void show_locked_colour();
    void place_bitmap();
    void set_window_height(int height);

    std::shared_ptr<TilesetWindowModel> model_;
    std::unique_ptr<Timer> restore_timer_;
    std::unique_ptr<Timer> blink_timer_;  // TCChage
    int bitmap_left_ = 0;                 // in window pixels
    int bitmap_top_;

    QLabel* title_ = nullptr;
    TitleButton* crop_ = nullptr;
    TitleButton* expand_ = nullptr;
    TitleButton* quit_ = nullptr;
    QWidget* viewport_ = nullptr;
    SurfaceView* background_ = nullptr;
    SelectionSquare* square_ = nullptr;
    ColourMarker* marker_ = nullptr;
    QScrollBar* hscroll_ = nullptr;
    QScrollBar* vscroll_ = nullptr;
    QWidget* panel_ = nullptr;
    QScrollBar* height_bar_ = nullptr;
    QScrollBar* width_bar_ = nullptr;
    QScrollBar* snap_bar_ = nullptr;
    QScrollBar* margin_bar_ = nullptr;
    QLabel* height_label_ = nullptr;
    QLabel* width_label_ = nullptr;
    QLabel* snap_label_ = nullptr;
    QLabel* margin_label_ = nullptr;
    QCheckBox* hold_ = nullptr;
    QPushButton* presets_button_ = nullptr;
    QGroupBox* presets_ = nullptr;
    QPushButton* masking_ = nullptr;
    QLabel* hover_swatch_ = nullptr;
    QLabel* locked_swatch_ = nullptr;
    QPushButton* done_ = nullptr;
};

}  // namespace vellumar
