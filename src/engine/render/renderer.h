#pragma once
// Draws the loaded scenes at the end of each frame: every active camera in ascending depth,
// each with the sun's shadows fitted to it, opaque queues front to back, then blended queues
// back to front. Cameras without a target draw into the screen target (multisampled where the
// context allows), which is then shown in the window. While game time stands still (a paused
// match) the cameras' picture is drawn once and kept: only the overlays are drawn again.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/draw_pass.h"
#include "engine/render/frame_profile.h"
#include "engine/render/overlay.h"
#include "engine/render/render_target.h"
#include "engine/render/renderable.h"
#include "engine/render/screenshot_plan.h"
#include "engine/render/shadow_map.h"
#include "engine/render/still_view.h"
#include "engine/render/texture_cache.h"
#include "engine/render_hook.h"
#include "engine/resources.h"

namespace engine {

class Camera;
class Light;
class Object;
class Window;

class Renderer : public RenderHook {
  public:
    explicit Renderer(Window& window);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // DrawFrame, a screenshot if one is due, then present.
    void Render() override;
    // Every camera, then the screen into the window's framebuffer; does not present.
    void DrawFrame();
    // The last frame's screen, top row first.
    Image ReadScreen() const { return _screen.ReadPixels(); }
    const FrameProfile& profile() const { return _profile; }
    // Frames drawn, and frames that showed the same still picture again and so were not.
    int64_t framesDrawn() const { return _framesDrawn; }
    int64_t framesKept() const { return _framesKept; }

    // Overlays draw over the cameras in the order added; the renderer does not own them.
    void AddOverlay(Overlay* overlay);
    void RemoveOverlay(Overlay* overlay);

    // At each of the plan's frames (counted from 0, the first frame drawn) writes the screen as a
    // PNG; calls done once, after the last capture or at the first that could not be written, with
    // whether all were written.
    void CaptureScreenshot(ScreenshotPlan plan, std::function<void(bool)> done);
    // One frame, written to path.
    void CaptureScreenshot(std::string path, int64_t frame, std::function<void(bool)> done) {
        CaptureScreenshot({std::move(path), frame}, std::move(done));
    }

  private:
    struct Visible {
        uint32_t item;
        int queue;
        float depth;  // along the camera's forward
    };

    // Whether this frame can differ from the last one drawn: a 3D view with something in it,
    // a new overlay picture, a new size or a screenshot to take. Else the window keeps it.
    // After Gather.
    bool FrameChanged();
    // The cameras, renderables and light of the loaded scenes, once a frame.
    void Gather();
    // DrawFrame's drawing, after Gather; the frame's CPU time counts from start.
    void DrawGathered(std::chrono::steady_clock::time_point start);
    void GatherObject(Object& object);
    // In ascending depth; a camera's depth may change without its scene changing.
    void SortCameras();
    void DrawCamera(Camera& camera);
    void DrawShadows(Camera& camera, PassValues& values);
    void PresentScreen();
    // While game time stands still the cameras' first picture is kept and shown again, until
    // the size or the cameras change.
    bool HoldsStill(glm::ivec2 size) const;
    void TakeScreenshotIfDue();

    Window& _window;
    RenderTarget _screen;
    TextureCache _textures;
    ShadowMap _shadowMap;
    DrawPass _pass{_textures};
    FrameProfile _profile;
    int64_t _framesDrawn = 0;
    int64_t _framesKept = 0;
    struct Still {
        glm::ivec2 size{0};
        std::vector<uint64_t> overlays;
        std::vector<glm::vec4> clears;
        bool operator==(const Still&) const = default;
    };
    std::optional<Still> _lastStill;  // the last frame drawn, when its 3D views were empty
    StillView _still;
    std::vector<Camera*> _stillCameras;  // the cameras that drew it

    // Gathered again when the components or their switches change.
    bool _gathered = false;
    uint64_t _gatheredComponents = 0;
    uint64_t _gatheredActivity = 0;
    std::vector<Camera*> _cameras;
    std::vector<Renderable*> _renderables;
    Light* _light = nullptr;
    std::vector<DrawItem> _items;
    std::vector<Overlay*> _overlays;
    std::vector<Visible> _visible;

    ScreenshotPlan _screenshots{.count = 0};  // none until asked
    int64_t _screenshotsTaken = 0;
    std::function<void(bool)> _screenshotDone;
};

}  // namespace engine
