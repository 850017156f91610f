// What reaches the screen: the right pixels for what is in view, nothing for what is not.

#include "engine/log.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

constexpr glm::vec4 kRed{1, 0, 0, 1};

TEST_F(RenderTest, BoxInFrontShowsAtTheCentreWithClearCorners) {
    const Image image = RenderScene([](Scene& scene) {
        AddCamera(scene);
        AddBox(scene, {0, 0, 4}, kRed);
    });
    ASSERT_EQ(image.width, kSize.x);
    ASSERT_EQ(image.height, kSize.y);
    EXPECT_TRUE(Near(Centre(image), Bytes(kRed)));
    // Pixels count from 0, so the last column and row are the size less one; kSize - 1 takes one
    // off both parts for the fourth corner.
    for (glm::ivec2 corner :
         {glm::ivec2(0, 0), glm::ivec2(kSize.x - 1, 0), glm::ivec2(0, kSize.y - 1), kSize - 1}) {
        // Clear corners show that the red at the centre is a box of limited size and not a screen
        // filled with red.
        EXPECT_TRUE(Near(Pixel(image, corner.x, corner.y), Bytes(kClear)))
            << corner.x << "," << corner.y;
    }
}

TEST_F(RenderTest, ScreenIsTheRightWayUp) {
    // Red above the camera's line of sight, green to its right.
    const Image image = RenderScene([](Scene& scene) {
        AddCamera(scene);
        AddBox(scene, {0, 1.2f, 4}, kRed, glm::vec3(0.5f));
        AddBox(scene, {1.2f, 0, 4}, {0, 1, 0, 1}, glm::vec3(0.5f));
    });
    const glm::ivec2 c = kSize / 2;
    // Rows count from the top, so up in the world is a smaller y in the image. The two empty
    // places opposite are checked as well, so a picture that is flipped or mirrored fails.
    EXPECT_TRUE(Near(Pixel(image, c.x, c.y - 12), Bytes(kRed)));
    EXPECT_TRUE(Near(Pixel(image, c.x + 12, c.y), Bytes({0, 1, 0, 1})));
    EXPECT_TRUE(Near(Pixel(image, c.x, c.y + 12), Bytes(kClear)));
    EXPECT_TRUE(Near(Pixel(image, c.x - 12, c.y), Bytes(kClear)));
}

TEST_F(RenderTest, EdgesAreSmoothedByMultisampling) {
    // A diamond: its slanted edges cross pixels part way.
    const Image image = RenderScene([](Scene& scene) {
        AddCamera(scene);
        // Turned by 45 degrees because the edges of an upright box can fall exactly between pixels
        // and show no blending even with multisampling on.
        AddBox(scene, {0, 0, 4}, kRed)->transform().SetLocalEulerAngles({0, 0, 45});
    });
    int partial = 0;
    for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x) {
            const int red = Pixel(image, x, y).r;
            // Full red is 255, so a middling value is a pixel that the box covers in part. The
            // test asks for more than 20 of them, so a few stray ones do not pass.
            if (red > 40 && red < 215) ++partial;
        }
    }
    EXPECT_GT(partial, 20) << "no blended edge pixels: no multisampling";
}

// One way to keep a box off the screen. hide is a plain function pointer, so the lambdas given for
// it cannot capture and get all they may change as arguments.
struct HiddenCase {
    const char* name;
    void (*hide)(Object& box, MeshRenderer& renderer, Camera& camera);
};

// WithParamInterface adds the parameter to the existing fixture, so these tests share the window
// and helpers of the plain ones.
class HiddenBox : public RenderTest, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenBox, IsNotDrawn) {
    const Image image = RenderScene([](Scene& scene) {
        Camera* camera = AddCamera(scene);
        Object* holder = scene.CreateObject("holder");
        MeshRenderer* box = AddBox(scene, {0, 0, 4}, kRed);
        // The holder is there for the case that switches off the parent; the other cases leave it
        // alone.
        box->object().SetParent(holder);
        // Called last, when the scene is complete, so that a case undoes a box that would
        // otherwise show. GetParam is static, which is why the lambda needs no capture.
        GetParam().hide(box->object(), *box, *camera);
    });
    EXPECT_TRUE(Near(Centre(image), Bytes(kClear)));
}

// The name of a case becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores. In the last case the far plane at 2 lies in front of the box at 4.
INSTANTIATE_TEST_SUITE_P(
    Ways, HiddenBox,
    ::testing::Values(HiddenCase{"inactive",
                                 [](Object& o, MeshRenderer&, Camera&) { o.SetActive(false); }},
                      HiddenCase{"parent_inactive", [](Object& o, MeshRenderer&,
                                                       Camera&) { o.parent()->SetActive(false); }},
                      HiddenCase{"renderer_disabled",
                                 [](Object&, MeshRenderer& r, Camera&) { r.enabled = false; }},
                      HiddenCase{"layer_not_in_mask",
                                 [](Object&, MeshRenderer& r, Camera& c) {
                                     r.layer = 3;
                                     // Clears bit 3 and leaves the others set, so the camera still
                                     // sees every layer but the box's.
                                     c.cullingMask = ~(1u << 3);
                                 }},
                      HiddenCase{"behind_the_camera",
                                 [](Object& o, MeshRenderer&, Camera&) {
                                     // The same distance on the other side of the camera. A
                                     // projection without clipping would mirror the box back to
                                     // the centre.
                                     o.transform().SetPosition({0, 0, -4});
                                 }},
                      HiddenCase{"beyond_far_clip",
                                 [](Object&, MeshRenderer&, Camera& c) { c.farClipPlane = 2; }}),
    [](const auto& info) { return std::string(info.param.name); });

struct BlendCase {
    RenderMode mode;
    glm::vec4 expected;  // red at alpha 0.5 over white
};

class BlendOverWhite : public RenderTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(BlendOverWhite, MixesByMode) {
    const Image image = RenderScene([](Scene& scene) {
        AddCamera(scene);
        // A white backdrop behind the front box gives the blend a known colour to mix with.
        AddBox(scene, {0, 0, 8}, glm::vec4(1), {8, 8, 1});
        MeshRenderer* front = AddBox(scene, {0, 0, 4}, {1, 0, 0, 0.5f});
        front->materials[0]->SetRenderMode(GetParam().mode);
    });
    EXPECT_TRUE(Near(Centre(image), Bytes(GetParam().expected)));
}

// Opaque and Cutout show whole red although the alpha is 0.5: the first does not blend, the second
// either keeps a pixel or drops it. Fade mixes by alpha, so green is 0.5 * 0 + 0.5 * 1 = 0.5, and
// red stays 0.5 + 0.5 = 1.
INSTANTIATE_TEST_SUITE_P(Modes, BlendOverWhite,
                         ::testing::Values(BlendCase{RenderMode::Opaque, {1, 0, 0, 1}},
                                           BlendCase{RenderMode::Cutout, {1, 0, 0, 1}},
                                           BlendCase{RenderMode::Fade, {1, 0.5f, 0.5f, 1}},
                                           // Premultiplied: red times 0.5 plus white times 0.5.
                                           BlendCase{RenderMode::Transparent, {1, 0.5f, 0.5f, 1}}));

TEST_F(RenderTest, BlendedSurfacesDrawFarthestFirst) {
    // Whatever order they were made in: far red, then near green, over white.
    for (bool nearFirst : {false, true}) {
        const Image image = RenderScene([nearFirst](Scene& scene) {
            AddCamera(scene);
            AddBox(scene, {0, 0, 10}, glm::vec4(1), {10, 10, 1});
            auto add = [&scene](float z, glm::vec4 color) {
                AddBox(scene, {0, 0, z}, color)->materials[0]->SetRenderMode(RenderMode::Fade);
            };
            // The near box is made either before or after the far one, so an order of drawing that
            // follows creation fails in one of the two rounds.
            if (nearFirst) add(4, {0, 1, 0, 0.5f});
            add(6, {1, 0, 0, 0.5f});
            if (!nearFirst) add(4, {0, 1, 0, 0.5f});
        });
        // Red over white gives {1, 0.5, 0.5}, and green over that gives {0.5, 0.75, 0.25}. Drawn
        // the other way round it would be {0.75, 0.5, 0.25}.
        EXPECT_TRUE(Near(Centre(image), Bytes({0.5f, 0.75f, 0.25f, 1}))) << nearFirst;
    }
}

TEST_F(RenderTest, CutoutLeavesHolesWhereTheTextureIsClear) {
    auto texture = std::make_shared<Texture>();
    texture->path = "test/holes";
    // Left half opaque, right half clear.
    texture->image() = {2, 1, {255, 255, 255, 255, 255, 255, 255, 0}};
    const Image image = RenderScene([texture](Scene& scene) {
        AddCamera(scene);
        MeshRenderer* box = AddBox(scene, {0, 0, 2}, kRed, {2, 2, 0.1f});
        box->materials[0]->mainTexture = texture;
        box->materials[0]->SetRenderMode(RenderMode::Cutout);
    });
    const glm::ivec2 c = kSize / 2;
    // Eight pixels either side of the centre stay away from the seam between the two texels.
    EXPECT_TRUE(Near(Pixel(image, c.x - 8, c.y), Bytes(kRed)));
    EXPECT_TRUE(Near(Pixel(image, c.x + 8, c.y), Bytes(kClear)));
}

// With the rows upside down blue would stand at the top left, and with the columns swapped green
// would, so the four samples together fix both directions.
TEST_F(RenderTest, TexturesShowTheirTopRowAtTheTop) {
    auto texture = std::make_shared<Texture>();
    texture->path = "test/quadrants";
    // Rows top to bottom: red, green / blue, white.
    texture->image() = {2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}};
    const Image image = RenderScene([texture](Scene& scene) {
        AddCamera(scene);
        MeshRenderer* box = AddBox(scene, {0, 0, 2}, glm::vec4(1), {2, 2, 0.1f});
        box->materials[0]->mainTexture = texture;
    });
    const glm::ivec2 c = kSize / 2;
    // Texels are blended at the seams; well inside each quadrant they are pure.
    EXPECT_TRUE(Near(Pixel(image, c.x - 12, c.y - 10), {255, 0, 0, 255}, 40));
    EXPECT_TRUE(Near(Pixel(image, c.x + 12, c.y - 10), {0, 255, 0, 255}, 40));
    // The tolerance of 40 leaves room for a little of the neighbouring texels' colour.
    EXPECT_TRUE(Near(Pixel(image, c.x - 12, c.y + 10), {0, 0, 255, 255}, 40));
    EXPECT_TRUE(Near(Pixel(image, c.x + 12, c.y + 10), {255, 255, 255, 255}, 40));
}

// Puts several kinds of broken input into one frame, side by side, so the test also shows that one
// of them does not stop the others from being drawn.
TEST_F(RenderTest, BadInputDrawsSafely) {
    // Has to exist before the first frame, because the messages counted below are logged while
    // drawing.
    log::Capture captured;
    auto empty = std::make_shared<Texture>();
    empty->path = "test/empty";
    auto broken = std::make_shared<Shader>("broken", "void main() { nonsense; }",
                                           "void main() { o_color = vec4(1); }");
    auto badIndices = std::make_shared<Mesh>("bad indices");
    badIndices->SetVertices(std::vector<Vertex>(3));
    // The mesh has three vertices, 0 to 2, so index 7 points past the end.
    badIndices->SetIndices({0, 1, 7});
    const Image image = RenderScene([&](Scene& scene) {
        AddCamera(scene);
        // Left: a texture without pixels draws untextured.
        AddBox(scene, {-1.2f, 0, 4}, kRed)->materials[0]->mainTexture = empty;
        // Right: a shader that does not compile draws in the fallback colour.
        AddBox(scene, {1.2f, 0, 4}, kRed)->materials[0]->shader = broken;
        // Centre: indices past the vertices draw nothing; a null material is skipped.
        AddBox(scene, {0, 0, 4}, kRed)->mesh = badIndices;
        // Stands behind the box with the bad mesh, so the clear centre checked below proves that
        // neither of the two was drawn.
        AddBox(scene, {0, 0, 5}, kRed)->materials[0] = nullptr;
    });
    const glm::ivec2 c = kSize / 2;
    EXPECT_TRUE(Near(Pixel(image, c.x - 10, c.y), Bytes(kRed)));
    EXPECT_TRUE(Near(Pixel(image, c.x + 10, c.y), Bytes(kFallbackColor)));
    EXPECT_TRUE(Near(Centre(image), Bytes(kClear)));
    EXPECT_EQ(captured.Count("shader \"broken\" failed"), 1);
    // The texture's path and the mesh's name appear in the messages, which lets the test tell one
    // complaint from another.
    EXPECT_EQ(captured.Count("test/empty"), 1);
    EXPECT_EQ(captured.Count("bad indices"), 1);
    // The scene and its faults are unchanged, so a second frame would raise the count if the
    // failure were logged at each draw.
    RenderFrame();
    EXPECT_EQ(captured.Count("shader \"broken\" failed"), 1) << "logged once, not every frame";
}

TEST_F(RenderTest, ChangedVerticesAreDrawnNextFrame) {
    MeshRef mesh = meshes::Box();
    // This first frame's image is not needed. It makes sure that the mesh has been drawn with its
    // old vertices before they change.
    RenderScene([mesh](Scene& scene) {
        AddCamera(scene);
        AddBox(scene, {0, 0, 4}, kRed)->mesh = mesh;
    });
    // Slide the box off to the left, as a cloth moves its vertices.
    for (Vertex& v : mesh->EditVertices()) v.position.x -= 1.5f;
    // Comes after the edits, to announce them. The scene's renderer holds the same mesh through
    // the shared reference, so nothing has to be assigned again.
    mesh->VerticesChanged();
    const Image image = RenderFrame();
    // The centre has to be empty as well: red on the left alone could not rule out a box left in
    // its old place.
    EXPECT_TRUE(Near(Centre(image), Bytes(kClear)));
    EXPECT_TRUE(Near(Pixel(image, kSize.x / 2 - 14, kSize.y / 2), Bytes(kRed)));
}

TEST_F(RenderTest, SceneOutlivesItsContext) {
    RenderScene([](Scene& scene) {
        AddCamera(scene);
        AddBox(scene, {0, 0, 4}, kRed);
    });
    // The window goes and a new one comes, as on a phone that loses its surface.
    renderer.reset();
    // The renderer goes before the window, so that it is torn down while the window it drew into
    // still exists.
    window.reset();
    OpenContext();
    // The scene is not built again, so the picture has to come from what the scene itself kept and
    // not from anything in the old context.
    EXPECT_TRUE(Near(Centre(RenderFrame()), Bytes(kRed)));
}

TEST_F(RenderTest, SpritesFaceTheCameraAndLinesLieOnTheGround) {
    constexpr glm::vec4 kYellow{1, 1, 0, 1};
    constexpr glm::vec4 kCyan{0, 1, 1, 1};
    // Looking down at the ground from above and behind.
    const glm::vec3 eye{0, 6, -6};
    const Image image = RenderScene([&](Scene& scene) {
        // Six up and six back gives a view 45 degrees down, from which a flat line on the ground
        // and an upright sprite can both be seen.
        AddCamera(scene, eye, {0, 0, 0});
        Object* marker = scene.CreateObject("marker");
        marker->transform().SetPosition({-1.5f, 0.5f, 0});
        auto* sprite = marker->AddComponent<SpriteRenderer>();
        sprite->color = kYellow;
        auto* line = scene.CreateObject("path")->AddComponent<LineRenderer>();
        line->alignment = LineRenderer::Alignment::Ground;
        line->width = 0.4f;
        line->color = kCyan;
        // Runs along z at x = 1, a centimetre above the ground. At a width of 0.4 it reaches 0.2
        // to either side, which leaves room around the pixel tested.
        line->points = {{1, 0.01f, -2}, {1, 0.01f, 2}};
    });
    // The camera was made inside the builder, so it is looked up by name in the scene that is
    // still loaded.
    const Camera* camera = Scenes::Find("camera")->GetComponent<Camera>();
    // The camera works out where the world points show, so the test holds no pixel numbers that
    // depend on the view.
    const glm::vec3 spriteAt = camera->WorldToScreenPoint({-1.5f, 0.5f, 0});
    const glm::vec3 lineAt = camera->WorldToScreenPoint({1, 0, 0});
    // Screen points count down from the top as image rows do, so they can index the image directly
    // once cut to whole pixels.
    EXPECT_TRUE(Near(Pixel(image, int(spriteAt.x), int(spriteAt.y)), Bytes(kYellow)));
    EXPECT_TRUE(Near(Pixel(image, int(lineAt.x), int(lineAt.y)), Bytes(kCyan)));
}

}  // namespace
}  // namespace engine::test
