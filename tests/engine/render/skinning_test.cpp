// Skinned meshes follow their animator's bones: the blend the skinning shader computes, checked
// on the CPU, the culling box of the posed mesh, and a raised limb on screen.

#include <gtest/gtest.h>

#include "../animation/animation_fixture.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

// The tiny skeleton's left leg swung up over the hips.
const std::map<std::string, std::string> kRaise = {
    {"raise", R"({"length": 1, "loop": true, "frames": [{"t": 0, "Leg.L": [0, 0, 180]}]})"}};
// One layer with one state that is also its default, so the clip plays from the first Advance with
// no trigger. The clip name has to match the key in kRaise.
const char* kRaiseController = R"({"skeleton": "tiny",
  "layers": [{"default": "raise", "states": [{"name": "raise", "clip": "raise"}]}]})";

// A failed ASSERT here returns from this helper alone; the calling test runs on.
void Raise(Animator& animator) {
    std::string error;
    auto controller = InlineController(kRaiseController, kRaise, animator.skeleton(), error);
    ASSERT_TRUE(controller) << error;
    // The parsed controller is a local, so the animator gets a shared copy that outlives this
    // call.
    animator.SetController(std::make_shared<const AnimatorController>(*controller));
    // VerticesMoveWithTheirBones reads skinMatrices() with no skinned renderer on the body, so the
    // flag is set by hand.
    animator.computeSkinning = true;
}

// The skinning shader's blend.
glm::vec3 Skin(const std::vector<glm::mat4>& bones, const SkinWeight& w, const glm::vec3& p) {
    // The sum starts from the zero matrix, as an identity start would add the unposed vertex on
    // top.
    glm::mat4 blended(0);
    // Weights are bytes with 255 meaning 1, so the four must add up to 255 for the blend to keep w
    // at 1. Slots of zero weight are still looked up, so their index has to be valid too.
    for (int k = 0; k < 4; ++k) blended += bones[w.bones[k]] * (float(w.weights[k]) / 255.0f);
    return glm::vec3(blended * glm::vec4(p, 1));
}

// A bar down the left leg, every vertex on the leg bone.
MeshRef LegBar(int legBone) {
    MeshRef bar = meshes::Box({0.2f, 1, 0.2f});
    // Puts the bar at y 0 to 1 around x -0.2, which the bounds and pixel checks below count on.
    for (Vertex& v : bar->EditVertices()) v.position += glm::vec3(-0.2f, 0.5f, 0);
    bar->VerticesChanged();
    SkinWeight weight;
    // Bone indices are stored as bytes, so one above 255 would wrap.
    weight.bones.x = static_cast<uint8_t>(legBone);
    bar->SetSkinWeights(std::vector<SkinWeight>(bar->vertices().size(), weight));
    return bar;
}

TEST(SkinningTest, VerticesMoveWithTheirBones) {
    Body body(TinySkeleton());
    Raise(*body.animator);
    // The clip has a single keyframe, so one small step already gives the full pose.
    body.animator->Advance(0.02f);
    const auto& bones = body.animator->skinMatrices();
    const int hips = body.animator->skeleton()->FindBone("hips");
    const int leg = body.animator->skeleton()->FindBone("Leg.L");
    // Fatal because Skin indexes this vector without a bounds check.
    ASSERT_EQ(bones.size(), 6u);

    SkinWeight onLeg;
    onLeg.bones.x = static_cast<uint8_t>(leg);
    // The leg turns 180 degrees about z around its joint at (-0.2, 1, 0), so height y becomes 2 -
    // y: the foot goes from 0 to 2 while x stays.
    const glm::vec3 foot = Skin(bones, onLeg, {-0.2f, 0, 0});
    EXPECT_NEAR(glm::distance(foot, glm::vec3(-0.2f, 2, 0)), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(foot, body.animator->GetBoneTransform("Foot.L")->position()), 0,
                1e-4f);

    // Half on each bone: midway between where each alone would take it.
    SkinWeight shared;
    shared.bones = {static_cast<uint8_t>(hips), static_cast<uint8_t>(leg), 0, 0};
    // 128 + 127 = 255, a full weight. The hips leave the knee at y 0.5 and the leg takes it to
    // 1.5, so the blend lands at (64 + 190.5) / 255, about 0.998.
    shared.weights = {128, 127, 0, 0};
    const glm::vec3 knee{-0.2f, 0.5f, 0};
    const glm::vec3 expected =
        (glm::vec3(-0.2f, 0.5f, 0) * 128.0f + glm::vec3(-0.2f, 1.5f, 0) * 127.0f) / 255.0f;
    EXPECT_NEAR(glm::distance(Skin(bones, shared, knee), expected), 0, 1e-4f);
}

TEST(SkinningTest, DrawsCarryTheBonesAndThePosedBounds) {
    Body body(TinySkeleton());
    Raise(*body.animator);
    auto* renderer = body.object->AddComponent<SkinnedMeshRenderer>(
        LegBar(body.animator->skeleton()->FindBone("Leg.L")),
        std::vector<MaterialRef>{std::make_shared<Material>("leg")});
    body.animator->Advance(0.02f);
    std::vector<DrawItem> items;
    renderer->CollectDraws({}, items);
    ASSERT_EQ(items.size(), 1u);
    // Compares addresses: the draw points at the animator's own matrices rather than at a copy, so
    // they must stay in place while the draw is used.
    EXPECT_EQ(items[0].bones, body.animator->skinMatrices().data());
    EXPECT_EQ(items[0].boneCount, 6);
    // The raised bar spans y 1 to 2. A box left in the rest pose fails the first check, and one
    // that merely grew to hold both poses fails the second.
    EXPECT_GT(items[0].worldBounds.max.y, 1.95f);
    EXPECT_GT(items[0].worldBounds.min.y, 0.95f);
}

TEST(SkinningTest, WithoutAnAnimatorTheMeshStandsInItsRestPose) {
    Scene scene("skinning");
    auto* renderer = scene.CreateObject("bar")->AddComponent<SkinnedMeshRenderer>(
        LegBar(2), std::vector<MaterialRef>{std::make_shared<Material>("leg")});
    std::vector<DrawItem> items;
    renderer->CollectDraws({}, items);
    ASSERT_EQ(items.size(), 1u);
    // With no animator the draw still carries a matrix for the bar's bone, the identity, which
    // leaves its vertices where they were modelled.
    EXPECT_EQ(items[0].bones[2], glm::mat4(1));
    EXPECT_LT(items[0].worldBounds.max.y, 1.05f);
}

class SkinnedDrawTest : public RenderTest {};

TEST_F(SkinnedDrawTest, ARaisedLegShowsAboveTheHips) {
    constexpr glm::vec4 kRed{1, 0, 0, 1};
    // Set inside the build callback but read by at() after RenderScene has returned, so the scene
    // must still be alive then.
    Camera* camera = nullptr;
    const Image image = RenderScene([&](Scene& scene) {
        camera = AddCamera(scene, {0, 1, -4}, {0, 1, 0});
        Object* body = scene.CreateObject("body");
        auto* animator = body->AddComponent<Animator>(TinySkeleton());
        Raise(*animator);
        auto material = std::make_shared<Material>("leg", kRed);
        // Unlit, so the pixel shows the material's own colour and can be compared with kRed.
        material->shader = shaders::Unlit();
        body->AddComponent<SkinnedMeshRenderer>(LegBar(2), std::vector<MaterialRef>{material});
    });
    auto at = [&](glm::vec3 world) {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        return Pixel(image, int(p.x), int(p.y));
    };
    // Height 1.6 is covered by the raised bar alone, and 0.4 by the rest pose alone, so red at the
    // second point would mean the mesh was drawn unposed.
    EXPECT_TRUE(Near(at({-0.2f, 1.6f, 0}), Bytes(kRed)));
    EXPECT_TRUE(Near(at({-0.2f, 0.4f, 0}), Bytes(kClear)));
}

}  // namespace
}  // namespace engine::test
