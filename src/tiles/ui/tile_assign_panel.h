#pragma once
// The "Tile Assign" panel: a list of the tile sets for each of the four tile-set slots, with
// an optional preview of the chosen one.

#include <QFrame>
#include <string>
#include <vector>

#include "core/picture.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace vellumar {

class TileAssignPanel : public QFrame {
    Q_OBJECT
public:
    explicit TileAssignPanel(QWidget* parent);

    // The four lists show these tile sets, in the order a reader expects ("Set 2" before
    // "Set 10"), each keeping its selection when its file is still there.
    void show_files(const std::vector<std::string>& files);

    bool preview_on() const;
    // Shows a bitmap stretched to the preview area, or a note that it cannot be read.
    void show_preview(const Picture& picture);
    void show_unreadable_preview(const QString& reason);
    QListWidget* file_list(int index) const { return lists_[index]; }

signals:
    // A file chosen in list `index` (0..3): the list's selection moved to it (by mouse,
    // keys or type-ahead), or the selected file was clicked again.
    void fileChosen(int index, const QString& file_name);
    void okClicked();

private:
    void preview_clicked();

    QListWidget* lists_[4];
    QCheckBox* preview_box_;
    QLabel* preview_image_;
};

}  // namespace vellumar
