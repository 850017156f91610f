/*
 * Gathers a match that has just ended into one JSON object, read from the statics that Game,
 * Menu_Oyun, Menu_MacSonu and Settings keep. Side describes each team, while the shown score and
 * the XP come from the end screen, so both of those stay null when no end screen is current.
 */
#include "app/match_result.h"

#include <string>

#include "competition/match_end.h"
#include "context/team.h"
#include "core/settings.h"
#include "engine/gui/label.h"
#include "match/game.h"
#include "match/gk_controller.h"
#include "modes/freekick/game1.h"
#include "modes/freekick/match_sheet.h"
#include "modes/freekick/menu_mac_sonu.h"
#include "modes/freekick/menu_oyun.h"

namespace {

std::string ModeName(GameMode mode) {
    switch (mode) {
        case GameMode::penalty:
            return "penalty";
        case GameMode::freeKick:
            return "freeKick";
        case GameMode::dribbling:
            return "dribbling";
        case GameMode::shootout:
            return "shootout";
        case GameMode::none:
            break;
    }
    return "none";
}

// A missing team becomes JSON null. A sheet without a team or keeper falls back to id 0, an empty
// name or zero saves, so the keys stay the same.
nlohmann::json Side(const std::shared_ptr<Team>& team) {
    if (!team) return nullptr;
    const MatchSheet sheet = SheetOf(*team);
    const GkController* keeper = team->gkPlayer;
    return {{"id", sheet.team ? sheet.team->id : 0},
            {"name", sheet.team ? sheet.team->ad : ""},
            {"goals", team->score},
            {"shots", team->shotCount},
            {"saves", sheet.keeper ? sheet.keeper->saves : 0},
            {"keeperDives", keeper ? keeper->dives : 0},
            {"keeperWrongWayDives", keeper ? keeper->wrongWayDives : 0}};
}

}  // namespace

nlohmann::json DescribeFinishedMatch(double gameSeconds) {
    const auto* flow = dynamic_cast<const Game1*>(Game::current);
    const Menu_Oyun* hud = Menu_Oyun::current;
    nlohmann::json xp = nullptr, board = nullptr;
    if (const Menu_MacSonu* end = Menu_MacSonu::current) {
        const engine::gui::Control* window = end->control();
        if (const auto* score = window ? window->Find<engine::gui::Label>("score") : nullptr) {
            board = score->text();
        }
        const MatchOutcome& outcome = end->outcome();
        const int win = MatchEnd::WinXP(outcome);
        // The total is the HUD's running score plus the win XP: 120 on the HUD and 50 for the win
        // give 170. Without a HUD it is the win XP alone.
        xp = {{"defensive", outcome.defensiveXP},
              {"offensive", outcome.offensiveXP},
              {"win", win},
              {"total", (hud ? hud->totScore : 0) + win}};
    }
    // Fallbacks: no user team reads as "home", no settings as "hard", and a current game that is
    // not a Game1 as no sudden death.
    return {
        {"home", Side(Game::homeTeam)},
        {"away", Side(Game::awayTeam)},
        {"user", Game::myTeam && Game::myTeam == Game::awayTeam ? "away" : "home"},
        {"mode", ModeName(Game::mode)},
        {"level",
         Settings::current && Settings::current->gameLevel == GameLevel::easy ? "easy" : "hard"},
        {"suddenDeath", flow && flow->extraTime()},
        {"scoreShown", board},
        {"xp", xp},
        {"gameSeconds", gameSeconds}};
}
