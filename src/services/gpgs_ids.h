#pragma once
// The games service's identifiers of the leaderboards and achievements, by their constant
// names ("leaderboard_england_league"). The values belong to the game's registration with the
// service, so they are read from content/services/gpgs_ids.json, not written here.

#include <string>
#include <string_view>

namespace GPGSIds {

inline constexpr const char* kResource = "services/gpgs_ids";

// Reads the file once; its faults are reported then.
void Load();
// The identifier of the named constant; "" for a name the file lacks (a content fault,
// reported once when the file is read).
const std::string& Get(std::string_view constantName);

}  // namespace GPGSIds
