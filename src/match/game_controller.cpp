/*
 * Implements the scene side of the match controller: registration, pausing, setup, pointers,
 * helper points and sound. Awake makes the controller current, and Initialize then resets the
 * match state, looks up the scene's helper objects by name and hides them. The pointer methods
 * work on the objects found there, so before Initialize, or when the scene lacks one, they do
 * nothing. Hiding switches renderers off rather than removing objects, which keeps hidden spots
 * and pointers usable as positions.
 */
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/log.h"
#include "engine/object_template.h"
#include "engine/render/camera.h"
#include "engine/render/renderable.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "match/ball.h"
#include "match/camera_controller.h"
#include "match/direction_sets.h"
#include "match/game.h"
#include "match/geom_random.h"
#include "match/gk_controller.h"
#include "match/goal.h"
#include "match/player_controller.h"

Game* Game::current = nullptr;
bool Game::_pause = false;

namespace {

// Covers the object's own renderer as well as those below it; the object's transform can still be
// moved while it is hidden.
void SetRenderersEnabled(engine::Object& object, bool enabled) {
    for (engine::Renderable* r : object.GetComponentsInChildren<engine::Renderable>()) {
        r->enabled = enabled;
    }
}

// A missing helper costs a warning, not the match: the result is null and Initialize leaves out
// whatever depends on it.
engine::Transform* FindHelper(std::string_view name) {
    engine::Object* found = engine::Scenes::Find(name);
    if (!found) {
        engine::log::Warning("match scene has no \"" + std::string(name) + "\"");
        return nullptr;
    }
    return &found->transform();
}

}  // namespace

// A pause stops game time: bodies, animations, the match's delayed calls, timers and the HUD's
// tweens all hold where they are, and go on from there on resume.
void Game::Pause() {
    // The flag and the time scale change before the hook runs, so OnPaused already sees isPause()
    // as true.
    _pause = true;
    engine::Time::SetTimeScale(0);
    if (current) current->OnPaused();
}

void Game::Resume() {
    _pause = false;
    engine::Time::SetTimeScale(1);
    if (current) current->OnResume();
}

CameraController* Game::cam() {
    return CameraController::current;
}
Goal* Game::goal() {
    return Goal::current;
}
Ball* Game::ball() {
    return Ball::current;
}
GkController* Game::goalkeeper() {
    return GkController::current;
}
PlayerController* Game::player() {
    return PlayerController::current;
}

void Game::Awake() {
    current = this;
}

void Game::OnDestroy() {
    // If another controller has registered since, it stays current. Clearing comes before the
    // Resume below, so this controller gets no OnResume while it is being destroyed.
    if (current == this) current = nullptr;
    // Leaving a paused match leaves game time running for whatever comes next.
    if (_pause) Resume();
}

void Game::Initialize() {
    // A pause carried into a new match would hold it at time scale 0.
    if (_pause) Resume();
    isGameEnd = false;
    state = ShotState::none;
    shooter = Shooter::none;

    // Drops what earlier play registered. Goal::current is kept, because the planes below are
    // built from it.
    Ball::ClearRegistry();
    GkController::current = nullptr;
    PlayerController::current = nullptr;
    Vector::Initialize();

    // Without a goal in the scene, a default Goal supplies the direction and centre of the plane.
    const Goal fallback;
    const Goal& g = Goal::current ? *Goal::current : fallback;
    groundPlane = Plane3D({0, 1, 0}, {0, Pitch::kBallRadius, 0});
    // The goal's 2D vectors lie on the ground, so their y becomes world z. The plane's height also
    // matters: ScreenToWorldPoint turns to the ground plane for hits below it.
    horizonPlane =
        Plane3D({g.direction.x, 0, g.direction.y}, {g.center.x, Pitch::kBallRadius, g.center.y});

    shotPoints = FindHelper("shot points");
    testPoints = FindHelper("test points");
    // Emptied first so that a repeated Initialize neither doubles the markers nor keeps old ones.
    // The order of the children becomes the order of the dots along the path.
    _shootoutPoints.clear();
    if (engine::Transform* markers = FindHelper("shootout points")) {
        for (engine::Object* child : markers->owner().children()) {
            if (auto* sprite = child->GetComponent<engine::SpriteRenderer>()) {
                _shootoutPoints.push_back(sprite);
            }
        }
    }
    _pointers.clear();
    if (engine::Transform* p = FindHelper("ball_pointer")) _pointers[Pointer::ball] = &p->owner();
    if (engine::Transform* p = FindHelper("action_pointer")) {
        _pointers[Pointer::action] = &p->owner();
    }

    // Must follow the lookups above, since both calls go through the lists just filled.
    HideAllPointers();
    HideShootoutPoints();
    if (shotPoints) SetRenderersEnabled(shotPoints->owner(), false);
    if (testPoints) SetRenderersEnabled(testPoints->owner(), false);
}

engine::Object* Game::GetPointer(Pointer pointer) const {
    const auto it = _pointers.find(pointer);
    return it == _pointers.end() ? nullptr : it->second;
}

bool Game::PointerIsShowing(Pointer pointer) const {
    engine::Object* p = GetPointer(pointer);
    // Asked every frame: looked up without collecting the renderers.
    return p && p->FindComponentInChildren<engine::Renderable>(
                    [](const engine::Renderable& r) { return bool(r.enabled); });
}

void Game::HidePointer(Pointer pointer) {
    if (engine::Object* p = GetPointer(pointer)) SetRenderersEnabled(*p, false);
}

void Game::ShowPointer(Pointer pointer) {
    if (engine::Object* p = GetPointer(pointer)) SetRenderersEnabled(*p, true);
}

void Game::ShowPointer(Pointer pointer, const glm::vec3& position) {
    ShowPointer(pointer);
    MovePointer(pointer, position);
}

void Game::MovePointer(Pointer pointer, const glm::vec3& position) {
    if (engine::Object* p = GetPointer(pointer)) p->transform().SetPosition(position);
}

void Game::HideAllPointers() {
    for (const auto& [pointer, object] : _pointers) SetRenderersEnabled(*object, false);
}

void Game::RotatePointer(Pointer pointer, float speed) {
    engine::Object* p = GetPointer(pointer);
    if (!p) return;
    engine::Transform& t = p->transform();
    // Multiplying on the right turns the pointer about its own y axis, not the world's. Speed is
    // in degrees per second, so 90 gives a quarter turn each second.
    t.SetRotation(t.rotation() * glm::angleAxis(glm::radians(engine::Time::deltaTime() * speed),
                                                glm::vec3(0, 1, 0)));
}

void Game::UpdateBallPointer() {
    engine::Object* p = GetPointer(Pointer::ball);
    engine::Camera* camera = engine::Camera::main();
    if (!p || !Ball::current || !camera) return;
    engine::Transform& t = p->transform();
    // The spin is read before LookAt overwrites the rotation and is put back afterwards. At 75
    // degrees per second a full turn takes 4.8 seconds.
    _zRotation = t.localEulerAngles().z + engine::Time::deltaTime() * 75;
    const glm::vec3 ball = Ball::current->position();
    const glm::vec3 eye = camera->transform().position();
    const glm::vec3 toEye = eye - ball;
    const float distance = glm::length(toEye);
    // Sits 0.25 from the ball's centre on the line to the camera, so it is drawn in front of the
    // ball. The test avoids dividing by zero when the two coincide.
    t.SetPosition(distance > 0 ? ball + toEye / distance * 0.25f : ball);
    t.LookAt(eye + glm::vec3(0, 2, 0));
    glm::vec3 euler = t.localEulerAngles();
    euler.z = _zRotation;
    t.SetLocalEulerAngles(euler);
}

// Turns the new object to face the attack direction, at its own height. Vector::Initialize must
// have run, or the look point equals the position and gives no direction.
engine::Object* Game::LoadTutorial(const engine::ObjectTemplate& orj, const glm::vec3& position) {
    const glm::vec2 f = Vector::attack.forward;
    engine::Object* tutorial = Instantiate(orj, position, glm::quat(1, 0, 0, 0));
    tutorial->transform().LookAt(position + glm::vec3(f.x, 0, f.y));
    return tutorial;
}

void Game::TestObjPos(int id, const glm::vec3& pos) {
    if (!testPoints) return;
    if (engine::Object* point =
            testPoints->owner().FindChild("point (" + std::to_string(id) + ")")) {
        point->transform().SetPosition(pos);
    }
}

// The id is an index into the renderers under the shot points, or -1 with a zero position when
// there are none. Since exceptId is a copy, a caller may pass the same variable for both to avoid
// the previous spot.
glm::vec2 Game::GetRandomShotPoint(int& id, int exceptId) const {
    id = -1;
    if (!shotPoints) return glm::vec2(0);
    const std::vector<engine::Renderable*> spots =
        shotPoints->owner().GetComponentsInChildren<engine::Renderable>();
    const int count = static_cast<int>(spots.size());
    if (count == 0) return glm::vec2(0);
    // A single spot cannot avoid itself; drawing forever would hang the turn.
    do {
        id = Geom::Randomize(0, count);
    } while (id == exceptId && count > 1);
    const glm::vec3 p = spots[id]->transform().position();
    return {p.x, p.z};
}

void Game::PlaySound(const engine::AudioClipRef& clip, bool loop) {
    auto* source = GetComponent<engine::AudioSource>();
    if (!source) return;
    // Repeated calls with the clip already playing let it run on instead of restarting it; the
    // loop argument is then ignored.
    if (source->isPlaying() && source->playingClip() == clip) return;
    source->clip = clip;
    source->loop = loop;
    source->Play();
}
