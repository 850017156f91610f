#include "engine/cloth/cloth.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <utility>

#include "engine/object.h"
#include "engine/physics/sphere_collider.h"
#include "engine/time.h"

namespace engine {
namespace {

// A point is never moved more than this in one step, so one wild push cannot fling it.
constexpr float kMaxStepMove = 0.5f;
// A cloth whose points all move less than this per step, this many steps running, sleeps.
constexpr float kStillMove = 2e-5f;
constexpr int kStepsToSleep = 25;
// A sphere this close to a sleeping cloth's bounds wakes it.
constexpr float kWakeMargin = 0.05f;
// The longest settle kept for replay, in steps.
constexpr int kMostSettleSteps = 1000;
// Steps put off beyond this are run: an unseen cloth never reset holds little memory.
constexpr size_t kMostQueuedSteps = 1024;

// Groups links so none in a group shares a point: a pass then has no chain of each link waiting
// on the one before, and runs several at once.
template <class Link>
void Interleave(std::vector<Link>& links, size_t points) {
    std::vector<uint64_t> used(points, 0);
    std::vector<std::pair<int, size_t>> order;
    order.reserve(links.size());
    for (size_t i = 0; i < links.size(); ++i) {
        const uint64_t free = ~(used[links[i].a] | used[links[i].b]);
        const int group = free ? std::countr_zero(free) : 63;
        used[links[i].a] |= uint64_t(1) << group;
        used[links[i].b] |= uint64_t(1) << group;
        order.push_back({group, i});
    }
    std::stable_sort(order.begin(), order.end());
    std::vector<Link> sorted;
    sorted.reserve(links.size());
    for (const auto& [group, i] : order) sorted.push_back(links[i]);
    links = std::move(sorted);
}

glm::vec3 ClampLength(const glm::vec3& v, float most) {
    const float length = glm::length(v);
    return length > most ? v * (most / length) : v;
}

}  // namespace

Cloth::~Cloth() {
    if (_mesh) _mesh->SetRefresh(nullptr);
}

void Cloth::Build(const Mesh& rest, std::span<const uint32_t> pinned) {
    if (_mesh) _mesh->SetRefresh(nullptr);
    _queued.clear();
    _queuedBalls.clear();
    const std::vector<Vertex>& vertices = rest.vertices();
    const std::vector<uint32_t>& indices = rest.indices();
    const auto count = static_cast<uint32_t>(vertices.size());
    _rest.resize(count);
    for (uint32_t i = 0; i < count; ++i) _rest[i] = vertices[i].position;
    _inverseMass.assign(count, 1.0f);
    for (const uint32_t p : pinned) {
        if (p < count) _inverseMass[p] = 0;
    }
    _touched.assign(count, 0);

    // Each edge once, with the corners opposite it: two of them make a fold constraint.
    std::map<std::pair<uint32_t, uint32_t>, std::vector<uint32_t>> opposite;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const uint32_t corner[3] = {indices[t], indices[t + 1], indices[t + 2]};
        if (std::max({corner[0], corner[1], corner[2]}) >= count) continue;
        for (int e = 0; e < 3; ++e) {
            const uint32_t a = corner[e], b = corner[(e + 1) % 3];
            opposite[std::minmax(a, b)].push_back(corner[(e + 2) % 3]);
        }
    }
    _edges.clear();
    _folds.clear();
    for (const auto& [edge, across] : opposite) {
        AddLink(_edges, edge.first, edge.second);
        if (across.size() == 2) AddLink(_folds, across[0], across[1]);
    }
    Interleave(_edges, count);
    Interleave(_folds, count);
    _settle = {};

    _mesh = std::make_shared<Mesh>(rest.name);
    _mesh->SetVertices(vertices);
    std::vector<SubMesh> subMeshes;
    for (int s = 0; s < rest.subMeshCount(); ++s) subMeshes.push_back(rest.subMesh(s));
    _mesh->SetIndices(indices, std::move(subMeshes));
    _mesh->SetRefresh([this] { CatchUp(); });
    Reset();
}

void Cloth::AddLink(std::vector<Link>& links, uint32_t a, uint32_t b) const {
    // Two pinned ends never move: nothing to solve.
    if (a == b || (_inverseMass[a] == 0 && _inverseMass[b] == 0)) return;
    const float wa = _inverseMass[a], wb = _inverseMass[b];
    links.push_back({a, b, glm::distance(_rest[a], _rest[b]), wa / (wa + wb)});
}

void Cloth::SetSpheres(std::span<SphereCollider* const> spheres) {
    _spheres.clear();
    for (SphereCollider* s : spheres) {
        if (s) _spheres.push_back({s, glm::vec3(0), false});
    }
    _balls.reserve(_spheres.size());
}

void Cloth::Reset() {
    // Whatever the steps put off would have done, the reset undoes.
    _queued.clear();
    _queuedBalls.clear();
    _position = _rest;
    _previous = _rest;
    for (Sphere& s : _spheres) s.seen = false;
    // The rest shape is not where the cloth settles under tension and gravity.
    _asleep = false;
    _stillSteps = 0;
    _sinceReset = 0;
    if (_mesh) WriteMesh();
}

glm::vec3 Cloth::position(int index) const {
    CatchUp();
    return index >= 0 && index < pointCount() ? _position[size_t(index)] : glm::vec3(0);
}

glm::vec3 Cloth::restPosition(int index) const {
    return index >= 0 && index < pointCount() ? _rest[size_t(index)] : glm::vec3(0);
}

bool Cloth::pinned(int index) const {
    return index >= 0 && index < pointCount() && _inverseMass[size_t(index)] == 0;
}

void Cloth::FixedUpdate() {
    const float dt = Time::fixedDeltaTime();
    if (_position.empty() || !(dt > 0) || !std::isfinite(dt)) return;
    GatherBalls();
    _queued.push_back({dt, settings, continuousCollision, _balls.size()});
    _queuedBalls.insert(_queuedBalls.end(), _balls.begin(), _balls.end());
    if (_queued.size() >= kMostQueuedSteps) CatchUp();
}

void Cloth::Simulate(float dt) {
    if (_position.empty() || !(dt > 0) || !std::isfinite(dt)) return;
    CatchUp();
    GatherBalls();
    Advance(dt);
}

void Cloth::CatchUp() const {
    // Reading state that is owed is no change to it; the cloth is never const where it lives.
    if (!_queued.empty()) const_cast<Cloth*>(this)->RunQueued();
}

void Cloth::RunQueued() {
    // A step that resets the cloth must not clear the queue being run.
    std::swap(_queued, _running);
    std::swap(_queuedBalls, _runningBalls);
    const ClothSettings now = settings;
    const bool nowContinuous = continuousCollision;
    size_t next = 0;
    for (const Step& step : _running) {
        settings = step.settings;
        continuousCollision = step.continuous;
        const auto first = _runningBalls.begin() + std::ptrdiff_t(next);
        _balls.assign(first, first + std::ptrdiff_t(step.balls));
        next += step.balls;
        Advance(step.dt);
    }
    settings = now;
    continuousCollision = nowContinuous;
    _running.clear();
    _runningBalls.clear();
}

void Cloth::GatherBalls() {
    // The spheres in the cloth's frame, each from where it was at the last step.
    const glm::mat4 toLocal = transform().worldToLocal();
    _balls.clear();
    for (Sphere& s : _spheres) {
        const glm::mat4 world = s.collider->transform().localToWorld();
        const float scale =
            std::max({glm::length(glm::vec3(world[0])), glm::length(glm::vec3(world[1])),
                      glm::length(glm::vec3(world[2]))});
        const float radius = s.collider->radius * scale;
        const glm::vec3 centre = glm::vec3(toLocal * world * glm::vec4(s.collider->center, 1));
        if (!std::isfinite(radius) || !(radius > 0) || !std::isfinite(glm::dot(centre, centre))) {
            s.seen = false;
            continue;
        }
        if (!s.seen) s.previous = centre;
        s.seen = true;
        _balls.push_back({s.previous, centre, radius + settings.thickness});
        s.previous = centre;
    }
}

void Cloth::Advance(float dt) {
    if (_asleep) {
        if (settings == _sleptWith &&
            std::none_of(_balls.begin(), _balls.end(),
                         [this](const Ball& b) { return Near(b, _low, _high); }))
            return;
        _asleep = false;
        _stillSteps = 0;
        _sinceReset = -1;
    }
    if (Replay(dt)) return;

    std::fill(_touched.begin(), _touched.end(), uint8_t(0));
    Integrate(dt);
    if (continuousCollision) {
        for (const Ball& ball : _balls) Sweep(ball);
    }
    const int iterations = std::clamp(settings.iterations, 1, 64);
    // Folds are solved on every other pass, each closing as much as two passes would.
    const bool halve = iterations > 1;
    const float bend = std::clamp(settings.bendStiffness, 0.0f, 1.0f);
    const float fold = halve ? 1 - (1 - bend) * (1 - bend) : bend;
    const float tautness = std::clamp(settings.tension, 0.5f, 1.0f);
    for (int i = 0; i < iterations; ++i) {
        SolveLinks(_edges, 1, tautness);
        if (fold > 0 && (!halve || i % 2 == 1)) SolveLinks(_folds, fold, tautness);
        for (const Ball& ball : _balls) PushOut(ball);
    }
    for (const Ball& ball : _balls) TakeInflow(ball);
    Tether();
    // A cloth that went wrong starts over rather than drawing garbage.
    if (!Finite()) {
        Reset();
        _sinceReset = -1;
    } else {
        Settle();
        Record(dt);
    }
    WriteMesh();
}

bool Cloth::Near(const Ball& ball, const glm::vec3& low, const glm::vec3& high) {
    const glm::vec3 reach(ball.radius + kWakeMargin);
    const glm::vec3 from = glm::min(ball.from, ball.to) - reach;
    const glm::vec3 to = glm::max(ball.from, ball.to) + reach;
    return glm::all(glm::lessThanEqual(from, high)) && glm::all(glm::lessThanEqual(low, to));
}

bool Cloth::Replay(float dt) {
    if (_sinceReset < 0) return false;
    const int step = _sinceReset;
    if (step >= _settle.steps() || dt != _settle.dt || !(settings == _settle.settings))
        return false;
    const size_t at = size_t(step);
    for (const Ball& ball : _balls) {
        if (Near(ball, _settle.low[at], _settle.high[at])) {
            _sinceReset = -1;
            return false;
        }
    }
    const auto first = _settle.positions.begin() + std::ptrdiff_t(at * _position.size());
    _previous = _position;
    std::copy(first, first + std::ptrdiff_t(_position.size()), _position.begin());
    _stillSteps = _settle.stillSteps[at];
    ++_sinceReset;
    if (_settle.endsAsleep && _sinceReset == _settle.steps()) FallAsleep();
    WriteMesh();
    return true;
}

void Cloth::Record(float dt) {
    if (_sinceReset < 0) return;
    const bool touched = std::any_of(_touched.begin(), _touched.end(), [](uint8_t t) { return t; });
    if (_sinceReset == 0) _settle = {settings, dt};
    if (touched || _sinceReset != _settle.steps() || _sinceReset == kMostSettleSteps ||
        dt != _settle.dt || !(settings == _settle.settings)) {
        _sinceReset = -1;
        return;
    }
    glm::vec3 low = _position[0], high = _position[0];
    for (size_t i = 0; i < _position.size(); ++i) {
        low = glm::min(low, glm::min(_position[i], _previous[i]));
        high = glm::max(high, glm::max(_position[i], _previous[i]));
    }
    _settle.positions.insert(_settle.positions.end(), _position.begin(), _position.end());
    _settle.stillSteps.push_back(_stillSteps);
    _settle.low.push_back(low);
    _settle.high.push_back(high);
    ++_sinceReset;
    if (_asleep) {
        _settle.endsAsleep = true;
        _sinceReset = -1;
    }
}

void Cloth::Settle() {
    float most = 0;
    bool touched = false;
    for (size_t i = 0; i < _position.size(); ++i) {
        const glm::vec3 move = _position[i] - _previous[i];
        most = std::max(most, glm::dot(move, move));
        touched |= _touched[i] != 0;
    }
    _stillSteps = !touched && most < kStillMove * kStillMove ? _stillSteps + 1 : 0;
    if (_stillSteps >= kStepsToSleep) FallAsleep();
}

void Cloth::FallAsleep() {
    _asleep = true;
    _sleptWith = settings;
    _previous = _position;
    _low = _high = _position[0];
    for (const glm::vec3& p : _position) {
        _low = glm::min(_low, p);
        _high = glm::max(_high, p);
    }
}

void Cloth::Integrate(float dt) {
    const float keep = 1 - std::clamp(settings.damping, 0.0f, 1.0f);
    const glm::vec3 fall = settings.gravity * dt * dt;
    for (size_t i = 0; i < _position.size(); ++i) {
        if (_inverseMass[i] == 0) continue;
        const glm::vec3 move =
            ClampLength((_position[i] - _previous[i]) * keep + fall, kMaxStepMove);
        _previous[i] = _position[i];
        _position[i] += move;
    }
}

void Cloth::SolveLinks(const std::vector<Link>& links, float stiffness, float tautness) {
    for (const Link& link : links) {
        glm::vec3& a = _position[link.a];
        glm::vec3& b = _position[link.b];
        const glm::vec3 d = b - a;
        const float length2 = glm::dot(d, d);
        if (length2 < 1e-18f) continue;
        const glm::vec3 fix = d * (stiffness * (1 - link.length * tautness / std::sqrt(length2)));
        a += fix * link.shareA;
        b -= fix * (1 - link.shareA);
    }
}

// A point the sphere passed over during the step is carried to the sphere's leading surface,
// ahead of the ball rather than left behind it.
void Cloth::Sweep(const Ball& ball) {
    const glm::vec3 motion = ball.to - ball.from;
    const float travel = glm::length(motion);
    if (travel < ball.radius * 0.5f) return;
    const glm::vec3 d = motion / travel;
    const float r2 = ball.radius * ball.radius;
    for (size_t i = 0; i < _position.size(); ++i) {
        if (_inverseMass[i] == 0) continue;
        const glm::vec3 p = _position[i];
        const float along = glm::dot(p - ball.from, d);
        if (along < 0 || along > travel) continue;
        const glm::vec3 offset = p - ball.from - d * along;
        const float side2 = glm::dot(offset, offset);
        if (side2 >= r2) continue;
        // To where the ball's surface, at its end position, is straight ahead of the point.
        _position[i] = ball.to + offset + d * std::sqrt(r2 - side2);
        _touched[i] = 1;
    }
}

void Cloth::PushOut(const Ball& ball) {
    const float r2 = ball.radius * ball.radius;
    for (size_t i = 0; i < _position.size(); ++i) {
        if (_inverseMass[i] == 0) continue;
        const glm::vec3 d = _position[i] - ball.to;
        const float d2 = glm::dot(d, d);
        if (d2 >= r2) continue;
        const float length = std::sqrt(d2);
        // A point at the very centre goes out the way the ball is moving.
        const glm::vec3 out = length > 1e-6f ? d / length
                              : glm::length(ball.to - ball.from) > 1e-6f
                                  ? glm::normalize(ball.to - ball.from)
                                  : glm::vec3(0, 1, 0);
        _position[i] = ball.to + out * ball.radius;
        _touched[i] = 1;
    }
}

// Touched points leave with at least the ball's speed into them, a share of it: the net keeps
// moving once the ball has stopped, and bulges.
void Cloth::TakeInflow(const Ball& ball) {
    const float share = std::clamp(settings.inflow, 0.0f, 1.0f);
    if (share == 0) return;
    const glm::vec3 ballMove = ball.to - ball.from;
    const float reach = ball.radius * 1.05f;
    for (size_t i = 0; i < _position.size(); ++i) {
        if (!_touched[i]) continue;
        const glm::vec3 d = _position[i] - ball.to;
        const float length = glm::length(d);
        if (length > reach || length < 1e-6f) continue;
        const glm::vec3 n = d / length;
        const float wanted = share * glm::dot(ballMove, n);
        const float has = glm::dot(_position[i] - _previous[i], n);
        if (wanted > has) _previous[i] -= n * std::min(wanted - has, kMaxStepMove);
    }
}

void Cloth::Tether() {
    const float reach = std::max(settings.maxReach, 0.0f);
    for (size_t i = 0; i < _position.size(); ++i) {
        const glm::vec3 away = _position[i] - _rest[i];
        if (glm::dot(away, away) > reach * reach)
            _position[i] = _rest[i] + ClampLength(away, reach);
    }
}

bool Cloth::Finite() const {
    for (const glm::vec3& p : _position) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return false;
    }
    return true;
}

void Cloth::WriteMesh() {
    std::vector<Vertex>& vertices = _mesh->EditVertices();
    const size_t count = std::min(vertices.size(), _position.size());
    for (size_t i = 0; i < count; ++i) vertices[i].position = _position[i];
    _mesh->PositionsChanged();
}

}  // namespace engine
