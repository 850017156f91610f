// The ball into the net: a falling swish of air, the cords snapping taut, a soft thud behind.

#include <cmath>

#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"

namespace Sounds {

engine::AudioClip NetSwish() {
    Samples out(Frames(0.8f));
    Random random(41);
    Biquad sweep;
    const Envelope level{{0, 0}, {0.02f, 1}, {0.12f, 0.6f}, {0.7f, 0}};
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = Seconds(i);
        if (i % 32 == 0) sweep.SetBandPass(900 + 2600 * std::exp(-t / 0.12f), 1.1f);
        out[i] = sweep.Process(random.Bipolar()) * level.At(t);
    }
    constexpr int kCords = 14;
    for (int k = 0; k < kCords; ++k) {
        const float at = random.Range(0.01f, 0.45f);
        const Samples snap =
            NoiseBurst(42 + k, 0.03f, random.Range(2500, 6000), 2, 0.0005f, 0.006f);
        Add(out, snap, Frames(at), random.Range(0.3f, 0.8f) * (1 - at / 0.5f));
    }
    Add(out, Thump(0.2f, 110, 60, 0.02f, 0.05f), Frames(0.03f), 0.35f);
    FadeOut(out, 0.1f);
    NormalizeTo(0.7f, {&out});
    return MonoClip(std::move(out));
}

}  // namespace Sounds
