#pragma once
// frmEffects, the Effects panel below the tile slots: the flips, "Remove", the filter list
// Effectlist and "Filter Settings", which widens the panel to show the settings area. The
// panel shows the settings a click on the list asks for and keeps its own hover colours;
// the main window runs the flips, "Remove" and the filters.

#include <QFrame>
#include <string>

#include "filters/filter_list.h"
#include "filters/filter_panel.h"

class QListWidget;

namespace vellumar {

class ClickLabel;
class FilterSettingsArea;

class EffectsPanel : public QFrame {
    Q_OBJECT
public:
    static constexpr int kCollapsedWidth = kEffectsCollapsedWidth;
    static constexpr int kOpenWidth = kEffectsOpenWidth;

    explicit EffectsPanel(QWidget* parent);
    void set_panel_width(int width);
    bool filter_settings_open() const { return filter_settings_open_; }

    // The selected entry's text, "" when none is selected.
    std::string selected_entry() const;
    // What the settings controls hold at this moment, for a filter about to run.
    FilterSettings settings_now() const;
    // "Filter Settings" is underlined under the pointer; moves elsewhere take it off.
    void underline_filter_settings(bool on);

    ClickLabel* flip_right;             // cmdMirror1 "Flip Right"
    ClickLabel* flip_up;                // cmdFlip "Flip Up"
    ClickLabel* remove_label;           // Label19 "Remove"
    QListWidget* effect_list;           // Effectlist
    ClickLabel* filter_settings_link;   // lblFiltersettings "Filter Settings"
    FilterSettingsArea* settings_area;  // Frame9

signals:
    // The pointer moved over the panel itself, not over one of its controls.
    void backgroundHovered();
    // A double click on the list, on an entry or not, or Enter in it.
    void effectlistDoubleClicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void effectlist_clicked();
    void filter_settings_clicked();

    bool filter_settings_open_ = false;
};

}  // namespace vellumar
