#pragma once
// Scene-object conveniences used all over game play: one coordinate or angle at a time,
// byte colours, children in search order, sorting by distance and plane ray tests.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <span>
#include <string_view>

#include "engine/object.h"
#include "engine/physics/collider.h"
#include "engine/ray.h"

namespace Trans {

// Replace (append false) or add to (append true) one coordinate of the world position.
void setX(engine::Object& object, float value, bool append = false);
void setY(engine::Object& object, float value, bool append = false);
void setZ(engine::Object& object, float value, bool append = false);
// Replace or add to the x, y or z world euler angle, in degrees.
void pitch(engine::Object& object, float value, bool append = false);
void yaw(engine::Object& object, float value, bool append = false);
void roll(engine::Object& object, float value, bool append = false);

// Channels clamped to 0..255 and divided by 255.
glm::vec4 MakeColor(int r, int g, int b, int a);
glm::vec4 MakeColorOne(int value, int a);
// 0xAARRGGBB.
glm::vec4 MakeColor(uint32_t argb);

// The index-th of [parent, then its active descendants depth first]; null past the end.
engine::Object* GetChild(engine::Object& parent, int index);
// The first of that same list named childName; null when none is.
engine::Object* GetChild(engine::Object& parent, std::string_view childName);

// Stable in-place sort by ascending distance to refCoord (world position, or ground position
// for a 2D reference); returns the same span.
std::span<engine::Object*> Sort(std::span<engine::Object*> objects, glm::vec3 refCoord);
std::span<engine::Object*> Sort(std::span<engine::Object*> objects, glm::vec2 refCoord);

// The collider's own ray test up to maxDistance: the hit point and true, or zero and false.
bool RaycastCollider(const engine::Ray& ray, const engine::Collider& collider, float maxDistance,
                     glm::vec3& point);

// The ray against the plane through planePosition with normal planeUp: true when it hits it
// nearer than maxDistance to planePosition (point is the hit, zero when it misses).
bool RaycastPlane(const engine::Ray& ray, glm::vec3 planePosition, glm::vec3 planeUp,
                  float maxDistance, glm::vec3& point);

}  // namespace Trans
