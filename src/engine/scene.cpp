/*
 * Owns objects and scenes and decides when their components wake and when they are freed. Each
 * Scene holds its objects in _objects, while _roots and the children lists only point at them.
 * Between BeginBuild and EndBuild new components wait; the outermost EndBuild wakes them.
 * Destruction goes in steps: RequestDestroy marks and unlinks, NotifyDestroyRequests runs the
 * callbacks, FreeDestroyed releases the memory. Scenes::Load likewise only queues, and
 * ApplyPendingLoads builds.
 */
#include "engine/scene.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/component.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/object_template.h"

namespace engine {
namespace {

// Bumped whenever the set of live components may have changed.
uint64_t componentChanges = 0;

}  // namespace

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() {
    DestroyAll();
}

Object* Scene::CreateObject(std::string name, Object* parent) {
    if (parent && &parent->scene() != this) {
        log::Warning("\"" + name + "\" cannot have a parent in another scene; made a root");
        parent = nullptr;
    }
    _objects.push_back(std::make_unique<Object>(*this, std::move(name)));
    Object* object = _objects.back().get();
    object->_parent = parent;
    if (parent) {
        parent->_children.push_back(object);
        // A child made under a destroyed parent starts destroyed, so CollectComponents passes over
        // it.
        object->_destroyed = parent->destroyed();
    } else {
        _roots.push_back(object);
    }
    return object;
}

Object* Scene::Instantiate(const ObjectTemplate& from, Object* parent) {
    BeginBuild();
    Object* root = CreateObject(from.name, parent);
    if (from.build) from.build(*root);
    EndBuild();
    return root;
}

Object* Scene::Instantiate(const ObjectTemplate& from, const glm::vec3& position,
                           const glm::quat& rotation, Object* parent) {
    BeginBuild();
    Object* root = CreateObject(from.name, parent);
    if (from.build) from.build(*root);
    // Set after build, so this placement replaces one the template chose, and before EndBuild, so
    // components waking there see it.
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    EndBuild();
    return root;
}

Object* Scene::Find(std::string_view name) const {
    for (Object* root : _roots) {
        if (root->name() == name) return root;
        if (Object* found = root->FindDescendant(name)) return found;
    }
    return nullptr;
}

void Scene::EndBuild() {
    // Builds nest: with depth 2 the inner call leaves 1 and returns, and the outer one reaches 0
    // and wakes everything.
    if (--_buildDepth > 0) return;
    // The list is taken out first because a waking component may instantiate more, and that nested
    // build fills and empties _awaitingAwake during the loop.
    std::vector<Component*> waiting = std::move(_awaitingAwake);
    _awaitingAwake.clear();
    for (Component* component : waiting) component->AwakeIfReady();
}

void Scene::Adopt(Object* child) {
    _roots.push_back(child);
}

void Scene::Orphan(Object* child) {
    std::erase(_roots, child);
}

void Scene::ComponentAdded(Component* component) {
    ++componentChanges;
    if (_buildDepth > 0) {
        _awaitingAwake.push_back(component);
    } else {
        component->AwakeIfReady();
    }
}

void Scene::RequestDestroy(Object* object) {
    ++componentChanges;
    object->MarkDestroyed();
    if (object->parent()) {
        object->parent()->RemoveChild(object);
    } else {
        Orphan(object);
    }
    _destroyRequests.push_back(object);
}

void Scene::CollectComponents(std::vector<Component*>& out) const {
    for (const auto& object : _objects) {
        if (object->destroyed()) continue;
        for (const auto& component : object->components()) out.push_back(component.get());
    }
}

bool Scene::NotifyDestroyRequests() {
    if (_destroyRequests.empty()) return false;
    // The list serves as a signal; the scan finds objects by their flags. Clearing it before the
    // handlers run leaves their own requests for the next pass.
    _destroyRequests.clear();
    _anyToFree = true;
    // By index: a handler may create objects.
    for (size_t i = 0; i < _objects.size(); ++i) {
        // The reference is to the object, not to its slot, so it holds when a handler's new object
        // makes the vector grow.
        Object& object = *_objects[i];
        if (object.destroyed() && !object._destroyNotified) object.NotifyDestroy();
    }
    return true;
}

void Scene::FreeDestroyed() {
    if (!_anyToFree) return;
    _anyToFree = false;
    auto going = [](const Object& o) { return o._destroyNotified; };
    // Has to come before the erase below, which frees the components these pointers name; going
    // would then read freed memory.
    std::erase_if(_awaitingAwake, [&](Component* c) { return going(c->object()); });
    // Most frames free nothing; the loop's list of components then holds.
    if (std::erase_if(_objects, [&](const std::unique_ptr<Object>& o) { return going(*o); }) > 0)
        ++componentChanges;
}

void Scene::DestroyAll() {
    ++componentChanges;
    // All are marked before the first handler runs, so a handler sees the whole scene as going.
    for (const auto& object : _objects) object->MarkDestroyed();
    // Objects created by OnDestroy handlers are freed with the rest without a callback.
    const size_t count = _objects.size();
    for (size_t i = 0; i < count; ++i) {
        if (!_objects[i]->_destroyNotified) _objects[i]->NotifyDestroy();
    }
    _destroyRequests.clear();
    _awaitingAwake.clear();
    _roots.clear();
    _objects.clear();
}

namespace {

struct LoadRequest {
    std::string name;
    LoadMode mode;
};

struct SceneState {
    std::map<std::string, SceneBuilder, std::less<>> builders;
    std::vector<std::unique_ptr<Scene>> loaded;
    std::vector<LoadRequest> requests;
};

SceneState& State() {
    static SceneState state;
    return state;
}

}  // namespace

void Scenes::Register(std::string name, SceneBuilder builder) {
    State().builders[std::move(name)] = std::move(builder);
}

bool Scenes::IsRegistered(std::string_view name) {
    return State().builders.contains(name);
}

void Scenes::Load(std::string_view name, LoadMode mode) {
    if (!IsRegistered(name)) {
        log::Exception("Scene \"" + std::string(name) + "\" is not registered");
        return;
    }
    State().requests.push_back({std::string(name), mode});
}

std::vector<Scene*> Scenes::loaded() {
    std::vector<Scene*> scenes;
    for (const auto& scene : State().loaded) scenes.push_back(scene.get());
    return scenes;
}

Scene* Scenes::Get(std::string_view name) {
    for (const auto& scene : State().loaded) {
        if (scene->name() == name) return scene.get();
    }
    return nullptr;
}

Object* Scenes::Find(std::string_view objectName) {
    for (const auto& scene : State().loaded) {
        if (Object* found = scene->Find(objectName)) return found;
    }
    return nullptr;
}

// The value means nothing by itself; a caller compares it with one taken earlier to learn whether
// a gathered component list may be stale.
uint64_t Scenes::componentChangeCount() {
    return componentChanges;
}

bool Scenes::IsLoaded(const Scene& scene) {
    for (const auto& loaded : State().loaded) {
        if (loaded.get() == &scene) return true;
    }
    return false;
}

void Scenes::CollectComponents(std::vector<Component*>& out) {
    for (const auto& scene : State().loaded) scene->CollectComponents(out);
}

void Scenes::FlushDestroyed() {
    // OnDestroy handlers may destroy more, in any scene. Nothing is freed until every handler
    // has run, so a handler may still touch what went before it. A bounded number of passes
    // keeps handlers that keep asking from hanging the frame.
    constexpr int kMaxPasses = 16;
    bool any = true;
    for (int pass = 0; any && pass < kMaxPasses; ++pass) {
        any = false;
        // The call stands left of ||, since the other way round an earlier true would skip the
        // remaining scenes.
        for (const auto& scene : State().loaded) any = scene->NotifyDestroyRequests() || any;
    }
    if (any) log::Warning("Objects kept destroying others; the rest go next frame");
    for (const auto& scene : State().loaded) scene->FreeDestroyed();
}

void Scenes::ApplyPendingLoads() {
    SceneState& state = State();
    // The queue is swapped for an empty one, so a load asked for by a builder or an OnDestroy
    // handler waits for the next call.
    for (LoadRequest& request : std::exchange(state.requests, {})) {
        if (request.mode == LoadMode::Single) UnloadAll();
        // A builder may have been replaced since the request; look it up now.
        auto builder = state.builders.find(request.name);
        // Listed before it is built, so the builder can already reach the scene through
        // Scenes::Get.
        state.loaded.push_back(std::make_unique<Scene>(request.name));
        Scene& scene = *state.loaded.back();
        scene.BeginBuild();
        // The lookup succeeds: Load refuses unregistered names, and builders are replaced but
        // never removed. An empty builder gives an empty scene.
        if (builder->second) builder->second(scene);
        scene.EndBuild();
    }
}

void Scenes::Shutdown() {
    State().requests.clear();
    UnloadAll();
}

void Scenes::UnloadAll() {
    SceneState& state = State();
    // Out of the list first, so handlers running during the unload do not see them.
    std::vector<std::unique_ptr<Scene>> going = std::exchange(state.loaded, {});
    // The scenes themselves are freed when going ends, so a later scene's handler may still hold a
    // reference to an earlier, emptied one.
    for (auto& scene : going) scene->DestroyAll();
}

}  // namespace engine
