#pragma once
// A small raster toolkit for the texture generators. Shapes are signed distance functions in
// pixels (negative inside), so every edge gets one pixel of anti-aliasing for free and shapes
// combine with min/max. Colours are straight-alpha RGBA in 0..1.

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string_view>
#include <vector>

#include "engine/resources.h"

namespace Textures {

using Colour = glm::vec4;
using Paint = std::function<Colour(glm::vec2)>;

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
};

struct Shape {
    std::function<float(glm::vec2)> distance;
    Box bounds;  // nothing is painted outside
};

Shape Rect(Box box);
Shape RoundedRect(Box box, float radius);
Shape Circle(glm::vec2 centre, float radius);
Shape Ellipse(glm::vec2 centre, glm::vec2 radii);
Shape Polygon(std::vector<glm::vec2> points);
// A thick segment with round ends.
Shape Line(glm::vec2 a, glm::vec2 b, float width);
// points tips; rotation 0 puts a tip straight up.
Shape Star(glm::vec2 centre, float outer, float inner, int points, float rotation = 0);
Shape Outline(Shape shape, float width);
// The shape shrunk by the given pixels (grown when negative).
Shape Inset(Shape shape, float by);
Shape Union(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);

// A coverage mask, e.g. rendered text.
struct Mask {
    int width = 0;
    int height = 0;
    std::vector<float> alpha;
    float baseline = 0;  // text: the baseline's row, so glyphs with descenders line up
    float At(int x, int y) const;
};
// Grows the ink by radius pixels (a text outline is the dilated mask drawn first).
Mask Dilate(const Mask& mask, float radius);

// Signed distance to the edges of alternating bands of the given width along u: positive
// inside the second, third, ... bands. Mixing two colours by it gives anti-aliased stripes.
float StripeDistance(float u, float width);
// How much of the second colour a pixel at that signed distance shows.
float EdgeMix(float distance);

Colour Blend(Colour below, Colour above);
Colour Mix(Colour a, Colour b, float t);
Colour WithAlpha(Colour c, float alpha);
// Multiplies the colour channels, keeping alpha: factor < 1 darkens.
Colour Shaded(Colour c, float factor);

Paint Solid(Colour c);
Paint LinearGradient(glm::vec2 from, glm::vec2 to, Colour a, Colour b);

// Perlin noise in about -1..1; a non-zero wrap (a power of two up to 256) repeats it every wrap
// units along that axis, which makes tileable textures.
float Noise(float x, float y, int seed, int wrapX = 0, int wrapY = 0);

class Canvas {
  public:
    Canvas(int width, int height, Colour background = {0, 0, 0, 0});
    explicit Canvas(const engine::Image& image);

    int Width() const { return _width; }
    int Height() const { return _height; }
    Colour At(int x, int y) const;
    // Bilinear, transparent outside: lets one canvas be painted into another.
    Colour Sample(glm::vec2 p) const;

    void Fill(const Shape& shape, Colour colour);
    void Fill(const Shape& shape, const Paint& paint);
    void DrawMask(const Mask& mask, glm::vec2 topLeft, Colour colour);
    // Rewrites every pixel: shading, noise, tints.
    void Shade(const std::function<Colour(glm::vec2, Colour)>& shader);

    engine::Image ToImage() const;

  private:
    int _width;
    int _height;
    std::vector<Colour> _pixels;
};

}  // namespace Textures
