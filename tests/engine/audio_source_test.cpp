/*
 * Checks when an AudioSource starts, wraps, restarts and stops, and what it reports as its time.
 * The fixture holds one source in a scene, and tests set its clip and loop flag, call Play and
 * then run frames of 0.02 s against a clip of 0.1 s. The state changes at once on Play and Stop,
 * while the end of a clip is noticed as frames run.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/time.h"
#include "engine_fixture.h"

namespace engine::test {
namespace {

// No device is opened in tests: the sources run on the clock alone.
class HeadlessAudioSource : public LoopTest {
  protected:
    void SetUp() override {
        LoadBuilt("audio", [this](Scene& s) {
            source = s.CreateObject("speaker")->AddComponent<AudioSource>();
        });
        RunFrames(1);
    }

    // A tenth of a second: five frames of 0.02 s.
    static AudioClipRef TenthOfASecond() {
        auto clip = std::make_shared<AudioClip>();
        clip->samples.assign(AudioClip::kSampleRate / 10, 0.5f);
        return clip;
    }

    AudioSource* source = nullptr;
};

TEST_F(HeadlessAudioSource, OneShotPlaysForTheClipsLength) {
    source->clip = TenthOfASecond();
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);
    // Four frames make 0.08 s. The fifth reaches the clip's length, which ends the play and sets
    // the time back to 0.
    RunFrames(4);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.08f, 1e-4f);
    RunFrames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);
}

TEST_F(HeadlessAudioSource, LoopPlaysUntilStopped) {
    source->clip = TenthOfASecond();
    source->loop = true;
    source->Play();
    RunFrames(12);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.04f, 1e-4f);  // 0.24 s in, wrapped
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->playingClip(), nullptr);
}

TEST_F(HeadlessAudioSource, PlayAgainRestartsFromTheBeginning) {
    source->clip = TenthOfASecond();
    source->Play();
    RunFrames(3);
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0);
    // Seven frames have now run since the first Play, 0.14 s, but only 0.08 s since the second.
    RunFrames(4);
    EXPECT_TRUE(source->isPlaying()) << "the first play would have ended by now";
    RunFrames(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(HeadlessAudioSource, LoopFlagAndClipAreTakenAtPlay) {
    source->clip = TenthOfASecond();
    source->Play();
    source->loop = true;
    const AudioClipRef first = source->clip;
    // A separate clip with equal samples, so comparing pointers shows which one is playing.
    source->clip = TenthOfASecond();
    EXPECT_EQ(source->playingClip(), first);
    RunFrames(5);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(HeadlessAudioSource, PlayWithoutAClipStopsWhatPlayed) {
    source->clip = TenthOfASecond();
    source->loop = true;
    source->Play();
    source->clip = nullptr;
    // The loop would go on for ever by itself, so it is this call that ends it.
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

// Sound goes on through a paused game, as it does on a device.
TEST_F(HeadlessAudioSource, KeepsTimeWhenGameTimeIsPaused) {
    source->clip = TenthOfASecond();
    source->Play();
    // Scaled time stands still from here, so the five frames can end the clip only if the source
    // counts unscaled time.
    Time::SetTimeScale(0);
    RunFrames(5);
    Time::SetTimeScale(1);
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace engine::test
