#pragma once
// Object templates: named builders that put an object tree into a scene when instantiated.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

struct ObjectTemplate {
    std::string name;
    // Fills the root (already created and named after the template) with children and components.
    std::function<void(Object& root)> build;
};

namespace Templates {

// Replaces an earlier template of the same name.
void Register(std::string name, std::function<void(Object& root)> build);
// Null when there is no such template (a missing template is not an error).
const ObjectTemplate* Find(std::string_view name);

}  // namespace Templates

}  // namespace engine
