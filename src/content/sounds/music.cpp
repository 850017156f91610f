// The menu music: eight bars of light pop at 120 bpm (drums, bass, electric piano comping
// and a lead with a ping-pong echo), written around a circle so it loops without a seam.

#include <cmath>

#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"

namespace Sounds {
namespace {

constexpr int kBars = 8;
constexpr int kStepsPerBar = 16;  // sixteenth notes
// One step is 60 / 120 / 4 = 0.125 s, so a bar lasts 2 s and the loop 16 s.
constexpr float kStepSeconds = 60.0f / 120 / 4;

// Takes a step counted from the start of the song, not from the previous note, so rounding to
// whole frames cannot add up along the loop.
size_t StepFrame(float step) {
    return Frames(step * kStepSeconds);
}

// MIDI notes. Harmony strums and pans notes in array order, so keep them low to high.
struct Chord {
    int bass;
    int notes[3];
};
// C, Am, F, G, C, Am, Dm, G7.
constexpr Chord kChords[kBars] = {
    {48, {60, 64, 67}}, {45, {60, 64, 69}}, {41, {60, 65, 69}}, {43, {59, 62, 67}},
    {48, {60, 64, 67}}, {45, {60, 64, 69}}, {50, {62, 65, 69}}, {43, {59, 62, 65}},
};

// Bars and steps count from 0: {1, 4, 4, 81} starts at step 1 * 16 + 4 = 20, which is 2.5 s in,
// and Melody holds it for 0.95 * 4 steps = 0.475 s.
struct Note {
    int bar;
    float step, steps;
    int midi;
};
constexpr Note kMelody[] = {
    {0, 0, 3, 79},  {0, 3, 1, 76},  {0, 4, 2, 79},  {0, 6, 2, 81},  {0, 8, 4, 79}, {0, 12, 2, 76},
    {0, 14, 2, 74}, {1, 0, 3, 72},  {1, 3, 1, 76},  {1, 4, 4, 81},  {1, 8, 2, 79}, {1, 10, 2, 76},
    {1, 12, 4, 72}, {2, 0, 2, 77},  {2, 2, 2, 81},  {2, 4, 3, 84},  {2, 7, 1, 81}, {2, 8, 4, 79},
    {2, 12, 2, 77}, {2, 14, 2, 76}, {3, 0, 4, 74},  {3, 4, 2, 79},  {3, 6, 2, 83}, {3, 8, 2, 81},
    {3, 10, 2, 79}, {3, 12, 4, 74}, {4, 0, 3, 79},  {4, 3, 1, 76},  {4, 4, 2, 79}, {4, 6, 2, 81},
    {4, 8, 4, 84},  {4, 12, 2, 83}, {4, 14, 2, 81}, {5, 0, 3, 81},  {5, 3, 1, 79}, {5, 4, 4, 76},
    {5, 8, 2, 72},  {5, 10, 2, 74}, {5, 12, 4, 76}, {6, 0, 2, 77},  {6, 2, 2, 76}, {6, 4, 4, 74},
    {6, 8, 2, 81},  {6, 10, 2, 79}, {6, 12, 4, 77}, {7, 0, 2, 74},  {7, 2, 2, 79}, {7, 4, 2, 83},
    {7, 6, 2, 81},  {7, 8, 2, 79},  {7, 10, 2, 77}, {7, 12, 4, 74},
};

struct Hit {
    float step, steps;
    int octave;  // semitones above the chord's bass note
};
// Over the first chord's bass of 48, the hit at step 4 plays 60 and the one at step 10 plays 55.
constexpr Hit kBassLine[] = {{0, 2, 0}, {3, 1, 0},  {4, 2, 12},  {6, 2, 0},
                             {8, 2, 0}, {10, 2, 7}, {12, 2, 12}, {14, 2, 0}};
constexpr Hit kComping[] = {{0, 3, 0}, {6, 2, 0}, {10, 4, 0}};

// Attack, hold for the note's length, release.
Envelope Gate(float attack, float seconds, float release) {
    // The points must run forward in time, so attack has to be shorter than seconds. Callers size
    // their buffers to seconds + release, so a note reaches zero as its samples run out.
    return Envelope{{0, 0}, {attack, 1}, {seconds, 1}, {seconds + release, 0}};
}

Samples ElectricPiano(float midi, float seconds) {
    const float hz = MidiToHz(midi);
    const Envelope gate = Gate(0.003f, seconds, 0.08f);
    Samples out(Frames(seconds + 0.08f));
    Phase phase;
    Decay brightness(0.3f), tineFade(0.05f), fade(0.6f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float p = phase.Advance(hz);
        // Phase modulation by itself, fading: the bark of a struck tine mellowing out.
        const float depth = 0.05f + 0.3f * brightness.Next();
        // A whole multiple of the phase stays continuous when p wraps to 0; a fractional one would
        // click each cycle.
        const float tine = 0.1f * tineFade.Next() * Sine(p * 14);
        out[i] = (Sine(p + depth * Sine(p)) + tine) * fade.Next() * gate.At(Seconds(i));
    }
    return out;
}

Samples Bass(float midi, float seconds) {
    const float hz = MidiToHz(midi);
    const Envelope gate = Gate(0.003f, seconds, 0.04f);
    Samples out(Frames(seconds + 0.04f));
    Phase saw, sub;
    Biquad filter;
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        // Runs at i == 0 too, so the filter is set before its first sample. The cutoff falls from
        // 1600 Hz towards 200, passing about 715 at 0.06 s; updating every 16 samples saves work.
        if (i % 16 == 0) filter.SetLowPass(200 + 1400 * std::exp(-t / 0.06f), 1.2f);
        const float x =
            filter.Process(Saw(saw.Advance(hz), hz / kRate)) + 0.5f * Sine(sub.Advance(hz));
        out[i] = x * Strike(t, 0.003f, 0.25f) * gate.At(t);
    }
    return out;
}

Samples Lead(float midi, float seconds) {
    const float hz = MidiToHz(midi);
    const Envelope gate = Gate(0.01f, seconds, 0.06f);
    Samples out(Frames(seconds + 0.06f));
    Phase pulse, vibrato;
    Decay accent(0.1f);
    Biquad soften = Biquad::LowPass(3200);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        // The vibrato phase only advances once the delay is over, so it starts from 0 and the
        // pitch leaves the plain note without a jump.
        const float bend = t > 0.15f ? 1 + 0.006f * Sine(vibrato.Advance(5.5f)) : 1;
        const float p = pulse.Advance(hz * bend);
        const float x = 0.5f * Pulse(p, hz / kRate, 0.35f) + 0.5f * Sine(p);
        out[i] = soften.Process(x) * (0.7f + 0.3f * accent.Next()) * gate.At(t);
    }
    return out;
}

struct Kit {
    Samples kick = Thump(0.35f, 160, 48, 0.03f, 0.16f);
    Samples snare = NoiseBurst(101, 0.25f, 2500, 0.6f, 0.001f, 0.07f);
    Samples hat = NoiseBurst(102, 0.08f, 8500, 1.2f, 0.0005f, 0.02f);
    Samples openHat = NoiseBurst(103, 0.3f, 8000, 1.2f, 0.001f, 0.12f);
    // Runs after the member initialisers, so the snare's noise is already there. The 0.2 s tone
    // fits inside its 0.25 s and leaves the length alone.
    Kit() { Add(snare, Thump(0.2f, 220, 180, 0.05f, 0.06f), 0, 0.5f); }
};

void Drums(Stereo& song) {
    const Kit kit;
    for (int bar = 0; bar < kBars; ++bar) {
        const float start = float(bar * kStepsPerBar);
        for (float step : {0.0f, 8.0f, 11.0f})
            song.AddWrapped(kit.kick, StepFrame(start + step), 0.9f, 0);
        if (bar == kBars - 1) song.AddWrapped(kit.kick, StepFrame(start + 14), 0.6f, 0);
        for (float step : {4.0f, 12.0f})
            song.AddWrapped(kit.snare, StepFrame(start + step), 0.5f, 0);
        for (int step = 0; step < kStepsPerBar; step += 2) {
            // True at steps 2, 6, 10 and 14. In the last bar the open hat starts at 15.75 s and
            // rings 0.05 s past the end, onto the start.
            const bool offbeat = step % 4 == 2;
            const Samples& hat = step == 14 ? kit.openHat : kit.hat;
            song.AddWrapped(hat, StepFrame(start + float(step)), offbeat ? 0.22f : 0.12f, 0.3f);
        }
    }
}

void Harmony(Stereo& song) {
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& chord = kChords[bar];
        const float start = float(bar * kStepsPerBar);
        for (const Hit& hit : kBassLine) {
            song.AddWrapped(Bass(float(chord.bass + hit.octave), hit.steps * kStepSeconds * 0.9f),
                            StepFrame(start + hit.step), 0.45f, 0);
        }
        for (const Hit& hit : kComping) {
            for (int n = 0; n < 3; ++n) {
                // A slight strum, low note first.
                const size_t at = StepFrame(start + hit.step) + Frames(0.008f * float(n));
                song.AddWrapped(ElectricPiano(float(chord.notes[n]), hit.steps * kStepSeconds), at,
                                0.22f, -0.3f + 0.2f * float(n));
            }
        }
    }
}

void Melody(Stereo& song) {
    // The whole tune goes into one buffer as long as the song, so the dry line and its echoes are
    // the same samples at different offsets.
    Samples lead(song.frames());
    for (const Note& note : kMelody) {
        const float step = float(note.bar * kStepsPerBar) + note.step;
        AddWrapped(lead, Lead(float(note.midi), note.steps * kStepSeconds * 0.95f),
                   StepFrame(step));
    }
    song.AddWrapped(lead, 0, 0.35f, 0);
    // Echoes a dotted eighth apart, alternating sides, wrapping like everything else.
    const size_t echo = StepFrame(3);
    // Shrinks after each pass: the echoes play at 0.35, 0.158, 0.071 and 0.032, lagging by 3, 6, 9
    // and 12 steps.
    float gain = 0.35f;
    for (int k = 1; k <= 4; ++k, gain *= 0.45f) {
        song.AddWrapped(lead, echo * size_t(k), gain, k % 2 == 1 ? 0.8f : -0.8f);
    }
}

}  // namespace

// The song gets its final length first, because AddWrapped wraps at the size it finds and does not
// grow the buffer. One gain for both sides keeps the panning, and a fade-out here would break the
// loop's join.
engine::AudioClip MenuMusic() {
    Stereo song(StepFrame(float(kBars * kStepsPerBar)));
    Drums(song);
    Harmony(song);
    Melody(song);
    NormalizeTo(0.85f, {&song.left, &song.right});
    return StereoClip(song);
}

}  // namespace Sounds
