/*
 * Runs the promotion panel's life within a scene. OnAwake reads the configuration and hides the
 * panel, OnStart decides once whether it may appear and, if so, queues Show, and Skip or PlayNow
 * ends it. The static showing flag outlives the scene, so a later panel in the same run stays
 * hidden, while the saved count limits showings across runs.
 */
#include "services/ad_panel.h"

#include <nlohmann/json.hpp>

#include "core/settings.h"
#include "engine/audio/audio_source.h"
#include "engine/content_faults.h"
#include "engine/log.h"
#include "engine/platform.h"
#include "engine/resources.h"
#include "ui/framework/game_gui.h"
#include "ui/framework/jq.h"

void AdPanel::OnAwake() {
    active = this;
    ReadConfiguration();
    BaseGUIMenu::Close();
}

void AdPanel::OnDestroy() {
    // A newer panel may already have taken active, and that must not be cleared.
    if (active == this) active = nullptr;
}

void AdPanel::ReadConfiguration() {
    const std::optional<std::string> text = engine::resources::LoadText(kResource);
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // reaches the same report as missing fields. The early return leaves showLimit at 0, and
    // OnStart then removes the panel, since even a count of 0 is not below it.
    const nlohmann::json json =
        text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    const auto urlField = json.is_object() ? json.find("store_url") : json.end();
    const auto limitField = json.is_object() ? json.find("show_limit") : json.end();
    if (!json.is_object() || urlField == json.end() || !urlField->is_string() ||
        limitField == json.end() || !limitField->is_number_integer()) {
        engine::content::Report(kResource, "", "expected store_url (text) and show_limit");
        return;
    }
    url = urlField->get<std::string>();
    showLimit = limitField->get<int>();
    if (!engine::platform::IsWebAddress(url)) {
        engine::content::Report(kResource, "store_url", "not an https address");
        // Only the link is lost: the panel can still show, and PlayNow then just closes it.
        url.clear();
    }
}

void AdPanel::OnStart() {
    AddClick("btn_skip", [this](const engine::gui::PointerEvent&) { Skip(); });
    AddClick("btn_play", [this](const engine::gui::PointerEvent&) { PlayNow(); });
    const int shown = Settings::current ? Settings::current->bannerShowCount : 0;
    if (showing || shown >= showLimit) {
        // Never shown in this scene: the panel takes nothing from the menus.
        _removed = true;
        return;
    }
    JQ::Trigger(
        kShowDelay, [this](Control*) { Show(); }, control());
}

void AdPanel::Show() {
    if (_removed || showing) return;
    showing = true;
    BaseGUIMenu::Show();
    if (engine::gui::Window* panel = window()) {
        game_gui::stage().BringToFront(panel);
        game_gui::stage().SetModal(panel);
    }
    JQ::Fade(control(), 0, 1, kFadeSpeed);
    if (auto* sound = GetComponent<engine::AudioSource>()) {
        sound->clip = engine::resources::LoadAudio(kSound);
        sound->loop = false;
        sound->Play();
    }
    if (Settings::current) {
        ++Settings::current->bannerShowCount;
        if (Status saved = Settings::Save(); !saved.ok()) {
            engine::log::Warning("promotion count not saved: " + saved.message());
        }
    }
}

void AdPanel::Skip() {
    // Another window may have become modal since, and its hold on input has to stay.
    if (engine::gui::Window* panel = window(); panel && game_gui::stage().modal() == panel) {
        game_gui::stage().SetModal(nullptr);
    }
    if (auto* sound = GetComponent<engine::AudioSource>()) sound->Stop();
    BaseGUIMenu::Close();
}

void AdPanel::PlayNow() {
    Skip();
    if (url.empty()) return;
    if (openUrl) {
        openUrl(url);
    } else {
        engine::platform::OpenUrl(url);
    }
}
