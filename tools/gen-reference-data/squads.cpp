/*
 * Builds the players of every club and then marks those called up by the national teams. Each club
 * first gets a list of slots filled with locals; some slots are then handed to foreigners, and
 * only after that does each slot become a player with looks, name, shirt number and ratings. The
 * slots of all clubs must exist before the placement starts, because it counts how many players
 * each nation has in total. All steps draw from one random generator, so changing their order
 * changes the result.
 */
#include "squads.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <set>
#include <stdexcept>

#include "positions.h"

namespace {

// Every club fields every position code once; the first eleven are its usual starters.
const std::vector<std::string> kEveryCode = {"gk",  "dr", "dc1", "dc2", "dl",  "dmc",
                                             "mc1", "mr", "ml",  "amc", "fc1", "mc2",
                                             "fc2", "fl", "fr",  "dc3", "mc3", "fc3"};
// Counts from the front of kEveryCode, so reordering that list changes who is a starter.
constexpr size_t kStarters = 11;
const std::vector<std::string> kExtraCodes = {"dc1", "dc2", "dl",  "dr",  "dmc", "mc1", "mc2",
                                              "ml",  "mr",  "amc", "fc1", "fc2", "fl",  "fr"};

// Players of each main position a nation needs for a national squad.
constexpr std::array<int, 4> kNationNeeds = {3, 7, 7, 5};

// Shirt numbers a position usually wears, by the order the code appears in a squad.
const std::map<std::string, std::vector<int>> kUsualNumbers = {
    {"gk", {1, 13, 25}}, {"dr", {2}},  {"dl", {3}},  {"dc1", {4}},  {"dc2", {5}}, {"dmc", {6}},
    {"mr", {7}},         {"mc1", {8}}, {"fc1", {9}}, {"amc", {10}}, {"ml", {11}}};

// The values index kTier in rate(), so the order here and there must agree.
enum Tier { kStarter, kSquad, kReserve };

struct Slot {
    size_t club;
    std::string code;
    MainPos pos;
    Tier tier;
    std::string nation;  // starts as the club's country; a foreigner's otherwise
};

using Supply = std::map<std::string, std::array<int, 4>>;

// Gives 18 coded places, a second keeper and the random extras. With three or more extras the
// first of them is a third keeper. Starters come first, which lets them claim their usual shirt
// numbers before the rest.
std::vector<Slot> squadSlots(size_t club, const std::string& country, Rng& rng) {
    std::vector<std::pair<std::string, Tier>> codes;
    for (size_t i = 0; i < kEveryCode.size(); ++i) {
        codes.push_back({kEveryCode[i], i < kStarters ? kStarter : kSquad});
    }
    codes.push_back({"gk", kSquad});
    const int extras = rng.range(1, 6);
    for (int i = 0; i < extras; ++i) {
        codes.push_back({i == 0 && extras >= 3 ? "gk" : rng.pick(kExtraCodes), kReserve});
    }
    std::vector<Slot> slots;
    for (const auto& [code, tier] : codes) {
        slots.push_back({club, code, mainPos(code), tier, country});
    }
    return slots;
}

// Changes the nation of existing slots and never adds or removes one, so squad sizes stay as
// counted in the constructor. The short nations go first: the second step uses up spare locals and
// fills clubs to their share.
class ForeignerPlacement {
  public:
    ForeignerPlacement(const Catalogue& cat, const std::vector<Club>& clubs,
                       std::vector<Slot>& slots)
        : cat_(cat), clubs_(clubs), slots_(slots), foreigners_(clubs.size(), 0) {
        for (const Nation& n : cat.nations) supply_[n.code] = {0, 0, 0, 0};
        for (const Slot& s : slots) {
            ++supply_[s.nation][s.pos];
            ++squadSize_[s.club];
        }
    }

    // Nations short of players get theirs placed abroad, preferably at clubs of similar level.
    void placeNationsShortOfPlayers(Rng& rng) {
        // The list is made once, before any conversion. It stays valid because canTake() never
        // lets a country fall below its needs, so no new shortage appears. A nation with one
        // keeper out of three adds two entries.
        std::vector<std::pair<std::string, MainPos>> demand;
        for (const Nation& n : cat_.nations) {
            for (int pos = 0; pos < 4; ++pos) {
                for (int i = supply_[n.code][pos]; i < kNationNeeds[pos]; ++i) {
                    demand.push_back({n.code, static_cast<MainPos>(pos)});
                }
            }
        }
        // Shuffled so that catalogue order does not decide which nation chooses while most places
        // are open.
        rng.shuffle(demand);
        for (const auto& [nation, pos] : demand) {
            const int strength = cat_.nation(nation).strength;
            // Collected again for each demand, since every conversion changes the supply and the
            // room at a club.
            std::vector<size_t> open;
            for (size_t i = 0; i < slots_.size(); ++i) {
                if (canTake(i, nation, pos, cap(slots_[i].club))) open.push_back(i);
            }
            if (open.empty()) throw std::runtime_error("no club can take a player of " + nation);
            // Keeps the closest of six random picks rather than the closest of all, so level is a
            // preference and not a rule. For strength 70, picks at 80, 66 and 90 have gaps 10, 4
            // and 20, and 66 wins.
            size_t best = rng.pick(open);
            for (int look = 0; look < 5; ++look) {
                const size_t i = rng.pick(open);
                if (gap(i, strength) < gap(best, strength)) best = i;
            }
            convert(best, nation);
        }
    }

    // Clubs take foreigners of the big exporting nations up to their usual share.
    void placeOtherForeigners(Rng& rng) {
        // Runs parallel to cat_.nations, so the drawn index can be used directly on that list.
        std::vector<int> weights;
        for (const Nation& n : cat_.nations) weights.push_back(n.exportWeight);
        std::map<size_t, std::vector<size_t>> byClub;
        for (size_t i = 0; i < slots_.size(); ++i) byClub[slots_[i].club].push_back(i);
        for (auto& [club, indices] : byClub) {
            // Rounded down: 25 players at 30 percent give 7. Foreigners from the first step count
            // too, so a club already at 7 takes no more.
            const int target = squadSize_[club] * clubs_[club].foreignPct / 100;
            rng.shuffle(indices);
            for (size_t i : indices) {
                if (foreigners_[club] >= target) break;
                // One draw per slot. If the nation drawn is the club's own, or the country has no
                // spare player there, the slot stays local, so a club may end below its target.
                const std::string& nation =
                    cat_.nations[static_cast<size_t>(rng.weighted(weights))].code;
                if (canTake(i, nation, slots_[i].pos, target)) convert(i, nation);
            }
        }
    }

  private:
    // Room for players of short nations beyond a club's usual share, locals still the majority.
    int cap(size_t club) const {
        // For 24 players the ceiling is 10. A share of 20 percent gives 7, a share of 0 gives the
        // minimum of 3, and 60 percent would give 16 but is held at 10.
        const int size = squadSize_.at(club);
        return std::min(size * 45 / 100, std::max(3, size * (clubs_[club].foreignPct + 10) / 100));
    }

    int gap(size_t slot, int strength) const {
        return std::abs(clubs_[slots_[slot].club].team.guc1 - strength);
    }

    // A local's place can go to a foreigner when the club's country keeps enough of its own.
    bool canTake(size_t i, const std::string& nation, MainPos pos, int limit) const {
        // Requiring the home nation means a converted slot is not converted again. The supply must
        // be strictly above the need, because the conversion takes one away: 8 defenders against a
        // need of 7 allow one to go.
        const Slot& s = slots_[i];
        const std::string& home = clubs_[s.club].team.ulke;
        return s.pos == pos && s.nation == home && nation != home && foreigners_[s.club] < limit &&
               supply_.at(home)[pos] > kNationNeeds[pos];
    }

    // Does no checks itself, so callers ask canTake() first. The old nation's count must be
    // lowered before the slot's nation is overwritten.
    void convert(size_t i, const std::string& nation) {
        Slot& s = slots_[i];
        --supply_[s.nation][s.pos];
        ++supply_[nation][s.pos];
        ++foreigners_[s.club];
        s.nation = nation;
    }

    const Catalogue& cat_;
    const std::vector<Club>& clubs_;
    // The caller's own vector, edited in place; makeClubPlayers() reads the result from it.
    std::vector<Slot>& slots_;
    std::vector<int> foreigners_;
    std::map<size_t, int> squadSize_;
    Supply supply_;
};

// Technique and speed around the club's level; starters above the bench, keepers slower.
void rate(Player& p, const Slot& s, int level, Rng& rng) {
    static constexpr std::array<int, 4> kTechnique = {-3, -4, 3, 2};
    static constexpr std::array<int, 4> kSpeed = {-8, 1, -1, 4};
    static constexpr std::array<int, 3> kTier = {0, -4, -7};
    // The base is shared, so tier and the bonus of 7 move both ratings together. A reserve keeper
    // at a level 80 club without the bonus has base 73, hence technique around 70 and speed around
    // 65.
    const int base = level + kTier[s.tier] + (rng.chance(4) ? 7 : 0);
    p.teknik = std::clamp(base + kTechnique[s.pos] + rng.range(-6, 6), 30, 99);
    p.hiz = std::clamp(base + kSpeed[s.pos] + rng.range(-6, 6), 30, 99);
}

// Usual numbers where free, others from 12 up; a few reserves have none yet (0).
class ShirtNumbers {
  public:
    int next(const Slot& s, Rng& rng) {
        // Counts the appearance even if the usual number turns out to be taken. The third keeper
        // has seen = 2 and tries 25; a second "dr" has no entry left and draws a number.
        const int seen = seen_[s.code]++;
        auto usual = kUsualNumbers.find(s.code);
        if (usual != kUsualNumbers.end() && seen < static_cast<int>(usual->second.size()) &&
            !used_.count(usual->second[static_cast<size_t>(seen)])) {
            return take(usual->second[static_cast<size_t>(seen)]);
        }
        // The 0 is not recorded as used, so several players of one club may have it. Starters skip
        // this step.
        if (s.tier != kStarter && rng.chance(6)) return 0;
        // A taken number moves up to the next free one, past 40 if needed. The draw can also hit
        // 13 or 25 before a later keeper asks for it.
        int n = rng.range(12, 40);
        while (used_.count(n)) ++n;
        return take(n);
    }

  private:
    int take(int n) {
        used_.insert(n);
        return n;
    }

    std::map<std::string, int> seen_;
    std::set<int> used_;
};

}  // namespace

std::vector<Player> makeClubPlayers(const Catalogue& cat, const std::vector<Club>& clubs,
                                    People& people, Rng& rng, int firstId) {
    std::vector<Slot> slots;
    for (size_t c = 0; c < clubs.size(); ++c) {
        for (Slot& s : squadSlots(c, clubs[c].team.ulke, rng)) slots.push_back(s);
    }
    ForeignerPlacement placement(cat, clubs, slots);
    placement.placeNationsShortOfPlayers(rng);
    placement.placeOtherForeigners(rng);

    std::vector<Player> players;
    std::map<size_t, ShirtNumbers> numbers;
    for (const Slot& s : slots) {
        const Team& club = clubs[s.club].team;
        const Nation& nation = cat.nation(s.nation);
        Player p;
        // Ids run without gaps in slot order, club after club.
        p.id = firstId + static_cast<int>(players.size());
        p.takim1 = club.id;
        p.ulke = nation.code;
        const Looks looks = people.looks(nation, rng);
        p.kafa = looks.kafa;
        p.ten = looks.ten;
        p.sac = looks.sac;
        p.ad = people.name(nation, rng);
        p.num = numbers[s.club].next(s, rng);
        p.mevki = s.code;
        rate(p, s, club.guc1, rng);
        players.push_back(p);
    }
    return players;
}

void callUpNationalSquads(std::vector<Player>& players, const std::vector<Team>& nationals) {
    static constexpr std::array<int, 4> kCallUps = {3, 8, 7, 5};
    for (const Team& team : nationals) {
        std::vector<Player*> pool;
        for (Player& p : players) {
            if (p.ulke == team.ulke) pool.push_back(&p);
        }
        // Stable, so players of equal strength keep their order in the list and the call-up is
        // repeatable.
        std::stable_sort(pool.begin(), pool.end(),
                         [](const Player* a, const Player* b) { return a->guc() > b->guc(); });
        std::array<int, 4> called{};
        for (Player* p : pool) {
            const MainPos pos = mainPos(p->mevki);
            // A full position is skipped but the walk goes on, so weaker players can still fill
            // other positions. A nation with too few players simply calls fewer; those not called
            // keep their takim2.
            if (called[pos] < kCallUps[pos]) {
                ++called[pos];
                p->takim2 = team.id;
            }
        }
    }
}
