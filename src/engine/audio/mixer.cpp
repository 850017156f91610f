/*
 * Keeps a list of voices, each a clip with a fractional read position, and sums them into the
 * output block. Play adds a voice and hands back its id, which the other calls use to look it up.
 * Mix resamples each voice to the output rate and only marks finished ones; Play and Stop erase
 * them later. The list is touched only under the mutex, so Find and MixVoice rely on their caller
 * holding it.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

float ClampVolume(float volume) {
    // NaN would pass through clamp, so any non-finite volume, infinity included, becomes silence.
    return std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

Mixer::Mixer(int outputRate) : _outputRate(outputRate > 0 ? outputRate : AudioClip::kSampleRate) {}

Mixer::VoiceId Mixer::Play(AudioClipRef clip, float volume, bool loop) {
    if (!clip || clip->frames() == 0 || clip->sampleRate <= 0) return 0;
    std::lock_guard lock(_mutex);
    std::erase_if(_voices, [](const Voice& v) { return v.finished; });
    const VoiceId id = _nextId++;
    _voices.push_back({id, std::move(clip), 0.0, ClampVolume(volume), loop, false});
    return id;
}

void Mixer::Stop(VoiceId voice) {
    std::lock_guard lock(_mutex);
    std::erase_if(_voices, [voice](const Voice& v) { return v.id == voice || v.finished; });
}

void Mixer::SetVolume(VoiceId voice, float volume) {
    std::lock_guard lock(_mutex);
    if (Voice* v = Find(voice)) v->volume = ClampVolume(volume);
}

bool Mixer::IsPlaying(VoiceId voice) const {
    std::lock_guard lock(_mutex);
    const Voice* v = Find(voice);
    return v != nullptr && !v->finished;
}

void Mixer::SetMasterVolume(float volume) {
    std::lock_guard lock(_mutex);
    _masterVolume = ClampVolume(volume);
}

void Mixer::Mix(float* out, int frameCount) {
    if (frameCount <= 0) return;
    std::fill(out, out + size_t(frameCount) * kChannels, 0.0f);
    std::lock_guard lock(_mutex);
    for (Voice& voice : _voices) {
        if (!voice.finished) MixVoice(voice, out, frameCount);
    }
    // Master volume is applied to the sum before limiting, so two samples of 0.8 at master 0.5
    // give 0.8 rather than a clipped value.
    for (size_t i = 0; i < size_t(frameCount) * kChannels; ++i) {
        out[i] = std::clamp(out[i] * _masterVolume, -1.0f, 1.0f);
    }
}

void Mixer::MixVoice(Voice& voice, float* out, int frameCount) const {
    const AudioClip& clip = *voice.clip;
    const size_t frames = clip.frames();
    const int channels = clip.channels;
    // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz output steps by 0.5, so every
    // second output frame lies halfway between two clip frames.
    const double step = double(clip.sampleRate) / double(_outputRate);
    // Sample c of frame i, with the frame after the last one being the first (loop) or silence.
    auto sampleAt = [&](size_t i, int c) -> float {
        if (i >= frames) {
            if (!voice.loop) return 0.0f;
            // One subtraction is enough: position stays below frames, so index + 1 is at most
            // frames.
            i -= frames;
        }
        return clip.samples[i * size_t(channels) + size_t(channels == 2 ? c : 0)];
    };
    for (int f = 0; f < frameCount; ++f) {
        const auto index = size_t(voice.position);
        const auto fraction = float(voice.position - double(index));
        for (int c = 0; c < kChannels; ++c) {
            const float a = sampleAt(index, c);
            const float b = fraction > 0 ? sampleAt(index + 1, c) : a;
            out[size_t(f) * kChannels + size_t(c)] += (a + (b - a) * fraction) * voice.volume;
        }
        voice.position += step;
        if (voice.position >= double(frames)) {
            if (!voice.loop) {
                voice.finished = true;
                return;
            }
            // The remainder keeps the overshoot, so the loop stays in time: with 100 frames and a
            // step of 1.5, 99 moves to 100.5 and wraps to 0.5.
            voice.position = std::fmod(voice.position, double(frames));
        }
    }
}

Mixer::Voice* Mixer::Find(VoiceId voice) {
    return const_cast<Voice*>(std::as_const(*this).Find(voice));
}

const Mixer::Voice* Mixer::Find(VoiceId voice) const {
    for (const Voice& v : _voices) {
        if (v.id == voice) return &v;
    }
    return nullptr;
}

}  // namespace engine
