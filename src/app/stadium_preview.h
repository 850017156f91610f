#pragma once
// A scene for looking at the ground's meshes: the whole stadium under the evening sky, seen
// from behind a free kick as the match camera sees it. SETPIECE_STADIUM_VIEW picks another
// view: "overview" (the whole ground from high in a corner), "goal" (the goal and net close
// up) or "stand" (along a stand from the pitch); see content/meshes/stadium_view.h.

namespace stadium_preview {

constexpr const char* kSceneName = "stadium-preview";

void Register();

}  // namespace stadium_preview
