#pragma once
// Procedural meshes, centred on the origin, +y up. Front faces wind so that
// cross(b - a, c - a) points out of the solid. Texture v runs down the image (v = 0 is its
// top row).

#include <glm/glm.hpp>

#include "engine/render/mesh.h"

namespace engine::meshes {

MeshRef Box(const glm::vec3& size = glm::vec3(1));
MeshRef Sphere(float radius = 0.5f, int segments = 24, int rings = 16);
// Along y; height is the whole length, caps included (at least 2 radius).
MeshRef Capsule(float radius = 0.5f, float height = 2, int segments = 24, int rings = 8);
MeshRef Cylinder(float radius = 0.5f, float height = 2, int segments = 24);
// On the ground (y = 0) facing up, size along x and z, split into cells.
MeshRef Plane(const glm::vec2& size = glm::vec2(10), const glm::ivec2& cells = glm::ivec2(1));
// A unit square in the xy plane facing -z: towards a camera that looks along +z at it.
MeshRef Quad();

}  // namespace engine::meshes
