/*
 * Reads the identifiers from the JSON resource into a map and answers lookups by constant name.
 * Load and Get both go through Ids, whose static map is filled by Read on the first call, so Load
 * only settles when the reading happens. Faults are reported and the lookup carries on with
 * whatever entries were good.
 */
#include "services/gpgs_ids.h"

#include <nlohmann/json.hpp>

#include <map>

#include "engine/content_faults.h"
#include "engine/resources.h"
#include "services/board_codes.h"

namespace GPGSIds {
namespace {

std::map<std::string, std::string, std::less<>> Read() {
    std::map<std::string, std::string, std::less<>> ids;
    const std::optional<std::string> text = engine::resources::LoadText(kResource);
    if (!text) {
        engine::content::Report(kResource, "", "missing");
        return ids;
    }
    // With exceptions off, broken JSON gives a discarded value, which the object check below turns
    // away too.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        engine::content::Report(kResource, "", "not a JSON object");
        return ids;
    }
    for (const auto& [name, value] : json.items()) {
        if (value.is_string() && !value.get<std::string>().empty()) {
            ids.emplace(name, value.get<std::string>());
        } else {
            engine::content::Report(kResource, name, "not an identifier text");
        }
    }
    for (const std::string_view name : BoardCodes::ConstantNames()) {
        if (!ids.count(name)) engine::content::Report(kResource, std::string(name), "missing");
    }
    return ids;
}

const std::map<std::string, std::string, std::less<>>& Ids() {
    static const std::map<std::string, std::string, std::less<>> ids = Read();
    return ids;
}

}  // namespace

void Load() {
    Ids();
}

const std::string& Get(std::string_view constantName) {
    // Static, so the reference handed out for an unknown name stays valid.
    static const std::string none;
    const auto found = Ids().find(constantName);
    return found == Ids().end() ? none : found->second;
}

}  // namespace GPGSIds
