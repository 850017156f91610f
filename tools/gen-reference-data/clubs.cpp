/*
 * Builds the clubs from the catalogue's groups, then places them in cups and seeds the pots of
 * each club competition. makeClubs works in three passes that must keep their order: it creates
 * the clubs with a league in org1, enterCups fills org2 by strength within each group, and
 * seedClubField reads the slots to check sizes and assign pots. The randomness comes from the one
 * Rng passed in, so adding, removing or moving a draw changes what is generated after it.
 */
#include <algorithm>
#include <stdexcept>

#include "kits.h"
#include "pots.h"
#include "teams.h"

namespace {

// League strengths: a few high, the weak at the bottom, the rest medium.
std::vector<int> groupStrengths(const ClubGroup& g, Rng& rng) {
    // For 6 clubs with high 2 and weak 2, indexes 0 and 1 draw from the high band, 2 and 3 from
    // the medium one, and 4 and 5 from the weak one.
    std::vector<int> out;
    for (int i = 0; i < g.clubs; ++i) {
        if (i < g.high)
            out.push_back(rng.range(kHighMin, 94));
        else if (i >= g.clubs - g.weak)
            out.push_back(rng.range(56, kWeakMax));
        else
            out.push_back(rng.range(kWeakMax + 1, kHighMin - 1));
    }
    std::sort(out.rbegin(), out.rend());
    return out;
}

// The pattern must contain {}, since replace throws std::out_of_range when find returns npos.
std::string clubName(const std::string& pattern, const std::string& town) {
    std::string name = pattern;
    name.replace(name.find("{}"), 2, town);
    return name;
}

// The strongest of a group play in the first cup, the next ones in the second.
void enterCups(const Catalogue& cat, const ClubGroup& g, std::vector<Club*>& clubs) {
    std::stable_sort(clubs.begin(), clubs.end(),
                     [](const Club* a, const Club* b) { return a->team.guc2 > b->team.guc2; });
    // With cl 2 and el 1, ranks 0 and 1 get the CL id, rank 2 gets the EL id, and the others keep
    // org2 at 0.
    for (size_t i = 0; i < clubs.size(); ++i) {
        const int rank = static_cast<int>(i);
        if (rank < g.cl)
            clubs[i]->team.org2 = cat.org("CL").id;
        else if (rank < g.cl + g.el)
            clubs[i]->team.org2 = cat.org("EL").id;
    }
}

// Checks a club competition's size and seeds its pots by the strength of its slot.
void seedClubField(const Catalogue& cat, std::vector<Club>& clubs, const std::string& kod) {
    const OrgDef& org = cat.org(kod);
    std::vector<Team*> field;
    for (Club& c : clubs) {
        // An organization's num selects the team slot it uses: 1 means org1, guc1 and tor1,
        // anything else org2, guc2 and tor2.
        if ((org.num == 1 ? c.team.org1 : c.team.org2) == org.id) field.push_back(&c.team);
    }
    // The mixed league draws its season from a pool; every other competition plays them all.
    const bool pool = kod == "MXL";
    const int size = static_cast<int>(field.size());
    // The pool needs at least twice takimSay, so 20 places need 40 clubs or more; elsewhere the
    // count must match exactly.
    if (pool ? size < 2 * org.takimSay : size != org.takimSay) {
        throw std::runtime_error(kod + " has " + std::to_string(size) + " clubs for " +
                                 std::to_string(org.takimSay) + " places");
    }
    if (org.num == 1) {
        seedPots(
            field, [](Team& t) -> int& { return t.tor1; }, [](const Team& t) { return t.guc1; });
    } else {
        seedPots(
            field, [](Team& t) -> int& { return t.tor2; }, [](const Team& t) { return t.guc2; });
    }
}

}  // namespace

std::vector<Club> makeClubs(const Catalogue& cat, Rng& rng, ShortNames& shortNames, int firstId) {
    std::vector<Club> clubs;
    // Holds indexes rather than pointers, because clubs may reallocate while it grows.
    std::vector<std::vector<size_t>> groupMembers;
    for (const ClubGroup& g : cat.clubGroups) {
        const Nation& nation = cat.nation(g.ulke);
        const ClubCountry& country = cat.clubCountries.at(g.ulke);
        const std::vector<std::string>& patterns = cat.clubStyles.at(country.style);
        // A copy, because the shuffle reorders it and the catalogue is const. Taking entries from
        // the front afterwards uses each one at most once per group.
        std::vector<std::string> towns = country.towns;
        if (static_cast<int>(towns.size()) < g.clubs) {
            throw std::runtime_error("too few towns for " + g.ulke);
        }
        rng.shuffle(towns);
        const std::vector<int> strengths = groupStrengths(g, rng);
        std::vector<size_t> members;
        for (int i = 0; i < g.clubs; ++i) {
            const std::string& town = towns[static_cast<size_t>(i)];
            Club c;
            c.foreignPct = g.foreignPct;
            Team& t = c.team;
            t.id = firstId + static_cast<int>(clubs.size());
            t.org1 = cat.org(g.org).id;
            t.tur = kClub;
            t.bolge = nation.zone;
            t.ulke = g.ulke;
            t.ad = clubName(rng.pick(patterns), town);
            t.kisaAd = shortNames.fromTown(town);
            const auto [kit1, kit2] = makeClubKits(cat, rng);
            t.renk1 = kit1.renk;
            t.forma1 = kit1.forma;
            t.renk2 = kit2.renk;
            t.forma2 = kit2.forma;
            t.guc1 = strengths[static_cast<size_t>(i)];
            // The second strength lies within 2 points of the first, so a 94 may become anything
            // from 92 to 96.
            t.guc2 = std::clamp(t.guc1 + rng.range(-2, 2), 50, 96);
            members.push_back(clubs.size());
            clubs.push_back(c);
        }
        groupMembers.push_back(members);
    }
    for (size_t gi = 0; gi < cat.clubGroups.size(); ++gi) {
        std::vector<Club*> members;
        for (size_t idx : groupMembers[gi]) members.push_back(&clubs[idx]);
        enterCups(cat, cat.clubGroups[gi], members);
    }
    for (const OrgDef& org : cat.orgs) {
        if (org.takimTur == kClub) seedClubField(cat, clubs, org.kod);
    }
    return clubs;
}
