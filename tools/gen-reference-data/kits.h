#pragma once

#include <string>
#include <utility>

#include "catalogue.h"
#include "rng.h"

// A kit is either a texture name "<pattern>_<colour>_<colour>" (e.g. "stripes_red_white")
// or "#rrggbb"; its UniformColor is the first colour of the name, or the hex's colour family.
struct Kit {
    int renk = 0;
    std::string forma;
};

// Home and away kits of an invented club; the away kit never shares the home colour.
std::pair<Kit, Kit> makeClubKits(const Catalogue& cat, Rng& rng);

// A kit from the nations table: a colour name, "#rrggbb/<colour>" or a texture name.
Kit nationKit(const Catalogue& cat, const std::string& design, Rng& rng);
