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

// The lit fragment stage, for a shader with a vertex stage of its own that writes what the lit
// vertex stage writes: v_worldPosition, v_normal, v_uv, v_color and v_shadowCoord (from
// u_lightViewProjection, with the normal offset of u_shadowParams.z).
const char* LitFragmentSource();

}  // namespace engine::shaders
