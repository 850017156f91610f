/*
 * Shows the two settings and changes them in place. A click flips the value in Settings::current
 * and redraws it, and a change of graphic level also goes to the texture quality limit. Nothing is
 * written to storage until OnNextClick, which saves and then returns to the previous screen. When
 * no settings object exists, the display falls back to hard and high and the clicks do nothing.
 */
#include "ui/screens/menu_ayarlar.h"

#include <string>

#include "core/settings.h"
#include "engine/gui/image.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/render/texture_quality.h"
#include "ui/framework/control_values.h"
#include "ui/framework/dialog.h"
#include "ui/framework/menu.h"
#include "ui/framework/nav_bar.h"

Menu_Ayarlar* Menu_Ayarlar::current = nullptr;

namespace {

// A null control or one that is not an image gives a null texture, since dynamic_cast passes null
// through.
engine::TextureRef ImageOf(const engine::gui::Control* control) {
    const auto* image = dynamic_cast<const engine::gui::Image*>(control);
    return image ? image->image.texture : nullptr;
}

}  // namespace

void Menu_Ayarlar::UpdateQualitySettings() {
    // Missing settings count as high, which sets the limit to 0; low sets it to 1.
    const bool high = !Settings::current || Settings::current->graphicLevel == GraphicLevel::high;
    engine::TextureQuality::SetLimit(high ? 0 : 1);
}

void Menu_Ayarlar::OnAwake() {
    current = this;
    titleText = "Settings";
    // Loaded before any scene; read again only if that failed, so that values kept after a
    // failed save are not lost with a new menu scene.
    if (!Settings::current) {
        if (const Status loaded = Settings::Load(); !loaded.ok()) {
            engine::log::Warning("settings could not be saved: " + loaded.message());
        }
    }
    btn_n1 = GetControl("btn_n1");
    btn_b1 = GetControl("btn_b1");
    btn_n2 = GetControl("btn_n2");
    btn_b2 = GetControl("btn_b2");
    set1_value = GetControl("set1_value");
    set2_value = GetControl("set2_value");
    img_easy = GetControl("img_easy");
    img_hard = GetControl("img_hard");
    // With two values to choose from, back and next come to the same thing, so both arrows share
    // one toggle.
    for (Control* button : {btn_n1, btn_b1}) {
        AddClick(button, [this](const engine::gui::PointerEvent&) { btn_1_click(); });
    }
    for (Control* button : {btn_n2, btn_b2}) {
        AddClick(button, [this](const engine::gui::PointerEvent&) { btn_2_click(); });
    }
    Close();
}

void Menu_Ayarlar::OnStart() {
    ShowGameLevel();
    ShowGraphicLevel();
    UpdateQualitySettings();
}

void Menu_Ayarlar::OnDestroy() {
    if (current == this) current = nullptr;
}

void Menu_Ayarlar::OnShow() {
    NavBar::Show(this, NavButton::next, "back", "next");
}

void Menu_Ayarlar::btn_1_click() {
    if (!Settings::current) return;
    // A reference into the current settings, so the assignment below changes the setting itself.
    GameLevel& level = Settings::current->gameLevel;
    level = level == GameLevel::hard ? GameLevel::easy : GameLevel::hard;
    ShowGameLevel();
}

void Menu_Ayarlar::btn_2_click() {
    if (!Settings::current) return;
    GraphicLevel& level = Settings::current->graphicLevel;
    level = level == GraphicLevel::high ? GraphicLevel::low : GraphicLevel::high;
    UpdateQualitySettings();
    ShowGraphicLevel();
}

void Menu_Ayarlar::OnNextClick() {
    // A failed save does not stop the way back: the dialog is raised and the code still goes on to
    // the previous screen.
    if (const Status saved = Settings::Save(); !saved.ok()) {
        engine::log::Warning("settings could not be saved: " + saved.message());
        Dialog::Show(std::string("Save Settings Error - ") +
                         engine::platform::ApplicationVersion() + " - " + kSupportAddress + "\n" +
                         saved.message(),
                     nullptr);
    }
    if (!Menu::lastMenu()) {
        engine::log::Warning("settings: no screen to go back to");
        return;
    }
    Menu::Show(Menu::lastMenu(), 0);
}

void Menu_Ayarlar::ShowGameLevel() {
    const bool hard = !Settings::current || Settings::current->gameLevel == GameLevel::hard;
    // The easy and hard images serve as picture sources, and the chosen one's texture is copied to
    // the value control.
    SetControlImage(set1_value, ImageOf(hard ? img_hard : img_easy));
}

void Menu_Ayarlar::ShowGraphicLevel() {
    const bool high = !Settings::current || Settings::current->graphicLevel == GraphicLevel::high;
    SetControlText(set2_value, high ? "HIGH" : "LOW");
}
