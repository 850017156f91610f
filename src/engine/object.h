#pragma once
// A scene object: a named node of the scene tree with a transform and components.
// Objects are created by their scene (Scene::CreateObject, Scene::Instantiate) and owned by it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/transform.h"

namespace engine {

class Component;
class Scene;

class Object {
  public:
    Object(Scene& scene, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Scene& scene() const { return _scene; }
    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    // True from the moment Destroy is asked for; the object goes away at the end of the frame.
    bool destroyed() const { return _destroyed; }

    Object* parent() const { return _parent; }
    // Keeps the world pose by default. Refused (with a warning) for a parent in another scene,
    // a destroyed parent, or one of the object's own descendants.
    void SetParent(Object* parent, bool keepWorldPose = true);
    const std::vector<Object*>& children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    // Null when the index is out of range.
    Object* GetChild(int index) const;
    // First direct child with the name; null if none.
    Object* FindChild(std::string_view name) const;
    // First descendant with the name, depth first in child order; null if none.
    Object* FindDescendant(std::string_view name) const;

    // The component gets Awake at once, or once its template or scene is fully built.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : _components) {
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
        }
        return nullptr;
    }
    // This object first, then its descendants depth first; destroyed objects are skipped.
    template <typename T>
    T* GetComponentInChildren() const {
        return FindComponentInChildren<T>([](const T&) { return true; });
    }
    // The same order, stopping at the first that matches; allocates nothing.
    template <typename T, typename Predicate>
    T* FindComponentInChildren(Predicate&& matches) const {
        for (const auto& c : _components) {
            if (auto* found = dynamic_cast<T*>(c.get()); found && matches(*found)) return found;
        }
        for (const Object* child : _children) {
            if (T* found = child->FindComponentInChildren<T>(matches)) return found;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found;
        CollectInChildren(found);
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  private:
    friend class Scene;

    void Attach(std::unique_ptr<Component> component);
    void MarkDestroyed();
    // OnDestroy for the components that were awoken; once.
    void NotifyDestroy();
    void RemoveChild(Object* child);
    bool IsSelfOrAncestorOf(const Object* other) const;

    template <typename T>
    void CollectInChildren(std::vector<T*>& found) const {
        for (const auto& c : _components) {
            if (auto* match = dynamic_cast<T*>(c.get())) found.push_back(match);
        }
        for (const Object* child : _children) child->CollectInChildren(found);
    }

    Scene& _scene;
    std::string _name;
    Transform _transform{*this};
    bool _activeSelf = true;
    bool _destroyed = false;
    bool _destroyNotified = false;
    Object* _parent = nullptr;
    std::vector<Object*> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

// Asks for the object, its children and their components to go at the end of the frame.
// From now on finds skip it and its components get no callbacks. Null is ignored.
void Destroy(Object* object);

}  // namespace engine
