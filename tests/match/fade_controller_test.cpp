/*
 * Runs a FadeController against a small object tree and checks how it changes alpha and render
 * mode over time. The fixture builds the tree; a test starts a fade with a mode and a speed in
 * alpha per second, steps frames of 0.02 s and reads the materials back. The expected alphas are
 * therefore frames times 0.02 times speed.
 */
#include "match/fade_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "body_test_support.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace {

using Mode = FadeController::RenderMode;

class Fading : public body_test::SceneLoop {
  protected:
    FadeController* fc = nullptr;
    engine::MaterialRef skin = std::make_shared<engine::Material>("skin");
    engine::MaterialRef shirt = std::make_shared<engine::Material>("uniform");
    engine::SpriteRenderer* shadow = nullptr;

    void SetUp() override {
        Build([&](engine::Scene& s) {
            engine::Object* ball = s.CreateObject("ball");
            ball->AddComponent<engine::MeshRenderer>(nullptr,
                                                     std::vector<engine::MaterialRef>{skin});
            engine::Object* child = s.CreateObject("child", ball);
            child->AddComponent<engine::MeshRenderer>(nullptr,
                                                      std::vector<engine::MaterialRef>{shirt});
            shadow = s.CreateObject("shadow", child)->AddComponent<engine::SpriteRenderer>();
            fc = ball->AddComponent<FadeController>();
        });
    }

    // Covers the ball, its child and the sprite one level deeper, so a fade that stops at the
    // controller's own object or skips sprites fails here.
    void ExpectEverywhere(float alpha, engine::RenderMode mode) {
        for (const engine::Material* m : {skin.get(), shirt.get(), &shadow->material()}) {
            EXPECT_NEAR(m->color.a, alpha, 1e-4) << m->name;
            EXPECT_EQ(m->renderMode(), mode) << m->name;
        }
    }
};

struct FadeOutCase {
    Mode mode;
    engine::RenderMode engineMode;
};

class FadeOut : public Fading, public ::testing::WithParamInterface<FadeOutCase> {};

TEST_P(FadeOut, BlendsAtOnceAndLosesAlphaOverTime) {
    fc->Fade(GetParam().mode, 2);
    ExpectEverywhere(1, GetParam().engineMode);
    EXPECT_EQ(skin->renderQueue, engine::render_queue::kTransparent);
    RunFrames(10);  // 0.2 s at 2 per second
    ExpectEverywhere(0.6f, GetParam().engineMode);
    // Each frame takes off 0.04, so 26 frames in all give 1 - 1.04 = -0.04: the fade ends below
    // zero and alpha is not clamped.
    RunFrames(16);
    EXPECT_FALSE(fc->active());
    EXPECT_LT(fc->alpha(), 0);
    EXPECT_EQ(skin->renderMode(), GetParam().engineMode);
}

INSTANTIATE_TEST_SUITE_P(Fading, FadeOut,
                         ::testing::Values(FadeOutCase{Mode::Fade, engine::RenderMode::Fade},
                                           FadeOutCase{Mode::Transparent,
                                                       engine::RenderMode::Transparent}));

TEST_F(Fading, FadingInEndsOpaque) {
    fc->Fade(Mode::Fade, 10);
    // 0.12 s at 10 per second covers more than the full range, so the fade out is over before the
    // next one starts.
    RunFrames(6);
    fc->Fade(Mode::Opaque, 2);
    // The fade in starts from 0 although the fade out overshot, which makes the 0.4 after 0.2 s
    // exact.
    EXPECT_NEAR(skin->color.a, 0, 1e-6);
    RunFrames(10);
    ExpectEverywhere(0.4f, engine::RenderMode::Opaque);
    EXPECT_TRUE(fc->active());
    RunFrames(16);
    EXPECT_FALSE(fc->active());
    EXPECT_EQ(skin->renderQueue, engine::render_queue::kGeometry);
}

}  // namespace
