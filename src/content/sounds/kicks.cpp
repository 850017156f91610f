// Ball kicks: a low pitch-dropping body, the slap of leather and a short hollow resonance.

#include <algorithm>
#include <cstdint>

#include "content/sounds/sounds.h"
#include "content/sounds/synth.h"

namespace Sounds {
namespace {

struct Character {
    float bodyHz, bodyEndHz, bodyDecay;
    float slapHz, slapDecay;
    float shellHz;
    uint64_t seed;
};

constexpr Character kCharacters[] = {
    {190, 70, 0.045f, 2600, 0.006f, 950, 11},   // firm instep
    {160, 58, 0.060f, 1900, 0.008f, 780, 12},   // fuller, with the laces
    {235, 85, 0.035f, 3400, 0.005f, 1250, 13},  // sharp, off the toe
};

}  // namespace

engine::AudioClip Kick(int variant) {
    const Character& c = kCharacters[std::clamp(variant, 1, 3) - 1];
    Samples out = Thump(0.3f, c.bodyHz, c.bodyEndHz, 0.012f, c.bodyDecay);
    Add(out, NoiseBurst(c.seed, 0.05f, c.slapHz, 0.8f, 0.0005f, c.slapDecay), 0, 0.9f);
    Add(out, NoiseBurst(c.seed + 100, 0.12f, c.shellHz, 5, 0.001f, 0.022f), 0, 1.6f);
    FadeOut(out, 0.05f);
    NormalizeTo(0.9f, {&out});
    return MonoClip(std::move(out));
}

}  // namespace Sounds
