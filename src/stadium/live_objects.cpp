/*
 * Answers whether an object is still alive by walking the trees of all loaded scenes and comparing
 * addresses. LiveObjects gathers everything once, for callers with many pointers to check, while
 * IsLive looks for a single one.
 */
#include "stadium/live_objects.h"

#include "engine/scene.h"

namespace {

template <typename Visit>
void ForEachLive(const engine::Object& object, Visit&& visit) {
    // Leaves out the whole subtree, so children of a destroyed object count as gone too.
    if (object.destroyed()) return;
    visit(object);
    for (const engine::Object* child : object.children()) ForEachLive(*child, visit);
}

}  // namespace

std::unordered_set<const engine::Object*> LiveObjects() {
    std::unordered_set<const engine::Object*> live;
    for (const engine::Scene* scene : engine::Scenes::loaded()) {
        for (const engine::Object* root : scene->roots()) {
            ForEachLive(*root, [&](const engine::Object& o) { live.insert(&o); });
        }
    }
    return live;
}

bool IsLive(const engine::Object* object) {
    if (!object) return false;
    bool found = false;
    for (const engine::Scene* scene : engine::Scenes::loaded()) {
        for (const engine::Object* root : scene->roots()) {
            // The pointer asked about is compared but never followed, so it may already be
            // dangling.
            ForEachLive(*root, [&](const engine::Object& o) { found = found || &o == object; });
            if (found) return true;
        }
    }
    return false;
}
