#pragma once
// Named scene objects as data: {"objects": [node, ...], "templates": [node, ...]}, where a node
// is {"name": ..., "position": [x, y, z], "rotation": [x, y, z], "sprite": true,
// "outline": {"width": w}, "zone": {"level": n}, "points": [node]} and only "name" is
// required. "position" is relative to the parent and "rotation" is in Euler degrees; "sprite"
// gives the object a sprite renderer, or {"texture": path, "size": [w, h], "flat": true} a
// textured one lying in its xy plane; "outline" draws a closed line on the ground through
// its children; "zone" makes it a RealTimeZone; "points" are its children. "templates" are
// object templates registered under their names.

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

// Registers the resource's "templates" with the engine; the number registered. A damaged
// list is logged, naming the resource and the key, and registers nothing.
int RegisterSceneTemplates(std::string_view path = kMatchPointsPath);
int RegisterSceneTemplates(std::string_view text, std::string_view where);
