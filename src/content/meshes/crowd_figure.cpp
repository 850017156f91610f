/*
 * Builds low-polygon people out of boxes, stacked from the ground up around one hip height.
 * FigureBuilder collects the boxes in a MeshData and writes each vertex's part and tint into its
 * uv, replacing the texture coordinates the geometry code put there. CrowdFigure picks the legs by
 * kind, then adds the torso, arms and head that all kinds share. The hip and shoulder constants
 * also serve as turning points, so shapes and pivots have to change together.
 */
#include "content/meshes/crowd_figure.h"

#include <algorithm>

#include "content/meshes/geometry.h"

namespace Meshes {
namespace {

using namespace figure;

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kShoes{0.12f, 0.12f, 0.13f, 1};
constexpr glm::vec4 kPoliceBlue{0.1f, 0.13f, 0.24f, 1};

class FigureBuilder {
  public:
    explicit FigureBuilder(float hips) : _hips(hips) {}

    // A box, its vertices tagged with the part and the tint.
    void Box(glm::vec3 min, glm::vec3 max, Part part, Tint tint, glm::vec4 color = kWhite) {
        // The vertex count before the box marks where its own vertices begin, so Tag leaves
        // earlier parts alone. The box is open below, which saves a face: five quads, 20 vertices.
        const uint32_t first = _data.vertexCount();
        _data.AddBox(min, max, color, true);
        Tag(first, part, tint);
    }
    void Hexahedron(const glm::vec3 (&corners)[8], Part part, Tint tint) {
        const uint32_t first = _data.vertexCount();
        _data.AddHexahedron(corners, kWhite, true);
        Tag(first, part, tint);
    }

    // Waist 0.32 and shoulders 0.4 across, 0.24 deep, from the hips up.
    void Torso(Tint tint) {
        // Standing, the shoulders end at 0.85 + 0.62 = 1.47; seated, at 1.04. Corners run round
        // the bottom first, then the top in the same order, as AddHexahedron expects.
        const float h = _hips, top = h + 0.62f;
        Hexahedron({{-0.16f, h, -0.11f},
                    {-0.16f, h, 0.11f},
                    {0.16f, h, 0.11f},
                    {0.16f, h, -0.11f},
                    {-0.2f, top, -0.12f},
                    {-0.2f, top, 0.12f},
                    {0.2f, top, 0.12f},
                    {0.2f, top, -0.12f}},
                   kTorso, tint);
    }
    // A face under a cap of hair (or of the police cap).
    void Head(Tint cover, glm::vec4 coverColor = kWhite) {
        const float h = _hips;
        Box({-0.1f, h + 0.63f, -0.1f}, {0.1f, h + 0.86f, 0.11f}, kTorso, kSkin);
        // The cover is slightly wider than the head and reaches 0.05 above it, but stops short of
        // the face in front. A standing figure is thus 0.85 + 0.91 = 1.76 tall.
        Box({-0.11f, h + 0.8f, -0.12f}, {0.11f, h + 0.91f, 0.07f}, kTorso, cover, coverColor);
    }
    // Sleeve to the elbow, bare forearm and hand below, hanging from the shoulder.
    void Arms(Tint sleeve) {
        // Must match the height the arm turns about, or a raised arm would come away from the
        // body.
        const float shoulder = _hips + kShoulderRise;
        for (const float side : {1.0f, -1.0f}) {
            const Part part = side > 0 ? kLeftArm : kRightArm;
            // The inner edge at 0.245 - 0.04 = 0.205 just clears the shoulders' half width of 0.2.
            // On the right side x0 is the larger value, hence the min and max below.
            const float x0 = side * (kShoulderX - 0.04f), x1 = side * (kShoulderX + 0.04f);
            const glm::vec3 lo(std::min(x0, x1), 0, -0.045f), hi(std::max(x0, x1), 0, 0.045f);
            Box({lo.x, shoulder - 0.3f, lo.z}, {hi.x, shoulder + 0.05f, hi.z}, part, sleeve);
            Box({lo.x + 0.005f, shoulder - 0.6f, lo.z + 0.005f},
                {hi.x - 0.005f, shoulder - 0.3f, hi.z - 0.005f}, part, kSkin);
        }
    }
    void StandingLegs(Tint tint, glm::vec4 color = kWhite) {
        for (const float side : {1.0f, -1.0f}) {
            const float inner = side * 0.02f, outer = side * 0.15f;
            Box({std::min(inner, outer), 0.08f, -0.08f}, {std::max(inner, outer), _hips, 0.08f},
                kLegs, tint, color);
            // The shoes reach further towards +z than the legs, giving toes. kFixed keeps their
            // own colour.
            Box({std::min(inner, outer), 0, -0.08f}, {std::max(inner, outer), 0.08f, 0.13f}, kLegs,
                kFixed, kShoes);
        }
    }
    // Thighs forward over the seat's edge, shins down in front of it.
    void SeatedLegs() {
        // At hips 0.42 the thighs span 0.40 to 0.56, overlapping the torso's lower end, and the
        // shins fill 0 to 0.40. One box serves both legs.
        const float h = _hips;
        Box({-0.15f, h - 0.02f, -0.08f}, {0.15f, h + 0.14f, 0.36f}, kLegs, kTrousers);
        Box({-0.14f, 0, 0.24f}, {0.14f, h - 0.02f, 0.36f}, kLegs, kTrousers);
    }

    engine::MeshRef ToMesh(const char* name) const { return _data.ToMesh(name); }

  private:
    // Covers everything from first to the end, so it must run straight after the shape is added.
    void Tag(uint32_t first, Part part, Tint tint) {
        for (uint32_t i = first; i < _data.vertexCount(); ++i) {
            _data.vertices[i].uv = glm::vec2(float(part), float(tint));
        }
    }

    float _hips;
    MeshData _data;
};

}  // namespace

float FigureHips(FigureKind kind) {
    return kind == FigureKind::Seated ? kSeatedHips : kStandingHips;
}

engine::MeshRef CrowdFigure(FigureKind kind) {
    FigureBuilder figure(FigureHips(kind));
    switch (kind) {
        case FigureKind::Standing:
            figure.StandingLegs(kTrousers);
            break;
        case FigureKind::Seated:
            figure.SeatedLegs();
            break;
        case FigureKind::Police:
            // kFixed keeps the police blue, where kTrousers would let the crowd recolour it.
            figure.StandingLegs(kFixed, kPoliceBlue);
            break;
    }
    // Police wear the shirt tint too, so the instance colour decides their tunic.
    figure.Torso(kShirt);
    figure.Arms(kShirt);
    if (kind == FigureKind::Police) {
        figure.Head(kFixed, kPoliceBlue);
    } else {
        figure.Head(kHair);
    }
    return figure.ToMesh(kind == FigureKind::Seated   ? "seated figure"
                         : kind == FigureKind::Police ? "police figure"
                                                      : "standing figure");
}

}  // namespace Meshes
