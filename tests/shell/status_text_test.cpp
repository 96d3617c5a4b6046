/*
 * Pins down the status line as exact strings, from the facts to the joined text, along with the
 * notes that can end it and the conversion of a pointer position into the board pixel it shows.
 * The cases are plain tables of values, so no window or editor is needed.
 */
#include "shell/status_text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vellumar {
namespace {

TEST(StatusText, ThePartsThatApplyInTheirOrder) {
    struct Case {
        StatusFacts facts;
        const char* text;
    };
    // An absent pixel or empty note drops out together with its separator, while name and zoom
    // stay. A path ending in a slash, like "/maps/", leaves no file name and so reads "untitled".
    const Case cases[] = {
        {{{}, "", false, 100, ""}, "untitled | 100 %"},
        {{BoardPixel{312, 96}, "/maps/three_isles.bmp", false, 100, ""},
         "312, 96 | three_isles.bmp | 100 %"},
        {{BoardPixel{0, 0}, "/maps/three_isles.bmp", true, 200, ""},
         "0, 0 | three_isles.bmp * | 200 %"},
        {{{}, "/maps/three_isles.bmp", false, 25, "Saved three_isles.bmp"},
         "three_isles.bmp | 25 % | Saved three_isles.bmp"},
        {{BoardPixel{1923, 699}, "", true, 800, "Exported isles.png"},
         "1923, 699 | untitled * | 800 % | Exported isles.png"},
        {{{}, "/maps/", false, 100, ""}, "untitled | 100 %"},
    };
    for (const Case& c : cases) EXPECT_EQ(status_text(c.facts), c.text);
}

TEST(StatusText, NotesNameTheFileWithoutItsFolder) {
    EXPECT_EQ(saved_note("/home/me/maps/three_isles.bmp"), "Saved three_isles.bmp");
    EXPECT_EQ(exported_note("/tmp/x/isles.png"), "Exported isles.png");
}

// Only pixels of the board, the pixel a fraction lies in; a drag far off names none.
TEST(StatusText, ThePointersPixelOnlyOnTheBoard) {
    struct Case {
        float x, y;
        std::optional<BoardPixel> pixel;
    };
    // On a 1924 by 700 board the last pixel is (1923, 699), so 1923.9 still counts and 1924 does
    // not. Converting -0.5 straight to int would give 0, and NaN fails every ordered comparison,
    // so both need rejecting before the conversion.
    const Case cases[] = {
        {0.f, 0.f, BoardPixel{0, 0}},
        {312.7f, 96.2f, BoardPixel{312, 96}},
        {1923.9f, 699.9f, BoardPixel{1923, 699}},
        {1924.f, 10.f, std::nullopt},
        {10.f, 700.f, std::nullopt},
        {-0.5f, 10.f, std::nullopt},
        {10.f, -3.f, std::nullopt},
        {std::nanf(""), 10.f, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(board_pixel_at(c.x, c.y, 1924, 700), c.pixel) << c.x << ", " << c.y;
    }
}

}  // namespace
}  // namespace vellumar
