#pragma once
// A scene that shows what the renderer can do, for looking at screenshots: a pitch under an
// evening sky, lit shapes casting shadows, a sprite, a path line and a crowd of instanced
// figures.

namespace render_demo {

constexpr const char* kSceneName = "render-demo";

void Register();

}  // namespace render_demo
