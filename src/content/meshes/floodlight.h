#pragma once
// A floodlight tower: a tapering mast standing at the origin and a head of lamps at the top,
// facing -z and tilted down towards the pitch. Sub-mesh 0 is the steel, sub-mesh 1 the lamp
// faces (for a bright unlit material).

#include "engine/render/mesh.h"

namespace Meshes {

// The head's centre is at height; a height under 5 m gives an empty mesh.
engine::MeshRef Floodlight(float height = 42, float tiltDegrees = 25);

}  // namespace Meshes
