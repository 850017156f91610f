// Drawing into textures and files: a model viewer's camera, and screenshots.

#include <filesystem>

#include <stb_image.h>

#include "engine/gui/model_viewer.h"
#include "engine/render/instanced_mesh_renderer.h"
#include "render_fixture.h"
#include "support/scratch_dir.h"

namespace engine::test {
namespace {

TEST_F(RenderTest, CameraDrawsIntoATextureThatAMaterialShows) {
    auto target = std::make_shared<RenderTarget>(glm::ivec2(32, 32));
    const Image image = RenderScene([target](Scene& scene) {
        // The viewer sees only layer 1: red above blue.
        Camera* viewer = AddCamera(scene);
        viewer->targetTexture = target;
        // Drawn ahead of the main camera, so the panel finds this frame's picture already in the
        // texture.
        viewer->depth = -1;
        viewer->cullingMask = 1u << 1;
        // The boxes are 1.2 high and centred at 0.6 and -0.6, so they meet at y = 0, the middle of
        // the picture.
        AddBox(scene, {0, 0.6f, 3}, {1, 0, 0, 1}, {3, 1.2f, 0.5f})->layer = 1;
        AddBox(scene, {0, -0.6f, 3}, {0, 0, 1, 1}, {3, 1.2f, 0.5f})->layer = 1;
        // The main camera sees only layer 0: a panel showing the viewer's picture.
        AddCamera(scene)->cullingMask = 1u << 0;
        MeshRenderer* panel = AddBox(scene, {0, 0, 2}, glm::vec4(1), {2, 2, 0.1f});
        panel->materials[0]->renderTexture = target;
    });
    const glm::ivec2 c = kSize / 2;
    // Pixel counts y downwards, so c.y - 8 is the upper half. Red there and blue below shows that
    // the texture is not upside down on the panel.
    EXPECT_TRUE(Near(Pixel(image, c.x, c.y - 8), {255, 0, 0, 255}, 10));
    EXPECT_TRUE(Near(Pixel(image, c.x, c.y + 8), {0, 0, 255, 255}, 10));
    EXPECT_EQ(renderer->profile().cameras, 2);
    EXPECT_GT(target->samples(), 1) << "a model viewer's edges are smoothed too";
}

TEST_F(RenderTest, AModelViewerDrawsOnlyItsTargetFramedFromTheTargetsFront) {
    auto view = std::make_shared<gui::ModelView>("model");
    view->size = {24, 32};
    view->cameraOffset = {0, 0, 4};
    view->aimOffset = {0, 0, 0};
    gui::ModelViewer* viewer = nullptr;
    MeshRenderer* neighbour = nullptr;
    const Image screen = RenderScene([&](Scene& scene) {
        // Every layer but the viewer's.
        AddCamera(scene)->cullingMask = ~(1u << gui::ModelViewer::kLayer);
        MeshRenderer* target = AddBox(scene, {-3, 0, 8}, {1, 0, 0, 1});
        // Turned to face -x: the viewer stands 4 m along its forward, left of it.
        target->transform().SetEulerAngles({0, -90, 0});
        // Right behind the target from the viewer, filling its picture unless culled.
        neighbour = AddBox(scene, {1, 0, 8}, {0, 1, 0, 1}, glm::vec3(6));
        viewer = gui::ModelViewer::Create(scene, view);
        viewer->SetTarget(&target->object());
    });
    // The test gave the view no texture, so one must have been made for it before the lines below
    // can read it.
    ASSERT_TRUE(view->target);
    EXPECT_EQ(view->target->size(), glm::ivec2(48, 64)) << "two texture pixels a unit";
    // The target stands at x = -3 and faces -x, so an offset of 4 along its forward gives -3 - 4 =
    // -7.
    EXPECT_NEAR(viewer->transform().position().x, -7, 1e-4f);
    const Image picture = view->target->ReadPixels();
    EXPECT_TRUE(Near(Centre(picture), {255, 0, 0, 255}, 10));
    EXPECT_EQ(Pixel(picture, 1, 1).a, 0) << "clear around the model; the green box is culled";
    // Singling out the target must leave the layers of other objects as they were.
    EXPECT_EQ(neighbour->layer, 0);
    // The main camera leaves the viewer's layer out: no red on the screen.
    int red = 0;
    // Background and neighbour have no red of their own, so a pixel above 128 could only come from
    // the target.
    for (int y = 0; y < screen.height; ++y)
        for (int x = 0; x < screen.width; ++x) red += Pixel(screen, x, y).r > 128;
    EXPECT_EQ(red, 0);
}

TEST_F(RenderTest, InstancesShareOneDrawCall) {
    InstancedMeshRenderer* crowd = nullptr;
    const Image image = RenderScene([&crowd](Scene& scene) {
        AddCamera(scene);
        // White, so that each instance's own colour comes through unchanged.
        auto material = std::make_shared<Material>("crowd", glm::vec4(1));
        material->shader = shaders::Unlit();
        crowd = scene.CreateObject("crowd")->AddComponent<InstancedMeshRenderer>(
            meshes::Box(glm::vec3(0.8f)), material);
        std::vector<Instance> instances(3);
        const glm::vec4 colors[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
        for (int i = 0; i < 3; ++i) {
            // Centres at x = -1.5, 0 and 1.5; boxes 0.8 wide leave gaps of 0.7 between them.
            instances[i].transform = glm::translate(glm::mat4(1), {(i - 1) * 1.5f, 0, 4});
            instances[i].color = colors[i];
        }
        crowd->SetInstances(std::move(instances));
    });
    const glm::ivec2 c = kSize / 2;
    // Columns 15, 32 and 49 of the 64 hit the three boxes, in the order of their instances from
    // left to right.
    EXPECT_TRUE(Near(Pixel(image, c.x - 17, c.y), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(Centre(image), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(Pixel(image, c.x + 17, c.y), {0, 0, 255, 255}));
    EXPECT_EQ(renderer->profile().drawCalls, 1);

    // A whole stand; the first instance moves in place.
    std::vector<Instance> stand(5000);
    for (size_t i = 0; i < stand.size(); ++i) {
        // Rows of 100 going back from z = 10: the last, i = 4999, stands at x = 49, z = 59.
        stand[i].transform = glm::translate(glm::mat4(1), {float(i % 100) - 50, 0, 10 + i / 100});
    }
    stand[0].transform = glm::translate(glm::mat4(1), {0, 0, 4});
    stand[0].color = {1, 1, 0, 1};
    // Replaces the three instances with 5000 between two frames. The scene is not loaded again, so
    // the pointer taken in the builder still holds.
    crowd->SetInstances(std::move(stand));
    const Image full = RenderFrame();
    EXPECT_TRUE(Near(Centre(full), {255, 255, 0, 255}));
    EXPECT_EQ(renderer->profile().drawCalls, 1);
    // Twelve triangles a box and 60000 in all: the profile counts the whole stand, though it was a
    // single draw call.
    EXPECT_EQ(renderer->profile().triangles, 5000 * 12);
}

TEST_F(RenderTest, ScreenshotOfTheAskedFrameHasTheScreensSize) {
    ScratchDir dir;
    const std::string path = dir / "shot.png";
    std::vector<bool> reports;
    // Asked for before anything is drawn: RenderScene runs frame 0 and the RenderFrame after it
    // runs frame 1, whose screen is kept for comparison.
    renderer->CaptureScreenshot(path, 1, [&reports](bool written) { reports.push_back(written); });
    RenderScene([](Scene& scene) {
        AddCamera(scene);
        AddBox(scene, {0, 0, 4}, {1, 0, 0, 1});
    });
    EXPECT_TRUE(reports.empty()) << "frame 0 is not the asked one";
    const Image screen = RenderFrame();
    // The report is looked for only after a further frame, and comparing the whole list also shows
    // that it came once.
    RenderFrame();
    EXPECT_EQ(reports, std::vector<bool>{true});

    int width = 0, height = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds, which is what the copy
    // below counts on.
    stbi_uc* pixels = stbi_load(path.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, kSize.x);
    EXPECT_EQ(height, kSize.y);
    // Copies the pixels, so the decoder's buffer can be freed at once.
    const Image written{width, height, std::vector<uint8_t>(pixels, pixels + width * height * 4)};
    stbi_image_free(pixels);
    EXPECT_EQ(Centre(written), Centre(screen));
    EXPECT_EQ(Pixel(written, 0, 0), Pixel(screen, 0, 0));
}

TEST_F(RenderTest, ScreenshotSequenceWritesEachAskedFrameThenReportsOnce) {
    ScratchDir dir;
    std::vector<bool> reports;
    // Start, step and count: 1, 2, 3 asks for frames 1, 3 and 5.
    renderer->CaptureScreenshot({dir / "seq.png", 1, 2, 3},
                                [&reports](bool written) { reports.push_back(written); });
    RenderScene([](Scene& scene) { AddCamera(scene); });
    // Frame 0 ran with the scene, so this draws frames 1 to 4 and leaves the last asked one still
    // to come.
    for (int frame = 1; frame < 5; ++frame) RenderFrame();
    EXPECT_TRUE(reports.empty()) << "frame 5 is the last asked one";
    RenderFrame();
    RenderFrame();
    EXPECT_EQ(reports, std::vector<bool>{true});
    // Files carry the frame's own number, not their place in the sequence: 1, 3 and 5 exist, while
    // 0, 2, 4 and 6 must not.
    for (int frame = 0; frame < 7; ++frame) {
        const std::string path = dir / ("seq_00000" + std::to_string(frame) + ".png");
        EXPECT_EQ(std::filesystem::exists(path), frame % 2 == 1 && frame <= 5) << path;
    }
}

TEST_F(RenderTest, ScreenshotThatCannotBeWrittenIsReported) {
    std::vector<bool> reports;
    renderer->CaptureScreenshot("/nonexistent-dir/shot.png", 0,
                                [&reports](bool written) { reports.push_back(written); });
    RenderScene([](Scene& scene) { AddCamera(scene); });
    EXPECT_EQ(reports, std::vector<bool>{false});

    // A sequence stops at its first failed frame.
    reports.clear();
    renderer->CaptureScreenshot({"/nonexistent-dir/seq.png", 2, 1, 5},
                                [&reports](bool written) { reports.push_back(written); });
    // Enough frames for all five asked ones; had it gone on after the first failure, there would
    // be more chances to report than the one expected.
    for (int frame = 0; frame < 8; ++frame) RenderFrame();
    EXPECT_EQ(reports, std::vector<bool>{false});
}

}  // namespace
}  // namespace engine::test
