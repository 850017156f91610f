/*
 * Builds the leaderboard and achievement screens for the local games service and registers them
 * with the scene. The functions in GamesViews find a screen, give it the service and any
 * identifier, then show it through Menu; OnShow calls the screen's own Fill, which reads the
 * service and builds the grid's table. A false from Fill means the records could not be read. The
 * static returnTo keeps the screen the player came from, across moves between these views, until
 * OnBackClick uses it.
 */
#include "services/games_views.h"

#include <any>
#include <ctime>

#include "engine/audio/audio_source.h"
#include "engine/gui/layout_loader.h"
#include "engine/log.h"
#include "services/ad_panel.h"
#include "services/board.h"
#include "services/board_codes.h"
#include "services/gpgs_ids.h"
#include "services/local_games_service.h"
#include "ui/framework/control_values.h"
#include "ui/framework/grid_controller.h"
#include "ui/framework/gui_node.h"
#include "ui/framework/menu.h"
#include "ui/framework/nav_bar.h"

namespace {

const glm::vec4 kMine = glm::vec4(184, 240, 58, 255) / 255.0f;
const glm::vec4 kPlain = glm::vec4(1);
const glm::vec4 kLocked = glm::vec4(154, 167, 184, 255) / 255.0f;

bool IsGamesView(const BaseGUIMenu* screen) {
    return dynamic_cast<const GamesView*>(screen) != nullptr;
}

template <class View>
View* OpenView(const char* name, LocalGamesService& service) {
    auto* view = dynamic_cast<View*>(BaseGUIMenu::Find(name));
    if (!view) {
        engine::log::Warning(std::string("games service: no screen ") + name);
        return nullptr;
    }
    BaseGUIMenu* active = Menu::activeMenu();
    // Remembered only on entry from outside: going from the list to one leaderboard must not make
    // the list the way out.
    if (!IsGamesView(active)) GamesView::returnTo = active;
    view->service = &service;
    return view;
}

// A row's value that no control shows.
std::string Item(const GridRow& row, std::string_view key) {
    const std::any* value = row.items.Find(key);
    // The pointer form of any_cast gives null for another type instead of throwing, so a value is
    // found only if it was stored as std::string. This is why Fill wraps its "1" and "0" flags in
    // std::string.
    const std::string* text = value ? std::any_cast<std::string>(value) : nullptr;
    return text ? *text : std::string();
}

std::string RankText(int rank, int players) {
    return "Your rank: " + std::to_string(rank) + " of " + std::to_string(players);
}

}  // namespace

namespace GamesViews {

void ShowLeaderboard(LocalGamesService& service, const std::string& leaderboardId) {
    if (leaderboardId.empty()) {
        if (auto* all = OpenView<Menu_Skorlar>("Menu_Skorlar", service)) Menu::Show(all, 0);
        return;
    }
    if (auto* one = OpenView<Menu_Skor>("Menu_Skor", service)) {
        one->leaderboardId = leaderboardId;
        const BoardCodes::Entry* entry = BoardCodes::ForId(leaderboardId);
        one->titleText = entry ? entry->title : "Leaderboard";
        Menu::Show(one, 0);
    }
}

void ShowAchievements(LocalGamesService& service) {
    if (auto* view = OpenView<Menu_Basarimlar>("Menu_Basarimlar", service)) Menu::Show(view, 0);
}

std::string DateText(int64_t time) {
    const std::time_t seconds = std::time_t(time);
    std::tm local{};
    // localtime_r gives null for a time it cannot convert, and strftime gives 0 if the text
    // doesn't fit; both end as an empty string. In UTC a time of 0 reads 01 Jan 1970.
    if (!localtime_r(&seconds, &local)) return "";
    char text[32];
    return std::strftime(text, sizeof text, "%d %b %Y", &local) ? text : "";
}

}  // namespace GamesViews

void GamesView::OnAwake() {
    Close();
}

void GamesView::OnShow() {
    Board::HidePanel();
    NavBar::Show(this, NavButton::back, "back", "next");
    if (!grid) return;
    if (!Fill()) {
        // Clears rows left from an earlier showing, so old scores don't stand beside the message.
        grid->BindTable(nullptr);
        SetInfo(GamesViews::kUnavailable);
    }
}

void GamesView::SetInfo(const std::string& text) {
    SetControlText(GetControl("info"), text);
}

void GamesView::OnBackClick() {
    BaseGUIMenu* back =
        returnTo && !IsGamesView(returnTo) ? returnTo : BaseGUIMenu::Find("Menu_Ana");
    returnTo = nullptr;
    if (back) Menu::Show(back, 0);
}

void Menu_Skor::OnStart() {
    if (!grid) return;
    grid->rowTemplate = engine::gui::LoadLayout("ui/skor_row");
    grid->rowMargin = 4;
    // The mine value is read through Item, and the four visible labels take the tint together, so
    // the player's row stands out whole.
    grid->NewRowAdded = [](GridController&, GridRow& row) {
        const glm::vec4 tint = Item(row, "mine") == "1" ? kMine : kPlain;
        for (const char* key : {"sira", "oyuncu", "skor", "tarih"}) {
            if (Control* label = row[key]) label->color = tint;
        }
    };
}

bool Menu_Skor::Fill() {
    const std::optional<LeaderboardPage> page =
        service ? service->Leaderboard(leaderboardId) : std::nullopt;
    if (!page) return false;
    DataTable table;
    for (const LeaderboardRow& score : page->rows) {
        DataRow& row = table.NewRow();
        row["sira"] = std::to_string(score.rank);
        row["oyuncu"] = score.player;
        row["skor"] = std::to_string(score.score);
        row["tarih"] = GamesViews::DateText(score.time);
        row["mine"] = std::string(score.mine ? "1" : "0");
    }
    grid->BindTable(&table);
    // A playerRank of 0 means no score; rank 3 among 12 players reads "Your rank: 3 of 12".
    SetInfo(page->playerRank ? RankText(page->playerRank, page->players)
                             : std::string("No score posted yet."));
    return true;
}

// returnTo is left untouched on the way to the list, so the list's own back still leads out of
// these views.
void Menu_Skor::OnBackClick() {
    // Opened from the list of every leaderboard, back leads to the list.
    if (Menu::lastMenu() == BaseGUIMenu::Find("Menu_Skorlar")) {
        Menu::Show(Menu::lastMenu(), 0);
        return;
    }
    GamesView::OnBackClick();
}

void Menu_Skorlar::OnStart() {
    if (!grid) return;
    grid->rowTemplate = engine::gui::LoadLayout("ui/skorlar_row");
    grid->rowMargin = 4;
    grid->RowMouseClick = [this](GridRow& row, const engine::gui::PointerEvent&) {
        if (service) GamesViews::ShowLeaderboard(*service, Item(row, "id"));
    };
}

bool Menu_Skorlar::Fill() {
    if (!service) return false;
    DataTable table;
    for (const BoardCodes::Entry& entry : BoardCodes::Entries()) {
        const std::string id = GPGSIds::Get(entry.leaderboard);
        const std::optional<LeaderboardPage> page = service->Leaderboard(id);
        // One unreadable leaderboard fails the whole list; the rows so far go with the local table
        // before anything is bound.
        if (!page) return false;
        DataRow& row = table.NewRow();
        row["id"] = id;
        row["ad"] = std::string(entry.title);
        std::string best = "-", rank = "-";
        for (const LeaderboardRow& score : page->rows) {
            // Without a row of the player's own, both columns keep their dash; rank 2 among 9
            // players reads "2 / 9".
            if (!score.mine) continue;
            best = std::to_string(score.score);
            rank = std::to_string(score.rank) + " / " + std::to_string(page->players);
        }
        row["skor"] = best;
        row["sira"] = rank;
    }
    grid->BindTable(&table);
    SetInfo("Your best score on each leaderboard");
    return true;
}

void Menu_Basarimlar::OnStart() {
    if (!grid) return;
    grid->rowTemplate = engine::gui::LoadLayout("ui/basarim_row");
    grid->rowMargin = 4;
    grid->NewRowAdded = [](GridController&, GridRow& row) {
        const bool unlocked = Item(row, "acik") == "1";
        if (Control* name = row["ad"]) name->color = unlocked ? kMine : kLocked;
        if (Control* state = row["durum"]) state->color = unlocked ? kPlain : kLocked;
    };
}

bool Menu_Basarimlar::Fill() {
    const std::optional<std::vector<AchievementState>> states =
        service ? service->Achievements() : std::nullopt;
    if (!states) return false;
    DataTable table;
    int unlockedCount = 0, total = 0;
    for (const BoardCodes::Entry& entry : BoardCodes::Entries()) {
        // HS has no achievement and is left out, so total ends at 13.
        if (!*entry.achievement) continue;
        ++total;
        const std::string id = GPGSIds::Get(entry.achievement);
        // An achievement the service doesn't list stays at 0 and counts as locked.
        int64_t unlocked = 0;
        for (const AchievementState& state : *states) {
            if (state.id == id) unlocked = state.unlocked;
        }
        if (unlocked) ++unlockedCount;
        DataRow& row = table.NewRow();
        row["ad"] = std::string(entry.title) + " Champion";
        row["durum"] =
            unlocked ? "Unlocked " + GamesViews::DateText(unlocked) : std::string("Locked");
        row["acik"] = std::string(unlocked ? "1" : "0");
    }
    grid->BindTable(&table);
    SetInfo(std::to_string(unlockedCount) + " of " + std::to_string(total) + " unlocked");
    return true;
}

void AddGamesScreens(engine::Scene& scene, engine::gui::Stage& stage) {
    AddScreen<Board>(scene, stage, "ui/board_panel", "Board");
    // AdPanel::Show plays its sound only if it finds an AudioSource, so one is added to the
    // panel's object here.
    AddScreen<AdPanel>(scene, stage, "ui/ad_panel", "AdPanel")
        ->object()
        .AddComponent<engine::AudioSource>();
    // Three screens share one layout and are told apart by name. The two lists have fixed titles,
    // while Menu_Skor gets its title from ShowLeaderboard at each opening.
    auto* one = AddScreen<Menu_Skor>(scene, stage, "ui/menu_skor", "Menu_Skor");
    auto* all = AddScreen<Menu_Skorlar>(scene, stage, "ui/menu_skor", "Menu_Skorlar");
    auto* achievements =
        AddScreen<Menu_Basarimlar>(scene, stage, "ui/menu_skor", "Menu_Basarimlar");
    all->titleText = "Leaderboards";
    achievements->titleText = "Achievements";
    for (GamesView* view : {static_cast<GamesView*>(one), static_cast<GamesView*>(all),
                            static_cast<GamesView*>(achievements)}) {
        // While grid is null, OnStart sets up no rows and OnShow fills nothing.
        view->grid = AddGrid(scene, *view, "grid");
    }
}
