#pragma once
// Controllers as JSON:
//   { "skeleton": "animation/humanoid",
//     "parameters": { "hazir": "bool", "kick": "trigger", "speed": "float" },
//     "layers": [ { "name": "base", "weight": 1, "default": "start", "mask": ["chest"],
//       "states": [ { "name": "start", "clip": "keeper/start", "speed": 1, "loop": true,
//                     "mirror": false,
//                     "transitions": [ { "to": "ready", "when": ["hazir"], "exitTime": 0.9,
//                                        "duration": 0.25, "offset": 0 } ] } ],
//       "anyState": [ { "to": "sevinme", "when": ["sevinme", "!hazir"], "duration": 0.3 } ] } ] }
// A condition is "name" (bool true or trigger set), "!name" (bool false) or
// { "param": "speed", "greater": 0.5 } / { "param": "speed", "less": 0.5 }.
// A state or transition whose name or target holds "@" stands for two: "sol" (left) as
// written and "sag" (right) with "@" replaced throughout and the clip mirrored.
// "holdAnyState" keeps any-state transitions waiting until the state has played once.
// "loop" defaults to the clip's own flag; "mask" lists bones whose subtrees the layer drives.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/animator_controller.h"

namespace engine {

// Resolves a clip path (relative to animation/clips/) for the controller's skeleton; null with
// error set when the clip cannot be had.
using ClipLoader = std::function<AnimationClipRef(const std::string& clip, bool mirror,
                                                  const SkeletonRef& skeleton, std::string& error)>;
using SkeletonLoader = std::function<SkeletonRef(const std::string& path, std::string& error)>;

std::optional<AnimatorController> ReadController(std::string_view text, const std::string& source,
                                                 const SkeletonLoader& skeletons,
                                                 const ClipLoader& clips, std::string& error);

}  // namespace engine
