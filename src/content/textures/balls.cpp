// Ball skins, 512x256 equirectangular (u = longitude, v = latitude from the top pole) for a UV
// sphere. The panels are the faces of a truncated icosahedron, found per pixel as the face whose
// plane the view ray meets first; seams are where two faces are nearly tied.

#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "content/textures/generators.h"
#include "content/textures/names.h"
#include "content/textures/palette.h"

namespace Textures {
namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 256;

struct Faces {
    std::array<glm::vec3, 12> pentagons;  // icosahedron vertices
    std::array<glm::vec3, 20> hexagons;   // icosahedron face centres
};

const Faces& TruncatedIcosahedron() {
    static const Faces faces = [] {
        Faces f{};
        float phi = (1 + std::sqrt(5.0f)) / 2;
        size_t n = 0;
        for (float a : {-1.f, 1.f}) {
            for (float b : {-phi, phi}) {
                f.pentagons[n++] = glm::normalize(glm::vec3(0, a, b));
                f.pentagons[n++] = glm::normalize(glm::vec3(a, b, 0));
                f.pentagons[n++] = glm::normalize(glm::vec3(b, 0, a));
            }
        }
        // A face centre is the mean of three mutually adjacent vertices.
        float edge = 1e9f;
        for (size_t i = 0; i < 12; ++i) {
            for (size_t j = i + 1; j < 12; ++j)
                edge = std::min(edge, glm::distance(f.pentagons[i], f.pentagons[j]));
        }
        n = 0;
        for (size_t i = 0; i < 12; ++i) {
            for (size_t j = i + 1; j < 12; ++j) {
                for (size_t k = j + 1; k < 12; ++k) {
                    auto near = [&](size_t a, size_t b) {
                        return glm::distance(f.pentagons[a], f.pentagons[b]) < edge * 1.01f;
                    };
                    if (near(i, j) && near(j, k) && near(i, k) && n < 20) {
                        f.hexagons[n++] =
                            glm::normalize(f.pentagons[i] + f.pentagons[j] + f.pentagons[k]);
                    }
                }
            }
        }
        return f;
    }();
    return faces;
}

struct Hit {
    bool pentagon;
    int index;
    float margin;  // how far inside the face, in radians, roughly
};

Hit FaceOf(glm::vec3 d) {
    // Plane distances of a truncated icosahedron with unit edge: pentagons 2.3276, hexagons 2.2672.
    const Faces& faces = TruncatedIcosahedron();
    float best = -1e9f, second = -1e9f;
    Hit hit{false, 0, 0};
    auto consider = [&](glm::vec3 normal, float plane, bool pentagon, int index) {
        float score = glm::dot(d, normal) / plane;
        if (score > best) {
            second = best;
            best = score;
            hit = {pentagon, index, 0};
        } else if (score > second) {
            second = score;
        }
    };
    for (int i = 0; i < 12; ++i) consider(faces.pentagons[size_t(i)], 2.3276f, true, i);
    for (int i = 0; i < 20; ++i) consider(faces.hexagons[size_t(i)], 2.2672f, false, i);
    // Crossing an edge, the score gap grows by about |nA - nB| / plane (0.66 / 2.3) per radian.
    hit.margin = (best - second) * 3.5f;
    return hit;
}

glm::vec3 Direction(glm::vec2 p) {
    float longitude = p.x / kWidth * 2 * float(M_PI) - float(M_PI);
    float latitude = float(M_PI) / 2 - p.y / kHeight * float(M_PI);
    return {std::cos(latitude) * std::cos(longitude), std::sin(latitude),
            std::cos(latitude) * std::sin(longitude)};
}

struct Skin {
    Colour hexagon;
    Colour pentagon;
    Colour accent;  // swept bands across the panels; alpha 0 for none
    float bandWidth;
};

const std::array<Skin, 5> kSkins{{
    {{0.97f, 0.97f, 0.96f, 1}, {0.08f, 0.08f, 0.09f, 1}, {0, 0, 0, 0}, 0},  // classic
    {{0.97f, 0.97f, 0.96f, 1},
     {0.85f, 0.12f, 0.16f, 1},
     {0.1f, 0.2f, 0.55f, 1},
     0.16f},                                                                // modern swoosh
    {{0.99f, 0.84f, 0.10f, 1}, {0.05f, 0.13f, 0.32f, 1}, {0, 0, 0, 0}, 0},  // winter yellow
    {{0.97f, 0.97f, 0.96f, 1},
     {0.72f, 0.94f, 0.23f, 1},
     {0.04f, 0.10f, 0.18f, 1},
     0.09f},  // lime panels
    {{0.97f, 0.97f, 0.96f, 1},
     {0.05f, 0.35f, 0.75f, 1},
     {0.88f, 0.72f, 0.2f, 1},
     0.05f},  // star cup ball
}};

// Distance of d from three great circles, tilted so the bands sweep rather than grid.
float BandDistance(glm::vec3 d) {
    static const std::array<glm::vec3, 3> axes{glm::normalize(glm::vec3(1, 0.3f, 0.2f)),
                                               glm::normalize(glm::vec3(-0.2f, 1, 0.4f)),
                                               glm::normalize(glm::vec3(0.3f, -0.4f, 1))};
    float best = 1;
    for (glm::vec3 axis : axes) best = std::min(best, std::abs(glm::dot(d, axis)));
    return best;
}

}  // namespace

engine::TexturePainter BallPainter(std::string_view skin) {
    auto index = ParseIndex(skin, int(kSkins.size()));
    if (!index || *index < 1) return {};
    return [&look = kSkins[size_t(*index - 1)]] {
        Canvas canvas(kWidth, kHeight);
        float pixel = float(M_PI) / kHeight;  // radians per pixel at the equator
        canvas.Fill(Rect({0, 0, kWidth, kHeight}), [&](glm::vec2 p) {
            glm::vec3 d = Direction(p);
            Hit hit = FaceOf(d);
            Colour c = hit.pentagon ? look.pentagon : look.hexagon;
            if (look.accent.a > 0 && !hit.pentagon) {
                float band = look.bandWidth / 2 - BandDistance(d);
                c = Mix(c, look.accent, std::clamp(0.5f + band / pixel, 0.0f, 1.0f));
            }
            // Stitched seams: a soft dark groove a few pixels wide.
            float seam = std::clamp(hit.margin / (pixel * 2.5f), 0.0f, 1.0f);
            return Shaded(c, 0.55f + 0.45f * std::sqrt(seam));
        });
        return canvas.ToImage();
    };
}

}  // namespace Textures
