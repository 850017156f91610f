/*
 * Reads career files, sorts the usable ones into leagues and cups, and reopens a chosen one. Every
 * file List shows has passed Read, and Open leaves the rebuilding to GameData::Load.
 */
#include "competition/saved_games.h"

#include "competition/career_check.h"
#include "competition/fm_game_data.h"
#include "competition/hs_game_data.h"
#include "competition/league.h"
#include "context/game_context.h"
#include "core/data_file.h"
#include "data/data_manager.h"
#include "engine/log.h"

namespace SavedGames {
namespace {

bool IsLeague(const DataOrg& org) {
    return org.takim_tur == TeamType::club && org.num == 1;
}

}  // namespace

GameDataPtr Read(const std::string& file) {
    GameDataPtr record = DataFile::LoadClass<GameData>(file);
    if (!record) return nullptr;
    std::string fault = CareerCheck::FirstFault(*record);
    // Saving it again would write over another career.
    const std::string own = GameData::FileName(record->org_id, record->parentOrg_id);
    // A career file copied to another file name is refused here.
    if (fault.empty() && own != file) fault = "org_id and parentOrg_id belong to " + own;
    if (!fault.empty()) {
        engine::log::Warning("career file " + file + " is damaged: " + fault);
        return nullptr;
    }
    record->org = DataManager::CreateOrg(record->org_id);
    record->team = DataManager::CreateTeam(record->team_id);
    return record;
}

SavedCareers List() {
    FMGameData::Load();
    HSGameData::Load();
    SavedCareers careers;
    for (int id = 1; id <= 24; ++id) {
        if (id == 4) continue;
        GameDataPtr first = Read("game_" + std::to_string(id));
        GameDataPtr second = Read("game_" + std::to_string(id) + "_2");
        // The second file has been read by now, so damage in it is logged, but without a first one
        // the career is not listed.
        if (!first) continue;
        if (IsLeague(*first->org)) {
            // A league is listed whatever its file version, a national cup just at the current
            // one. Club competitions with another num go in neither list.
            careers.leagues.push_back({first, second});
        } else if (first->org->takim_tur == TeamType::national &&
                   first->fileVersion == GameData::version) {
            careers.cups.push_back({first, second});
        }
    }
    engine::log::Info("Oyun verileri ilk kez alındı");
    return careers;
}

Opened Open(const GameData& record) {
    if (Status loaded = GameData::Load(record); !loaded.ok()) {
        engine::log::Warning("career not opened, it is damaged: " + loaded.message());
        return Opened::damaged;
    }
    // Reached only after a successful load, so a refused career leaves the count alone.
    GameContext::gameCount = 0;
    return IsLeague(*League::org) ? Opened::league : Opened::tournament;
}

}  // namespace SavedGames
