/*
 * Drives one alpha value over time and writes it to the materials of the renderers under the
 * object. Awake collects those renderers once, so ones added later are not faded. Fade picks the
 * direction and the starting alpha, and Update then moves it each frame until it passes its end,
 * where the fade switches itself off.
 */
#include "match/fade_controller.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"

namespace {

// Empty material slots are skipped, and a renderer that is neither a mesh, a skinned mesh nor a
// sprite gets no visit.
template <typename Visit>
void ForEachMaterial(engine::Renderable& renderer, Visit&& visit) {
    const std::vector<engine::MaterialRef>* list = nullptr;
    if (auto* mesh = dynamic_cast<engine::MeshRenderer*>(&renderer)) list = &mesh->materials;
    if (auto* skinned = dynamic_cast<engine::SkinnedMeshRenderer*>(&renderer))
        list = &skinned->materials;
    if (list) {
        for (const engine::MaterialRef& material : *list) {
            if (material) visit(*material);
        }
    } else if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(&renderer)) {
        visit(sprite->material());
    }
}

engine::RenderMode EngineMode(FadeController::RenderMode mode) {
    switch (mode) {
        case FadeController::RenderMode::Fade:
            return engine::RenderMode::Fade;
        case FadeController::RenderMode::Transparent:
            return engine::RenderMode::Transparent;
        case FadeController::RenderMode::Opaque:
            break;
    }
    return engine::RenderMode::Opaque;
}

}  // namespace

void FadeController::Awake() {
    // The object's own renderer comes first in this list.
    _renderers = object().GetComponentsInChildren<engine::Renderable>();
}

// A call during a running fade restarts it: alpha jumps to the new starting value instead of going
// on from the current one.
void FadeController::Fade(RenderMode mode, float speed) {
    _mode = mode;
    _speed = speed;
    _active = true;
    ApplyMode(mode);
    _alpha = mode == RenderMode::Opaque ? 0.0f : 1.0f;
    ApplyAlpha();
}

void FadeController::SetAlpha(engine::Renderable& renderer, float value) {
    ForEachMaterial(renderer, [value](engine::Material& m) { m.color.a = value; });
}

void FadeController::SetRenderMode(engine::Renderable& renderer, RenderMode mode) {
    const engine::RenderMode engineMode = EngineMode(mode);
    ForEachMaterial(renderer, [engineMode](engine::Material& m) { m.SetRenderMode(engineMode); });
}

void FadeController::Update() {
    if (!_active) return;
    // Speed is alpha per second: at 2, a fade out from 1 passes 0 after about half a second.
    const float step = engine::Time::deltaTime() * _speed;
    if (_mode == RenderMode::Opaque) {
        _alpha += step;
        ApplyAlpha();
        if (_alpha > 1) {
            _active = false;
            ApplyMode(RenderMode::Opaque);
        }
    } else {
        _alpha -= step;
        ApplyAlpha();
        if (_alpha < 0) _active = false;
    }
}

void FadeController::ApplyAlpha() {
    for (engine::Renderable* renderer : _renderers) SetAlpha(*renderer, _alpha);
}

void FadeController::ApplyMode(RenderMode mode) {
    for (engine::Renderable* renderer : _renderers) SetRenderMode(*renderer, mode);
}
