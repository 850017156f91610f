#pragma once
// The one toolkit every synthesised sound is made with: a seeded random source and noises,
// oscillators, envelopes, filters and buffer operations. Everything is deterministic, so a
// sound is the same on every run and platform.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Sounds {

constexpr float kRate = float(engine::AudioClip::kSampleRate);
constexpr float kTwoPi = 6.28318530718f;

using Samples = std::vector<float>;

struct Stereo {
    Samples left;
    Samples right;

    explicit Stereo(size_t frames = 0) : left(frames), right(frames) {}
    size_t frames() const { return left.size(); }
    // Adds a mono signal at frame `at`, placed by pan (-1 left .. 1 right, equal power).
    void Add(const Samples& mono, size_t at, float gain, float pan);
    void Add(const Stereo& other, size_t at, float gain);
    // As Add, wrapping past the end to the start (see AddWrapped).
    void AddWrapped(const Samples& mono, size_t at, float gain, float pan);
};

size_t Frames(float seconds);
float Seconds(size_t frame);
float MidiToHz(float note);

// xorshift64*: fixed algorithm, unlike the standard distributions.
class Random {
  public:
    explicit Random(uint64_t seed);
    uint32_t Next();
    float Uniform();  // [0, 1)
    float Range(float low, float high);
    float Bipolar() { return Range(-1, 1); }  // white noise
    int Below(int count);                     // [0, count)

  private:
    uint64_t _state;
};

// Noise falling at 3 dB per octave: the colour of a distant crowd.
class PinkNoise {
  public:
    explicit PinkNoise(uint64_t seed) : _random(seed) {}
    float Next();

  private:
    Random _random;
    float _b[7] = {};
};

// A value drifting between random levels in [low, high], a new level every `period`
// seconds (give or take half), joined smoothly: crowd swells and the rhythm of chatter.
class Wander {
  public:
    // Next is called stepsPerSecond times a second: every sample unless told otherwise.
    Wander(uint64_t seed, float period, float low, float high, float stepsPerSecond = kRate);
    float Next();

  private:
    void PickTarget();

    Random _random;
    float _period, _low, _high, _stepsPerSecond;
    float _from, _to;
    size_t _frame = 0, _length = 1;
};

// Oscillator phase in [0, 1); Advance returns the phase before the step.
class Phase {
  public:
    explicit Phase(float start = 0) : _phase(start) {}
    float Advance(float hz) {
        const float now = _phase;
        _phase += hz * (1 / kRate);
        // Pitches stay far below the sample rate, so a step never crosses more than one cycle.
        if (_phase >= 1) _phase -= 1;
        return now;
    }

  private:
    float _phase;
};
float Sine(float phase);
// Band-limited (polyBLEP) saw and pulse; increment is hz / kRate.
float Saw(float phase, float increment);
float Pulse(float phase, float increment, float width);
// A sum of the first harmonics at the given levels: simple bright tones.
float Harmonics(float phase, std::initializer_list<float> levels);

// Two-pole filter (the usual cookbook forms); coefficients can be changed while it runs.
class Biquad {
  public:
    static Biquad LowPass(float hz, float q = 0.707f);
    static Biquad HighPass(float hz, float q = 0.707f);
    static Biquad BandPass(float hz, float q);  // unity gain at the centre
    void SetLowPass(float hz, float q = 0.707f);
    void SetBandPass(float hz, float q);
    // Inline: the inner loop of nearly every sound.
    float Process(float x) {
        const float y = _b0 * x + _z1;
        _z1 = _b1 * x - _a1 * y + _z2;
        _z2 = _b2 * x - _a2 * y;
        return y;
    }
    void Process(Samples& samples);

  private:
    void Set(float b0, float b1, float b2, float a0, float a1, float a2);

    float _b0 = 1, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    float _z1 = 0, _z2 = 0;
};

// Level over time through (seconds, level) points, straight between them, the last level held.
class Envelope {
  public:
    Envelope(std::initializer_list<std::pair<float, float>> points);
    float At(float seconds) const;
    float end() const { return _points.back().first; }

  private:
    std::vector<std::pair<float, float>> _points;
};
// Multiplies each sample by the envelope at its time.
void Shape(Samples& samples, const Envelope& envelope);
// exp(-t / tau) sample by sample, one multiply each: for decays inside inner loops.
class Decay {
  public:
    explicit Decay(float tau);
    float Next() {
        const float now = _level;
        _level *= _step;
        return now;
    }

  private:
    float _step;
    float _level = 1;
};
// exp(-t / tau) after a short linear attack: every struck or plucked thing.
float Strike(float t, float attack, float tau);

// Both end in a short fade, so a burst cut short never clicks.
// A sine whose pitch falls from startHz to endHz (time constant glide) as it decays: the
// body of kicks, drums and thuds.
Samples Thump(float seconds, float startHz, float endHz, float glide, float decay);
// Band-passed noise struck and decaying: slaps, clicks, claps, hats.
Samples NoiseBurst(uint64_t seed, float seconds, float hz, float q, float attack, float decay);

// into[at + i] += gain * from[i], growing into as needed.
void Add(Samples& into, const Samples& from, size_t at, float gain = 1);
// As Add, but wrapping past the end to the start: sounds that ring over a loop's end.
void AddWrapped(Samples& into, const Samples& from, size_t at, float gain = 1);
void Scale(Samples& samples, float gain);
float Peak(const Samples& samples);
// Scales every buffer by one gain so the loudest sample is peak.
void NormalizeTo(float peak, std::initializer_list<Samples*> buffers);
// Ramps the last `seconds` down to silence.
void FadeOut(Samples& samples, float seconds);
// Makes a seamless loop: the final `overlap` frames are cross-faded (equal power) into the
// start and dropped, so the end runs straight on into the beginning.
void FoldLoop(Samples& samples, size_t overlap);

engine::AudioClip MonoClip(Samples samples);
engine::AudioClip StereoClip(const Stereo& stereo);

}  // namespace Sounds
