#pragma once
// The renderer's own shaders, one instance each per process.

#include "engine/render/shader.h"

namespace engine::shaders {

// Sun, hemisphere ambient, soft shadows; colour times main texture times vertex colour.
ShaderRef Lit();
// Colour times main texture times vertex colour, no light: sprites, lines, overlays.
ShaderRef Unlit();
// Depth only, from the sun; cutout materials keep their holes.
ShaderRef ShadowCaster();

}  // namespace engine::shaders
