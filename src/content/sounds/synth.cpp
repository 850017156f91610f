/*
 * Builds sounds one sample at a time. Makers step small stateful objects (random sources, phases,
 * filters, decays) once per frame and write the results into float buffers. Those are mixed, with
 * Add growing its target and AddWrapped keeping its length, then levelled by NormalizeTo and
 * packed into a clip.
 */
#include "content/sounds/synth.h"

#include <algorithm>
#include <cmath>

namespace Sounds {
namespace {

// Smooths the jump at a phase wrap over one step dt on either side. It climbs from 0 to 1 before
// the wrap, then goes from -1 back to 0, so Saw at phase 0 gives -1 + 1 = 0, the middle of its
// jump.
float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

// Pan -1 to 1 becomes 0 to 90 degrees; the squares of cosine and sine sum to 1, so loudness holds
// steady. Pan 0 gives 0.707 on each side.
std::pair<float, float> PanGains(float pan) {
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * kTwoPi / 8;
    return {std::cos(angle), std::sin(angle)};
}

// Holds the filters' w between 0 and pi, where sin(w), and with it alpha, stays positive.
float ClampHz(float hz) {
    return std::clamp(hz, 10.0f, 0.45f * kRate);
}

}  // namespace

void Stereo::Add(const Samples& mono, size_t at, float gain, float pan) {
    const auto [l, r] = PanGains(pan);
    Sounds::Add(left, mono, at, gain * l);
    Sounds::Add(right, mono, at, gain * r);
}

void Stereo::AddWrapped(const Samples& mono, size_t at, float gain, float pan) {
    const auto [l, r] = PanGains(pan);
    Sounds::AddWrapped(left, mono, at, gain * l);
    Sounds::AddWrapped(right, mono, at, gain * r);
}

void Stereo::Add(const Stereo& other, size_t at, float gain) {
    Sounds::Add(left, other.left, at, gain);
    Sounds::Add(right, other.right, at, gain);
}

size_t Frames(float seconds) {
    return size_t(std::lround(std::max(seconds, 0.0f) * kRate));
}

float Seconds(size_t frame) {
    return float(frame) / kRate;
}

float MidiToHz(float note) {
    return 440.0f * std::exp2((note - 69) / 12);
}

// The shifts and xors can never leave state 0, hence the replacement. The multiply spreads
// neighbouring seeds such as 42 and 43 far apart.
Random::Random(uint64_t seed) : _state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    if (_state == 0) _state = 1;
}

uint32_t Random::Next() {
    _state ^= _state >> 12;
    _state ^= _state << 25;
    _state ^= _state >> 27;
    return uint32_t((_state * 0x2545F4914F6CDD1Dull) >> 32);
}

float Random::Uniform() {
    // Keeps 24 bits, which a float holds exactly, so the largest result is just under 1 and does
    // not round up to it.
    return float(Next() >> 8) * (1.0f / 16777216.0f);
}

float Random::Range(float low, float high) {
    return low + (high - low) * Uniform();
}

int Random::Below(int count) {
    return count > 0 ? int(Next() % uint32_t(count)) : 0;
}

float PinkNoise::Next() {
    const float white = _random.Bipolar();
    _b[0] = 0.99886f * _b[0] + white * 0.0555179f;
    _b[1] = 0.99332f * _b[1] + white * 0.0750759f;
    _b[2] = 0.96900f * _b[2] + white * 0.1538520f;
    _b[3] = 0.86650f * _b[3] + white * 0.3104856f;
    _b[4] = 0.55000f * _b[4] + white * 0.5329522f;
    _b[5] = -0.7616f * _b[5] - white * 0.0168980f;
    const float pink = _b[0] + _b[1] + _b[2] + _b[3] + _b[4] + _b[5] + _b[6] + white * 0.5362f;
    // Stored after the sum, so the mix above uses the previous sample's white.
    _b[6] = white * 0.115926f;
    return pink * 0.11f;
}

Wander::Wander(uint64_t seed, float period, float low, float high, float stepsPerSecond)
    : _random(seed), _period(period), _low(low), _high(high), _stepsPerSecond(stepsPerSecond) {
    // PickTarget starts its ramp from _to, so _to needs a level first.
    _to = _random.Range(_low, _high);
    PickTarget();
}

void Wander::PickTarget() {
    _from = _to;
    _to = _random.Range(_low, _high);
    const float seconds = _period * _random.Range(0.5f, 1.5f);
    // At least one frame, since Next divides by _length.
    _length = std::max<size_t>(1, size_t(std::lround(seconds * _stepsPerSecond)));
    _frame = 0;
}

float Wander::Next() {
    if (_frame >= _length) PickTarget();
    const float x = float(_frame++) / float(_length);
    // The slope is zero at both ends, and a new ramp starts at x = 0 on the old _to, so ramps join
    // without a step.
    return _from + (_to - _from) * x * x * (3 - 2 * x);
}

float Sine(float phase) {
    return std::sin(kTwoPi * phase);
}

float Saw(float phase, float increment) {
    return 2 * phase - 1 - PolyBlep(phase, increment);
}

// Rises at phase 0 and falls at width, and each edge gets its own correction. The shift moves the
// falling edge to 0: with width 0.35, phase 0.40 becomes 0.05.
float Pulse(float phase, float increment, float width) {
    float value = phase < width ? 1.0f : -1.0f;
    value += PolyBlep(phase, increment);
    float shifted = phase + 1 - width;
    shifted -= std::floor(shifted);
    return value - PolyBlep(shifted, increment);
}

float Harmonics(float phase, std::initializer_list<float> levels) {
    float sum = 0;
    float harmonic = 1;
    for (float level : levels) {
        sum += level * Sine(phase * harmonic);
        harmonic += 1;
    }
    return sum;
}

Biquad Biquad::LowPass(float hz, float q) {
    Biquad filter;
    filter.SetLowPass(hz, q);
    return filter;
}

Biquad Biquad::HighPass(float hz, float q) {
    Biquad filter;
    const float w = kTwoPi * ClampHz(hz) / kRate;
    const float alpha = std::sin(w) / (2 * q), c = std::cos(w);
    filter.Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
    return filter;
}

Biquad Biquad::BandPass(float hz, float q) {
    Biquad filter;
    filter.SetBandPass(hz, q);
    return filter;
}

void Biquad::SetLowPass(float hz, float q) {
    const float w = kTwoPi * ClampHz(hz) / kRate;
    const float alpha = std::sin(w) / (2 * q), c = std::cos(w);
    Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::SetBandPass(float hz, float q) {
    const float w = kTwoPi * ClampHz(hz) / kRate;
    const float alpha = std::sin(w) / (2 * q), c = std::cos(w);
    Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

// Dividing by a0 here spares Process the work. _z1 and _z2 are left alone, so a sweep carries on
// from the running signal.
void Biquad::Set(float b0, float b1, float b2, float a0, float a1, float a2) {
    _b0 = b0 / a0;
    _b1 = b1 / a0;
    _b2 = b2 / a0;
    _a1 = a1 / a0;
    _a2 = a2 / a0;
}

void Biquad::Process(Samples& samples) {
    for (float& s : samples) s = Process(s);
}

Envelope::Envelope(std::initializer_list<std::pair<float, float>> points) : _points(points) {
    // Guarantees one point, so At and end can read front and back; an empty list means silence.
    if (_points.empty()) _points.emplace_back(0.0f, 0.0f);
}

// Points must be in rising time order; two at the same time make a jump. Between {0.02, 1} and
// {0.12, 0.6}, 0.07 s gives 0.8.
float Envelope::At(float seconds) const {
    if (seconds <= _points.front().first) return _points.front().second;
    for (size_t i = 1; i < _points.size(); ++i) {
        const auto& [t1, v1] = _points[i];
        if (seconds < t1) {
            const auto& [t0, v0] = _points[i - 1];
            return v0 + (v1 - v0) * (seconds - t0) / (t1 - t0);
        }
    }
    return _points.back().second;
}

void Shape(Samples& samples, const Envelope& envelope) {
    for (size_t i = 0; i < samples.size(); ++i) samples[i] *= envelope.At(Seconds(i));
}

// After tau seconds the steps multiply to 1/e. The floor on tau avoids dividing by zero.
Decay::Decay(float tau) : _step(std::exp(-1 / (std::max(tau, 1e-6f) * kRate))) {}

// The decay counts from the end of the attack, where the level peaks at 1. A zero attack skips the
// ramp and its division.
float Strike(float t, float attack, float tau) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

Samples Thump(float seconds, float startHz, float endHz, float glide, float decay) {
    Samples out(Frames(seconds));
    Phase phase;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        // At t = glide, 37 percent of the drop is left: from 160 to 48 Hz that is about 89.
        // Feeding this to a running phase keeps the wave unbroken as the pitch slides.
        const float hz = endHz + (startHz - endHz) * std::exp(-t / glide);
        out[i] = Sine(phase.Advance(hz)) * Strike(t, 0.001f, decay);
    }
    FadeOut(out, seconds / 4);  // a burst cut off mid-decay clicks
    return out;
}

Samples NoiseBurst(uint64_t seed, float seconds, float hz, float q, float attack, float decay) {
    Samples out(Frames(seconds));
    Random random(seed);
    Biquad filter = Biquad::BandPass(hz, q);
    for (size_t i = 0; i < out.size(); ++i) {
        out[i] = filter.Process(random.Bipolar()) * Strike(Seconds(i), attack, decay);
    }
    FadeOut(out, seconds / 4);
    return out;
}

void Add(Samples& into, const Samples& from, size_t at, float gain) {
    if (into.size() < at + from.size()) into.resize(at + from.size());
    for (size_t i = 0; i < from.size(); ++i) into[at + i] += gain * from[i];
}

void AddWrapped(Samples& into, const Samples& from, size_t at, float gain) {
    // The modulo below would divide by zero. Otherwise, with 10 frames, 4 samples added at 8 land
    // on 8, 9, 0 and 1.
    if (into.empty()) return;
    size_t to = at % into.size();
    for (float s : from) {
        into[to] += gain * s;
        if (++to == into.size()) to = 0;
    }
}

void Scale(Samples& samples, float gain) {
    for (float& s : samples) s *= gain;
}

float Peak(const Samples& samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

void NormalizeTo(float peak, std::initializer_list<Samples*> buffers) {
    float loudest = 0;
    for (const Samples* b : buffers) loudest = std::max(loudest, Peak(*b));
    // Silence stays as it is, since there is no peak to divide by.
    if (loudest <= 0) return;
    for (Samples* b : buffers) Scale(*b, peak / loudest);
}

void FadeOut(Samples& samples, float seconds) {
    const size_t length = std::min(Frames(seconds), samples.size());
    const size_t start = samples.size() - length;
    for (size_t i = 0; i < length; ++i) {
        // Using i + 1 makes the last sample exactly 0: four frames are scaled by 0.75, 0.5, 0.25
        // and 0.
        samples[start + i] *= 1 - float(i + 1) / float(length);
    }
}

// With 100 frames and an overlap of 20, frame 0 becomes the old frame 80, which naturally follows
// 79, the new last frame. An overlap above half the buffer leaves it untouched.
void FoldLoop(Samples& samples, size_t overlap) {
    if (overlap == 0 || overlap * 2 > samples.size()) return;
    const size_t length = samples.size() - overlap;
    for (size_t i = 0; i < overlap; ++i) {
        const float w = float(i) / float(overlap) * kTwoPi / 4;
        samples[i] = samples[i] * std::sin(w) + samples[length + i] * std::cos(w);
    }
    samples.resize(length);
}

engine::AudioClip MonoClip(Samples samples) {
    engine::AudioClip clip;
    clip.channels = 1;
    clip.samples = std::move(samples);
    return clip;
}

engine::AudioClip StereoClip(const Stereo& stereo) {
    engine::AudioClip clip;
    clip.channels = 2;
    // The shorter side sets the length, so the interleaving reads past neither.
    const size_t frames = std::min(stereo.left.size(), stereo.right.size());
    clip.samples.resize(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        clip.samples[2 * i] = stereo.left[i];
        clip.samples[2 * i + 1] = stereo.right[i];
    }
    return clip;
}

}  // namespace Sounds
