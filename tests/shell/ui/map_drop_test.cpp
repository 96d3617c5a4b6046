// A file dragged from a file manager and let go over the window: one BMP or PNG file opens as
// Open Map opens it, with its question about unsaved changes; anything else is refused while it
// is dragged, so nothing happens.

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QUrl>

#include "core/bmp_file.h"
#include "support/main_window_fixture.h"

namespace vellumar {
namespace {

class MapDrop : public testing::MainWindowFixture {
protected:
    void SetUp() override {
        load();
        save_bmp(Picture::filled(640, 32, colors::blue), dir.file("isle.bmp"));
    }
    // Drags the files over the window and lets go of them there: whether the window took
    // the drop.
    bool drop(const QStringList& paths) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        const QPoint at(600, 300);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &dropped);
        QCoreApplication::processEvents();  // the opening comes after the drag has ended
        return dropped.isAccepted();
    }
    ColorRef board_at(int x, int y) { return window->editor().board().mapstore.get_pixel(x, y); }
    std::string status() { return find<QLabel>("lblStatus")->text().toStdString(); }
};

TEST_F(MapDrop, ADroppedMapOpensAsOpenMapOpensIt) {
    ASSERT_TRUE(drop({QString::fromStdString(dir.file("isle.bmp"))}));
    EXPECT_EQ(window->editor().board().mapstore.width(), 640);
    EXPECT_EQ(board_at(3, 4), colors::blue);
    EXPECT_TRUE(dialogs.file_requests.empty());
    EXPECT_EQ(cue.cue_names(), std::vector<std::string>{"open.wav"});
    EXPECT_EQ(status(), "isle.bmp | 100 %");
}

TEST_F(MapDrop, UnsavedChangesAreAskedAboutFirst) {
    window->editor().tile_slots().left.store.set_back_color(colors::red);
    board_press({10, 10});
    board_release({10, 10});
    dialogs.message_answers = {testing::kBoxLeft};
    ASSERT_TRUE(drop({QString::fromStdString(dir.file("isle.bmp"))}));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Would you like to save your map before you quit?");
    EXPECT_EQ(board_at(10, 10), colors::red);  // the board stays

    dialogs.message_answers = {MessageAnswer::No};
    ASSERT_TRUE(drop({QString::fromStdString(dir.file("isle.bmp"))}));
    EXPECT_EQ(board_at(10, 10), colors::blue);
}

TEST_F(MapDrop, WhatIsNoSingleMapFileIsRefused) {
    save_bmp(Picture::filled(640, 32, colors::green), dir.file("other.bmp"));
    const QString isle = QString::fromStdString(dir.file("isle.bmp"));
    const QString other = QString::fromStdString(dir.file("other.bmp"));
    EXPECT_FALSE(drop({isle, other}));  // two maps cannot open at once
    EXPECT_FALSE(drop({QString::fromStdString(dir.file("notes.txt"))}));
    EXPECT_FALSE(drop({QString::fromStdString(dir.path().string())}));
    EXPECT_EQ(board_at(3, 4), colors::black);
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(cue.played.empty());
}

}  // namespace
}  // namespace vellumar
