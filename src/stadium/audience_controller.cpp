#include "stadium/audience_controller.h"

#include <string>

#include "core/settings.h"
#include "engine/animation/animation.h"
#include "engine/app_loop.h"
#include "math/cosmetic_random.h"
#include "stadium/crowd.h"
#include "stadium/crowd_figure.h"

namespace {

// Where the spectator's figure is, as a crowd section looks for it.
constexpr const char* kBody = "body";

}  // namespace

void AudienceController::Awake() {
    Initialize();
    RegisterCall("PlayRandomAnim", [this] { PlayRandomAnim(); });
}

void AudienceController::Start() {
    // Its clips come from delayed calls, which run while it is disabled: no frames needed.
    enabled = false;
    if (Settings::current && Settings::current->graphicLevel == GraphicLevel::low) {
        if (engine::Renderable* renderer = SpectatorRenderer(object(), kBody)) {
            if (auto* figure = dynamic_cast<CrowdFigure*>(renderer)) {
                figure->SetVisible(false);
            } else {
                renderer->enabled = false;
            }
        }
        return;
    }
    // Cheering is decoration, drawn from the cosmetic stream: undrawn (headless), nobody sees it.
    if (!engine::AppLoop::Draws()) return;
    PlayRandomAnim();
}

void AudienceController::PlayRandomAnim() {
    if (!mAnimation || mAnimation->clipCount() == 0) return;
    const int n = Cosmetic::Randomize(1, mAnimation->clipCount() + 1);
    mAnimation->Play("anim_" + std::to_string(n));
    if (auto* figure = dynamic_cast<CrowdFigure*>(SpectatorRenderer(object(), kBody))) {
        figure->PlayClip(n - 1);
    }
    Invoke("PlayRandomAnim", float(Cosmetic::Randomize(20, 60)) / 10.0f);
}
