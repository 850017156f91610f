// The ball on the goal frame: the ring of a struck metal tube over a short thud.

#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"

namespace Sounds {
namespace {

struct Mode {
    float ratio, level, decay;
};
// A free bar's bending modes; the higher ones die sooner.
constexpr Mode kModes[] = {
    {1, 1, 0.55f},        {2.76f, 0.6f, 0.35f},  {5.40f, 0.35f, 0.2f},
    {8.93f, 0.2f, 0.12f}, {13.34f, 0.1f, 0.07f},
};
constexpr float kFundamentalHz = 640;
// A tube bends two ways at nearly the same pitch; the pair beats into a shimmer.
constexpr float kSplitHz = 0.7f;

}  // namespace

engine::AudioClip PostPing() {
    Samples out(Frames(1.6f));
    for (const Mode& mode : kModes) {
        const float hz = kFundamentalHz * mode.ratio;
        Phase low, high;
        for (size_t i = 0; i < out.size(); ++i) {
            const float pair = Sine(low.Advance(hz - kSplitHz)) + Sine(high.Advance(hz + kSplitHz));
            out[i] += 0.5f * mode.level * pair * Strike(Seconds(i), 0.0005f, mode.decay);
        }
    }
    Add(out, Thump(0.15f, 140, 80, 0.01f, 0.03f), 0, 0.6f);
    Add(out, NoiseBurst(31, 0.03f, 4000, 0.7f, 0.0002f, 0.003f), 0, 0.5f);
    FadeOut(out, 0.3f);
    NormalizeTo(0.85f, {&out});
    return MonoClip(std::move(out));
}

}  // namespace Sounds
