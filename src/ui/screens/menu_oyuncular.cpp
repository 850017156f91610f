/*
 * Shows the user's team in two pages beside the chosen squad, and changes the squad when a player
 * is dragged onto a squad row. OnStart wires the grids, whose row callbacks put each row's player
 * on its select control and attach the pointer handlers; the first OnShow fills the tables. A drag
 * runs from Row_MouseDown through Control_MouseMove and Row_MouseEnter to Row_MouseUp, which share
 * the held and the target row. The drop swaps the players in User, saves the career and fills both
 * lists again.
 */
#include "ui/screens/menu_oyuncular.h"

#include <algorithm>
#include <string>
#include <utility>

#include "competition/game_data.h"
#include "data/enums.h"
#include "data/squads.h"
#include "engine/gui/layout_loader.h"
#include "engine/log.h"
#include "ui/framework/control_values.h"
#include "ui/framework/dialog.h"
#include "ui/framework/gui_host.h"
#include "ui/framework/jq.h"

using engine::gui::Control;
using engine::gui::PointerEvent;

Menu_Oyuncular* Menu_Oyuncular::current = nullptr;

namespace {

constexpr const char* kTeamRow = "ui/oyuncular_row";
constexpr const char* kSquadRow = "ui/oyuncular_kadro_row";
constexpr int kFirstPage = 11;
constexpr float kHeldScale = 0.85f;
// The icon floats this far above the finger, so the finger does not hide it.
constexpr float kIconLift = 15;
const glm::vec4 kSquadName{255 / 255.0f, 195 / 255.0f, 0, 1};
const glm::vec4 kScorer{1, 230 / 255.0f, 0, 1};
const glm::vec4 kRowHover{40 / 255.0f, 78 / 255.0f, 130 / 255.0f, 1};

PlayerPtr PlayerOf(const Control* select) {
    // The pointer form of any_cast gives null for empty data or another type where the reference
    // form would throw, so a control without a player simply yields none.
    const auto* player = select ? std::any_cast<PlayerPtr>(&select->data) : nullptr;
    return player ? *player : nullptr;
}

// The row's player, kept under "player" (no control has that name).
PlayerPtr RowPlayer(const GridRow& row) {
    const std::any* value = row.items.Find("player");
    const auto* player = value ? std::any_cast<PlayerPtr>(value) : nullptr;
    return player ? *player : nullptr;
}

// The cells that both row layouts use; LoadPlayers adds the match statistics for the team pages.
DataRow PlayerRow(const PlayerPtr& p) {
    DataRow row;
    row["player"] = p;
    row["poz"] = std::string(TacticPosName(p->data->pozisyon));
    row["foto"] = p->photo();
    row["ad"] = p->shortName();
    row["guc"] = p->data->guc;
    row["block"] = p->GetPosColor();
    return row;
}

void SetPageText(Control* page, int first, int last) {
    SetControlText(page, std::to_string(first) + " - " + std::to_string(last));
}

}  // namespace

void Menu_Oyuncular::OnAwake() {
    current = this;
    moveIcon = GetControl("moveIcon");
    Close();
}

void Menu_Oyuncular::OnStart() {
    if (moveIcon) {
        moveIcon->visible = false;
        moveIcon->data.reset();
    }
    const std::shared_ptr<Control> teamRow = engine::gui::LoadLayout(kTeamRow);
    for (GridController* grid : {grid1, grid2}) {
        if (!grid) continue;
        // Both pages share one loaded layout, so a change made to this template reaches the rows
        // of both.
        grid->rowTemplate = teamRow;
        grid->rowMargin = 4;
        grid->rowEnterColor = kRowHover;
        grid->animSpeed = GridAnimSpeed::fastest;
        grid->NewRowAdded = [this](GridController& g, GridRow& r) { NewRowAdded(g, r); };
    }
    if (gridPlayers) {
        gridPlayers->rowTemplate = engine::gui::LoadLayout(kSquadRow);
        gridPlayers->rowMargin = 4;
        gridPlayers->rowEnterColor = kRowHover;
        gridPlayers->animSpeed = GridAnimSpeed::fastest;
        gridPlayers->NewRowAdded = [this](GridController& g, GridRow& r) { NewRowAdded2(g, r); };
    }
    for (const char* name : {"btn_list1", "btn_list2"}) {
        AddClick(name, [this](const PointerEvent&) { OpenList_Click(); });
    }
}

void Menu_Oyuncular::OnShow() {
    // A panel over its hub, which came up first.
    if (engine::gui::Stage* stage = GuiHost::currentStage(); stage && window()) {
        stage->BringToFront(window());
    }
    // Later shows keep the page and the rows as they were. The league start resets the flag, so a
    // new career is loaded afresh.
    if (!isFirstShow()) return;
    if (grid1) grid1->control()->visible = true;
    if (grid2) grid2->control()->visible = false;
    LoadPlayers(GridAnim::startTopRight);
    LoadSquadPlayers(GridAnim::startTopRight);
    if (User.team) {
        SetControlImage(GetControl("takim_logo"), User.team->logo());
        SetControlText(GetControl("takim_ad"), User.team->ad + "  -  Line Up");
    }
    ShowPage();
}

void Menu_Oyuncular::OnClose() {
    // A panel closed in the middle of a drag would otherwise come back with a shrunken row and the
    // icon still floating.
    EndDrag();
}

void Menu_Oyuncular::OnDestroy() {
    if (current == this) current = nullptr;
}

void Menu_Oyuncular::LoadPlayers(GridAnim anim) {
    // Players are dealt out in the order of User.players: the first eleven to one table, the
    // others to the second. A team of 18 gives 11 and 7 rows.
    DataTable first, rest;
    for (const PlayerPtr& p : User.players) {
        DataRow row = PlayerRow(p);
        const DataPlayerStats* stats = p->stats.get();
        // A player without statistics is shown with zeros.
        row["mac"] = stats ? stats->mac : 0;
        row["kurtaris"] = stats ? stats->kurtaris : 0;
        row["sut"] = stats ? stats->sut : 0;
        row["gol"] = stats ? stats->gol : 0;
        (first.rows().size() < size_t(kFirstPage) ? first : rest).AddRow(std::move(row));
    }
    for (auto [grid, table] : {std::pair{grid1, &first}, {grid2, &rest}}) {
        if (!grid) continue;
        grid->anim = anim;
        grid->BindTable(table);
    }
}

void Menu_Oyuncular::LoadSquadPlayers(GridAnim anim) {
    if (!gridPlayers) return;
    DataTable table;
    for (const PlayerPtr& p : User.GetAcePlayers()) table.AddRow(PlayerRow(p));
    gridPlayers->anim = anim;
    gridPlayers->BindTable(&table);
}

// Compares ids: the keeper is held apart from the shooters, so both places are looked at. With no
// squad nobody counts as chosen.
bool Menu_Oyuncular::IsSquadPlayer(const Player& player) {
    const DataSquad* squad = User.squad.get();
    if (!squad || !player.data) return false;
    const int id = player.data->id;
    if (squad->gk == id) return true;
    // The conditional makes a temporary vector in both cases, and binding it to the const
    // reference keeps it alive until the method ends.
    const std::vector<int>& shooters = squad->shooters ? *squad->shooters : std::vector<int>{};
    return std::find(shooters.begin(), shooters.end(), id) != shooters.end();
}

void Menu_Oyuncular::OpenList_Click() {
    for (GridController* grid : {grid1, grid2}) {
        // OnShow starts with the first page visible and the second hidden, so flipping both keeps
        // one page on view.
        if (grid) grid->control()->visible = !grid->control()->visible;
    }
    ShowPage();
}

// Which players the visible page holds; no page to switch to when the team fits on one.
void Menu_Oyuncular::ShowPage() {
    const int count = int(User.players.size());
    const bool second = grid2 && grid2->control()->visible;
    // With 18 players the pages read "1 - 11" and "12 - 18"; with 8 players the first reads "1 -
    // 8".
    SetPageText(GetControl("page"), second ? kFirstPage + 1 : 1,
                second ? count : std::min(count, kFirstPage));
    if (Control* pages = GetControl("pages")) pages->visible = count > kFirstPage;
}

void Menu_Oyuncular::NewRowAdded(GridController& grid, GridRow& row) {
    // Row indexes start at 0 on each page, so the second page adds eleven: its first row gets 0 +
    // 11 + 1 = 12.
    SetControlText(row["num"],
                   std::to_string(row.rowIndex + (&grid == grid2 ? kFirstPage : 0) + 1));
    const PlayerPtr player = RowPlayer(row);
    Control* select = row["select"];
    if (!player || !select) return;
    select->data = player;
    // Players already in the squad get a colour but no drag handlers, so nobody can be dropped
    // into the squad a second time.
    if (IsSquadPlayer(*player)) {
        if (Control* name = row["ad"]) name->color = kSquadName;
    } else {
        // The row must go on receiving the move and up events after the pointer has left it, since
        // the drop happens over another grid.
        select->capturesPointer = true;
        AddDown(select, [this](const PointerEvent& e) { Row_MouseDown(e); });
        AddUp(select, [this](const PointerEvent& e) { Row_MouseUp(e); });
        select->onPointerMove.Add([this](const PointerEvent& e) { Control_MouseMove(e); });
    }
    const bool scored = player->stats && player->stats->gol > 0;
    if (scored) {
        if (Control* goals = row["gol"]) goals->color = kScorer;
    }
    if (Control* icon = row["icon_gol"]) icon->visible = scored;
}

void Menu_Oyuncular::NewRowAdded2(GridController&, GridRow& row) {
    // The first row is labelled as the keeper, so the list relies on GetAcePlayers putting the
    // keeper first; the shooters count from 1.
    SetControlText(row["num"], row.rowIndex == 0 ? "GK" : std::to_string(row.rowIndex));
    Control* select = row["select"];
    if (!select) return;
    select->data = RowPlayer(row);
    AddEnter(select, [this](const PointerEvent& e) { Row_MouseEnter(e); });
}

void Menu_Oyuncular::Row_MouseDown(const PointerEvent& e) {
    Control* row = e.sender ? e.sender->parent() : nullptr;
    const PlayerPtr player = PlayerOf(e.sender);
    if (!row || !player) return;
    // Ends a drag that never got its pointer-up, so that its row returns to full size before
    // another one is held.
    EndDrag();
    // The event comes from the select control; its parent, the whole row, is what is scaled and
    // remembered.
    _selRowControl = row->shared_from_this();
    JQ::SetScale(row, kHeldScale);
    if (moveIcon) {
        moveIcon->data = player;
        SetControlImage(moveIcon, player->photo());
    }
}

void Menu_Oyuncular::Control_MouseMove(const PointerEvent& e) {
    Control* parent = moveIcon ? moveIcon->parent() : nullptr;
    glm::vec2 at;
    // The order of the tests matters: parent is needed for ToLocal, and at is read only after
    // ToLocal has succeeded and filled it.
    if (!heldRow() || !parent || !parent->ToLocal(e.position, at)) return;
    moveIcon->visible = true;
    // Centres the icon on the pointer and lifts it clear. For a pointer at (200, 300) and an icon
    // of 40 by 50 the location is (200 - 20, 300 - 65) = (180, 235).
    moveIcon->location = at - glm::vec2(moveIcon->size.x / 2, moveIcon->size.y + kIconLift);
}

void Menu_Oyuncular::Row_MouseEnter(const PointerEvent& e) {
    // The last squad row entered stays the target, and entering one without a held row means
    // nothing.
    if (heldRow() && e.sender && e.sender->parent()) {
        _targetRowControl = e.sender->parent()->shared_from_this();
    }
}

void Menu_Oyuncular::Row_MouseUp(const PointerEvent& e) {
    const Control* squad = gridPlayers ? gridPlayers->control() : nullptr;
    // The target is not cleared when the pointer leaves the squad, so a drop outside it has to be
    // recognised by position.
    const bool overSquad =
        squad && squad->visibleInHierarchy() && squad->worldBounds().Contains(e.position);
    const Control* held = heldRow();
    const Control* target = targetRow();
    // Both players are read before EndDrag, which forgets the two rows.
    const PlayerPtr newP = held ? PlayerOf(held->FindChild("select")) : nullptr;
    const PlayerPtr oldP = target ? PlayerOf(target->FindChild("select")) : nullptr;
    EndDrag();
    if (!overSquad || !newP || !oldP) return;
    // The outgoing player comes first, the incoming one second. The swap is made in memory before
    // the save, and a failed save does not take it back.
    User.ChangeSquadPlayers(*oldP, *newP);
    if (const Status saved = GameData::Save(); !saved.ok()) {
        engine::log::Warning("squad: the career could not be saved: " + saved.message());
        Dialog::Show("The line-up could not be saved.\nIt is kept, and saved with your next save.",
                     nullptr);
    }
    // The swap changes who is highlighted and who can be dragged, so the team pages are filled
    // again along with the squad, without animation.
    LoadPlayers(GridAnim::none);
    LoadSquadPlayers(GridAnim::none);
}

void Menu_Oyuncular::EndDrag() {
    // The scale has to be restored while the held row is still known. With no drag running, the
    // method just clears what is already clear, so its callers need not ask first.
    if (Control* row = heldRow()) JQ::SetScale(row, 1);
    _selRowControl.reset();
    _targetRowControl.reset();
    if (moveIcon) {
        moveIcon->data.reset();
        moveIcon->visible = false;
    }
}
