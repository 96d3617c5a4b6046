/*
 * Checks a rectangle outline that lies over a view, by comparing screenshots and repaint regions
 * with a ring computed independently. A plain white view records what it was asked to repaint, so
 * the tests see both the visible result and its cost. Events must be settled before a screenshot
 * or a reset of that record, because geometry changes reach the view through the event loop. The
 * strips that make up the ring are also checked without a window.
 */
#include "tiles/ui/tile_outline.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTest>

#include "core/ui/qt_colors.h"

namespace vellumar {
namespace {

// A white view that keeps the area it was asked to repaint.
class View : public QWidget {
public:
    View() { resize(200, 120); }
    // Grows with each paint event until a test resets it.
    QRegion painted;

protected:
    void paintEvent(QPaintEvent* event) override {
        painted += event->region();
        QPainter(this).fillRect(event->rect(), Qt::white);
    }
};

// The rectangles of a QRegion do not overlap, so their areas can simply be added.
long area_of(const QRegion& region) {
    long area = 0;
    for (const QRect& r : region) area += long(r.width()) * r.height();
    return area;
}

// The outermost two-pixel ring of r (all of r when it is too small to have an inside).
QRegion ring_of(const QRect& r) { return QRegion(r) - QRegion(r.adjusted(2, 2, -2, -2)); }

class TileOutlineTest : public testing::Test {
protected:
    View view;
    // Needs the address of view, which is why view is declared above it.
    TileOutline* outline = new TileOutline(&view, colors::red);

    void SetUp() override {
        view.show();
        // Before the window is exposed no paint events need arrive. A failure here skips the test
        // body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    void settle() { QCoreApplication::processEvents(); }
    // Every pixel of the view is `colour` on the ring of r and white elsewhere.
    void expect_shown(const QRect& r, const QColor& colour = Qt::red) {
        settle();
        const QImage shot = view.grab().toImage();
        const QRegion on_ring = ring_of(r);
        // Wrong pixels are counted and reported once, as a check for each would give thousands of
        // failures.
        int wrong = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                QColor want = on_ring.contains(QPoint(x, y)) ? colour : QColor(Qt::white);
                if (shot.pixelColor(x, y) != want) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << "outline at " << r.x() << "," << r.y() << " " << r.width() << "x"
                            << r.height();
    }
};

TEST_F(TileOutlineTest, ShowsTheTwoPixelRingOfItsRectangleAtAnySize) {
    // The 5 by 4 rectangle has an inside of 1 by 0, so all of it is ring, as with 3 by 3 and 1 by
    // 1. The last one runs over the edge of the 200 by 120 view and is seen only in part.
    for (QRect r : {QRect(10, 10, 48, 48), QRect(100, 30, 20, 40), QRect(3, 90, 5, 4),
                    QRect(150, 5, 3, 3), QRect(60, 100, 1, 1), QRect(190, 110, 30, 30)}) {
        outline->setGeometry(r);
        expect_shown(r);
    }
}

TEST_F(TileOutlineTest, AMoveRepaintsTheViewOnlyWhereTheRingWasAndGoes) {
    const QRect from(20, 20, 48, 48), to(23, 22, 48, 48);
    outline->setGeometry(from);
    settle();
    // Cleared after settling, so that the first placement is not counted as part of the move.
    view.painted = QRegion();
    outline->setGeometry(to);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.painted.isEmpty(); }, 2000));
    // The rings: not the view under the rectangles they enclose.
    EXPECT_TRUE((view.painted - ring_of(from) - ring_of(to)).isEmpty());
    // Comes last because the screenshot renders the whole view and would add all of it to painted.
    expect_shown(to);
}

TEST_F(TileOutlineTest, HidingColouringAndMovingWhileHidden) {
    outline->setGeometry(10, 10, 30, 30);
    outline->hide();
    // An empty rectangle has no ring, so the whole view must be white.
    expect_shown(QRect());
    EXPECT_TRUE(outline->isHidden());

    outline->setGeometry(50, 40, 20, 20);  // while hidden
    outline->set_color(colors::cyan);
    EXPECT_EQ(outline->color(), colors::cyan);
    outline->show();
    expect_shown(QRect(50, 40, 20, 20), to_qcolor(colors::cyan));
}

TEST_F(TileOutlineTest, ThePointerPassesThroughToTheView) {
    outline->setGeometry(10, 10, 30, 30);
    settle();
    // A corner, the left band and the enclosed middle: neither the ring nor its inside may take
    // the mouse.
    for (QPoint p : {QPoint(10, 10), QPoint(11, 25), QPoint(25, 25)}) {
        EXPECT_EQ(view.childAt(p), nullptr) << p.x() << "," << p.y();
    }
}

TEST(TileOutlineStrips, CoverTheRingOnceWithoutOverlap) {
    for (QRect r : {QRect(0, 0, 48, 48), QRect(5, 7, 3, 9), QRect(0, 0, 1, 1), QRect(0, 0, 4, 2),
                    QRect(-3, -3, 10, 6)}) {
        long area = 0;
        QRegion covered;
        // For 48 by 48 the ring is 2304 - 44 x 44 = 368 pixels. The union must equal the ring and
        // the summed areas must be 368 too; an overlap would leave the union right but the sum too
        // large. Small rectangles may yield empty strips, which are skipped.
        for (const QRect& s : outline_strips(r)) {
            if (s.isEmpty()) continue;
            area += long(s.width()) * s.height();
            covered += s;
        }
        EXPECT_EQ(covered, ring_of(r));
        EXPECT_EQ(area, area_of(ring_of(r)));  // no pixel twice
    }
}

}  // namespace
}  // namespace vellumar
