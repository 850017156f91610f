#pragma once
// The layers every crowd sound is built from: the murmur of thousands, many voices singing
// one vowel together, and many pairs of hands clapping.

#include <cstdint>

#include "content/sounds/synth.h"

namespace Sounds {

// Formant centres of a sung vowel.
struct Vowel {
    float f1, f2, f3;
};
constexpr Vowel kOoh{300, 870, 2240};
constexpr Vowel kOh{470, 840, 2410};
constexpr Vowel kAh{730, 1090, 2440};
constexpr Vowel kEh{530, 1840, 2480};

// A pink roar under band-passed chatter that swells and falls; brightness scales its bands.
Stereo Babble(uint64_t seed, float seconds, float brightness);

struct ChorusShape {
    int voices;
    float lowHz, highHz;  // each voice's pitch is drawn from this range
    Vowel from, to;       // the vowel glides across the whole length
    Envelope pitch;       // multiplies each voice's pitch over time
    Envelope level;       // each voice falls silent after its last point
    float onsetSpread;    // voices join up to this many seconds late
};
Stereo Chorus(uint64_t seed, float seconds, const ChorusShape& shape);

// Clappers each keep their own pace and stop at their own time in the last stretch.
Stereo Applause(uint64_t seed, float seconds, int clappers);

}  // namespace Sounds
