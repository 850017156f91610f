/*
 * Helpers for moving and turning objects, building colours, searching children, sorting by
 * distance and testing rays. The coordinate and angle setters read the whole world vector, change
 * one component and write it back. Both GetChild forms share one walk and both Sort forms one
 * in-place sort, so each order rule lives in a single place. Nothing is kept between calls.
 */
#include "match/trans.h"

#include <algorithm>
#include <vector>

#include "match/geom.h"

namespace Trans {
namespace {

void SetCoordinate(engine::Object& object, int axis, float value, bool append) {
    glm::vec3 p = object.transform().position();
    p[axis] = append ? p[axis] + value : value;
    object.transform().SetPosition(p);
}

// The sum is not wrapped here: adding 20 to 350 hands the engine 370.
void SetAngle(engine::Object& object, int axis, float value, bool append) {
    glm::vec3 e = object.transform().eulerAngles();
    e[axis] = append ? e[axis] + value : value;
    object.transform().SetEulerAngles(e);
}

float Channel(int byte) {
    return float(std::clamp(byte, 0, 255)) / 255.0f;
}

// Depth first through active descendants; stops as soon as visit returns true.
template <class Visit>
engine::Object* Walk(engine::Object& parent, Visit visit) {
    if (visit(parent)) return &parent;
    // Pushed in reverse so the first child is popped first: for a parent with A (holding A1) and B
    // the visits run parent, A, A1, B. The parent itself is visited whether or not it is active.
    std::vector<engine::Object*> stack(parent.children().rbegin(), parent.children().rend());
    while (!stack.empty()) {
        engine::Object* object = stack.back();
        stack.pop_back();
        // Its children are never pushed, so an inactive object hides its whole subtree.
        if (!object->activeSelf()) continue;
        if (visit(*object)) return object;
        stack.insert(stack.end(), object->children().rbegin(), object->children().rend());
    }
    return nullptr;
}

template <class Distance>
std::span<engine::Object*> BubbleSort(std::span<engine::Object*> objects, Distance distance) {
    // Written as i + 1 < size because size - 1 would wrap around for an empty span. Each pass
    // moves the farthest remaining object to the end: distances 5, 2, 4 become 2, 4, 5 after the
    // first.
    for (size_t i = 0; i + 1 < objects.size(); ++i) {
        for (size_t j = 0; j + 1 < objects.size() - i; ++j) {
            // Strictly less, so equally distant objects keep their order.
            if (distance(objects[j + 1]) < distance(objects[j])) {
                std::swap(objects[j], objects[j + 1]);
            }
        }
    }
    return objects;
}

}  // namespace

void setX(engine::Object& object, float value, bool append) {
    SetCoordinate(object, 0, value, append);
}
void setY(engine::Object& object, float value, bool append) {
    SetCoordinate(object, 1, value, append);
}
void setZ(engine::Object& object, float value, bool append) {
    SetCoordinate(object, 2, value, append);
}
void pitch(engine::Object& object, float value, bool append) {
    SetAngle(object, 0, value, append);
}
void yaw(engine::Object& object, float value, bool append) {
    SetAngle(object, 1, value, append);
}
void roll(engine::Object& object, float value, bool append) {
    SetAngle(object, 2, value, append);
}

glm::vec4 MakeColor(int r, int g, int b, int a) {
    return {Channel(r), Channel(g), Channel(b), Channel(a)};
}

glm::vec4 MakeColorOne(int value, int a) {
    return MakeColor(value, value, value, a);
}

// 0x80FF0000 splits into red 255, green 0, blue 0 and alpha 128. The shift is unsigned, so alpha
// needs no mask.
glm::vec4 MakeColor(uint32_t argb) {
    return MakeColor(int((argb >> 16) & 0xFF), int((argb >> 8) & 0xFF), int(argb & 0xFF),
                     int(argb >> 24));
}

engine::Object* GetChild(engine::Object& parent, int index) {
    if (index < 0) return nullptr;
    int seen = 0;
    return Walk(parent, [&](engine::Object&) { return seen++ == index; });
}

engine::Object* GetChild(engine::Object& parent, std::string_view childName) {
    return Walk(parent, [&](engine::Object& o) { return o.name() == childName; });
}

std::span<engine::Object*> Sort(std::span<engine::Object*> objects, glm::vec3 refCoord) {
    return BubbleSort(objects, [&](engine::Object* o) {
        return glm::distance(o->transform().position(), refCoord);
    });
}

std::span<engine::Object*> Sort(std::span<engine::Object*> objects, glm::vec2 refCoord) {
    return BubbleSort(objects, [&](engine::Object* o) {
        return glm::distance(Geom::V2(o->transform().position()), refCoord);
    });
}

bool RaycastCollider(const engine::Ray& ray, const engine::Collider& collider, float maxDistance,
                     glm::vec3& point) {
    engine::RaycastHit hit;
    if (!collider.Raycast(ray, maxDistance, hit)) {
        point = glm::vec3(0.0f);
        return false;
    }
    point = hit.point;
    return true;
}

bool RaycastPlane(const engine::Ray& ray, glm::vec3 planePosition, glm::vec3 planeUp,
                  float maxDistance, glm::vec3& point) {
    if (!Geom::RayCastPlaneIntersect(ray.origin, ray.direction, planePosition, planeUp, point)) {
        point = glm::vec3(0.0f);
        return false;
    }
    // Measured from planePosition, not from the ray's origin, so hits count within a disc around
    // that position. With maxDistance 5, a hit 6 away returns false but leaves point at the hit.
    return glm::distance(planePosition, point) < maxDistance;
}

}  // namespace Trans
