#include "competition/saved_games.h"

#include "competition/fm_game_data.h"
#include "competition/hs_game_data.h"
#include "core/data_file.h"
#include "data/data_manager.h"
#include "engine/log.h"
#include "match/game.h"

namespace SavedGames {
namespace {

GameDataPtr Read(const std::string& file) {
    GameDataPtr record = DataFile::LoadClass<GameData>(file);
    if (record) {
        record->org = DataManager::CreateOrg(record->org_id);
        record->team = DataManager::CreateTeam(record->team_id);
    }
    return record;
}

bool IsLeague(const DataOrg& org) {
    return org.takim_tur == TeamType::club && org.num == 1;
}

}  // namespace

SavedCareers List() {
    FMGameData::Load();
    HSGameData::Load();
    SavedCareers careers;
    for (int id = 1; id <= 24; ++id) {
        if (id == 4) continue;
        GameDataPtr first = Read("game_" + std::to_string(id));
        GameDataPtr second = Read("game_" + std::to_string(id) + "_2");
        // A career whose competition or team left the reference data cannot be shown.
        if (!first || !first->org || !first->team) continue;
        if (IsLeague(*first->org)) {
            careers.leagues.push_back({first, second});
        } else if (first->org->takim_tur == TeamType::national &&
                   first->fileVersion == GameData::version) {
            careers.cups.push_back({first, second});
        }
    }
    engine::log::Info("Oyun verileri ilk kez alındı");
    return careers;
}

bool Open(const GameData& record) {
    Game::gameCount = 0;
    GameData::Load(record);
    DataOrgPtr org = DataManager::CreateOrg(record.org_id);
    return org && IsLeague(*org);
}

}  // namespace SavedGames
