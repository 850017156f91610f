/*
 * Keeps its own record of what is playing (clip, loop flag, start time) beside a voice in the
 * output mixer. Play clears the old record and voice through Stop before making new ones;
 * isPlaying and time read only the record, so they still answer when there is no mixer and _voice
 * stays 0.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio_output.h"
#include "engine/time.h"

namespace engine {

void AudioSource::Play() {
    Stop();
    if (!clip || clip->frames() == 0) return;
    _playing = clip;
    _looping = loop;
    _startTime = Time::unscaledTime();
    _voiceVolume = volume;
    if (Mixer* mixer = audio::OutputMixer()) _voice = mixer->Play(clip, volume, loop);
}

void AudioSource::Stop() {
    if (_voice != 0) {
        if (Mixer* mixer = audio::OutputMixer()) mixer->Stop(_voice);
        _voice = 0;
    }
    _playing.reset();
}

bool AudioSource::isPlaying() const {
    if (!_playing) return false;
    return _looping || Elapsed() < double(_playing->length()) - Time::kTolerance;
}

float AudioSource::time() const {
    if (!isPlaying()) return 0;
    const double elapsed = Elapsed();
    // Elapsed time keeps growing across loops: 7 seconds into a 3-second loop reads as 1.
    return float(_looping ? std::fmod(elapsed, double(_playing->length())) : elapsed);
}

double AudioSource::Elapsed() const {
    return double(Time::unscaledTime()) - _startTime;
}

void AudioSource::Update() {
    if (_voice == 0 || volume == _voiceVolume) return;
    if (Mixer* mixer = audio::OutputMixer()) mixer->SetVolume(_voice, volume);
    _voiceVolume = volume;
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
