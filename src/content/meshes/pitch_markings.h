#pragma once
// The white lines of the pitch as flat strips just above the grass, centred on their
// nominal lines (the goal line strip on x = 55): touch and goal lines, the halfway line and
// centre circle, both penalty and goal areas, the spots, the penalty and corner arcs.

#include "engine/render/mesh.h"

namespace Meshes {

enum class PitchPart {
    Whole,
    // The half with the goal at x = +55, up to and including the halfway line.
    AttackingHalf,
};

// Vertex colours white; one sub-mesh.
engine::MeshRef PitchMarkings(PitchPart part = PitchPart::Whole);

}  // namespace Meshes
