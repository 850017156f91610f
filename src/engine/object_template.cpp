/*
 * Keeps templates in a map by name. Registering a name again overwrites its entry in place, so
 * pointers from Find stay valid.
 */
#include "engine/object_template.h"

#include <map>

namespace engine::Templates {
namespace {

std::map<std::string, ObjectTemplate, std::less<>>& Registry() {
    static std::map<std::string, ObjectTemplate, std::less<>> registry;
    return registry;
}

}  // namespace

void Register(std::string name, std::function<void(Object& root)> build) {
    // The key is copied here, before name is moved from.
    ObjectTemplate& entry = Registry()[name];
    entry.name = std::move(name);
    entry.build = std::move(build);
}

const ObjectTemplate* Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

}  // namespace engine::Templates
