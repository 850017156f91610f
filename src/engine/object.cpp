/*
 * Keeps the tree links and activity flags of scene objects and passes lifetime matters to the
 * scene. An object is listed either among its parent's children or with the scene as a root, and
 * SetParent moves it between the two. Destroying only files a request here; the scene uses the
 * private marking and notifying methods.
 */
#include "engine/object.h"

#include <algorithm>

#include "engine/activity.h"
#include "engine/component.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {

Object::Object(Scene& scene, std::string name) : _scene(scene), _name(std::move(name)) {}

// Defined here because destroying the components needs the full Component type.
Object::~Object() = default;

bool Object::activeInHierarchy() const {
    // One inactive ancestor is enough to make the whole branch inactive, whatever its own flags
    // say.
    for (const Object* o = this; o; o = o->_parent) {
        if (!o->_activeSelf) return false;
    }
    return true;
}

void Object::SetActive(bool active) {
    if (active == _activeSelf) return;
    _activeSelf = active;
    activity::Changed();
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
    if (parent == _parent) return;
    // Parenting under itself or a descendant would close a loop, and the walks up and down the
    // tree would never end.
    if (parent &&
        (&parent->_scene != &_scene || parent->_destroyed || IsSelfOrAncestorOf(parent))) {
        log::Warning("Cannot parent \"" + _name + "\" under \"" + parent->_name + "\"");
        return;
    }
    // Under an inactive parent its components stop; out from under one, they run again.
    activity::Changed();
    // Read while the old parent is still linked, since the world pose depends on it.
    const glm::vec3 position = _transform.position();
    const glm::quat rotation = _transform.rotation();
    if (_parent) {
        _parent->RemoveChild(this);
    } else {
        _scene.Orphan(this);
    }
    _parent = parent;
    Transform::Moved();
    if (_parent) {
        _parent->_children.push_back(this);
    } else {
        _scene.Adopt(this);
    }
    // Written back only once the new parent is in place, so the local pose is worked out against
    // it.
    if (keepWorldPose) {
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
    }
}

Object* Object::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<size_t>(index)];
}

Object* Object::FindChild(std::string_view name) const {
    for (Object* child : _children) {
        if (child->_name == name) return child;
    }
    return nullptr;
}

Object* Object::FindDescendant(std::string_view name) const {
    for (Object* child : _children) {
        // A child's whole subtree is searched before its next sibling, so a deep match can win
        // over a shallower one further on.
        if (child->_name == name) return child;
        if (Object* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

void Object::Attach(std::unique_ptr<Component> component) {
    // Set before the scene hears of the component, so callbacks it triggers can reach their
    // object.
    component->_object = this;
    Component* raw = component.get();
    _components.push_back(std::move(component));
    _scene.ComponentAdded(raw);
}

void Object::MarkDestroyed() {
    _destroyed = true;
    for (Object* child : _children) child->MarkDestroyed();
}

void Object::NotifyDestroy() {
    _destroyNotified = true;
    // By index: a handler may add components.
    for (size_t i = 0; i < _components.size(); ++i) {
        // The component itself stays put if a handler's addition makes the vector grow.
        Component* component = _components[i].get();
        if (component->_awoken) component->OnDestroy();
    }
}

void Object::RemoveChild(Object* child) {
    std::erase(_children, child);
}

bool Object::IsSelfOrAncestorOf(const Object* other) const {
    for (const Object* o = other; o; o = o->_parent) {
        if (o == this) return true;
    }
    return false;
}

void Destroy(Object* object) {
    if (!object || object->destroyed()) return;
    object->scene().RequestDestroy(object);
}

}  // namespace engine
