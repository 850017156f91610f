/*
 * Ranks a field by strength and writes a pot number from 1 to 4 into each team through the
 * caller's accessor.
 */
#include "pots.h"

#include <algorithm>

void seedPots(std::vector<Team*> field, const std::function<int&(Team&)>& pot,
              const std::function<int(const Team&)>& strength) {
    std::stable_sort(field.begin(), field.end(), [&](const Team* a, const Team* b) {
        if (strength(*a) != strength(*b)) return strength(*a) > strength(*b);
        return a->id < b->id;
    });
    const size_t size = field.size();
    for (size_t rank = 0; rank < size; ++rank) {
        // With 20 teams, rank 4 gives 16 / 20 = 0, so pot 1, and rank 5 gives 20 / 20 = 1, so pot
        // 2.
        pot(*field[rank]) = 1 + static_cast<int>(rank * 4 / size);
    }
}
