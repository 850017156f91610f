#pragma once
// Tests that draw real frames: an offscreen GL context (SDL's offscreen driver, EGL), a
// renderer on it and a loop at 0.02 s per frame. Skipped only when no context can be made.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "engine/app_loop.h"
#include "engine/object.h"
#include "engine/render/builtin_shaders.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_quality.h"
#include "engine/scene.h"
#include "engine/window.h"

namespace engine::test {

constexpr glm::ivec2 kSize{64, 48};
constexpr glm::vec4 kClear{0, 0, 0.25f, 1};

// x right, y down, from the top-left pixel.
inline glm::ivec4 Pixel(const Image& image, int x, int y) {
    const size_t at = (size_t(y) * size_t(image.width) + size_t(x)) * 4;
    return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
}
inline glm::ivec4 Centre(const Image& image) {
    return Pixel(image, image.width / 2, image.height / 2);
}
inline glm::ivec4 Bytes(const glm::vec4& color) {
    return glm::ivec4(glm::round(color * 255.0f));
}

// By default at the origin looking along +z.
inline Camera* AddCamera(Scene& scene, glm::vec3 position = glm::vec3(0),
                         glm::vec3 target = {0, 0, 1}) {
    Object* object = scene.CreateObject("camera");
    object->transform().SetPosition(position);
    object->transform().LookAt(target);
    auto* camera = object->AddComponent<Camera>();
    camera->backgroundColor = kClear;
    return camera;
}

// Unlit, so its pixels are exactly its colour.
inline MeshRenderer* AddBox(Scene& scene, glm::vec3 position, glm::vec4 color,
                            glm::vec3 size = glm::vec3(1)) {
    Object* object = scene.CreateObject("box");
    object->transform().SetPosition(position);
    auto material = std::make_shared<Material>("box", color);
    material->shader = shaders::Unlit();
    return object->AddComponent<MeshRenderer>(meshes::Box(size),
                                              std::vector<MaterialRef>{material});
}

// Every drawn frame sets the camera's screen size to the window's; this puts back the size the
// test started with, so that the tests after it see the usual screen.
class KeepScreenSize {
  public:
    KeepScreenSize() : _size(Camera::screenSize()) {}
    ~KeepScreenSize() { Camera::SetScreenSize(_size); }
    KeepScreenSize(const KeepScreenSize&) = delete;
    KeepScreenSize& operator=(const KeepScreenSize&) = delete;

  private:
    glm::ivec2 _size;
};

class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override { OpenContext(); }

    void OpenContext(bool glesOnly = false) {
        // Full resolution, whatever graphics level an earlier test left.
        TextureQuality::SetLimit(0);
        std::string error;
        window = Window::Open({"render test", kSize, true, glesOnly}, error);
        if (!window) GTEST_SKIP() << "no GL context can be made here: " << error;
        renderer = std::make_unique<Renderer>(*window);
        LoopSettings settings;
        settings.fixedFrameDelta = 0.02;
        if (!loop) loop = std::make_unique<AppLoop>(settings);
        loop->SetRenderer(renderer.get());
    }

    // Loads the scene, runs a frame and gives back the screen.
    Image RenderScene(SceneBuilder builder) {
        Scenes::Register("render test", std::move(builder));
        Scenes::Load("render test");
        return RenderFrame();
    }
    Image RenderFrame() {
        loop->RunFrame();
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        return renderer->ReadScreen();
    }

    KeepScreenSize keepScreenSize;
    // Window first: destroyed last, after the loop has freed the scenes.
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<AppLoop> loop;
};

// Channel by channel within the tolerance.
inline ::testing::AssertionResult Near(const glm::ivec4& actual, const glm::ivec4& expected,
                                       int tolerance = 3) {
    const glm::ivec4 d = glm::abs(actual - expected);
    if (std::max({d.r, d.g, d.b}) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << actual.r << ", " << actual.g << ", " << actual.b << "), expected ("
           << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

}  // namespace engine::test
