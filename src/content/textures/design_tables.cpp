/*
 * Loads JSON design tables on first request, keeps them for the rest of the run, and reads them
 * through lookups that fall back instead of throwing. A failed lookup returns a reference to one
 * shared null, so lookups can be chained through absent levels and the fallback is applied once,
 * by the colour or number reader at the end.
 */
#include "content/textures/design_tables.h"

#include <map>
#include <mutex>
#include <string>

#include "content/textures/palette.h"
#include "engine/content_faults.h"
#include "engine/log.h"

namespace Textures {

// The lock covers loading as well as lookup, so threads asking together parse a table once.
// Failures are cached as empty objects, so each is reported once. Returned references stay valid
// because map nodes never move and nothing is erased.
const nlohmann::json& DesignTable(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::string, nlohmann::json, std::less<>> tables;
    std::lock_guard lock(mutex);
    if (auto it = tables.find(name); it != tables.end()) return it->second;
    std::string path = "textures/" + std::string(name);
    nlohmann::json table = nlohmann::json::object();
    if (auto text = engine::resources::LoadText(path)) {
        // With exceptions off, a syntax error gives a discarded value, which the object test below
        // also catches.
        table = nlohmann::json::parse(*text, nullptr, false);
        if (!table.is_object()) {
            engine::content::Report(path, "", "not a JSON object");
            table = nlohmann::json::object();
        }
    } else {
        engine::content::Report(path, "", "not found");
    }
    return tables.emplace(std::string(name), std::move(table)).first->second;
}

namespace {
const nlohmann::json kNull;
}

const nlohmann::json& Member(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return kNull;
    auto it = object.find(key);
    return it == object.end() ? kNull : *it;
}

const nlohmann::json& Element(const nlohmann::json& array, size_t index) {
    return array.is_array() && index < array.size() ? array[index] : kNull;
}

Colour ColourOf(const nlohmann::json& value, Colour fallback) {
    if (!value.is_string()) return fallback;
    return ParseHex(value.get<std::string>()).value_or(fallback);
}

float NumberField(const nlohmann::json& entry, const char* key, float fallback) {
    const nlohmann::json& value = Member(entry, key);
    return value.is_number() ? value.get<float>() : fallback;
}

float NumberAt(const nlohmann::json& array, size_t index, float fallback) {
    const nlohmann::json& value = Element(array, index);
    return value.is_number() ? value.get<float>() : fallback;
}

}  // namespace Textures
