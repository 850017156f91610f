#pragma once
// Which leaderboard and achievement stand for each competition code (the `kod` of a
// competition; "HS" for the challenge), by the constant names of GPGSIds.

#include <span>
#include <string>
#include <string_view>

namespace BoardCodes {

struct Entry {
    const char* code;
    const char* leaderboard;  // constant names
    const char* achievement;  // "" for none
    const char* title;        // shown in the service's views
};

// Every competition's entry, the challenge's last.
std::span<const Entry> Entries();
// The entry of the code or of the identifier (leaderboard or achievement); null for none.
const Entry* ForCode(std::string_view code);
const Entry* ForId(std::string_view id);
// The 27 constant names.
std::span<const std::string_view> ConstantNames();

// The identifiers of the code's leaderboard and achievement; "" for a code without one.
std::string GetLeaderboardId(std::string_view code);
std::string GetAchievementId(std::string_view code);

}  // namespace BoardCodes
