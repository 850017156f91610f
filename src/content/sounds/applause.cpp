// Applause on its own: a short ripple and a longer round.

#include "content/sounds/crowd_layers.h"
#include "content/sounds/sounds.h"

namespace Sounds {
namespace {

engine::AudioClip Round(uint64_t seed, float seconds, int clappers) {
    Stereo out = Applause(seed, seconds, clappers);
    NormalizeTo(0.8f, {&out.left, &out.right});
    return StereoClip(out);
}

}  // namespace

engine::AudioClip ClapShort() {
    return Round(91, 2.5f, 24);
}

engine::AudioClip ClapLong() {
    return Round(92, 5.5f, 40);
}

}  // namespace Sounds
