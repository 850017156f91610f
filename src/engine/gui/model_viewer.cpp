#include "engine/gui/model_viewer.h"

#include <algorithm>

#include "engine/object.h"
#include "engine/render/renderable.h"
#include "engine/scene.h"

namespace engine::gui {

ModelViewer* ModelViewer::Create(Scene& scene, const std::shared_ptr<ModelView>& view) {
    Object* object = scene.CreateObject(view ? view->name + " camera" : "model viewer");
    auto* camera = object->AddComponent<Camera>();
    camera->cullingMask = 1u << kLayer;
    // Clear to nothing: the panel behind the view shows around the model.
    camera->backgroundColor = glm::vec4(0);
    // Drawn before the screen's cameras, so the picture is ready for the GUI of this frame.
    camera->depth = -100;
    camera->enabled = false;
    auto* viewer = object->AddComponent<ModelViewer>();
    viewer->_camera = camera;
    viewer->_view = view;
    return viewer;
}

void ModelViewer::SetTarget(Object* target) {
    _target = target;
    if (_target) {
        for (Renderable* renderable : _target->GetComponentsInChildren<Renderable>()) {
            renderable->layer = kLayer;
        }
    }
    Aim();
    FitTexture();
}

void ModelViewer::LateUpdate() {
    Aim();
    FitTexture();
}

void ModelViewer::Aim() {
    ModelView* v = view();
    if (!_target || !v || _target->destroyed()) {
        _camera->enabled = false;
        return;
    }
    _camera->enabled = v->visible;
    _camera->fieldOfView = v->fieldOfView;
    // Offsets turn with the target but are metres whatever its scale.
    const Transform& t = _target->transform();
    transform().SetPosition(t.position() + t.rotation() * v->cameraOffset);
    transform().LookAt(t.position() + t.rotation() * v->aimOffset);
}

void ModelViewer::FitTexture() {
    ModelView* v = view();
    if (!v) return;
    const glm::ivec2 size =
        glm::max(glm::ivec2(glm::round(v->size * kPixelsPerUnit)), glm::ivec2(1));
    if (!_texture) {
        _texture = std::make_shared<RenderTarget>(size);
    } else if (_texture->size() != size) {
        _texture->SetSize(size);
    }
    _camera->targetTexture = _texture;
    v->target = _target ? _texture : nullptr;
}

void ModelViewer::OnDestroy() {
    if (ModelView* v = view(); v && v->target == _texture) v->target = nullptr;
}

}  // namespace engine::gui
