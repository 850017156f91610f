/*
 * Presents the finished match and leads on to the next scene. Opening the screen computes the
 * outcome from both teams' bodies and the HUD's XP counters, and that stored outcome is what a
 * save records. Saving has two steps: the match is recorded in memory once, then written as often
 * as it takes. _recorded and _saveFailed carry the state between attempts, and the latter picks
 * the buttons offered when the screen shows again. Each of the three buttons raises the loading
 * overlay and closes the screen before it does anything else.
 */
#include "modes/freekick/menu_mac_sonu.h"

#include <iterator>
#include <memory>
#include <string>

#include "context/team.h"
#include "data/squads.h"
#include "engine/gui/layout_loader.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "match/game.h"
#include "modes/freekick/match_sheet.h"
#include "modes/freekick/menu_oyun.h"
#include "services/ads.h"
#include "ui/framework/control_values.h"
#include "ui/framework/dialog.h"
#include "ui/framework/grid_controller.h"
#include "ui/framework/gui_node.h"
#include "ui/framework/jq.h"
#include "ui/framework/loading.h"
#include "ui/framework/text_case.h"

Menu_MacSonu* Menu_MacSonu::current = nullptr;

namespace {

constexpr const char* kRowTemplate = "ui/mac_sonu_row";
const glm::vec4 kKeeperMarker{0, 0, 0, 1};
const glm::vec4 kMissedMarker{1, 90 / 255.0f, 90 / 255.0f, 1};
const glm::vec4 kScoredMarker{76 / 255.0f, 217 / 255.0f, 100 / 255.0f, 1};

// The match's own Team objects decide when both exist, otherwise the ids in the match data do.
// With neither at hand the user counts as the away side.
bool UserIsHome() {
    if (Game::myTeam && Game::homeTeam) return Game::myTeam == Game::homeTeam;
    return Game::match && User.team && Game::match->t1_id == User.team->id;
}

void AddPlayerRow(DataTable& table, const SheetLine& line, const std::string& num,
                  const std::string& saves, const glm::vec4& marker) {
    DataRow& row = table.NewRow();
    row["num"] = num;
    // A line without player data still gets its number, saves and marker; only the personal
    // columns stay unset.
    if (Player* p = line.player.get(); p && p->data) {
        row["poz"] = std::string(TacticPosName(p->data->pozisyon));
        row["foto"] = p->photo();
        row["ad"] = p->shortName();
        row["guc"] = p->data->guc;
        row["block"] = p->GetPosColor();
    }
    row["kurtaris"] = saves;
    row["icon_gol"] = marker;
    row["object"] = line.player;
}

}  // namespace

void Menu_MacSonu::OnAwake() {
    current = this;
    Close();
}

void Menu_MacSonu::OnStart() {
    // One row layout is loaded and serves as the template of both grids.
    std::shared_ptr<Control> row = engine::gui::LoadLayout(kRowTemplate);
    for (GridController* grid : {grid1, grid2}) {
        if (!grid) continue;
        grid->rowTemplate = row;
        grid->rowMargin = 8;
        grid->anim = GridAnim::fade;
        grid->animSpeed = GridAnimSpeed::fastest;
        // The keeper's row tells his saves, the shooters' rows whether they scored.
        grid->NewRowAdded = [](GridController&, GridRow& r) {
            // The number column doubles as the row's kind: LoadPlayers writes this same text for
            // the keeper, so the two must change together.
            const bool keeper = r.value("num") == "GK";
            if (Control* saves = r["kurtaris"]) saves->visible = keeper;
            if (Control* marker = r["icon_gol"]) marker->visible = !keeper;
        };
    }
    AddClick("btn_next", [this](const engine::gui::PointerEvent&) { Next_Click(); });
    AddClick("btn_again", [this](const engine::gui::PointerEvent&) { Again_Click(); });
    AddClick("btn_continue", [this](const engine::gui::PointerEvent&) { Continue_Click(); });
}

// Also runs when the dialog about a failed save brings the screen back, so everything here has to
// bear being filled in twice.
void Menu_MacSonu::OnShow() {
    ShowHeader();
    BuildAndShowScores();
    if (grid1 && Game::homeTeam) LoadPlayers(*grid1, *Game::homeTeam);
    if (grid2 && Game::awayTeam) LoadPlayers(*grid2, *Game::awayTeam);
    // Once the match is recorded it cannot be played again; its save may be tried again.
    if (Control* again = GetControl("btn_again")) again->visible = !_saveFailed;
    if (Control* go = GetControl("btn_continue")) go->visible = _saveFailed;
    SetControlText(GetControl("btn_next"), _saveFailed ? "TRY AGAIN" : "NEXT");
}

void Menu_MacSonu::ShowHeader() {
    if (Game::match && Game::match->team1 && Game::match->team2) {
        SetControlImage(GetControl("logo1"), Game::match->team1->logo());
        SetControlText(GetControl("ad1"), Game::match->team1->ad);
        SetControlImage(GetControl("logo2"), Game::match->team2->logo());
        SetControlText(GetControl("ad2"), Game::match->team2->ad);
    }
    // A side without a Team object shows 0 goals.
    const int home = Game::homeTeam ? Game::homeTeam->score : 0;
    const int away = Game::awayTeam ? Game::awayTeam->score : 0;
    SetControlText(GetControl("score"), std::to_string(home) + " - " + std::to_string(away));
}

void Menu_MacSonu::BuildAndShowScores() {
    const Menu_Oyun* hud = Menu_Oyun::current;
    const MatchSheet home = Game::homeTeam ? SheetOf(*Game::homeTeam) : MatchSheet{};
    const MatchSheet away = Game::awayTeam ? SheetOf(*Game::awayTeam) : MatchSheet{};
    // Without a HUD both XP counts are 0, but the win XP is still worked out from the goals and
    // sides.
    _outcome =
        OutcomeOf(home, away, UserIsHome(), hud ? hud->defScore : 0, hud ? hud->offScore : 0);
    const int winXP = MatchEnd::WinXP(_outcome);
    // With 8 points on the HUD and a win XP of 10, the total line reads 18.
    const int total = (hud ? hud->totScore : 0) + winXP;
    const std::pair<const char*, std::string> lines[] = {
        {"xp def", "Defensive XP : " + std::to_string(_outcome.defensiveXP)},
        {"xp off", "Offensive XP : " + std::to_string(_outcome.offensiveXP)},
        {"xp win", "Win XP : " + std::to_string(winXP)},
        {"xp tot", "Total XP : " + std::to_string(total)},
    };
    for (size_t i = 0; i < std::size(lines); ++i) {
        Control* line = GetControl(lines[i].first);
        if (!line) continue;
        SetTextChild(line, lines[i].second);
        // Hidden until its own pop-up time. kLineTimes is read with the same index, so a further
        // line needs a further time there.
        line->visible = false;
        JQ::Popup(line, kLineTimes[i]);
    }
}

void Menu_MacSonu::LoadPlayers(GridController& grid, const Team& team) {
    LoadPlayers(grid, SheetOf(team));
}

void Menu_MacSonu::LoadPlayers(GridController& grid, const MatchSheet& sheet) {
    DataTable table;
    if (sheet.keeper) {
        // Saves out of the shots he faced: his own side's turns are no shots at him.
        AddPlayerRow(
            table, *sheet.keeper, "GK",
            std::to_string(sheet.keeper->saves) + " / " + std::to_string(sheet.keeper->faced),
            kKeeperMarker);
    }
    for (const SheetLine& line : sheet.shooters) {
        // The row count is read before the new row is added: after a keeper in row 0 the first
        // shooter gets 1, and without a keeper the numbers start at 0.
        AddPlayerRow(table, line, std::to_string(table.rows().size()), "",
                     line.goals > 0 ? kScoredMarker : kMissedMarker);
    }
    if (sheet.team) grid.SetColumnText(UpperText(sheet.team->kisa_ad));
    grid.BindTable(&table);
}

bool Menu_MacSonu::SaveGame() {
    if (!_recorded) {
        MatchEnd::RecordGame(_outcome);
        // Set before the write is tried, so a second attempt writes the same record and does not
        // count the match twice.
        _recorded = true;
    }
    const Status saved = MatchEnd::StoreGame();
    _saveError = saved.ok() ? "" : saved.message();
    _saveFailed = !saved.ok();
    return saved.ok();
}

void Menu_MacSonu::Next_Click() {
    Loading::Show("Loading...");
    Close();
    // A failed save ends the step here: the overlay comes down and neither the advert nor the menu
    // scene follows until the user chooses again.
    if (!SaveGame()) {
        Loading::Hide();
        ShowSaveFailed(_saveError);
        return;
    }
    // The break after a match is the advert's; the game goes on however the advert ended.
    Ads::ShowNextVideo([](AdsResult) { engine::Scenes::Load("menu"); });
}

void Menu_MacSonu::Again_Click() {
    Loading::Show("Loading...");
    Close();
    // Game::match is left as it is and SaveGame is not called, so the same match starts over with
    // nothing recorded.
    engine::Scenes::Load("stadium");
}

void Menu_MacSonu::Continue_Click() {
    Loading::Show("Loading...");
    Close();
    // This button is offered only after a failed save, when the match has already been recorded,
    // so nothing needs recording here.
    engine::Scenes::Load("menu");
}

void Menu_MacSonu::ShowSaveFailed(const std::string& reason) {
    engine::log::Warning("end of match: the save failed: " + reason);
    Dialog::Show(
        "The match could not be saved.\nTry again, or continue: the match is kept "
        "and saved with your next save.",
        [this] { Show(); });
}

void Menu_MacSonu::OnDestroy() {
    if (current == this) current = nullptr;
}

Menu_MacSonu* AddMatchEndScreen(engine::Scene& scene, engine::gui::Stage& stage) {
    auto* screen = AddScreen<Menu_MacSonu>(scene, stage, "ui/menu_mac_sonu", "Menu_MacSonu");
    screen->grid1 = AddGrid(scene, *screen, "grid1");
    screen->grid2 = AddGrid(scene, *screen, "grid2");
    return screen;
}
