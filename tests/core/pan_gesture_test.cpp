#include "core/pan_gesture.h"

#include <gtest/gtest.h>

namespace vellumar {
namespace {

using Press = PanGesture::Press;
using Release = PanGesture::Release;

// The middle button pans once dragged past the drag distance, from where it was pressed; let
// go before that, it is a click whose press and release reach the surface together.
TEST(PanGesture, TheDragButtonPansOnlyOnceDragged) {
    PanGesture pan(4);
    pan.set_drag_button(MouseButton::Middle);
    EXPECT_EQ(pan.press(MouseButton::Middle, 100, 50, false), Press::Waits);
    const PanGesture::Move short_move = pan.move(102, 51);
    EXPECT_FALSE(short_move.reaches);
    EXPECT_EQ(short_move.dx, 0);
    EXPECT_EQ(pan.release(MouseButton::Middle), Release::Clicks);
    EXPECT_FALSE(pan.active());

    EXPECT_EQ(pan.press(MouseButton::Middle, 100, 50, false), Press::Waits);
    const PanGesture::Move first = pan.move(103, 52);  // 5 pixels: a pan from the press on
    EXPECT_TRUE(pan.panning());
    EXPECT_EQ(std::pair(first.dx, first.dy), std::pair(3, 2));
    const PanGesture::Move next = pan.move(90, 60);
    EXPECT_EQ(std::pair(next.dx, next.dy), std::pair(-13, 8));
    // Another button meanwhile reaches nothing, nor does its release after the pan.
    EXPECT_EQ(pan.press(MouseButton::Left, 90, 60, false), Press::Swallowed);
    EXPECT_EQ(pan.release(MouseButton::Middle), Release::EndsPan);
    EXPECT_EQ(pan.release(MouseButton::Left), Release::Swallowed);
    EXPECT_TRUE(pan.move(91, 60).reaches);
    EXPECT_EQ(pan.press(MouseButton::Left, 91, 60, false), Press::Reaches);
    EXPECT_EQ(pan.release(MouseButton::Left), Release::Reaches);
}

// With the pan key held any button pans at once; without a drag button (Paint mode, where
// the middle button picks colours) every press reaches the surface.
TEST(PanGesture, ThePanKeyPansWithAnyButtonAndNoDragButtonPansNothing) {
    PanGesture pan(4);
    EXPECT_EQ(pan.press(MouseButton::Middle, 0, 0, false), Press::Reaches);
    EXPECT_EQ(pan.release(MouseButton::Middle), Release::Reaches);
    EXPECT_EQ(pan.press(MouseButton::Left, 0, 0, true), Press::Pans);
    const PanGesture::Move move = pan.move(1, 0);
    EXPECT_EQ(std::pair(move.dx, move.dy), std::pair(1, 0));
    EXPECT_EQ(pan.release(MouseButton::Left), Release::EndsPan);
    EXPECT_EQ(pan.press(MouseButton::Right, 0, 0, true), Press::Pans);
    pan.cancel();
    EXPECT_FALSE(pan.active());
    EXPECT_EQ(pan.press(MouseButton::Left, 0, 0, false), Press::Reaches);
}

}  // namespace
}  // namespace vellumar
