#pragma once
// Skeletons as JSON:
//   { "bones": [ { "name": "root" },
//                { "name": "pelvis", "parent": "root", "position": [0, 0.95, 0],
//                  "rotation": [0, 0, 0] }, ... ] }
// Parents are listed before their children; metres, y up, facing +z.

#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/skeleton.h"

namespace engine {

std::optional<Skeleton> ReadSkeleton(std::string_view text, const std::string& source,
                                     std::string& error);

}  // namespace engine
