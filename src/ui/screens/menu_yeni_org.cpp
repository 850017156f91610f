/*
 * Offers the competitions that can be started and prepares the one clicked. Each competition is
 * bound to the control that carries its code as name, and the pairs in _buttons serve both the
 * colours and the hover search. A click stores the competition and its teams in the public
 * members, where the club choice later adds the user's team, and opens the choice of club or
 * national team.
 */
#include "ui/screens/menu_yeni_org.h"

#include <string>

#include "competition/competition_setup.h"
#include "data/data_manager.h"
#include "engine/log.h"
#include "ui/framework/control_values.h"
#include "ui/framework/gui_host.h"
#include "ui/framework/menu.h"
#include "ui/framework/nav_bar.h"

Menu_YeniOrg* Menu_YeniOrg::current = nullptr;

namespace {

constexpr const char* kClubChoice = "Menu_TakimSec";
constexpr const char* kNationalChoice = "Menu_KupaBaslat";

}  // namespace

void Menu_YeniOrg::OnAwake() {
    current = this;
    Close();
}

void Menu_YeniOrg::OnShow() {
    // Binding once is enough, but the colours are reset on every show, as a button may still be
    // lit from the last visit.
    if (isFirstShow()) BindOrgs();
    for (const auto& entry : _buttons) entry.first->color = kButtonColor;
    _hovered = nullptr;
    NavBar::Show(this, NavButton::back, "back", "");
}

void Menu_YeniOrg::BindOrgs() {
    _buttons.clear();
    for (const DataOrgPtr& org : DataManager::CreateOrgs(TeamType::all)) {
        Control* button = control() ? control()->Find(org->kod) : nullptr;
        // A competition without a control of its name in the window is left out.
        if (!button) continue;
        SetControlImage(button->Find("logo"), org->logo());
        SetControlText(button->Find("ad"), org->ad);
        SetControlImage(button->Find("flag"), org->flag());
        SetControlText(button->Find("info"), std::to_string(org->takim_say) + " TEAMS");
        AddClick(button, [this, org](const engine::gui::PointerEvent&) { StartNewOrg(org); });
        _buttons.emplace_back(button, org);
    }
}

DataOrgPtr Menu_YeniOrg::OrgOf(const Control* button) const {
    for (const auto& [bound, org] : _buttons) {
        if (bound == button) return org;
    }
    return nullptr;
}

bool Menu_YeniOrg::OnMenuClick(int id) {
    // Remembered so that back opens the home screen on the matching tab.
    _menuId = id;
    if (Control* leagues = GetControl("orgs 1")) leagues->visible = id == 0;
    if (Control* cups = GetControl("orgs 2")) cups->visible = id != 0;
    return true;
}

void Menu_YeniOrg::StartNewOrg(const DataOrgPtr& org) {
    if (!org) return;
    mOrg = org;
    // Drops the team of an earlier choice, which need not belong to this competition.
    mTeam = nullptr;
    mTeams = NewOrg::StartNewOrg(*org);
    const char* next = org->takim_tur == TeamType::national ? kNationalChoice : kClubChoice;
    BaseGUIMenu* screen = Find(next);
    if (!screen) {
        engine::log::Warning("new competition: no screen " + std::string(next) + " for " +
                             org->kod);
        return;
    }
    Menu::Show(screen, 0);
}

void Menu_YeniOrg::OnBackClick() {
    BaseGUIMenu* home = Find("Menu_Ana");
    if (!home) {
        engine::log::Warning("new competition: no home screen to go back to");
        return;
    }
    Menu::Show(home, _menuId);
}

// The button under the pointer lights up; the one it left dims again.
void Menu_YeniOrg::Update() {
    if (!isVisible()) return;
    engine::gui::Stage* stage = GuiHost::currentStage();
    Control* under = nullptr;
    // The pointer may rest on a logo or text inside a button, so the search climbs the parents to
    // the first enabled control bound to a competition.
    for (Control* c = stage ? stage->hovered() : nullptr; c && !under; c = c->parent()) {
        if (OrgOf(c) && c->enabled) under = c;
    }
    Hover(under);
}

void Menu_YeniOrg::Hover(Control* button) {
    // Update calls this again and again while the pointer rests, so colours are touched only when
    // the button changes. Null just dims the last one.
    if (button == _hovered) return;
    if (_hovered) _hovered->color = kButtonColor;
    _hovered = button;
    if (_hovered) _hovered->color = kHoverColor;
}

void Menu_YeniOrg::OnDestroy() {
    if (current == this) current = nullptr;
}
