// The match's on-pitch markers, white with a thin navy rim so they read on grass and on sky,
// and tintable. "textures/marker_dot" (64x64) is one dot of the shot's path trail;
// "textures/marker_ring" (128x128) rings the ball to kick, in three arcs so its spin shows;
// "textures/marker_spot" (256x256) lies on the grass under the player the user moves, a ring
// with three arrow heads pointing round it.

#include <algorithm>
#include <cmath>
#include <string_view>

#include <glm/trigonometric.hpp>

#include "content/textures/generators.h"
#include "content/textures/palette.h"

namespace Textures {
namespace {

const Colour kRim = WithAlpha(Menu::navy, 0.7f);

glm::vec2 OnCircle(glm::vec2 centre, float radius, float degrees) {
    const float a = glm::radians(degrees);
    return centre + radius * glm::vec2(std::cos(a), std::sin(a));
}

// The arc of the ring between two angles, as a thick line of short steps.
Shape Arc(glm::vec2 centre, float radius, float from, float to, float width) {
    // A step every 8 degrees keeps the ring round at these sizes.
    const int steps = std::max(2, int(std::ceil(std::abs(to - from) / 8)));
    const auto at = [&](int i) { return OnCircle(centre, radius, from + (to - from) * i / steps); };
    Shape arc = Line(at(0), at(1), width);
    for (int i = 1; i < steps; ++i) arc = Union(std::move(arc), Line(at(i), at(i + 1), width));
    return arc;
}

// The shape in white over its own rim.
void Draw(Canvas& canvas, const Shape& shape, float rim) {
    canvas.Fill(Inset(shape, -rim), kRim);
    canvas.Fill(shape, Menu::white);
}

void Dot(Canvas& canvas) {
    const float c = canvas.Width() / 2.0f;
    Draw(canvas, Circle({c, c}, c - 8), 4);
}

void Ring(Canvas& canvas) {
    const float c = canvas.Width() / 2.0f;
    Shape arcs = Arc({c, c}, c - 14, 10, 100, 12);
    for (float start : {130.0f, 250.0f}) {
        arcs = Union(std::move(arcs), Arc({c, c}, c - 14, start, start + 90, 12));
    }
    Draw(canvas, arcs, 4);
}

void Spot(Canvas& canvas) {
    const glm::vec2 c{canvas.Width() / 2.0f, canvas.Height() / 2.0f};
    const float radius = c.x - 30;
    Shape ring = Arc(c, radius, 0, 360, 14);
    for (float at : {0.0f, 120.0f, 240.0f}) {
        // A head on the ring, pointing along it.
        ring = Union(std::move(ring),
                     Polygon({OnCircle(c, radius + 22, at), OnCircle(c, radius, at + 18),
                              OnCircle(c, radius - 22, at)}));
    }
    Draw(canvas, ring, 5);
}

}  // namespace

engine::TexturePainter MarkerPainter(std::string_view name) {
    const struct {
        std::string_view name;
        int size;
        void (*paint)(Canvas&);
    } kMarkers[] = {{"dot", 64, Dot}, {"ring", 128, Ring}, {"spot", 256, Spot}};
    for (const auto& marker : kMarkers) {
        if (marker.name != name) continue;
        return [size = marker.size, paint = marker.paint] {
            Canvas canvas(size, size);
            paint(canvas);
            return canvas.ToImage();
        };
    }
    return {};
}

}  // namespace Textures
