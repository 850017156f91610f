/*
 * Reads the four reference resources into one cached set of tables. ReferenceTables::Get loads
 * them on its first call: ReadRows opens a resource and hands each object to a reader function,
 * which fetches fields through Element and then derives the rest. Get next indexes players by team
 * and has the whole set checked. Later calls return the same tables until Clear drops them.
 */
#include "data/reference_tables.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "core/data_file.h"
#include "data/reference_check.h"
#include "engine/content_faults.h"

namespace {

// Reads the keys of one element; a key of the wrong kind is logged with the file, the element
// and the key, and reads as missing.
class Element {
  public:
    // Keeps a reference to the node, so it must not outlive the document; ReadRows makes one per
    // row and drops it after the read.
    Element(const nlohmann::json& node, const char* file, size_t index)
        : _node(node), _file(file), _index(index) {}

    int Int(const char* key) const {
        auto it = _node.find(key);
        // A missing or null number reads as 0 without a report; CheckReferenceTables finds it
        // where 0 isn't allowed.
        if (it == _node.end() || it->is_null()) return 0;
        if (it->is_number_integer() || it->is_number_unsigned()) {
            const auto value = it->get<int64_t>();
            // A value too large for int falls through to the fault: 3000000000 is above
            // 2147483647, so it is reported and reads as 0. So is a fraction such as 1.5.
            if (value >= INT32_MIN && value <= INT32_MAX) return int(value);
        }
        Fault(key, "is not an integer");
        return 0;
    }

    std::string Text(const char* key, bool required = false) const {
        auto it = _node.find(key);
        if (it == _node.end() || it->is_null()) {
            // Only a missing or null key counts as missing here; an empty text passes.
            if (required) Fault(key, "is missing");
            return "";
        }
        if (it->is_string()) return it->get<std::string>();
        Fault(key, "is not a text");
        return "";
    }

  private:
    void Fault(const char* key, const char* what) const {
        engine::content::Report(_file, ElementKey(_index, key), what);
    }

    const nlohmann::json& _node;
    const char* _file;
    size_t _index;
};

// Every object element of a resource that must be a JSON array.
template <class Row>
std::vector<Row> ReadRows(const char* file, Row (*read)(const Element&)) {
    std::vector<Row> rows;
    std::optional<nlohmann::json> document = DataFile::LoadResJSon(file);
    // A document that couldn't be loaded gives an empty table, and the other tables are still
    // read.
    if (!document) return rows;
    if (!document->is_array()) {
        engine::content::Report(file, "", "not a JSON array");
        return rows;
    }
    rows.reserve(document->size());
    for (size_t i = 0; i < document->size(); ++i) {
        const nlohmann::json& node = (*document)[i];
        if (!node.is_object()) {
            engine::content::Report(file, ElementKey(i, ""), "not an object");
            // Only this element is skipped; those after it are still read.
            continue;
        }
        rows.push_back(read(Element(node, file, i)));
    }
    return rows;
}

DataOrg ReadOrg(const Element& e) {
    DataOrg o;
    o.id = e.Int("id");
    // Any int may be cast to these enums, as their underlying type is int, so an odd number
    // survives until the check reports it.
    o.takim_tur = TeamType(e.Int("takim_tur"));
    o.bolge = Zone(e.Int("bolge"));
    o.num = e.Int("num");
    o.takim_say = e.Int("takim_say");
    o.ulke = e.Text("ulke");
    o.kod = e.Text("kod");
    o.ad = e.Text("ad");
    o.DefineFiles();
    return o;
}

DataTeam ReadTeam(const Element& e) {
    DataTeam t;
    t.id = e.Int("id");
    t.org1_id = e.Int("org1_id");
    t.org2_id = e.Int("org2_id");
    t.tur = TeamType(e.Int("tur"));
    t.bolge = Zone(e.Int("bolge"));
    t.ulke = e.Text("ulke");
    t.kisa_ad = e.Text("kisa_ad");
    t.ad = e.Text("ad");
    t.forma1_renk = UniformColor(e.Int("forma1_renk"));
    t.forma2_renk = UniformColor(e.Int("forma2_renk"));
    t.forma1 = e.Text("forma1", true);
    t.forma2 = e.Text("forma2", true);
    t.guc1 = e.Int("guc1");
    t.guc2 = e.Int("guc2");
    t.tor1 = e.Int("tor1");
    t.tor2 = e.Int("tor2");
    // Has to come last: it uses tur, ulke and id for the paths and copies the first slot's org,
    // strength and pot.
    t.DefineFiles();
    return t;
}

struct PositionCode {
    const char* code;
    MainPos mevki;
    TacticPos pozisyon;
};

// Maps a position code to its line and its place on the pitch. Numbered codes share one place:
// dc1, dc2 and dc3 are all DC.
constexpr PositionCode kPositions[] = {
    {"gk", MainPos::G, TacticPos::GK},   {"dc1", MainPos::D, TacticPos::DC},
    {"dc2", MainPos::D, TacticPos::DC},  {"dc3", MainPos::D, TacticPos::DC},
    {"dl", MainPos::D, TacticPos::DL},   {"dr", MainPos::D, TacticPos::DR},
    {"dmc", MainPos::M, TacticPos::DMC}, {"mc1", MainPos::M, TacticPos::MC},
    {"mc2", MainPos::M, TacticPos::MC},  {"mc3", MainPos::M, TacticPos::MC},
    {"ml", MainPos::M, TacticPos::ML},   {"mr", MainPos::M, TacticPos::MR},
    {"amc", MainPos::M, TacticPos::AMC}, {"fc1", MainPos::F, TacticPos::FC},
    {"fc2", MainPos::F, TacticPos::FC},  {"fc3", MainPos::F, TacticPos::FC},
    {"fl", MainPos::F, TacticPos::FL},   {"fr", MainPos::F, TacticPos::FR},
};

DataPlayer ReadPlayer(const Element& e) {
    DataPlayer p;
    p.id = e.Int("id");
    p.takim1_id = e.Int("takim1_id");
    p.takim2_id = e.Int("takim2_id");
    // The club is the default team; CreatePlayers replaces it in its copies with the team asked
    // for.
    p.takim_id = p.takim1_id;
    p.ulke = e.Text("ulke");
    p.kafa = e.Int("kafa");
    p.ten = SkinColor(e.Int("ten"));
    p.sac = HairColor(e.Int("sac"));
    p.ad = e.Text("ad");
    p.num = e.Int("num");
    p.teknik = e.Int("teknik");
    p.hiz = e.Int("hiz");
    const std::string code = e.Text("mevki");
    // These values stay when the code is missing or not in the table; the comparison is
    // case-sensitive.
    p.mevki = MainPos::G;
    p.pozisyon = TacticPos::None;
    for (const PositionCode& position : kPositions) {
        if (code == position.code) {
            p.mevki = position.mevki;
            p.pozisyon = position.pozisyon;
            break;
        }
    }
    // Needs hiz and teknik already read: 81 and 70 give a strength of 75, as the half is dropped.
    p.DefineFiles();
    return p;
}

TacticsRow ReadTactics(const Element& e) {
    TacticsRow t;
    t.team_id = e.Int("team_id");
    t.gk = e.Int("player0");
    for (const char* key : {"player6", "player7", "player8", "player9", "player10"}) {
        // Adds a value even for a missing key, as 0, so a row has five shooters and each keeps its
        // place in the order.
        t.shooters.push_back(e.Int(key));
    }
    return t;
}

std::unique_ptr<ReferenceTables>& Cached() {
    // A local static is created on the first call, so use during the start-up of other statics is
    // fine.
    static std::unique_ptr<ReferenceTables> tables;
    return tables;
}

}  // namespace

const ReferenceTables& ReferenceTables::Get() {
    std::unique_ptr<ReferenceTables>& tables = Cached();
    if (tables) return *tables;
    tables = std::make_unique<ReferenceTables>();
    tables->orgs = ReadRows("datas/organizations", ReadOrg);
    tables->teams = ReadRows("datas/teams", ReadTeam);
    tables->players = ReadRows("datas/players", ReadPlayer);
    tables->tactics = ReadRows("datas/tactics", ReadTactics);
    for (size_t i = 0; i < tables->players.size(); ++i) {
        const DataPlayer& p = tables->players[i];
        // Stores positions in players, not pointers; they hold as long as that vector keeps its
        // order.
        tables->playersByTeam[p.takim1_id].push_back(i);
        // Without this test a player with the same id in both fields would be listed twice for
        // that team.
        if (p.takim2_id != p.takim1_id) tables->playersByTeam[p.takim2_id].push_back(i);
    }
    CheckReferenceTables(*tables);
    return *tables;
}

void ReferenceTables::Clear() {
    // References obtained from Get are invalid after this; the next Get reads the resources again.
    Cached().reset();
}
