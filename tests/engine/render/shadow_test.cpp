// The sun's shadows: they fall where the light says, darken only direct light, and leave open
// ground evenly lit (no acne).

#include "engine/render/light.h"
#include "render_fixture.h"

namespace engine::test {
namespace {

// A box floating 1.5 above white ground, the sun shining down and along +x: the shadow of its
// centre lands at (0.75, 0, 0).
void FloatingBoxUnderTheSun(Scene& scene, bool shadows) {
    AddCamera(scene, {0, 8, -8}, {0, 0, 0});
    Object* sun = scene.CreateObject("sun");
    sun->transform().LookAt({1, -2, 0});
    auto* light = sun->AddComponent<Light>();
    light->shadows = shadows;
    auto white = std::make_shared<Material>("ground", glm::vec4(1));
    scene.CreateObject("ground")->AddComponent<MeshRenderer>(meshes::Plane({20, 20}, {4, 4}),
                                                             std::vector<MaterialRef>{white});
    Object* box = scene.CreateObject("box");
    box->transform().SetPosition({0, 1.5f, 0});
    box->AddComponent<MeshRenderer>(meshes::Box(), std::vector<MaterialRef>{white});
}

class ShadowTest : public RenderTest {
  protected:
    float Brightness(const Image& image, glm::vec3 ground) const {
        const glm::vec3 at =
            Scenes::Find("camera")->GetComponent<Camera>()->WorldToScreenPoint(ground);
        const glm::ivec4 p = Pixel(image, int(at.x), int(at.y));
        return float(p.r + p.g + p.b) / 3.0f;
    }
};

TEST_F(ShadowTest, BoxDarkensTheGroundWhereTheSunPutsItsShadow) {
    const Image image = RenderScene([](Scene& scene) { FloatingBoxUnderTheSun(scene, true); });
    const float shadowed = Brightness(image, {0.75f, 0, 0});
    const float open = Brightness(image, {-0.75f, 0, 0});
    EXPECT_LT(shadowed, open * 0.7f) << "shadowed " << shadowed << ", open " << open;
    // Open ground around the box is lit evenly: self-shadowing would stripe it.
    for (glm::vec3 elsewhere :
         {glm::vec3(-3, 0, -2), glm::vec3(-2, 0, 3), glm::vec3(3, 0, -3), glm::vec3(4, 0, 3)}) {
        EXPECT_NEAR(Brightness(image, elsewhere), open, 12) << elsewhere.x << "," << elsewhere.z;
    }
}

TEST_F(ShadowTest, WithoutShadowsTheGroundUnderTheBoxIsLit) {
    const Image image = RenderScene([](Scene& scene) { FloatingBoxUnderTheSun(scene, false); });
    EXPECT_NEAR(Brightness(image, {0.75f, 0, 0}), Brightness(image, {-0.75f, 0, 0}), 12);
}

}  // namespace
}  // namespace engine::test
