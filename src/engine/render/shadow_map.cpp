/*
 * Fits an orthographic light view around the stretch of the camera's view that receives shadows,
 * and owns the depth texture drawn from it. Fit computes the matrix and texel size without
 * touching GL; BeginDrawing makes or reuses the texture and framebuffer and leaves them bound and
 * cleared. Both need the same resolution, or the texel size would not match the map.
 */
#include "engine/render/shadow_map.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/log.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"

namespace engine {
namespace {

// Casters this far beyond the fitted sphere, towards the sun, still throw shadows into it.
constexpr float kCasterReach = 60;

}  // namespace

// Encloses the view slice in a sphere, whose radius does not depend on where the camera looks.
void ShadowMap::Fit(const Light& light, const Camera& camera) {
    const int resolution = std::clamp(light.shadowResolution, 64, 8192);
    const float nearClip = std::max(camera.nearClipPlane, 1e-3f);
    // Needs a farClipPlane of at least twice nearClip, as std::clamp requires ordered bounds.
    const float farClip = std::clamp(light.shadowDistance, nearClip * 2, camera.farClipPlane);
    const glm::mat4 slice =
        glm::perspective(glm::radians(std::clamp(camera.verticalFieldOfView(), 1.0f, 179.0f)),
                         camera.aspect(), nearClip, farClip) *
        camera.renderViewMatrix();
    const glm::mat4 toWorld = glm::inverse(slice);
    glm::vec3 corners[8];
    glm::vec3 center(0);
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the corner of the clip cube: 5 gives (1, -1, 1).
        const glm::vec4 p = toWorld * glm::vec4(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1, 1);
        corners[i] = glm::vec3(p) / p.w;
        center += corners[i] / 8.0f;
    }
    float radius = 0;
    for (const glm::vec3& c : corners) radius = std::max(radius, glm::length(c - center));
    // Steps of 1/16 m: the box keeps its size while the camera moves.
    radius = std::ceil(radius * 16) / 16;

    glm::vec3 direction = light.direction();
    direction = glm::length(direction) > 0 ? glm::normalize(direction) : glm::vec3(0, -1, 0);
    // lookAt breaks down when up is parallel to the direction, so a nearly vertical sun uses z.
    const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 lightView = glm::lookAt(glm::vec3(0), direction, up);
    _texelSize = radius * 2 / static_cast<float>(resolution);
    glm::vec3 c = glm::vec3(lightView * glm::vec4(center, 1));
    // Snaps the centre to whole texels so shadow edges do not shimmer as the camera moves. With
    // radius 32 and resolution 2048 a texel is 0.03125, and 10.05 becomes 10.03125.
    c.x = std::floor(c.x / _texelSize) * _texelSize;
    c.y = std::floor(c.y / _texelSize) * _texelSize;
    // The view looks down -z: depth is -z.
    const glm::mat4 projection = glm::ortho(c.x - radius, c.x + radius, c.y - radius, c.y + radius,
                                            -c.z - radius - kCasterReach, -c.z + radius);
    _viewProjection = projection * lightView;
}

bool ShadowMap::BeginDrawing(int resolution) {
    resolution = std::clamp(resolution, 64, 8192);
    if (!_texture.live() || resolution != _resolution || !_framebuffer.live()) {
        _texture.Reset();
        _framebuffer.Reset();
        glBindTexture(GL_TEXTURE_2D, _texture.Make());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0,
                     GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Lets a sampler2DShadow return the result of the depth comparison instead of the depth.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Make());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture.id(),
                               0);
        const GLenum none = GL_NONE;
        // There is no colour attachment, so colour drawing and reading are turned off.
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            log::Exception("shadow map could not be made; drawing without shadows");
            _texture.Reset();
            _framebuffer.Reset();
            return false;
        }
        _resolution = resolution;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.id());
    glViewport(0, 0, resolution, resolution);
    // With depth writes off, the clear would do nothing.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    return true;
}

}  // namespace engine
