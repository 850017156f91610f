/*
 * Submits the items of a pass to GL, remembering the program, texture, blending, depth writing and
 * culling last set so that a repeated state costs no call. Begin has to run before Draw: it stores
 * the shared values, forgets the remembered state and takes a new stamp. Draw then picks a
 * program, uploads the shared values if that program lacks this stamp, sets the item's own values
 * and state, and issues the triangles. The memory holds only as long as no other code changes
 * those states between draws.
 */
#include "engine/render/draw_pass.h"

#include <algorithm>

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/builtin_shaders.h"

namespace engine {

void DrawPass::Begin(const PassValues& values, FrameProfile& profile) {
    // One counter serves all DrawPass objects because the stamp is stored in programs they share.
    // With a counter in each object, two passes could carry the same number and the second would
    // draw with the first one's values.
    static uint64_t stamps = 0;
    _values = values;
    _profile = &profile;
    _stamp = ++stamps;
    // GL state may have been changed elsewhere since the last pass. Unknown and -1 match no state
    // a draw asks for, so the first draw sets blending, depth writing and culling afresh.
    _program = 0;
    _texture = 0;
    _blend = Blend::Unknown;
    _depthWrite = -1;
    _cull = -1;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, values.shadowTexture);
    // Unit 0 is left active because Draw binds its textures without selecting a unit, and would
    // otherwise replace the shadow map on unit 1.
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glCullFace(GL_BACK);
}

ShaderProgram* DrawPass::ChooseProgram(const DrawItem& item, glm::vec4& color, bool& fallback) {
    // An item with both instances and bones takes the instanced variant.
    const auto variant = item.instanceCount > 0 ? Shader::Variant::Instanced
                         : item.bones           ? Shader::Variant::Skinned
                                                : Shader::Variant::Plain;
    const Material& material = *item.material;
    color = material.color;
    fallback = false;
    // The material's own shader is passed over here, so a vertex stage that moves vertices has no
    // effect on the depth drawn.
    if (_values.depthOnly) return shaders::ShadowCaster()->Program(variant);
    const ShaderRef& shader = material.shader ? material.shader : shaders::Lit();
    if (ShaderProgram* program = shader->Program(variant)) return program;
    // The material's shader gave no program for this variant. The item is still drawn, unlit in
    // kFallbackColor, and the flag makes Draw keep the white texture so the material's picture
    // does not tint it.
    fallback = true;
    color = kFallbackColor;
    return shaders::Unlit()->Program(variant);
}

void DrawPass::Draw(const DrawItem& item) {
    const Material& material = *item.material;
    glm::vec4 color;
    bool fallback;
    ShaderProgram* program = ChooseProgram(item, color, fallback);
    if (!program) return;
    const ShaderUniforms& u = program->uniforms;
    if (program->id != _program) {
        glUseProgram(program->id);
        _program = program->id;
    }
    // Uniform values stay with a GL program when another is in use, so one upload per program is
    // enough for the whole pass, even if draws switch back and forth.
    if (program->passStamp != _stamp) {
        program->passStamp = _stamp;
        glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(_values.viewProjection));
        glUniform3fv(u.cameraPosition, 1, glm::value_ptr(_values.cameraPosition));
        glUniform3fv(u.lightDirection, 1, glm::value_ptr(_values.lightDirection));
        glUniform3fv(u.lightColor, 1, glm::value_ptr(_values.lightColor));
        glUniform3fv(u.ambientSky, 1, glm::value_ptr(_values.ambientSky));
        glUniform3fv(u.ambientGround, 1, glm::value_ptr(_values.ambientGround));
        glUniformMatrix4fv(u.lightViewProjection, 1, GL_FALSE,
                           glm::value_ptr(_values.lightViewProjection));
        glUniform4fv(u.shadowParams, 1, glm::value_ptr(_values.shadowParams));
        glUniform1f(u.time, _values.time);
    }
    // The inverse transpose keeps normals perpendicular under uneven scaling: a scale of (2, 1, 1)
    // becomes (0.5, 1, 1) for normals.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
    glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    if (item.bones) {
        // Bones past kMaxSkinBones are not sent.
        glUniformMatrix4fv(u.bones, std::min(item.boneCount, kMaxSkinBones), GL_FALSE,
                           glm::value_ptr(item.bones[0]));
    }
    glUniform4fv(u.color, 1, glm::value_ptr(color));
    const RenderMode mode = material.renderMode();
    // Outside cutout mode the cutoff lies below the 0 to 1 range of alpha.
    glUniform1f(u.alphaCutoff, mode == RenderMode::Cutout ? material.alphaCutoff : -1.0f);
    glUniform1f(u.premultiply, mode == RenderMode::Transparent ? 1.0f : 0.0f);

    GLuint texture = _textures.White();
    if (!fallback) {
        // A render texture takes precedence over the main texture, but one whose colour texture is
        // still 0 gives way to it.
        if (material.renderTexture && material.renderTexture->colorTexture() != 0) {
            texture = material.renderTexture->colorTexture();
        } else {
            texture = _textures.GetForScene(material.mainTexture);
        }
    }
    if (texture != _texture) {
        glBindTexture(GL_TEXTURE_2D, texture);
        _texture = texture;
    }

    if (_values.depthOnly) {
        SetBlend(Blend::Off);
    } else if (mode == RenderMode::Fade) {
        SetBlend(Blend::Alpha);
    } else if (mode == RenderMode::Transparent) {
        SetBlend(Blend::Premultiplied);
    } else {
        SetBlend(Blend::Off);
    }
    // Blended surfaces leave depth unwritten so that they do not hide what is drawn behind them
    // later. In the depth-only pass they do write it, as depth is all that pass produces.
    const int depthWrite = material.blended() && !_values.depthOnly ? 0 : 1;
    if (depthWrite != _depthWrite) {
        glDepthMask(depthWrite ? GL_TRUE : GL_FALSE);
        _depthWrite = depthWrite;
    }
    const int cull = material.doubleSided ? 0 : 1;
    if (cull != _cull) {
        if (cull) {
            glEnable(GL_CULL_FACE);
        } else {
            glDisable(GL_CULL_FACE);
        }
        _cull = cull;
    }

    // An item's own vertex array stands in for the mesh's. Without one the mesh binds itself, and
    // if that fails the item is dropped and not counted.
    if (item.vertexArray != 0) {
        glBindVertexArray(item.vertexArray);
    } else if (!item.mesh->Bind()) {
        return;
    }
    // With an element buffer bound, GL reads this pointer as a byte offset. Indices take 4 bytes,
    // so an indexStart of 6 gives 24.
    const auto* offset =
        reinterpret_cast<const void*>(static_cast<uintptr_t>(item.range.indexStart) * 4);
    const auto count = static_cast<GLsizei>(item.range.indexCount);
    if (item.instanceCount > 0) {
        glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset, item.instanceCount);
    } else {
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, offset);
    }
    _profile->drawCalls += 1;
    // 36 indices drawn for 100 instances count as 12 * 100 = 1200 triangles; a plain draw has an
    // instanceCount of 0 and counts once.
    _profile->triangles += int64_t(count / 3) * std::max(item.instanceCount, 1);
}

void DrawPass::SetBlend(Blend blend) {
    if (blend == _blend) return;
    _blend = blend;
    switch (blend) {
        case Blend::Off:
            glDisable(GL_BLEND);
            break;
        case Blend::Alpha:
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Premultiplied:
            glEnable(GL_BLEND);
            // The source is added unscaled because its colour is expected to carry its alpha
            // already; Draw sets u_premultiply for this mode.
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case Blend::Unknown:
            break;
    }
}

}  // namespace engine
