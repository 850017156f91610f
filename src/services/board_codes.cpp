/*
 * Holds one fixed table tying each competition code to its leaderboard and achievement names, and
 * searches it from the front by code or by identifier. The table stores constant names, and
 * GPGSIds::Get turns them into identifiers at each lookup, so no identifier is kept here.
 */
#include "services/board_codes.h"

#include <vector>

#include "services/gpgs_ids.h"

namespace BoardCodes {
namespace {

// An empty achievement marks an entry without one, here only HS. The order is also the row order
// of the lists built from Entries().
constexpr Entry kEntries[] = {
    {"EPL", "leaderboard_england_league", "achievement_england_league_cup", "England League"},
    {"SL", "leaderboard_spanish_league", "achievement_spanish_league_cup", "Spanish League"},
    {"GL", "leaderboard_germany_league", "achievement_germany_league_cup", "Germany League"},
    {"ISA", "leaderboard_italy_league", "achievement_italy_league_cup", "Italy League"},
    {"FL1", "leaderboard_french_league", "achievement_french_league_cup", "French League"},
    {"TSL", "leaderboard_turkish_league", "achievement_turkish_league_cup", "Turkish League"},
    {"BRL", "leaderboard_brazil_league", "achievement_brazil_league_cup", "Brazil League"},
    {"MXL", "leaderboard_major_league", "achievement_major_league_cup", "Major League"},
    {"CL", "leaderboard_champions_league", "achievement_champions_league_cup", "Champions League"},
    {"EL", "leaderboard_europa_league", "achievement_europa_league_cup", "Europa League"},
    {"RU18", "leaderboard_russia_2018_world_cup", "achievement_world_cup", "World Cup"},
    {"EU16", "leaderboard_euro_2016_france", "achievement_european_cup", "European Cup"},
    {"CA16", "leaderboard_copa_america_2016_usa", "achievement_copa_america_cup", "Copa America"},
    {"HS", "leaderboard_high_score", "", "High Score"},
};

}  // namespace

std::span<const Entry> Entries() {
    return kEntries;
}

const Entry* ForCode(std::string_view code) {
    for (const Entry& entry : kEntries) {
        if (code == entry.code) return &entry;
    }
    return nullptr;
}

const Entry* ForId(std::string_view id) {
    // An empty id must not match an entry whose identifier came back empty.
    if (id.empty()) return nullptr;
    for (const Entry& entry : kEntries) {
        if (id == GPGSIds::Get(entry.leaderboard)) return &entry;
        if (*entry.achievement && id == GPGSIds::Get(entry.achievement)) return &entry;
    }
    return nullptr;
}

std::span<const std::string_view> ConstantNames() {
    // Built on the first call and kept: 14 leaderboards, then 13 achievements, 27 in all. The
    // views point into string literals, so they stay valid for the whole run.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const Entry& entry : kEntries) all.emplace_back(entry.leaderboard);
        for (const Entry& entry : kEntries) {
            if (*entry.achievement) all.emplace_back(entry.achievement);
        }
        return all;
    }();
    return names;
}

std::string GetLeaderboardId(std::string_view code) {
    const Entry* entry = ForCode(code);
    return entry ? GPGSIds::Get(entry->leaderboard) : std::string();
}

std::string GetAchievementId(std::string_view code) {
    const Entry* entry = ForCode(code);
    // The && binds tighter than the ?:, so an unknown code and an entry without an achievement
    // both give an empty string.
    return entry && *entry->achievement ? GPGSIds::Get(entry->achievement) : std::string();
}

}  // namespace BoardCodes
