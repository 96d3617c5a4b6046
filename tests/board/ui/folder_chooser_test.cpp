/*
 * Opens a FolderChooser on folders made for each test and checks that its drive list, its current
 * path and the folder it hands out agree, both on opening and after a change. QFileSystemModel
 * reads folders in the background, so the tests run the event loop until the path or the listing
 * has arrived before they go on. A folder the user has picked must still be the current one after
 * those late answers.
 */
#include "board/ui/folder_chooser.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileSystemModel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <filesystem>

#include "support/temp_dir.h"

namespace vellumar {
namespace {

// Two folders stand in for two drives, so the test does not depend on the machine's mounts.
class FolderChooserTest : public ::testing::Test {
protected:
    // Has to stay above the three paths: members are initialised in the order they are declared,
    // and path() reads `dir`.
    testing::TempDir dir;
    QString disk = path("Disk");
    QString other_disk = path("Disk2");
    QString start = path("Disk/maps/worms");

    FolderChooserTest() {
        for (const char* folder :
             {"Disk/maps/worms", "Disk/maps/other/deeper", "Disk2/backup/old", "Diskette/maps"}) {
            std::filesystem::create_directories(dir.path() / folder);
        }
    }

    QString path(const char* name) { return QString::fromStdString(dir.file(name)); }

    // Waits until the directory model has read `folder`: its late answers are what could
    // make the chooser jump back.
    static bool wait_for_listing(FolderChooser& chooser, const QString& folder) {
        auto* model = chooser.findChild<QFileSystemModel*>();
        // The spy records only what is emitted from now on. Call this right after the step that
        // starts the reading; for a folder that was read earlier it would wait the full 5 seconds
        // and return false.
        QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
        return QTest::qWaitFor(
            [&] {
                // Listings of other folders may arrive first, so the whole record is searched on
                // each round.
                for (const QList<QVariant>& signal : loaded) {
                    if (signal[0].toString() == folder) return true;
                }
                return false;
            },
            5000);
    }
};

TEST_F(FolderChooserTest, OpensOnTheStartFolderAndItsDrive) {
    FolderChooser chooser(start, nullptr, {disk, other_disk});
    chooser.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return chooser.current_path() == start; }, 5000));
    EXPECT_EQ(chooser.drive_list()->objectName(), "Drive1");
    EXPECT_EQ(chooser.drive_list()->currentText().toStdString(), disk.toStdString());
}

TEST_F(FolderChooserTest, ADriveChangeHoldsAndOkGivesThatDrive) {
    FolderChooser chooser(start, nullptr, {disk, other_disk});
    QSignalSpy chosen(&chooser, &FolderChooser::folderChosen);
    chooser.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return chooser.current_path() == start; }, 5000));

    // Entries keep the order given to the constructor, so index 1 is `other_disk`.
    chooser.drive_list()->setCurrentIndex(1);
    ASSERT_TRUE(wait_for_listing(chooser, other_disk));
    // Runs whatever is queued behind the listing, so that a jump back to the start folder would
    // show in the checks below.
    QCoreApplication::processEvents();
    EXPECT_EQ(chooser.drive_list()->currentText().toStdString(), other_disk.toStdString());
    EXPECT_EQ(chooser.current_path().toStdString(), other_disk.toStdString());

    QTest::mouseClick(chooser.findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    // Exactly one signal, carrying the drive's own folder and not the start folder from before the
    // change.
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toString().toStdString(), other_disk.toStdString());
}

TEST_F(FolderChooserTest, AFolderChosenWithTheKeysHoldsWhileTheListLoadsBelowIt) {
    FolderChooser chooser(start, nullptr, {disk, other_disk});
    chooser.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return chooser.current_path() == start; }, 5000));
    auto* model = chooser.findChild<QFileSystemModel*>();
    const QModelIndex maps = model->index(path("Disk/maps"));
    // Rows appear only once the model has read the folder. Both "worms" and "other" must be there
    // before their row numbers can be compared.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(maps) == 2; }, 5000));
    auto* tree = chooser.findChild<QTreeView*>("DirChooser");
    tree->setFocus();

    // From "worms" to its neighbour "other", in whichever order the model lists them.
    const QString other = path("Disk/maps/other");
    const bool below = model->index(other).row() > model->index(start).row();
    // The two are the only rows under "maps", so a single key press gets from one to the other.
    QTest::keyClick(tree, below ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(chooser.current_path().toStdString(), other.toStdString());
    QTest::keyClick(tree, Qt::Key_Right);  // opens it: the model reads its folders
    ASSERT_TRUE(wait_for_listing(chooser, other));
    QCoreApplication::processEvents();
    // The arrival of "deeper" below the chosen folder must not move the choice.
    EXPECT_EQ(chooser.current_path().toStdString(), other.toStdString());
}

TEST_F(FolderChooserTest, TheDriveOfAFolderIsTheDeepestWholeFolderAboveIt) {
    struct Case {
        const char* folder;
        const char* drive;  // "" for the root
    };
    const Case cases[] = {
        {"Disk/maps/worms", "Disk"},
        {"Disk2/backup/old", "Disk2"},
        {"Diskette/maps", ""},  // "Disk" is only the start of its name
        {"Disk", "Disk"},
    };
    for (const Case& c : cases) {
        QString drive = *c.drive ? path(c.drive) : QString("/");
        // The root is above every folder, so it matches each case and wins only when neither disk
        // does. "Disk/maps/worms" matches both "/" and "Disk", and the deeper one is taken; a
        // folder that is itself a drive counts as its own.
        FolderChooser chooser(path(c.folder), nullptr, {"/", disk, other_disk});
        EXPECT_EQ(chooser.drive_list()->currentText().toStdString(), drive.toStdString())
            << c.folder;
    }
}

}  // namespace
}  // namespace vellumar
