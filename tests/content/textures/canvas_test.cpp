// The raster toolkit: coverage at edges, shape algebra and text ink.

#include "content/textures/canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/textures/text.h"

namespace {

using namespace Textures;

// Sums alpha, so a half-covered pixel counts as half. This equals the shape's area only for one
// opaque fill on a canvas that started clear.
float CoveredArea(const Canvas& canvas) {
    float area = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) area += canvas.At(x, y).a;
    }
    return area;
}

TEST(CanvasTest, EdgesAreAntiAliasedAndAreasExact) {
    Canvas rect(20, 20);
    // The box gives two corners, not a size: x from 2.5 to 10 and y from 2 to 12, so the area is
    // 7.5 by 10.
    rect.Fill(Rect({2.5f, 2, 10, 12}), {1, 0, 0, 1});
    EXPECT_FLOAT_EQ(rect.At(2, 5).a, 0.5f);  // half the pixel is inside
    EXPECT_FLOAT_EQ(rect.At(5, 5).a, 1.0f);
    EXPECT_FLOAT_EQ(rect.At(10, 5).a, 0.0f);
    EXPECT_NEAR(CoveredArea(rect), 7.5f * 10, 0.01f);

    Canvas disc(64, 64);
    disc.Fill(Circle({32, 32}, 20), {1, 1, 1, 1});
    // About 1256.6 pixels; the curved edge is allowed an error of 4.
    EXPECT_NEAR(CoveredArea(disc), float(M_PI) * 400, 4.0f);

    Canvas triangle(64, 64);
    triangle.Fill(Polygon({{4, 4}, {60, 4}, {4, 60}}), {1, 1, 1, 1});
    EXPECT_NEAR(CoveredArea(triangle), 56.0f * 56 / 2, 6.0f);
}

TEST(CanvasTest, ShapeAlgebra) {
    Canvas canvas(40, 20);
    Shape left = Rect({0, 0, 20, 20}), right = Rect({10, 0, 40, 20});
    // The two rects overlap from x 10 to 20. The left circle spans 2 to 18, so it loses its right
    // part and keeps x = 5, while the right circle starts at 22 and stays whole.
    canvas.Fill(Subtract(Union(Circle({10, 10}, 8), Circle({30, 10}, 8)), Intersect(left, right)),
                {0, 0, 1, 1});
    EXPECT_EQ(canvas.At(5, 10).a, 1.0f);
    EXPECT_EQ(canvas.At(15, 10).a, 0.0f);  // cut out by the overlap of the two rects
    EXPECT_EQ(canvas.At(30, 10).a, 1.0f);
    Canvas ring(40, 40);
    ring.Fill(Outline(Circle({20, 20}, 15), 4), {1, 1, 1, 1});
    EXPECT_EQ(ring.At(20, 20).a, 0.0f);
    // The centre of this pixel lies about 14.5 from the circle's centre, within the 4-wide line
    // around radius 15.
    EXPECT_EQ(ring.At(20, 5).a, 1.0f);
}

TEST(CanvasTest, BlendingIsSourceOver) {
    Canvas canvas(4, 4, {0, 0, 1, 1});
    canvas.Fill(Rect({0, 0, 4, 4}), {1, 0, 0, 0.25f});
    Colour c = canvas.At(1, 1);
    EXPECT_NEAR(c.r, 0.25f, 1e-5f);
    EXPECT_NEAR(c.b, 0.75f, 1e-5f);
    EXPECT_FLOAT_EQ(c.a, 1.0f);
    engine::Image image = canvas.ToImage();
    // 0.25 of 255 is 63.75, which rounds up to 64; 0.75 of 255 is 191.25, which rounds down to
    // 191.
    EXPECT_EQ(image.rgba[0], 64);
    EXPECT_EQ(image.rgba[2], 191);
}

TEST(CanvasTest, TextInkStaysInItsBox) {
    Mask ink = RenderText("Ab9", 40);
    ASSERT_GT(ink.width, 0);
    EXPECT_GT(ink.height, 20);
    EXPECT_EQ(RenderText("", 40).width, 0);
    // A size below zero gives an empty mask, as empty text does.
    EXPECT_EQ(RenderText("A", -3).width, 0);
    EXPECT_GT(RenderText("\xff\xfe", 20).width, 0);  // broken UTF-8 still draws a mark

    Canvas canvas(100, 60);
    Box box{20, 20, 80, 40};
    DrawText(canvas, "HOL", box, {1, 1, 1, 1}, 2, {0, 0, 0, 1});
    float inside = 0, outside = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 100; ++x) {
            // The box grown by the outline's 2 pixels on each side: 20 to 80 becomes 18 to 82, and
            // 20 to 40 becomes 18 to 42.
            bool in = x >= 18 && x < 82 && y >= 18 && y < 42;
            (in ? inside : outside) += canvas.At(x, y).a;
        }
    }
    EXPECT_GT(inside, 300);
    // Compared exactly, so even a faint antialiased edge outside the grown box fails.
    EXPECT_EQ(outside, 0);
}

}  // namespace
