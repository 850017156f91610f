/*
 * Shows a shot's path as a row of dots that appear one after another. DrawShootoutPoints places
 * the markers through ShowPoint, which turns each to the camera and hands its delay to a
 * MarkerTimers component. That component switches the sprites on and off from its Update, so
 * nothing appears at the moment of the call.
 */
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time.h"
#include "match/game.h"

namespace {

// Shows each marker after its delay and hides it a second later, in game time.
class MarkerTimers : public engine::Component {
  public:
    static constexpr float kShownFor = 1;

    void Schedule(engine::SpriteRenderer* marker, float delay) {
        const float now = engine::Time::time();
        // A marker has at most one entry, so the latest call decides its timing.
        // DrawShootoutPoints relies on this when it places a marker twice.
        for (Entry& e : _entries) {
            if (e.marker == marker) {
                e = {marker, now + delay};
                return;
            }
        }
        _entries.push_back({marker, now + delay});
    }
    void Clear() { _entries.clear(); }

  protected:
    void Update() override {
        const float now = engine::Time::time();
        for (size_t i = 0; i < _entries.size();) {
            Entry& e = _entries[i];
            // With a delay of 0.2 set at time 5, the marker shows from 5.2 and hides at 6.2.
            if (now >= e.showAt + kShownFor) {
                e.marker->enabled = false;
                // The last entry fills the gap, and the index stays put so that this entry is
                // checked in the same frame.
                _entries[i] = _entries.back();
                _entries.pop_back();
                continue;
            }
            if (now >= e.showAt) e.marker->enabled = true;
            ++i;
        }
    }

  private:
    struct Entry {
        engine::SpriteRenderer* marker;
        float showAt;
    };
    std::vector<Entry> _entries;
};

// from moved distance towards to; from itself when the two coincide.
glm::vec3 Toward(const glm::vec3& from, const glm::vec3& to, float distance) {
    const glm::vec3 d = to - from;
    const float length = glm::length(d);
    return length > 1e-6f ? from + d / length * distance : from;
}

// Markers under one parent share a single timer component, created on first use.
MarkerTimers* TimersOf(engine::SpriteRenderer* marker) {
    engine::Object* holder =
        marker->object().parent() ? marker->object().parent() : &marker->object();
    if (auto* timers = holder->GetComponent<MarkerTimers>()) return timers;
    return holder->AddComponent<MarkerTimers>();
}

}  // namespace

void Game::HideShootoutPoints() {
    for (engine::SpriteRenderer* marker : _shootoutPoints) {
        marker->enabled = false;
        // Without this, a marker still waiting for its delay would appear after being hidden.
        TimersOf(marker)->Clear();
    }
}

void Game::ShowPoint(engine::SpriteRenderer* point, const glm::vec3& position, float time) {
    engine::Transform& t = point->transform();
    t.SetPosition(position);
    if (engine::Camera* camera = engine::Camera::main()) {
        t.LookAt(camera->transform().position());
    }
    TimersOf(point)->Schedule(point, time);
}

void Game::DrawShootoutPoints(const ShootoutInfo& info, const glm::vec4& color) {
    for (engine::SpriteRenderer* marker : _shootoutPoints) marker->color = color;
    const std::vector<glm::vec3>& p = info.points;
    const int markers = static_cast<int>(_shootoutPoints.size());
    if (p.size() < 2 || markers == 0) return;
    auto show = [&](int index, const glm::vec3& at, float delay) {
        if (index < markers) ShowPoint(_shootoutPoints[index], at, delay);
    };
    // Path points take the even markers and midpoints the odd ones, 0.1 seconds apart. Three
    // points use markers 0 to 4 with delays 0 to 0.4; a shared point is set twice, identically.
    // Indexes past the last marker are dropped.
    for (int k = 0; k + 1 < static_cast<int>(p.size()); ++k) {
        show(2 * k, p[k], 2 * k * 0.1f);
        show(2 * k + 1, (p[k] + p[k + 1]) * 0.5f, (2 * k + 1) * 0.1f);
        show(2 * k + 2, p[k + 1], (2 * k + 2) * 0.1f);
    }
    // The first dot sits a little off the ball, the last a little short of the target.
    show(0, Toward(p[0], p[1], 0.4f), 0.1f);
    // The last marker is reserved for the target, whatever the loop put there, and appears after a
    // full second.
    ShowPoint(_shootoutPoints.back(), Toward(p.back(), p[p.size() - 2], 0.2f), 1.0f);
}
