#pragma once

#include <set>
#include <string>

#include "catalogue.h"
#include "rng.h"

struct Looks {
    int ten = 0;   // SkinColor
    int sac = 0;   // HairColor
    int kafa = 1;  // head model 1..5
};

// Invented names and looks that fit a nationality; no full name is handed out twice.
class People {
  public:
    explicit People(const Catalogue& cat) : cat_(cat) {}

    std::string name(const Nation& nation, Rng& rng);
    Looks looks(const Nation& nation, Rng& rng) const;

  private:
    std::string compose(const Culture& culture, Rng& rng) const;

    const Catalogue& cat_;
    std::set<std::string> used_;
};
