#pragma once
// The hand-written design tables under content/textures/ (flags, competitions, boards): art as
// data, so one drawing routine serves every entry.

#include <nlohmann/json.hpp>
#include <string_view>

#include "content/textures/canvas.h"

namespace Textures {

// The table "textures/<name>" parsed once; an empty object when it is missing or damaged.
const nlohmann::json& DesignTable(std::string_view name);

// Safe lookups: a missing key or index reads as null instead of failing.
const nlohmann::json& Member(const nlohmann::json& object, std::string_view key);
const nlohmann::json& Element(const nlohmann::json& array, size_t index);
// A "#rrggbb" value, or fallback.
Colour ColourOf(const nlohmann::json& value, Colour fallback);
// A number field (or an array element), or fallback.
float NumberField(const nlohmann::json& entry, const char* key, float fallback);
float NumberAt(const nlohmann::json& array, size_t index, float fallback);

}  // namespace Textures
