/*
 * Plays small clips built in memory, pulls stereo frames out of the mixer and compares the
 * samples, with no sound device involved. A voice keeps its position from one Mix call to the
 * next, so the number and size of those calls decide where in a clip a test stands. In the
 * interleaved output the left sample of frame f is at 2 * f and the right one follows it.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

// Leaves the channel count at its default, which the tests rely on being one.
AudioClipRef MonoClip(std::vector<float> samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->samples = std::move(samples);
    return clip;
}

AudioClipRef StereoClip(float left, float right, size_t frames) {
    auto clip = std::make_shared<AudioClip>();
    clip->channels = 2;
    // Each frame adds a left and a right sample, so the clip holds twice as many samples as
    // frames.
    for (size_t i = 0; i < frames; ++i) clip->samples.insert(clip->samples.end(), {left, right});
    return clip;
}

// Interleaved stereo frames from the mixer.
std::vector<float> Mix(Mixer& mixer, int frames) {
    // Filled with a value no test expects, so samples that Mix fails to write show up.
    std::vector<float> out(size_t(frames) * Mixer::kChannels, 99.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(Mixer, SumsVoicesWithTheirVolumesAndEndsOneShots) {
    Mixer mixer;
    const Mixer::VoiceId shortMono = mixer.Play(MonoClip(std::vector<float>(10, 0.25f)), 1, false);
    const Mixer::VoiceId longStereo = mixer.Play(StereoClip(0.1f, -0.2f, 100), 0.5f, false);
    const std::vector<float> out = Mix(mixer, 20);
    for (int f = 0; f < 20; ++f) {
        const float mono = f < 10 ? 0.25f : 0;  // a mono clip feeds both sides
        // The stereo clip at half volume adds 0.05 on the left and -0.1 on the right: 0.3 and 0.15
        // while the mono clip lasts, then the stereo clip alone.
        EXPECT_FLOAT_EQ(out[2 * f], mono + 0.05f) << "frame " << f;
        EXPECT_FLOAT_EQ(out[2 * f + 1], mono - 0.1f) << "frame " << f;
    }
    EXPECT_FALSE(mixer.IsPlaying(shortMono));
    EXPECT_TRUE(mixer.IsPlaying(longStereo));
}

TEST(Mixer, OneShotEndsAcrossCallsAndSilenceFollows) {
    Mixer mixer;
    const Mixer::VoiceId voice = mixer.Play(MonoClip(std::vector<float>(10, 0.5f)), 1, false);
    Mix(mixer, 4);
    Mix(mixer, 4);
    EXPECT_TRUE(mixer.IsPlaying(voice));
    // Eight of the ten frames are gone, so this call gets the last two and then two of silence.
    const std::vector<float> out = Mix(mixer, 4);
    EXPECT_FLOAT_EQ(out[2], 0.5f);  // frame 9, the clip's last
    EXPECT_FLOAT_EQ(out[4], 0);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0) << "an empty mix is silence, not what the buffer held";
}

TEST(Mixer, LoopWrapsToTheStart) {
    Mixer mixer;
    const Mixer::VoiceId voice = mixer.Play(MonoClip({0.1f, 0.2f, 0.3f}), 1, true);
    // Seven frames take the three-sample loop round twice and one sample further, all within one
    // call.
    const std::vector<float> out = Mix(mixer, 7);
    const float expected[] = {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f};
    for (int f = 0; f < 7; ++f) EXPECT_FLOAT_EQ(out[2 * f], expected[f]) << "frame " << f;
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0);
}

TEST(Mixer, MasterAndVoiceVolumesScaleAndTheSumIsLimited) {
    Mixer mixer;
    const Mixer::VoiceId a = mixer.Play(MonoClip(std::vector<float>(8, 0.8f)), 1, true);
    mixer.Play(MonoClip(std::vector<float>(8, 0.8f)), 1, true);
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 1.0f) << "1.6 is limited";
    mixer.SetMasterVolume(0.5f);
    // The limit comes after the master volume: 1.6 * 0.5 is 0.8, while limiting first would give
    // 0.5.
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.8f);
    mixer.SetVolume(a, 0);
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.4f);
    mixer.SetVolume(a, 7);  // volumes stay within 0 to 1
    // Unclamped, a volume of 7 would push the sum past the limit and give 1 here.
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.8f);
}

TEST(Mixer, ResamplesAClipAtAnotherRate) {
    Mixer mixer(22050);
    const Mixer::VoiceId voice = mixer.Play(MonoClip({0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}), 1, false);
    // The mixer runs at half the clip's default rate, so each output frame moves two samples on:
    // 0, 2, 4. Three frames use up all six samples, which ends the voice.
    const std::vector<float> out = Mix(mixer, 3);
    EXPECT_FLOAT_EQ(out[0], 0);
    EXPECT_FLOAT_EQ(out[2], 0.2f);
    EXPECT_FLOAT_EQ(out[4], 0.4f);
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST(Mixer, RefusesEmptyClips) {
    Mixer mixer;
    // 0 is the id for no voice, so callers can pass it on to IsPlaying and get false.
    EXPECT_EQ(mixer.Play(nullptr, 1, false), 0u);
    EXPECT_EQ(mixer.Play(MonoClip({}), 1, true), 0u);
    EXPECT_FALSE(mixer.IsPlaying(0));
}

}  // namespace
}  // namespace engine
