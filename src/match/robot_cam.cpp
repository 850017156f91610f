/*
 * Runs a camera rig that plays clips while its eye keeps turning towards the last target position
 * seen inside the zone. Initialize records the pose that ResetState returns to, so it has to run
 * while the rig still stands at rest. Play drops whatever was waiting, PlayQueued waits its turn,
 * and Update starts waiting clips one at a time before it steers the eye. Without a clip player no
 * clip starts, but the eye still turns.
 */
#include "match/robot_cam.h"

#include <algorithm>

#include "engine/animation/animation.h"
#include "engine/animation/animation_library.h"
#include "engine/log.h"
#include "engine/time.h"
#include "match/look_rotation.h"

RobotCam* RobotCam::current = nullptr;
std::function<bool(const glm::vec3&)> RobotCam::camZone;

namespace {

constexpr const char* kClips[] = {"start", "down1", "down2", "up"};
constexpr const char* kClipFolder = "robot_cam/";
// Where the penalty is taken from: the goal's penalty spot on the ground.
constexpr glm::vec3 kPenaltySpot{44, 0, 0};
constexpr float kMinEyeHeight = 1;
constexpr float kMaxEyeHeight = 3;
constexpr float kEyeTurnRate = 3;

void RememberTurns(const engine::Object& object,
                   std::vector<std::pair<engine::Transform*, glm::quat>>& turns) {
    for (engine::Object* part : object.children()) {
        turns.emplace_back(&part->transform(), part->transform().localRotation());
        RememberTurns(*part, turns);
    }
}

}  // namespace

void RobotCam::Awake() {
    Initialize();
    current = this;
}

void RobotCam::OnDestroy() {
    // A newer rig may have taken over current in its Awake; destroying the older one must not
    // clear it.
    if (current == this) current = nullptr;
}

void RobotCam::Initialize() {
    BaseObject::Initialize();
    _homePosition = transform().localPosition();
    _lastBallPos = kPenaltySpot;
    _homeTurns.clear();
    RememberTurns(object(), _homeTurns);
    if (!eye) {
        engine::Object* found = object().FindDescendant("eye");
        if (found)
            eye = &found->transform();
        else
            engine::log::Warning("RobotCam: the rig has no \"eye\"");
    }
    if (!mAnimation) {
        engine::log::Warning("RobotCam: the rig has no clip player");
        return;
    }
    for (const char* clip : kClips)
        mAnimation->AddClip(engine::animations::LoadClip(std::string(kClipFolder) + clip), clip);
}

void RobotCam::Play(std::string_view anim, float speed) {
    lastAnim = anim;
    _queue.clear();
    StartClip(anim, speed);
}

void RobotCam::StartClip(std::string_view anim, float speed) {
    if (!mAnimation) return;
    mAnimation->speed = speed;
    mAnimation->Play(anim);
}

void RobotCam::PlayQueued(std::string_view anim, float speed) {
    if (IsPlaying()) {
        _queue.emplace_back(anim, speed);
    } else {
        StartClip(anim, speed);
    }
}

bool RobotCam::IsPlaying() const {
    return mAnimation && mAnimation->isPlaying();
}

bool RobotCam::IsPlaying(std::string_view anim) const {
    return mAnimation && mAnimation->IsPlaying(anim);
}

void RobotCam::ResetState(std::string_view anim) {
    // The clips move the rig relative to where it stands, so a reset starts from home.
    transform().SetLocalPosition(_homePosition);
    for (const auto& [part, turn] : _homeTurns) part->SetLocalRotation(turn);
    Play(anim, 1);
    _lastBallPos = kPenaltySpot;
    // Done after the turns are restored, because that loop would overwrite the aim if the eye is
    // one of the parts.
    if (eye) eye->LookAt(kPenaltySpot);
}

void RobotCam::Update() {
    if (!_queue.empty() && !IsPlaying()) {
        // Copied out, because the erase below removes the front entry.
        const auto [anim, speed] = _queue.front();
        _queue.erase(_queue.begin());
        StartClip(anim, speed);
    }
    // An empty camZone would throw when called. While the target is outside the zone the last aim
    // point stands; inside, a height of 0.2 is raised to 1 and one of 5 lowered to 3.
    if (eyeTarget && camZone) {
        const glm::vec3 at = eyeTarget->position();
        if (camZone(at))
            _lastBallPos = {at.x, std::clamp(at.y, kMinEyeHeight, kMaxEyeHeight), at.z};
    }
    if (!eye) return;
    // At 0.02 s a frame the eye covers 0.06 of the remaining turn; the cap stops frames longer
    // than a third of a second from overshooting.
    const float t = std::min(1.0f, engine::Time::deltaTime() * kEyeTurnRate);
    const glm::quat from = eye->rotation();
    eye->SetRotation(glm::slerp(from, LookRotation(_lastBallPos - eye->position(), from), t));
}
