#pragma once
// Sums playing clips into a stereo float stream. The device's callback thread calls Mix; every
// other operation comes from the game thread. One short lock guards the voice list.

#include <cstdint>
#include <mutex>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

class Mixer {
  public:
    using VoiceId = uint64_t;  // 0 is no voice
    static constexpr int kChannels = 2;

    explicit Mixer(int outputRate = AudioClip::kSampleRate);

    // A voice for the clip from its start; 0 when the clip is null or empty.
    VoiceId Play(AudioClipRef clip, float volume, bool loop);
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    // False once a one-shot voice has run to its end or was stopped.
    bool IsPlaying(VoiceId voice) const;

    void SetMasterVolume(float volume);

    // Writes frameCount interleaved stereo frames to out (replacing what was there) and moves
    // every voice on. Output is limited to [-1, 1].
    void Mix(float* out, int frameCount);

  private:
    struct Voice {
        VoiceId id;
        AudioClipRef clip;
        double position;  // in clip frames
        float volume;
        bool loop;
        bool finished;
    };
    // Advances one voice, adding into out; marks it finished at a one-shot's end.
    void MixVoice(Voice& voice, float* out, int frameCount) const;
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;

    const int _outputRate;
    mutable std::mutex _mutex;
    // Finished voices are dropped by the game thread, so clips are never freed on the audio
    // thread.
    std::vector<Voice> _voices;
    VoiceId _nextId = 1;
    float _masterVolume = 1;
};

}  // namespace engine
