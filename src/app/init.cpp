#include "app/init.h"

#include "core/app.h"
#include "engine/app_loop.h"
#include "engine/scene.h"
#include "services/ads.h"
#include "ui/framework/loading.h"

bool Init::splashFinished = true;

void Init::Start() {
    App::Initialize();
    engine::AppLoop::SetTargetFrameRate(60);
    Ads::SetupZones({AdsZone::video, AdsZone::rewardedVideo});
}

void Init::Update() {
    if (!splashFinished || _step == Step::handedOver) return;
    if (_step == Step::waiting) {
        // Shown at once, so the first frame says what the wait is for.
        Loading::Show("loading...");
        _step = Step::overlayShown;
        return;
    }
    // The first frame is on screen: the menu scene is built behind it.
    _step = Step::handedOver;
    engine::Scenes::Load("menu");
}
