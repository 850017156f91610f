// Drawing stays within GLES 3.0, as a phone offers it: the same frame under a GLES context as
// under desktop GL.

#include <cstdlib>

#include "engine/log.h"
#include "engine/render/instanced_mesh_renderer.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

// Something of every kind: lit and shadowed, cutout, blended, instanced, skinned, sprite, line.
void EveryKindOfDraw(Scene& scene) {
    AddCamera(scene, {0, 4, -6}, {0, 0.5f, 0});
    Object* sun = scene.CreateObject("sun");
    // The sun is aimed down and towards +x and +z, so what stands on the plane throws its shadow
    // across it.
    sun->transform().LookAt({1, -2, 1});
    sun->AddComponent<Light>();
    auto grass = std::make_shared<Material>("grass", glm::vec4(0.3f, 0.6f, 0.3f, 1));
    scene.CreateObject("ground")->AddComponent<MeshRenderer>(meshes::Plane({20, 20}),
                                                             std::vector<MaterialRef>{grass});
    auto kit = std::make_shared<Material>("uniform", glm::vec4(0.9f, 0.2f, 0.2f, 1));
    Object* player = scene.CreateObject("player");
    player->transform().SetPosition({-1, 0.9f, 0});
    player->AddComponent<MeshRenderer>(meshes::Capsule(0.3f, 1.8f), std::vector<MaterialRef>{kit});

    auto holes = std::make_shared<Texture>();
    holes->path = "test/holes";
    // Two white texels, the second with alpha 0: the cutout has something to drop, while the
    // colour is the same on both sides of the edge.
    holes->image() = {2, 1, {255, 255, 255, 255, 255, 255, 255, 0}};
    MeshRenderer* net = AddBox(scene, {1, 1, 1}, {1, 1, 1, 1}, {1.5f, 1.5f, 0.05f});
    net->materials[0]->mainTexture = holes;
    net->materials[0]->SetRenderMode(RenderMode::Cutout);
    MeshRenderer* ghost = AddBox(scene, {0, 0.5f, -2}, {0.2f, 0.4f, 1, 0.5f}, glm::vec3(0.6f));
    // AddBox gives its material the unlit shader; this takes it off again, so the blended box is
    // not drawn by that one.
    ghost->materials[0]->shader = nullptr;
    ghost->materials[0]->SetRenderMode(RenderMode::Transparent);

    auto figure = std::make_shared<Material>("crowd", glm::vec4(1));
    auto* crowd = scene.CreateObject("crowd")->AddComponent<InstancedMeshRenderer>(
        meshes::Capsule(0.15f, 0.6f, 8, 4), figure);
    std::vector<Instance> people(40);
    for (size_t i = 0; i < people.size(); ++i) {
        // Four rows of ten. The row comes from integer division before the cast: i = 13 gives x =
        // 3 * 0.5 - 2.5 = -1 and z = 3 + 1 * 0.5 = 3.5.
        people[i].transform = glm::translate(
            glm::mat4(1), {float(i % 10) * 0.5f - 2.5f, 0.3f, 3 + float(i / 10) * 0.5f});
        people[i].color = {float(i % 3) / 2, float(i % 5) / 4, 1, 1};
    }
    crowd->SetInstances(std::move(people));
    auto* sprite = scene.CreateObject("marker")->AddComponent<SpriteRenderer>();
    sprite->transform().SetPosition({0, 2, 0});
    sprite->size = glm::vec2(0.4f);
    auto* line = scene.CreateObject("path")->AddComponent<LineRenderer>();
    line->alignment = LineRenderer::Alignment::Ground;
    // The points lie 0.01 above the ground at y = 0, so that line and plane do not compete at the
    // same depth.
    line->points = {{-2, 0.01f, -1}, {0, 0.01f, 1}, {2, 0.01f, -1}};
    MeshRef limb = meshes::Box({0.2f, 0.8f, 0.2f});
    // One default weight for each vertex, counted from the mesh itself so that the two lists stay
    // the same length.
    limb->SetSkinWeights(std::vector<SkinWeight>(limb->vertices().size()));
    auto* skinned = scene.CreateObject("limb")->AddComponent<SkinnedMeshRenderer>(
        limb, std::vector<MaterialRef>{kit});
    skinned->transform().SetPosition({2, 0.4f, 0});
}

TEST_F(RenderTest, GlesDrawsTheSameFrameAsDesktopGl) {
    // Created before the first frame, so the count below covers the shaders built under both
    // contexts.
    log::Capture captured;
    const Image desktop = RenderScene(EveryKindOfDraw);
    // The renderer was built on the window, so it goes first, while its context still exists. The
    // loop survives: OpenContext keeps it and hands it the new renderer before another frame runs.
    renderer.reset();
    window.reset();
    OpenContext(true);
    // A skip inside OpenContext returns from that function only, so the test must look for the
    // window itself before using it.
    if (!window) GTEST_SKIP() << "no GLES 3.0 context here";
    ASSERT_TRUE(window->isGles());
    const Image gles = RenderScene(EveryKindOfDraw);
    EXPECT_EQ(captured.Count("failed"), 0) << "a shader did not build";
    // Has to stop the test on a mismatch: the loop below indexes both images by the size of one.
    ASSERT_EQ(gles.rgba.size(), desktop.rgba.size());
    // The shadow taps are turned by a per-pixel hash, whose float precision may differ.
    int differing = 0;
    for (size_t i = 0; i < gles.rgba.size(); ++i) {
        if (std::abs(int(gles.rgba[i]) - int(desktop.rgba[i])) > 8) ++differing;
    }
    // Counted in channel bytes, not pixels: 64 * 48 * 4 = 12288 bytes, so fewer than 122 may be
    // off by more than 8.
    EXPECT_LT(differing, int(gles.rgba.size() / 100));
}

}  // namespace
}  // namespace engine::test
