/*
 * Draws one sample of a clip as two stick figures next to each other, from the side and from the
 * front. The clip is sampled into a pose, the pose into joint positions in metres, and the
 * horizontal root movement is added so that the figure travels across its view. A View turns those
 * positions into pixels, and a Raster paints them as thick lines limited to the cell. Later
 * strokes cover earlier ones, so guides come first, then the ball, limbs and head.
 */
#include "stick_figure.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/animation/pose.h"

namespace pose_sheet {
namespace {

constexpr float kBallRadius = 0.11f;

struct Colour {
    uint8_t r, g, b;
};
constexpr Colour kLeft{40, 90, 220};
constexpr Colour kRight{215, 40, 40};
constexpr Colour kMiddle{30, 30, 30};
constexpr Colour kGuide{215, 215, 215};
constexpr Colour kBall{240, 150, 20};

// Rasterises into a clipped rectangle of the sheet.
class Raster {
  public:
    // The right and lower bounds are exclusive. The rectangle must lie inside the image, because
    // Blend() writes without checking.
    Raster(engine::Image& image, int x0, int y0, int width, int height)
        : _image(image), _x0(x0), _y0(y0), _x1(x0 + width), _y1(y0 + height) {}

    // A segment with round ends, one pixel of anti-aliasing at its edge.
    void Segment(glm::vec2 a, glm::vec2 b, float radius, Colour colour) {
        // Only pixels the stroke can reach are visited: its bounding box, widened by the radius
        // and one pixel for the soft edge, then cut to the rectangle.
        const int minX = std::max(_x0, int(std::floor(std::min(a.x, b.x) - radius - 1)));
        const int maxX = std::min(_x1 - 1, int(std::ceil(std::max(a.x, b.x) + radius + 1)));
        const int minY = std::max(_y0, int(std::floor(std::min(a.y, b.y) - radius - 1)));
        const int maxY = std::min(_y1 - 1, int(std::ceil(std::max(a.y, b.y) + radius + 1)));
        const glm::vec2 ab = b - a;
        // The minimum avoids a division by zero when both ends are equal, which is how Disc() uses
        // it.
        const float lengthSquared = std::max(glm::dot(ab, ab), 1e-6f);
        for (int py = minY; py <= maxY; ++py) {
            for (int px = minX; px <= maxX; ++px) {
                const glm::vec2 p(float(px) + 0.5f, float(py) + 0.5f);
                // The position of the nearest point on the segment, 0 at a and 1 at b. Clamping it
                // is what makes the ends round.
                const float t = std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f);
                const float distance = glm::length(p - (a + ab * t));
                // With radius 2 a pixel centre at distance 1.5 is fully covered, at 2 half covered
                // and at 2.5 not at all.
                const float cover = std::clamp(radius + 0.5f - distance, 0.0f, 1.0f);
                if (cover > 0) Blend(px, py, colour, cover);
            }
        }
    }
    void Disc(glm::vec2 centre, float radius, Colour colour) {
        Segment(centre, centre, radius, colour);
    }
    // Made of 24 short chords about two pixels thick, whatever the zoom.
    void Ring(glm::vec2 centre, float radius, Colour colour) {
        constexpr int kSteps = 24;
        for (int i = 0; i < kSteps; ++i) {
            const float a0 = float(i) / kSteps * 6.2831853f,
                        a1 = float(i + 1) / kSteps * 6.2831853f;
            Segment(centre + radius * glm::vec2(std::cos(a0), std::sin(a0)),
                    centre + radius * glm::vec2(std::cos(a1), std::sin(a1)), 1.0f, colour);
        }
    }

  private:
    void Blend(int x, int y, Colour c, float a) {
        uint8_t* p = &_image.rgba[(size_t(y) * _image.width + x) * 4];
        p[0] = uint8_t(float(p[0]) * (1 - a) + float(c.r) * a);
        p[1] = uint8_t(float(p[1]) * (1 - a) + float(c.g) * a);
        p[2] = uint8_t(float(p[2]) * (1 - a) + float(c.b) * a);
    }

    engine::Image& _image;
    int _x0, _y0, _x1, _y1;
};

Colour Lighter(Colour c) {
    // One third colour, two thirds white: 40 becomes (40 + 510) / 3 = 183. The sum is computed as
    // int, so it does not overflow a byte.
    return {uint8_t((c.r + 2 * 255) / 3), uint8_t((c.g + 2 * 255) / 3),
            uint8_t((c.b + 2 * 255) / 3)};
}

Colour SideColour(const std::string& bone) {
    if (bone.ends_with(".L")) return kLeft;
    if (bone.ends_with(".R")) return kRight;
    return kMiddle;
}

// A view: world point to pixel. along picks the horizontal world axis and its sign.
struct View {
    const Layout& layout;
    int x0, y0;
    glm::vec3 along;
    float centre;  // world coordinate along `along` at the view's middle
    glm::vec2 operator()(const glm::vec3& p) const {
        const float scale = layout.pixelsPerMetre;
        // Height is subtracted because pixel rows grow downwards. At 45 pixels per metre, a point
        // 1 m past the centre and 1 m up lies 45 pixels right of the middle and 45 above the
        // ground row.
        return {float(x0) + float(layout.ViewWidth()) / 2 + (glm::dot(p, along) - centre) * scale,
                float(y0 + layout.GroundRow()) - p.y * scale};
    }
};

void DrawView(Raster& raster, const View& view, const engine::Skeleton& skeleton,
              const std::vector<glm::vec3>& joints, const glm::vec3& headTop, bool ball,
              bool fadeLeft) {
    // Guides at the ground, 1 m and 1.6 m. Only the height of the projected points is used; the
    // ends are the edges of the view.
    for (float h : {0.0f, 1.0f, 1.6f}) {
        const glm::vec2 a = view(glm::vec3(-20, h, -20)), b = view(glm::vec3(20, h, 20));
        raster.Segment({float(view.x0), a.y}, {float(view.x0 + view.layout.ViewWidth()), b.y},
                       h == 0 ? 1.0f : 0.5f, h == 0 ? Colour{120, 120, 120} : kGuide);
    }
    const float scale = view.layout.pixelsPerMetre;
    if (ball) raster.Disc(view(glm::vec3(0, kBallRadius, 2)), kBallRadius * scale, kBall);
    // The far side first, paler, so the near limbs read on top.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 1; i < skeleton.boneCount(); ++i) {
            const engine::Bone& bone = skeleton.bones()[i];
            const bool far = fadeLeft && bone.name.ends_with(".L");
            // Pass 0 draws only the faded bones and pass 1 the others; without fading, pass 0
            // draws nothing. Bones without a parent, or hanging directly from bone 0, get no
            // stick.
            if ((pass == 0) != far || bone.parent <= 0) continue;
            const Colour c = far ? Lighter(SideColour(bone.name)) : SideColour(bone.name);
            raster.Segment(view(joints[bone.parent]), view(joints[i]), 0.035f * scale, c);
        }
    }
    // The head's top is 0.22 m from its joint, so a ring of radius 0.11 m around the midpoint
    // touches both.
    const glm::vec3 headCentre = (joints[skeleton.FindBone("head")] + headTop) * 0.5f;
    raster.Ring(view(headCentre), 0.11f * scale, kMiddle);
}

}  // namespace

void DrawCell(engine::Image& image, const Layout& layout, int x, int y,
              const engine::Skeleton& skeleton, const engine::AnimationClip& clip, float time) {
    engine::Pose pose;
    clip.Sample(skeleton, time, pose);
    std::vector<glm::mat4> model(skeleton.boneCount());
    engine::ComputeModelMatrices(skeleton, pose, model);
    // Movement since the start of the clip. Its vertical part is dropped, so height comes from the
    // pose alone.
    glm::vec3 travel = clip.SampleRoot(time) - clip.SampleRoot(0);
    travel.y = 0;
    std::vector<glm::vec3> joints;
    for (const glm::mat4& m : model) joints.push_back(glm::vec3(m[3]) + travel);
    const int head = skeleton.FindBone("head");
    // Measured along the head bone's own y axis, so the top follows when the head tilts.
    const glm::vec3 headTop =
        head >= 0 ? glm::vec3(model[head] * glm::vec4(0, 0.22f, 0, 1)) + travel : glm::vec3(0);
    const bool ball = std::any_of(clip.events.begin(), clip.events.end(),
                                  [](const engine::ClipEvent& e) { return e.name == "strike"; });
    // Taken from the whole clip, not from this sample, so the view stays fixed and the figure
    // moves from column to column.
    const glm::vec3 whole = clip.SampleRoot(clip.length) - clip.SampleRoot(0);
    const float w = float(layout.ViewWidth()), h = float(layout.CellHeight());
    Raster raster(image, x, y, layout.CellWidth(), layout.CellHeight());
    raster.Segment({float(x) + w, float(y)}, {float(x) + w, float(y) + h}, 0.5f, kGuide);
    raster.Segment({float(x), float(y) + h - 1}, {float(x) + 2 * w, float(y) + h - 1}, 0.5f,
                   kGuide);
    // Half the travel puts start and end equally far from the middle. With a ball 2 m ahead, a
    // centre of 1 m does the same for the start and the ball.
    const float sideCentre = ball ? 1.0f : whole.z * 0.5f;
    DrawView(raster, View{layout, x, y, {0, 0, 1}, sideCentre}, skeleton, joints, headTop, ball,
             true);
    // This view runs along negative x, so the centre changes sign too: 0.6 m of travel in x gives
    // -0.3.
    DrawView(raster, View{layout, x + layout.ViewWidth(), y, {-1, 0, 0}, -whole.x * 0.5f}, skeleton,
             joints, headTop, false, false);
}

}  // namespace pose_sheet
