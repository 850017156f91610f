#include "services/test_ads.h"

#include <memory>

#include "engine/gui/layout_loader.h"
#include "engine/log.h"
#include "services/ads.h"
#include "ui/framework/control_values.h"
#include "ui/framework/game_gui.h"
#include "ui/framework/jq.h"

namespace {

// The last card stays alive off the stage until the next one: it may be ending from its own
// click handler.
std::shared_ptr<engine::gui::Window> gCard;

}  // namespace

void TestAds::Show(AdsZone zone, AdsCallback done) {
    engine::gui::Stage& stage = game_gui::stage();
    gCard = engine::gui::LoadWindowLayout(kLayout);
    if (!gCard) {
        if (done) done(AdsResult::failed);
        return;
    }
    engine::gui::Window* window = stage.AddWindow(gCard);
    stage.SetModal(window);
    if (engine::gui::Control* name = window->Find("zone")) {
        SetControlText(name, Ads::ZoneName(zone));
    }
    engine::log::Info(std::string("test advert ") + Ads::ZoneName(zone));
    // Ends once, however it ends: the card goes before the callback runs.
    auto finish = std::make_shared<AdsCallback>(std::move(done));
    auto end = [window, finish, zone](AdsResult result) {
        if (!*finish) return;
        engine::log::Info(std::string("test advert ") + Ads::ZoneName(zone) +
                          " ended: " + (result == AdsResult::skipped ? "skipped" : "finished"));
        AdsCallback callback = std::move(*finish);
        *finish = nullptr;
        engine::gui::Stage& stage = game_gui::stage();
        if (stage.modal() == window) stage.SetModal(nullptr);
        stage.RemoveWindow(window);
        callback(result);
    };
    window->onClick.Add([end](const engine::gui::PointerEvent&) { end(AdsResult::skipped); });
    JQ::Trigger(
        kSeconds, [end](engine::gui::Control*) { end(AdsResult::finished); }, window);
}
