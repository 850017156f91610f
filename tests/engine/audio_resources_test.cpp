/*
 * Checks how LoadAudio chooses between a WAV file under the search roots and a registered
 * generator, and what it does with a file that is damaged or has another sample rate. The fixture
 * makes a scratch directory the only root and registers a generator for names starting with
 * "test_audio/". Tests write a file there, then load it by name without the extension. Loaded
 * clips are cached, so each case uses a name of its own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/audio/wav_file.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "support/scratch_dir.h"

namespace engine {
namespace {

// A half-second tone-free clip from the generator, so a file's clip is easy to tell apart.
std::optional<AudioClip> Generated(std::string_view) {
    AudioClip clip;
    clip.samples.assign(AudioClip::kSampleRate / 2, 0.125f);
    return clip;
}

// Samples repeat every 200 values from -0.5 up to 0.495, inside the range of -1 to 1. The count is
// frames times channels, so two channels of 4410 frames give 8820 samples.
AudioClip Ramp(int sampleRate, int channels, size_t frames) {
    AudioClip clip;
    clip.sampleRate = sampleRate;
    clip.channels = channels;
    for (size_t i = 0; i < frames * size_t(channels); ++i) {
        clip.samples.push_back(float(i % 200) / 200.0f - 0.5f);
    }
    return clip;
}

class AudioResources : public ::testing::Test {
  protected:
    AudioResources() {
        resources::SetSearchRoots({scratch.path()});
        resources::RegisterAudioGenerator("test_audio/", Generated);
        std::filesystem::create_directories(scratch / "test_audio");
    }
    // The search roots are global, so they are put back for other tests.
    ~AudioResources() override { resources::SetSearchRoots(resources::DefaultSearchRoots()); }

    void WriteWav(const std::string& name, const AudioClip& clip) {
        std::string error;
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(WriteWavFile(scratch / ("test_audio/" + name + ".wav"), clip, error)) << error;
    }

    ScratchDir scratch;
};

TEST_F(AudioResources, RealFileWinsOverTheGeneratorAndIsCached) {
    const AudioClip written = Ramp(AudioClip::kSampleRate, 2, 4410);
    WriteWav("kick", written);
    const AudioClipRef clip = resources::LoadAudio("test_audio/kick");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "test_audio/kick");
    EXPECT_EQ(clip->channels, 2);
    ASSERT_EQ(clip->samples.size(), written.samples.size());
    for (size_t i = 0; i < written.samples.size(); ++i) {
        // Storing the samples in a file may round them, and 1/32000 is about one step of 16-bit
        // audio.
        ASSERT_NEAR(clip->samples[i], written.samples[i], 1.0f / 32000) << "sample " << i;
    }
    // Compares pointers: the second load must give the same clip, not an equal copy.
    EXPECT_EQ(resources::LoadAudio("test_audio/kick"), clip);
}

TEST_F(AudioResources, GeneratorAnswersWithoutAFile) {
    const AudioClipRef clip = resources::LoadAudio("test_audio/whistle");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->name, "test_audio/whistle");
    // No generator is registered for this prefix and no file exists. The next name would climb out
    // of the root, and it gets nothing either.
    EXPECT_EQ(resources::LoadAudio("elsewhere/whistle"), nullptr);
    EXPECT_EQ(resources::LoadAudio("../test_audio/whistle"), nullptr);
}

TEST_F(AudioResources, FileAtAnotherRateIsConverted) {
    WriteWav("slow", Ramp(22050, 1, 11025));  // half a second
    const AudioClipRef clip = resources::LoadAudio("test_audio/slow");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->sampleRate, AudioClip::kSampleRate);
    EXPECT_NEAR(clip->length(), 0.5f, 0.01f);
}

TEST_F(AudioResources, DamagedFileIsLoggedAndTheGeneratorAnswers) {
    const char* damaged[] = {"", "RIFF\x10\0\0\0WAVEfmt ", "not a sound file at all"};
    int n = 0;
    for (const char* bytes : damaged) {
        const std::string name = "broken" + std::to_string(n++);
        std::ofstream(scratch / ("test_audio/" + name + ".wav"), std::ios::binary) << bytes;
        log::Capture capture;
        const AudioClipRef clip = resources::LoadAudio("test_audio/" + name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_FLOAT_EQ(clip->length(), 0.5f) << name;
        // Falling back must not hide the fault: the file is named in the log exactly once.
        EXPECT_EQ(capture.Count(name + ".wav"), 1) << name;
    }
}

}  // namespace
}  // namespace engine
