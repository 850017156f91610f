/*
 * Plays named keyframe clips on an object and its descendants. Play picks the clip, records the
 * starting position and rotations and shows the first pose; Advance then moves the time on, and
 * Apply poses the targets from the recorded values. _targets runs parallel to the tracks of the
 * clip that _playing points at, so the two must change together.
 */
#include "engine/animation/animation.h"

#include "engine/frame_profiler.h"
#include "engine/log.h"
#include "engine/time.h"

namespace engine {

void Animation::AddClip(AnimationClipRef clip, std::string name) {
    if (!clip) return;
    for (auto& [existing, ref] : _clips) {
        if (existing == name) {
            ref = std::move(clip);
            // _targets may have been built for the replaced clip's tracks, so playback stops here;
            // the next Play builds a new list.
            _playing = -1;
            return;
        }
    }
    _clips.emplace_back(std::move(name), std::move(clip));
}

bool Animation::Play(std::string_view name) {
    for (size_t i = 0; i < _clips.size(); ++i) {
        if (_clips[i].first != name) continue;
        if (isPlaying()) Stop();
        _playing = static_cast<int>(i);
        _time = 0;
        // Captured before Apply, which overwrites these same transforms with the captured values
        // plus the clip's motion.
        _startPosition = transform().localPosition();
        _targets.clear();
        for (const ClipTrack& track : _clips[i].second->tracks) {
            Object* found = object().FindDescendant(track.bone);
            Transform* target = found ? &found->transform() : nullptr;
            _targets.push_back({target, target ? target->localRotation() : glm::quat(1, 0, 0, 0)});
        }
        Apply();
        return true;
    }
    log::Warning("Animation \"" + this->name() + "\": no clip \"" + std::string(name) + "\"");
    return false;
}

bool Animation::IsPlaying(std::string_view name) const {
    return isPlaying() && _clips[_playing].first == name;
}

void Animation::Update() {
    FrameProfiler::Scope scope(FrameStage::Animation);
    Advance(Time::deltaTime());
}

void Animation::Advance(float deltaTime) {
    if (!isPlaying()) return;
    const AnimationClip& clip = *_clips[_playing].second;
    _time += deltaTime * speed;
    Apply();
    // Checked after Apply so the final pose is shown: with length 1, a step from 0.98 to 1.03 is
    // clamped to 1.0, posed, and only then ends the clip.
    if (!clip.loop && _time >= clip.length) _playing = -1;
}

void Animation::Apply() {
    const AnimationClip& clip = *_clips[_playing].second;
    const float t = clip.WrapTime(_time);
    for (size_t i = 0; i < _targets.size(); ++i) {
        if (!_targets[i].transform) continue;
        _targets[i].transform->SetLocalRotation(_targets[i].startRotation *
                                                clip.SampleTrack(clip.tracks[i], t));
    }
    if (!clip.root.empty()) transform().SetLocalPosition(_startPosition + clip.SampleRoot(t));
}

}  // namespace engine
