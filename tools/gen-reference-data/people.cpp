/*
 * Composes random names from a nation's culture and draws looks by weight. name retries compose
 * until the result is not yet in used_, which spans all cultures, so one People object must serve
 * the whole run for names to stay unique.
 */
#include "people.h"

#include <stdexcept>

std::string People::compose(const Culture& culture, Rng& rng) const {
    // One borrowed culture is chosen per name, so its first name and surname belong together.
    // Blends must not form a cycle, or the recursion could fail to end.
    if (!culture.blend.empty()) return compose(cat_.culture(rng.pick(culture.blend)), rng);
    if (!culture.mononyms.empty() && rng.chance(culture.mononymPct)) {
        return rng.pick(culture.mononyms);
    }
    std::string surname = rng.pick(culture.last);
    if (rng.chance(culture.doubleSurnamePct)) {
        const std::string second = rng.pick(culture.last);
        if (second != surname) surname += " " + second;
    }
    return rng.pick(culture.first) + " " + surname;
}

std::string People::name(const Nation& nation, Rng& rng) {
    const Culture& culture = cat_.culture(nation.culture);
    for (int attempt = 0; attempt < 200; ++attempt) {
        std::string candidate = compose(culture, rng);
        if (used_.insert(candidate).second) return candidate;
    }
    throw std::runtime_error("names of culture " + nation.culture + " are used up");
}

Looks People::looks(const Nation& nation, Rng& rng) const {
    const Culture& culture = cat_.culture(nation.culture);
    Looks l;
    // The drawn index is itself the stored value: weights {0, 1, 3} never give 0, give 1 in a
    // quarter of draws and 2 in the rest.
    l.ten = rng.weighted(nation.skin.empty() ? culture.skin : nation.skin);
    l.sac = rng.weighted(nation.hair.empty() ? culture.hair : nation.hair);
    l.kafa = rng.range(1, 5);
    return l;
}
