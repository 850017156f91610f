/*
 * Turns the challenge's level list from JSON into rows, in the order of the file. LoadLevelTable
 * fetches the text and ParseLevelTable passes its entries to RowOf, whose small readers answer
 * nullopt for an unusable value. One such value drops the whole entry and reports it, while the
 * other entries stay.
 */
#include "modes/challenge/level_table.h"

#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/content_faults.h"
#include "engine/resources.h"

namespace {

using nlohmann::json;

std::optional<float> Positive(const json& entry, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number()) return std::nullopt;
    const float value = it->get<float>();
    // Tested after the narrowing to float: 1e39 is valid JSON but becomes infinity in an IEEE
    // float.
    if (!std::isfinite(value) || value <= 0) return std::nullopt;
    return value;
}

std::optional<int> Count(const json& entry, const char* key) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number_integer()) return std::nullopt;
    const int64_t value = it->get<int64_t>();
    // The range is checked in 64 bits, before the cast to int, so 4294967297 is refused instead of
    // wrapping to 1.
    if (value < 1 || value > 1000) return std::nullopt;
    return int(value);
}

std::optional<bool> Flag(const json& entry, const char* key) {
    const auto it = entry.find(key);
    // A missing flag means false, but a present one must be a boolean: "blocks": 1 rejects the
    // entry.
    if (it == entry.end()) return false;
    if (!it->is_boolean()) return std::nullopt;
    return it->get<bool>();
}

std::optional<LevelRow> RowOf(const json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto time = Positive(entry, "time");
    const auto distance = Positive(entry, "distance");
    const auto balls = Count(entry, "balls");
    const auto targets = Count(entry, "targets");
    const auto blocks = Flag(entry, "blocks");
    const auto keeper = Flag(entry, "keeper");
    if (!time || !distance || !balls || !targets || !blocks || !keeper) return std::nullopt;
    return LevelRow{*time, *distance, *balls, *targets, *blocks, *keeper};
}

}  // namespace

std::vector<LevelRow> ParseLevelTable(std::string_view text, std::string_view where) {
    // With exceptions off, broken JSON gives a discarded value, which is no object and so skips
    // the find below.
    const json doc = json::parse(text, nullptr, false);
    const auto list = doc.is_object() ? doc.find("levels") : doc.end();
    if (doc.is_discarded() || !doc.is_object() || list == doc.end() || !list->is_array() ||
        list->empty()) {
        engine::content::Report(std::string(where), "levels", "no list of levels");
        return {};
    }
    std::vector<LevelRow> levels;
    for (size_t i = 0; i < list->size(); ++i) {
        if (auto row = RowOf((*list)[i])) {
            // Good rows close up over a dropped one: if levels[1] of three is bad, levels[2]
            // becomes the second row. The reports keep the file's own index, counted from 0.
            levels.push_back(*row);
        } else {
            engine::content::Report(std::string(where), "levels[" + std::to_string(i) + "]",
                                    "needs a positive time and distance, 1 to 1000 balls and "
                                    "targets, and true or false for blocks and keeper");
        }
    }
    return levels;
}

std::vector<LevelRow> LoadLevelTable() {
    const std::optional<std::string> text = engine::resources::LoadText(kLevelTablePath);
    if (!text) {
        engine::content::Report(kLevelTablePath, "", "not found");
        return {};
    }
    return ParseLevelTable(*text, kLevelTablePath);
}
