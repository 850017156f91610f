#pragma once
// Plays one clip at a time for its object. Whether it is playing, and how far, is kept on the
// loop's clock (Time::unscaledTime), so game logic reads the same with or without a device;
// like the device, that clock runs on when game time is scaled or paused.

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/component.h"

namespace engine {

class AudioSource : public Component {
  public:
    AudioClipRef clip;
    bool loop = false;  // read by Play
    float volume = 1;   // 0 to 1; follows into a playing sound each frame

    // The clip from its start, replacing whatever this source played. No clip: just stops.
    void Play();
    void Stop();
    // A one-shot plays for the clip's length; a loop until stopped.
    bool isPlaying() const;
    // Seconds into the playing clip, wrapped for a loop; 0 when not playing.
    float time() const;
    // The clip being played, which may differ from clip if that changed since Play.
    const AudioClipRef& playingClip() const { return _playing; }

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    double Elapsed() const;

    AudioClipRef _playing;
    bool _looping = false;
    double _startTime = 0;
    Mixer::VoiceId _voice = 0;
    float _voiceVolume = 1;
};

}  // namespace engine
