/*
 * Switches between screens that share one frame with a title, tabs, panels and music. Show closes
 * the active screen, dresses the frame for the new one and fades it in; when that fade completes,
 * Switched opens the screen and selects its tab. Without a frame, Show goes straight to Switched.
 * The active and the last screen are shared state, cleared when the current Menu is destroyed.
 */
#include "ui/framework/menu.h"

#include <cstdio>
#include <string>

#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "engine/gui/window.h"
#include "engine/log.h"
#include "engine/process_clock.h"
#include "ui/framework/gui_host.h"
#include "ui/framework/jq.h"
#include "ui/framework/menu_item.h"
#include "ui/framework/nav_bar.h"
#include "ui/framework/text_case.h"

using engine::gui::Control;
using engine::gui::Label;

namespace {

// Null and controls that are not labels are passed over, as the cast gives null for both.
void SetLabelText(Control* control, const std::string& text) {
    if (auto* label = dynamic_cast<Label*>(control)) label->SetText(text);
}

// Once per run, for scripts/startup-time: how long the player waited for a screen to answer.
void LogFirstInteractive(const BaseGUIMenu& menu) {
    static bool logged = false;
    if (logged) return;
    logged = true;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", engine::SecondsSinceProcessStart());
    engine::log::Info("first screen interactive: " + menu.name() + " after " + seconds + " s");
}

}  // namespace

// A control assigned beforehand wins; the lookup by name only fills the gaps.
Control* Menu::Named(Control* given, const char* name) const {
    return given ? given : GetControl(name);
}

void Menu::OnAwake() {
    current = this;
    lbl_title = Named(lbl_title, "lbl_title");
    btn_sound = Named(btn_sound, "btn_sound");
    btn_settings = Named(btn_settings, "btn_settings");
    pnl_main = Named(pnl_main, "pnl_main");
    pnl_buttons = Named(pnl_buttons, "pnl_buttons");
    pnl_title = Named(pnl_title, "pnl_title");
    pnl_settings = Named(pnl_settings, "pnl_settings");
    Close();
}

void Menu::OnStart() {
    AddClick(btn_sound, [this](const engine::gui::PointerEvent&) { Sound_Click(); });
    AddClick(btn_settings, [this](const engine::gui::PointerEvent&) { Settings_Click(); });
}

void Menu::OnDestroy() {
    // Screens go with the scene; a new menu scene starts without a history.
    if (current != this) return;
    current = nullptr;
    _lastMenu = _activeMenu = nullptr;
}

void Menu::Show(BaseGUIMenu* menu, int showMenuId) {
    if (!menu) return;
    // Read before _activeMenu is replaced below; it later picks the fade speed and the extra
    // layout pass.
    const bool first = !_activeMenu;
    if (_activeMenu) _activeMenu->Close();
    _lastMenu = _activeMenu;
    _activeMenu = menu;
    if (!current || !current->control()) {
        engine::log::Warning("Menu.Show without a frame: " + menu->name() + " shown at once");
        Switched(menu, showMenuId);
        return;
    }
    // A screen without a clip or a background of its own leaves the frame's present music and
    // picture as they are.
    if (sound && menu->clip) PlayMusic(menu->clip);
    if (engine::gui::Window* frame = current->window(); frame && menu->bg) {
        frame->background.texture = menu->bg;
    }
    SetTitle(menu->titleText);
    ShowPanels(menu);
    // The old tabs go now, before Switched calls LoadButtons for the new screen.
    ClearButtons();
    NavBar::Hide();
    // The new fade cancels a running one, with its completion: only the last screen shows. A
    // new menu scene has nothing to fade from: its first screen answers at the next step, once
    // every screen of the scene has started, laid out as the fade's frames would have left it.
    JQ::Fade(current->control(), kFadeFrom, 1, first ? kAtOnce : kFadeSpeed,
             [menu, showMenuId, first](Control*) {
                 engine::gui::Stage* stage = GuiHost::currentStage();
                 if (first && stage) stage->Layout();
                 Switched(menu, showMenuId);
             });
}

void Menu::Switched(BaseGUIMenu* menu, int showMenuId) {
    MenuItem* item = menu->GetComponent<MenuItem>();
    // Comes before the tab lookup below, which searches the button panel by name.
    if (item) item->LoadButtons();
    menu->Show();
    // An id of 0 leaves the choice to the screen, and a negative one selects no tab. An id of 3
    // looks for "btn3".
    if (showMenuId == 0) showMenuId = menu->OnGetMenuId();
    if (current && item && showMenuId >= 0) {
        const std::string name = "btn" + std::to_string(showMenuId);
        Control* line = current->GetControl("_line");
        Control* btn = current->pnl_buttons ? current->pnl_buttons->Find(name) : nullptr;
        if (line) line->visible = true;
        if (btn) {
            StartLinePosition(btn);
            item->OpenMenu(showMenuId);
        } else {
            engine::log::Warning("screen " + menu->name() + ": no tab " + name);
        }
    }
    if (current) current->UpdateSoundIcon();
    LogFirstInteractive(*menu);
}

void Menu::SetTitle(const std::string& text) {
    if (current) SetLabelText(current->lbl_title, UpperText(TrimText(text)));
}

// Tabs need the button panel even when the screen does not ask for the main panel. The settings
// panel and the title exclude each other: with showSettings the title stays hidden even if the
// screen has a title text.
void Menu::ShowPanels(BaseGUIMenu* menu) {
    if (!current || !menu) return;
    const bool tabs = menu->GetComponent<MenuItem>() != nullptr;
    auto set = [](Control* control, bool visible) {
        if (control) control->visible = visible;
    };
    set(current->pnl_buttons, menu->showPanel || tabs);
    set(current->pnl_main, menu->showPanel);
    set(current->pnl_settings, menu->showSettings);
    set(current->pnl_title, !menu->showSettings && (menu->showPanel || !menu->titleText.empty()));
}

// Buttons are collected first and removed after the walk, because removing them during it would
// change the child lists being iterated. A collected button is not entered, so its children go
// with it and are never listed themselves. "_btn" and "_line" survive and are only hidden, while a
// control named "buttons" is searched whatever its type.
void Menu::ClearButtons() {
    if (!current || !current->pnl_buttons) return;
    std::vector<Control*> doomed;
    std::vector<Control*> pending{current->pnl_buttons};
    while (!pending.empty()) {
        Control* at = pending.back();
        pending.pop_back();
        for (const auto& child : at->children()) {
            const std::string& n = child->name;
            if (n == "_btn" || n == "_line") continue;
            if (n == "buttons" || !dynamic_cast<engine::gui::Button*>(child.get())) {
                pending.push_back(child.get());
            } else {
                doomed.push_back(child.get());
            }
        }
    }
    for (Control* control : doomed) control->RemoveFromParent();
    if (Control* line = current->GetControl("_line")) line->visible = false;
    if (Control* btn = current->GetControl("_btn")) btn->visible = false;
}

engine::TextureRef Menu::GetStarIcon(int starsId, int rate) {
    if (!current) return nullptr;
    // Up to 50 gives 0 and above 90 gives 5; between them each ten points is a step, so 51 to 60
    // give 1 and 75 gives (75 - 41) / 10 = 3. Both icon sets therefore need six entries.
    const int index = rate <= 50 ? 0 : rate <= 90 ? (rate - 41) / 10 : 5;
    return (starsId == 1 ? current->starsL : current->starsR)[index];
}

void Menu::ShowScore(int score) {
    Control* box = current ? current->GetControl("score") : nullptr;
    if (!box) return;
    box->visible = true;
    SetLabelText(box->FindChild("text"), "XP " + std::to_string(score));
}

void Menu::HideScore() {
    if (Control* box = current ? current->GetControl("score") : nullptr) box->visible = false;
}

void Menu::StartLinePosition(Control* btn) {
    Control* line = current && btn ? current->GetControl("_line") : nullptr;
    // Only x changes: a button at 200 puts the line at 125.
    if (line) line->location.x = btn->location.x - 75;
}

void Menu::PlayMusic(const engine::AudioClipRef& clip) {
    auto* source = current ? current->GetComponent<engine::AudioSource>() : nullptr;
    if (!source) return;
    // Moving between screens with the same clip must not restart it.
    if (source->clip == clip && source->isPlaying()) return;
    source->clip = clip;
    source->loop = true;
    source->Play();
}

void Menu::StopMusic() {
    if (auto* source = current ? current->GetComponent<engine::AudioSource>() : nullptr) {
        source->Stop();
    }
}

void Menu::Sound_Click() {
    sound = !sound;
    UpdateSoundIcon();
    if (!sound) {
        StopMusic();
    } else if (_activeMenu && _activeMenu->clip) {
        // Show starts no music while the sound is off, so the clip is taken from the screen that
        // is active now, which may have changed since.
        PlayMusic(_activeMenu->clip);
    }
}

void Menu::Settings_Click() {
    if (settingsMenu) Show(settingsMenu, 0);
}

void Menu::UpdateSoundIcon() {
    Control* icon = btn_sound ? btn_sound->FindChild("icon") : nullptr;
    // Sound off dims the icon instead of hiding it. SetOpacity ignores a null icon.
    JQ::SetOpacity(icon, sound ? 1 : 0.3f, true);
}
