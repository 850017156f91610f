/*
 * Measures, reverses, orders and searches lists of points, and clamps values and vector
 * components. Templates hold the list work once for 2D and 3D, and the public overloads only
 * choose the type. Lists are read through spans and never changed: reversing and sorting return
 * new vectors. The component limits share one symmetric clamp, while the object search runs its
 * own loop because it reads each position from a transform.
 */
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "match/geom.h"

namespace Geom {

namespace {

template <class V>
float PathLength(std::span<const V> plist) {
    float length = 0.0f;
    // Starting at 1 pairs each point with the one before it, so an empty list or a single point
    // has length 0.
    for (size_t i = 1; i < plist.size(); ++i) length += glm::distance(plist[i - 1], plist[i]);
    return length;
}

template <class V>
std::vector<V> Reversed(std::span<const V> plist) {
    return {plist.rbegin(), plist.rend()};
}

// A point's place is the count of points strictly nearer plus the equally near ones before it.
template <class V>
std::vector<V> SortedByDistance(std::span<const V> points, V reference) {
    // Distances are computed once up front, because the loops below compare every pair of points.
    std::vector<float> distances;
    distances.reserve(points.size());
    for (const V& p : points) distances.push_back(glm::distance(p, reference));
    std::vector<V> sorted(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        size_t place = 0;
        for (size_t j = 0; j < points.size(); ++j) {
            // The index test gives equal distances different places, so every slot is filled
            // exactly once. Distances 5, 2, 5 get places 1, 0, 2.
            if (distances[j] < distances[i] || (distances[j] == distances[i] && j < i)) ++place;
        }
        sorted[place] = points[i];
    }
    return sorted;
}

template <class V>
V Nearest(V point, std::span<const V> points) {
    // Must come first: points[0] and subspan(1) both need at least one point.
    if (points.empty()) return V(0.0f);
    V nearest = points[0];
    float nearestDistance = glm::distance(point, nearest);
    for (const V& p : points.subspan(1)) {
        const float distance = glm::distance(point, p);
        if (distance < nearestDistance) {
            nearest = p;
            nearestDistance = distance;
        }
    }
    return nearest;
}

float SymmetricClamp(float value, float limit) {
    // A negative limit would otherwise swap the bounds. With limit -3 the range is still -3 to 3,
    // so 5 becomes 3; a limit of 0 forces the component to 0.
    const float bound = std::abs(limit);
    return ClampValue(value, -bound, bound);
}

}  // namespace

float CalcPathLength(std::span<const glm::vec2> plist) {
    return PathLength(plist);
}
float CalcPathLength(std::span<const glm::vec3> plist) {
    return PathLength(plist);
}

std::vector<glm::vec2> ReserveOrder(std::span<const glm::vec2> plist) {
    return Reversed(plist);
}
std::vector<glm::vec3> ReserveOrder(std::span<const glm::vec3> plist) {
    return Reversed(plist);
}

std::vector<glm::vec2> SortPoints(std::span<const glm::vec2> points, glm::vec2 reference) {
    return SortedByDistance(points, reference);
}

std::vector<glm::vec3> SortPoints(std::span<const glm::vec3> points, glm::vec3 reference) {
    return SortedByDistance(points, reference);
}

glm::vec3 GetNearPoint(glm::vec3 point, std::span<const glm::vec3> points) {
    return Nearest(point, points);
}

glm::vec2 GetNearPoint(glm::vec2 point, std::span<const glm::vec2> points) {
    return Nearest(point, points);
}

float ApplyLimit(float value, float minLimit, float maxLimit) {
    // The upper limit is tested first, the reverse of ClampValue, which matters only when the
    // limits are crossed: for 3 with limits 5 and 2 this gives 2, while ClampValue gives 5.
    if (value > maxLimit) return maxLimit;
    if (value < minLimit) return minLimit;
    return value;
}

void ApplyLimit(float* value, float minLimit, float maxLimit) {
    *value = ApplyLimit(*value, minLimit, maxLimit);
}

glm::vec2 ApplyLimit(glm::vec2 v, float xLimit, float yLimit) {
    return {SymmetricClamp(v.x, xLimit), SymmetricClamp(v.y, yLimit)};
}

void ApplyLimit(glm::vec2* v, float xLimit, float yLimit) {
    *v = ApplyLimit(*v, xLimit, yLimit);
}

glm::vec2 ApplyXLimit(glm::vec2 v, float limit) {
    return {SymmetricClamp(v.x, limit), v.y};
}
void ApplyXLimit(glm::vec2* v, float limit) {
    *v = ApplyXLimit(*v, limit);
}

glm::vec2 ApplyYLimit(glm::vec2 v, float limit) {
    return {v.x, SymmetricClamp(v.y, limit)};
}
void ApplyYLimit(glm::vec2* v, float limit) {
    *v = ApplyYLimit(*v, limit);
}

engine::Object* GetNearObj(glm::vec3 point, std::span<engine::Object* const> objects) {
    engine::Object* nearest = nullptr;
    float best = 0.0f;
    for (engine::Object* object : objects) {
        // Each entry is dereferenced without a test, so the list must hold no null pointers.
        const float d = glm::distance(point, object->transform().position());
        // The null test makes the first object the starting candidate; compared with the initial
        // best of 0, no distance could ever be smaller.
        if (!nearest || d < best) {
            nearest = object;
            best = d;
        }
    }
    return nearest;
}

}  // namespace Geom
