/*
 * Schedules and runs a component's delayed calls and guards its Awake. Invoke records a call
 * twice, in the component's own _pending list and in one heap shared by all components;
 * TakeDueCalls pops the due entries and hands them to its caller, and FireCall runs one by its
 * order. The _pending list decides: a heap entry whose order is no longer there is dropped. The
 * queue is a plain static without a lock, so all of this has to stay on one thread.
 */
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

// Every pending call of every component in one queue, so the loop finds the due ones without
// looking at the thousands of components that wait. A call names its component by a slot,
// cleared when the component goes; cancelled calls stay queued until due, and a call counts
// only while its component still holds its order (orders are never reused).
struct QueuedCall {
    double due;
    uint64_t order;
    uint32_t slot;
};
// Compares in reverse because the std heap functions keep the largest element in front: here that
// is the earliest due and, among equal times, the lowest order. Calls with (due, order) of (2.0,
// 5), (2.0, 3) and (1.5, 9) come out as 9, 3, 5.
struct Later {
    bool operator()(const QueuedCall& a, const QueuedCall& b) const {
        return a.due != b.due ? a.due > b.due : a.order > b.order;
    }
};
struct CallQueue {
    std::vector<QueuedCall> heap;
    std::vector<Component*> slots;
    std::vector<uint32_t> freeSlots;
};

CallQueue& Queue() {
    static CallQueue queue;
    return queue;
}

}  // namespace

// Heap entries that name this slot stay behind. If the slot is reused before they fall due, the
// new owner's _pending does not hold their orders, so they are still dropped.
Component::~Component() {
    if (_callSlot == kNoSlot) return;
    CallQueue& queue = Queue();
    queue.slots[_callSlot] = nullptr;
    queue.freeSlots.push_back(_callSlot);
}

void Component::TakeDueCalls(double by, std::vector<DueCall>& out) {
    CallQueue& queue = Queue();
    while (!queue.heap.empty() && queue.heap.front().due <= by) {
        const QueuedCall call = queue.heap.front();
        std::pop_heap(queue.heap.begin(), queue.heap.end(), Later{});
        queue.heap.pop_back();
        Component* owner = queue.slots[call.slot];
        if (owner && std::any_of(owner->_pending.begin(), owner->_pending.end(),
                                 [&](const PendingCall& p) { return p.order == call.order; })) {
            out.push_back({call.order, owner});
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

// Pending calls keep only the name, so replacing a function also changes what the calls already
// scheduled will run.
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
    // std::max(0.0f, NaN) returns 0, so without this test a NaN delay would run the call as soon
    // as possible. Negative delays do become 0.
    if (std::isnan(delaySeconds)) {
        log::Warning("Invoke: \"" + std::string(name) + "\" has no valid delay");
        return;
    }
    const double delay = std::max(0.0f, delaySeconds);
    const PendingCall& call = _pending.emplace_back(
        PendingCall{std::string(name), Time::_state.time + delay, NextCallOrder()});
    CallQueue& queue = Queue();
    // A slot is taken at the first Invoke and kept until the destructor. Reusing freed ones keeps
    // the list no longer than the most slots ever held at once.
    if (_callSlot == kNoSlot) {
        if (queue.freeSlots.empty()) {
            _callSlot = uint32_t(queue.slots.size());
            queue.slots.push_back(this);
        } else {
            _callSlot = queue.freeSlots.back();
            queue.freeSlots.pop_back();
            queue.slots[_callSlot] = this;
        }
    }
    queue.heap.push_back({call.due, call.order, _callSlot});
    std::push_heap(queue.heap.begin(), queue.heap.end(), Later{});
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
    // Set before Awake runs, so reaching this method again from inside Awake does not call it
    // twice.
    _awoken = true;
    Awake();
}

void Component::FireCall(uint64_t order) {
    auto pending = std::find_if(_pending.begin(), _pending.end(),
                                [&](const PendingCall& call) { return call.order == order; });
    if (pending == _pending.end()) return;
    // The entry is removed before the call runs, so the call may Invoke its own name again or
    // cancel everything. The name is moved out first because erase destroys it.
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
