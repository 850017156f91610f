#include "ui/framework/scene_pass.h"

#include "ui/framework/gui_host.h"
#include "ui/framework/jq.h"

void ScenePass::OnAwake() {
    current = this;
    // In a match the cover paces the turns: a pause holds it with the rest of the play.
    JQ::FollowGameTime(control());
    Close();
}

void ScenePass::OnDestroy() {
    if (current == this) current = nullptr;
}

void ScenePass::Show(NotifyEvent callback) {
    if (!current) return;
    if (auto* stage = GuiHost::currentStage()) stage->SendToBack(current->window());
    JQ::Fade(current->control(), 0, 1, 1, [callback](engine::gui::Control* cover) {
        JQ::Fade(cover, 0, 1);
        if (callback) callback();
    });
}

bool ScenePass::isCovering() {
    return current && current->isVisible();
}
