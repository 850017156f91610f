#include "ui/framework/scene_pass.h"

#include "ui/framework/jq.h"

void ScenePass::OnAwake() {
    current = this;
    Close();
}

void ScenePass::OnDestroy() {
    if (current == this) current = nullptr;
}

void ScenePass::Show(NotifyEvent callback) {
    if (!current) return;
    JQ::Fade(current->control(), 0, 1, 1, [callback](engine::gui::Control* cover) {
        JQ::Fade(cover, 0, 1);
        if (callback) callback();
    });
}
