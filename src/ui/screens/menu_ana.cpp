/*
 * Runs the home screen, where one grid is refilled for whichever tab is chosen. OnStart signs in
 * to the board on the run's first start, then ShowFirstScreen reads the match mode left in Game to
 * decide where the player lands. A tab choice reaches OnMenuClick, which builds a table and binds
 * it to the grid with that tab's row template. Clicking a career goes through Org_Click and the
 * loading overlay to StartGame, which opens the save and moves on to the league or tournament
 * screen.
 */
#include "ui/screens/menu_ana.h"

#include <any>
#include <string>

#include "competition/fm_game_data.h"
#include "competition/hs_game_data.h"
#include "core/app.h"
#include "data/data_manager.h"
#include "engine/gui/layout_loader.h"
#include "engine/gui/scroll_view.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "match/game.h"
#include "modes/freekick/friendly_setup.h"
#include "modes/freekick/menu_mac_baslat.h"
#include "services/board.h"
#include "stadium/stadium_scene.h"
#include "ui/framework/control_values.h"
#include "ui/framework/dialog.h"
#include "ui/framework/grid_controller.h"
#include "ui/framework/gui_node.h"
#include "ui/framework/loading.h"
#include "ui/framework/menu.h"
#include "ui/framework/menu_item.h"
#include "ui/framework/nav_bar.h"
#include "ui/framework/quit_prompt.h"
#include "ui/framework/text_case.h"
#include "ui/screens/menu_login.h"
#include "ui/screens/menu_scene.h"

Menu_Ana* Menu_Ana::current = nullptr;

namespace {

using engine::gui::Control;

constexpr const char* kChallengeScene = "game2";
// Same order as the row templates: careers, matches, scores. AddHomeScreen loads them by index.
constexpr const char* kRowLayouts[3] = {"ui/menu_ana_career_row", "ui/menu_ana_match_row",
                                        "ui/menu_ana_score_row"};
// Indexed by tab id, so the order must follow the Tab enum.
constexpr const char* kNewCaptions[4] = {"NEW LEAGUE", "NEW CUP", "NEW MATCH", "NEW SCORE"};
constexpr const char* kOrgParts[4] = {"o_logo", "o_ad", "o_asama", "o_puan"};
const glm::vec4 kNoCareer = glm::vec4(60, 60, 60, 255) / 255.0f;

// A screen of another folder by its name; absent ones are logged and left alone.
bool ShowScreen(const char* name, int tab) {
    BaseGUIMenu* screen = BaseGUIMenu::Find(name);
    if (!screen) {
        engine::log::Warning("home screen: no screen " + std::string(name) + " yet");
        return false;
    }
    Menu::Show(screen, tab);
    return true;
}

void ResetScreen(const char* name) {
    if (BaseGUIMenu* screen = BaseGUIMenu::Find(name)) screen->ResetFirstShow();
}

// With Phase::none the text counts weeks, so week 5 of 34 reads "Week   5 / 34"; the other phases
// have a fixed name. The empty string after the switch covers a value outside the listed phases.
std::string StageText(const GameData& game) {
    switch (game.phase) {
        case Phase::none:
            return "Week   " + std::to_string(game.week) + " / " + std::to_string(game.weekCount);
        case Phase::playoff1:
        case Phase::playoff2:
            return "Play-offs";
        case Phase::groups:
            return "Groups";
        case Phase::roundOf16:
            return "Round of 16";
        case Phase::quarterFinals:
            return "Quarter Finals";
        case Phase::semiFinals:
            return "Semi Finals";
        case Phase::final:
            return "Final";
    }
    return "";
}

// The pointer form of any_cast returns null on a type mismatch instead of throwing. A missing key,
// a value of another type and an empty game pointer therefore all reach the caller as null.
GameDataPtr GameIn(const GridRow& row, const char* key) {
    const std::any* value = row.items.Find(key);
    const GameDataPtr* game = value ? std::any_cast<GameDataPtr>(value) : nullptr;
    return game ? *game : nullptr;
}

// Both teams of the match from its ids, kept on it; false when either is unknown.
bool ResolveTeams(DataMatch& match) {
    match.team1 = DataManager::CreateTeam(match.t1_id);
    match.team2 = DataManager::CreateTeam(match.t2_id);
    return match.team1 && match.team2;
}

// The Game fields are static and outlive the scene change, so they are set before the load. The hs
// match mode is also what ShowFirstScreen later reads to come back to the challenge tab.
void StartChallenge() {
    Game::scene = kChallengeScene;
    Game::mode = GameMode::shootout;
    Game::matchMode = MatchMode::hs;
    engine::Scenes::Load(kStadiumSceneName);
}

// The command line's friendly, set up behind the loading overlay as its screen would.
void PlayQuickMatch(const QuickMatch& match) {
    // The match is captured by value because the caller's copy is a local that may be gone by the
    // time the setup runs.
    Menu_MacBaslat::StartMatch([match] {
        if (!SetupFriendly(match.homeId, match.awayId, match.userIsHome)) {
            engine::log::Warning("quick match: the clubs could not be set up");
        }
    });
}

}  // namespace

bool Menu_Ana::QuitButtonShown() {
    return App::isPC();
}

bool Menu_Ana::ChallengeReady() {
    return engine::Scenes::IsRegistered(kChallengeScene);
}

void Menu_Ana::OnAwake() {
    current = this;
    Close();
}

void Menu_Ana::OnDestroy() {
    // A newer home screen may already have put itself in current, and then the old one must not
    // clear it.
    if (current == this) current = nullptr;
}

void Menu_Ana::OnStart() {
    btn_new = GetControl("btn_new");
    AddClick(btn_new, [this](const engine::gui::PointerEvent&) { Btn_NewClick(); });
    if (Control* quit = GetControl("btn_quit")) {
        quit->visible = QuitButtonShown();
        AddClick(quit, [](const engine::gui::PointerEvent&) { QuitPrompt::Ask(); });
    }
    for (const auto& templ : rowTemplates) {
        if (templ) templ->visible = false;
    }
    // The board stays initialized across scenes, so a return from a match skips the sign-in and
    // goes straight to the first screen. A quick match from the command line is not held up by the
    // sign-in choice either. When the choice is offered, the early return keeps ShowFirstScreen
    // from opening another screen over it.
    if (!Board::initialized()) {
        Board::Initialize();
        Board::Login();
        // The run's first sign-in failed: the choice to sign in or play on comes first.
        if (!Board::CheckConnection() && !pendingQuickMatch && Menu_Login::current) {
            Menu_Login::current->OfferChoices();
            return;
        }
    }
    ShowFirstScreen();
}

void Menu_Ana::ShowFirstScreen() {
    // The mode is copied before the reset because the switch below still needs it. Clearing it in
    // Game means a later start of the menu without a match in between does not open the same
    // result again.
    const MatchMode played = Game::matchMode;
    Game::mode = GameMode::none;
    Game::matchMode = MatchMode::none;
    if (pendingQuickMatch) {
        // The request is copied and cleared before it is played, so the menu scene that follows
        // the match does not start it a second time.
        const QuickMatch match = *pendingQuickMatch;
        pendingQuickMatch.reset();
        PlayQuickMatch(match);
        return;
    }
    switch (played) {
        case MatchMode::friendly: {
            // The first team decides the tab of the friendly screen: 1 for a national side, 0 for
            // a club or when no match is left. If that screen does not exist, the friendlies tab
            // here takes its place, and the league and tournament cases fall back in the same way.
            const DataTeamPtr& first = Game::match ? Game::match->team1 : nullptr;
            const bool national = first && first->tur == TeamType::national;
            if (!ShowScreen("Menu_HizliMac", national ? 1 : 0)) ShowTab(kFriendlies);
            break;
        }
        case MatchMode::league:
            if (!ShowScreen("Menu_HaftaSonuc", 0)) ShowTab(kLeagues);
            break;
        case MatchMode::tournament:
            if (!ShowScreen("Menu_Turnuva", 0)) ShowTab(kCups);
            break;
        case MatchMode::hs:
            ShowTab(kScores);
            break;
        case MatchMode::none:
            ShowTab(kLeagues);
            break;
    }
}

void Menu_Ana::ShowTab(int tab) {
    // Set before Show, because OnGetMenuId reports this value as the tab to open.
    _menuId = tab;
    Menu::Show(this, 0);
}

void Menu_Ana::OnShow() {
    NavBar::Hide();
    Menu::HideScore();
    Board::ShowPanel("");
    // The saves are listed on a first show, and later shows reuse the lists in memory. StartGame
    // calls ResetFirstShow, so coming back from a career lists them again with its progress.
    if (isFirstShow()) {
        LoadGames();
        Loading::Hide();
    }
}

void Menu_Ana::Update() {
    // No back on the home screen: Escape asks whether to leave the game.
    if (BackPressed()) QuitPrompt::Ask();
}

void Menu_Ana::LoadGames() {
    SavedCareers careers = SavedGames::List();
    _leagueGames = std::move(careers.leagues);
    _cupGames = std::move(careers.cups);
}

bool Menu_Ana::OnMenuClick(int id) {
    // The id is kept even when it is outside the four tabs, but the return below then protects the
    // caption array from a bad index.
    _menuId = id;
    if (id < kLeagues || id > kScores) return true;
    switch (id) {
        case kLeagues:
            ShowGames(_leagueGames);
            break;
        case kCups:
            ShowGames(_cupGames);
            break;
        case kFriendlies:
            ShowMatches();
            break;
        default:
            ShowScores();
            break;
    }
    SetTextChild(btn_new, kNewCaptions[id]);
    // The button is hidden on the challenge tab alone, and there only while the challenge scene is
    // not registered.
    if (btn_new) btn_new->visible = id != kScores || ChallengeReady();
    // The tabs share one scroll view, so an offset left by a long list could put a short one out
    // of sight.
    if (auto* list = dynamic_cast<engine::gui::ScrollView*>(GetControl("list"))) {
        list->ScrollTo({0, 0});
    }
    return true;
}

// Each saved entry is a pair that becomes one row, its first career under "game1" and its second
// under "game2". The template and the row callback are set before BindTable so that they are in
// place when the rows are made.
void Menu_Ana::ShowGames(const std::vector<SavedCareer>& list) {
    if (!grid) return;
    DataTable table;
    for (const SavedCareer& career : list) {
        DataRow& row = table.NewRow();
        row["game1"] = career.first;
        row["game2"] = career.second;
    }
    grid->rowTemplate = rowTemplates[0];
    grid->NewRowAdded = [this](GridController&, GridRow& row) { NewRowAdded(row); };
    grid->BindTable(&table);
    UpdateRowSize();
}

// The club's logo and name come from the first career alone; the second fills just its own column.
// A row whose first career is null keeps the template's logo and name.
void Menu_Ana::NewRowAdded(GridRow& row) {
    const GameDataPtr main = GameIn(row, "game1");
    if (main && main->team) {
        SetControlImage(row["t_logo"], main->team->logo());
        // A long name in a narrow column goes on two lines in a smaller size.
        SetFittedText(row["t_ad"], UpperText(main->team->ad), 18, 14);
    }
    LoadRowValues(row["org1"], main);
    LoadRowValues(row["org2"], GameIn(row, "game2"));
}

// A null game or one without a competition greys and disables the column, hides its parts and
// returns before a click handler is added.
void Menu_Ana::LoadRowValues(Control* c, const GameDataPtr& game) {
    if (!c) return;
    if (!game || !game->org) {
        c->color = kNoCareer;
        c->enabled = false;
        for (const char* part : kOrgParts) {
            if (Control* shown = c->Find(part)) shown->visible = false;
        }
        return;
    }
    // This writes to the shared game object and not just to the text, so a career at week 0 counts
    // as week 1 from here on.
    if (game->week <= 0) game->week = 1;
    // Org_Click reads the game back from the control's data, so the type stored here must stay
    // GameDataPtr.
    c->data = game;
    SetControlImage(c->Find("o_logo"), game->org->icon());
    SetFittedText(c->Find("o_ad"), game->org->ad, 14, 12);
    SetControlText(c->Find("o_asama"), StageText(*game));
    SetControlText(c->Find("o_puan"), "XP " + std::to_string(game->score));
    AddClick(c, [this](const engine::gui::PointerEvent& e) { Org_Click(e.sender); });
}

void Menu_Ana::ShowMatches() {
    if (!grid) return;
    DataTable table;
    if (const auto& fm = FMGameData::current) {
        if (fm->club_match && fm->club_match->durum == 1) {
            auto row = CreateMatchRow(fm->club_match, fm->club_score, fm->club_team_id,
                                      FriendlyKind::club);
            // The team pointers are filled in by CreateMatchRow, so the row has to be tested
            // before the countries are read: without a row, either team may be null. The country
            // test applies to the club match and not to the national one.
            const DataMatch& m = *fm->club_match;
            if (row && m.team1->ulke != "de" && m.team2->ulke != "de") table.AddRow(*row);
        }
        if (fm->nat_match && fm->nat_match->durum == 1) {
            auto row = CreateMatchRow(fm->nat_match, fm->nat_score, fm->nat_team_id,
                                      FriendlyKind::national);
            if (row) table.AddRow(*row);
        }
    }
    grid->rowTemplate = rowTemplates[1];
    // The career tab leaves its callback on the shared grid, and it would look for career columns
    // in these rows.
    grid->NewRowAdded = nullptr;
    grid->BindTable(&table);
    UpdateRowSize();
}

std::optional<DataRow> Menu_Ana::CreateMatchRow(const DataMatchPtr& match, int score, int teamId,
                                                FriendlyKind kind) {
    if (!match || !ResolveTeams(*match)) return std::nullopt;
    // The star marks the user's side and goes on these copies, leaving the team names untouched.
    // When teamId is not the first team's id, the second name gets it without a further check.
    std::string name1 = UpperText(match->team1->ad);
    std::string name2 = UpperText(match->team2->ad);
    (teamId == match->t1_id ? name1 : name2) += " *";
    DataRow row;
    row["info"] = std::string("LAST MATCH  ") + (kind == FriendlyKind::club ? "(Club)" : "(Nat)");
    row["puan"] = "XP " + std::to_string(score);
    row["skor"] = match->Score("-");
    row["t1_ad"] = name1;
    row["t1_logo"] = match->team1->logo();
    row["t2_ad"] = name2;
    row["t2_logo"] = match->team2->logo();
    return row;
}

void Menu_Ana::ShowScores() {
    if (!grid) return;
    DataTable table;
    // A level of 0 means no row, so the tab shows an empty list.
    if (const auto& hs = HSGameData::current; hs && hs->level > 0) {
        DataRow& row = table.NewRow();
        row["level"] = "Level : " + std::to_string(hs->level);
        row["score"] = "Score : " + std::to_string(hs->score) + " P";
    }
    grid->rowTemplate = rowTemplates[2];
    grid->NewRowAdded = nullptr;
    grid->BindTable(&table);
    UpdateRowSize();
}

void Menu_Ana::UpdateRowSize() {
    Control* control = grid ? grid->control() : nullptr;
    if (!control) return;
    const float rows = float(grid->rows().size());
    // The extra slot makes room for the new button: three rows give 70 * 3 + 70 = 280, and an
    // empty list still gets 70.
    ResizeControl(control, {control->size.x, kRowSlot * rows + kRowSlot});
    grid->ResizeControls();
}

void Menu_Ana::Btn_NewClick() {
    switch (_menuId) {
        case kLeagues:
        case kCups:
            // The competition choice opens on its league or its cup tab.
            ShowScreen("Menu_YeniOrg", _menuId);
            break;
        case kFriendlies:
            ShowScreen("Menu_HizliMac", 0);
            break;
        case kScores:
            if (ChallengeReady()) Loading::Show("loading...", 0.1f, StartChallenge, false);
            break;
        default:
            break;
    }
}

void Menu_Ana::Org_Click(Control* sender) {
    // The cast gives null when the control holds something else, and the pointer inside may be
    // empty too, so both are tested.
    const GameDataPtr* game = sender ? std::any_cast<GameDataPtr>(&sender->data) : nullptr;
    if (!game || !*game) return;
    // Kept in a member because the loading callback captures just this and reads the choice when
    // it runs.
    _selGame = *game;
    Loading::Show(
        "Loading...", 0.25f, [this] { StartGame(_selGame); }, true);
}

void Menu_Ana::StartGame(const GameDataPtr& game) {
    if (!game) return;
    Game::gameCount = 0;
    const SavedGames::Opened opened = SavedGames::Open(*game);
    if (opened == SavedGames::Opened::damaged) {
        Dialog::Show("This career could not be opened: its save is damaged.", nullptr);
        // The list is read again and the current tab rebuilt, so the player stays on the home
        // screen with rows that match the saves.
        LoadGames();
        OnMenuClick(_menuId);
        return;
    }
    // First-show flags are cleared before the next screen opens, since a screen such as
    // Menu_Gruplar loads its data on a first show and would otherwise keep the previous career's.
    // It is reset here although the tournament screen is the one shown.
    ResetFirstShow();
    ResetScreen("Menu_Oyuncular");
    if (opened == SavedGames::Opened::league) {
        ResetScreen("Menu_Lig");
        ShowScreen("Menu_Lig", 0);
    } else {
        ResetScreen("Menu_Turnuva");
        ResetScreen("Menu_Gruplar");
        ShowScreen("Menu_Turnuva", 0);
    }
}

Menu_Ana* AddHomeScreen(engine::Scene& scene, engine::gui::Stage& stage) {
    auto* screen = AddScreen<Menu_Ana>(scene, stage, "ui/menu_ana", "Menu_Ana");
    screen->showSettings = true;
    auto* tabs = screen->object().AddComponent<MenuItem>();
    // The position of a caption is its tab id, so this order must match the Tab enum.
    tabs->buttons = {"Leagues", "Cups", "Friendly", "Challenge"};
    for (size_t i = 0; i < screen->rowTemplates.size(); ++i) {
        screen->rowTemplates[i] = engine::gui::LoadLayout(kRowLayouts[i]);
    }
    GridController* grid = AddGrid(scene, *screen, "grid");
    // The screen is still usable without a grid: the methods that fill the list return early when
    // it is null.
    if (!grid) return screen;
    grid->rowMargin = 8;
    // The frame's fade carries the screen in; the rows come with it.
    grid->anim = GridAnim::none;
    screen->grid = grid;
    return screen;
}
