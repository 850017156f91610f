#pragma once
// Base of every behaviour attached to a scene object.
//
// Lifecycle, called by the app loop:
//   Awake         when added (or once its template or scene is fully built; for an inactive
//                 object, when it first becomes active)
//   Start         once, before the component's first Update
//   FixedUpdate   each physics step, after Start
//   Update        each frame
//   LateUpdate    each frame, after every Update and the delayed calls
//   OnCollisionEnter / OnTriggerEnter   on contact, after the physics step
//   OnDestroy     when the object goes (end of the frame, or its scene unloads)
// Awake and OnDestroy come whether the component is enabled or not; the others go only to
// enabled components of active, live objects. Delayed calls (Invoke) run while the component
// lives, even when it is disabled or its object inactive.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/activity.h"
#include "engine/contact.h"
#include "engine/loop_profile.h"
#include "engine/object.h"

namespace engine {

struct ObjectTemplate;

// A component's enabled switch, a bool that tells the loop when it flips.
class EnabledFlag {
  public:
    EnabledFlag(bool value = true) : _value(value) {}
    EnabledFlag(const EnabledFlag&) = default;
    EnabledFlag& operator=(bool value) {
        if (value != _value) {
            _value = value;
            activity::Changed();
        }
        return *this;
    }
    EnabledFlag& operator=(const EnabledFlag& other) { return *this = bool(other); }
    operator bool() const { return _value; }

  private:
    bool _value;
};

class Component {
  public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *_object; }
    Scene& scene() const { return _object->scene(); }
    Transform& transform() const { return _object->transform(); }
    const std::string& name() const { return _object->name(); }

    EnabledFlag enabled = true;
    // Enabled, on an active object that is not destroyed.
    bool isActiveAndEnabled() const;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) const {
        return _object->AddComponent<T>(std::forward<Args>(args)...);
    }
    template <typename T>
    T* GetComponent() const {
        return _object->GetComponent<T>();
    }
    template <typename T>
    T* GetComponentInChildren() const {
        return _object->GetComponentInChildren<T>();
    }
    // Into this component's scene.
    Object* Instantiate(const ObjectTemplate& from, const glm::vec3& position,
                        const glm::quat& rotation, Object* parent = nullptr) const;

    // Delayed calls of the component's own operations, by name, in scaled game time.
    // They are dropped with the component (object destroyed, scene unloaded).
    void RegisterCall(std::string name, std::function<void()> call);
    // An unregistered name logs a warning and schedules nothing.
    void Invoke(std::string_view name, float delaySeconds);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

  protected:
    virtual void Awake() {}
    virtual void Start() {}
    // These three do nothing here, and tell the loop so: it stops calling the ones a class
    // does not override (most components, by the thousand). An override never calls them.
    virtual void Update() { Idle(LoopMoment::Update); }
    virtual void FixedUpdate() { Idle(LoopMoment::FixedUpdate); }
    virtual void LateUpdate() { Idle(LoopMoment::LateUpdate); }
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnTriggerEnter(const TriggerHit&) {}
    virtual void OnDestroy() {}

  private:
    friend class Object;
    friend class Scene;
    friend class AppLoop;

    struct PendingCall {
        std::string name;
        double due;
        uint64_t order;
    };
    void AwakeIfReady();
    // The class leaves this callback to the base, which does nothing.
    void Idle(LoopMoment moment) {
        if (idle(moment)) return;
        _idle |= uint8_t(1u << unsigned(moment));
        ++_idlings;
    }
    bool idle(LoopMoment moment) const { return (_idle >> unsigned(moment)) & 1u; }
    // Runs the pending call with this order if it is still pending (an earlier call in the
    // same frame may have cancelled it).
    void FireCall(uint64_t order);

    struct DueCall {
        uint64_t order;
        Component* component;
    };
    // Appends the pending calls of every live component due by then, earliest first (by order
    // among equals), and forgets them: the loop fires them or, for a component it does not
    // run, never will.
    static void TakeDueCalls(double by, std::vector<DueCall>& out);

    Object* _object = nullptr;
    bool _awoken = false;
    bool _started = false;
    uint8_t _idle = 0;                    // a bit by LoopMoment
    static inline uint64_t _idlings = 0;  // counts the bits set, for the loop's lists
    std::vector<std::pair<std::string, std::function<void()>>> _calls;
    std::vector<PendingCall> _pending;
    static constexpr uint32_t kNoSlot = UINT32_MAX;
    uint32_t _callSlot = kNoSlot;  // in the queue of pending calls, from the first Invoke
};

}  // namespace engine
