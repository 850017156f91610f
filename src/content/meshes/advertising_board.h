#pragma once
// Advertising boards at ground level: a row of count boards side by side along x, centred,
// each standing on the ground at z = 0, facing the pitch at -z and leaning back a little.
// Sub-mesh 0 is the boards' faces, each showing a whole 512x64 board texture upright;
// sub-mesh 1 their backs, edges and struts.

#include "engine/render/mesh.h"

namespace Meshes {

// No boards for a count under one.
engine::MeshRef AdvertisingBoards(int count = 1);

// The length a row of count boards takes along x.
float BoardRowLength(int count);

}  // namespace Meshes
