/*
 * Lets the user pick a folder from a drive list and a directory tree kept in step with it, and
 * hands the choice out through folderChosen. The file system model loads folders in the
 * background, so the constructor stores the start folder in pending_ and the directoryLoaded
 * signal selects it again while it is set. Choosing a drive or moving to another folder empties
 * pending_, which ends that. set_current_path finds the drive that holds a folder, and
 * current_path reads the selection back for OK.
 */
#include "board/ui/folder_chooser.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStorageInfo>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace vellumar {

// A root can turn up both as a mounted volume and as a drive, so the second loop adds just those
// not listed yet.
QStringList FolderChooser::mounted_roots() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady()) roots << volume.rootPath();
    }
    for (const QFileInfo& drive : QDir::drives()) {
        if (!roots.contains(drive.absoluteFilePath())) roots << drive.absoluteFilePath();
    }
    roots.sort();
    return roots;
}

FolderChooser::FolderChooser(const QString& start_folder, QWidget* parent,
                             const QStringList& drives)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle("Save/Load Location for my maps");
    setModal(false);
    // close() also deletes the dialog, so its owner must not use the pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    drives_ = new QComboBox(this);
    drives_->setObjectName("Drive1");
    drives_->addItems(drives);

    model_ = new QFileSystemModel(this);
    model_->setFilter(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setRootPath("/");
    directories_ = new QTreeView(this);
    directories_->setObjectName("DirChooser");
    directories_->setModel(model_);
    // Column 0 holds the folder name and stays; the size, type and date columns are hidden.
    for (int column = 1; column < model_->columnCount(); ++column) directories_->hideColumn(column);
    directories_->header()->hide();
    directories_->setMinimumSize(300, 260);

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKButton");
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setObjectName("CancelButton");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(drives_);
    layout->addWidget(directories_);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // Connected after addItems, whose first item becomes current and would otherwise call
    // drive_changed during construction.
    connect(drives_, &QComboBox::currentIndexChanged, this, &FolderChooser::drive_changed);
    connect(ok, &QPushButton::clicked, this, [this] {
        // Emitted before close(), while the dialog and its selection still stand.
        emit folderChosen(current_path());
        close();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);

    // The model reads folders in the background: follow it down to the starting folder,
    // until the user moves to another one, by mouse or by keys. Folders read later (one the
    // user opens, say) must not pull the list back.
    connect(model_, &QFileSystemModel::directoryLoaded, this, [this] {
        if (!pending_.isEmpty()) set_current_path(pending_);
    });
    connect(directories_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // set_current_path(pending_) changes the current index too; comparing paths keeps
                // that move from ending the wait.
                if (model_->filePath(current) != pending_) pending_.clear();
            });
    QString start = QDir(start_folder).exists() ? start_folder : QDir::homePath();
    pending_ = QDir::cleanPath(QDir(start).absolutePath());
    set_current_path(start);
    setFixedSize(sizeHint());
}

void FolderChooser::drive_changed(int index) {
    // The combo box reports -1 when it has no current item, and then there is no root to show.
    if (index < 0) return;
    // The user's drive wins over the start folder the model was still loading its way to.
    pending_.clear();
    QString root = drives_->itemText(index);
    directories_->setRootIndex(model_->index(root));
    directories_->setCurrentIndex(model_->index(root));
}

QString FolderChooser::current_path() const {
    QModelIndex current = directories_->currentIndex();
    // With nothing selected, the drive itself counts as the choice.
    QString path = current.isValid() ? model_->filePath(current) : drives_->currentText();
    path = QDir::cleanPath(path);
    return path;
}

void FolderChooser::set_current_path(const QString& folder) {
    QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    // The drive whose root is the deepest whole folder above the folder ("/media/usb" is
    // not above "/media/usb2").
    auto holds = [&clean](const QString& root) {
        // The root "/" ends with a slash already; a second one would match no folder.
        QString prefix = root.endsWith('/') ? root : root + '/';
        return clean == root || clean.startsWith(prefix);
    };
    int best = -1;
    for (int i = 0; i < drives_->count(); ++i) {
        QString root = drives_->itemText(i);
        // For "/media/usb/maps", "/" matches and so does "/media/usb", which wins with 10
        // characters against 1.
        if (holds(root) && (best < 0 || root.size() > drives_->itemText(best).size())) best = i;
    }
    if (best >= 0) {
        // Without the block drive_changed would run, clear pending_ and select the drive's root
        // instead.
        QSignalBlocker block(drives_);
        drives_->setCurrentIndex(best);
        directories_->setRootIndex(model_->index(drives_->itemText(best)));
    }
    QModelIndex index = model_->index(clean);
    for (QModelIndex above = index.parent(); above.isValid(); above = above.parent()) {
        directories_->expand(above);
    }
    directories_->setCurrentIndex(index);
    directories_->expand(index);
    // After the view has laid out the rows just expanded.
    QTimer::singleShot(0, directories_, [this] {
        directories_->doItemsLayout();
        directories_->scrollTo(directories_->currentIndex(), QAbstractItemView::PositionAtCenter);
    });
}

}  // namespace vellumar
