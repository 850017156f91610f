// Goal-net meshes, 128x128 and tileable: white cords on transparent. Skin 1 is a square mesh,
// 2 hexagonal, 3 diamond; layer 2 (the net's side and roof) uses thinner cords.

#include <cmath>
#include <glm/geometric.hpp>

#include "content/textures/canvas.h"
#include "content/textures/generators.h"
#include "content/textures/names.h"

namespace Textures {
namespace {

constexpr int kSize = 128;
constexpr float kCell = 16;  // divides the tile, so the mesh repeats seamlessly

float SquareDistance(glm::vec2 p) {
    auto line = [](float u) { return std::abs(u - kCell * std::round(u / kCell)); };
    return std::min(line(p.x), line(p.y));
}

float DiamondDistance(glm::vec2 p) {
    auto line = [](float u) { return std::abs(u - kCell * std::round(u / kCell)); };
    return std::min(line(p.x + p.y), line(p.x - p.y)) / std::sqrt(2.0f);
}

// Flat-topped hexagons, four column pairs across; rows squeezed by under 1% so seven fit.
float HexDistance(glm::vec2 p) {
    const float radius = kSize / 12.0f, rowStep = kSize / 7.0f;
    const float inradius = rowStep / 2;
    float best = 1e9f;
    int column = int(std::floor(p.x / (1.5f * radius)));
    for (int i = column - 1; i <= column + 2; ++i) {
        float offset = (i % 2 + 2) % 2 == 1 ? rowStep / 2 : 0;
        int row = int(std::floor((p.y - offset) / rowStep));
        for (int j = row - 1; j <= row + 2; ++j) {
            glm::vec2 q =
                glm::abs(p - glm::vec2(float(i) * 1.5f * radius, float(j) * rowStep + offset));
            q.y *= (radius * std::sqrt(3.0f) / 2) / inradius;
            best = std::min(best, std::max(q.y, q.x * std::sqrt(3.0f) / 2 + q.y / 2));
        }
    }
    return std::abs(radius * std::sqrt(3.0f) / 2 - best);
}

}  // namespace

engine::TexturePainter NetPainter(std::string_view name) {
    if (name.size() != 3 || name[1] != '_') return {};
    auto layer = ParseIndex(name.substr(0, 1), 2);
    auto skin = ParseIndex(name.substr(2), 3);
    if (!layer || !skin || *layer < 1 || *skin < 1) return {};
    return [layer, skin] {
        float (*distance)(glm::vec2) = *skin == 1   ? SquareDistance
                                       : *skin == 2 ? HexDistance
                                                    : DiamondDistance;
        float half = *layer == 1 ? 1.2f : 0.9f;
        Canvas canvas(kSize, kSize);
        canvas.Fill(Rect({0, 0, kSize, kSize}), [&](glm::vec2 p) {
            return Colour(0.97f, 0.97f, 0.96f, std::clamp(half + 0.5f - distance(p), 0.0f, 1.0f));
        });
        return canvas.ToImage();
    };
}

}  // namespace Textures
