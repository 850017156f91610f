#pragma once
// Destroys the chosen objects (its own, say) lifeTime seconds after it is created.

#include <vector>

#include "engine/component.h"

class Destroyer : public engine::Component {
  public:
    Destroyer() = default;
    // For one added outside a template, whose Awake comes at once.
    Destroyer(float lifeTime, std::vector<engine::Object*> destroyObjects)
        : lifeTime(lifeTime), destroyEnabled(true), destroyObjects(std::move(destroyObjects)) {}

    float lifeTime = 0;
    bool destroyEnabled = false;
    std::vector<engine::Object*> destroyObjects;

  protected:
    void Awake() override;

  private:
    void DestroyChosen();
};
