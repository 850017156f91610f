/*
 * Makes every registered sound from its generator and checks the samples themselves: length,
 * level, how loops join, how one-shots end, and whether a second making gives the same result. The
 * suite setup fills one shared map of clips, which the tests read and do not change. Tests that
 * need fresh clips empty the resource cache first and compare what they load with that map. A
 * table of expectations sets the length limits and decides whether a sound is tested as a loop or
 * as a one-shot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "content/sounds/register.h"
#include "engine/resources.h"

namespace {

// Both length limits are inclusive. The flag picks which of the two end-of-clip tests applies.
struct Expected {
    float minSeconds, maxSeconds;
    bool loops;
};
// Must name the same sounds as Sounds::SoundPaths(). A sound missing here fails the length test,
// and a name that exists only here makes made.at() throw in the loop and fade tests.
const std::map<std::string, Expected> kExpected = {
    {"sounds/kick_1", {0.1f, 0.5f, false}}, {"sounds/kick_2", {0.1f, 0.5f, false}},
    {"sounds/kick_3", {0.1f, 0.5f, false}}, {"sounds/whistle", {0.4f, 1.5f, false}},
    {"sounds/post", {0.5f, 2.5f, false}},   {"sounds/net", {0.3f, 1.5f, false}},
    {"sounds/goal", {3, 10, false}},        {"sounds/clap_short", {1, 4, false}},
    {"sounds/clap_long", {3, 8, false}},    {"sounds/crowd_loop", {6, 30, true}},
    {"sounds/crowd_end", {3, 10, false}},   {"sounds/effective_shot", {1, 4, false}},
    {"sounds/xp", {0.1f, 0.6f, false}},     {"sounds/menu_music", {12, 40, true}},
};

// Every sound made once for the whole suite: making them all takes a good part of a second.
class SynthesisedSounds : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        engine::resources::SetSearchRoots({});  // no real file may stand in
        Sounds::RegisterSoundGenerators();
        for (const std::string& path : Sounds::SoundPaths()) {
            // The map holds its own reference to each clip, so the clips outlive the ClearCache()
            // calls in the tests.
            made[path] = engine::resources::LoadAudio(path);
        }
    }
    // Puts the default search roots back, so that suites run later in the same program can find
    // real files again.
    static void TearDownTestSuite() {
        made.clear();
        engine::resources::SetSearchRoots(engine::resources::DefaultSearchRoots());
    }

    // The largest absolute sample over all channels, and 0 for a clip with no samples, which then
    // fails the lower level limit.
    static float Peak(const engine::AudioClip& clip) {
        float peak = 0;
        for (float s : clip.samples) peak = std::max(peak, std::abs(s));
        return peak;
    }

    static std::map<std::string, engine::AudioClipRef> made;
};
std::map<std::string, engine::AudioClipRef> SynthesisedSounds::made;

TEST_F(SynthesisedSounds, EachHasASensibleLengthAndLevel) {
    for (const std::string& path : Sounds::SoundPaths()) {
        SCOPED_TRACE(path);
        // Stops here for an unknown sound, because kExpected.at() below would throw.
        ASSERT_TRUE(kExpected.contains(path)) << "no expectations for this sound";
        const engine::AudioClipRef& clip = made.at(path);
        ASSERT_NE(clip, nullptr);
        const Expected& expected = kExpected.at(path);
        EXPECT_GE(clip->length(), expected.minSeconds);
        EXPECT_LE(clip->length(), expected.maxSeconds);
        EXPECT_TRUE(clip->channels == 1 || clip->channels == 2);
        EXPECT_EQ(clip->sampleRate, engine::AudioClip::kSampleRate);
        // Checked separately because Peak() would miss a NaN: std::max keeps the old value when
        // the comparison with NaN is false.
        EXPECT_TRUE(std::all_of(clip->samples.begin(), clip->samples.end(),
                                [](float s) { return std::isfinite(s); }));
        const float peak = Peak(*clip);
        EXPECT_LE(peak, 1.0f) << "clips";
        EXPECT_GE(peak, 0.3f) << "too quiet to be heard over the rest";
    }
}

// Clips made ahead on their own threads are the ones made on demand, sample for sample.
TEST_F(SynthesisedSounds, MadeAheadTheSameAsOnDemand) {
    // Without this, LoadAudio could hand back the clips already made in the setup, and each would
    // be compared with itself.
    engine::resources::ClearCache();
    Sounds::PrepareSounds();
    for (const std::string& path : Sounds::SoundPaths()) {
        SCOPED_TRACE(path);
        const engine::AudioClipRef ahead = engine::resources::LoadAudio(path);
        ASSERT_NE(ahead, nullptr);
        EXPECT_EQ(ahead->channels, made.at(path)->channels);
        EXPECT_TRUE(ahead->samples == made.at(path)->samples);
    }
}

// Where a loop's end runs into its start, the signal must carry on as it does everywhere else:
// the step from the last frame to the first is predicted from the two before it no worse than
// any other step in the clip.
TEST_F(SynthesisedSounds, LoopsJoinWithoutAClick) {
    for (const auto& [path, expected] : kExpected) {
        if (!expected.loops) continue;
        SCOPED_TRACE(path);
        const engine::AudioClip& clip = *made.at(path);
        const size_t channels = size_t(clip.channels), frames = clip.frames();
        for (size_t c = 0; c < channels; ++c) {
            // Samples are interleaved by channel, and the frame number wraps: in a clip of 100
            // frames, frame 101 reads frame 1.
            auto at = [&](size_t f) { return clip.samples[(f % frames) * channels + c]; };
            // Extends a straight line through the two frames before f and measures the miss. After
            // 0.1 and 0.2 it predicts 0.3, so a sample of 0.35 gives 0.05. As f is unsigned, it
            // must be at least 2.
            auto surprise = [&](size_t f) { return std::abs(at(f) - (2 * at(f - 1) - at(f - 2))); };
            float worst = 0;
            for (size_t f = 2; f < frames; ++f) worst = std::max(worst, surprise(f));
            // Two steps straddle the join: frame 0 predicted from the last two frames, and frame 1
            // predicted from the last frame and frame 0.
            EXPECT_LE(surprise(frames), worst) << "channel " << c;
            EXPECT_LE(surprise(frames + 1), worst) << "channel " << c;
        }
    }
}

// A one-shot ends in silence rather than being cut off mid-sound.
TEST_F(SynthesisedSounds, OneShotsFadeToSilence) {
    for (const auto& [path, expected] : kExpected) {
        if (expected.loops) continue;
        const engine::AudioClip& clip = *made.at(path);
        // Looks at the very last sample only, which in a stereo clip belongs to the second
        // channel.
        EXPECT_LT(std::abs(clip.samples.back()), 0.01f) << path;
    }
}

TEST_F(SynthesisedSounds, AreTheSameEveryTime) {
    engine::resources::ClearCache();
    for (const std::string& path : Sounds::SoundPaths()) {
        const engine::AudioClipRef again = engine::resources::LoadAudio(path);
        ASSERT_NE(again, nullptr) << path;
        // A different object proves that the generator ran again; otherwise equal samples would
        // mean nothing.
        EXPECT_NE(again, made.at(path)) << path << ": should have been made afresh";
        EXPECT_EQ(again->samples, made.at(path)->samples) << path;
    }
}

// All three pairs are compared, since 1 differing from 2 and 2 from 3 would still allow 1 and 3 to
// be equal.
TEST_F(SynthesisedSounds, KicksDifferFromEachOther) {
    EXPECT_NE(made.at("sounds/kick_1")->samples, made.at("sounds/kick_2")->samples);
    EXPECT_NE(made.at("sounds/kick_2")->samples, made.at("sounds/kick_3")->samples);
    EXPECT_NE(made.at("sounds/kick_1")->samples, made.at("sounds/kick_3")->samples);
}

}  // namespace
