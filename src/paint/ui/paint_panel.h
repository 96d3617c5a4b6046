#pragma once
// FramePaint: the paint panel over the left panel in Paint mode, with the frames "Tools",
// "Brush Size", "Color" and "Fill Type" and the "PREVIEW " label. Each control's event goes
// to the editor's call for it; the panel then shows what the rule left.

#include <QFrame>
#include <array>

#include "paint/paint_panel_host.h"
#include "paint/paint_state.h"

class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace vellumar {

class PaintPanel : public QFrame {
    Q_OBJECT
public:
    PaintPanel(PaintPanelHost& host, QWidget* parent);

    // Start-up: the brush-size list holds "1" to "100" with the first selected.
    void fill_size_list();
    // Start-up: the first brush-size option and the first fill type, with their handling.
    void select_first_options();
    // A panel made after the start-up shows the first options selected and the size text
    // the first brush-size option gave; their handling ran at the start-up.
    void show_first_options(const QString& size_text);
    // picColorL and picColorR show the paint colours (after the colour picker).
    void show_colors();

    // The colour box's back colour, and the tool button's: what the user sees.
    ColorRef color_box_color(SlotSide side) const;
    ColorRef tool_button_back_color(int index) const;

signals:
    void previewClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_tools();
    void build_brush_sizes();
    void build_colors();
    void build_fill_types();

    void tool_clicked(int index);
    void brush_option_clicked(int index);
    void size_chosen();
    void fill_type_clicked(int index);
    void color_box_clicked(SlotSide side);
    void show_tool_colors();

    PaintPanelHost& host_;
    std::array<QPushButton*, kToolIndexSlots> tools_{};
    std::array<ColorRef, kToolIndexSlots> tool_colors_{};
    QButtonGroup* brush_options_ = nullptr;
    QComboBox* sizes_ = nullptr;
    QButtonGroup* fill_types_ = nullptr;
    QLabel* color_boxes_[2] = {};  // picColorL, picColorR
    ColorRef box_colors_[2] = {kNoPixel, kNoPixel};
    QLabel* preview_ = nullptr;
};

}  // namespace vellumar
