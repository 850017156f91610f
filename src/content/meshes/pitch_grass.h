#pragma once
// The grass over the pitch and its run-off, in mown stripes across the pitch: sub-mesh 0 the
// lighter stripes (the "textures/grass_1_" layer), sub-mesh 1 the darker ("grass_2_").
// Stripe edges fall on the halfway line and both goal lines. Uvs are in grass tiles, so the
// tileable textures repeat.

#include "engine/render/mesh.h"

namespace Meshes {

engine::MeshRef PitchGrass();

}  // namespace Meshes
