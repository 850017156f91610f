#include "competition/season_end.h"

#include "competition/game_data.h"
#include "competition/league.h"
#include "data/org.h"
#include "data/squads.h"
#include "engine/log.h"
#include "services/board.h"

namespace SeasonEnd {

DataTeamPtr Champion() {
    auto groups = League::GetGroups(League::phase);
    if (groups.empty() || groups.front()->stats.empty()) return nullptr;
    return groups.front()->stats.front()->team;
}

Concluded Conclude() {
    Concluded result{Champion()};
    const DataTeamPtr& champion = result.champion;
    if (!champion || !User.team || champion->id != User.team->id || League::achievementOk ||
        !League::org) {
        return result;
    }
    if (Board::ReportAchievement(League::org->kod)) {
        League::achievementOk = true;
        result.saved = GameData::Save();
        if (!result.saved.ok()) {
            engine::log::Warning("champion's career not saved: " + result.saved.message());
        }
        Board::ReportScore(League::org->kod, League::score);
    }
    return result;
}

int CupPicture(const std::string& code) {
    static const std::pair<const char*, int> pictures[] = {
        {Org::EL, 1}, {Org::CL, 2}, {Org::americaCup, 3}, {Org::europaCup, 4}, {Org::worldCup, 5}};
    for (const auto& [cup, index] : pictures) {
        if (code == cup) return index;
    }
    return 0;
}

}  // namespace SeasonEnd
