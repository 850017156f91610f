#pragma once
// Fades a visual object in or out through its materials' alpha. Fading out blends at once;
// fading in returns the materials to opaque once fully visible.

#include <vector>

#include "engine/component.h"

namespace engine {
class Renderable;
}

class FadeController : public engine::Component {
  public:
    enum class RenderMode { Opaque = 0, Fade = 1, Transparent = 2 };

    // Opaque fades in from 0; Fade and Transparent fade out from 1.
    void Fade(RenderMode mode, float speed);
    static void SetAlpha(engine::Renderable& renderer, float value);
    static void SetRenderMode(engine::Renderable& renderer, RenderMode mode);

    bool active() const { return _active; }
    float alpha() const { return _alpha; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    void ApplyAlpha();
    void ApplyMode(RenderMode mode);

    std::vector<engine::Renderable*> _renderers;
    bool _active = false;
    float _alpha = 1;
    float _speed = 0;
    RenderMode _mode = RenderMode::Opaque;
};
