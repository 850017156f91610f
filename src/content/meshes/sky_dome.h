#pragma once
// The evening sky: a dome around the ground, seen from inside, its vertex colours running
// from a glow at the horizon (the floodlights' haze) to deep blue overhead, and dark below
// the horizon. For an unlit material.

#include "engine/render/mesh.h"

namespace Meshes {

engine::MeshRef SkyDome(float radius = 400);

}  // namespace Meshes
