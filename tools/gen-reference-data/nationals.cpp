/*
 * Turns the catalogue's nations into national teams and then enters the strongest ones in each
 * cup. makeNationalTeams creates all teams first, since enterField keeps pointers into the vector
 * and ranks whole zones. A field is filled zone by zone, checked against the competition's team
 * count and then seeded into pots.
 */
#include <algorithm>
#include <stdexcept>

#include "kits.h"
#include "pots.h"
#include "teams.h"

namespace {

// The strongest nations of each zone make the field.
void enterField(const Catalogue& cat, const NationalField& field, std::vector<Team>& teams) {
    const OrgDef& org = cat.org(field.org);
    // Returns a reference, so the assignment below writes into org1 or org2 of the team itself.
    auto slot = [&](Team& t) -> int& { return org.num == 1 ? t.org1 : t.org2; };
    std::vector<Team*> members;
    for (const auto& [zone, count] : field.zones) {
        std::vector<Team*> zoneTeams;
        for (Team& t : teams) {
            if (t.bolge == zone) zoneTeams.push_back(&t);
        }
        // The sort is stable, so among equally strong nations the last place goes to the one
        // listed first in the catalogue.
        std::stable_sort(zoneTeams.begin(), zoneTeams.end(),
                         [](const Team* a, const Team* b) { return a->guc1 > b->guc1; });
        if (static_cast<int>(zoneTeams.size()) < count) {
            throw std::runtime_error("zone too small for " + field.org);
        }
        for (int i = 0; i < count; ++i) {
            Team* t = zoneTeams[static_cast<size_t>(i)];
            slot(*t) = org.id;
            members.push_back(t);
        }
    }
    // The zone counts must add up to takimSay: zones of 3 and 5 fit a cup of 8 and no other size.
    if (static_cast<int>(members.size()) != org.takimSay) {
        throw std::runtime_error(field.org + " field does not match its team count");
    }
    if (org.num == 1) {
        seedPots(
            members, [](Team& t) -> int& { return t.tor1; }, [](const Team& t) { return t.guc1; });
    } else {
        seedPots(
            members, [](Team& t) -> int& { return t.tor2; }, [](const Team& t) { return t.guc2; });
    }
}

}  // namespace

std::vector<Team> makeNationalTeams(const Catalogue& cat, Rng& rng, int firstId) {
    std::vector<Team> teams;
    for (const Nation& n : cat.nations) {
        Team t;
        t.id = firstId + static_cast<int>(teams.size());
        t.tur = kNational;
        t.bolge = n.zone;
        t.ulke = n.code;
        t.kisaAd = n.shortName;
        t.ad = n.name;
        const Kit kit1 = nationKit(cat, n.kit1, rng);
        const Kit kit2 = nationKit(cat, n.kit2, rng);
        t.renk1 = kit1.renk;
        t.forma1 = kit1.forma;
        t.renk2 = kit2.renk;
        t.forma2 = kit2.forma;
        // Both strengths are equal, so choosing by guc1 and seeding by guc2 rank nations alike.
        t.guc1 = n.strength;
        t.guc2 = n.strength;
        teams.push_back(t);
    }
    for (const NationalField& field : cat.nationalFields) enterField(cat, field, teams);
    return teams;
}
