#pragma once
// The match screens over the menu frame, for looking at them: the match start screen between
// two clubs of the reference data (its stadium load goes nowhere in the preview).

namespace engine {
class Renderer;
}

namespace screens_preview {

constexpr const char* kSceneName = "screens-preview";

void Register(engine::Renderer* renderer);

}  // namespace screens_preview
