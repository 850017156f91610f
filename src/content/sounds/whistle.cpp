// The referee's pea whistle: a bright tone that the rolling pea trills in pitch and loudness.

#include <cmath>

#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"

namespace Sounds {

engine::AudioClip Whistle() {
    const float seconds = 0.9f;
    Samples out(Frames(seconds));
    Random breath(21);
    Wander trillRate(22, 0.15f, 26, 34);
    Wander drift(23, 0.2f, -40, 40);
    Phase tone, trill;
    Biquad breathBand = Biquad::BandPass(3000, 6);
    const Envelope level{{0, 0}, {0.03f, 1}, {0.75f, 0.9f}, {seconds, 0}};
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        const float pea = 0.5f + 0.5f * Sine(trill.Advance(trillRate.Next()));
        const float hz = 2950 + drift.Next() + 180 * pea - 250 * std::exp(-t / 0.03f);
        const float body = Harmonics(tone.Advance(hz), {1, 0.18f, 0.06f}) * (1 - 0.55f * pea * pea);
        out[i] = (body + 0.35f * breathBand.Process(breath.Bipolar())) * level.At(t);
    }
    // Piercing at 3 kHz already: a lower peak keeps it level with the rest.
    NormalizeTo(0.6f, {&out});
    return MonoClip(std::move(out));
}

}  // namespace Sounds
