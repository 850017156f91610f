/*
 * Turns the loaded scenes into the picture shown in the window. Gather flattens the object trees
 * into lists of cameras and renderables plus one light, FrameChanged decides whether the lists
 * need drawing at all, and DrawGathered draws cameras and then overlays into the screen target
 * before blitting it to the window's framebuffer. The lists hold raw pointers into the scenes, so
 * Gather has to run before they are read. _items and _visible are scratch space refilled for each
 * camera, with _visible pointing into _items by index.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <chrono>

#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/activity.h"
#include "engine/frame_profiler.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/light.h"
#include "engine/render/png.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/window.h"

namespace engine {
namespace {

constexpr int kScreenSamples = 4;
// How often GPU copies of textures the game dropped are freed.
constexpr int64_t kTextureSweepFrames = 600;

// Approximates sRGB decoding with a 2.2 power, so 0.5 becomes about 0.218. Negative channels are
// raised to 0 first, since a fractional power of a negative number is undefined.
glm::vec3 ToLinear(const glm::vec3& color) {
    return glm::pow(glm::max(color, glm::vec3(0)), glm::vec3(2.2f));
}

// The clamp keeps the shift inside 32 bits, beyond which it would be undefined: layer 40 counts as
// 31 and layer -1 as 0.
uint32_t LayerBit(int layer) {
    return 1u << std::clamp(layer, 0, 31);
}

}  // namespace

Renderer::Renderer(Window& window)
    : _window(window), _screen(window.drawableSize(), kScreenSamples) {}

// The clock starts before Gather so that the profile includes gathering. A kept frame is not
// presented and does not advance _framesDrawn, which also numbers the screenshots.
void Renderer::Render() {
    const auto start = std::chrono::steady_clock::now();
    Gather();
    if (!FrameChanged()) {
        ++_framesKept;
        return;
    }
    DrawGathered(start);
    TakeScreenshotIfDue();
    _window.Present();
}

// Builds a Still describing this frame and compares it with the last one. The lists in it are
// filled completely even when movement is already certain, because the next frame may be compared
// with them.
bool Renderer::FrameChanged() {
    Still still;
    still.size = _window.drawableSize();
    // Outstanding captures count as movement, so frames go on being drawn and numbered until the
    // plan is through.
    bool moving = _screenshotsTaken < _screenshots.count || _window.TakeDamaged();
    const bool held = HoldsStill(still.size);
    for (Camera* camera : _cameras) {
        // -1 marks a camera that does not clear colour, so switching the flag or the background
        // colour makes the Still differ.
        still.clears.push_back(camera->clearFlags == ClearFlags::Color ? camera->backgroundColor
                                                                       : glm::vec4(-1));
        if (moving || held) continue;
        const glm::mat4 eye = camera->transform().renderToWorld();
        const RenderView view{glm::vec3(eye[3]), glm::quat_cast(glm::mat3(eye))};
        // Borrowed as scratch here; DrawCamera collects its own draws again. One draw from one
        // renderable settles the question, so the search stops there.
        _items.clear();
        for (Renderable* renderable : _renderables) {
            if (camera->cullingMask & LayerBit(renderable->layer)) {
                renderable->CollectDraws(view, _items);
            }
            if (!_items.empty()) break;
        }
        // Anything in a 3D view may move without the scene telling: it is drawn every frame.
        moving = !_items.empty();
    }
    for (Overlay* overlay : _overlays) still.overlays.push_back(overlay->Prepare());
    if (moving) {
        // Drawn while game time stands still, the views are kept: the frames after it show
        // the same picture until an overlay changes.
        if (Time::timeScale() == 0) {
            _lastStill = std::move(still);
        } else {
            // An empty optional equals no Still, so the first quiet frame after movement is drawn
            // once before frames are kept.
            _lastStill.reset();
        }
        return true;
    }
    if (_lastStill == still) return false;
    _lastStill = std::move(still);
    return true;
}

// Draws unconditionally: FrameChanged is not asked and _lastStill stays as it was.
void Renderer::DrawFrame() {
    const auto start = std::chrono::steady_clock::now();
    Gather();
    DrawGathered(start);
}

void Renderer::DrawGathered(std::chrono::steady_clock::time_point start) {
    _profile = {};
    Camera::SetScreenSize(_window.size());
    _screen.SetSize(_window.drawableSize());
    // Gather may have returned early with the old order, so the depths are compared again.
    // HoldsStill compares the lists in order, so a changed order ends the hold too.
    SortCameras();
    const bool frozen = Time::timeScale() == 0;
    if (HoldsStill(_screen.size())) {
        // Targets of cameras with one keep what these cameras last drew into them.
        if (_screen.BindForDrawing()) _still.Draw();
    } else {
        // If no camera draws to the screen, the target would still show an older picture beneath
        // the overlays, so it is cleared to black instead.
        bool screenDrawn = false;
        for (Camera* camera : _cameras) {
            DrawCamera(*camera);
            screenDrawn = screenDrawn || !camera->targetTexture;
        }
        if (!screenDrawn && _screen.BindForDrawing()) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        }
        // Kept before the overlays are drawn, so that the still holds the cameras' picture alone
        // and fresh overlays can go over it. Resolve comes first because a multisampled target
        // cannot be read without it.
        if (frozen) {
            _screen.Resolve();
            _still.Keep(_screen);
            _stillCameras = _cameras;
        }
    }
    // Once time runs again the kept picture is out of date, and the next pause has to draw its
    // own.
    if (!frozen) _still.Drop();
    if (!_overlays.empty() && _screen.BindForDrawing()) {
        for (Overlay* overlay : _overlays) overlay->DrawOverlay(_textures, _screen.size());
    }
    _screen.Resolve();
    PresentScreen();
    // Counts drawn frames, not kept ones: the sweep runs at 600, 1200 and so on.
    if (++_framesDrawn % kTextureSweepFrames == 0) _textures.DropUnused();
    _profile.cpuMilliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    FrameProfiler::CountDraws(_profile.drawCalls, _profile.triangles);
}

// Cameras are compared by address and order, not by pose.
bool Renderer::HoldsStill(glm::ivec2 size) const {
    return Time::timeScale() == 0 && _still.Holds(size) && _stillCameras == _cameras;
}

// Null and overlays already in the list are ignored, so adding one twice neither draws it twice
// nor moves it. The pointer is kept until RemoveOverlay, so the overlay must stay alive until
// then.
void Renderer::AddOverlay(Overlay* overlay) {
    if (overlay && std::find(_overlays.begin(), _overlays.end(), overlay) == _overlays.end()) {
        _overlays.push_back(overlay);
    }
}

void Renderer::RemoveOverlay(Overlay* overlay) {
    std::erase(_overlays, overlay);
}

// Replaces a plan still in progress, whose callback is then dropped without being called.
void Renderer::CaptureScreenshot(ScreenshotPlan plan, std::function<void(bool)> done) {
    _screenshots = std::move(plan);
    _screenshotsTaken = 0;
    _screenshotDone = std::move(done);
}

void Renderer::Gather() {
    // What is gathered changes only with the components or what is switched on: a match's
    // thousands of objects are walked again only then.
    const uint64_t components = Scenes::componentChangeCount();
    if (_gathered && components == _gatheredComponents && activity::changes == _gatheredActivity) {
        return;
    }
    _gathered = true;
    _gatheredComponents = components;
    _gatheredActivity = activity::changes;
    _cameras.clear();
    _renderables.clear();
    _light = nullptr;
    for (Scene* scene : Scenes::loaded()) {
        for (Object* root : scene->roots()) GatherObject(*root);
    }
    SortCameras();
}

void Renderer::SortCameras() {
    // Few cameras, and ties keep scene order: an insertion sort, without allocating.
    for (size_t i = 1; i < _cameras.size(); ++i) {
        // The strict comparison leaves equal depths where they are. Depths 0, 5, 1 need one swap,
        // of 5 and 1, and the walk stops at 0.
        for (size_t j = i; j > 0 && _cameras[j - 1]->depth > _cameras[j]->depth; --j) {
            std::swap(_cameras[j - 1], _cameras[j]);
        }
    }
}

// Walks depth first. An inactive or destroyed object hides its whole subtree, while a disabled
// component is skipped alone.
void Renderer::GatherObject(Object& object) {
    if (!object.activeSelf() || object.destroyed()) return;
    for (const auto& component : object.components()) {
        if (!component->enabled) continue;
        if (auto* renderable = dynamic_cast<Renderable*>(component.get())) {
            _renderables.push_back(renderable);
        } else if (auto* camera = dynamic_cast<Camera*>(component.get())) {
            _cameras.push_back(camera);
        } else if (auto* light = dynamic_cast<Light*>(component.get())) {
            // The first enabled light in walk order lights everything; later ones are ignored.
            if (!_light) _light = light;
        }
    }
    for (Object* child : object.children()) GatherObject(*child);
}

void Renderer::DrawCamera(Camera& camera) {
    RenderTarget& target = camera.targetTexture ? *camera.targetTexture : _screen;
    const glm::mat4 eye = camera.transform().renderToWorld();
    const RenderView view{glm::vec3(eye[3]), glm::quat_cast(glm::mat3(eye))};
    // Collected without frustum culling, because something outside the camera's view may still
    // cast a shadow into it.
    _items.clear();
    for (Renderable* renderable : _renderables) {
        if (camera.cullingMask & LayerBit(renderable->layer)) {
            renderable->CollectDraws(view, _items);
        }
    }

    PassValues values;
    // Upside down into the target: see RenderTarget.
    values.viewProjection = glm::scale(glm::mat4(1), glm::vec3(1, -1, 1)) *
                            camera.projectionMatrix() * camera.renderViewMatrix();
    values.cameraPosition = view.position;
    values.time = Time::renderTime();
    if (_light) {
        values.lightDirection = glm::normalize(_light->direction());
        values.lightColor = ToLinear(_light->color) * std::max(_light->intensity, 0.0f);
        values.ambientSky = ToLinear(_light->ambientSky);
        values.ambientGround = ToLinear(_light->ambientGround);
        if (_light->shadows) DrawShadows(camera, values);
    } else {
        // No sun: surfaces show their own colours.
        values.lightColor = glm::vec3(0);
    }

    // Bound after the shadow pass, which binds its own framebuffer and sets its own viewport.
    if (!target.BindForDrawing()) return;
    // glClear leaves depth untouched while depth writes are off, so they are switched on first.
    glDepthMask(GL_TRUE);
    if (camera.clearFlags == ClearFlags::Color) {
        const glm::vec4& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags == ClearFlags::Depth) {
        // Colour is left alone, so this camera draws over what earlier ones put in the same
        // target.
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    const Frustum frustum(values.viewProjection);
    const glm::vec3 forward = camera.transform().forward();
    _visible.clear();
    for (size_t i = 0; i < _items.size(); ++i) {
        const DrawItem& item = _items[i];
        if (!frustum.Intersects(item.worldBounds)) continue;
        // Distance along the view direction to the centre of the bounds, not straight-line
        // distance to the eye.
        const float depth = glm::dot(item.worldBounds.center() - view.position, forward);
        _visible.push_back({static_cast<uint32_t>(i), item.material->renderQueue, depth});
    }
    // Near opaque surfaces go first so the depth test can reject what they hide; blended ones need
    // what lies behind them already drawn. Depths 2 and 7 are drawn as 2, 7 in an opaque queue and
    // as 7, 2 in a blended one.
    std::sort(_visible.begin(), _visible.end(), [](const Visible& a, const Visible& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        return a.queue <= render_queue::kLastOpaqueQueue ? a.depth < b.depth : a.depth > b.depth;
    });
    glFrontFace(GL_CCW);
    _pass.Begin(values, _profile);
    for (const Visible& v : _visible) _pass.Draw(_items[v.item]);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    target.Resolve();
    ++_profile.cameras;
}

// Fills the shadow fields of values only once the map is drawn; if the map cannot be made, they
// keep their defaults and the camera is drawn anyway.
void Renderer::DrawShadows(Camera& camera, PassValues& values) {
    _shadowMap.Fit(*_light, camera);
    if (!_shadowMap.BeginDrawing(_light->shadowResolution)) return;
    PassValues depth;
    depth.viewProjection = _shadowMap.viewProjection();
    depth.depthOnly = true;
    const Frustum frustum(depth.viewProjection);
    // Pushed back by the surface's slope, against shadow acne.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    _pass.Begin(depth, _profile);
    for (const DrawItem& item : _items) {
        // Tested against the light's box rather than the camera's frustum. Blended materials cast
        // no shadow.
        if (item.castShadows && !item.material->blended() && frustum.Intersects(item.worldBounds)) {
            _pass.Draw(item);
        }
    }
    // The offset is global GL state and would otherwise shift the camera's own draws as well.
    glDisable(GL_POLYGON_OFFSET_FILL);

    // The same clamp as in ShadowMap, so that the texel size matches the texture really made.
    const float resolution = static_cast<float>(std::clamp(_light->shadowResolution, 64, 8192));
    values.shadowTexture = _shadowMap.texture();
    values.lightViewProjection = _shadowMap.viewProjection();
    // Softness becomes a distance in texture coordinates: 2 at a resolution of 2048 gives about
    // 0.00098. The normal offset is one and a half texels in world units, and the final 1 switches
    // shadows on.
    values.shadowParams = {std::max(_light->shadowSoftness, 0.0f) / resolution,
                           std::clamp(_light->shadowStrength, 0.0f, 1.0f),
                           _shadowMap.texelSize() * 1.5f, 1};
}

void Renderer::PresentScreen() {
    // The resolved framebuffer is used because GLES does not allow a multisampled blit to flip or
    // scale. An id of 0 would name the window itself, so there is nothing to copy.
    const GLuint source = _screen.resolvedFramebuffer();
    if (source == 0) return;
    const glm::ivec2 from = _screen.size();
    const glm::ivec2 to = _window.drawableSize();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Turned the right way up again.
    glBlitFramebuffer(0, 0, from.x, from.y, 0, to.y, to.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Runs after DrawGathered has raised _framesDrawn, so the frame just drawn is number _framesDrawn
// - 1. With firstFrame 10 and every 5, captures happen when the counter reads 11, 16, 21.
void Renderer::TakeScreenshotIfDue() {
    if (_screenshotsTaken >= _screenshots.count) return;
    const int64_t frame = _screenshots.Frame(_screenshotsTaken);
    // Frames drawn, not logic ticks: a frame between two ticks is a picture of its own.
    if (_framesDrawn - 1 != frame) return;
    const std::string path = _screenshots.PathFor(frame);
    const bool written = WritePng(ReadScreen(), path);
    if (written) log::Info("screenshot written to " + path);
    // A failed write ends the plan.
    _screenshotsTaken = written ? _screenshotsTaken + 1 : _screenshots.count;
    // Since a failure ends the plan, a last capture that was written means all of them were.
    if (_screenshotsTaken >= _screenshots.count && _screenshotDone) _screenshotDone(written);
}

}  // namespace engine
