#pragma once
// Named scene objects as data: {"objects": [node, ...]}, where a node is
// {"name": ..., "position": [x, y, z], "sprite": true, "zone": {"level": n}, "points": [node]}
// and only "name" is required. "position" is relative to the parent, "sprite" gives the object
// a sprite renderer, "zone" makes it a RealTimeZone, "points" are its children.

#include <string_view>
#include <vector>

#include "engine/scene.h"

inline constexpr const char* kMatchPointsPath = "scenes/match_points";

// The roots built from the resource at path. A missing or damaged resource is logged, naming
// it and the offending key, and builds nothing.
std::vector<engine::Object*> LoadScenePoints(engine::Scene& scene,
                                             std::string_view path = kMatchPointsPath);
// The same for text already read; where names it in the log.
std::vector<engine::Object*> BuildScenePoints(engine::Scene& scene, std::string_view text,
                                              std::string_view where);
