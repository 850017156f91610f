/*
 * Builds simple pictures out of geometric shapes. The drawing functions place circles, polygons
 * and lines around a centre, with offsets mostly given as fractions of the size s so that the
 * proportions hold at any scale, merge them with set operations and fill the result on the
 * caller's canvas. DrawMotif picks one of them by name, while ShieldShape paints nothing and hands
 * its outline back. Coordinates have y growing downwards, so a negative y offset moves a part up.
 */
#include "content/textures/motifs.h"

#include <cmath>

namespace Textures {
namespace {

// Angles start at straight up and run clockwise: 0 gives (0, -radius) and a quarter turn gives
// (radius, 0).
glm::vec2 Polar(glm::vec2 centre, float radius, float angle) {
    return centre + radius * glm::vec2(std::sin(angle), -std::cos(angle));
}

// With rotation 0 the first corner is at the top; five sides then put the others at 72, 144, 216
// and 288 degrees.
std::vector<glm::vec2> RegularPolygon(glm::vec2 centre, float radius, int sides, float rotation) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < sides; ++i) {
        points.push_back(
            Polar(centre, radius, rotation + 2 * float(M_PI) * float(i) / float(sides)));
    }
    return points;
}

// Quadratic Bezier: t = 0 gives a, t = 1 gives b, and the curve bends towards control without
// reaching it; halfway is a/4 + control/2 + b/4.
glm::vec2 QuadraticPoint(glm::vec2 a, glm::vec2 control, glm::vec2 b, float t) {
    return (1 - t) * (1 - t) * a + 2 * (1 - t) * t * control + t * t * b;
}

}  // namespace

void DrawCup(Canvas& canvas, glm::vec2 c, float s, Colour colour) {
    float bowlR = s * 0.3f;
    glm::vec2 bowlCentre = c + glm::vec2(0, -s * 0.2f);
    // The lower half of a circle under a straight-sided box. The box reaches 0.5 below the cut so
    // that no seam shows between them.
    Shape bowl =
        Union(Intersect(Circle(bowlCentre, bowlR), Rect({c.x - s, bowlCentre.y, c.x + s, c.y + s})),
              Rect({c.x - bowlR, bowlCentre.y - s * 0.22f, c.x + bowlR, bowlCentre.y + 0.5f}));
    float handleR = s * 0.14f;
    Shape handles =
        Union(Outline(Circle(bowlCentre + glm::vec2(-bowlR, -s * 0.04f), handleR), s * 0.06f),
              Outline(Circle(bowlCentre + glm::vec2(bowlR, -s * 0.04f), handleR), s * 0.06f));
    // The handle rings are centred on the bowl's sides, so their inner halves are cut away. The
    // cut stops 1 short of each side to keep the handles joined to the bowl.
    handles =
        Subtract(std::move(handles), Rect({c.x - bowlR + 1, c.y - s, c.x + bowlR - 1, c.y + s}));
    Shape stem = Polygon({c + glm::vec2(-s * 0.05f, s * 0.08f), c + glm::vec2(s * 0.05f, s * 0.08f),
                          c + glm::vec2(s * 0.1f, s * 0.3f), c + glm::vec2(-s * 0.1f, s * 0.3f)});
    Shape base =
        RoundedRect({c.x - s * 0.22f, c.y + s * 0.3f, c.x + s * 0.22f, c.y + s * 0.44f}, s * 0.03f);
    canvas.Fill(
        Union(Union(std::move(bowl), std::move(handles)), Union(std::move(stem), std::move(base))),
        colour);
    // A glint on the bowl reads as metal at any size.
    canvas.Fill(Line(bowlCentre + glm::vec2(-bowlR * 0.55f, -s * 0.15f),
                     bowlCentre + glm::vec2(-bowlR * 0.45f, s * 0.08f), s * 0.05f),
                WithAlpha(Mix(colour, {1, 1, 1, 1}, 0.6f), 0.7f));
}

// The outer pentagons sit at 36, 108, 180, 252 and 324 degrees, midway between the central one's
// corners, and are turned by half a circle so that a corner points inwards. That corner lies at
// 0.98r - 0.324r = 0.656r, so a seam ending at 0.7r runs into the patch.
void DrawBall(Canvas& canvas, glm::vec2 c, float s, Colour cloth, Colour ink) {
    float r = s / 2;
    canvas.Fill(Circle(c, r), cloth);
    float pentagon = r * 0.36f;
    Shape panels = Polygon(RegularPolygon(c, pentagon, 5, 0));
    for (int i = 0; i < 5; ++i) {
        float angle = float(M_PI) / 5 + 2 * float(M_PI) * float(i) / 5;
        glm::vec2 outer = Polar(c, r * 0.98f, angle);
        panels = Union(std::move(panels),
                       Polygon(RegularPolygon(outer, pentagon * 0.9f, 5, angle + float(M_PI))));
        panels = Union(std::move(panels),
                       Line(Polar(c, pentagon, angle), Polar(c, r * 0.7f, angle), s * 0.035f));
    }
    // The outer pentagons are centred almost on the rim and stick out, so they are clipped to the
    // disc.
    canvas.Fill(Intersect(std::move(panels), Circle(c, r)), ink);
    canvas.Fill(Outline(Circle(c, r - s * 0.02f), s * 0.04f), ink);
}

// For s = 100 the middle point is 30 above the centre, the side points 24 and the valleys 6; the
// body ends 12 below, and a gap of 4 separates it from the band.
void DrawCrown(Canvas& canvas, glm::vec2 c, float s, Colour colour) {
    float w = s * 0.42f, top = c.y - s * 0.3f, rim = c.y + s * 0.12f;
    Shape crown = Polygon({{c.x - w, rim},
                           {c.x - w, top + s * 0.06f},
                           {c.x - w * 0.5f, c.y - s * 0.06f},
                           {c.x, top},
                           {c.x + w * 0.5f, c.y - s * 0.06f},
                           {c.x + w, top + s * 0.06f},
                           {c.x + w, rim}});
    Shape band = RoundedRect({c.x - w, rim + s * 0.04f, c.x + w, rim + s * 0.16f}, s * 0.02f);
    Shape pearls = Union(Union(Circle({c.x - w, top + s * 0.02f}, s * 0.055f),
                               Circle({c.x, top - s * 0.04f}, s * 0.055f)),
                         Circle({c.x + w, top + s * 0.02f}, s * 0.055f));
    canvas.Fill(Union(Union(std::move(crown), std::move(band)), std::move(pearls)), colour);
}

void DrawGlobe(Canvas& canvas, glm::vec2 c, float s, Colour colour) {
    float r = s * 0.42f, line = s * 0.045f;
    Shape disc = Circle(c, r);
    Shape grid = Union(Outline(Ellipse(c, {r * 0.45f, r}), line),
                       Rect({c.x - line / 2, c.y - r, c.x + line / 2, c.y + r}));
    for (float y : {-0.45f, 0.0f, 0.45f}) {
        grid = Union(std::move(grid),
                     Rect({c.x - r, c.y + y * r - line / 2, c.x + r, c.y + y * r + line / 2}));
    }
    // The latitude bars are as wide as the equator, so the outer two would stick out of the circle
    // without this clip.
    canvas.Fill(
        Union(Outline(Circle(c, r), line * 1.4f), Intersect(std::move(grid), std::move(disc))),
        colour);
}

// Starting at 30 degrees gives the hexagon a flat top and bottom, with corners at the far left and
// right.
void DrawHexagon(Canvas& canvas, glm::vec2 c, float s, Colour colour) {
    canvas.Fill(Outline(Polygon(RegularPolygon(c, s * 0.42f, 6, float(M_PI) / 6)), s * 0.07f),
                colour);
    canvas.Fill(Polygon(RegularPolygon(c, s * 0.24f, 6, float(M_PI) / 6)), colour);
}

void DrawStarRing(Canvas& canvas, glm::vec2 c, float s, Colour colour) {
    for (int i = 0; i < 8; ++i) {
        float angle = 2 * float(M_PI) * float(i) / 8;
        canvas.Fill(Star(Polar(c, s * 0.38f, angle), s * 0.09f, s * 0.037f, 5), colour);
    }
    canvas.Fill(Star(c, s * 0.2f, s * 0.08f, 5), colour);
}

// A five-pointed star standing on two points reaches only about 0.81 of its radius below its
// centre, so it is moved down by 0.04s to look centred: 0.42s above, about 0.41s below.
void DrawBigStar(Canvas& canvas, glm::vec2 c, float s, Colour colour) {
    canvas.Fill(Star(c + glm::vec2(0, s * 0.04f), s * 0.46f, s * 0.19f, 5), colour);
}

// Names are matched exactly, and an unknown one leaves the canvas untouched. The ball is shrunk to
// 0.8 because DrawBall's disc would otherwise fill the whole square.
bool DrawMotif(Canvas& canvas, std::string_view name, glm::vec2 centre, float size, Colour ink,
               Colour cloth) {
    if (name == "cup")
        DrawCup(canvas, centre, size, ink);
    else if (name == "ball")
        DrawBall(canvas, centre, size * 0.8f, cloth, ink);
    else if (name == "crown")
        DrawCrown(canvas, centre, size, ink);
    else if (name == "globe")
        DrawGlobe(canvas, centre, size, ink);
    else if (name == "hexagon")
        DrawHexagon(canvas, centre, size, ink);
    else if (name == "stars")
        DrawStarRing(canvas, centre, size, ink);
    else if (name == "star")
        DrawBigStar(canvas, centre, size, ink);
    else
        return false;
    return true;
}

Shape ShieldShape(Box b) {
    float w = b.Width(), h = b.Height();
    float cut = w * 0.08f, shoulder = b.y0 + h * 0.5f;
    std::vector<glm::vec2> points{
        {b.x0 + cut, b.y0}, {b.x1 - cut, b.y0}, {b.x1, b.y0 + cut}, {b.x1, shoulder}};
    glm::vec2 tip{b.x0 + w / 2, b.y1};
    // The control point is straight below the shoulder, so the curve leaves the side without a
    // kink. This loop ends on the tip itself; the next one skips both its ends, since the tip is
    // already in and the left shoulder follows.
    for (int i = 1; i <= 12; ++i) {
        points.push_back(
            QuadraticPoint({b.x1, shoulder}, {b.x1, b.y1 - h * 0.16f}, tip, float(i) / 12));
    }
    for (int i = 1; i < 12; ++i) {
        points.push_back(
            QuadraticPoint(tip, {b.x0, b.y1 - h * 0.16f}, {b.x0, shoulder}, float(i) / 12));
    }
    points.push_back({b.x0, shoulder});
    points.push_back({b.x0, b.y0 + cut});
    return Polygon(std::move(points));
}

}  // namespace Textures
