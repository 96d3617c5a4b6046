// The image buttons' pictures, drawn on a thread of their own while the window builds.
#include "shell/ui/button_art.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <vector>

#include "shell/ui/image_button.h"

namespace vellumar {
namespace {

constexpr QSize kSize{128, 40};

struct Face {
    ButtonGlyph glyph;
    const char* caption;
};
constexpr Face kFaces[] = {
    {ButtonGlyph::NewMap, "New Map"},     {ButtonGlyph::Open, "Open"},
    {ButtonGlyph::Save, "Save"},          {ButtonGlyph::TileAssign, "Tile Assign"},
    {ButtonGlyph::TileSet, "Tile Set 1"}, {ButtonGlyph::TileSet, "Tile Set 2"},
    {ButtonGlyph::Preview, "Preview"},
};

// Each button gets its own two pictures, pixel for pixel as drawn on the GUI thread, however
// the asking and the drawing interleave.
TEST(ButtonPictureQueue, EachButtonGetsThePicturesDrawnForIt) {
    QWidget panel;
    std::vector<ImageButton*> buttons;
    ButtonPictureQueue queue(kSize);
    for (const Face& face : kFaces) {
        auto* button = new ImageButton(face.caption, QString(face.caption) + "2", kSize, &panel);
        EXPECT_EQ(button->size(), kSize);
        queue.ask(button, face.glyph, face.caption);
        buttons.push_back(button);
    }
    queue.finish();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Face& face = kFaces[i];
        const QImage plain = button_image(face.glyph, face.caption, kSize, false);
        const QImage pressed = button_image(face.glyph, face.caption, kSize, true);
        EXPECT_NE(plain, pressed);
        EXPECT_EQ(buttons[i]->pixmap().toImage(), plain) << face.caption;
        EXPECT_EQ(buttons[i]->pressed_image()->pixmap().toImage(), pressed) << face.caption;
    }
}

// A queue asked for nothing, or gone before finishing, ends its thread.
TEST(ButtonPictureQueue, EndsWithNothingAskedOrUnfinished) {
    { ButtonPictureQueue idle(kSize); }
    QWidget panel;
    auto* button = new ImageButton("a", "b", kSize, &panel);
    {
        ButtonPictureQueue unfinished(kSize);
        unfinished.ask(button, ButtonGlyph::Open, "Open");
    }
    EXPECT_TRUE(button->pixmap().isNull());  // never given its pictures
}

}  // namespace
}  // namespace vellumar
