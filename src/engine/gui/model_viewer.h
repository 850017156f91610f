#pragma once
// The camera of a ModelView control: it stands where the view says relative to its target,
// draws only the target (moved onto the viewer layer) into a render target sized to the view
// on screen, and hands that picture to the view.

#include <memory>

#include <glm/glm.hpp>

#include "engine/component.h"
#include "engine/gui/model_view.h"
#include "engine/render/camera.h"

namespace engine::gui {

class ModelViewer : public Component {
  public:
    // Renderables shown in a viewer live on this layer; other cameras may leave it out.
    static constexpr int kLayer = 30;
    // Texture pixels per virtual pixel of the view: sharp on screens up to twice 720 high.
    static constexpr float kPixelsPerUnit = 2;

    // A new object in the scene carrying the camera and the viewer of view.
    static ModelViewer* Create(Scene& scene, const std::shared_ptr<ModelView>& view);

    Camera* camera() const { return _camera; }
    ModelView* view() const { return _view.lock().get(); }
    Object* target() const { return _target; }
    // Null shows nothing. The target's renderables move to kLayer.
    void SetTarget(Object* target);

  protected:
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void Aim();
    void FitTexture();

    std::weak_ptr<ModelView> _view;
    Camera* _camera = nullptr;
    Object* _target = nullptr;
    RenderTargetRef _texture;
};

}  // namespace engine::gui
