#pragma once
// A match scene with the HUD and the pause screen on a 1280x720 stage, run by the app loop at
// 0.02 s a frame. The fixture's match is a friendly of two clubs (unless SetUpMatch chooses
// another); the user plays the home side.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/sounds/register.h"
#include "content/textures/register.h"
#include "context/team.h"
#include "data/squads.h"
#include "engine/app_loop.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/stage.h"
#include "engine/scene.h"
#include "engine/scripted_input.h"
#include "engine/time.h"
#include "match/game.h"
#include "modes/freekick/friendly_setup.h"
#include "modes/freekick/match_hud_builder.h"
#include "modes/freekick/menu_oyun.h"
#include "modes/freekick/menu_paused.h"
#include "support/gui_tap.h"
#include "ui/framework/gui_host.h"
#include "ui/framework/jq.h"

namespace hud_test {

using engine::gui::Control;

class HudTest : public ::testing::Test {
  protected:
    static constexpr float kDt = 0.02f;
    static constexpr int kHomeId = 1;
    static constexpr int kAwayId = 12;
    // The intro panel fades in (1 / 0.6 s), holds 2 s and fades out.
    static constexpr float kIntroTime = 5.5f;

    static void SetUpTestSuite() {
        RegisterTextureGenerators();
        Sounds::RegisterSoundGenerators();
    }

    // The scene loads here, not in the constructor, so that fixtures may add to Build.
    void SetUp() override {
        Game::mode = GameMode::penalty;
        SetUpMatch();
        if (HasFatalFailure()) return;

        engine::LoopSettings settings;
        settings.fixedFrameDelta = kDt;
        loop = std::make_unique<engine::AppLoop>(settings);
        loop->SetInput(&input);
        engine::Scenes::Register("hud test", [this](engine::Scene& scene) { Build(scene); });
        engine::Scenes::Load("hud test");
        loop->RunFrame();
    }

    ~HudTest() override {
        loop.reset();
        Game::Resume();
        GameContext::Reset();
    }

    // The match the scene opens on.
    virtual void SetUpMatch() { ASSERT_TRUE(SetupFriendly(kHomeId, kAwayId, true)); }

    virtual void Build(engine::Scene& scene) {
        engine::Object* host = scene.CreateObject("gui");
        host->AddComponent<GuiHost>(stage);
        host->AddComponent<JQ>();
        hud = AddMatchHud(scene, stage);
    }

    void RunFor(float seconds) {
        for (int i = 0; i < int(seconds / kDt + 0.5f); ++i) loop->RunFrame();
    }

    // The intro runs out, then what the mode screen does once the mode is chosen, and one frame
    // lays out the controls it showed.
    void StartMatch(GameMode mode) {
        RunFor(kIntroTime);
        Game::mode = mode;
        hud->Show();
        hud->StartGame();
        loop->RunFrame();
    }

    glm::vec2 CentreOf(const Control* control) const {
        const engine::gui::Rect bounds = control->worldBounds();
        return (bounds.min + bounds.max) * 0.5f * stage.pixelScale();
    }

    // A press and release on the control's centre over two frames, then one more frame.
    void Tap(const Control* control) {
        ASSERT_NE(control, nullptr);
        test_support::QueueTap(input, stage, *control);
        RunFor(3 * kDt);
    }

    // The pointer slides onto the control.
    void Enter(const Control* control) {
        ASSERT_NE(control, nullptr);
        MoveTo(CentreOf(control));
    }
    void MoveTo(glm::vec2 at) {
        input.AtFrame(engine::Time::frameCount() + 1, engine::InputEvent::PointerMove(at));
        RunFor(2 * kDt);
    }

    std::string Text(const Control* parent, const std::string& name) const {
        const auto* label = parent ? parent->Find<engine::gui::Label>(name) : nullptr;
        return label ? label->text() : "<no label " + name + ">";
    }

    Control* Find(const Control* parent, const std::string& name) const {
        return parent ? parent->Find(name) : nullptr;
    }

    engine::TextureRef ImageOf(const Control* control) const {
        const auto* image = dynamic_cast<const engine::gui::Image*>(control);
        return image ? image->image.texture : nullptr;
    }

    engine::ScriptedInput input{{1280, 720}};
    engine::gui::Stage stage;
    std::unique_ptr<engine::AppLoop> loop;
    Menu_Oyun* hud = nullptr;
};

}  // namespace hud_test
