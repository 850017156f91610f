/*
 * Plain records passed from the generation steps to the writer, tied together by integer ids
 * rather than pointers.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "catalogue.h"

// The records as they are written out; field names follow the resource keys.

enum TeamType { kClub = 1, kNational = 2 };

// For org, guc and tor, the suffixes 1 and 2 name a competition slot; for renk and forma they name
// the two kits.
struct Team {
    int id = 0;
    int org1 = 0, org2 = 0;
    int tur = 0, bolge = 0;
    std::string ulke, kisaAd, ad;
    int renk1 = 0, renk2 = 0;
    std::string forma1, forma2;
    int guc1 = 0, guc2 = 0;
    int tor1 = 0, tor2 = 0;
};

struct Player {
    int id = 0;
    int takim1 = 0, takim2 = 0;
    std::string ulke;
    int kafa = 1, ten = 0, sac = 0;
    std::string ad;
    int num = 0;
    std::string mevki;
    int teknik = 0, hiz = 0;

    // Integer division drops the half: 80 and 61 give 70.
    int guc() const { return (hiz + teknik) / 2; }
};

struct Lineup {
    int teamId = 0;
    std::array<int, 11> players{};
};

struct World {
    std::vector<OrgDef> orgs;
    std::vector<Team> teams;
    std::vector<Player> players;
    std::vector<Lineup> lineups;
};
