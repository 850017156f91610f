/*
 * Paints flags by running through a JSON array of layers in order, each later layer covering the
 * earlier ones. DrawFlag picks the array for a code, or the neutral one, and hands each layer to
 * DrawLayer with a Frame that turns design units into pixels. Bands and checkers fill the canvas
 * directly; the other kinds become a single Shape that is outlined, cut and then filled with one
 * colour. Absent or mistyped numbers and colours take defaults, so a damaged entry still draws
 * something where it can.
 */
#include "content/textures/flags.h"

#include <cmath>
#include <string>

#include "content/textures/design_tables.h"
#include "content/textures/generators.h"

namespace Textures {
namespace {

using nlohmann::json;

// Maps design units into the pixel box.
struct Frame {
    Box box;
    glm::vec2 At(float x, float y) const {
        return {box.x0 + x * box.Width(), box.y0 + y * box.Height()};
    }
    // Coordinates absent from the array read as 0, the left or top edge.
    glm::vec2 At(const json& xy) const { return At(NumberAt(xy, 0, 0), NumberAt(xy, 1, 0)); }
    // Lengths scale by height on both axes: in a 96x64 box, 0.25 is 16 pixels across as well as
    // down.
    float Size(float heights) const { return heights * box.Height(); }
    // The four numbers are two opposite corners, not a corner and a size. In a 96x64 box, [0, 0,
    // 0.5, 0.5] gives (0, 0) to (48, 32), and a value that is not an array gives the whole box.
    Box Region(const json& r) const {
        glm::vec2 a = At(NumberAt(r, 0, 0), NumberAt(r, 1, 0));
        glm::vec2 b = At(NumberAt(r, 2, 1), NumberAt(r, 3, 1));
        return {a.x, a.y, b.x, b.y};
    }
};

// Weights are relative and default to 1. With three colours and weights [1, 2, 1] in a box 64
// high, the total is 4 and the bands start at 0, 16 and 48.
void DrawBands(Canvas& canvas, const Frame& frame, const json& layer) {
    const json& colours = Member(layer, "colours");
    const json& weights = Member(layer, "weights");
    if (!colours.is_array()) return;
    float total = 0;
    for (size_t i = 0; i < colours.size(); ++i) total += NumberAt(weights, i, 1);
    // Anything but "v" gives horizontal bands stacked from the top.
    bool vertical = Member(layer, "bands") == "v";
    float start = 0;
    for (size_t i = 0; i < colours.size(); ++i) {
        Colour colour = ColourOf(colours[i], {0.5f, 0.5f, 0.5f, 1});
        // Each band runs to the far edge and the next covers it: no seams between bands.
        Box band = frame.box;
        if (vertical) {
            band.x0 = frame.box.x0 + frame.box.Width() * start / total;
        } else {
            band.y0 = frame.box.y0 + frame.box.Height() * start / total;
        }
        canvas.Fill(Rect(band), colour);
        start += NumberAt(weights, i, 1);
    }
}

void DrawChecker(Canvas& canvas, const Frame& frame, const json& layer, Colour first) {
    Box region = frame.Region(Member(layer, "checker"));
    // The clamp keeps the cell size division away from zero and limits the loops to 64 by 64.
    int cols = std::clamp(int(NumberAt(Member(layer, "cells"), 0, 2)), 1, 64);
    int rows = std::clamp(int(NumberAt(Member(layer, "cells"), 1, 2)), 1, 64);
    Colour second = ColourOf(Element(Member(layer, "colours"), 1), {1, 1, 1, 1});
    canvas.Fill(Rect(region), first);
    float w = region.Width() / float(cols), h = region.Height() / float(rows);
    for (int r = 0; r < rows; ++r) {
        // Even rows start at column 1 and odd rows at column 0, so the top left cell keeps the
        // first colour laid down beneath.
        for (int c = (r + 1) % 2; c < cols; c += 2) {
            float x = region.x0 + float(c) * w, y = region.y0 + float(r) * h;
            canvas.Fill(Rect({x, y, x + w, y + h}), second);
        }
    }
}

// The centre is a fraction of the region, but the arm width is a fraction of the whole flag's
// height. Confining a cross to a corner with "in" therefore moves it and shortens its arms without
// thinning them.
Shape CrossShape(const Frame& frame, const json& layer, Box region) {
    float half = frame.Size(NumberField(layer, "width", 0.2f)) / 2;
    glm::vec2 c{region.x0 + region.Width() * NumberAt(Member(layer, "cross"), 0, 0.5f),
                region.y0 + region.Height() * NumberAt(Member(layer, "cross"), 1, 0.5f)};
    return Union(Rect({region.x0, c.y - half, region.x1, c.y + half}),
                 Rect({c.x - half, region.y0, c.x + half, region.y1}));
}

// The "saltire" value is itself the line width. Thick diagonals reach past the region's corners,
// which DrawLayer trims when the layer has "in".
Shape SaltireShape(const Frame& frame, const json& layer, Box region) {
    float width = frame.Size(NumberField(layer, "saltire", 0.2f));
    return Union(Line({region.x0, region.y0}, {region.x1, region.y1}, width),
                 Line({region.x1, region.y0}, {region.x0, region.y1}, width));
}

Shape DiscShape(const Frame& frame, const json& layer) {
    const json& d = Member(layer, "disc");
    Shape disc = Circle(frame.At(d), frame.Size(NumberAt(d, 2, 0.25f)));
    // The hole has its own centre and radius, so an off-centre one leaves a crescent.
    if (!layer.contains("hole")) return disc;
    const json& h = Member(layer, "hole");
    return Subtract(std::move(disc), Circle(frame.At(h), frame.Size(NumberAt(h, 2, 0))));
}

Shape EllipseShape(const Frame& frame, const json& layer) {
    const json& e = Member(layer, "ellipse");
    return Ellipse(frame.At(e),
                   {frame.Size(NumberAt(e, 2, 0.2f)), frame.Size(NumberAt(e, 3, 0.2f))});
}

// Expects "poly" to be an array, which LayerShape checks first; entries in it that are not points
// are skipped.
Shape PolygonShape(const Frame& frame, const json& layer) {
    std::vector<glm::vec2> points;
    for (const json& p : Member(layer, "poly")) {
        if (p.is_array()) points.push_back(frame.At(p));
    }
    return Polygon(std::move(points));
}

// Every star of the layer is one shape, so an outline or clip applies to all of them.
Shape StarsShape(const Frame& frame, const json& layer) {
    float radius = NumberField(layer, "r", 0.1f);
    float outer = frame.Size(radius);
    // "inner" is measured in heights like "r", not as a ratio of it. With r 0.1 and no "inner", a
    // flag 64 high gets radii of 6.4 and about 2.4 pixels.
    float inner = frame.Size(NumberField(layer, "inner", 0.382f * radius));
    int points = std::clamp(int(NumberField(layer, "points", 5)), 3, 32);
    float turn = NumberField(layer, "turn", 0) * float(M_PI) / 180;
    std::optional<Shape> all;
    for (const json& at : Member(layer, "star")) {
        if (!at.is_array()) continue;
        Shape star = Star(frame.At(at), outer, inner, points, turn);
        all = all ? Union(std::move(*all), std::move(star)) : std::move(star);
    }
    // With no usable star, a rectangle without area stands in so that there is still a Shape to
    // return.
    return all ? *all : Rect({0, 0, 0, 0});
}

// The first matching key decides the kind, so a layer with both "rect" and "disc" is a rectangle.
// Only cross and saltire are laid out within the region; the others use whole-flag coordinates,
// and "in" merely cuts them.
std::optional<Shape> LayerShape(const Frame& frame, const json& layer, Box region) {
    if (layer.contains("rect")) return Rect(frame.Region(Member(layer, "rect")));
    if (layer.contains("cross")) return CrossShape(frame, layer, region);
    if (layer.contains("saltire")) return SaltireShape(frame, layer, region);
    if (layer.contains("disc")) return DiscShape(frame, layer);
    if (layer.contains("ellipse")) return EllipseShape(frame, layer);
    if (layer.contains("poly") && Member(layer, "poly").is_array())
        return PolygonShape(frame, layer);
    if (layer.contains("star") && Member(layer, "star").is_array()) return StarsShape(frame, layer);
    return std::nullopt;
}

void DrawLayer(Canvas& canvas, const Frame& frame, const json& layer) {
    if (!layer.is_object()) return;
    // Bands and checkers return early, so "in", "clip" and "outline" have no effect on them.
    if (layer.contains("bands")) return DrawBands(canvas, frame, layer);
    Colour colour = ColourOf(Member(layer, "colour"), {0.5f, 0.5f, 0.5f, 1});
    if (layer.contains("checker")) return DrawChecker(canvas, frame, layer, colour);
    Box region = layer.contains("in") ? frame.Region(Member(layer, "in")) : frame.box;
    auto shape = LayerShape(frame, layer, region);
    if (!shape) return;
    // The outline must come before the cuts: afterwards it would also trace the cut edges, drawing
    // a line along the border of the region.
    if (layer.contains("outline"))
        *shape = Outline(std::move(*shape), frame.Size(NumberField(layer, "outline", 0.02f)));
    if (layer.contains("in")) *shape = Intersect(std::move(*shape), Rect(region));
    if (layer.contains("clip"))
        *shape = Intersect(std::move(*shape), Rect(frame.Region(Member(layer, "clip"))));
    canvas.Fill(*shape, colour);
}

}  // namespace

// The neutral entry does not count as a design, even though DrawFlag can paint it.
bool HasFlagDesign(std::string_view code) {
    const json& table = DesignTable("flags");
    return code != "neutral" && Member(table, code).is_array();
}

void DrawFlag(Canvas& canvas, std::string_view code, Box box) {
    const json& table = DesignTable("flags");
    // Unknown codes share the neutral entry; the built-in stripes below are needed only when that
    // entry is not an array either.
    std::string key = HasFlagDesign(code) ? std::string(code) : "neutral";
    const json& layers = Member(table, key);
    if (!layers.is_array()) {
        // Without the table every flag is the neutral one, drawn here.
        canvas.Fill(Rect(box), {0.6f, 0.65f, 0.72f, 1});
        canvas.Fill(Rect({box.x0, box.y0 + box.Height() / 3, box.x1, box.y1 - box.Height() / 3}),
                    {1, 1, 1, 1});
        return;
    }
    Frame frame{box};
    for (const json& layer : layers) DrawLayer(canvas, frame, layer);
}

std::optional<engine::Image> GenerateFlag(std::string_view code) {
    Canvas canvas(kFlagWidth, kFlagHeight);
    DrawFlag(canvas, code, {0, 0, float(kFlagWidth), float(kFlagHeight)});
    return canvas.ToImage();
}

}  // namespace Textures
