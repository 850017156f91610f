#include "competition/season_end.h"

#include <memory>
#include <optional>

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
    if (!champion || !User.team || champion->id != User.team->id || !League::org) return result;
    const std::string code = League::org->kod;
    // A career marked done whose unlock the service does not have (saved before reports were
    // confirmed) posts again; one the service cannot answer for is left as it is.
    if (League::achievementOk && Board::AchievementUnlocked(code).value_or(true)) return result;
    auto saved = std::make_shared<std::optional<Status>>();
    const int orgId = League::orgId();
    Board::PostAchievement(code, [saved, orgId, code] {
        // The answer may come after another career was opened.
        if (League::orgId() != orgId || League::achievementOk) return;
        League::achievementOk = true;
        *saved = GameData::Save();
        if (!(*saved)->ok()) {
            engine::log::Warning("champion's career not saved: " + (*saved)->message());
        }
        Board::ReportScore(code, League::score);
    });
    if (*saved) result.saved = **saved;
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
