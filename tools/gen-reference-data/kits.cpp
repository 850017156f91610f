/*
 * Picks club kits at random and turns a nation's written design into a kit. Both routes pair a
 * colour id with either a hex string or a texture name, and resolve colour names through
 * Catalogue::colour, which throws on an unknown one. For clubs the home colour is drawn first,
 * because the trim and the away colour are chosen to contrast with it.
 */
#include "kits.h"

#include <vector>

namespace {

// Home colours by how common they are: red and blue dominate, black is rare.
const std::vector<std::pair<const char*, int>> kHomeColours = {
    {"red", 26}, {"blue", 26}, {"white", 12}, {"green", 10}, {"yellow", 10}, {"black", 6}};

bool isLight(const std::string& colour) {
    return colour == "white" || colour == "yellow";
}

// Colours that stand out against the given one.
std::vector<std::string> contrasting(const std::string& colour) {
    if (isLight(colour)) return {"black", "blue", "red", "green"};
    std::vector<std::string> out = {"white", "yellow"};
    if (colour != "black") out.push_back("black");
    return out;
}

Kit plainKit(const Catalogue& cat, const std::string& colour, Rng& rng) {
    const Colour& c = cat.colour(colour);
    return {c.id, rng.pick(c.hex)};
}

Kit patternedKit(const Catalogue& cat, const std::string& pattern, const std::string& first,
                 const std::string& second) {
    return {cat.colour(first).id, pattern + "_" + first + "_" + second};
}

}  // namespace

std::pair<Kit, Kit> makeClubKits(const Catalogue& cat, Rng& rng) {
    std::vector<int> weights;
    for (const auto& entry : kHomeColours) weights.push_back(entry.second);
    const std::string home = kHomeColours[static_cast<size_t>(rng.weighted(weights))].first;
    const std::string trim = rng.pick(contrasting(home));

    Kit kit1 = rng.chance(35) ? patternedKit(cat, rng.pick(cat.kitPatterns), home, trim)
                              : plainKit(cat, home, rng);

    // contrasting never lists the colour it is given, so away differs from home, though it may
    // equal the trim.
    const std::string away = rng.pick(contrasting(home));
    Kit kit2 = rng.chance(20) ? patternedKit(cat, rng.pick(cat.kitPatterns), away, home)
                              : plainKit(cat, away, rng);
    return {kit1, kit2};
}

Kit nationKit(const Catalogue& cat, const std::string& design, Rng& rng) {
    if (design.starts_with("#")) {
        const size_t slash = design.find('/');
        return {cat.colour(design.substr(slash + 1)).id, design.substr(0, slash)};
    }
    const size_t sep = design.find('_');
    if (sep != std::string::npos) {
        // In "stripes_red_white" the underscores are at 7 and 11, so substr(8, 3) yields "red".
        // This needs a pattern name with no underscore of its own.
        const size_t sep2 = design.find('_', sep + 1);
        return {cat.colour(design.substr(sep + 1, sep2 - sep - 1)).id, design};
    }
    return plainKit(cat, design, rng);
}
