#pragma once
// The challenge's levels as data ("scenes/challenge_levels"): {"levels": [{"time": s,
// "distance": m, "balls": n, "targets": n, "blocks": bool, "keeper": bool}, ...]}, played in
// list order.

#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kLevelTablePath = "scenes/challenge_levels";

struct LevelRow {
    float time = 0;
    float distance = 0;
    int balls = 0;
    int targets = 0;
    bool blocks = false;
    bool keeper = false;
};

// The entries that make a playable level; each one left out, and a damaged or missing file,
// is a content fault naming the key.
std::vector<LevelRow> ParseLevelTable(std::string_view text, std::string_view where);
std::vector<LevelRow> LoadLevelTable();
