/*
 * Sums callback times per component type in a flat list searched in order. Add creates a type's
 * entry on first meeting; the queries only read and give zero for an unknown type.
 */
#include "engine/loop_profile.h"

#include <algorithm>

namespace engine {

void LoopProfile::Clear() {
    // Entries stay with zeroed times, so a cleared type is still listed.
    for (Entry& entry : components) entry.seconds = {};
    physicsSeconds = callSeconds = 0;
    frames = physicsSteps = 0;
}

double LoopProfile::Seconds(std::type_index type) const {
    for (const Entry& entry : components) {
        if (entry.type == type) return entry.total();
    }
    return 0;
}

double LoopProfile::Seconds(std::type_index type, LoopMoment moment) const {
    for (const Entry& entry : components) {
        if (entry.type == type) return entry.seconds[size_t(moment)];
    }
    return 0;
}

double LoopProfile::ComponentSeconds() const {
    double sum = 0;
    for (const Entry& entry : components) sum += entry.total();
    return sum;
}

void LoopProfile::Add(std::type_index type, LoopMoment moment, double seconds) {
    auto entry = std::find_if(components.begin(), components.end(),
                              [&](const Entry& e) { return e.type == type; });
    // insert may move the storage, so the iterator it returns replaces the old one.
    if (entry == components.end()) entry = components.insert(entry, Entry{type});
    entry->seconds[size_t(moment)] += seconds;
}

}  // namespace engine
