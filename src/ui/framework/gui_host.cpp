/*
 * Steps the stage and then the tweens each frame, giving the tweens both unscaled and scaled time.
 */
#include "ui/framework/gui_host.h"

#include "engine/time.h"
#include "ui/framework/jq.h"

GuiHost* GuiHost::current = nullptr;

void GuiHost::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    _stage.Update(dt);
    JQ::Step(dt, engine::Time::deltaTime());
}

void GuiHost::OnDestroy() {
    if (current == this) current = nullptr;
}
