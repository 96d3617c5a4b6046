/*
 * Lays out four file lists in a two-by-two grid beside a picture area, and reports a chosen file
 * as fileChosen with the list's index. A choice arrives by one of two routes: the selection moved,
 * or a click landed on the file already selected. FileList remembers the selection at the press,
 * so that one click takes one route. Refilling the lists blocks their signals and reports nothing.
 * The panel reads no bitmap itself: a picture, or the reason there is none, is handed in, and the
 * check box merely shows or hides it.
 */
#include "tiles/ui/tile_assign_panel.h"

#include <QCheckBox>
#include <QCollator>
#include <QGridLayout>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/ui/overlay_panel.h"
#include "core/ui/qt_colors.h"

namespace vellumar {
namespace {

constexpr QSize kPreviewSize{169, 217};

// A tile-set file list. Its selection is always its slot's file: the panel binds every
// move of the selection (mouse, arrow keys, type-ahead), nothing clears it, and a click on
// the file already selected counts as choosing it again.
class FileList final : public QListWidget {
public:
    explicit FileList(QWidget* parent) : QListWidget(parent) {
        setSelectionMode(QAbstractItemView::SingleSelection);
    }

    // The press of this click found the item already selected: the selection did not
    // move, so the click is the choice.
    bool chosen_again(QListWidgetItem* item) const {
        // An invalid index means that nothing was selected at the press, or that the row has been
        // removed since.
        return selected_at_press_.isValid() && indexFromItem(item) == selected_at_press_;
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Read before the base class handles the press, because that moves the selection. Read
        // afterwards, the clicked item would look already selected and one click would emit
        // fileChosen twice.
        QList<QListWidgetItem*> selected = selectedItems();
        selected_at_press_ = selected.isEmpty() ? QPersistentModelIndex()
                                                : QPersistentModelIndex(indexFromItem(selected[0]));
        QListWidget::mousePressEvent(event);
    }

    // A click below the files, Ctrl+click and Ctrl+Space would leave the list showing no
    // file while the slot keeps one.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override {
        QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
        if (!index.isValid() ||
            (command & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))) {
            // NoUpdate leaves the selection as it was, so itemSelectionChanged stays silent too.
            return QItemSelectionModel::NoUpdate;
        }
        return command;
    }

private:
    QPersistentModelIndex selected_at_press_;
};

}  // namespace

TileAssignPanel::TileAssignPanel(QWidget* parent) : QFrame(parent) {
    style_overlay_panel(*this, "frmtileAssign");
    auto* layout = new QVBoxLayout(this);
    add_title_bar(*this, *layout, "Tile Assign", "lblTileAssignTitle");

    auto* body = new QHBoxLayout();
    auto* lists = new QGridLayout();
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(QString("Tile Set %1").arg(i + 1), this);
        caption->setObjectName(QString("lblTileSet%1").arg(i + 1));
        caption->setStyleSheet("font-weight: bold;");
        auto* files = new FileList(this);
        lists_[i] = files;
        lists_[i]->setObjectName(QString("File%1").arg(i + 1));
        lists_[i]->setMinimumSize(170, 110);
        // i / 2 picks the pair of rows and i % 2 the column: list 2 has its caption in row 2 and
        // its files in row 3, column 0; list 3 sits beside it in column 1.
        lists->addWidget(caption, (i / 2) * 2, i % 2);
        lists->addWidget(lists_[i], (i / 2) * 2 + 1, i % 2);
        connect(files, &QListWidget::itemSelectionChanged, this, [this, i, files] {
            QList<QListWidgetItem*> selected = files->selectedItems();
            if (!selected.isEmpty()) emit fileChosen(i, selected[0]->text());
        });
        // itemClicked follows the press. If that press moved the selection, the handler above has
        // already reported the file and chosen_again is false.
        connect(files, &QListWidget::itemClicked, this, [this, i, files](QListWidgetItem* item) {
            if (files->chosen_again(item)) emit fileChosen(i, item->text());
        });
    }
    body->addLayout(lists);

    auto* preview_column = new QVBoxLayout();
    preview_box_ = new QCheckBox("Preview", this);
    preview_box_->setObjectName("ChkPreview");
    preview_box_->setChecked(true);
    connect(preview_box_, &QCheckBox::clicked, this, &TileAssignPanel::preview_clicked);
    auto* frame = new QGroupBox("Preview", this);
    frame->setObjectName("framePreview");
    auto* frame_layout = new QVBoxLayout(frame);
    preview_image_ = new QLabel(frame);
    preview_image_->setObjectName("imgPreview2");
    // A fixed size keeps the panel from changing shape when a picture gives way to a text.
    preview_image_->setFixedSize(kPreviewSize);
    preview_image_->setAlignment(Qt::AlignCenter);
    preview_image_->setWordWrap(true);
    frame_layout->addWidget(preview_image_);
    preview_column->addWidget(preview_box_);
    preview_column->addWidget(frame);
    preview_column->addStretch();
    body->addLayout(preview_column);
    layout->addLayout(body);

    auto* ok = new QPushButton("O K !", this);
    ok->setObjectName("cmdOK");
    ok->setStyleSheet("font-weight: bold; padding: 4px;");
    connect(ok, &QPushButton::clicked, this, &TileAssignPanel::okClicked);
    layout->addWidget(ok);
    adjustSize();
}

void TileAssignPanel::show_files(const std::vector<std::string>& files) {
    QStringList names;
    for (const std::string& name : files) names << QString::fromStdString(name);
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), collator);
    for (QListWidget* list : lists_) {
        // Kept by name, since clear() deletes the items.
        QString selected = list->currentItem() ? list->currentItem()->text() : QString();
        // Without this, setCurrentItem() below would report the restored file as a new choice.
        QSignalBlocker block(list);
        list->clear();
        list->addItems(names);
        auto found = list->findItems(selected, Qt::MatchExactly);
        // A file that is gone leaves its list with nothing selected.
        if (!selected.isEmpty() && !found.isEmpty()) list->setCurrentItem(found.first());
    }
}

bool TileAssignPanel::preview_on() const { return preview_box_->isChecked(); }

void TileAssignPanel::show_preview(const Picture& picture) {
    preview_image_->setText(QString());
    preview_image_->setPixmap(
        QPixmap::fromImage(to_qimage(picture).scaled(kPreviewSize, Qt::IgnoreAspectRatio)));
}

void TileAssignPanel::show_unreadable_preview(const QString& reason) {
    preview_image_->setPixmap(QPixmap());
    preview_image_->setText(reason);
}

// The label keeps its picture or text while hidden and can be given a new one meanwhile, so
// ticking the box again shows the latest.
void TileAssignPanel::preview_clicked() { preview_image_->setVisible(preview_box_->isChecked()); }

}  // namespace vellumar
