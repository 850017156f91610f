#include "engine/app_loop.h"

#include <algorithm>
#include <thread>
#include <typeinfo>
#include <variant>

#include "engine/activity.h"
#include "engine/component.h"
#include "engine/frame_profiler.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/physics_hook.h"
#include "engine/render_hook.h"
#include "engine/scene.h"
#include "engine/time.h"

namespace engine {

AppLoop* AppLoop::_current = nullptr;

namespace {

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

}  // namespace

AppLoop::AppLoop(LoopSettings settings) : _settings(settings) {
    if (_current) log::Exception("A second app loop was created; the first one is replaced");
    _current = this;
    Time::_state = {};
    Input::Reset();
}

AppLoop::~AppLoop() {
    Scenes::Shutdown();
    Time::_state = {};
    Input::Reset();
    if (_current == this) _current = nullptr;
}

void AppLoop::Run() {
    while (!_quit && !(_settings.quitAfterFrames && _framesRun >= *_settings.quitAfterFrames)) {
        RunFrame();
    }
}

// One frame, top to bottom:
//   1. clock        the wall time since the last frame, or exactly the fixed frame delta
//   2. ticks        game logic, once per fixedDeltaTime of wall time that has come due (capped),
//                   so the same logic runs at any display rate:
//        a. time         the tick's own clock: unscaled time grows by exactly one step, game
//                        time by the step times timeScale
//        b. input        poll the source; the snapshot and the tick's pointer path hold for the
//                        whole tick
//        c. fixed steps  per 0.02 s of game time due: FixedUpdate, physics step, then the
//                        contact and trigger events of that step
//        d. Start        for components that have not started (Awake first if it was waiting)
//        e. Update
//        f. delayed calls that are due, earliest first
//        g. LateUpdate
//        h. end of tick  deferred destroys, then scene loads
//   3. render       the loaded scenes, blending each moved pose from the tick before the last
//                   one by how far the clock is between them (Time::renderBlend)
void AppLoop::RunFrame() {
    FrameProfiler* frameProfiler = FrameProfiler::current();
    if (frameProfiler) frameProfiler->BeginFrame();
    if (!_begun) {
        _begun = true;
        FrameProfiler::Scope scope(FrameStage::Update);
        Scenes::ApplyPendingLoads();
    }
    AdvanceClock();
    RunDueTicks();
    if (_renderer) {
        FrameProfiler::Scope scope(FrameStage::Render);
        Time::_state.renderBlend = std::clamp(1 + _ahead / Time::fixedDeltaTime(), 0.0, 1.0);
        _renderer->Render();
        Time::_state.renderBlend = 1;
    }
    ++_framesRun;
    if (_profile) ++_profile->frames;
    if (frameProfiler) frameProfiler->EndFrame();
    if (_frameEnd) _frameEnd();
    HoldFrameRate();
}

void AppLoop::RequestQuit() {
    if (_current) _current->_quit = true;
}

bool AppLoop::Draws() {
    return _current && _current->_renderer;
}

void AppLoop::SetTargetFrameRate(int framesPerSecond) {
    if (_current) _current->_settings.targetFrameRate = std::max(0, framesPerSecond);
}

void AppLoop::AdvanceClock() {
    const Clock::time_point now = Clock::now();
    double delta;
    if (_settings.fixedFrameDelta) {
        delta = *_settings.fixedFrameDelta;
    } else if (_framesRun == 0) {
        // No previous frame to measure against.
        delta = Time::fixedDeltaTime();
    } else {
        delta = std::chrono::duration<double>(now - _frameStart).count();
    }
    _frameStart = now;
    _ahead += delta;
}

// A tick runs as soon as any of its span has come due, so a clock that ends a frame exactly on
// a tick shows that tick's poses unblended.
void AppLoop::RunDueTicks() {
    constexpr double kStep = Time::fixedDeltaTime();
    for (int ticks = 0; _ahead > Time::kTolerance && !_quit; ++ticks) {
        if (ticks == _settings.maxTicksPerFrame) {
            _ahead = 0;
            break;
        }
        _ahead -= kStep;
        RunTick();
    }
}

void AppLoop::RunTick() {
    constexpr double kStep = Time::fixedDeltaTime();
    Time::State& time = Time::_state;
    ++time.frameCount;
    time.unscaledDelta = kStep;
    time.unscaledTime += kStep;
    time.delta = kStep * time.timeScale;
    time.time += time.delta;
    _accumulator += time.delta;

    PollInput();
    RunFixedSteps();
    FrameProfiler::Scope scope(FrameStage::Update);
    StartNewComponents();
    ForEachStarted(&Component::Update, LoopMoment::Update);
    RunDueCalls();
    ForEachStarted(&Component::LateUpdate, LoopMoment::LateUpdate);
    Scenes::FlushDestroyed();
    Scenes::ApplyPendingLoads();
}

void AppLoop::PollInput() {
    FrameProfiler::Scope scope(FrameStage::Input);
    std::vector<InputEvent> events;
    if (_input) _input->Poll(Time::_state.frameCount, Time::_state.unscaledTime, events);
    if (Input::BeginFrame(events)) _quit = true;
}

void AppLoop::RunFixedSteps() {
    constexpr double kStep = Time::fixedDeltaTime();
    Time::State& time = Time::_state;
    for (int steps = 0; _accumulator + Time::kTolerance >= kStep; ++steps) {
        if (steps == _settings.maxTicksPerFrame) {
            _accumulator = 0;
            break;
        }
        _accumulator = std::max(0.0, _accumulator - kStep);
        time.fixedTime += kStep;
        time.inFixedStep = true;
        {
            FrameProfiler::Scope scope(FrameStage::FixedSteps);
            ForEachStarted(&Component::FixedUpdate, LoopMoment::FixedUpdate);
        }
        if (_physics) {
            FrameProfiler::Scope scope(FrameStage::Physics);
            const Clock::time_point start = _profile ? Clock::now() : Clock::time_point{};
            _physics->Step(Time::fixedDeltaTime());
            DispatchContacts(_physics->TakeEvents());
            if (_profile) {
                _profile->physicsSeconds += Seconds(Clock::now() - start);
                ++_profile->physicsSteps;
            }
        }
        time.inFixedStep = false;
    }
}

void AppLoop::DispatchContacts(const std::vector<ContactEvent>& events) {
    for (const ContactEvent& event : events) {
        Object* receiver = event.receiver;
        if (!receiver || receiver->destroyed() || !receiver->activeInHierarchy()) continue;
        // Components added by a handler do not hear the event that made them.
        const size_t count = receiver->components().size();
        for (size_t i = 0; i < count; ++i) {
            Component* c = receiver->components()[i].get();
            if (!c->_awoken || !c->isActiveAndEnabled()) continue;
            if (const auto* collision = std::get_if<Collision>(&event.hit)) {
                c->OnCollisionEnter(*collision);
            } else {
                c->OnTriggerEnter(std::get<TriggerHit>(event.hit));
            }
        }
    }
}

void AppLoop::StartNewComponents() {
    const std::vector<Component*>& all = SnapshotComponents();
    // Those that did not start last time wait on an object or a switch: activity tells.
    if (_unstartedVersion == _snapshotVersion && _unstartedActivity == activity::changes) return;
    // What this pass changes (a Start enabling another) is seen by the next one.
    const uint64_t seen = activity::changes;
    if (_unstartedVersion != _snapshotVersion) {
        _unstarted.clear();
        for (Component* c : all) {
            if (!c->_started) _unstarted.push_back(c);
        }
        _unstartedVersion = _snapshotVersion;
    }
    bool started = false;
    for (Component* c : _unstarted) {
        // Awake and switched off (a spectator's figure, by the thousand): nothing to do, and its
        // object need not be looked at.
        if (c->_awoken && !c->enabled) continue;
        if (c->_started || c->object().destroyed() || !c->object().activeInHierarchy()) continue;
        c->AwakeIfReady();
        if (!c->enabled || c->object().destroyed()) continue;
        c->_started = true;
        started = true;
        activity::Changed();
        c->Start();
    }
    if (started) std::erase_if(_unstarted, [](const Component* c) { return c->_started; });
    _unstartedActivity = seen;
}

void AppLoop::RunDueCalls() {
    const Clock::time_point start = _profile ? Clock::now() : Clock::time_point{};
    _due.clear();
    Component::TakeDueCalls(Time::_state.time + Time::kTolerance, _due);
    for (const Component::DueCall& d : _due) {
        const Object& object = d.component->object();
        if (!object.destroyed() && Scenes::IsLoaded(object.scene())) d.component->FireCall(d.order);
    }
    if (_profile) _profile->callSeconds += Seconds(Clock::now() - start);
}

void AppLoop::Call(Component& c, void (Component::*callback)(), LoopMoment moment) {
    if (!_profile) {
        (c.*callback)();
        return;
    }
    const Clock::time_point start = Clock::now();
    (c.*callback)();
    _profile->Add(typeid(c), moment, Seconds(Clock::now() - start));
}

// Only the components on the running list are looked at; once a callback changes what runs,
// the rest of the pass looks at every component after the last one called, as a full pass
// would.
void AppLoop::ForEachStarted(void (Component::*callback)(), LoopMoment moment) {
    const std::vector<Component*>& all = SnapshotComponents();
    RefreshRunning();
    size_t next = 0;
    for (const uint32_t index : _running[size_t(moment)]) {
        if (activity::changes != _runningActivity) break;
        next = index + 1;
        Component* c = all[index];
        if (c->_started && c->isActiveAndEnabled()) Call(*c, callback, moment);
    }
    if (activity::changes == _runningActivity) return;
    for (size_t index = next; index < all.size(); ++index) {
        Component* c = all[index];
        if (c->_started && !c->idle(moment) && c->isActiveAndEnabled()) {
            Call(*c, callback, moment);
        }
    }
}

void AppLoop::RefreshRunning() {
    if (_runningVersion == _snapshotVersion && _runningActivity == activity::changes &&
        _runningIdlings == Component::_idlings) {
        return;
    }
    for (std::vector<uint32_t>& list : _running) list.clear();
    for (size_t index = 0; index < _snapshot.size(); ++index) {
        const Component* c = _snapshot[index];
        if (!c->_started || !c->isActiveAndEnabled()) continue;
        for (size_t moment = 0; moment < _running.size(); ++moment) {
            if (!c->idle(LoopMoment(moment))) _running[moment].push_back(uint32_t(index));
        }
    }
    _runningVersion = _snapshotVersion;
    _runningActivity = activity::changes;
    _runningIdlings = Component::_idlings;
}

const std::vector<Component*>& AppLoop::SnapshotComponents() {
    const uint64_t changes = Scenes::componentChangeCount();
    if (_snapshotTaken && changes == _snapshotChanges) return _snapshot;
    _snapshot.clear();
    Scenes::CollectComponents(_snapshot);
    _snapshotTaken = true;
    _snapshotChanges = changes;
    ++_snapshotVersion;
    return _snapshot;
}

void AppLoop::HoldFrameRate() {
    if (_settings.fixedFrameDelta || _settings.targetFrameRate <= 0) return;
    const auto period = std::chrono::duration<double>(1.0 / _settings.targetFrameRate);
    std::this_thread::sleep_until(_frameStart +
                                  std::chrono::duration_cast<Clock::duration>(period));
}

}  // namespace engine
