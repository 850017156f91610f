/*
 * Writes the world as four JSON files. writeWorld hands each record list to writeArray, which
 * picks the matching toJson overload by element type and prints one compact object per line.
 * Objects use ordered_json, so keys appear in the order written here instead of being sorted by
 * name.
 */
#include "output.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

namespace {

Json toJson(const OrgDef& o) {
    return {{"id", o.id},
            {"takim_tur", o.takimTur},
            {"bolge", o.bolge},
            {"num", o.num},
            {"takim_say", o.takimSay},
            {"ulke", o.ulke},
            {"kod", o.kod},
            {"ad", o.ad}};
}

Json toJson(const Team& t) {
    return {{"id", t.id},
            {"org1_id", t.org1},
            {"org2_id", t.org2},
            {"tur", t.tur},
            {"bolge", t.bolge},
            {"ulke", t.ulke},
            {"kisa_ad", t.kisaAd},
            {"ad", t.ad},
            {"forma1_renk", t.renk1},
            {"forma2_renk", t.renk2},
            {"forma1", t.forma1},
            {"forma2", t.forma2},
            {"guc1", t.guc1},
            {"guc2", t.guc2},
            {"tor1", t.tor1},
            {"tor2", t.tor2}};
}

Json toJson(const Player& p) {
    return {{"id", p.id},     {"takim1_id", p.takim1}, {"takim2_id", p.takim2}, {"ulke", p.ulke},
            {"kafa", p.kafa}, {"ten", p.ten},          {"sac", p.sac},          {"ad", p.ad},
            {"num", p.num},   {"mevki", p.mevki},      {"teknik", p.teknik},    {"hiz", p.hiz}};
}

Json toJson(const Lineup& l) {
    // One pair in double braces becomes an object, not an array, because its first element is a
    // string. The loop then adds player0 to player10 to it.
    Json j = {{"team_id", l.teamId}};
    for (size_t i = 0; i < l.players.size(); ++i) {
        j["player" + std::to_string(i)] = l.players[i];
    }
    return j;
}

template <class T>
void writeArray(const std::vector<T>& items, const std::filesystem::path& path) {
    // Binary mode stops Windows from turning \n into two bytes, so line endings do not depend on
    // the platform.
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    out << "[\n";
    for (size_t i = 0; i < items.size(); ++i) {
        // Each object but the last is followed by a comma, since JSON allows no trailing one. An
        // empty list still gives a valid array.
        out << "  " << toJson(items[i]).dump() << (i + 1 < items.size() ? ",\n" : "\n");
    }
    out << "]\n";
}

}  // namespace

void writeWorld(const World& world, const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    writeArray(world.orgs, dir / "organizations.json");
    writeArray(world.teams, dir / "teams.json");
    writeArray(world.players, dir / "players.json");
    writeArray(world.lineups, dir / "tactics.json");
}
