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
    if (!splashFinished || _starting) return;
    _starting = true;
    Loading::Show(
        "loading...", 0.1f, [] { engine::Scenes::Load("menu"); }, false);
}
