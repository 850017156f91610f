#pragma once
// Where a renderer plugs into the end of the frame. Headless runs have none.

namespace engine {

class RenderHook {
  public:
    virtual ~RenderHook() = default;
    // Draws the frame and presents it.
    virtual void Render() = 0;
};

}  // namespace engine
