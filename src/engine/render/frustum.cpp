/*
 * Takes six planes from a view-projection matrix and tests boxes against them, so that boxes out
 * of view can be skipped.
 */
#include "engine/render/frustum.h"

namespace engine {

Frustum::Frustum(const glm::mat4& m) {
    const glm::mat4 t = glm::transpose(m);
    // After the transpose t[i] is row i of m. Clip space keeps -w <= x <= w, so row 3 plus row 0
    // bounds the left side and row 3 minus row 0 the right.
    _planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
}

bool Frustum::Intersects(const Bounds& bounds) const {
    const glm::vec3 center = bounds.center();
    const glm::vec3 extents = bounds.extents();
    for (const glm::vec4& p : _planes) {
        const glm::vec3 normal(p);
        // The box's half-size along the normal. The planes need no normalising, as both sides of
        // the comparison scale with the normal's length.
        const float reach = glm::dot(extents, glm::abs(normal));
        if (glm::dot(normal, center) + p.w < -reach) return false;
    }
    return true;
}

}  // namespace engine
