#include "engine/component.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace engine {
namespace {

uint64_t NextCallOrder() {
    static uint64_t order = 0;
    return ++order;
}

// Every pending call of every component in one queue, so the loop finds the due ones without
// looking at the thousands of components that wait. Cancelled calls stay queued until due;
// only the owners map says which calls are still pending and whose they are.
struct QueuedCall {
    double due;
    uint64_t order;
};
struct Later {
    bool operator()(const QueuedCall& a, const QueuedCall& b) const {
        return a.due != b.due ? a.due > b.due : a.order > b.order;
    }
};
struct CallQueue {
    std::vector<QueuedCall> heap;
    std::unordered_map<uint64_t, Component*> owners;
};

CallQueue& Queue() {
    static CallQueue queue;
    return queue;
}

}  // namespace

Component::~Component() {
    for (const PendingCall& call : _pending) Forget(call);
}

void Component::Forget(const PendingCall& call) {
    Queue().owners.erase(call.order);
}

void Component::TakeDueCalls(double by, std::vector<DueCall>& out) {
    CallQueue& queue = Queue();
    while (!queue.heap.empty() && queue.heap.front().due <= by) {
        const uint64_t order = queue.heap.front().order;
        std::pop_heap(queue.heap.begin(), queue.heap.end(), Later{});
        queue.heap.pop_back();
        if (auto owner = queue.owners.find(order); owner != queue.owners.end()) {
            out.push_back({order, owner->second});
        }
    }
}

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
    const PendingCall& call =
        _pending.emplace_back(std::string(name), Time::_state.time + delay, NextCallOrder());
    CallQueue& queue = Queue();
    queue.owners.emplace(call.order, this);
    queue.heap.push_back({call.due, call.order});
    std::push_heap(queue.heap.begin(), queue.heap.end(), Later{});
}

void Component::CancelInvoke(std::string_view name) {
    std::erase_if(_pending, [&](const PendingCall& call) {
        if (call.name != name) return false;
        Forget(call);
        return true;
    });
}

void Component::CancelInvoke() {
    for (const PendingCall& call : _pending) Forget(call);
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
    Forget(*pending);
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
