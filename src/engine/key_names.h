#pragma once
// Keys by the names of their enumerators ("Escape", "A", "Num0", "F5"), for scripts and logs.

#include <optional>
#include <string_view>

#include "engine/input.h"

namespace engine {

// Unknown and Count have no name.
std::string_view KeyName(Key key);
// Exact and case-sensitive, as the enumerator is spelt.
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
