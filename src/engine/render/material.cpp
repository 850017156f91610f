/*
 * Keeps a material's draw queue in step with its render mode and tells which modes blend.
 */
#include "engine/render/material.h"

namespace engine {

Material::Material(std::string name, glm::vec4 color) : name(std::move(name)), color(color) {}

// Overwrites any queue set by hand, so a custom renderQueue has to be assigned after this call.
void Material::SetRenderMode(RenderMode mode) {
    _renderMode = mode;
    switch (mode) {
        case RenderMode::Opaque:
            renderQueue = render_queue::kGeometry;
            break;
        case RenderMode::Cutout:
            renderQueue = render_queue::kAlphaTest;
            break;
        case RenderMode::Fade:
        case RenderMode::Transparent:
            renderQueue = render_queue::kTransparent;
            break;
    }
}

bool Material::blended() const {
    return _renderMode == RenderMode::Fade || _renderMode == RenderMode::Transparent;
}

}  // namespace engine
