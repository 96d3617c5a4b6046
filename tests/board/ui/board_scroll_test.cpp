// The main window's scroll bars over boards of every size, on the common screens: the
// standard board keeps the ranges a new board sets; the far corner of a larger map opened
// with Open can be scrolled into the view.

#include <QScrollBar>
#include <fstream>
#include <vector>

#include "core/ui/surface_view.h"
#include "shell/ui/image_button.h"
#include "support/main_window_fixture.h"
#include "support/screens.h"
#include "support/test_pictures.h"

namespace vellumar {
namespace {

// A black 1-bit bitmap with a white bottom-right pixel: small on disk whatever its size.
void write_black_bitmap(const std::string& path, int width, int height) {
    const int row_bytes = (width + 31) / 32 * 4;
    const std::uint32_t pixels = 14 + 40 + 8, size = pixels + std::uint32_t(row_bytes) * height;
    std::vector<char> bytes(size, 0);
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + std::size_t(i)] = char(v >> (8 * i));
    };
    bytes[0] = 'B', bytes[1] = 'M';
    put32(2, size);
    put32(10, pixels);
    put32(14, 40);
    put32(18, std::uint32_t(width));
    put32(22, std::uint32_t(height));
    bytes[26] = 1;               // planes
    bytes[28] = 1;               // bits per pixel
    put32(58, 0xFFFFFF);         // palette: black, white
    const int last = width - 1;  // in the first stored row, the bottom one
    bytes[pixels + std::size_t(last / 8)] = char(0x80 >> (last % 8));
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

class BoardScroll : public testing::MainWindowFixture,
                    public ::testing::WithParamInterface<testing::Screen> {
protected:
    QScrollBar* h = nullptr;
    QScrollBar* v = nullptr;

    void SetUp() override {
        load();
        window->resize(GetParam().client);
        QCoreApplication::processEvents();
        h = find<QScrollBar>("HScroll1");
        v = find<QScrollBar>("VScroll1");
    }

    void open(const std::string& path) {
        dialogs.file_answers = {path};
        click(find<ImageButton>("imgOpen"));
        ASSERT_EQ(window->editor().board().map.width(), window->editor().board().mapstore.width());
    }

    // Where the board's corner lies in the window: the view shows the board from its origin.
    QPoint board_corner() { return window->board_view()->pos() - window->board_view()->origin(); }

    // Whether the board's pixel `at` is on screen: inside the view, which ends at the scroll
    // bars, and under no other control.
    bool shows(QPoint at) {
        QWidget* client = window->centralWidget();
        const QPoint in_view = at - window->board_view()->origin();
        if (!window->board_view()->rect().contains(in_view)) return false;
        const QPoint p = window->board_view()->mapTo(client, in_view);
        if (p.x() < 145 || p.x() >= v->x() || p.y() < 9 || p.y() >= h->y()) return false;
        QWidget* top = client->childAt(p);
        return top == window->board_view() || window->board_view()->isAncestorOf(top);
    }
};

TEST_P(BoardScroll, TheStandardBoardAndSmallerMapsKeepTheRangesOfANewBoard) {
    EXPECT_EQ(h->maximum(), 31);
    EXPECT_EQ(v->maximum(), 5);
    const std::string standard = dir.file("MyMaps/standard.bmp");
    const std::string small = dir.file("MyMaps/small.bmp");
    write_black_bitmap(standard, 1924, 700);
    write_black_bitmap(small, 100, 100);
    for (const std::string& map : {standard, small}) {
        open(map);
        EXPECT_EQ(h->maximum(), 31) << map;
        EXPECT_EQ(v->maximum(), 5) << map;
    }
    h->setValue(31);
    v->setValue(5);
    open(standard);
    EXPECT_TRUE(shows({1923, 699}));
}

TEST_P(BoardScroll, TheFarCornerOfALargeMapCanBeScrolledIntoView) {
    const std::string big = dir.file("MyMaps/big.bmp");
    write_black_bitmap(big, 8192, 4096);
    open(big);
    ASSERT_EQ(window->editor().board().map.width(), 8192);
    ASSERT_EQ(window->editor().board().map.get_pixel(8191, 4095), colors::white);
    const QPoint corner(8191, 4095);
    EXPECT_FALSE(shows(corner));
    h->setValue(h->maximum());
    v->setValue(v->maximum());
    EXPECT_TRUE(shows(corner));
    EXPECT_EQ(board_corner(),
              QPoint(145 - 46 * h->maximum(), 9 - 46 * v->maximum()));  // the same steps
    // The ranges grow no further than the corner needs.
    h->setValue(h->maximum() - 1);
    EXPECT_FALSE(shows(corner));
    h->setValue(h->maximum());
    v->setValue(v->maximum() - 1);
    EXPECT_FALSE(shows(corner));

    // A new board brings the standard ranges back, and the bars with them.
    click(find<ImageButton>("imgNewMap"));
    click(find<QPushButton>("cmdCreate"));
    EXPECT_EQ(h->maximum(), 31);
    EXPECT_EQ(v->maximum(), 5);
    EXPECT_EQ(h->value(), 31);
    EXPECT_EQ(board_corner(), QPoint(145 - 46 * 31, 9 - 46 * 5));
}

INSTANTIATE_TEST_SUITE_P(Screens, BoardScroll, ::testing::ValuesIn(testing::kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vellumar
