/*
 * Loads the two JSON inputs into one Catalogue and answers lookups by name or code. loadCatalogue
 * parses both files, then fills the catalogue section by section, with a small read function for
 * the larger records. A required key is fetched with at() and throws when absent, while an
 * optional one uses value() with a default. Cross-references, such as a nation's culture, stay
 * plain strings here and are resolved when a lookup is made, so a misspelt one surfaces only then,
 * as an exception.
 */
#include "catalogue.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

json readJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return json::parse(in);
}

// Scans in order and returns the first item whose field equals the key, so an earlier duplicate
// hides a later one. The reference points into the vector and must not be used after that vector
// changes.
template <class T>
const T& findBy(const std::vector<T>& items, const std::string& key, std::string T::*field,
                const char* what) {
    for (const T& item : items) {
        if (item.*field == key) return item;
    }
    throw std::runtime_error(std::string("unknown ") + what + " " + key);
}

// Name lists may be absent because a culture with a blend takes its names from others, but skin
// and hair weights are required even then, since People::looks reads them from the nation's own
// culture.
Culture readCulture(const json& j) {
    Culture c;
    c.first = j.value("first", std::vector<std::string>{});
    c.last = j.value("last", std::vector<std::string>{});
    c.mononyms = j.value("mononyms", std::vector<std::string>{});
    c.blend = j.value("blend", std::vector<std::string>{});
    c.doubleSurnamePct = j.value("double_surname", 0);
    c.mononymPct = j.value("mononym", 0);
    c.skin = j.at("skin").get<std::vector<int>>();
    c.hair = j.at("hair").get<std::vector<int>>();
    return c;
}

Nation readNation(const json& j) {
    Nation n;
    n.code = j.at("code");
    n.name = j.at("name");
    n.shortName = j.at("short");
    n.culture = j.at("culture");
    n.zone = j.at("zone");
    n.strength = j.at("strength");
    n.exportWeight = j.value("export", 1);
    n.kit1 = j.at("kit").at(0);
    n.kit2 = j.at("kit").at(1);
    n.skin = j.value("skin", std::vector<int>{});
    n.hair = j.value("hair", std::vector<int>{});
    return n;
}

// The values fill OrgDef by position, so their order must match its member declarations.
OrgDef readOrg(const json& j) {
    return {j.at("id"),        j.at("takim_tur"), j.at("bolge"), j.at("num"),
            j.at("takim_say"), j.at("ulke"),      j.at("kod"),   j.at("ad")};
}

ClubGroup readClubGroup(const json& j) {
    return {j.at("org"),  j.at("ulke"), j.at("clubs"), j.at("high"),
            j.at("weak"), j.at("cl"),   j.at("el"),    j.at("foreign")};
}

}  // namespace

const OrgDef& Catalogue::org(const std::string& kod) const {
    return findBy(orgs, kod, &OrgDef::kod, "competition");
}

const Nation& Catalogue::nation(const std::string& code) const {
    return findBy(nations, code, &Nation::code, "nation");
}

const Colour& Catalogue::colour(const std::string& name) const {
    return findBy(colours, name, &Colour::name, "colour");
}

const Culture& Catalogue::culture(const std::string& name) const {
    auto it = cultures.find(name);
    if (it == cultures.end()) throw std::runtime_error("unknown culture " + name);
    return it->second;
}

Catalogue loadCatalogue(const std::filesystem::path& dataDir) {
    const json world = readJson(dataDir / "world.json");
    const json names = readJson(dataDir / "names.json");
    Catalogue c;
    for (const json& j : world.at("colours")) {
        c.colours.push_back({j.at("name"), j.at("id"), j.at("hex")});
    }
    c.kitPatterns = world.at("kit_patterns").get<std::vector<std::string>>();
    for (const json& j : world.at("organizations")) c.orgs.push_back(readOrg(j));
    for (const json& j : world.at("nations")) c.nations.push_back(readNation(j));
    for (const json& j : world.at("club_groups")) c.clubGroups.push_back(readClubGroup(j));
    for (const json& j : world.at("national_fields")) {
        NationalField f{j.at("org"), {}};
        // JSON object keys are strings, so the zone is converted back to a number: "3": 5 becomes
        // zones[3] = 5. A key that does not begin with a number makes std::stoi throw.
        for (const auto& [zone, count] : j.at("zones").items()) {
            f.zones[std::stoi(zone)] = count.get<int>();
        }
        c.nationalFields.push_back(f);
    }
    for (const auto& [name, j] : names.at("cultures").items()) c.cultures[name] = readCulture(j);
    for (const auto& [name, j] : names.at("club_styles").items()) {
        c.clubStyles[name] = j.get<std::vector<std::string>>();
    }
    for (const auto& [code, j] : names.at("club_countries").items()) {
        c.clubCountries[code] = {j.at("style"), j.at("towns")};
    }
    return c;
}
