#pragma once
// Clips as JSON:
//   { "length": 1.2, "loop": false,
//     "frames": [ { "t": 0, "root": [0, 0, 0], "pelvis": [5, 0, 0], "Thigh.L": [-20, 0, 0] }, ...
//     ], "events": [ { "t": 0.62, "name": "strike" } ] }
// A frame keys every bone it names at its time ("t", strictly increasing, within the length);
// a bone's rotation is three Euler degrees or a quaternion w, x, y, z. "root" is the root's
// position. Bones never named stay at rest.

#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/animation_clip.h"
#include "engine/animation/skeleton.h"

namespace engine {

// With a skeleton every bone name must be one of its bones. On failure, nothing and error holds
// "source: key: problem".
std::optional<AnimationClip> ReadClip(std::string_view text, const std::string& source,
                                      const Skeleton* skeleton, std::string& error);

}  // namespace engine
