/*
 * Checks the synthesis helpers on small inputs: folding a tone into a loop, mixing with
 * wrap-around, and the repeatability and range of the random source.
 */
#include "content/sounds/synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Sounds {
namespace {

// A tone whose cycles do not fit a second: cut there, its loop jumps.
constexpr float kHz = 437.25f;
Samples OffCycleTone(size_t frames) {
    Samples tone(frames);
    Phase phase;
    for (float& s : tone) s = Sine(phase.Advance(kHz));
    return tone;
}

TEST(FoldLoop, EndRunsOnIntoTheStart) {
    const size_t overlap = Frames(0.1f);
    // The extra frames are the tail that FoldLoop uses up, so the result is exactly one second
    // long.
    Samples loop = OffCycleTone(Frames(1) + overlap);
    FoldLoop(loop, overlap);
    ASSERT_EQ(loop.size(), Frames(1));
    const float step = kHz * kTwoPi / kRate;  // the largest step of this tone
    EXPECT_LE(std::abs(loop.front() - loop.back()), step * 1.01f);

    const Samples cut = OffCycleTone(Frames(1));
    // After one second the tone is a quarter cycle past a whole number of cycles, so a plain cut
    // jumps far more than one step.
    EXPECT_GT(std::abs(cut.front() - cut.back()), 10 * step) << "the check would catch a cut";
}

TEST(AddWrapped, CarriesPastTheEndToTheStart) {
    Samples into(4, 0.0f);
    // Half of 1, 2, 3 is 0.5, 1, 1.5. Starting at index 2 they land on 2, 3 and, wrapped, 0.
    AddWrapped(into, {1, 2, 3}, 2, 0.5f);
    EXPECT_EQ(into, (Samples{1.5f, 0, 0.5f, 1}));
}

TEST(Random, IsTheSameSequenceForTheSameSeed) {
    Random a(7), b(7), c(8);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const float x = a.Uniform();
        EXPECT_EQ(x, b.Uniform());
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 1);
        // One differing draw in a hundred is enough, so a chance match does no harm.
        differs |= x != c.Uniform();
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace Sounds
