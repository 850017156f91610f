/*
 * Derives the user's place in the competition from League's current state, stopping at the first
 * case that applies.
 */
#include "competition/career_state.h"

#include "competition/league.h"
#include "data/squads.h"

CareerState CurrentCareerState() {
    if (!User.team) return CareerState::none;
    // Comes before the group lookup, so elimination wins even over a week still to play.
    if (League::eliminated) return CareerState::eliminated;
    auto group = League::GetGroup(League::phase, User.team->id);
    if (!group) return CareerState::none;
    if (!group->isCompleted()) return CareerState::nextMatch;
    if (League::phase == Phase::none || League::phase == Phase::final) {
        return CareerState::seasonOver;
    }
    auto row = group->GetTeamStats(User.team->id);
    if (League::phase == Phase::playoff2 && row && row->num == 1) return CareerState::playoffsWon;
    return CareerState::phaseComplete;
}
