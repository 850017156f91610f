#include "engine/component.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace engine {
namespace {

uint64_t NextCallOrder() {
    static uint64_t order = 0;
    return ++order;
}

}  // namespace

bool Component::isActiveAndEnabled() const {
    return enabled && !_object->destroyed() && _object->activeInHierarchy();
}

Object* Component::Instantiate(const ObjectTemplate& from, const glm::vec3& position,
                               const glm::quat& rotation, Object* parent) const {
    return scene().Instantiate(from, position, rotation, parent);
}

void Component::RegisterCall(std::string name, std::function<void()> call) {
    for (auto& [registered, existing] : _calls) {
        if (registered == name) {
            existing = std::move(call);
            return;
        }
    }
    _calls.emplace_back(std::move(name), std::move(call));
}

void Component::Invoke(std::string_view name, float delaySeconds) {
    auto registered = std::find_if(_calls.begin(), _calls.end(),
                                   [&](const auto& entry) { return entry.first == name; });
    if (registered == _calls.end()) {
        log::Warning("Invoke: \"" + std::string(name) + "\" is not a registered call of \"" +
                     _object->name() + "\"");
        return;
    }
    if (std::isnan(delaySeconds)) {
        log::Warning("Invoke: \"" + std::string(name) + "\" has no valid delay");
        return;
    }
    const double delay = std::max(0.0f, delaySeconds);
    _pending.push_back({std::string(name), Time::_state.time + delay, NextCallOrder()});
}

void Component::CancelInvoke(std::string_view name) {
    std::erase_if(_pending, [&](const PendingCall& call) { return call.name == name; });
}

void Component::CancelInvoke() {
    _pending.clear();
}

bool Component::IsInvoking(std::string_view name) const {
    return std::any_of(_pending.begin(), _pending.end(),
                       [&](const PendingCall& call) { return call.name == name; });
}

void Component::AwakeIfReady() {
    if (_awoken || _object->destroyed() || !_object->activeInHierarchy()) return;
    _awoken = true;
    Awake();
}

void Component::FireCall(uint64_t order) {
    auto pending = std::find_if(_pending.begin(), _pending.end(),
                                [&](const PendingCall& call) { return call.order == order; });
    if (pending == _pending.end()) return;
    const std::string name = std::move(pending->name);
    _pending.erase(pending);
    for (const auto& [registered, call] : _calls) {
        if (registered == name) {
            // A copy: the call may register calls and reallocate the list.
            std::function<void()> run = call;
            if (run) run();
            return;
        }
    }
}

}  // namespace engine
