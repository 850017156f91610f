#pragma once
// The grass: one plane over the pitch and its run-off, its uvs in grass tiles so that the
// tileable grass textures repeat and their mown bands run across the pitch, a band edge on
// the halfway line and on both goal lines.

#include "engine/render/mesh.h"

namespace Meshes {

engine::MeshRef PitchGrass();

}  // namespace Meshes
