#pragma once
// Figures for the crowd, drawn by the thousand with instancing and posed in the vertex shader:
// each vertex names in its uv the part it moves with (x) and how it is coloured (y). A figure
// faces +z with its feet on the origin; its left arm is on +x.

#include "engine/render/mesh.h"

namespace Meshes {

enum class FigureKind {
    Standing,
    Seated,  // on a seat 0.42 high, thighs forward over its edge
    Police,  // standing, in a cap and a tunic
};

namespace figure {
// The parts, in uv.x.
enum Part { kLegs = 0, kTorso = 1, kLeftArm = 2, kRightArm = 3 };
// The colours, in uv.y: the vertex colour as it is, or times the shirt (the instance colour),
// or a skin, hair or trousers colour the crowd chooses per figure.
enum Tint { kFixed = 0, kShirt = 1, kSkin = 2, kHair = 3, kTrousers = 4 };

constexpr float kStandingHips = 0.85f;
constexpr float kSeatedHips = 0.42f;
// The torso turns about the hips; an arm about its shoulder, this far out and up from them.
constexpr float kShoulderX = 0.245f;
constexpr float kShoulderRise = 0.56f;
}  // namespace figure

engine::MeshRef CrowdFigure(FigureKind kind);
// Where the torso turns.
float FigureHips(FigureKind kind);

}  // namespace Meshes
